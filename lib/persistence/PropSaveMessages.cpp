/*
 * Both public functions build their text and pass it to one local helper, which fills a
 * critical-error dialog request with the application's display name as title. The dialog's answer
 * is dropped, since OK is the sole button offered.
 */
#include "persistence/PropSaveMessages.h"

#include "platform/gui/DialogSeam.h"

#include <QGuiApplication>

namespace {

void ShowMessage(const QString& text) {
    DialogSeam::Request request;
    request.kind = DialogSeam::Kind::Message;
    request.title = QGuiApplication::applicationDisplayName();
    request.text = text;
    request.icon = QMessageBox::Critical;
    request.buttons = QMessageBox::Ok;
    DialogSeam::Ask(request);
}

}  // namespace

namespace PropSaveMessages {

void ShowCannotOpenFile(const QString& fileName) {
    ShowMessage(QStringLiteral("Cannot open file \"%1\".").arg(fileName));
}

void ShowErrorSavingFile(const QString& fileName, const QString& reason) {
    const QString text = QStringLiteral("Error during saving file \"%1\".").arg(fileName);
    // An empty reason adds no line break, so the message ends with the first sentence.
    ShowMessage(reason.isEmpty() ? text : text + u'\n' + reason);
}

}  // namespace PropSaveMessages

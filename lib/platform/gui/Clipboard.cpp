/*
 * Passes plain text to and from Qt's clipboard, which needs the QGuiApplication to exist.
 */
#include "platform/gui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {

QString AsText() {
    return QGuiApplication::clipboard()->text();
}

void SetAsText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace Clipboard

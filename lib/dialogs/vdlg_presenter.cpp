/*
 * Sends message requests from the dialog seam to ShowDlgLines and turns the modal result back into
 * a Qt button. Once UseDlgMessageForAllMessages has run, a request passes through ShowRequest,
 * which picks the kind from the icon and the button set from the requested buttons.
 */
#include "dialogs/vdlg.h"

#include "platform/gui/DialogSeam.h"

namespace {

int KindOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information: return 1;
    case QMessageBox::Question: return 2;
    case QMessageBox::Warning: return 3;
    case QMessageBox::Critical: return 4;
    default: return 0;
    }
}

int ButtonSetOf(QMessageBox::StandardButtons buttons) {
    const bool yes = buttons.testFlag(QMessageBox::Yes);
    const bool cancel = buttons.testFlag(QMessageBox::Cancel);
    // No is not consulted: Yes alone brings both Yes and No.
    if (yes)
        return cancel ? 3 : 2;
    return cancel ? 1 : 0;
}

QMessageBox::StandardButton ButtonOf(TModalResult result) {
    switch (result) {
    case mrOk: return QMessageBox::Ok;
    case mrCancel: return QMessageBox::Cancel;
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

DialogSeam::Answer ShowRequest(const DialogSeam::Request& request) {
    const int kind = KindOf(request.icon);
    // A message without a kind has no caption of its own.
    const QString caption = kind == 0 ? request.title : QString();
    DialogSeam::Answer answer;
    answer.button = ButtonOf(ShowDlgLines(kind, ButtonSetOf(request.buttons), request.text, caption));
    // True for No and Cancel as well; it says that a known button answered.
    answer.accepted = answer.button != QMessageBox::NoButton;
    return answer;
}

}  // namespace

void UseDlgMessageForAllMessages() {
    DialogSeam::SetMessagePresenter(ShowRequest);
}

#pragma once

#include "platform/gui/FileDialogOptions.h"
#include "platform/gui/TColor.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TForm;

// The one way every modal dialog of the system is asked: the application gets the real Qt
// dialog; tests queue the answers (Script) and read what was asked (Requests). A dialog asked
// while no answer is queued, or off-screen where nobody could answer, throws Exception instead
// of waiting.
namespace DialogSeam {

// Form: a modal run of one of the library's own forms (message and input boxes).
enum class Kind { OpenFile, SaveFile, Folder, Font, Color, Message, Input, Form };

struct Request {
    Kind kind = Kind::Message;
    QString title;
    // Message text or input prompt.
    QString text;
    // File and folder dialogs: where to start and the file name proposed.
    QString initialDir;
    QString fileName;
    // "Text files (*.txt)" entries; filterIndex counts from 1.
    QStringList filters;
    int filterIndex = 1;
    // Without the dot.
    QString defaultExt;
    TOpenOptions options;
    QFont font;
    TColor color = clBlack;
    // Input dialog: the text proposed.
    QString value;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Form: the form; valid only while it is being asked.
    TForm* form = nullptr;
};

struct Answer {
    bool accepted = false;
    // File dialogs: the chosen files, and the filter they were chosen with.
    QStringList files;
    int filterIndex = 1;
    // Folder dialog: the folder; input dialog: the text.
    QString text;
    QFont font;
    TColor color = clBlack;
    // Message dialog: the button pressed.
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    // Form: the result it closes with; or act, done to the shown form (read its controls,
    // press its keys and buttons), after which the form's own ModalResult counts.
    int modalResult = 0;
    std::function<void(TForm& form)> act;

    static Answer Cancel() { return {}; }
    static Answer Files(QStringList files, int filterIndex = 1);
    static Answer Text(QString text);
    static Answer Button(QMessageBox::StandardButton button);
    static Answer Chosen(TColor color);
    static Answer Chosen(QFont font);
    static Answer Modal(int modalResult);
    static Answer Acting(std::function<void(TForm& form)> act);
};

// Shows the dialog (or takes the next scripted answer) and returns what the user chose.
// Message requests go to the message presenter when one is set, scripted or not.
Answer Ask(const Request& request);

// Shows a message request (text, icon, buttons) and returns the button pressed.
using MessagePresenter = std::function<Answer(const Request& request)>;
// The application's own message box for every message of the libraries below it; an empty one
// brings back the platform's.
void SetMessagePresenter(MessagePresenter presenter);

// Runs one of the library's own forms modally and returns its ModalResult; scripted, the form
// is shown without a loop of its own and the next Form answer decides.
int ShowModal(TForm& form);

// Tests: from now on dialogs are answered from the queue, in order, and never shown.
void Script(Kind kind, Answer answer);
// The requests asked since the last ResetScript, oldest first.
const std::vector<Request>& Requests();
// Answers not taken yet.
int PendingAnswers();
// Back to an empty queue and no requests; dialogs stay scripted until EndScript.
void ResetScript();
// Back to real dialogs.
void EndScript();

}  // namespace DialogSeam

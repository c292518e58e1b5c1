#pragma once

#include "FileDialogOptions.h"
#include "TColor.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <vector>

// The one way every modal dialog of the system is asked: the application gets the real Qt
// dialog; tests queue the answers (Script) and read what was asked (Requests). A dialog asked
// while no answer is queued, or off-screen where nobody could answer, throws Exception instead
// of waiting.
namespace DialogSeam {

enum class Kind { OpenFile, SaveFile, Folder, Font, Color, Message, Input };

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

    static Answer Cancel() { return {}; }
    static Answer Files(QStringList files, int filterIndex = 1);
    static Answer Text(QString text);
    static Answer Button(QMessageBox::StandardButton button);
    static Answer Chosen(TColor color);
    static Answer Chosen(QFont font);
};

// Shows the dialog (or takes the next scripted answer) and returns what the user chose.
Answer Ask(const Request& request);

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

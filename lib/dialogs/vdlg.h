#pragma once

#include "platform/gui/ModalResults.h"
#include "platform/gui/TComponent.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TControl;
class TForm;

// ---- The information window (vdlg_info.cpp): one at a time, not modal, with an optional
// progress bar and an "Abort" link. It lets the application handle its messages at every
// call, so a click on "Abort" reaches OnAbort while the caller goes on working.

// Shows Text (markup) centred over Control (none: over the active form); Percent >= 0 shows
// the bar at that position; OnAbort, when set, shows the "Abort" link. An empty Text closes
// the window.
void ShowInfoWindow(const QString& Text, TControl* Control, int Percent, TNotifyEvent OnAbort);
void ShowInfo(const QString& Text, TControl* Control);
// The window while it is shown, else null.
TForm* InfoWindow();

// ---- Modal message and input boxes (vdlg_message.cpp); they run through the dialog seam.

// Kind 0 plain, 1 "Information", 2 "Question", 3 "Warning", 4 "Error" (caption and picture).
// ButtonSet 0 "&Ok"; 1 "&Ok", "&Cancel"; 2 "&Yes", "&No"; 3 "&Yes", "&No", "&Cancel"; 4 and 5
// two and three buttons whose captions the items give. Items: an integer is the help context;
// a text starting "^C" is the window's caption, "@1".."@3" a button's caption, anything else a
// paragraph (markup). Texts may start with any of "^B" bold, "^I" italic, "^U" underline, "^L"
// 2 points larger, "^X" 4 points larger.
TModalResult ShowDlgMessage(int Kind, int ButtonSet, const QVariantList& Items, bool WordWrap);
TModalResult ShowDlgInformation(const QString& Text, bool WordWrap);
// A message of the program: each line of Text a paragraph, wrapped, shown exactly as written
// (no markup, no formatting prefixes); Caption, when given, in place of the kind's.
TModalResult ShowDlgLines(int Kind, int ButtonSet, const QString& Text, const QString& Caption = QString());

// Asks for a text: an edit (with PasswordChar shown for each character when it is set), or a
// drop-down of Items, where UseList allows only the items. Value is the proposal and, when the
// user confirms, the answer.
bool InputDlg(const QString& Caption, const QString& Prompt, QString& Value, bool UseList,
              const QStringList& Items, const QString& PasswordChar, int Width);
bool InputDlgSimple(const QString& Caption, const QString& Prompt, QString& Value);

// ---- The library's message box for every message (vdlg_presenter.cpp)

// From now on the messages that the layers below ask through the dialog seam (settings files,
// the grid) show in ShowDlgMessage: the kind from their icon, the buttons from their set, each
// line of their text a paragraph.
void UseDlgMessageForAllMessages();

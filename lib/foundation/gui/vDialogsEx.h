#pragma once

#include "platform/gui/StdFileDialogs.h"

#include <QString>

class TFont;

// The open-file dialog with the library's options; FileDialog_InitDialogEvent may adjust it.
class TvOpenDialog : public TOpenDialog {
    Q_OBJECT
public:
    explicit TvOpenDialog(TComponent* owner);
};

// The save-file dialog with the library's options; FileDialog_InitDialogEvent may adjust it.
class TvSaveDialog : public TSaveDialog {
    Q_OBJECT
public:
    explicit TvSaveDialog(TComponent* owner);
};

// The chosen folder's full path, or the empty text when the user cancels. An empty title
// leaves the dialog's own.
QString SelectFolder(const QString& Title, const QString& DefaultFolder);

// Lets the user pick a font starting from Font; Font changes only when the user confirms.
bool SelectFont(TFont& Font);

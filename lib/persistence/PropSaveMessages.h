#pragma once

#include <QString>

// The file messages of the persistence library, shown in a simple message box (one OK button)
// through the dialog seam.
namespace PropSaveMessages {

void ShowCannotOpenFile(const QString& fileName);
void ShowErrorSavingFile(const QString& fileName);

}  // namespace PropSaveMessages

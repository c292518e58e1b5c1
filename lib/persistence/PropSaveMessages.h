#pragma once

#include <QString>

// The file messages of the persistence library: errors with one OK button, asked through the
// dialog seam.
namespace PropSaveMessages {

void ShowCannotOpenFile(const QString& fileName);
// reason, when given, is the system's, on a line of its own.
void ShowErrorSavingFile(const QString& fileName, const QString& reason = QString());

}  // namespace PropSaveMessages

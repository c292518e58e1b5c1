/*
 * Saves the whole table, as separated text, to a file and loads such a file by pasting it at cell
 * 0,0.
 */
#include "grid/vStringGridEd.h"

#include "platform/core/FileAccess.h"
#include "platform/core/TableText.h"

void TvStringGridEd::SaveToFile(const QString& FileName, std::optional<TEncoding> Encoding, QChar Separator) {
    FileAccess::WriteAtomically(FileName,
                                TableText::FileBytes(CopyEntireTable(true, true, Separator), Encoding));
}

void TvStringGridEd::LoadFromFile(const QString& FileName, bool SkipAllChecks,
                                  std::optional<TEncoding> Encoding, QChar Separator) {
    int lines = 0;
    const QString text = TableText::TextOfFile(FileAccess::ReadAll(FileName), Encoding, &lines);
    // A file with fewer lines than there are fixed rows leaves the grid unchanged.
    if (lines < FixedRows())
        return;
    PasteText(0, 0, true, SkipAllChecks, false, text, Separator);
}

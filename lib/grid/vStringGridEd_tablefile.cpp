#include "grid/vStringGridEd.h"

void TvStringGridEd::SaveToFile(const QString& FileName, std::optional<TEncoding> Encoding, QChar Separator) {
    const QString text = CopyEntireTable(true, true, Separator);
    TStringList lines(TStringList::SplitLines(text));
    lines.SetEncoding(Encoding ? *Encoding : LosslessEncodingFor(text));
    lines.SaveToFile(FileName);
}

void TvStringGridEd::LoadFromFile(const QString& FileName, bool SkipAllChecks,
                                  std::optional<TEncoding> Encoding, QChar Separator) {
    TStringList lines;
    lines.LoadFromFile(FileName, Encoding);
    if (lines.Count() < FixedRows())
        return;
    PasteText(0, 0, true, SkipAllChecks, false, lines.Lines().join(QStringLiteral("\r\n")), Separator);
}

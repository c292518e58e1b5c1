/*
 * Treats two columns of the grid as the keys and values of an INI text. LoadFromIniFile writes one
 * row per line and records the group names, which IsIniGroupRow later looks up so that
 * SaveToIniFile can put the brackets back. LoadValuesFromIniFile keeps the rows and fills in
 * values by key. Keys are compared without regard to case throughout.
 */
#include "grid/vStringGridEd_p.h"

#include "platform/core/Exception.h"

#include <QHash>

namespace {

// Both the stored and the looked-up key must pass through here, since the hash containers
// themselves compare case.
QString IniKeyOf(QStringView key) {
    return key.toString().toUpper();
}

// "[name]", trimmed, names a group.
bool IsGroupLine(QStringView line, QString& name) {
    const QStringView trimmed = line.trimmed();
    // " [Main] " gives the name "Main"; on a false result name stays untouched.
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return false;
    name = trimmed.sliced(1, trimmed.size() - 2).toString();
    return true;
}

}  // namespace

// The loaders call this before they read or change anything, so a wrong column setting throws with
// the grid intact.
void TvStringGridEd::CheckIniColumns() const {
    for (int column : {FIniKeyColumn, FIniValueColumn})
        if (column < 0 || column >= ColCount())
            throw Exception(QStringLiteral("INI column %1 is not a column of the grid").arg(column));
}

// Gives the first matching row, or -1 when the key is not there.
int TvStringGridEd::FindIniRow(const QString& IniKey) const {
    for (int r = 0; r < RowCount(); ++r)
        if (Cells(FIniKeyColumn, r).compare(IniKey, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

QString TvStringGridEd::GetIniValue(const QString& IniKey) const {
    const int row = FindIniRow(IniKey);
    // One test covers both cases: -1 for a missing key and a hit in the fixed rows are each below
    // FixedRows().
    return row < FixedRows() ? QString() : Cells(FIniValueColumn, row);
}

void TvStringGridEd::SetIniValue(const QString& IniKey, const QString& Value) {
    const int row = FindIniRow(IniKey);
    // An unknown key is ignored; no row is added for it.
    if (row >= FixedRows() && FIniValueColumn >= 0 && FIniValueColumn < ColCount())
        SetCells(FIniValueColumn, row, Value);
}

bool TvStringGridEd::IsIniGroupRow(int ARow) const {
    // Without recorded groups the key column is not read at all, which keeps the edit checks cheap
    // in grids that hold no INI data.
    if (d->FIniGroupKeys.isEmpty())
        return false;
    const QString& key = Cells(FIniKeyColumn, ARow);
    return !key.isEmpty() && d->FIniGroupKeys.contains(IniKeyOf(key));
}

QString TvStringGridEd::SaveToIniFile(const QString& IniFileName, std::optional<TEncoding> Encoding) {
    TStringList lines;
    for (int r = FixedRows(); r < RowCount(); ++r) {
        const QString& key = Cells(FIniKeyColumn, r);
        if (key.isEmpty())
            continue;
        // A group "Main" becomes "[Main]", a key "Port" with the value "80" becomes "Port=80".
        lines.Add(IsIniGroupRow(r) ? QString(u'[' + key + u']')
                                   : QString(key + u'=' + Cells(FIniValueColumn, r)));
    }
    const QString text = lines.Text();
    // With an empty file name nothing is written and the caller just gets the text.
    if (!IniFileName.isEmpty()) {
        lines.SetEncoding(Encoding ? *Encoding : LosslessEncodingFor(text));
        lines.SaveToFile(IniFileName);
    }
    return text;
}

TStringList TvStringGridEd::ReadIniLines(const QString& IniFileName, const QString& IniFileContent,
                                         std::optional<TEncoding> Encoding) const {
    TStringList lines;
    // A file name takes precedence; the content is used only when the name is empty.
    if (IniFileName.isEmpty())
        lines.SetText(IniFileContent);
    else
        lines.LoadFromFile(IniFileName, Encoding);
    return lines;
}

void TvStringGridEd::LoadFromIniFile(const QString& IniFileName, const QString& IniFileContent,
                                     std::optional<TEncoding> Encoding) {
    CheckIniColumns();
    const TStringList lines = ReadIniLines(IniFileName, IniFileContent, Encoding);
    // The groups of an earlier load must go first, or rows of the new text with the same key would
    // count as groups.
    d->FIniGroupRows.Clear();
    d->FIniGroupKeys.clear();
    // The grid only grows here: ten lines under one fixed row need 11 rows, while a grid of 20
    // keeps its 20.
    if (RowCount() - FixedRows() < lines.Count())
        SetRowCount(lines.Count() + FixedRows());
    for (int i = 0; i < lines.Count(); ++i) {
        const int row = FixedRows() + i;
        QString group;
        if (IsGroupLine(lines[i], group)) {
            SetCells(FIniKeyColumn, row, group);
            d->FIniGroupRows.Add(group);
            d->FIniGroupKeys.insert(IniKeyOf(group));
        } else {
            SetCells(FIniKeyColumn, row, lines.Names(i));
            SetCells(FIniValueColumn, row, lines.ValueFromIndex(i));
        }
    }
    Invalidate();
}

void TvStringGridEd::LoadValuesFromIniFile(const QString& IniFileName, const QString& IniFileContent,
                                           std::optional<TEncoding> Encoding) {
    CheckIniColumns();
    const TStringList lines = ReadIniLines(IniFileName, IniFileContent, Encoding);
    // The first line of a name gives its value, as a name lookup in the lines would.
    QHash<QString, QString> values;
    for (int i = 0; i < lines.Count(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        // Skips lines without "=" and lines with nothing before it, so a plain "[Main]" drops out
        // here; "Port=80" has its "=" at 4 and gives the key "PORT".
        if (eq <= 0)
            continue;
        const QString key = IniKeyOf(QStringView(lines[i]).left(eq));
        if (!values.contains(key))
            values.insert(key, lines.ValueFromIndex(i));
    }
    for (int r = FixedRows(); r < RowCount(); ++r) {
        if (Cells(FIniKeyColumn, r).isEmpty())
            continue;
        const auto found = values.constFind(IniKeyOf(Cells(FIniKeyColumn, r)));
        // A key the lines do not mention keeps the value it has in the grid.
        if (found != values.constEnd())
            SetCells(FIniValueColumn, r, *found);
    }
}

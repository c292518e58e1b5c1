#include "grid/GridChangeLog.h"

#include <optional>

namespace {

// Where a number ends up after the shift; nothing when it belonged to a deleted item.
std::optional<int> Shifted(int number, int from, int delta) {
    if (number < from)
        return number;
    number += delta;
    if (number < from)
        return std::nullopt;
    return number;
}

}  // namespace

QString TGridChangeLog::CellKey(int col, int row) {
    return QString::number(col) + u';' + QString::number(row);
}

void TGridChangeLog::Add(int col, int row) {
    if (!FRowSet.contains(row)) {
        FRowSet.insert(row);
        FRows.Add(QString::number(row));
    }
    if (!FCellSet.contains(CellId(col, row))) {
        FCellSet.insert(CellId(col, row));
        FCells.Add(CellKey(col, row));
    }
}

void TGridChangeLog::Clear() {
    FRows.Clear();
    FCells.Clear();
    FRowSet.clear();
    FCellSet.clear();
}

void TGridChangeLog::Shift(bool IsRow, int From, int Delta) {
    const TStringList oldRows = FRows;
    const TStringList oldCells = FCells;
    Clear();
    // Column shifts keep the rows as they are; rebuilding them keeps the two sets in step.
    for (const QString& entry : oldRows.Lines()) {
        const std::optional<int> row = IsRow ? Shifted(entry.toInt(), From, Delta) : entry.toInt();
        if (row) {
            FRowSet.insert(*row);
            FRows.Add(QString::number(*row));
        }
    }
    for (const QString& key : oldCells.Lines()) {
        std::optional<int> col = key.section(u';', 0, 0).toInt();
        std::optional<int> row = key.section(u';', 1).toInt();
        if (IsRow)
            row = Shifted(*row, From, Delta);
        else
            col = Shifted(*col, From, Delta);
        if (col && row) {
            FCellSet.insert(CellId(*col, *row));
            FCells.Add(CellKey(*col, *row));
        }
    }
}

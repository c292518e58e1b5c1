#pragma once

#include "platform/core/TStringList.h"

#include <QSet>
#include <QtGlobal>

// The rows and cells an editable grid logged as changed, in the order they were first logged:
// rows as decimal numbers, cells as "column;row". Each entry occurs once. Membership is hashed,
// because painting asks it for every visible cell.
class TGridChangeLog {
public:
    const TStringList& Rows() const { return FRows; }
    const TStringList& Cells() const { return FCells; }

    void Add(int col, int row);
    bool Contains(int col, int row) const { return FCellSet.contains(CellId(col, row)); }
    void Clear();
    // Row (IsRow) or column numbers from From on move by Delta; one that lands below From
    // belonged to a deleted row or column and is dropped.
    void Shift(bool IsRow, int From, int Delta);

private:
    static QString CellKey(int col, int row);
    static quint64 CellId(int col, int row) { return quint64(quint32(col)) << 32 | quint32(row); }

    TStringList FRows;
    TStringList FCells;
    QSet<int> FRowSet;
    QSet<quint64> FCellSet;
};

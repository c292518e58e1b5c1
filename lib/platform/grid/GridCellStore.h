#pragma once

#include <QString>
#include <memory>
#include <vector>

class QObject;

// The texts and objects of a grid's cells, row by row. A row that never held anything costs one
// null pointer and an empty cell one null string; rows move as a whole, so moving, inserting or
// deleting a row never copies a text.
class TGridCellStore {
public:
    TGridCellStore();
    ~TGridCellStore();
    TGridCellStore(const TGridCellStore&) = delete;
    TGridCellStore& operator=(const TGridCellStore&) = delete;

    int RowCount() const { return int(rows_.size()); }
    int ColCount() const { return colCount_; }
    // Cells beyond the new counts are dropped.
    void SetRowCount(int count);
    void SetColCount(int count);

    // A null string for an empty cell or one outside the store.
    const QString& Text(int col, int row) const;
    QObject* Object(int col, int row) const;
    // Both throw nothing; the caller checks the coordinates.
    void SetText(int col, int row, const QString& text);
    void SetObject(int col, int row, QObject* object);
    void ClearRow(int row);
    void ClearColumn(int col);

    void MoveRow(int from, int to);
    void ExchangeRows(int row1, int row2);
    void MoveColumn(int from, int to);

private:
    struct Row;
    Row& EnsureRow(int row);
    const Row* RowAt(int row) const;

    std::vector<std::unique_ptr<Row>> rows_;
    int colCount_ = 0;
};

/*
 * Stores cell texts and object pointers sparsely, with one pointer per row that stays null until
 * something is written there. Reads go through RowAt and treat whatever is not stored as empty, so
 * they never allocate; SetText and SetObject create the row through EnsureRow and lengthen its
 * vectors as needed. Row moves shift only the row pointers, while column operations visit each
 * allocated row and must cope with vectors shorter than the column count. The objects are plain
 * pointers and are never deleted here.
 */
#include "platform/grid/GridCellStore.h"

#include <algorithm>

// Both vectors grow only as far as the last cell written; the objects stay empty until an
// object is set.
struct TGridCellStore::Row {
    std::vector<QString> texts;
    std::vector<QObject*> objects;
};

namespace {

// Text returns a reference, so the empty result has to be an object that outlives the call.
const QString& NullText() {
    static const QString null;
    return null;
}

template <class T>
void Rotate(std::vector<T>& items, int from, int to) {
    // The item at from ends up at index to and those between shift by one: moving 1 to 3 turns A B
    // C D into A C D B. Both indices must be within items.
    const auto first = items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

// Moves the item at from to to within a row that may be shorter than either index.
template <class T>
void MoveWithin(std::vector<T>& items, int from, int to) {
    // Both positions lie past the stored cells, so only empty cells would change places.
    if (int(items.size()) <= std::min(from, to))
        return;
    // The rotation needs both positions to exist. Moving 0 to 3 in a row holding A B first pads it
    // to four cells, then gives B, empty, empty, A.
    if (int(items.size()) <= std::max(from, to))
        items.resize(size_t(std::max(from, to)) + 1);
    Rotate(items, from, to);
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Row to delete
// it, and the header only declares that type.
TGridCellStore::TGridCellStore() = default;
TGridCellStore::~TGridCellStore() = default;

void TGridCellStore::SetRowCount(int count) {
    rows_.resize(size_t(std::max(0, count)));
}

void TGridCellStore::SetColCount(int count) {
    colCount_ = std::max(0, count);
    for (auto& row : rows_) {
        if (!row)
            continue;
        // Cutting the vectors keeps dropped cells from reappearing when the column count grows
        // again; growing allocates nothing.
        if (int(row->texts.size()) > colCount_)
            row->texts.resize(size_t(colCount_));
        if (int(row->objects.size()) > colCount_)
            row->objects.resize(size_t(colCount_));
    }
}

const TGridCellStore::Row* TGridCellStore::RowAt(int row) const {
    return row >= 0 && row < RowCount() ? rows_[size_t(row)].get() : nullptr;
}

// The row must be in range; unlike RowAt, this does not check it.
TGridCellStore::Row& TGridCellStore::EnsureRow(int row) {
    auto& slot = rows_[size_t(row)];
    if (!slot)
        slot = std::make_unique<Row>();
    return *slot;
}

const QString& TGridCellStore::Text(int col, int row) const {
    const Row* r = RowAt(row);
    if (!r || col < 0 || col >= int(r->texts.size()))
        return NullText();
    return r->texts[size_t(col)];
}

QObject* TGridCellStore::Object(int col, int row) const {
    const Row* r = RowAt(row);
    if (!r || col < 0 || col >= int(r->objects.size()))
        return nullptr;
    return r->objects[size_t(col)];
}

void TGridCellStore::SetText(int col, int row, const QString& text) {
    // Returning before EnsureRow keeps the clearing of an untouched cell from allocating its row.
    if (text.isEmpty() && Text(col, row).isEmpty())
        return;
    Row& r = EnsureRow(row);
    if (int(r.texts.size()) <= col)
        r.texts.resize(size_t(col) + 1);
    // An empty text is stored as the null string, which holds no memory.
    r.texts[size_t(col)] = text.isEmpty() ? QString() : text;
}

void TGridCellStore::SetObject(int col, int row, QObject* object) {
    if (!object && !Object(col, row))
        return;
    Row& r = EnsureRow(row);
    if (int(r.objects.size()) <= col)
        r.objects.resize(size_t(col) + 1);
    r.objects[size_t(col)] = object;
}

void TGridCellStore::ClearRow(int row) {
    rows_[size_t(row)].reset();
}

void TGridCellStore::ClearColumn(int col) {
    for (auto& row : rows_) {
        if (!row)
            continue;
        // The cell is emptied rather than erased, so the columns after it keep their positions.
        if (col < int(row->texts.size()))
            row->texts[size_t(col)] = QString();
        if (col < int(row->objects.size()))
            row->objects[size_t(col)] = nullptr;
    }
}

void TGridCellStore::MoveRow(int from, int to) {
    if (from != to)
        Rotate(rows_, from, to);
}

void TGridCellStore::ExchangeRows(int row1, int row2) {
    std::swap(rows_[size_t(row1)], rows_[size_t(row2)]);
}

void TGridCellStore::MoveColumn(int from, int to) {
    if (from == to)
        return;
    for (auto& row : rows_) {
        if (!row)
            continue;
        MoveWithin(row->texts, from, to);
        MoveWithin(row->objects, from, to);
    }
}

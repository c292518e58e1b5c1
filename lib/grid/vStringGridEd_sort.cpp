/*
 * Sorts the grid's rows by one column. SortData copies the column's texts and turns each into a
 * key once, then QuickSortRows exchanges texts, keys and grid rows in step. Meanwhile d->FSortRun
 * points at that data, and CompareCellValues uses it to find the ready keys by the address of the
 * strings it is given; for other strings it builds the keys afresh. Cancelling through the
 * progress window sets d->FAborted, which ends the sort and leaves the rows as exchanged so far.
 */
#include "grid/vStringGridEd_p.h"

#include "dialogs/vdlg.h"
#include "grid/GridSortKey.h"

#include <QScopeGuard>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Tables longer than this show a progress window while they sort (with dgSortShowProgress).
constexpr int ProgressRowThreshold = 1000;
// The progress window follows every so many row exchanges.
constexpr int ProgressWindowInterval = 1000;

}  // namespace

// One sort: the sort column's texts and their keys (index = row number, exchanged with their
// rows), the direction and the progress so far.
struct TvStringGridEdSortRun {
    const TvStringGridEd* grid = nullptr;
    const TvStringGridEdColumn* column = nullptr;
    // Fixed rows have entries too, left empty, so that a row number is the index without an
    // offset.
    std::vector<QString> values;
    std::vector<TGridSortKey> keys;
    int direction = 1;
    bool showProgress = false;
    int steps = 0;

    void Exchange(int a, int b) {
        std::swap(values[size_t(a)], values[size_t(b)]);
        std::swap(keys[size_t(a)], keys[size_t(b)]);
    }
    // The vector's own elements are passed by reference: RowOf recognises them by address, so a
    // copy would miss the ready keys and be parsed again.
    int Compare(int a, int b) const {
        return direction * grid->CompareCellValues(values[size_t(a)], values[size_t(b)], direction, column);
    }
    // The row of a value handed to CompareCellValues by this run, or -1 for any other text.
    int RowOf(const QString& value) const {
        // std::less orders unrelated pointers too, which the plain < operator does not promise.
        const QString* first = values.data();
        if (std::less<const QString*>()(&value, first) ||
            !std::less<const QString*>()(&value, first + values.size()))
            return -1;
        return int(&value - first);
    }
};

int TvStringGridEd::CompareCellValues(const QString& Value1, const QString& Value2, int Direction,
                                      const TvStringGridEdColumn* Column) const {
    if (const TvStringGridEdSortRun* run = d->FSortRun; run && Column == run->column) {
        const int row1 = run->RowOf(Value1);
        const int row2 = run->RowOf(Value2);
        if (row1 >= 0 && row2 >= 0)
            return CompareGridSortKeys(run->keys[size_t(row1)], run->keys[size_t(row2)], Direction);
    }
    const TvStringGridEdDataType type = Column ? Column->DataType() : sgdText;
    const QString format = Column ? Column->NumFormat() : QString();
    const QCollator collator = MakeGridCollator();
    return CompareGridSortKeys(MakeGridSortKey(Value1, type, format, collator),
                               MakeGridSortKey(Value2, type, format, collator), Direction);
}

int TvStringGridEd::CompareRows(int ACol, int ARow1, int Direction, int ARow2) const {
    return CompareCellValues(Cells(ACol, ARow1), Cells(ACol, ARow2), Direction, Column(ACol));
}

void TvStringGridEd::SortData(int ColIndex, bool Desc, bool ResetSelection) {
    if (ColIndex < 0 || ColIndex >= ColCount())
        return;
    FinishEditing();
    CheckColumns();
    // The automatic empty last row is left out, so it stays at the bottom.
    const int lastRow = FAutoAddNewRow ? RowCount() - 2 : RowCount() - 1;
    TvStringGridEdSortRun run;
    run.grid = this;
    run.direction = Desc ? -1 : 1;
    run.showProgress = (FOptionsEx & dgSortShowProgress) && lastRow > ProgressRowThreshold;
    d->FAborted = false;
    {
        BeginUpdate(false);
        const auto endUpdate = qScopeGuard([this] { EndUpdate(); });
        const TvStringGridEdColumn* column = Column(ColIndex);
        run.column = column;
        const TvStringGridEdDataType type = column->DataType();
        const QString format = column->NumFormat();
        const QCollator collator = MakeGridCollator();
        run.values.resize(size_t(std::max(lastRow + 1, 0)));
        run.keys.resize(run.values.size());
        for (int r = FixedRows(); r <= lastRow; ++r) {
            run.values[size_t(r)] = Cells(ColIndex, r);
            run.keys[size_t(r)] = MakeGridSortKey(run.values[size_t(r)], type, format, collator);
        }
        d->FSortRun = &run;
        // The guards run in reverse order, also on an exception: FSortRun is cleared first, before
        // EndUpdate and while run still exists, so no later comparison meets a dangling pointer.
        const auto sortDone = qScopeGuard([this] { d->FSortRun = nullptr; });
        if (FixedRows() < lastRow)
            QuickSortRows(run, FixedRows(), lastRow);
    }
    if (run.showProgress)
        ShowInfoWindow(QString(), nullptr, -1, {});
    if (OnProgress)
        OnProgress(this, QStringLiteral("end"), 100, d->FAborted);
    if (ColIndex >= FixedCols())
        FocusCell(ColIndex, FixedRows());
    if (ResetSelection)
        ResetSelectedRange();
}

// Hoare's partition around the middle entry, which is followed by its index as it moves. The
// smaller part is sorted by recursion and the larger one in the loop, so the depth stays
// logarithmic however the data lies.
void TvStringGridEd::QuickSortRows(TvStringGridEdSortRun& run, int L, int R) {
    while (L < R && !d->FAborted) {
        int i = L;
        int j = R;
        // For 3, 1, 2 the middle entry is 1: i stops at 3, j at 1, and the exchange gives 1, 3, 2.
        // The left part is then a single row, and the loop goes on with 3, 2.
        int p = L + (R - L) / 2;
        do {
            while (i < R && run.Compare(i, p) < 0)
                ++i;
            while (j > L && run.Compare(j, p) > 0)
                --j;
            if (i <= j) {
                if (i != j) {
                    run.Exchange(i, j);
                    ExchangeRows(i, j);
                    SortStep(run);
                }
                // The middle entry may itself have been exchanged; without following it, the
                // remaining comparisons would use another value.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (!d->FAborted && i <= j);
        if (j - L < R - i) {
            QuickSortRows(run, L, j);
            L = i;
        } else {
            QuickSortRows(run, i, R);
            R = j;
        }
    }
}

void TvStringGridEd::SortStep(TvStringGridEdSortRun& run) {
    if (!run.showProgress)
        return;
    ++run.steps;
    // qint64 keeps the product from overflowing; 1000 exchanges in 2000 rows give 25.
    const int percent = int(qint64(run.steps) * 50 / RowCount());
    // The remainder 1 shows the window at the first exchange, then at 1001, 2001 and so on.
    if (run.steps % ProgressWindowInterval == 1)
        ShowInfoWindow(QStringLiteral("Loading of data..."), this, percent,
                       [this](QObject*) { d->FAborted = true; });
    if (OnProgress)
        OnProgress(this, QStringLiteral("sort"), percent, d->FAborted);
}

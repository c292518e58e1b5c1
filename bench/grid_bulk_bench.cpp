// The editable grid's bulk operations on 100,000 rows x 7 columns.
// Sorting by a text column and by a number column against the same column values sorted with
// std::sort (by the same keys) plus the permutation applied to the rows: rows move as a whole,
// so the grid must stay within 3 times of that. Copying and pasting the table text at 10,000
// and 100,000 rows: time and heap per cell must not grow with the size (linear work).
// Rounds alternate between what is compared, and medians are reported.

#include "grid/GridSortKey.h"
#include "grid/vStringGridEd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The row and column counts are shared by filling, sorting and copying. The growth check in main
// divides by 10 because it compares kRows with kRows / 10.
constexpr int kColumns = 7;
constexpr int kRows = 100'000;
// An odd number of rounds gives a true middle value: of five times, Median returns the third
// smallest.
constexpr int kRounds = 5;

// Makes ExchangeRows and PasteText callable from here, since Shuffle and MeasureCopyPaste drive
// the grid through them directly, and takes over the grid's constructors.
class TBenchGrid : public TvStringGridEd {
public:
    using TvStringGridEd::ExchangeRows;
    using TvStringGridEd::PasteText;
    using TvStringGridEd::TvStringGridEd;
};

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Takes its values by copy because nth_element reorders them. The list must not be empty; with an
// even count the upper of the two middle values is returned.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

// Row 0 is left for the header, so the data fills rows 1 to rows and the grid gets one row more.
// The fixed seed gives the same texts on every run.
std::unique_ptr<TBenchGrid> MakeGrid(int rows) {
    auto grid = std::make_unique<TBenchGrid>(nullptr);
    grid->SetBounds(0, 0, 800, 600);
    grid->SetColCount(kColumns);
    grid->SetRowCount(rows + 1);
    grid->SetOptions(grid->Options() | goEditing);
    // Column 2 must be a number column before it is sorted: SortByStdSort builds its keys from
    // this data type.
    grid->Columns()->Item(2)->SetDataType(sgdNumber);
    std::mt19937 random(7);
    static const char* const words[] = {"Label", "Button", "edit", "Panel", "memo", "Grid", "Ähre", "zebra"};
    for (int r = 1; r <= rows; ++r) {
        grid->SetCells(0, r, QString::number(r));
        grid->SetCells(
            1, r, QStringLiteral("%1 %2").arg(QLatin1String(words[random() % 8])).arg(random() % 100000));
        // Draws hundredths from 0 to 99999.99. QString::number writes a point as decimal separator
        // whatever the locale, and main sets a US English default locale to match.
        grid->SetCells(2, r, QString::number(double(random() % 10'000'000) / 100.0));
        for (int c = 3; c < kColumns; ++c)
            grid->SetCells(c, r, QStringLiteral("cell %1 of row %2").arg(c).arg(r));
    }
    return grid;
}

// A Fisher-Yates shuffle from the last row up: row r changes places with one of rows 1 to r, so
// row 5 may stay or go to 1 to 4. The header in row 0 never takes part.
void Shuffle(TBenchGrid& grid, unsigned seed) {
    std::mt19937 random(seed);
    for (int r = grid.RowCount() - 1; r > 1; --r)
        grid.ExchangeRows(r, 1 + int(random() % unsigned(r)));
}

// The same column sorted with std::sort by the same keys, then the rows put in that order.
double SortByStdSort(TBenchGrid& grid, int col) {
    // The time covers building the keys and reading the rows as well as sorting. The grid itself
    // is only read, so SortByGrid afterwards starts from the same shuffled order.
    QElapsedTimer timer;
    timer.start();
    const TvStringGridEdColumn* column = grid.Columns()->Item(col);
    const QCollator collator = MakeGridCollator();
    const int rows = grid.RowCount() - 1;
    std::vector<TGridSortKey> keys(static_cast<size_t>(rows));
    std::vector<QStringList> data(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        keys[size_t(r)] =
            MakeGridSortKey(grid.Cells(col, r + 1), column->DataType(), column->NumFormat(), collator);
        data[size_t(r)] = grid.Rows(r + 1).Lines();
    }
    // Holds row indexes, not rows: for the values c, a, b it ends as 1, 2, 0, the old places in
    // their new order.
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return CompareGridSortKeys(keys[size_t(a)], keys[size_t(b)], 1) < 0; });
    std::vector<QStringList> sorted;
    sorted.reserve(size_t(rows));
    // Each index occurs exactly once in the order, so every row's list can be moved out instead of
    // copied.
    for (int index : order)
        sorted.push_back(std::move(data[size_t(index)]));
    return double(timer.nsecsElapsed()) / 1e6;
}

// Sorts the grid in place and leaves it sorted, which is why each round has to shuffle again
// first.
double SortByGrid(TBenchGrid& grid, int col) {
    QElapsedTimer timer;
    timer.start();
    grid.SortData(col, false, false);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Compares each data row with the one before it, starting with rows 1 and 2. Equal neighbours
// count as sorted, and so does a grid with fewer than two data rows.
bool IsSorted(TBenchGrid& grid, int col) {
    for (int r = 2; r < grid.RowCount(); ++r)
        if (grid.CompareRows(col, r - 1, 1, r) > 0)
            return false;
    return true;
}

struct CopyPaste {
    double copyMs;
    double pasteMs;
    // The largest heap growth seen after a round, in bytes, divided by the number of data cells.
    double heapPerCell;
};

CopyPaste MeasureCopyPaste(int rows) {
    auto source = MakeGrid(rows);
    auto target = std::make_unique<TBenchGrid>(nullptr);
    target->SetColCount(kColumns);
    target->SetRowCount(2);
    target->SetOptions(target->Options() | goEditing);
    std::vector<double> copies, pastes;
    size_t peak = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Read anew each round, when the previous round's text is already freed and the target is
        // back to two rows.
        const size_t before = HeapInUse();
        QElapsedTimer timer;
        timer.start();
        const QString text = source->CopyEntireTable(false, true, u'\t');
        copies.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        target->PasteText(0, 1, true, true, false, text, u'\t');
        pastes.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Read while the copied text is still alive, so it counts that text and the pasted cells
        // together. The min turns a shrunken heap into 0; the plain unsigned difference would wrap
        // to a huge number.
        peak = std::max(peak, HeapInUse() - std::min(before, HeapInUse()));
        // Back to the header and one row, so every paste has to grow the target again.
        target->SetRowCount(2);
    }
    return {Median(copies), Median(pastes), double(peak) / (double(rows) * kColumns)};
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which is when Qt chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    bool ok = true;

    std::printf("grid of %d x %d cells\n", kRows, kColumns);
    auto grid = MakeGrid(kRows);
    for (const auto& [col, name] : {std::pair{1, "text"}, std::pair{2, "number"}}) {
        std::vector<double> ours, baseline;
        bool sorted = true;
        for (int round = 0; round < kRounds; ++round) {
            // The round number is the seed, so the rounds differ from each other but repeat from
            // run to run.
            Shuffle(*grid, unsigned(round));
            baseline.push_back(SortByStdSort(*grid, col));
            ours.push_back(SortByGrid(*grid, col));
            sorted = sorted && IsSorted(*grid, col);
        }
        const double ratio = Median(ours) / Median(baseline);
        std::printf(
            "  sort by the %-6s column: %8.1f ms; std::sort + permutation %8.1f ms; ratio %.2f "
            "(target <= 3: %s); sorted: %s\n",
            name, Median(ours), Median(baseline), ratio, Verdict(ratio <= 3), sorted ? "yes" : "NO");
        ok = ok && ratio <= 3 && sorted;
    }

    const CopyPaste small = MeasureCopyPaste(kRows / 10);
    const CopyPaste big = MeasureCopyPaste(kRows);
    for (const auto& [rows, m] : {std::pair{kRows / 10, small}, std::pair{kRows, big}})
        std::printf("  %6d rows: copy %8.1f ms, paste %8.1f ms, heap %6.1f bytes per cell\n", rows, m.copyMs,
                    m.pasteMs, m.heapPerCell);
    // The larger table has ten times the rows, so linear work gives about 1: 20 ms against 240 ms
    // is 1.2 and meets the target, while quadratic work would give about 10. The heap figures are
    // per cell already and need no such division.
    const double timeGrowth = (big.copyMs + big.pasteMs) / (small.copyMs + small.pasteMs) / 10;
    const double heapGrowth = big.heapPerCell / small.heapPerCell;
    std::printf("  per cell, 100,000 / 10,000 rows: time %.2f, heap %.2f (target <= 1.5: %s)\n", timeGrowth,
                heapGrowth, Verdict(timeGrowth <= 1.5 && heapGrowth <= 1.5));
    ok = ok && timeGrowth <= 1.5 && heapGrowth <= 1.5;
    // A missed target or a wrong order only shows in the exit status after all figures are
    // printed.
    return ok ? 0 : 1;
}

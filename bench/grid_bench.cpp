// The editable grid with 100,000 rows × 7 columns against one of 100 rows of the same visible
// size: filling, painting one screen at the top and at the end, moving rows, and the memory an
// empty cell costs. Painting must cost the same whatever the row count, because only the visible
// cells are touched; moving a row must move it as a whole, never copying its texts.

#include "BenchStats.h"
#include "grid/vStringGridEd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <vector>

// Every allocation through operator new is counted, so a row move that copies the row (a new row
// with its arrays of cells, even if the texts are shared) shows.
static std::atomic<long> gAllocations{0};

void* operator new(size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

constexpr int kColumns = 7;
constexpr int kBigRows = 100'000;
constexpr int kSmallRows = 100;
constexpr int kPaints = 200;

// Blocks from the heap and blocks mapped on their own (large ones, such as a table of 100,000 rows).
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::unique_ptr<TvStringGridEd> MakeGrid(int rows) {
    auto grid = std::make_unique<TvStringGridEd>(nullptr);
    grid->SetBounds(0, 0, 800, 600);
    grid->SetColCount(kColumns);
    grid->SetRowCount(rows);
    grid->setAttribute(Qt::WA_DontShowOnScreen);
    grid->show();
    return grid;
}

void Fill(TvStringGridEd& grid) {
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 0; col < kColumns; ++col)
            grid.SetCells(col, row, QStringLiteral("Cell %1/%2").arg(col).arg(row));
}

// Milliseconds of painting the whole visible grid into an image.
double PaintOnce(TvStringGridEd& grid, QImage& image) {
    return Milliseconds([&] { grid.render(&image); });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Memory first, on a quiet heap: a grid never written to, then one whose rows all held a
    // text in their last cell once (so each row has its seven cells allocated, all empty again).
    size_t before = HeapInUse();
    auto big = MakeGrid(kBigRows);
    const double emptyBytes = double(HeapInUse() - before) / (double(kBigRows) * kColumns);
    before = HeapInUse();
    for (int row = 1; row < kBigRows; ++row) {
        big->SetCells(kColumns - 1, row, QStringLiteral("x"));
        big->SetCells(kColumns - 1, row, QString());
    }
    const double touchedBytes = double(HeapInUse() - before) / (double(kBigRows) * kColumns) + emptyBytes;

    QElapsedTimer timer;
    timer.start();
    Fill(*big);
    const double fillMs = double(timer.nsecsElapsed()) / 1e6;

    auto small = MakeGrid(kSmallRows);
    Fill(*small);
    // The three cases take turns round by round, so a change in the machine's load hits them
    // alike.
    QImage image(small->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> smallTimes, topTimes, endTimes;
    for (int i = 0; i < kPaints; ++i) {
        smallTimes.push_back(PaintOnce(*small, image));
        big->SetTopRow(1);
        topTimes.push_back(PaintOnce(*big, image));
        big->SetTopRow(kBigRows - big->VisibleRowCount());
        endTimes.push_back(PaintOnce(*big, image));
    }
    const double smallPaint = Median(smallTimes);
    const double bigTopPaint = Median(topTimes);
    const double bigEndPaint = Median(endTimes);

    // Rows move as a whole: a text keeps its storage through moves to the far end and back.
    const QString probe = big->Cells(3, 1);
    const void* storage = probe.constData();
    timer.restart();
    constexpr int kMoves = 100;
    const long allocationsBefore = gAllocations;
    for (int i = 0; i < kMoves; ++i) {
        big->MoveRow(1, kBigRows - 1);
        big->MoveRow(kBigRows - 1, 1);
    }
    const double allocationsPerMove = double(gAllocations - allocationsBefore) / (2 * kMoves);
    const double moveMs = double(timer.nsecsElapsed()) / 1e6 / (2 * kMoves);
    // A copy of a row allocates the row and its arrays of cells on every move.
    const bool textsMoved = big->Cells(3, 1).constData() == storage && allocationsPerMove < 1;

    const double worst = std::max(bigTopPaint, bigEndPaint);
    std::printf("grid of %d x %d cells\n", kBigRows, kColumns);
    std::printf("  fill every cell:                  %8.1f ms\n", fillMs);
    std::printf("  paint a screen, %6d rows:       %8.3f ms (medians of %d rounds, cases alternating)\n",
                kSmallRows, smallPaint, kPaints);
    std::printf("  paint a screen, %6d rows, top:  %8.3f ms\n", kBigRows, bigTopPaint);
    std::printf("  paint a screen, %6d rows, end:  %8.3f ms\n", kBigRows, bigEndPaint);
    std::printf("  paint cost, big / small grid:     %8.2f   (target <= 1.2: %s)\n", worst / smallPaint,
                Verdict(worst <= 1.2 * smallPaint));
    std::printf(
        "  move row 1 <-> %d:              %8.3f ms per move, %.2f allocations per move;\n"
        "    texts kept, not copied: %s\n",
        kBigRows - 1, moveMs, allocationsPerMove, textsMoved ? "yes" : "NO");
    std::printf("  heap per empty cell, never written: %6.2f bytes\n", emptyBytes);
    std::printf("  heap per empty cell, row touched:   %6.2f bytes\n", touchedBytes);
    return textsMoved ? 0 : 1;
}

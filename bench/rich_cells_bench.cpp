// Rich-text cells in the editable grid: a screen of 1,000 cells of formatted text against the
// same screen with the texts' plain words in plain cells. The first paint of the rich grid reads
// and lays out every text; the paints after it (as when scrolling back) must reuse that work and
// stay within 3 times the plain grid's paint. Once with rows of a fixed height, once with rows
// that size themselves to their content. The rounds alternate between the grids, and medians
// are reported.

#include "grid/vStringGridEd.h"

#include "BenchStats.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 100;
constexpr int kRounds = 21;

// Cell texts as the rich text editor writes them: a font table, a colour table, a bold word, a
// coloured word, two paragraphs in some cells.
QString RichText(int col, int row) {
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}"
        "{\\colortbl ;\\red200\\green0\\blue0;}\\pard\\f0\\fs16 ");
    rtf += QStringLiteral("Cell \\b %1\\b0 /\\cf1 %2\\cf0").arg(col).arg(row);
    if ((col + row) % 3 == 0)
        rtf += QStringLiteral("\\par\\i note\\i0");
    return rtf + QStringLiteral("\\par}");
}

QString PlainText(int col, int row) {
    QString text = QStringLiteral("Cell %1/%2").arg(col).arg(row);
    if ((col + row) % 3 == 0)
        text += QStringLiteral("\nnote");
    return text;
}

std::unique_ptr<TvStringGridEd> MakeGrid(bool rich, bool autoRows) {
    auto grid = std::make_unique<TvStringGridEd>(nullptr);
    grid->SetColCount(kColumns);
    grid->SetRowCount(kRows + 1);
    grid->SetFixedCols(0);
    grid->SetDefaultColWidth(90);
    grid->Font()->SetName(QStringLiteral("DejaVu Sans"));
    grid->SetDefaultRowHeight(32);
    grid->SetAutoRowHeight(autoRows);
    for (int col = 0; col < kColumns; ++col) {
        grid->Columns()->Item(col)->Font()->Assign(*grid->Font());
        grid->Columns()->Item(col)->SetWordWrap(true);
        grid->Columns()->Item(col)->SetButtonStyle(rich ? sgbRichText : sgbNone);
    }
    for (int row = 1; row <= kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            grid->SetCells(col, row, rich ? RichText(col, row) : PlainText(col, row));
    // Tall enough that every cell is on the screen.
    grid->SetBounds(0, 0, kColumns * 91 + 4, kRows * 40);
    grid->setAttribute(Qt::WA_DontShowOnScreen);
    grid->show();
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bool sameRows = true;
    int cells = 0;
    for (const bool autoRows : {false, true}) {
        std::vector<double> firstRich, firstPlain, rich, plain;
        for (int round = 0; round < kRounds; ++round) {
            auto richGrid = MakeGrid(true, autoRows);
            auto plainGrid = MakeGrid(false, autoRows);
            QImage image(richGrid->size(), QImage::Format_ARGB32_Premultiplied);
            // The first paint measures the rows too; once they are set, a second pass paints them.
            firstRich.push_back(Milliseconds([&] { richGrid->render(&image); }));
            firstPlain.push_back(Milliseconds([&] { plainGrid->render(&image); }));
            richGrid->render(&image);
            plainGrid->render(&image);
            rich.push_back(Milliseconds([&] { richGrid->render(&image); }));
            plain.push_back(Milliseconds([&] { plainGrid->render(&image); }));
            cells = std::min(richGrid->VisibleRowCount(), kRows) * kColumns;
            for (int row = 1; row <= kRows; ++row)
                sameRows = sameRows && richGrid->RowHeights(row) >= plainGrid->RowHeights(row) - 4;
        }
        const double ratio = Median(rich) / Median(plain);
        std::printf("a screen of %d rich-text cells against plain text cells, %s, medians of %d rounds\n",
                    cells, autoRows ? "rows sized to their content" : "rows of a fixed height", kRounds);
        std::printf("  first paint, rich text:   %8.2f ms   (reads and lays out every text)\n",
                    Median(firstRich));
        std::printf("  first paint, plain text:  %8.2f ms\n", Median(firstPlain));
        std::printf("  paint again, rich text:   %8.2f ms\n", Median(rich));
        std::printf("  paint again, plain text:  %8.2f ms\n", Median(plain));
        std::printf("  rich / plain, painting again: %6.2f  (target <= 3: %s)\n", ratio, Verdict(ratio <= 3));
    }
    std::printf("  rich rows as high as their plain twins: %s\n", sameRows ? "yes" : "NO");
    return sameRows && cells >= 1000 ? 0 : 1;
}

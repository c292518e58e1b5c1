#include "GalleryGridForm.h"

#include "dialogs/vdlg.h"
#include "foundation/gui/vGlyphs.h"
#include "grid/vStringGridEd.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatFloat.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/TImageList.h"

#include <cstdio>

namespace {

enum GridColumn {
    colNumber,
    colLeft,
    colRight,
    colCentre,
    colWrapped,
    colAmount,
    colDate,
    colCheck,
    colButton,
    colColour,
    colImage,
    colBarValue,
    colBarPercent,
    colSteps
};

struct RowTexts {
    const char* left;
    const char* right;
    const char* centre;
    const char* wrapped;
    const char* amount;  // "" for a number written through the column's format
    double amountValue;
    int day;
    const char* check;
    const char* button;
    const char* colour;
    const char* image;
    const char* barValue;
    const char* barPercent;
    const char* steps;
};

// One row per icon type of the step indicator. Numbers that are not written through a format
// are whole, so the page looks the same in every locale.
constexpr RowTexts Rows[] = {
    {"Alpha", "1", "one", "A note long enough to wrap onto three lines", "", 1234.5, 1, "1", "Run", "Red",
     "0", "25", "10", "1"},
    {"Beta", "22", "two", "Short", "", -42, 15, "0", "Open", "$00FF8000", "1", "50", "33", "2"},
    {"Gamma", "333", "three", "", "n/a", 0, 28, "1", "Save", "Lime", "2", "75", "67", "3"},
    {"Delta", "4444", "four", "Two lines\nof text", "", 0.125, 3, "0", "Print", "Navy", "3", "100", "90",
     "4"},
    {"Epsilon", "55555", "five", "", "", 1e6, 9, "1", "Close", "not a colour", "9", "-10", "100", "5"},
    {"Zeta", "666666", "six", "", "", 7, 20, "0", "Help", "Yellow", "1", "40", "0", "3"},
};

// Glyphs of one size from the library's set: a memo and a picture, plain and labelled.
constexpr int ImageGlyphs[] = {7, 9, 13, 15};

// The editor grid: one text per column from column 1 on, for each row.
constexpr const char* EditorRows[][15] = {
    {"Plain text", "Ask me", "Only asks", "Apple", "High", "Red", "1", "2024-03-01", "2024-03-01 09:30",
     "Red,Blue", "Mon,Fri", "0", "Run", "Rich", "Own"},
    {"Tab to move", "", "", "Banana", "Low", "$0080FF00", "0", "2024-12-24", "2024-12-24 18:00", "Green",
     "Sat,Sun", "1", "Open", "", ""},
    {"", "", "", "", "Medium", "Navy", "1", "", "", "", "", "2", "Save", "", ""},
    {"", "", "", "Cherry", "", "", "0", "", "", "Yellow", "Wed", "3", "Print", "", ""},
};

}  // namespace

TGalleryGridForm::TGalleryGridForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery_grid.dfm"));
    grid_ = qobject_cast<TvStringGridEd*>(FindComponent(QStringLiteral("grid"))->AsObject());
    editors_ = qobject_cast<TvStringGridEd*>(FindComponent(QStringLiteral("gridEditors"))->AsObject());
    FillImages();
    FillCells();
    FillEditors();
}

void TGalleryGridForm::FillImages() {
    auto* images = dynamic_cast<TImageList*>(FindComponent(QStringLiteral("ilGlyphs")));
    for (int glyph : ImageGlyphs)
        if (const TBitmap* bitmap = GlobalGlyphs().BmpFromIndex(glyph, 1.0, nullptr))
            images->Add(*bitmap);
}

void TGalleryGridForm::FillCells() {
    TvStringGridEd& grid = *grid_;
    int row = 1;
    for (const RowTexts& texts : Rows) {
        grid.SetCells(colNumber, row, QString::number(row));
        grid.SetCells(colLeft, row, QString::fromUtf8(texts.left));
        grid.SetCells(colRight, row, QString::fromUtf8(texts.right));
        grid.SetCells(colCentre, row, QString::fromUtf8(texts.centre));
        grid.SetCells(colWrapped, row, QString::fromUtf8(texts.wrapped));
        if (*texts.amount)
            grid.SetCells(colAmount, row, QString::fromUtf8(texts.amount));
        else
            grid.SetCells(colAmount, row, FormatFloat(grid.GetNumFormat(colAmount, row), texts.amountValue));
        grid.SetDateTimeCells(colDate, row, EncodeDate(2024, 3, texts.day));
        grid.SetCells(colCheck, row, QString::fromUtf8(texts.check));
        grid.SetCells(colButton, row, QString::fromUtf8(texts.button));
        grid.SetCells(colColour, row, QString::fromUtf8(texts.colour));
        grid.SetCells(colImage, row, QString::fromUtf8(texts.image));
        grid.SetCells(colBarValue, row, QString::fromUtf8(texts.barValue));
        grid.SetCells(colBarPercent, row, QString::fromUtf8(texts.barPercent));
        grid.SetCells(colSteps, row, QString::fromUtf8(texts.steps));
        ++row;
    }
    // Each row's indicator takes the icon type of its number; the rest stays as the column says.
    grid.OnGeneralEvent = [](QObject*, TvStringGridEdGeneralEventType type,
                             TvStringGridEdGeneralEventRec& rec, bool&) {
        if (type == geGetStatusBarParam)
            rec.ParamValue = QStringLiteral("5;%1;Silver;Teal").arg(rec.Row - 1);
    };
    // A cell the user changed, and a range selected up to the current cell.
    grid.SetStringCells(colLeft, 2, QStringLiteral("Changed"));
    grid.SetCol(colCentre);
    grid.SetRow(5);
    grid.SetSelectedRange({colLeft, 4, colCentre, 5});
}

// The line is also written to the standard output, so a script that drives the page can follow.
void TGalleryGridForm::ShowStatus(const QString& text) {
    if (auto* status = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("lbStatus"))))
        status->SetCaption(text);
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Every editor style to try; the line below the grid tells what the last edit and click did.
void TGalleryGridForm::FillEditors() {
    TvStringGridEd& grid = *editors_;
    int row = 1;
    for (const auto& texts : EditorRows) {
        grid.SetCells(0, row, QString::number(row));
        for (int col = 1; col < grid.ColCount(); ++col)
            grid.SetCells(col, row, QString::fromUtf8(texts[col - 1]));
        ++row;
    }
    grid.SetCells(0, row, QString::number(row));
    const auto title = [&grid](int col) { return grid.Column(col)->TitleCaption(); };
    // A button cell asks a question in the library's message box, which has no close box: the
    // answer is Yes or No.
    grid.OnEllipsisClicked = [this, title, &grid](QObject*, int col, int clickedRow) {
        if (grid.Column(col)->ButtonStyle() != sgbButton) {
            ShowStatus(QStringLiteral("%1 clicked in row %2").arg(title(col)).arg(clickedRow));
            return;
        }
        const TModalResult answer = ShowDlgMessage(
            2, 2, {QStringLiteral("^CGallery"), QStringLiteral("%1?").arg(grid.Cells(col, clickedRow))},
            true);
        ShowStatus(QStringLiteral("%1 in row %2 was answered %3")
                       .arg(title(col))
                       .arg(clickedRow)
                       .arg(answer == mrYes ? QStringLiteral("Yes")
                            : answer == mrNo ? QStringLiteral("No")
                                             : QString::number(answer)));
    };
    grid.OnFinishCellEditing = [this, title, &grid](QObject*, int col, int editedRow) {
        ShowStatus(QStringLiteral("%1 in row %2 is now \"%3\"")
                       .arg(title(col))
                       .arg(editedRow)
                       .arg(grid.Cells(col, editedRow)));
    };
    // The last column is edited in a one-line edit of the page's own.
    grid.CustomEditorCreate = [](QObject*, TWinControl*& editor) {
        auto* edit = new TEdit(nullptr);
        edit->SetColor(clInfoBk);
        editor = edit;
    };
}

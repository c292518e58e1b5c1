// Input, one per line: the number format of the number columns, the format of the date columns,
// the application's answer to the data bar's parameters, its answer to the status bar's, then
// cell texts, row by row across columns of every data type (text, number, integer, date, time,
// date and time, data bar, status bar, check box). Every cell is validated and read as every
// type, set as typed by a user (which normalises it), and painted. Reading never fails other
// than by the conversion error of the number readers, and a normalised cell normalises to
// itself.
#include "Exception.h"
#include "FuzzSupport.h"
#include "vStringGridEd.h"

#include <cstdint>

namespace {

using FuzzSupport::Check;

constexpr TvStringGridEdDataType kColumnTypes[] = {sgdText,     sgdNumber,  sgdInteger,   sgdDate, sgdTime,
                                                   sgdDateTime, sgdDataBar, sgdStatusBar, sgdText};
constexpr int kColumns = int(std::size(kColumnTypes));
constexpr int kCheckBoxColumn = kColumns - 1;

QString Line(const QStringList& lines, int index) {
    return index < lines.size() ? lines[index] : QString();
}

void SetUp(TvStringGridEd& grid, const QStringList& lines) {
    grid.SetBounds(0, 0, 900, 200);
    grid.SetColCount(kColumns);
    grid.SetOptions(grid.Options() | goEditing);
    for (int c = 0; c < kColumns; ++c) {
        TvStringGridEdColumn* column = grid.Columns()->Item(c);
        column->SetDataType(kColumnTypes[c]);
        const bool isDate =
            kColumnTypes[c] == sgdDate || kColumnTypes[c] == sgdTime || kColumnTypes[c] == sgdDateTime;
        column->SetNumFormat(Line(lines, isDate ? 1 : 0));
    }
    grid.Columns()->Item(2)->SetMinValue(-100);
    grid.Columns()->Item(2)->SetMaxValue(100);
    grid.Columns()->Item(kCheckBoxColumn)->SetButtonStyle(sgbCheckbox);
    const QString dataBarAnswer = Line(lines, 2), statusBarAnswer = Line(lines, 3);
    grid.OnGeneralEvent = [=](QObject*, TvStringGridEdGeneralEventType type,
                              TvStringGridEdGeneralEventRec& param, bool&) {
        if (type == geGetDataBarParam && !dataBarAnswer.isEmpty())
            param.ParamValue = dataBarAnswer;
        else if (type == geGetStatusBarParam && !statusBarAnswer.isEmpty())
            param.ParamValue = statusBarAnswer;
    };
    const QStringList cells = lines.mid(4);
    grid.SetRowCount(1 + int(std::min<qsizetype>(cells.size() / kColumns + 1, 20)));
    for (int i = 0; i < cells.size() && i / kColumns + 1 < grid.RowCount(); ++i)
        grid.SetCells(i % kColumns, 1 + i / kColumns, cells[i]);
}

void ReadEveryWay(TvStringGridEd& grid, int col, int row) {
    const TvStringGridEdDataState state = grid.IsValidData(col, row);
    try {
        grid.GetNumCells(col, row);
    } catch (const Exception&) {
    }
    try {
        grid.GetIntCells(col, row);
    } catch (const Exception&) {
    }
    grid.GetBoolCells(col, row);
    grid.GetDateTimeCells(col, row);
    // What a user types is finished as it is; what was valid stays so, and finishes to itself.
    const QString typed = grid.Cells(col, row);
    grid.SetCells(col, row, QString());
    grid.SetStringCells(col, row, typed);
    const QString finished = grid.Cells(col, row);
    if (state == sdsOk || state == sdsOutOfLimit) {
        grid.SetCells(col, row, QString());
        grid.SetStringCells(col, row, finished);
        Check(grid.Cells(col, row) == finished, "a finished cell finishes to another text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    TvStringGridEd grid(nullptr);
    SetUp(grid, lines);
    grid.grab();
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 0; col < kColumns; ++col)
            ReadEveryWay(grid, col, row);
    grid.ValidateAllData(true);
    grid.grab();
    return 0;
}

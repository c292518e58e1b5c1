// Input, one per line: the number format of the number columns, the format of the date columns,
// the application's answer to the data bar's parameters, its answer to the status bar's, then
// cell texts, row by row across columns of every data type (text, number, integer, date, time,
// date and time, data bar, status bar, check box). Every cell is validated and read as every
// type, set as typed by a user (which normalises it), and painted. Reading never fails other
// than by the conversion error of the number readers, and a normalised cell normalises to
// itself.
#include "platform/core/Exception.h"
#include "FuzzSupport.h"
#include "grid/vStringGridEd.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>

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

// Formats that write what they read. A number format of placeholders in one section: literals
// such as digits or signs read as part of another number, and a negative section may drop the
// sign. A date format of parts in digits, each at most once and apart from the others (packed
// parts are read by the length a typist uses, not the one the format writes).
bool ReadsBackAsWritten(const QString& format, bool isDate) {
    static const QRegularExpression placeholders(QStringLiteral("^[#0.,]*$"));
    if (!isDate)
        return placeholders.match(format).hasMatch();
    // Days, months, years and times in digits, between plain separators.
    static const QRegularExpression digitParts(QStringLiteral("^[dmyhns.:/ ]*$"));
    static const QRegularExpression names(QStringLiteral("ddd|mmm"));
    if (!digitParts.match(format).hasMatch() || format.contains(names))
        return false;
    static const QRegularExpression part(QStringLiteral("([dmyhns])\\1*"));
    QString seen;
    qsizetype end = -1;
    for (const QRegularExpressionMatch& match : part.globalMatch(format)) {
        const QChar letter = match.captured(1).front();
        if (seen.contains(letter) || match.capturedStart() == end)
            return false;
        seen += letter;
        end = match.capturedEnd();
    }
    return true;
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
    const TvStringGridEdDataType type = kColumnTypes[col];
    const bool stable = ReadsBackAsWritten(grid.Columns()->Item(col)->NumFormat(),
                                           type == sgdDate || type == sgdTime || type == sgdDateTime);
    if (stable && (state == sdsOk || state == sdsOutOfLimit)) {
        grid.SetCells(col, row, QString());
        grid.SetStringCells(col, row, finished);
        if (grid.Cells(col, row) != finished)
            std::fprintf(stderr, "column %d: \"%s\" finished as \"%s\", then as \"%s\"\n", col,
                         qPrintable(typed), qPrintable(finished), qPrintable(grid.Cells(col, row)));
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

/*
 * Covers rule tables as files and the marks a run leaves on the rules. The first test saves the
 * typed rules, clears the grid and loads them back, once for each file type; the second runs them
 * and looks at the colour, hint and painted pixels of the cells. A dialog's answer has to be
 * scripted before the click that opens the dialog, because the click does not return until the
 * dialog is answered.
 */
#include "MainFixture.h"

#include "core/RuleTableFile.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/TFont.h"

#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

namespace {

using MainWindowRuleTables = MainWindowFixture;
using TestFiles::ReadFile;

// Each row has all seven cells, so a test may index every column. The second rule's class name is
// one that no object in the forms has.
const QList<QStringList> kRules = {
    {"*", "Font.Name", "'MS Sans Serif'", "'Tahoma'", "", "", ""},
    {"TLabl", "Caption", "", "'x'", "", "", ""},
    {"TEdit", "", "", "", "", "", "TMaskEdit"},
};

TEST_F(MainWindowRuleTables, SaveAndLoadSettingTakeRuleTablesByTheirType) {
    Open();
    TypeRules(kRules);
    const QString caption = window_->Caption();
    for (const char* name : {"rules.tsv", "rules.csv"}) {
        const QString table = temp_.filePath(name);
        DialogSeam::Script(DialogSeam::Kind::SaveFile, DialogSeam::Answer::Files({table}));
        ClickLink("btSave");
        EXPECT_EQ(ReadFile(table), RuleTableFile::FileBytes(window_->Rules(), table)) << name;
        EXPECT_EQ(window_->SettingsFileName(), settings_) << "the window's state stays in its settings file";
        EXPECT_EQ(window_->Caption(), caption);

        // Empties the grid, so that the rows compared below can only come from the file.
        ClickLink("btClear");
        DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({table}));
        ClickLink("btLoad");
        EXPECT_EQ(Grid().RowCount(), kRules.size() + 2) << name << ": the rules and the new row";
        for (int r = 0; r < kRules.size(); ++r) {
            for (int c = 0; c < 7; ++c) {
                // The Delete cell was left empty when typed, but a rule without the flag gives "0"
                // as its text, so the two would differ without meaning anything else.
                if (c != kDeleteColumn) {
                    EXPECT_EQ(Grid().Cells(c, r + 1), kRules[r][c]) << name << " " << r << "," << c;
                }
            }
        }
        EXPECT_EQ(window_->SettingsFileName(), settings_);
    }
    // A table that cannot be read is said, and the grid keeps its rules.
    const QString broken = temp_.filePath("broken.tsv");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Class\tProperty\r\n");
    file.close();
    ShownMessage shown;
    // Two answers are queued in the order they are asked for: the file first, then the message
    // box.
    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({broken}));
    AnswerMessageBox(shown);
    ClickLink("btLoad");
    EXPECT_TRUE(shown.paragraphs.join(' ').contains("line 1: not a rule table"))
        << shown.paragraphs.join(' ').toStdString();
    EXPECT_EQ(window_->Rules().size(), kRules.size());
}

TEST_F(MainWindowRuleTables, ARunMarksTheRulesThatMatchedNothing) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kRules);
    RunAndWait("btTest");
    const QString log = Find<TLogView>("m")->Text();
    EXPECT_FALSE(log.contains("matched nothing")) << "the log stays as it is";
    TvStringGridEd& grid = Grid();
    // Asks the grid's handler directly, starting from the window's text colour; a cell that is not
    // marked gives that colour back.
    const auto colourOf = [&](int col, int row) {
        TFont font;
        font.SetColor(clWindowText);
        TColor background = clWindow;
        bool highlight = false;
        grid.OnGetCellParams(&grid, col, row, &font, background, highlight);
        return font.Color();
    };
    // The hint the grid shows when the mouse rests on the cell.
    const auto hintOf = [&](int col, int row) {
        // A hint still showing from the cell before would be read as this cell's, so it has to be
        // gone first.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = grid.CellRect(col, row).ToQRect().center();
        QHelpEvent rest(QEvent::ToolTip, at, grid.mapToGlobal(at));
        QApplication::sendEvent(&grid, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Rule 2's class mask stopped it: its cell takes the colour of invalid data.
    EXPECT_EQ(colourOf(0, 2), grid.Column(0)->InvalidDataColor());
    EXPECT_EQ(colourOf(1, 2), clWindowText);
    EXPECT_EQ(colourOf(0, 1), clWindowText) << "rule 1 changed forms";
    EXPECT_EQ(colourOf(0, 3), clWindowText);
    // The hint belongs to the whole row: it shows on column 3 although only column 0 is coloured.
    EXPECT_EQ(hintOf(3, 2), "Rule 2 matched nothing: no object's class matches \"TLabl\"");
    EXPECT_EQ(hintOf(3, 1), "");

    // Painted: the marked cell shows red text, its neighbour none.
    grid.SetFocus();
    const QImage picture = grid.grab().toImage();
    picture.save(temp_.filePath("marks.png"));
    // One clearly red pixel is enough, such as 200, 40, 40. White fails on its green and blue,
    // black on its red.
    const auto hasRed = [&](const QRect& cell) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRed(grid.CellRect(0, 2).ToQRect()));
    EXPECT_FALSE(hasRed(grid.CellRect(1, 2).ToQRect()));
    EXPECT_FALSE(hasRed(grid.CellRect(0, 1).ToQRect()));
    // With the variable set, a copy of the picture is kept at that path after the temporary folder
    // is gone.
    if (const QByteArray keep = qgetenv("QUORVANE_KEEP_SCREENSHOT"); !keep.isEmpty())
        picture.save(QString::fromLocal8Bit(keep));

    // A rule edited since the run is no longer the rule that matched nothing.
    grid.SetCells(0, 2, "TLabel");
    EXPECT_EQ(colourOf(0, 2), clWindowText);
    EXPECT_EQ(hintOf(0, 2), "");
}

}  // namespace

/*
 * Drives the rule grid of the main window with keys and right clicks, then compares the rules the
 * window reads from the grid with the grid's own cursor, rows and cells. Row 0 is the title and
 * the last row is the empty new one, so rule n stands in row n and n rules make n + 2 rows. The
 * window has to be open before the grid is filled, and the grid needs the focus before a key is
 * sent, because keys go to whichever widget has it.
 */
#include "MainFixture.h"

#include "platform/gui/StdEdit.h"
#include "platform/gui/StdMenus.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

using MainWindowRules = MainWindowFixture;

// The class names of the grid's rule rows, top to bottom.
QStringList Classes(const TMain& window) {
    // A blank rule between others is listed with an empty name, while the new row at the end is
    // not listed.
    QStringList classes;
    for (const UpdateRule& rule : window.Rules())
        classes << rule.ClassMask;
    return classes;
}

// Rules are inserted, deleted and moved with the keys of the grid's menu; the automatic new
// row stays last and empty, and the cursor goes with the rule it moved.
TEST_F(MainWindowRules, KeysInsertDeleteAndMoveTheRuleUnderTheCursor) {
    TMain& window = Open();
    TypeRules({{"TA", "Caption", "", "'a'"}, {"TB", "Caption", "", "'b'"}, {"TC", "Caption", "", "'c'"}});
    TvStringGridEd& grid = Grid();
    grid.setFocus();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // The steps share one grid and run in order, so each starts from the rules the step before it
    // left. The cursor is put on row first and must end on cursor: down from row 2 turns TA, TB,
    // TC into TA, TC, TB with the cursor on 3, and up from row 3 undoes it. A step added in
    // between changes what the later ones expect.
    const struct {
        const char* what;
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList classes;
        int cursor;
    } steps[] = {
        {"down", 2, Qt::Key_Down, Qt::ControlModifier, {"TA", "TC", "TB"}, 3},
        {"down from the last rule", 3, Qt::Key_Down, Qt::ControlModifier, {"TA", "TC", "TB"}, 3},
        {"up", 3, Qt::Key_Up, Qt::ControlModifier, {"TA", "TB", "TC"}, 2},
        {"up from the first rule", 1, Qt::Key_Up, Qt::ControlModifier, {"TA", "TB", "TC"}, 1},
        {"insert", 2, Qt::Key_Insert, Qt::NoModifier, {"TA", "", "TB", "TC"}, 2},
        {"delete", 2, Qt::Key_Delete, Qt::ControlModifier, {"TA", "TB", "TC"}, 2},
        {"insert on the new row", 4, Qt::Key_Insert, Qt::NoModifier, {"TA", "TB", "TC"}, 4},
        {"delete on the new row", 4, Qt::Key_Delete, Qt::ControlModifier, {"TA", "TB", "TC"}, 4},
        {"up from the new row", 4, Qt::Key_Up, Qt::ControlModifier, {"TA", "TB", "TC"}, 4},
        {"delete the last rule", 3, Qt::Key_Delete, Qt::ControlModifier, {"TA", "TB"}, 3},
    };
    for (const auto& step : steps) {
        grid.SetRow(step.row);
        press(step.key, step.modifiers);
        EXPECT_EQ(Classes(window), step.classes) << step.what;
        EXPECT_EQ(grid.Row(), step.cursor) << step.what;
        // Four classes after the insert, the blank one counted, make 6 rows: the title, four rules
        // and the new row.
        EXPECT_EQ(grid.RowCount(), step.classes.size() + 2) << step.what << ": one new row at the end";
        EXPECT_TRUE(grid.IsRowEmpty(grid.RowCount() - 1, false, 0)) << step.what;
    }
    // TB went down and up again in the steps above, and its value must have travelled with its
    // class name.
    EXPECT_EQ(grid.Cells(3, 2), "'b'") << "a rule moves whole";
}

// Moved down past the last row in sight, the rule takes the view with it.
TEST_F(MainWindowRules, AMovedRuleStaysInSight) {
    TMain& window = Open();
    TvStringGridEd& grid = Grid();
    // The title, 20 rules and the new row.
    grid.SetRowCount(22);
    for (int row = 1; row <= 20; ++row)
        grid.SetCells(0, row, QStringLiteral("T%1").arg(row));
    ASSERT_EQ(window.Rules().size(), 20);
    QApplication::setActiveWindow(&window);
    grid.setFocus();
    grid.SetRow(1);
    // T1 starts in row 1, so after step 0 it is in row 2 and after step 18 in row 20, the last
    // rule row.
    for (int step = 0; step < 19; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        ASSERT_EQ(grid.Row(), step + 2);
        // The rows in sight run from TopRow up to, but not including, TopRow + VisibleRowCount.
        EXPECT_GE(grid.Row(), grid.TopRow()) << step;
        EXPECT_LT(grid.Row(), grid.TopRow() + grid.VisibleRowCount()) << step;
    }
    EXPECT_EQ(grid.Cells(0, 20), "T1");
    for (int step = 0; step < 19; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid.Cells(0, 1), "T1");
    // Row 1 is the first below the title, so the view has come all the way back.
    EXPECT_EQ(grid.TopRow(), 1);
}

// The keys are the grid's: in the directory field Ctrl+Up and Insert leave the rules alone, and
// in a cell's editor Ctrl+Delete deletes a word.
TEST_F(MainWindowRules, TheKeysActOnlyInTheGrid) {
    TMain& window = Open();
    TypeRules({{"TA", "Caption"}, {"TB", "Caption"}});
    auto* dir = Find<TEdit>("eDir");
    dir->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_EQ(Classes(window), (QStringList{"TA", "TB"}));

    TvStringGridEd& grid = Grid();
    // The cell holds "Caption" and the typed text replaces it. From Home, Ctrl+Delete takes "Font
    // " away and leaves "Name"; had the grid taken the key, TB would be gone.
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(1, 2).ToQRect().center());
    // The first key opens the editor, which takes the others.
    for (const QChar key : QStringLiteral("Font Name"))
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Classes(window), (QStringList{"TA", "TB"}));
    EXPECT_EQ(grid.Cells(1, 2), "Name") << "the editor deleted the word";
}

// A right click on a rule opens the menu for it, its commands enabled as they apply there.
TEST_F(MainWindowRules, TheMenuActsOnTheRuleRightClicked) {
    TMain& window = Open();
    TypeRules({{"TA", "Caption"}, {"TB", "Caption"}, {"TC", "Caption"}});
    TvStringGridEd& grid = Grid();
    auto* menu = Find<TPopupMenu>("pmRules");
    // The context menu event is sent by hand between press and release. The menu stays open
    // afterwards, so each caller hides it before going on.
    const auto rightClick = [&](int row) {
        const QPoint at = grid.CellRect(0, row).ToQRect().center();
        QTest::mousePress(&grid, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.mapToGlobal(at));
        QApplication::sendEvent(&grid, &event);
        QTest::mouseRelease(&grid, Qt::RightButton, Qt::NoModifier, at);
        EXPECT_TRUE(menu->Menu()->isVisible());
    };
    // The names come in the fixed order of this list, so the result can be compared as a whole.
    const auto enabled = [&] {
        QStringList names;
        for (const char* name : {"miInsertRule", "miDeleteRule", "miMoveRuleUp", "miMoveRuleDown"})
            if (Find<TMenuItem>(name)->Enabled())
                names << name;
        return names;
    };
    // The first rule has none above it, so the command to move it up is missing.
    rightClick(1);
    EXPECT_EQ(enabled(), (QStringList{"miInsertRule", "miDeleteRule", "miMoveRuleDown"}));
    Find<TMenuItem>("miMoveRuleDown")->Action()->trigger();
    menu->Menu()->hide();
    EXPECT_EQ(Classes(window), (QStringList{"TB", "TA", "TC"}));

    // With three rules the new row is row 4.
    rightClick(4);
    EXPECT_TRUE(enabled().isEmpty()) << "the new row takes none";
    menu->Menu()->hide();
    EXPECT_EQ(enabled().size(), 4) << "the shortcuts work again once the menu is gone";

    // The move above left TC in row 3.
    rightClick(3);
    Find<TMenuItem>("miDeleteRule")->Action()->trigger();
    menu->Menu()->hide();
    EXPECT_EQ(Classes(window), (QStringList{"TB", "TA"}));
}

}  // namespace

/*
 * Checks the store of texts and objects behind a grid's cells. The fixture fills each cell with
 * its own coordinates, so after a move or an exchange the text tells where a cell came from.
 * Column and RowTexts read a whole line back for one comparison. The tests cover moving,
 * shrinking, clearing and reading outside the store.
 */
#include "platform/grid/GridCellStore.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

// A store of 4 columns and 5 rows whose cell (c, r) holds "c,r".
class CellStore : public testing::Test {
protected:
    void SetUp() override {
        store.SetColCount(4);
        store.SetRowCount(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                store.SetText(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    }
    QStringList Column(int c) const {
        QStringList texts;
        for (int r = 0; r < store.RowCount(); ++r)
            texts << store.Text(c, r);
        return texts;
    }
    QStringList RowTexts(int r) const {
        QStringList texts;
        for (int c = 0; c < store.ColCount(); ++c)
            texts << store.Text(c, r);
        return texts;
    }

    TGridCellStore store;
};

TEST_F(CellStore, MovingARowMovesItsTextsWithoutCopyingThem) {
    // Remembers where the characters lie in memory. The same address after the move shows that the
    // string was handed over, not copied.
    const QChar* before = store.Text(2, 1).constData();
    QObject object;
    store.SetObject(2, 1, &object);
    store.MoveRow(1, 3);
    // Row 1 is taken out and put in at 3, so the old rows 2 and 3 each move up by one.
    EXPECT_EQ(Column(0), (QStringList{"0,0", "0,2", "0,3", "0,1", "0,4"}));
    EXPECT_EQ(store.Text(2, 3).constData(), before);
    EXPECT_EQ(store.Object(2, 3), &object);
    store.MoveRow(4, 0);
    EXPECT_EQ(Column(0), (QStringList{"0,4", "0,0", "0,2", "0,3", "0,1"}));
}

TEST_F(CellStore, ExchangingRowsSwapsThem) {
    store.ExchangeRows(0, 4);
    EXPECT_EQ(Column(1), (QStringList{"1,4", "1,1", "1,2", "1,3", "1,0"}));
}

TEST_F(CellStore, MovingAColumnReachesRowsShorterThanIt) {
    // The new row has text in column 0 alone, yet a move to column 3 must carry it there like in
    // the full rows.
    store.SetRowCount(6);
    store.SetText(0, 5, "only");
    QObject object;
    store.SetObject(1, 2, &object);
    store.MoveColumn(0, 3);
    EXPECT_EQ(RowTexts(0), (QStringList{"1,0", "2,0", "3,0", "0,0"}));
    EXPECT_EQ(RowTexts(5), (QStringList{"", "", "", "only"}));
    // The object sat in column 1 and shifts to 0, because column 0 was taken out before it.
    EXPECT_EQ(store.Object(0, 2), &object);
    store.MoveColumn(3, 1);
    EXPECT_EQ(RowTexts(5), (QStringList{"", "only", "", ""}));
}

TEST_F(CellStore, SmallerCountsDropCellsForGood) {
    store.SetColCount(2);
    store.SetRowCount(3);
    // Growing again must give empty cells, not bring back the texts cut off before.
    store.SetColCount(4);
    store.SetRowCount(5);
    EXPECT_EQ(RowTexts(0), (QStringList{"0,0", "1,0", "", ""}));
    EXPECT_EQ(RowTexts(4), (QStringList{"", "", "", ""}));
}

TEST_F(CellStore, EmptiedCellsHoldTheNullString) {
    // isNull is stricter than isEmpty, so this tells a cell that was reset from one that holds an
    // empty but allocated string.
    store.SetText(1, 1, QStringLiteral(""));
    EXPECT_TRUE(store.Text(1, 1).isNull());
    // Column 9 and row 9 lie outside the 4 by 5 store: reading there answers with nothing instead
    // of failing.
    EXPECT_TRUE(store.Text(9, 9).isNull());
    EXPECT_EQ(store.Object(9, 9), nullptr);
    store.ClearRow(2);
    store.ClearColumn(3);
    EXPECT_EQ(RowTexts(2), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Column(3), (QStringList{"", "", "", "", ""}));
}

}  // namespace

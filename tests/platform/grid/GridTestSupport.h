#pragma once

#include "platform/grid/TInplaceEdit.h"
#include "platform/grid/TStringGrid.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A grid that opens its protected helpers to the tests and notes which hooks ran.
class TProbeGrid : public TStringGrid {
public:
    using TStringGrid::DeleteColumn;
    using TStringGrid::DeleteRow;
    using TStringGrid::ExchangeRows;
    using TStringGrid::FocusCell;
    using TStringGrid::InsertColumn;
    using TStringGrid::InsertRow;
    using TStringGrid::TStringGrid;

    QStringList hooks;
    int drawnCells = 0;

protected:
    void ColumnMoved(int FromIndex, int ToIndex) override {
        hooks << QStringLiteral("ColumnMoved %1 %2").arg(FromIndex).arg(ToIndex);
        TStringGrid::ColumnMoved(FromIndex, ToIndex);
    }
    void RowMoved(int FromIndex, int ToIndex) override {
        hooks << QStringLiteral("RowMoved %1 %2").arg(FromIndex).arg(ToIndex);
        TStringGrid::RowMoved(FromIndex, ToIndex);
    }
    void ColWidthsChanged() override {
        hooks << QStringLiteral("ColWidthsChanged");
        TStringGrid::ColWidthsChanged();
    }
    void SizeChanged(int OldColCount, int OldRowCount) override {
        hooks << QStringLiteral("SizeChanged %1 %2").arg(OldColCount).arg(OldRowCount);
        TStringGrid::SizeChanged(OldColCount, OldRowCount);
    }
    void TopLeftChanged() override {
        hooks << QStringLiteral("TopLeftChanged");
        TStringGrid::TopLeftChanged();
    }
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
        ++drawnCells;
        TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    }
    using TStringGrid::SizeChanged;
};

// A grid of 5 columns and 6 rows of 64 x 24 pixels (one fixed row and column), 400 x 200
// pixels, without a border so cell positions are easy to read: column c starts at 65 * c,
// row r at 25 * r. Shown, active and focused, with the C locale.
class GridFixture : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        grid = std::make_unique<TProbeGrid>(nullptr);
        grid->SetBorderStyle(bsNone);
        grid->SetRowCount(6);
        grid->SetBounds(0, 0, 400, 200);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->setFocus();
        grid->hooks.clear();
    }

    // The centre of a cell as it is shown now.
    QPoint Centre(int col, int row) const { return grid->CellRect(col, row).ToQRect().center(); }
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(grid.get(), Qt::LeftButton, modifiers, Centre(col, row));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Presses at from, moves in steps to to and releases there.
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, from);
        const QPoint step = (to - from) / 4;
        for (int i = 1; i <= 3; ++i)
            MoveWithButton(from + step * i);
        MoveWithButton(to);
        QTest::mouseRelease(grid.get(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // QTest's mouseMove carries no held button and skips a move to where the mouse already is.
    void MoveWithButton(QPoint pos) { SendMove(pos, Qt::LeftButton); }
    void Hover(QPoint pos) { SendMove(pos, Qt::NoButton); }
    void SendMove(QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &move);
    }
    TGridCoord Current() const { return {grid->Col(), grid->Row()}; }
    TInplaceEdit* Editor() const { return grid->InplaceEditor(); }
    bool EditorShown() const { return Editor() && Editor()->isVisible(); }

    std::unique_ptr<TProbeGrid> grid;
};

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const TGridCoord& c, std::ostream* os) {
    *os << "(" << c.X << ", " << c.Y << ")";
}
inline void PrintTo(const TGridRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}

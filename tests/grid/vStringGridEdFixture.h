#pragma once

#include "grid/vStringGridEd.h"

#include "grid/vStringGridEdInplaceEdit.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "ShowAndFocus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The grid's protected operations, for the tests that call them directly; beeps are counted.
class TTestGrid : public TvStringGridEd {
public:
    using TvStringGridEd::AutoAddRowStep;
    using TvStringGridEd::CanEditCell;
    using TvStringGridEd::CanEditModify;
    using TvStringGridEd::CanEditShow;
    using TvStringGridEd::CanModifyCell;
    using TvStringGridEd::CheckAutoAddNewRow;
    using TvStringGridEd::CheckBoxWidth;
    using TvStringGridEd::DoGeneralEvent;
    using TvStringGridEd::GeneralEventRec;
    using TvStringGridEd::IsRangeSelected;
    using TvStringGridEd::ResetSelectedRange;
    using TvStringGridEd::SetEditText;
    using TvStringGridEd::ShiftChangeLog;
    using TvStringGridEd::TvStringGridEd;

    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// A decimal-comma locale ("3,5", thousands "."), dates as dd.mm.yyyy, today 2024-03-15 10:00.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSettings_ = FormatSettings();
        TFormatSettings german = TFormatSettings::Invariant();
        german.DecimalSeparator = u',';
        german.ThousandSeparator = u'.';
        german.DateSeparator = u'.';
        german.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
        SetFormatSettings(german);
        SetClock([] { return EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0); });
        grid = std::make_unique<TTestGrid>(nullptr);
    }
    void TearDown() override {
        grid.reset();
        SetClock({});
        SetFormatSettings(savedSettings_);
    }

    void UseDecimalPoint() {
        TFormatSettings english = TFormatSettings::Invariant();
        SetFormatSettings(english);
    }

    // Fills the data cells of a row with "r<row>c<col>".
    void FillRow(int row) {
        for (int c = grid->FixedCols(); c < grid->ColCount(); ++c)
            grid->SetCells(c, row, QStringLiteral("r%1c%2").arg(row).arg(c));
    }

    std::unique_ptr<TTestGrid> grid;

private:
    TFormatSettings savedSettings_;
};

// Each character goes where the focus is then, as a user's keys do: the first one typed on the
// grid opens the editor, which takes the rest.
inline void Type(const QString& text) {
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// What a user's double-click sends: a click, then a second press that is a double-click, and
// its release.
inline void DoubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// A move of the mouse with the left button held; QTest's mouseMove carries no button.
inline void MoveWithLeftButton(QWidget* widget, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// An editable grid on the screen with the focus, 500 x 200 pixels without a border, current
// cell (1, 1).
class ShownGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->SetBorderStyle(bsNone);
        grid->SetOptions(grid->Options() | goEditing);
        grid->SetBounds(0, 0, 500, 200);
        ASSERT_TRUE(ShowAndFocus(grid.get(), grid.get()));
    }

    TvStringGridEdInplaceEdit* Editor() const { return grid->InplaceEditorEx(); }
    bool EditorShown() const { return Editor() && Editor()->isVisible(); }
    QPoint Centre(int col, int row) const { return grid->CellRect(col, row).ToQRect().center(); }
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(grid.get(), Qt::LeftButton, modifiers, Centre(col, row));
    }
    // Makes the cell current and opens the editor on it with F2.
    void Edit(int col, int row) {
        grid->SetCol(col);
        grid->SetRow(row);
        Key(Qt::Key_F2);
    }
};

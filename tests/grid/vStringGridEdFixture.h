#pragma once

#include "vStringGridEd.h"

#include "DateTime.h"
#include "FormatSettings.h"

#include <QString>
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

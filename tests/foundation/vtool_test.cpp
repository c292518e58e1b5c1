/*
 * Checks how dates and times are read and written: by a format text, by quick entry of a few
 * digits, and with a default value for refused input. The fixture pins the process settings and
 * the clock, because the functions take separators, missing years and missing months from them. A
 * date value counts days, with the time as the fraction of a day. Refused input must leave the
 * target variable as it was, which the tables check with a marker value.
 */
#include "foundation/vtool.h"

#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Composed rather than added, because before 30.12.1899 the time part counts away from zero:
// 29.12.1899 06:00 is -1.25, while adding a quarter to -1 would give -0.75.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

// A time without a date is only the fraction of a day, so 14:30 is about 0.604.
TDateTime Time(int hour, int minute, int second = 0, int msec = 0) {
    return EncodeTime(hour, minute, second, msec);
}

// "Now" is 2024-03-15 10:00; the process settings are German-like with English names.
class DateInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything is changed, since the settings are shared by the whole process and
        // the tests that follow need the old ones.
        savedSettings_ = FormatSettings();
        german_ = TFormatSettings::Invariant();
        german_.DecimalSeparator = u',';
        german_.ThousandSeparator = u'.';
        german_.DateSeparator = u'.';
        german_.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
        SetFormatSettings(german_);
        // Fixes the current year and month that incomplete input is filled up with.
        SetClock([] { return At(2024, 3, 15, 10); });
    }
    void TearDown() override {
        SetClock({});
        SetFormatSettings(savedSettings_);
    }

    TFormatSettings german_;

private:
    TFormatSettings savedSettings_;
};

// Preset in the target variable and lower than each date in the tables, so an untouched variable
// can be told from a parsed one.
constexpr TDateTime kUnset = -99999;

TEST_F(DateInput, ParseDateTimeByFormatReadsTheLayoutOfTheFormat) {
    // In a text without separators the letters of the format give the width of each field:
    // "yyyymmddhhnn" splits "202311051430" into 2023, 11, 05, 14 and 30. Around noon and midnight
    // the marker shifts the hour: 12:15 AM is 0:15, while 12:15 PM stays 12:15. Days are checked
    // against the month, so 31.11. is refused.
    const struct {
        const char* text;
        const char* format;
        TDateTime expected;  // kUnset: refused
    } cases[] = {
        {"05.11.2023 14:30", "dd.mm.yyyy hh:nn", At(2023, 11, 5, 14, 30)},
        {"20231105", "yyyymmdd", At(2023, 11, 5)},
        {"202311051430", "yyyymmddhhnn", At(2023, 11, 5, 14, 30)},
        {"05.11.23", "dd.mm.yy", At(2023, 11, 5)},
        {"05 Nov 2023", "dd mmm yyyy", At(2023, 11, 5)},
        {"05 november 2023", "dd mmmm yyyy", At(2023, 11, 5)},
        {"Sun 05.11.2023", "ddd dd.mm.yyyy", At(2023, 11, 5)},
        {"5-11-2023", "d-m-yyyy", At(2023, 11, 5)},
        {"2023/11/05", "yyyy/mm/dd", At(2023, 11, 5)},
        {"05.11.2023", "dd/mm/yyyy", At(2023, 11, 5)},  // "/" stands for the date separator
        {"05.11.2023", "\"dd\".\"mm\".\"yyyy\"", At(2023, 11, 5)},
        {"[05][11][2023]", "[dd][mm][yyyy]", At(2023, 11, 5)},
        {"05.11", "dd.mm", At(2024, 11, 5)},        // no year: the current one
        {"05.11.00", "dd.mm.yy", At(2024, 11, 5)},  // a year of 0 too
        {"05.11.2023 14:30:15.250", "dd.mm.yyyy hh:nn:ss.zzz", At(2023, 11, 5, 14, 30, 15, 250)},
        {"05.11.2023 14:30", "dd.mm.yyyy hh:mm", At(2023, 11, 5, 14, 30)},  // the second m
        {"14:30", "hh:mm", Time(14, 30)},  // without a date the only m is the minute
        {"14", "hh", Time(14, 0)},
        {"02:30 PM", "hh:nn ampm", Time(14, 30)},
        {"02:30 pm", "hh:nn am/pm", Time(14, 30)},
        {"02:30 PM", "hh:nn", Time(2, 0)},  // "30 PM" is neither a number nor a marker
        {"12:15 AM", "hh:nn ampm", Time(0, 15)},
        {"12:15 PM", "hh:nn ampm", Time(12, 15)},
        {"11:15 PM", "hh:nn ampm", Time(23, 15)},
        {"29.12.1899 06:00", "dd.mm.yyyy hh:nn", -1.25},
        {"31.11.2023", "dd.mm.yyyy", kUnset},
        {"29.02.2023", "dd.mm.yyyy", kUnset},
        {"05.13.2023", "dd.mm.yyyy", kUnset},
        {"05 Foo 2023", "dd mmm yyyy", kUnset},
        {"24:00", "hh:nn", kUnset},
        {"10:60", "hh:nn", kUnset},
        {"05.11.2023 25:00", "dd.mm.yyyy hh:nn", kUnset},
        {"abc", "dd.mm.yyyy", kUnset},
        {"05.11.2023", "", kUnset},
        {"05.11.2023", "xyz", kUnset},
        {"", "dd.mm.yyyy", kUnset},
    };
    for (const auto& c : cases) {
        // Set anew for each row; otherwise the result of the row before could hide a value changed
        // by refused input.
        TDateTime value = kUnset;
        EXPECT_EQ(
            ParseDateTimeByFormat(QString::fromUtf8(c.text), QString::fromUtf8(c.format), value, german_),
            c.expected != kUnset)
            << c.text << " by " << c.format;
        EXPECT_EQ(value, c.expected) << c.text << " by " << c.format;
    }
}

TEST_F(DateInput, ParseDateTimeByFormatUsesTheGivenOrTheProcessSettings) {
    TFormatSettings slashes = german_;
    slashes.DateSeparator = u'/';
    slashes.TimePMString = QStringLiteral("nachm.");
    TDateTime value = kUnset;
    // The "/" in the format stands for the separator of the given settings, here a real slash, so
    // the points in the text do not fit. The same text and format succeed further down, where the
    // process settings name the point.
    EXPECT_FALSE(ParseDateTimeByFormat("05.11.2023", "dd/mm/yyyy", value, slashes));
    EXPECT_TRUE(ParseDateTimeByFormat("02:30 nachm.", "hh:nn ampm", value, slashes));
    EXPECT_EQ(value, Time(14, 30));
    EXPECT_TRUE(ParseDateTimeByFormat("05.11.2023", "dd/mm/yyyy", value));
    EXPECT_EQ(value, At(2023, 11, 5));
}

TEST_F(DateInput, StrToDateTimeByFormatDefFallsBackToTheDefault) {
    const TDateTime fallback = At(2000, 1, 1);
    // Blanks around the format are ignored, and a blank format means the settings. The flag then
    // chooses quick entry, where "0511" is the fifth of November of the current year; without it
    // the same digits are refused and give the default.
    const struct {
        const char* text;
        const char* format;
        bool shortInput;
        TDateTime expected;
    } cases[] = {
        {"05.11.2023", " dd.mm.yyyy ", false, At(2023, 11, 5)},
        {"31.11.2023", "dd.mm.yyyy", false, fallback},
        {"0511", "", true, At(2024, 11, 5)},
        {"0511", "", false, fallback},
        {"3213", "", true, fallback},
        {"05.11.2023 14:30", "", false, At(2023, 11, 5, 14, 30)},
        {"5. 11. 2023", "  ", true, At(2023, 11, 5)},
        {"05.11.2023 14:30", "", true, fallback},  // quick entry drops the blank before the time
        {"x.y", "", true, fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToDateTimeByFormatDef(c.text, c.format, c.shortInput, fallback), c.expected)
            << c.text << " by " << c.format;
}

TEST_F(DateInput, DateTimeToStrByFormatUsesTheFormatOrTheSettings) {
    const TDateTime withTime = At(2023, 11, 5, 14, 30);
    EXPECT_EQ(DateTimeToStrByFormat(" yyyy-mm-dd hh:nn ", false, withTime), "2023-11-05 14:30");
    // With an empty format the flag asks for the time alone.
    EXPECT_EQ(DateTimeToStrByFormat("", true, withTime), "14:30:00");
    EXPECT_EQ(DateTimeToStrByFormat("", false, withTime), "05.11.2023 14:30:00");
    // At midnight the time is left out.
    EXPECT_EQ(DateTimeToStrByFormat(" ", false, At(2023, 11, 5)), "05.11.2023");
}

TEST_F(DateInput, ParseShortDateInputFillsTheRestFromToday) {
    const TDateTime fallback = At(2000, 1, 1);
    // The number of digits decides: up to two are the day, the next up to two the month, then a
    // year of two or four digits. "051" is therefore day 5 of month 1, and "1" the first of the
    // current month. "99.99.9999" stands for the default value and counts as success, whereas the
    // impossible 30 February in "3002" is refused.
    const struct {
        const char* text;
        bool ok;
        TDateTime expected;
    } cases[] = {
        {"1", true, At(2024, 3, 1)},
        {"05", true, At(2024, 3, 5)},
        {"0511", true, At(2024, 11, 5)},
        {"051", true, At(2024, 1, 5)},
        {"051123", true, At(2023, 11, 5)},
        {"05111999", true, At(1999, 11, 5)},
        {"0511.", true, At(2024, 11, 5)},  // a final separator is dropped
        {"05.11.2023", true, At(2023, 11, 5)},
        {"5 . 11 . 23", true, At(2023, 11, 5)},
        {"99.99.9999", true, fallback},
        {"", false, kUnset},
        {".", false, kUnset},
        {"ab", false, kUnset},
        {"05ab", false, kUnset},
        {"3213", false, kUnset},
        {"3002", false, kUnset},
        {"00", false, kUnset},
    };
    for (const auto& c : cases) {
        TDateTime value = kUnset;
        EXPECT_EQ(ParseShortDateInput(c.text, value, fallback), c.ok) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

}  // namespace

/*
 * Checks how dates and times are packed into a TDateTime, a count of days with the time as its
 * fraction, and how they are unpacked, written as text and read back. Format settings decide
 * separators, order and names, so the tests pass their own instead of relying on the machine's.
 * Reading a date without a year, or with a two-digit one, depends on the current date; those tests
 * use PinnedClock, which sets the shared clock before each test and resets it afterwards.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Exception.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, in the global namespace where QString lives,
// so it must stay outside the unnamed namespace below.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Without a time this is midnight, a whole number of days.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0) {
    return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

// Only separators and the short date format change; day and month names stay those of the
// invariant settings, hence the English names expected below.
TFormatSettings German() {
    TFormatSettings s = TFormatSettings::Invariant();
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'.';
    s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    return s;
}

// Puts the year first, so that reading can be tested with a third order of the parts.
TFormatSettings Iso() {
    TFormatSettings s = TFormatSettings::Invariant();
    s.DateSeparator = u'-';
    s.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    return s;
}

// Every test here sees 2024-03-15 10:00 as "now".
class PinnedClock : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so a test that needs a fixed "now" must use this
    // fixture.
    void SetUp() override {
        SetClock([] { return At(2024, 3, 15, 10); });
    }
    // Hands over an empty function, so the pinned time does not leak into later tests.
    void TearDown() override { SetClock({}); }
};

// Day 0 is 30 December 1899, which makes 1 January 1900 day 2 and earlier dates negative. The
// first and last rows of years 1 and 9999 are the ends of the supported calendar.
TEST(EncodeDate, CountsDaysFromTheEndOf1899) {
    const struct {
        int year, month, day;
        double days;
    } cases[] = {
        {1899, 12, 30, 0},  {1900, 1, 1, 2},         {2000, 1, 1, 36526}, {2024, 2, 29, 45351},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1899, 12, 29, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Each row is checked in both directions; whole days are exact in a double, so plain
        // equality is enough.
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.days);
        int year, month, day;
        DecodeDate(c.days, year, month, day);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
}

TEST(EncodeDate, ImpossibleDatesAreRefused) {
    const int cases[][3] = {{2023, 2, 29}, {2024, 2, 30}, {2023, 4, 31}, {2023, 13, 1},
                            {2023, 0, 1},  {2023, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& c : cases) {
        // The 7 is a marker: a refused date must leave the caller's value as it was.
        TDateTime value = 7;
        EXPECT_FALSE(TryEncodeDate(c[0], c[1], c[2], value)) << c[0] << "-" << c[1] << "-" << c[2];
        EXPECT_EQ(value, 7);
        EXPECT_THROW(EncodeDate(c[0], c[1], c[2]), Exception);
    }
}

TEST(EncodeTime, ImpossibleTimesAreRefused) {
    // Each row breaks a single part, by one past its upper limit or one below zero.
    const int cases[][4] = {{24, 0, 0, 0},   {0, 60, 0, 0}, {0, 0, 60, 0},
                            {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, -1, 0, 0}};
    for (const auto& c : cases) {
        TDateTime value = 7;
        EXPECT_FALSE(TryEncodeTime(c[0], c[1], c[2], c[3], value));
        EXPECT_EQ(value, 7);
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), Exception);
}

TEST(DecodeTime, ReadsTheFractionInWholeMilliseconds) {
    int hour, minute, second, msec;
    DecodeTime(At(2023, 11, 5, 23, 59, 59, 999), hour, minute, second, msec);
    EXPECT_EQ((std::array{hour, minute, second, msec}), (std::array{23, 59, 59, 999}));

    // A hair before midnight rounds to the next day rather than to hour 24.
    const TDateTime almostNextDay = EncodeDate(2023, 11, 5) + 0.9999999999;
    // The missing 0.0000000001 day is about 0.009 ms, far less than half a millisecond, so the
    // time rounds up to midnight.
    DecodeTime(almostNextDay, hour, minute, second, msec);
    EXPECT_EQ((std::array{hour, minute, second, msec}), (std::array{0, 0, 0, 0}));
    int year, month, day;
    // The date has to round along with the time: day 5 with 00:00 would be almost a whole day too
    // early.
    DecodeDate(almostNextDay, year, month, day);
    EXPECT_EQ(day, 6);
}

TEST(DateTime, BeforeTheZeroDayTheFractionStillCountsForward) {
    // The day is -1 and six hours are 0.25, but the fraction is added to the magnitude: -1.25, not
    // -0.75.
    const TDateTime value = At(1899, 12, 29, 6);
    EXPECT_EQ(value, -1.25);
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    EXPECT_EQ((std::array{year, month, day, hour}), (std::array{1899, 12, 29, 6}));
    // The whole part is 0 and the fraction 0.5, so this is noon on day zero itself, not noon of
    // the day before.
    DecodeDate(-0.5, year, month, day);
    DecodeTime(-0.5, hour, minute, second, msec);
    EXPECT_EQ((std::array{year, month, day, hour}), (std::array{1899, 12, 30, 12}));
}

TEST(DecodeDate, ValuesOutsideTheCalendarThrow) {
    int year, month, day;
    // -693594 and 2958466 lie one day outside years 1 to 9999. NaN is listed because it compares
    // false with every bound and could slip through a range check.
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -693594.0, 2958466.0, 1e300})
        EXPECT_THROW(DecodeDate(value, year, month, day), Exception) << value;
}

TEST_F(PinnedClock, NowAndDateFollowTheClock) {
    EXPECT_EQ(Now(), At(2024, 3, 15, 10));
    EXPECT_EQ(Date(), At(2024, 3, 15));
}

TEST(FormatDateTime, WritesEachLetter) {
    // Minute, second, day and milliseconds have fewer digits than their widest form, so padded and
    // unpadded letters give different texts.
    const TDateTime value = At(2023, 11, 5, 14, 7, 9, 45);  // a Sunday
    const TFormatSettings german = German();
    const TFormatSettings invariant = TFormatSettings::Invariant();
    // Shows that ':' in a format stands for the time separator of the settings, and that "ampm"
    // takes its texts from there.
    TFormatSettings dots = German();
    dots.TimeSeparator = u'.';
    dots.TimeAMString = QStringLiteral("vorm.");
    dots.TimePMString = QStringLiteral("nachm.");
    // Some rows depend on context: "m" is the month unless it follows an hour, and an am/pm mark
    // turns an "h" written before it to the twelve-hour clock, so 14 becomes 2. Quoted text and
    // unknown letters are copied, and an empty format acts like "c".
    const struct {
        const char* format;
        // A reference, so the settings declared above must outlive the table.
        const TFormatSettings& settings;
        const char* expected;
    } cases[] = {
        {"d/m/yy", german, "5.11.23"},
        {"dd/mm/yyyy", invariant, "05/11/2023"},
        {"yyyy-mm-dd", german, "2023-11-05"},
        {"ddd dddd mmm mmmm", german, "Sun Sunday Nov November"},
        {"hh:nn:ss.zzz", german, "14:07:09.045"},
        {"h:n:s z", german, "14:7:9 45"},
        {"hh:mm", german, "14:07"},  // m right after h is the minute
        {"HH:MM DD.MM.YYYY", german, "14:07 05.11.2023"},
        {"hh:nn", dots, "14.07"},
        {"h:nn am/pm", german, "2:07 pm"},
        {"h:nn AM/PM", german, "2:07 PM"},
        {"h A/P", german, "2 P"},
        {"h ampm", dots, "2 nachm."},
        {"hh", german, "14"},
        {"\"day\" d 'of' m", german, "day 5 of 11"},
        {"'h:m' h", german, "h:m 14"},
        {"ddddd", german, "05.11.2023"},
        {"c", german, "05.11.2023 14:07:09"},
        {"", german, "05.11.2023 14:07:09"},
        {"t | tt", german, "14:07 | 14:07:09"},
        {"x# q", german, "x# q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), value, c.settings),
                  QString::fromUtf8(c.expected))
            << c.format;
}

TEST(FormatDateTime, TwelveHourClockAtMidnightAndNoon) {
    // Hours 0 and 12 are both written as 12 and differ only in the mark; 23 becomes 11.
    const TFormatSettings s = TFormatSettings::Invariant();
    EXPECT_EQ(FormatDateTime("h:nn ampm", At(2023, 1, 1, 0, 30), s), "12:30 AM");
    EXPECT_EQ(FormatDateTime("h:nn ampm", At(2023, 1, 1, 12, 0), s), "12:00 PM");
    EXPECT_EQ(FormatDateTime("h:nn ampm", At(2023, 1, 1, 23, 0), s), "11:00 PM");
}

TEST(FormatDateTime, SettingsFormatsNamingEachOtherDoNotRecurseForEver) {
    TFormatSettings s = TFormatSettings::Invariant();
    // "c" is written by means of the short date format, which here is "c" again, and "tt" leads
    // back to itself in the same way. Only the return without an exception is checked, not the
    // text.
    s.ShortDateFormat = QStringLiteral("c");
    s.LongTimeFormat = QStringLiteral("tt");
    EXPECT_NO_THROW(FormatDateTime("c", At(2023, 1, 1, 5), s));
}

TEST(DateTimeToStr, LeavesTheTimeOutAtMidnight) {
    const TFormatSettings s = German();
    EXPECT_EQ(DateTimeToStr(At(2023, 11, 5), s), "05.11.2023");
    // One millisecond past midnight is enough to show the time, although the text reads 00:00:00:
    // the value decides, not the digits written.
    EXPECT_EQ(DateTimeToStr(At(2023, 11, 5, 0, 0, 0, 1), s), "05.11.2023 00:00:00");
    EXPECT_EQ(DateToStr(At(2023, 11, 5, 14), s), "05.11.2023");
    EXPECT_EQ(TimeToStr(At(2023, 11, 5, 14), s), "14:00:00");
}

TEST_F(PinnedClock, TryStrToDateTimeReadsByTheShortDateFormat) {
    // Marks a refused row and is also the starting value, so no accepted row may expect -7.
    const TDateTime unset = -7;
    const TFormatSettings german = German();
    const TFormatSettings iso = Iso();
    const TFormatSettings invariant = TFormatSettings::Invariant();
    // The pinned year 2024 fills in a missing year and sets the two-digit window, which starts 50
    // years earlier: 74 is 1974 and 73 is 2073, while "0023" with four digits is the year 23. The
    // part order follows the short date format, so "5.11" and "11/5" are the same day. A time
    // alone has day 0.
    const struct {
        const char* text;
        const TFormatSettings& settings;
        TDateTime expected;  // unset: refused
    } cases[] = {
        {"05.11.2023", german, At(2023, 11, 5)},
        {" 5 . 11 . 2023 ", german, At(2023, 11, 5)},
        {"5.11", german, At(2024, 11, 5)},
        {"5.11.23", german, At(2023, 11, 5)},
        {"5.11.73", german, At(2073, 11, 5)},  // two-digit years: 1974 to 2073
        {"5.11.74", german, At(1974, 11, 5)},
        {"5.11.0023", german, At(23, 11, 5)},
        {"05.11.2023 14:30", german, At(2023, 11, 5, 14, 30)},
        {"05.11.2023 14:30:15,5", german, At(2023, 11, 5, 14, 30, 15, 500)},
        {"05.11.2023 2:30 PM", german, At(2023, 11, 5, 14, 30)},
        {"14:30", german, EncodeTime(14, 30, 0, 0)},
        {"12:15 AM", german, EncodeTime(0, 15, 0, 0)},
        {"12:15 pm", german, EncodeTime(12, 15, 0, 0)},
        {"PM 3:00", german, EncodeTime(15, 0, 0, 0)},
        {"3 PM", german, EncodeTime(15, 0, 0, 0)},
        {"29.12.1899 06:00", german, -1.25},
        {"11/05/2023 11:59:59 PM", invariant, At(2023, 11, 5, 23, 59, 59)},
        {"11/5", invariant, At(2024, 11, 5)},
        {"2023-11-05", iso, At(2023, 11, 5)},
        {"11-05", iso, At(2024, 11, 5)},
        {"5.Nov.2023", german, At(2023, 11, 5)},
        {"5.november.2023", german, At(2023, 11, 5)},
        {"31.11.2023", german, unset},
        {"29.02.2023", german, unset},
        {"05.13.2023", german, unset},
        {"5.11.", german, unset},
        {"Nov.5.2023", german, unset},
        {"05/11/2023", german, unset},
        {"25:00", german, unset},
        {"13:00 PM", german, unset},
        {"14", german, unset},
        {"05.11.2023 14:30 x", german, unset},
        {"1234567890.1.1", german, unset},
        {"", german, unset},
    };
    for (const auto& c : cases) {
        TDateTime value = unset;
        EXPECT_EQ(TryStrToDateTime(QString::fromUtf8(c.text), value, c.settings), c.expected != unset)
            << c.text;
        // For refused rows this checks that the value was left untouched.
        EXPECT_EQ(value, c.expected) << c.text;
    }
    EXPECT_THROW(StrToDateTime("31.11.2023", German()), Exception);
}

TEST_F(PinnedClock, LocaleDateTimeTextsReadBack) {
    // Hour, minute and second are all set, so a locale format that dropped one of them would not
    // read back equal.
    const TDateTime value = At(2023, 11, 5, 14, 7, 9);
    for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fi_FI", "nl_NL", "zh_CN", "ar_EG"}) {
        const QLocale locale = QString::fromLatin1(name) == "C" ? QLocale::c() : QLocale(name);
        // The same settings write and read the text; locales differ in order, separators and am/pm
        // marks.
        const TFormatSettings s = TFormatSettings::FromLocale(locale);
        const QString text = DateTimeToStr(value, s);
        TDateTime read = 0;
        EXPECT_TRUE(TryStrToDateTime(text, read, s)) << name << ": " << text.toStdString();
        // Compared exactly, so reading has to arrive at the same double that At composes.
        EXPECT_EQ(read, value) << name << ": " << text.toStdString();
    }
}

}  // namespace

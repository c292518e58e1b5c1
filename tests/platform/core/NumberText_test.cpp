/*
 * Checks the conversion between numbers and text: FloatToStr writes a double, TryStrToFloat and
 * TryStrToInt read. The floating-point functions get their separators as an argument, so the
 * results do not hang on the settings of the process. The readers report failure through their
 * return value and leave the output variable as it was.
 */
#include "platform/core/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The point is the grouping character here, which makes 1.5 a real test: it must be refused and
// not read as 15.
TFormatSettings CommaDecimal() {
    TFormatSettings s = TFormatSettings::Invariant();
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    return s;
}

TEST(FloatToStr, WritesTheGeneralFormat) {
    // These cases fix where the notation changes. 123456789012345 is written in full while 1e15
    // becomes 1E15, and 0.0001 stays plain while 1.5e-5 becomes 1.5E-5. The exponent gets no plus
    // sign and no leading zeros.
    const struct {
        double value;
        const char* expected;
        char16_t decimal;
    } cases[] = {
        {0, "0", u'.'},
        {1.5, "1.5", u'.'},
        {-1.5, "-1,5", u','},
        {0.1, "0.1", u'.'},
        {100, "100", u'.'},
        {1234567.25, "1234567,25", u','},
        {123456789012345, "123456789012345", u'.'},
        {1e15, "1E15", u'.'},
        {-2.5e20, "-2,5E20", u','},
        {1e-4, "0.0001", u'.'},
        {1.5e-5, "1.5E-5", u'.'},
        {0.1 + 0.2, "0.30000000000000004", u'.'},  // 15 digits would not read back
        {1.0 / 3, "0.3333333333333333", u'.'},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", u'.'},
        {-HUGE_VAL, "-INF", u'.'},
    };
    for (const auto& c : cases) {
        TFormatSettings s = TFormatSettings::Invariant();
        s.DecimalSeparator = c.decimal;
        EXPECT_EQ(FloatToStr(c.value, s), c.expected) << c.expected;
    }
}

TEST(FloatToStr, ReadsBackToTheSameDouble) {
    for (const char16_t decimal : {u'.', u','}) {
        TFormatSettings s = TFormatSettings::Invariant();
        s.DecimalSeparator = decimal;
        // The values include the ends of the double range, the smallest subnormal and infinity.
        // NaN is left out because it does not compare equal to itself.
        for (const double value :
             {std::numbers::pi, -std::numbers::e, 1.0 / 3, 0.1 + 0.2, 1e-300, 123.456e7, 9007199254740993.0,
              std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
              std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), HUGE_VAL}) {
            const QString text = FloatToStr(value, s);
            double read = 0;
            EXPECT_TRUE(TryStrToFloat(text, read, s)) << text.toStdString();
            EXPECT_EQ(read, value) << text.toStdString();
        }
    }
}

// Spaces around the number are accepted, grouping characters are not. A number too large for a
// double, such as 1e999, is refused, although the word inf gives infinity.
TEST(TryStrToFloat, AcceptsOnlyTheSettingsDecimalSeparator) {
    const TFormatSettings point = TFormatSettings::Invariant();
    const TFormatSettings comma = CommaDecimal();
    const struct {
        const char* text;
        // The table refers to the two settings objects above and does not copy them, so they must
        // outlive it.
        const TFormatSettings& settings;
        bool ok;
        double expected;
    } cases[] = {
        {" 1,5 ", comma, true, 1.5}, {"1.5", point, true, 1.5},      {"-1.5E-3", point, true, -1.5e-3},
        {"+2", point, true, 2},      {".5", point, true, 0.5},       {"5.", point, true, 5},
        {"1e3", point, true, 1000},  {"inf", point, true, HUGE_VAL}, {"1.5", comma, false, 0},
        {"1,5", point, false, 0},    {"1,000.5", point, false, 0},   {"", point, false, 0},
        {".", point, false, 0},      {"1e", point, false, 0},        {"e5", point, false, 0},
        {"1.5.5", point, false, 0},  {"--1", point, false, 0},       {"1e999", point, false, 0},
        {"0x10", point, false, 0},   {"1 000", point, false, 0},
    };
    for (const auto& c : cases) {
        // -7 is not an expected result of any case, so finding it afterwards shows that a failed
        // call wrote nothing.
        double value = -7;
        EXPECT_EQ(TryStrToFloat(c.text, value, c.settings), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.expected : -7) << c.text;
    }
}

// Hexadecimal input may fill all 32 bits, so $FFFFFFFF gives -1, while decimal input must lie
// within the int range and 2147483648 is refused. Leading spaces are accepted but trailing ones
// are not, unlike in TryStrToFloat.
TEST(TryStrToInt, ReadsDecimalAndHexadecimal) {
    const struct {
        const char* text;
        bool ok;
        int expected;
    } cases[] = {
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"007", true, 7},
        {"$1F", true, 31},
        {"0x1f", true, 31},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$1FFFFFFF", true, 0x1FFFFFFF},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"1F", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        int value = -7;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.expected : -7) << c.text;
    }
}
}  // namespace

#include "platform/core/FormatFloat.h"

#include <gtest/gtest.h>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The number pictures of number columns, with a decimal comma and "." grouping.
TEST(FormatFloat, WritesNumbersByTheirPicture) {
    TFormatSettings settings = TFormatSettings::Invariant();
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"0.00", 3.5, "3,50"},
        {"0.00", 2.675, "2,68"},  // half away from zero at the shortest exact decimal
        {"0.00", -2.675, "-2,68"},
        {"0", -0.4, "0"},  // no sign for a value that rounds to zero
        {"0", 0.5, "1"},
        {"#.##", 0.5, ",5"},
        {"0.##", 1, "1"},
        {"0.0#", 1.25, "1,25"},
        {"000", 7, "007"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0", 999.5, "1.000"},
        {"0.00E+00", 1234, "1,23E+03"},
        {"00.0E+0", 1234, "12,3E+2"},
        {"0.0e-00", 0.000123, "1,2e-04"},
        {"0.0E-0", 1234, "1,2E3"},
        {"0.00;(0.00);'zero'", -3, "(3,00)"},
        {"0.00;(0.00);'zero'", 0.001, "zero"},
        {"0.00;;'zero'", -3, "-3,00"},
        {"'Sum: '0.0' EUR'", -2.25, "Sum: -2,3 EUR"},
        {"\"a;b\"0", 5, "a;b5"},
        {"", 1.5, "1,5"},
        {"", 1e20, "1E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value, settings), c.expected) << c.format << " " << c.value;
}

}  // namespace

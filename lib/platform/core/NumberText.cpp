/*
 * Converts between numbers and text, with the decimal separator taken from the given settings.
 * Writing a double gets its shortest digits from to_chars and lays them out in plain or E
 * notation. Reading one checks the text, copies it into C syntax and leaves the value to
 * from_chars. Integers of both widths share one template. The TryStr functions set value only when
 * they return true.
 */
#include "platform/core/NumberText.h"

#include "platform/core/AsciiCase.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace {

// The digits and decimal exponent of the shortest text that reads back as value.
struct TShortestDecimal {
    bool negative;
    std::string digits;
    int exponent;  // of the first digit
};

// Without a precision, to_chars writes the fewest digits that read back: 1234.5 gives
// "1.2345e+03", split into the digits "12345" and the exponent 3. The longest such text of a
// double has 24 characters, so the buffer is large enough. The value must be finite, as the text
// of INF or NAN has no 'e' to find.
TShortestDecimal ShortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    TShortestDecimal decimal{text[0] == '-', {}, 0};
    const size_t e = text.find('e');
    for (size_t i = decimal.negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            decimal.digits += text[i];
    decimal.exponent = std::atoi(text.c_str() + e + 1);
    return decimal;
}
}  // namespace

QString FloatToStr(double value, const TFormatSettings& settings) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero also ends here and is written without its sign.
    if (value == 0)
        return QStringLiteral("0");

    const TShortestDecimal decimal = ShortestDecimal(value);
    const QString digits = QString::fromLatin1(decimal.digits);
    QString text = decimal.negative ? QStringLiteral("-") : QString();
    const int pointAt = decimal.exponent + 1;  // digits before the decimal point
    // 1E15 has pointAt 16 and becomes "1E15"; 0.0001 has pointAt -3 and is still written plainly,
    // while 0.00001 becomes "1E-5".
    if (pointAt > 15 || pointAt < -3) {
        text += digits[0];
        if (digits.size() > 1)
            text += settings.DecimalSeparator + digits.mid(1);
        text += u'E';
        text += QString::number(decimal.exponent);
    } else if (pointAt <= 0) {
        text += QStringLiteral("0") + settings.DecimalSeparator + QString(-pointAt, u'0') + digits;
    } else if (pointAt >= digits.size()) {
        // A whole number whose trailing zeros are not among the digits: 1200 has the digits "12"
        // and pointAt 4, so two zeros follow.
        text += digits + QString(pointAt - digits.size(), u'0');
    } else {
        text += digits.left(pointAt) + settings.DecimalSeparator + digits.mid(pointAt);
    }
    return text;
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings) {
    const QString trimmed = text.trimmed();
    // A view into trimmed, which therefore has to stay alive and unchanged while rest is used.
    QStringView rest(trimmed);
    const bool negative = rest.startsWith(u'-');
    // from_chars refuses a leading '+', so the sign is taken off here and only a '-' goes into
    // ascii.
    if (negative || rest.startsWith(u'+'))
        rest = rest.mid(1);
    if (rest.compare(u"INF", Qt::CaseInsensitive) == 0 || rest.compare(u"NAN", Qt::CaseInsensitive) == 0) {
        const double special = rest.startsWith(u'I', Qt::CaseInsensitive)
                                   ? std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::quiet_NaN();
        value = negative ? -special : special;
        return true;
    }

    // Checked here by the settings' rules, then read by from_chars in its own C syntax.
    std::string ascii = negative ? "-" : "";
    qsizetype pos = 0;
    // Counts the digits on both sides of the separator: "5." and ".5" pass, a separator alone does
    // not.
    int mantissaDigits = 0;
    auto copyDigits = [&] {
        int copied = 0;
        for (; pos < rest.size() && AsciiCase::IsDigit(rest[pos].unicode()); ++pos, ++copied)
            ascii += char(rest[pos].unicode());
        return copied;
    };
    mantissaDigits += copyDigits();
    if (pos < rest.size() && rest[pos] == settings.DecimalSeparator) {
        ascii += '.';
        ++pos;
        mantissaDigits += copyDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (pos < rest.size() && (rest[pos] == u'E' || rest[pos] == u'e')) {
        ascii += 'e';
        ++pos;
        // Unlike the leading sign, a '+' in the exponent is accepted by from_chars and can be
        // copied.
        if (pos < rest.size() && (rest[pos] == u'-' || rest[pos] == u'+'))
            ascii += char(rest[pos++].unicode());
        if (copyDigits() == 0)
            return false;
    }
    if (pos != rest.size())
        return false;
    double parsed;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    // A number out of the range of double, such as "1E999", fails here and leaves value as it was.
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size())
        return false;
    value = parsed;
    return true;
}

namespace {

// Decimal within the range of Integer, or hexadecimal of up to its width that wraps like a
// register of that width.
template <typename Integer>
bool TryParseInteger(const QString& text, Integer& value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    // Only leading blanks are skipped; a trailing one is no digit and makes the text invalid.
    QStringView rest(text);
    while (rest.startsWith(u' '))
        rest = rest.mid(1);
    const bool negative = rest.startsWith(u'-');
    if (negative || rest.startsWith(u'+'))
        rest = rest.mid(1);
    unsigned base = 10;
    if (rest.startsWith(u'$')) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return false;
    const Unsigned largest = std::numeric_limits<Unsigned>::max();
    // For 32 bits the limit is 2147483647, or 2147483648 after a minus, and 4294967295 in
    // hexadecimal.
    const Unsigned limit = base == 16 ? largest : negative ? largest / 2 + 1 : largest / 2;
    Unsigned magnitude = 0;
    for (const QChar c : rest) {
        const char16_t upper = AsciiCase::ToUpper(c.unicode());
        const int digit = AsciiCase::IsDigit(upper)                      ? upper - u'0'
                          : base == 16 && upper >= u'A' && upper <= u'F' ? upper - u'A' + 10
                                                                         : -1;
        // Tested before multiplying, so magnitude cannot wrap. With the limit 2147483647,
        // 214748364 may take a 7, as (limit - 7) / 10 is 214748364, but not an 8, which gives
        // 214748363.
        if (digit < 0 || magnitude > (limit - Unsigned(digit)) / base)
            return false;
        magnitude = Unsigned(magnitude * base + Unsigned(digit));
    }
    // Negated as unsigned, since the magnitude 2147483648 of the smallest int has no positive int
    // to negate.
    value = Integer(negative ? Unsigned(0u - magnitude) : magnitude);
    return true;
}

}  // namespace

bool TryStrToInt(const QString& text, int& value) {
    return TryParseInteger(text, value);
}

bool TryStrToInt64(const QString& text, qint64& value) {
    return TryParseInteger(text, value);
}

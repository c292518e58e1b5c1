/*
 * Writes a double by a picture, rounding its decimal digits rather than the binary value.
 * FormatFloat splits the picture into sections, picks one by the sign and parses it into items and
 * counts. FormatSectionValue then takes the shortest digits of the magnitude, rounds them to the
 * placeholders and walks the items, writing digits and literals in order. The sign travels apart
 * from the magnitude as a flag, because a section for negative values writes none. NaN, infinities
 * and an empty first section go to FloatToStr before a section is parsed.
 */
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberText.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// |value| = 0.d1 d2 d3 ... × 10^pointAt; no digits for zero.
struct TDecimal {
    // Held without leading or trailing zeros: 123.45 is "12345" with pointAt 3, 0.05 is "5" with
    // pointAt -1.
    std::string digits;
    int pointAt = 0;

    bool IsZero() const { return digits.empty(); }

    void StripTrailingZeros() {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            pointAt = 0;
    }

    // Keeps the first count digits, rounding half away from zero.
    void KeepDigits(int count) {
        // The value is below a tenth of the last place kept, so it cannot round up: 0.05 to whole
        // numbers has count -1.
        if (count < 0) {
            digits.clear();
            pointAt = 0;
            return;
        }
        if (size_t(count) >= digits.size())
            return;
        // The first dropped digit decides alone. With count 0 it is the value's first digit: 0.5
        // to whole numbers keeps none, then carries to "1" with pointAt 1.
        const bool up = digits[size_t(count)] >= '5';
        digits.resize(size_t(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[size_t(i)] == '9')
                digits[size_t(i--)] = '0';
            // The carry ran past the first digit: 9.996 to two places goes from "999" to "1000"
            // with pointAt 2, which is 10.00.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++pointAt;
            } else {
                ++digits[size_t(i)];
            }
        }
        // Cutting and carrying can leave zeros at the end, and a value cut to nothing needs its
        // pointAt back at 0.
        StripTrailingZeros();
    }

    // The digit at a position relative to the point: 0 the first one before it, -1 the first after.
    char DigitAt(int position) const {
        // Places outside the digits held read as 0, which pads on both sides: for "12345" with
        // pointAt 3, position 2 is 1, -1 is 4 and -3 is 0.
        const int index = pointAt - 1 - position;
        return index >= 0 && size_t(index) < digits.size() ? digits[size_t(index)] : '0';
    }
};

TDecimal ShortestDecimal(double magnitude) {
    TDecimal decimal;
    if (magnitude == 0)
        return decimal;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            decimal.digits += text[i];
    // to_chars puts one digit before the point, TDecimal none, hence the + 1: 1.2345e+02 has
    // pointAt 3.
    decimal.pointAt = std::stoi(text.substr(e + 1)) + 1;
    decimal.StripTrailingZeros();
    return decimal;
}

struct TFormatItem {
    enum Kind { Digit, ZeroDigit, Point, Literal } kind;
    QString text;
};

struct TSection {
    std::vector<TFormatItem> items;
    bool thousands = false;
    bool scientific = false;
    QChar exponentLetter;
    bool exponentPlus = false;
    int exponentDigits = 0;
    // The item the exponent is written before (items.size(): after the last one).
    size_t exponentAt = 0;
    // Placeholders on each side of the point and the digits written at least: "#,##0.0#" has
    // intCount 4, intMin 1, fracCount 2 and fracMin 1.
    int intCount = 0, intMin = 0, fracCount = 0, fracMin = 0;
};

QStringList SplitSections(const QString& format) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : format) {
        // A ; inside quotes does not split. The quote marks stay in the section, since
        // ParseSection needs them.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

TSection ParseSection(const QString& text) {
    TSection section;
    bool pointSeen = false;
    bool firstIntZeroSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = text.indexOf(c, i + 1);
            // Without a closing mark the literal runs to the end of the section.
            const qsizetype stop = end < 0 ? text.size() : end;
            section.items.push_back({TFormatItem::Literal, text.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if ((c == u'0' || c == u'#') && !section.scientific) {
            section.items.push_back({c == u'0' ? TFormatItem::ZeroDigit : TFormatItem::Digit, {}});
            if (pointSeen) {
                ++section.fracCount;
                // The last 0 sets the minimum: "0.#0#" writes at least two decimals.
                if (c == u'0')
                    section.fracMin = section.fracCount;
            } else {
                ++section.intCount;
                // From the first 0 on, # counts as 0 too: "#0#" writes 5 as 05.
                firstIntZeroSeen = firstIntZeroSeen || c == u'0';
                if (firstIntZeroSeen)
                    ++section.intMin;
            }
        } else if (c == u'.' && !section.scientific) {
            if (!pointSeen)
                section.items.push_back({TFormatItem::Point, {}});
            pointSeen = true;
        } else if (c == u',' && !section.scientific) {
            section.thousands = true;
        } else if ((c == u'E' || c == u'e') && !section.scientific && i + 1 < text.size() &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            // From here on 0, #, points and commas reach the last branch and are copied as
            // literals.
            section.scientific = true;
            section.exponentLetter = c;
            section.exponentPlus = text[i + 1] == u'+';
            i += 2;
            while (i < text.size() && text[i] == u'0') {
                ++section.exponentDigits;
                ++i;
            }
            // Steps back for the loop's own ++i, which would skip the character behind the zeros.
            --i;
            section.exponentAt = section.items.size();
        } else {
            section.items.push_back({TFormatItem::Literal, QString(c)});
        }
    }
    if (!section.scientific)
        section.exponentAt = section.items.size();
    return section;
}

// The digits before the point, one entry per digit with its group separator attached.
std::vector<QString> IntegerUnits(const TDecimal& decimal, const TSection& section,
                                  const TFormatSettings& settings) {
    // Padding zeros are grouped like other digits: 7 by "0,000" gives 0,007. A value below 1 has
    // no units when the picture has no 0 before the point.
    const int count = std::max(decimal.pointAt, section.intMin);
    std::vector<QString> units;
    for (int position = count - 1; position >= 0; --position) {
        QString unit(QChar::fromLatin1(decimal.DigitAt(position)));
        if (section.thousands && position > 0 && position % 3 == 0)
            unit += settings.ThousandSeparator;
        units.push_back(unit);
    }
    return units;
}

QString FormatSectionValue(const TSection& section, double magnitude, bool negative,
                           const TFormatSettings& settings) {
    TDecimal decimal = ShortestDecimal(magnitude);
    int exponent = 0;
    if (section.scientific) {
        const int intDigits = std::max(section.intCount, 1);
        if (!decimal.IsZero()) {
            // Rounded before the exponent is read off, because a carry raises pointAt: 9.999 by
            // "0.00E+00" becomes "1" with pointAt 2, so the exponent is 1 and the result 1.00E+01.
            decimal.KeepDigits(intDigits + section.fracCount);
            exponent = decimal.pointAt - intDigits;
            decimal.pointAt = intDigits;
        }
    } else {
        decimal.KeepDigits(decimal.pointAt + section.fracCount);
    }
    // A value rounded to nothing loses its sign: -0.001 by "0.00" gives 0.00.
    negative = negative && !decimal.IsZero();

    const std::vector<QString> units = IntegerUnits(decimal, section, settings);
    QString fraction;
    for (int i = 0; i < section.fracCount; ++i)
        fraction += QChar::fromLatin1(decimal.DigitAt(-1 - i));
    while (fraction.size() > section.fracMin && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out;
    bool signWritten = !negative;
    // Puts the minus right before the first digit or point, behind any literals ahead of it: -5 by
    // "$0.00" gives $-5.00.
    const auto writeNumber = [&](const QString& text) {
        if (text.isEmpty())
            return;
        if (!signWritten) {
            out += u'-';
            signWritten = true;
        }
        out += text;
    };
    const auto exponentText = [&]() -> QString {
        QString text(section.exponentLetter);
        if (exponent < 0)
            text += u'-';
        else if (section.exponentPlus)
            text += u'+';
        const QString digits = QString::number(std::abs(exponent));
        return text + QString(std::max<qsizetype>(0, section.exponentDigits - digits.size()), u'0') + digits;
    };
    // Digits beyond the placeholders go to the first one; without any they go before the point.
    const int extra = int(units.size()) - section.intCount;
    int intPlaceholder = 0, fracPlaceholder = 0;
    // A picture such as ".00" gets its integer digits before the first item: 12.5 gives 12.50, and
    // 0.5 gives .50.
    if (section.intCount == 0)
        for (const QString& unit : units)
            writeNumber(unit);
    for (size_t i = 0; i < section.items.size(); ++i) {
        if (section.scientific && i == section.exponentAt)
            out += exponentText();
        const TFormatItem& item = section.items[i];
        switch (item.kind) {
        case TFormatItem::Literal: out += item.text; break;
        case TFormatItem::Point:
            if (!fraction.isEmpty())
                writeNumber(QString(settings.DecimalSeparator));
            break;
        case TFormatItem::Digit:
        case TFormatItem::ZeroDigit:
            if (intPlaceholder < section.intCount) {
                // The first placeholder takes the surplus digits and each later one a single
                // digit: 12345 by "0-00" has extra 2 and gives 123-45. With too few digits extra
                // is negative and the leading placeholders write nothing: for 7 by "###" it is -2,
                // and only the third finds a unit.
                const int first = intPlaceholder == 0 ? 0 : intPlaceholder + extra;
                const int last = intPlaceholder + extra;
                QString text;
                for (int u = std::max(first, 0); u <= last; ++u)
                    text += units[size_t(u)];
                writeNumber(text);
                ++intPlaceholder;
            } else {
                if (fracPlaceholder < fraction.size())
                    writeNumber(QString(fraction[fracPlaceholder]));
                ++fracPlaceholder;
            }
            break;
        }
    }
    // The loop writes the exponent only when literals follow it.
    if (section.scientific && section.exponentAt == section.items.size())
        out += exponentText();
    if (!signWritten)
        out.prepend(u'-');
    return out;
}

bool RoundsToZero(const TSection& section, double magnitude) {
    // Scientific notation keeps at least one digit, so no other value rounds to zero.
    if (section.scientific)
        return magnitude == 0;
    // The same rounding as in FormatSectionValue, so the choice agrees with the digits shown: by
    // "0.00" 0.004 is zero and 0.005 is not.
    TDecimal decimal = ShortestDecimal(magnitude);
    decimal.KeepDigits(decimal.pointAt + section.fracCount);
    return decimal.IsZero();
}

}  // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& settings) {
    if (std::isnan(value) || std::isinf(value))
        return FloatToStr(value, settings);
    const QStringList sections = SplitSections(format);
    if (sections.first().isEmpty())
        return FloatToStr(value, settings);
    const auto pick = [&](int index) {
        return index < sections.size() && !sections[index].isEmpty() ? sections[index] : sections.first();
    };
    const double magnitude = std::abs(value);
    // A section for negative values marks them itself: -5 by "0.00;(0.00)" gives (5.00). When it
    // is empty, the first section is used with a minus.
    const bool ownNegative = value < 0 && sections.size() >= 2 && !sections[1].isEmpty();
    TSection section = ParseSection(pick(value < 0 ? 1 : 0));
    // Judged by the section that the sign picked. The zero section is then given 0, not the small
    // value that was rounded away.
    if (sections.size() >= 3 && !sections[2].isEmpty() && RoundsToZero(section, magnitude))
        return FormatSectionValue(ParseSection(sections[2]), 0, false, settings);
    return FormatSectionValue(section, magnitude, value < 0 && !ownNegative, settings);
}

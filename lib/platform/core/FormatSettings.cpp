/*
 * Builds the number and date-time settings of a locale from Qt's data and keeps one set for the
 * process. FromLocale reads the separators from the raw Qt patterns and passes the patterns
 * themselves through FormatFromQtPattern, which gathers plain and quoted text until the next field
 * is written. Invariant supplies the separators that a locale leaves open. The set of the process
 * lives in Current, behind both FormatSettings and SetFormatSettings.
 */
#include "platform/core/FormatSettings.h"

#include <QLocale>

#include <algorithm>

namespace {

bool IsQtQuote(QChar c) {
    return c == u'\'';
}

// Index behind the quoted text that starts at start; "''" inside stands for one quote.
qsizetype SkipQtQuoted(const QString& pattern, qsizetype start, QString* text) {
    qsizetype i = start + 1;
    // text may be null when only the end is wanted. A quote left open runs to the end of the
    // pattern.
    while (i < pattern.size()) {
        if (IsQtQuote(pattern[i])) {
            if (i + 1 < pattern.size() && IsQtQuote(pattern[i + 1])) {
                if (text)
                    text->append(u'\'');
                i += 2;
                continue;
            }
            return i + 1;
        }
        if (text)
            text->append(pattern[i]);
        ++i;
    }
    return i;
}

// The first mark between the fields of a Qt pattern, direction marks left aside; a blank only
// when there is no other mark and blanks count.
QChar SeparatorOf(const QString& pattern, bool blankCounts, QChar fallback) {
    bool hasBlank = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (IsQtQuote(c)) {
            i = SkipQtQuoted(pattern, i, nullptr);
            continue;
        }
        // A blank is only noted, as another mark may still follow: "MMM d, yyyy" gives the comma.
        if (c.isSpace())
            hasBlank = true;
        else if (!c.isLetterOrNumber() && c.category() != QChar::Other_Format)
            return c;
        ++i;
    }
    return hasBlank && blankCounts ? QChar(u' ') : fallback;
}

QChar FirstCharOf(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text[0];
}

// Literal text, quoted where FormatDateTime would read it as letters or quotes.
QString QuotedLiteral(const QString& literal) {
    // Letters beyond ASCII stay unquoted, and so do / and :, which FormatDateTime replaces by the
    // separators.
    const bool needsQuotes = std::any_of(literal.begin(), literal.end(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetter()) || c == u'"' || c == u'\'';
    });
    if (!needsQuotes)
        return literal;
    // Text such as o'clock goes into double quotes, since its own mark would end single ones.
    const QChar quote = literal.contains(u'"') ? u'\'' : u'"';
    return quote + literal + quote;
}

void TakeNames(TFormatSettings& s, const QLocale& locale) {
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames[month - 1] = locale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat);
    }
    for (int day = 0; day < 7; ++day) {
        // Sunday is 7 in Qt and 0 here; Monday to Saturday are 1 to 6 in both.
        const int qtDay = day == 0 ? Qt::Sunday : day;  // Qt counts from Monday
        s.ShortDayNames[day] = locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames[day] = locale.dayName(qtDay, QLocale::LongFormat);
    }
}

}  // namespace

QString FormatFromQtPattern(const QString& pattern) {
    QString result;
    QString literal;
    // Writes the text gathered so far ahead of the field, so it keeps its place: "d 'de' MMMM"
    // becomes d" de "mmmm.
    auto appendField = [&](QStringView letters) {
        result += QuotedLiteral(literal);
        literal.clear();
        result += letters;
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (IsQtQuote(c)) {
            i = SkipQtQuoted(pattern, i, &literal);
            continue;
        }
        ++i;
        // Letters are turned one at a time, so a run keeps its length: MMMM gives mmmm. As m is
        // the month in the result, Qt's minutes become n.
        switch (c.unicode()) {
        case u'd':
        case u'y':
        case u'h':
        case u's':
        case u'z': appendField(QStringView(&c, 1)); break;
        case u'H': appendField(u"h"); break;
        case u'M': appendField(u"m"); break;
        case u'm': appendField(u"n"); break;
        case u'A':
        case u'a':
            // The P belongs to the same mark and is taken with the A: "h:mm AP" gives "h:nn ampm".
            if (i < pattern.size() && (pattern[i] == u'P' || pattern[i] == u'p'))
                ++i;
            appendField(u"ampm");
            break;
        case u't':  // time zone: not part of these formats
            break;
        default: literal += c;
        }
    }
    result += QuotedLiteral(literal);
    // A dropped time zone leaves its blank behind: "HH:mm:ss t" would end in a space.
    return result.trimmed();
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale) {
    const TFormatSettings fallback = Invariant();
    TFormatSettings s;
    s.DecimalSeparator = FirstCharOf(locale.decimalPoint(), fallback.DecimalSeparator);
    s.ThousandSeparator = FirstCharOf(locale.groupSeparator(), fallback.ThousandSeparator);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    s.DateSeparator = SeparatorOf(shortDate, true, fallback.DateSeparator);  // "d MMM yyyy"
    // Blanks do not count here: in "h:mm AP" the blank only sets off the am/pm mark. A pattern
    // without any other mark falls back to the colon.
    s.TimeSeparator = SeparatorOf(shortTime, false, fallback.TimeSeparator);
    s.ShortDateFormat = FormatFromQtPattern(shortDate);
    s.LongDateFormat = FormatFromQtPattern(locale.dateFormat(QLocale::LongFormat));
    s.ShortTimeFormat = FormatFromQtPattern(shortTime);
    s.LongTimeFormat = FormatFromQtPattern(locale.timeFormat(QLocale::LongFormat));
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    TakeNames(s, locale);
    return s;
}

TFormatSettings TFormatSettings::Invariant() {
    // The separators keep the defaults of the struct, which FromLocale relies on for its fallback.
    TFormatSettings s;
    s.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, dd mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    TakeNames(s, QLocale::c());  // the C locale names are English
    return s;
}

namespace {

// Built on the first call, even when that comes from SetFormatSettings, whose value then replaces
// it.
TFormatSettings& Current() {
    static TFormatSettings settings = TFormatSettings::FromLocale(QLocale::system());
    return settings;
}

}  // namespace

// A reference kept by a caller shows the values of a later SetFormatSettings, which assigns to
// this same object.
const TFormatSettings& FormatSettings() {
    return Current();
}

void SetFormatSettings(const TFormatSettings& settings) {
    Current() = settings;
}

/*
 * Converts typed text to dates and times and back. ParseDateTimeByFormat builds a TFormattedText,
 * which cuts format and text into matching pieces, asks it for the components by their format
 * letters, and encodes date and time separately before joining them. A component the format lacks
 * travels as kMissing and an unreadable one as 0; the encoding calls then decide whether the
 * numbers are possible. StrToDateTimeByFormatDef chooses between this way, the quick entry of
 * ParseShortDateInput and the general conversion.
 */
#include "foundation/vtool.h"

#include "foundation/vstring.h"
#include "platform/core/NumberText.h"

#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Says that the format has no place for a component, as distinct from 0 for a place whose text is
// no number.
constexpr int kMissing = -1;

int CurrentYear() {
    int year, month, day;
    DecodeDate(Date(), year, month, day);
    return year;
}

// The format cut into pieces, each with the mark that ends it, and the text cut in step.
class TFormattedText {
public:
    TFormattedText(const QString& text, const QString& format, const TFormatSettings& settings);

    // The index of the occurrence-th piece (1-based) holding letter; kMissing when none.
    int PieceOf(QChar letter, int occurrence) const;
    // The number held at the letter's places in the piece; 0 when it is not a number.
    int NumberIn(int piece, QChar letter) const;
    int Number(QChar letter, int occurrence) const {
        const int piece = PieceOf(letter, occurrence);
        return piece == kMissing ? kMissing : NumberIn(piece, letter);
    }
    // A month number, or failing that a short or long month name of the settings.
    int Month() const;
    // The marker must be a whole text piece, so "pm" is seen in "3 pm" cut at the blank, but not
    // in an uncut "3pm". An empty marker is refused because it would match the empty pieces left
    // by a short text.
    bool HasValue(const QString& marker) const {
        return !marker.isEmpty() && values_.contains(marker, Qt::CaseInsensitive);
    }

private:
    // Held by reference, so the settings must outlive this object.
    const TFormatSettings& settings_;
    QStringList pieces_;
    QStringList values_;
};

TFormattedText::TFormattedText(const QString& text, const QString& format, const TFormatSettings& settings)
    : settings_(settings) {
    static const QString kMarks = QStringLiteral(" .-/:*_[]{}()");
    QString rest = format;
    rest.remove(u'"');
    QStringList marks;
    // "dd.mm.yyyy" gives the pieces "dd", "mm", "yyyy" and the marks ".", "." and an empty one.
    // The empty mark tells the loop below that the last piece takes all the remaining text.
    while (!rest.isEmpty() && pieces_.size() < 10) {
        const auto mark =
            std::find_if(rest.cbegin(), rest.cend(), [](QChar c) { return kMarks.contains(c); });
        if (mark == rest.cend()) {
            pieces_.append(std::exchange(rest, QString()));
            marks.append(QString());
            break;
        }
        const qsizetype at = mark - rest.cbegin();
        pieces_.append(rest.left(at));
        marks.append(rest.mid(at, 1));
        rest = rest.mid(at + 1, 255);
    }

    rest = text;
    for (QString mark : marks) {
        // The settings' separator stands in only when the remaining text has no "/". With "." as
        // the separator, "dd/mm/yyyy" thus reads both "24/12/2023" and "24.12.2023".
        if (mark == u"/" && !rest.contains(u'/') && rest.contains(settings.DateSeparator))
            mark = settings.DateSeparator;
        // When the text lacks the mark, CutAtDelimiter hands over all that is left and the later
        // pieces become empty. values_ therefore gets as many entries as pieces_, and one index
        // serves both lists.
        values_.append(mark.isEmpty() ? std::exchange(rest, QString()) : CutAtDelimiter(rest, mark, true));
    }
}

// Counts pieces, not letters: in "dd.mm.yyyy hh:mm" the second "m" is the piece with index 4.
int TFormattedText::PieceOf(QChar letter, int occurrence) const {
    int seen = 0;
    for (int i = 0; i < pieces_.size(); ++i) {
        const QString& piece = pieces_[i];
        if (piece.compare(u"ddd", Qt::CaseInsensitive) == 0)
            continue;  // the weekday name holds no number
        if (piece.contains(letter, Qt::CaseInsensitive) && ++seen == occurrence)
            return i;
    }
    return kMissing;
}

int TFormattedText::NumberIn(int piece, QChar letter) const {
    const QString& letters = pieces_[piece];
    const QString& value = values_[piece];
    const auto isLetter = [letter](QChar c) { return c.toLower() == letter.toLower(); };
    QString digits;
    // A piece of one letter is read in full whatever its length, so "d" accepts "24" and "dd"
    // accepts "5". In a mixed piece position counts: "yyyymmdd" takes 2023, 12 and 24 from
    // "20231224".
    if (std::all_of(letters.begin(), letters.end(), isLetter)) {
        digits = value;
    } else {
        // A piece like "yyyymmdd" takes its digits from the letter's places.
        for (qsizetype i = 0; i < letters.size() && i < value.size(); ++i)
            if (isLetter(letters[i]))
                digits += value[i];
    }
    int number;
    return TryStrToInt(digits, number) ? number : 0;
}

int TFormattedText::Month() const {
    const int piece = PieceOf(u'm', 1);
    if (piece == kMissing)
        return kMissing;
    const int month = NumberIn(piece, u'm');
    if (month != 0)
        return month;
    // Names are compared with the whole text piece, so a month name needs a format piece of its
    // own: "mmm" reads "Dec", but "ddmmm" does not find it in "24Dec".
    const QString& value = values_[piece];
    for (int i = 0; i < 12; ++i)
        if (value.compare(settings_.ShortMonthNames[i], Qt::CaseInsensitive) == 0 ||
            value.compare(settings_.LongMonthNames[i], Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

}  // namespace

bool ParseDateTimeByFormat(const QString& text, const QString& format, TDateTime& value,
                           const TFormatSettings& settings) {
    const TFormattedText input(text, format, settings);
    const int day = input.Number(u'd', 1);
    const int month = input.Month();
    int year = input.Number(u'y', 1);
    // The day decides whether a date is read, as the hour does for the time; a format with neither
    // ends in false. In 2031 the year "24" becomes 2031 / 100 * 100 + 24 = 2024.
    if (day != kMissing) {
        if (year == kMissing || year == 0)
            year = CurrentYear();
        else if (year < 100)
            year += CurrentYear() / 100 * 100;
    }
    int hour = input.Number(u'h', 1);
    int minute = input.Number(u'n', 1);
    if (input.PieceOf(u'n', 1) == kMissing) {
        // Without "n" the minutes are an "m": the second one, or the only one without a date.
        const bool noDate = day == kMissing && input.PieceOf(u'y', 1) == kMissing;
        minute = input.Number(u'm', noDate ? 1 : 2);
    }
    const int second = input.Number(u's', 1);
    const int msec = input.Number(u'z', 1);

    TDateTime result = 0;
    bool encoded = false;
    if (day != kMissing) {
        if (!TryEncodeDate(year, month, day, result))
            return false;
        encoded = true;
    }
    if (hour != kMissing) {
        const bool pm = input.HasValue(QStringLiteral("pm")) || input.HasValue(settings.TimePMString);
        const bool am = input.HasValue(QStringLiteral("am")) || input.HasValue(settings.TimeAMString);
        // The range leaves 12 PM at 12 and hours already in 24-hour form, such as 15, unchanged.
        // PM wins when both markers are present.
        if (pm && hour >= 1 && hour <= 11)
            hour += 12;
        else if (am && !pm && hour == 12)
            hour = 0;
        // Parts the format lacks count as 0, so "hh" alone reads a full hour.
        const auto orZero = [](int component) { return component == kMissing ? 0 : component; };
        TDateTime time;
        if (!TryEncodeTime(hour, orZero(minute), orZero(second), orZero(msec), time))
            return false;
        result = encoded ? ComposeDateTime(result, time) : time;
        encoded = true;
    }
    if (encoded)
        value = result;
    return encoded;
}

bool ParseDateTimeByFormat(const QString& text, const QString& format, TDateTime& value) {
    return ParseDateTimeByFormat(text, format, value, FormatSettings());
}

TDateTime StrToDateTimeByFormatDef(const QString& text, const QString& format, bool shortInput,
                                   TDateTime defaultValue, const TFormatSettings& settings) {
    const QString trimmedFormat = format.trimmed();
    TDateTime value;
    // A given format is final: when it does not fit, the default is returned and the other ways
    // are not tried. A failed quick entry, in contrast, still goes on to TryStrToDateTime.
    if (!trimmedFormat.isEmpty())
        return ParseDateTimeByFormat(text, trimmedFormat, value, settings) ? value : defaultValue;
    if (shortInput && ParseShortDateInput(text, value, defaultValue, settings))
        return value;
    return TryStrToDateTime(text, value, settings) ? value : defaultValue;
}

QString DateTimeToStrByFormat(const QString& format, bool timeOnly, TDateTime value,
                              const TFormatSettings& settings) {
    const QString trimmedFormat = format.trimmed();
    if (!trimmedFormat.isEmpty())
        return FormatDateTime(trimmedFormat, value, settings);
    return timeOnly ? TimeToStr(value, settings) : DateTimeToStr(value, settings);
}

bool ParseShortDateInput(const QString& text, TDateTime& value, TDateTime defaultValue,
                         const TFormatSettings& settings) {
    if (text.isEmpty())
        return false;
    QString input = text;
    // A separator at the end is dropped first, so with "." the text "24." is read as the quick
    // entry "24", while "24.12." still holds a separator and goes the other way.
    if (input.endsWith(settings.DateSeparator))
        input.chop(1);
    if (input.contains(settings.DateSeparator)) {
        input.remove(u' ');
        if (!TryStrToDateTime(input, value, settings))
            value = defaultValue;
        // True even after a failure, with the default already in value, so
        // StrToDateTimeByFormatDef does not try the text a second time.
        return true;
    }
    int year, month, day;
    // Today fills all three parts, and the typed ones overwrite theirs: "2412" is 24 December of
    // this year, "241223" the same day in 2023.
    DecodeDate(Date(), year, month, day);
    if (!TryStrToInt(input.left(2), day))
        return false;
    if (input.size() > 2 && !TryStrToInt(input.mid(2, 2), month))
        return false;
    if (input.size() > 4) {
        if (!TryStrToInt(input.mid(4, 4), year))
            return false;
        if (year < 100)
            year += 2000;
    }
    // Impossible days fail here, for example "31" typed in a month of 30 days.
    return TryEncodeDate(year, month, day, value);
}

/*
 * Converts day-count doubles to and from calendar fields and text. Values going out pass through
 * one split into a whole day and milliseconds of the day, so the decoders and the formatter round
 * alike. Formatting walks the format string letter by letter and re-enters itself for letters that
 * stand for a settings format. Reading runs a scanner with a moving position over the text, first
 * as a date with an optional time, then afresh as a time alone. The current date, used for missing
 * and two-digit years, comes from a replaceable process-wide clock.
 */
#include "platform/core/DateTime.h"

#include "platform/core/AsciiCase.h"
#include "platform/core/Exception.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Added to a day count it gives the Julian day QDate works with: kMinDay becomes -693593 + 2415019
// = 1721426.
constexpr qint64 kJulianDayOfZero = 2415019;  // 1899-12-30
constexpr qint64 kMSecsPerDay = 86400000;
constexpr qint64 kMinDay = -693593;  // 0001-01-01
constexpr qint64 kMaxDay = 2958465;  // 9999-12-31

// Both parts of a value after rounding. msecOfDay counts forwards from midnight even when day is
// negative, and stays below kMSecsPerDay.
struct TSplitDateTime {
    qint64 day;
    int msecOfDay;
};

// Rounds to whole milliseconds before splitting, so 0.99999999999 is the next midnight.
TSplitDateTime Split(TDateTime value) {
    const auto invalid = [] { return Exception(QStringLiteral("Invalid date-time value")); };
    // Must come before llround, whose result is unspecified for NaN, infinity or a value too large
    // for the integer. The margin of 2 is coarse; the exact range is tested on the rounded day
    // below.
    if (!std::isfinite(value) || std::fabs(value) > double(kMaxDay + 2))
        throw invalid();
    const qint64 msecs = std::llround(value * double(kMSecsPerDay));
    // Division truncates towards zero, which suits the sign convention: -1.25 is -108000000 ms,
    // giving day -1 and remainder -21600000, whose absolute value is 06:00. Flooring would give
    // day -2.
    const qint64 day = msecs / kMSecsPerDay;
    // Tested after rounding, so a time on the last day that rounds up to midnight is rejected too.
    if (day < kMinDay || day > kMaxDay)
        throw invalid();
    return {day, int(std::llabs(msecs % kMSecsPerDay))};
}

// Holds the one clock function that Now reads and SetClock replaces; empty means the system clock.
// As a function-local static it is constructed at first use, so it also works during static
// initialization.
std::function<TDateTime()>& Clock() {
    static std::function<TDateTime()> clock;
    return clock;
}

// Date and time are taken from a single reading, so a call around midnight cannot pair the old
// date with the new time.
TDateTime SystemNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return ComposeDateTime(double(now.date().toJulianDay() - kJulianDayOfZero),
                           now.time().msecsSinceStartOfDay() / double(kMSecsPerDay));
}

// ---- formatting ----

QString Padded(int number, int width) {
    // width is a minimum: rightJustified does not cut longer text, so 7 at width 2 gives "07" and
    // 12 at width 1 gives "12".
    return QString::number(number).rightJustified(width, u'0');
}

// A pos at the end of text is allowed and matches nothing but an empty what, which matches
// everywhere; callers passing settings strings have to rule out empty ones.
bool StartsWithNoCase(QStringView text, qsizetype pos, QStringView what) {
    return text.mid(pos).startsWith(what, Qt::CaseInsensitive);
}

// Index behind the quoted text starting at pos (an unclosed quote runs to the end).
qsizetype SkipQuoted(QStringView format, qsizetype pos) {
    // Looks for the same quote character that opened the text, so the other kind may stand inside
    // it.
    const qsizetype close = format.indexOf(format[pos], pos + 1);
    return close < 0 ? format.size() : close + 1;
}

// Tells the hour letter whether to use the 12-hour clock, by looking ahead to the end of the same
// format string. Markers inside quotes do not count.
bool HasDayHalfFrom(QStringView format, qsizetype pos) {
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c == u'"' || c == u'\'') {
            pos = SkipQuoted(format, pos);
            continue;
        }
        if (StartsWithNoCase(format, pos, u"am/pm") || StartsWithNoCase(format, pos, u"a/p") ||
            StartsWithNoCase(format, pos, u"ampm"))
            return true;
        ++pos;
    }
    return false;
}

// Splits the value once in the constructor; Append then adds to result_ from those fields, also
// when it re-enters itself for a nested format. The settings are held by reference and must
// outlive the writer.
class TDateTimeWriter {
public:
    TDateTimeWriter(TDateTime value, const TFormatSettings& settings) : settings_(settings) {
        const TSplitDateTime split = Split(value);
        const QDate date = QDate::fromJulianDay(split.day + kJulianDayOfZero);
        year_ = date.year();
        month_ = date.month();
        day_ = date.day();
        // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the
        // others, giving the index into the day name arrays.
        weekDay_ = date.dayOfWeek() % 7;  // Sunday first
        msecOfDay_ = split.msecOfDay;
        hour_ = msecOfDay_ / 3600000;
        minute_ = msecOfDay_ / 60000 % 60;
        second_ = msecOfDay_ / 1000 % 60;
        msec_ = msecOfDay_ % 1000;
    }

    void Append(QStringView format, int depth);
    const QString& Result() const { return result_; }

private:
    void AppendNested(QStringView format, int depth) {
        // The top format runs at depth 0, so two further levels are written and a deeper reference
        // adds nothing. A short date format of "ddddd" therefore ends with empty output.
        if (depth < 2)  // a settings format naming another one must not recurse for ever
            Append(format, depth + 1);
    }
    // Writes the am/pm marker starting at pos; returns its length, 0 when none starts there.
    qsizetype AppendDayHalf(QStringView format, qsizetype pos);

    const TFormatSettings& settings_;
    QString result_;
    int year_, month_, day_, weekDay_, msecOfDay_, hour_, minute_, second_, msec_;
};

// The returned length is that of the marker in the format, not of the text written, since the
// caller advances by it. For the slashed forms the output is copied from the format itself, which
// keeps its case.
qsizetype TDateTimeWriter::AppendDayHalf(QStringView format, qsizetype pos) {
    const bool pm = hour_ >= 12;
    if (StartsWithNoCase(format, pos, u"am/pm")) {
        result_ += format.mid(pm ? pos + 3 : pos, 2);
        return 5;
    }
    if (StartsWithNoCase(format, pos, u"a/p")) {
        result_ += format[pm ? pos + 2 : pos];
        return 3;
    }
    if (StartsWithNoCase(format, pos, u"ampm")) {
        result_ += pm ? settings_.TimePMString : settings_.TimeAMString;
        return 4;
    }
    return 0;
}

void TDateTimeWriter::Append(QStringView format, int depth) {
    // The last format letter, kept across separators and quoted text so that the m in "hh:mm"
    // still counts as following h. It is local, so a nested format starts without one.
    char16_t lastLetter = 0;
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = format.indexOf(c, pos + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            result_ += format.mid(pos + 1, end - pos - 1);
            // With an unclosed quote this lands one past the end, which the loop condition
            // accepts.
            pos = end + 1;
            continue;
        }
        if (!AsciiCase::IsLetter(c.unicode())) {
            if (c == u'/')
                result_ += settings_.DateSeparator;
            else if (c == u':')
                result_ += settings_.TimeSeparator;
            else
                result_ += c;
            ++pos;
            continue;
        }
        char16_t letter = AsciiCase::ToUpper(c.unicode());
        // Storing N as the last letter limits this to one run: in "hh:mm mm" the first is minutes
        // and the second the month.
        if (letter == u'M' && lastLetter == u'H')
            letter = u'N';
        lastLetter = letter;
        qsizetype count = 1;
        // Compares with c rather than letter, because letter may have been changed from M to N.
        while (pos + count < format.size() &&
               AsciiCase::ToUpper(format[pos + count].unicode()) == AsciiCase::ToUpper(c.unicode()))
            ++count;
        switch (letter) {
        case u'Y': result_ += count <= 2 ? Padded(year_ % 100, 2) : Padded(year_, 4); break;
        case u'M':
            if (count <= 2)
                result_ += Padded(month_, int(count));
            else
                result_ +=
                    count == 3 ? settings_.ShortMonthNames[month_ - 1] : settings_.LongMonthNames[month_ - 1];
            break;
        case u'D':
            if (count <= 2)
                result_ += Padded(day_, int(count));
            else if (count == 3)
                result_ += settings_.ShortDayNames[weekDay_];
            else if (count == 4)
                result_ += settings_.LongDayNames[weekDay_];
            else
                AppendNested(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, depth);
            break;
        case u'H': {
            // Hours 0 and 12 both show as 12, and 13 shows as 1, when a marker follows.
            int hour = hour_;
            if (HasDayHalfFrom(format, pos + count)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            result_ += Padded(hour, count >= 2 ? 2 : 1);
            break;
        }
        case u'N': result_ += Padded(minute_, count >= 2 ? 2 : 1); break;
        case u'S': result_ += Padded(second_, count >= 2 ? 2 : 1); break;
        case u'Z': result_ += Padded(msec_, count >= 3 ? 3 : 1); break;
        case u'T':
            AppendNested(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, depth);
            break;
        case u'C':
            // Consumes a single letter, so "cc" writes the date and time twice.
            count = 1;
            AppendNested(settings_.ShortDateFormat, depth);
            // Looks at the rounded time, so a value a fraction of a millisecond after midnight is
            // written as a date alone.
            if (msecOfDay_ != 0) {
                result_ += u' ';
                AppendNested(settings_.LongTimeFormat, depth);
            }
            break;
        case u'A':
            count = AppendDayHalf(format, pos);
            // No marker here: one letter is copied and the scan resumes right behind it, not
            // behind the whole run. In "aa/p" the first a is copied and "a/p" is then recognised.
            if (count == 0) {
                result_ += c;
                count = 1;
            }
            break;
        default: result_ += format.mid(pos, count);
        }
        pos += count;
    }
}

// ---- reading ----

enum class TDateOrder { DMY, MDY, YMD };

// The first unquoted d, m or y decides: "yyyy-mm-dd" gives YMD. A format with none of them counts
// as MDY. The numeric values of the enum select the row of kPlaces in ScanDate.
TDateOrder DateOrderOf(QStringView format) {
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c == u'"' || c == u'\'') {
            pos = SkipQuoted(format, pos);
            continue;
        }
        switch (AsciiCase::ToUpper(c.unicode())) {
        case u'D': return TDateOrder::DMY;
        case u'M': return TDateOrder::MDY;
        case u'Y': return TDateOrder::YMD;
        }
        ++pos;
    }
    return TDateOrder::MDY;
}

// Two-digit years fall into the hundred years that end 50 years after now.
int ExpandTwoDigitYear(int year) {
    int currentYear, month, day;
    DecodeDate(Date(), currentYear, month, day);
    // If the current year is 2020, the pivot is 1970 and the century 1900: 70 becomes 1970, while
    // 69 becomes 1969, lies below the pivot and moves to 2069.
    const int pivot = currentYear - 50;
    year += pivot / 100 * 100;
    return year < pivot ? year + 100 : year;
}

// Reads from pos_ onwards, each successful step moving it behind what was read. A failed ScanDate
// or ScanTime can leave pos_ partway, so another attempt needs a new scanner. Text and settings
// are referenced, not copied, and must outlive it.
class TDateTimeScanner {
public:
    TDateTimeScanner(const QString& text, const TFormatSettings& settings)
        : text_(text), settings_(settings) {}

    bool ScanDate(TDateTime& value);
    bool ScanTime(TDateTime& value);
    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

private:
    struct TDatePart {
        int value = 0;
        int digits = 0;  // 0: a month name
    };

    // Direction marks count as blanks: some locales put them around the date separator.
    bool SkipBlanks() {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_].category() == QChar::Other_Format))
            ++pos_;
        return pos_ > start;
    }
    bool ScanChar(QChar c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool ScanNumber(int& value, int& digits);
    bool ScanMonthName(int& month);
    bool ScanDatePart(TDatePart& part) {
        SkipBlanks();
        if (ScanNumber(part.value, part.digits))
            return true;
        // ScanNumber sets digits even when it refuses a number for being too long, so the
        // month-name mark is set again here.
        part.digits = 0;
        return ScanMonthName(part.value);
    }
    bool ScanDateSeparator() {
        const qsizetype start = pos_;
        const bool blanks = SkipBlanks();
        // SkipBlanks has already consumed a blank that is itself the separator, so ScanChar cannot
        // find it; the blanks flag stands in for it.
        if (ScanChar(settings_.DateSeparator) || (blanks && settings_.DateSeparator == u' '))
            return true;
        pos_ = start;
        return false;
    }
    // 0: none, 1: AM, 2: PM.
    int ScanDayHalf();

    QStringView text_;
    const TFormatSettings& settings_;
    qsizetype pos_ = 0;
};

bool TDateTimeScanner::ScanNumber(int& value, int& digits) {
    qsizetype end = pos_;
    while (end < text_.size() && AsciiCase::IsDigit(text_[end].unicode()))
        ++end;
    digits = int(end - pos_);
    // Nine digits are the most that surely fit an int. Blanks are not skipped here, so in a time
    // the digits must follow the separator directly.
    if (digits == 0 || digits > 9)
        return false;
    value = text_.mid(pos_, digits).toInt();
    pos_ = end;
    return true;
}

bool TDateTimeScanner::ScanMonthName(int& month) {
    qsizetype longest = 0;
    for (int i = 0; i < 12; ++i) {
        for (const QString& name : {settings_.ShortMonthNames[i], settings_.LongMonthNames[i]}) {
            // The longest match wins, so with "Jun" and "June" the whole of "June" is consumed and
            // no "e" is left over. An empty name is never longer than longest and so cannot match.
            if (name.size() > longest && StartsWithNoCase(text_, pos_, name)) {
                longest = name.size();
                month = i + 1;
            }
        }
    }
    pos_ += longest;
    return longest > 0;
}

int TDateTimeScanner::ScanDayHalf() {
    SkipBlanks();
    struct TMarker {
        QStringView text;
        int half;
    };
    TMarker markers[] = {{settings_.TimeAMString, 1},
                         {settings_.TimePMString, 2},
                         {u"AM", 1},
                         {u"PM", 2},
                         {u"A", 1},
                         {u"P", 2}};
    // Longer markers go first, otherwise "A" would match "AM" and leave the "M" unread. The stable
    // sort keeps the settings' strings ahead of the built-in ones of equal length.
    std::stable_sort(std::begin(markers), std::end(markers),
                     [](const TMarker& a, const TMarker& b) { return a.text.size() > b.text.size(); });
    for (const TMarker& marker : markers) {
        if (!marker.text.isEmpty() && StartsWithNoCase(text_, pos_, marker.text)) {
            pos_ += marker.text.size();
            return marker.half;
        }
    }
    return 0;
}

bool TDateTimeScanner::ScanDate(TDateTime& value) {
    TDatePart parts[3];
    int count = 0;
    if (!ScanDatePart(parts[count++]))
        return false;
    while (count < 3 && ScanDateSeparator())
        if (!ScanDatePart(parts[count++]))
            return false;
    if (count < 2)
        return false;

    // Places of day, month and year: three parts in the order of the format; two parts are
    // day and month (month first unless the format starts with the day) of the current year.
    static constexpr int kPlaces[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    const TDateOrder order = DateOrderOf(settings_.ShortDateFormat);
    // Two parts in a YMD format use the MDY row, because the YMD row would take the day from the
    // third part, which was not read: "3/4" is then 4 March. Both rows used for two parts put the
    // year in that third place, filled in below.
    const int* places = kPlaces[count == 3 || order == TDateOrder::DMY ? int(order) : 1];
    const TDatePart day = parts[places[0]];
    const TDatePart month = parts[places[1]];
    TDatePart year = parts[places[2]];
    if (count == 2) {
        int currentMonth, currentDay;
        DecodeDate(Date(), year.value, currentMonth, currentDay);
        // Marks the year as complete, so it is not expanded as a two-digit one.
        year.digits = 4;
    }
    if (year.digits == 0 || day.digits == 0)
        return false;  // a month name in the place of a number
    // Goes by the digits written, not the value: "99" is expanded, but "0099" stays the year 99.
    if (year.digits <= 2)
        year.value = ExpandTwoDigitYear(year.value);
    return TryEncodeDate(year.value, month.value, day.value, value);
}

bool TDateTimeScanner::ScanTime(TDateTime& value) {
    // A marker may stand before or after the time; the one in front is tried first, and the end is
    // looked at when there was none.
    int half = ScanDayHalf();
    int hour, minute = 0, second = 0, msec = 0, digits;
    SkipBlanks();
    if (!ScanNumber(hour, digits))
        return false;
    const bool hasMinutes = ScanChar(settings_.TimeSeparator);
    if (hasMinutes) {
        if (!ScanNumber(minute, digits))
            return false;
        if (ScanChar(settings_.TimeSeparator)) {
            if (!ScanNumber(second, digits))
                return false;
            if (ScanChar(settings_.DecimalSeparator) || ScanChar(u'.')) {
                if (!ScanNumber(msec, digits) || digits > 3)
                    return false;
                // Scales by the digits written: ".5" is 500 ms, ".25" is 250 and ".125" is 125.
                msec *= digits == 1 ? 100 : digits == 2 ? 10 : 1;  // a fraction of a second
            }
        }
    }
    if (half == 0)
        half = ScanDayHalf();
    if (!hasMinutes && half == 0)
        return false;  // a lone number is not a time
    if (half != 0) {
        if (hour > 12)
            return false;
        // 12 AM becomes 0 and 12 PM stays 12, while 3 PM becomes 15. Minutes, seconds and unmarked
        // hours are range-checked by TryEncodeTime.
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, msec, value);
}

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    // The difference of Julian days is a whole number: 2000-01-01 is 2451545 - 2415019 = 36526.
    // value is left alone when the date is refused.
    value = double(QDate(year, month, day).toJulianDay() - kJulianDayOfZero);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    // 1000.0 moves the sum into floating point before the division: 06:00 is 21600000 ms, and
    // divided by the day's length gives 0.25.
    value = ((hour * 60 + minute) * 60 + second) * 1000.0 + msec;
    value /= double(kMSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime value;
    if (!TryEncodeDate(year, month, day, value))
        throw Exception(QStringLiteral("Invalid argument to date encode"));
    return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime value;
    if (!TryEncodeTime(hour, minute, second, msec, value))
        throw Exception(QStringLiteral("Invalid argument to time encode"));
    return value;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    // Expects a whole date and a time from 0 up to 1. Day -1 at 06:00 is -1 - 0.25 = -1.25, which
    // Split takes apart again.
    return date < 0 ? date - time : date + time;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    // Takes the day after rounding, so 1.99999999999 decodes as day 2, matching the 00:00 that
    // DecodeTime gives for it.
    QDate::fromJulianDay(Split(value).day + kJulianDayOfZero).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    const int msecOfDay = Split(value).msecOfDay;
    hour = msecOfDay / 3600000;
    minute = msecOfDay / 60000 % 60;
    second = msecOfDay / 1000 % 60;
    msec = msecOfDay % 1000;
}

TDateTime Now() {
    return Clock() ? Clock()() : SystemNow();
}

TDateTime Date() {
    // Truncation rather than flooring, as the whole part of a negative value is its day: -1.25
    // belongs to day -1.
    return std::trunc(Now());
}

void SetClock(std::function<TDateTime()> clock) {
    Clock() = std::move(clock);
}

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings) {
    TDateTimeWriter writer(value, settings);
    writer.Append(format.isEmpty() ? QStringView(u"c") : QStringView(format), 0);
    return writer.Result();
}

QString DateToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(QStringLiteral("ddddd"), value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(QStringLiteral("tt"), value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime(QStringLiteral("c"), value, settings);
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings) {
    // time starts at 0, so a text with a date alone gives midnight of that day.
    TDateTime date, time = 0;
    TDateTimeScanner withDate(text, settings);
    // The end is tested before a time is looked for, and again after it, so leftover text makes
    // this reading fail. "10:30" fails here when ":" is not the date separator, as a single number
    // is no date, and is read as a time below.
    if (withDate.ScanDate(date) && (withDate.AtEnd() || (withDate.ScanTime(time) && withDate.AtEnd()))) {
        value = ComposeDateTime(date, time);
        return true;
    }
    TDateTimeScanner timeOnly(text, settings);
    if (timeOnly.ScanTime(time) && timeOnly.AtEnd()) {
        value = time;
        return true;
    }
    return false;
}

TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings) {
    TDateTime value;
    if (!TryStrToDateTime(text, value, settings))
        throw Exception(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return value;
}

/*
 * Checks the translation of Qt date and time patterns into the letters used by TFormatSettings,
 * and the settings themselves. These come from three sources: the fixed invariant set, a QLocale,
 * and the settings shared by the whole process. The locale cases also show translated patterns in
 * their results. The last test changes the shared settings and has to put them back for whatever
 * runs later in the same process.
 */
#include "platform/core/FormatSettings.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

// Without this overload GoogleTest would treat a QString as a container and print it character by
// character.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

TEST(FormatFromQtPattern, TranslatesLettersAndQuotesLiterals) {
    // Minutes become n because m stands for the month: HH:mm gives hh:nn. A quoted literal takes
    // in the spaces next to it, so HH 'h' mm becomes hh" h "nn. Double quotes are used unless the
    // literal contains one itself; then single quotes enclose it.
    const struct {
        const char16_t* qt;
        const char16_t* expected;
    } cases[] = {
        {u"dd.MM.yyyy", u"dd.mm.yyyy"},
        {u"M/d/yy", u"m/d/yy"},
        {u"HH:mm:ss.zzz", u"hh:nn:ss.zzz"},
        {u"h:mm AP", u"h:nn ampm"},
        {u"h:mm:ss ap", u"h:nn:ss ampm"},
        {u"HH:mm:ss t", u"hh:nn:ss"},  // the time zone has no letter here
        {u"t HH:mm:ss", u"hh:nn:ss"},
        {u"dddd, d. MMMM yyyy", u"dddd, d. mmmm yyyy"},
        {u"HH 'h' mm", u"hh\" h \"nn"},
        {u"'It''s' h", u"\"It's \"h"},
        {u"'say \"hi\"' h", u"'say \"hi\" 'h"},
        {u"yyyy'年'M'月'", u"yyyy年m月"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFromQtPattern(QString::fromUtf16(c.qt)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.qt).toStdString();
}

// The name arrays count from zero and the week starts on Sunday, so index 10 is November and day 6
// is Saturday.
TEST(TFormatSettings, InvariantIsEnglishWithPointAndSlash) {
    const TFormatSettings s = TFormatSettings::Invariant();
    EXPECT_EQ(s.DecimalSeparator, u'.');
    EXPECT_EQ(s.ThousandSeparator, u',');
    EXPECT_EQ(s.DateSeparator, u'/');
    EXPECT_EQ(s.TimeSeparator, u':');
    EXPECT_EQ(s.ShortDateFormat, "MM/dd/yyyy");
    EXPECT_EQ(s.LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(s.TimeAMString, "AM");
    EXPECT_EQ(s.TimePMString, "PM");
    EXPECT_EQ(s.ShortMonthNames[10], "Nov");
    EXPECT_EQ(s.LongMonthNames[0], "January");
    EXPECT_EQ(s.ShortDayNames[0], "Sun");
    EXPECT_EQ(s.LongDayNames[6], "Saturday");
}

// The expected texts rest on the locale data that comes with Qt, so another Qt version may call
// for other values here.
TEST(TFormatSettings, FromLocaleTakesSeparatorsFormatsAndNames) {
    const struct {
        const char* locale;
        char16_t decimal, thousand, date, time;
        const char16_t* shortDate;
        const char16_t* shortTime;
        const char16_t* longMonthOfNovember;
        const char16_t* longSunday;
    } cases[] = {
        {"de_DE", u',', u'.', u'.', u':', u"dd.mm.yy", u"hh:nn", u"November", u"Sonntag"},
        {"en_US", u'.', u',', u'/', u':', u"m/d/yy", u"h:nn ampm", u"November", u"Sunday"},
        {"fi_FI", u',', u'\u00A0', u'.', u'.', u"d.m.yyyy", u"h.nn", u"marraskuuta", u"sunnuntaina"},
        {"fr_CA", u',', u'\u00A0', u'-', u':', u"yyyy-mm-dd", u"hh\" h \"nn", u"novembre", u"dimanche"},
        {"ar_EG", u'\u066B', u'\u066C', u'/', u':', u"d\u200F/m\u200F/yyyy", u"h:nn ampm", u"نوفمبر",
         u"الأحد"},
        {"C", u'.', u',', u' ', u':', u"d mmm yyyy", u"hh:nn:ss", u"November", u"Sunday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale = QString::fromLatin1(c.locale) == "C" ? QLocale::c() : QLocale(c.locale);
        const TFormatSettings s = TFormatSettings::FromLocale(locale);
        EXPECT_EQ(s.DecimalSeparator, c.decimal);
        EXPECT_EQ(s.ThousandSeparator, c.thousand);
        EXPECT_EQ(s.DateSeparator, c.date);
        EXPECT_EQ(s.TimeSeparator, c.time);
        EXPECT_EQ(s.ShortDateFormat, QString::fromUtf16(c.shortDate));
        EXPECT_EQ(s.ShortTimeFormat, QString::fromUtf16(c.shortTime));
        EXPECT_EQ(s.LongMonthNames[10], QString::fromUtf16(c.longMonthOfNovember));
        EXPECT_EQ(s.LongDayNames[0], QString::fromUtf16(c.longSunday));
        // A time zone letter of the Qt pattern must not be left in the long format.
        EXPECT_FALSE(s.LongTimeFormat.contains(u't'));
    }
}

TEST(TFormatSettings, ProcessSettingsCanBeReplaced) {
    const TFormatSettings saved = FormatSettings();
    TFormatSettings pinned = TFormatSettings::Invariant();
    pinned.DecimalSeparator = u',';
    SetFormatSettings(pinned);
    // A failed EXPECT lets the test go on, so the restoring call below is still reached; an ASSERT
    // here would skip it.
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
    SetFormatSettings(saved);
    EXPECT_EQ(FormatSettings().DecimalSeparator, saved.DecimalSeparator);
}

}  // namespace

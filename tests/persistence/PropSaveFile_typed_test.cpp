/*
 * Checks how TPropSaveFile turns typed values into INI text and how it reads such text back. Most
 * tests go one way at a time: they write through a typed method and compare the raw text, or put
 * raw lines in with WriteSection and read them through a typed method. Round trips cover the cases
 * where no precision or type may be lost. Number and date formats come from format settings shared
 * by the whole process, so the fixture pins them before each test and puts the old ones back
 * afterwards. WriteSection merges into what a section already holds, so later steps of a test can
 * still see keys of earlier ones.
 */
#include "persistence/PropSaveFile.h"

#include "platform/core/FormatSettings.h"
#include "platform/gui/TFont.h"
#include "PropSaveFixture.h"

#include <QDateTime>
#include <QLocale>
#include <limits>

namespace {

// A store without file and with pinned format settings: ',' decimals, day.month.year dates.
class TypedValues : public PropSaveFixture {
protected:
    void SetUp() override {
        PropSaveFixture::SetUp();
        // Copied before the settings are replaced; TearDown hands this copy back, otherwise tests
        // that run later in the same process would inherit comma decimals.
        savedSettings_ = FormatSettings();
        TFormatSettings settings = TFormatSettings::Invariant();
        settings.DecimalSeparator = u',';
        settings.ThousandSeparator = u'.';
        settings.DateSeparator = u'.';
        // The slash stands for DateSeparator, so with '.' set above 5 March 2024 becomes
        // 05.03.2024. In the time format nn means minutes, since mm is taken by the month.
        settings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        settings.LongTimeFormat = QStringLiteral("hh:nn:ss");
        SetFormatSettings(settings);
    }
    void TearDown() override {
        SetFormatSettings(savedSettings_);
        PropSaveFixture::TearDown();
    }

    // The stored text of a key, as it stands in the file.
    QString Stored(const QString& section, const QString& ident) {
        // ReadSection returns the lines with their escapes still in place and raises no
        // OnReadValue event, so this helper can look at the store while a handler is installed.
        // The "<missing>" text keeps an absent key apart from a key stored with an empty value.
        TStringList lines;
        file_.ReadSection(section, lines);
        const int index = lines.IndexOfName(ident);
        return index < 0 ? QStringLiteral("<missing>") : lines.ValueFromIndex(index);
    }

    TPropSaveFile file_{nullptr};

private:
    TFormatSettings savedSettings_;
};

// A tab is stored as its character code between "_#" and "_". The escape sequence itself is not
// escaped in turn, so the same characters typed into a file by hand decode to a tab as well.
TEST_F(TypedValues, TabsAreEscapedInTheFileOnly) {
    file_.WriteString("S", "K", "a\tb\tc");
    EXPECT_EQ(Stored("S", "K"), "a_#9_b_#9_c");
    EXPECT_EQ(file_.ReadString("S", "K", ""), "a\tb\tc");
    file_.WriteSection("S", TStringList(QStringList{"Typed=x_#9_y"}));
    EXPECT_EQ(file_.ReadString("S", "Typed", ""), "x\ty") << "a user's _#9_ reads as a tab";
    // The default passes through the same decoding as a stored value, so a caller's default
    // containing _#9_ does not come back literally.
    EXPECT_EQ(file_.ReadString("S", "Missing", "d_#9_"), "d\t");
}

TEST_F(TypedValues, NumbersAndFlagsReadFromStoredTexts) {
    // The defaults 7 and 9 occur nowhere among the parsed results, so seeing one of them means the
    // text was rejected. A word keeps the low 16 bits: -5 becomes 65536 - 5 = 65531, and 65537
    // becomes 1. A flag is true for a nonzero number, while the word "true" is no number and gives
    // the default. Hexadecimal is accepted after 0x, 0X or $, but a bare "0x" or trailing letters
    // as in "12abc" reject the whole text.
    const struct {
        const char* stored;
        int integer;   // default 7
        bool flag;     // default false
        quint16 word;  // default 9
    } cases[] = {
        {"42", 42, true, 42},   {"-5", -5, true, 65531}, {"0", 0, false, 0},  {"0x1F", 31, true, 31},
        {"0X1f", 31, true, 31}, {"$1F", 31, true, 31},   {"0x", 7, false, 9}, {"12abc", 7, false, 9},
        {"", 7, false, 9},      {"true", 7, false, 9},   {"2", 2, true, 2},   {"65537", 65537, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // WriteSection takes the line as raw text, bypassing the typed writers, and replaces the K
        // of the round before.
        file_.WriteSection("S", TStringList(QStringList{QStringLiteral("K=") + c.stored}));
        EXPECT_EQ(file_.ReadInteger("S", "K", 7), c.integer);
        EXPECT_EQ(file_.ReadBool("S", "K", false), c.flag);
        EXPECT_EQ(file_.ReadWord("S", "K", 9), c.word);
    }
    EXPECT_EQ(file_.ReadInteger("S", "Missing", 7), 7);
    EXPECT_TRUE(file_.ReadBool("S", "Missing", true));
}

// Only the float follows the pinned settings, with its decimal comma. Dates are written as
// year-month-day although ShortDateFormat says otherwise, and a date at midnight is stored without
// a time part.
TEST_F(TypedValues, WritesUseTheDocumentedTexts) {
    file_.WriteBool("S", "True", true);
    file_.WriteBool("S", "False", false);
    file_.WriteInteger("S", "Negative", -12);
    file_.WriteWord("S", "Word", 65535);
    file_.WriteFloat("S", "Float", 1.5);
    file_.WriteFloat("S", "Big", 1e20);
    file_.WriteDateTime("S", "Date", EncodeDate(2024, 3, 5));
    file_.WriteDateTime("S", "DateTime", EncodeDate(2024, 3, 5) + EncodeTime(13, 45, 30, 0));
    // The comparison covers the whole text, so it also fixes the order of the keys, which is the
    // order of writing. The final LF comes from the blank line that GetStrings puts after a
    // section.
    EXPECT_EQ(IniText(file_),
              "[S]\nTrue=1\nFalse=0\nNegative=-12\nWord=65535\nFloat=1,5\n"
              "Big=1E20\nDate=2024-03-05\nDateTime=2024-03-05 13:45:30\n");
}

TEST_F(TypedValues, FloatsAndDatesReadBackUnderTheSameSettings) {
    // 0.1 and 1/3 have no exact binary form, and the comparison below is exact, so the writer must
    // store enough digits to rebuild the very same double.
    for (const double value : {0.1, -2.5e-7, 123456789.125, 1.0 / 3.0}) {
        file_.WriteFloat("S", "F", value);
        EXPECT_EQ(file_.ReadFloat("S", "F", 0), value) << Stored("S", "F").toStdString();
    }
    const TDateTime moment = EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0);
    file_.WriteDateTime("S", "D", moment);
    EXPECT_DOUBLE_EQ(file_.ReadDateTime("S", "D", 0), moment);

    // These texts do not parse under the pinned settings: the first has a point where a comma is
    // expected, the second has 31 as its month. Each read must give its default, and -1 and 2 are
    // chosen so that they cannot be mistaken for a partly parsed value.
    file_.WriteSection("S", TStringList(QStringList{"F=1.5", "D=2024-31-05"}));
    EXPECT_EQ(file_.ReadFloat("S", "F", -1), -1) << "another decimal separator";
    EXPECT_EQ(file_.ReadDateTime("S", "D", 2), 2) << "no such month";
}

// Each date is written under one set of settings and read under another, in all nine pairings.
// This holds only as long as the stored form does not depend on the settings. Text in the current
// settings' own date format must be readable as well.
TEST_F(TypedValues, DatesReadBackExactlyWhateverTheLocaleAndOlderLocaleTextsStillRead) {
    TFormatSettings german = TFormatSettings::Invariant();
    german.DateSeparator = u'.';
    german.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    TFormatSettings twoDigitYears = TFormatSettings::Invariant();
    // With a two-digit year, 1924 would be stored as 24 and its century lost, so a writer that
    // followed this format would fail on the first moment below.
    twoDigitYears.ShortDateFormat = QStringLiteral("m/d/yy");
    const TFormatSettings cLocale = TFormatSettings::FromLocale(QLocale::c());
    // The third moment lies before day zero of TDateTime, 30 December 1899. Such days are negative
    // while their time of day still counts forward, so ComposeDateTime joins the parts where a
    // plain sum would give another time. Its 125 milliseconds must also survive in the text.
    const TDateTime moments[] = {EncodeDate(1924, 3, 5), EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 58, 0),
                                 ComposeDateTime(EncodeDate(1850, 7, 1), EncodeTime(6, 0, 0, 125))};
    for (const TFormatSettings& writer : {german, twoDigitYears, cLocale})
        for (const TFormatSettings& reader : {german, twoDigitYears, cLocale})
            for (const TDateTime moment : moments) {
                SetFormatSettings(writer);
                file_.WriteDateTime("S", "D", moment);
                // The settings change between the write and the read; if they stayed the same, a
                // format that depends on them would pass unnoticed.
                SetFormatSettings(reader);
                EXPECT_DOUBLE_EQ(file_.ReadDateTime("S", "D", 0), moment) << Stored("S", "D").toStdString();
            }
    SetFormatSettings(german);
    // The old text is put in raw, because WriteDateTime no longer produces this form. It reads as
    // 5 March, not 3 May, since the german settings put the day first.
    file_.WriteSection("S", TStringList(QStringList{"Old=05.03.1924 13:45:30"}));
    EXPECT_EQ(file_.ReadDateTime("S", "Old", 0), EncodeDate(1924, 3, 5) + EncodeTime(13, 45, 30, 0));
}

TEST_F(TypedValues, IntegersReadBackWhatWasWritten) {
    // An unsigned int is stored as the signed number with the same 32 bits: 4000000000 -
    // 4294967296 = -294967296. The smallest int is spelled -2147483647 - 1 because the literal
    // 2147483648 does not fit an int.
    const struct {
        const char* what;
        QVariant value;
        const char* stored;
    } cases[] = {
        {"int", QVariant(-2147483647 - 1), "-2147483648"},
        {"unsigned int beyond 31 bits", QVariant(4000000000u), "-294967296"},
        {"64-bit integer", QVariant(qint64(1) << 40), "1099511627776"},
        {"smallest 64-bit integer", QVariant(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file_.WriteVariant("S", "K", c.value);
        EXPECT_EQ(Stored("S", "K"), c.stored);
        // The default carries only a type, and ReadVariant decodes by that type. This is how the
        // stored -294967296 turns back into the unsigned 4000000000 and not into a negative int.
        const QVariant read = file_.ReadVariant("S", "K", QVariant(c.value.metaType()));
        EXPECT_EQ(read.metaType(), c.value.metaType());
        EXPECT_EQ(read, c.value);
    }
    // K still holds the last case of the loop, the smallest 64-bit integer. ReadInteger rejects it
    // and gives the default instead of cutting it down to 32 bits.
    EXPECT_EQ(file_.ReadInteger("S", "K", 7), 7) << "a 64-bit value is no 32-bit integer";
}

// CR and LF are escaped one by one, so "\r\n" becomes _#13__#10_, and a lone LF or CR keeps its
// own form and reads back unchanged.
TEST_F(TypedValues, LineBreaksAreEscapedSoAValueCannotStartASectionOfItsOwn) {
    const QString hostile = QStringLiteral("x\r\n[Injected]\r\nEvil=1\nlast\r");
    file_.WriteString("S", "K", hostile);
    EXPECT_EQ(Stored("S", "K"), "x_#13__#10_[Injected]_#13__#10_Evil=1_#10_last_#13_");
    // A second store is filled from the lines of the first, so the check covers the parsing of the
    // text and not just what the first store holds in memory.
    TPropSaveFile reread(nullptr);
    TStringList lines;
    file_.GetStrings(lines);
    reread.SetStrings(lines);
    EXPECT_FALSE(reread.SectionExists("Injected"));
    EXPECT_EQ(reread.ReadString("S", "K", ""), hostile);
    reread.SetDisableAll(true);
}

// The type held by the variant picks the same text form as the matching typed writer: the double
// gets the pinned comma, the date its year-month-day form, the string its escapes. An unsigned
// 64-bit value keeps its full range, unlike the unsigned int, which is stored as signed.
TEST_F(TypedValues, VariantTypeChoosesTheEncoding) {
    const struct {
        const char* what;
        QVariant value;
        const char* stored;
    } cases[] = {
        {"int", QVariant(-3), "-3"},
        {"unsigned int beyond 31 bits", QVariant(4000000000u), "-294967296"},
        {"64-bit integer", QVariant(qint64(1) << 40), "1099511627776"},
        {"byte", QVariant::fromValue(quint8(200)), "200"},
        {"double", QVariant(0.25), "0,25"},
        {"bool", QVariant(true), "1"},
        {"date", QVariant(QDate(2020, 1, 2)), "2020-01-02"},
        {"string with tab", QVariant(QStringLiteral("x\ty")), "x_#9_y"},
        {"unsigned 64-bit", QVariant(quint64(18446744073709551615ull)), "18446744073709551615"},
        {"empty", QVariant(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file_.WriteVariant("S", "K", c.value);
        EXPECT_EQ(Stored("S", "K"), c.stored);
    }
    // The last round stored an empty QVariant, so K exists with an empty text at this point. A
    // null variant is something else: it deletes the key, and the read below then falls back to
    // the default and its int type.
    file_.WriteVariant("S", "K", NullVariant());
    EXPECT_FALSE(file_.ValueExists("S", "K"));
    EXPECT_EQ(file_.ReadVariant("S", "K", QVariant(5)).typeId(), QMetaType::Int);
}

// The write handler runs before escaping and the read handler after unescaping, so both see real
// tabs. What a handler leaves in value is what gets stored or returned: 4 is stored for Number,
// and the read gives 4 + 1 = 5.
TEST_F(TypedValues, EventsSeeUnescapedValuesAndMayChangeThem) {
    QStringList seen;
    file_.OnWriteValue = [&](const QString& section, const QString& ident, QVariant& value) {
        // Recorded before the change below, so the list shows the value the caller passed in,
        // "a\tb", and not the upper-case text that is stored.
        seen << section + u'/' + ident + u'=' + value.toString();
        if (ident == u"Upper")
            value = value.toString().toUpper();
    };
    file_.OnReadValue = [&](const QString&, const QString& ident, QVariant& value) {
        seen << QStringLiteral("read ") + ident + u'=' + value.toString();
        if (ident == u"Number")
            value = value.toInt() + 1;
    };
    file_.WriteString("S", "Upper", "a\tb");
    file_.WriteInteger("S", "Number", 4);
    EXPECT_EQ(Stored("S", "Upper"), "A_#9_B");
    EXPECT_EQ(file_.ReadString("S", "Upper", ""), "A\tB");
    EXPECT_EQ(file_.ReadInteger("S", "Number", 0), 5);
    EXPECT_EQ(seen, (QStringList{"S/Upper=a\tb", "S/Number=4", "read Upper=A\tB", "read Number=4"}));
}

TEST_F(TypedValues, WriteHandlerReturningNullTurnsWritesIntoDeletions) {
    file_.WriteString("S", "Text", "old");
    file_.WriteInteger("S", "Number", 1);
    // Installed only after two ordinary writes, so there are keys to delete. From here on a write
    // to an existing key removes it, and a write to a new key such as NewFlag creates nothing.
    file_.OnWriteValue = [](const QString&, const QString&, QVariant& value) { value = NullVariant(); };
    file_.WriteString("S", "Text", "new");
    file_.WriteInteger("S", "Number", 2);
    file_.WriteBool("S", "NewFlag", true);
    // A section counts as existing only while it holds a key, even though its header is still part
    // of the text.
    EXPECT_FALSE(file_.SectionExists("S"));
    EXPECT_EQ(IniText(file_), "[S]\n") << "the emptied section stays in the text";
}

TEST_F(TypedValues, SectionsAndKeys) {
    file_.WriteString("A", "K1", "1");
    file_.WriteString("A", "K2", "2");
    // The lines merge into the section: K1 is replaced where it stands, K2 stays, and new keys go
    // to the end. A line without '=' becomes a key with an empty value, and K3 is split at its
    // first '=', so its value is "x=y". The lookups below also show that section and key names
    // ignore case.
    file_.WriteSection("A", TStringList(QStringList{"K1=one", "Bare", "K3=x=y"}));
    TStringList lines;
    file_.ReadSection("a", lines);
    EXPECT_EQ(lines.Lines(), (QStringList{"K1=one", "K2=2", "Bare=", "K3=x=y"}));
    EXPECT_TRUE(file_.ValueExists("A", "k3"));
    file_.DeleteKey("A", "K1");
    EXPECT_FALSE(file_.ValueExists("A", "K1"));
    for (const char* key : {"K2", "Bare", "K3"})
        file_.DeleteKey("A", key);
    EXPECT_FALSE(file_.SectionExists("A"));
    file_.WriteString("B", "K", "v");
    file_.EraseSection("b");
    EXPECT_FALSE(file_.SectionExists("B"));
    // Clear must leave no text at all, not even the header of a section that was emptied key by
    // key.
    file_.Clear();
    EXPECT_EQ(IniText(file_), "");
}

TEST_F(TypedValues, SectionMasks) {
    const QStringList sections{"Form1.Edit", "form1.Grid", "Main", "Mainly", "Other"};
    // A mask must match the whole section name, ignoring case: "main" takes Main but not Mainly,
    // while "?ain*" takes both. An empty mask list matches nothing, so erasing with masks then
    // keeps every section, and erasing except masks removes them all.
    const struct {
        bool except;
        QStringList masks;
        QStringList left;
    } cases[] = {
        {true, {"FORM1.*", "main"}, {"Form1.Edit", "form1.Grid", "Main"}},
        {false, {"FORM1.*", "main"}, {"Mainly", "Other"}},
        {false, {"?ain*", "[o]ther"}, {"Form1.Edit", "form1.Grid"}},
        {false, {}, sections},
        {true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.masks.join(u',').toStdString());
        file_.Clear();
        for (const QString& section : sections)
            file_.WriteString(section, "K", "v");
        if (c.except)
            file_.EraseSectionExceptMasks(c.masks);
        else
            file_.EraseSectionWithMasks(c.masks);
        QStringList left;
        for (const QString& section : sections)
            if (file_.SectionExists(section))
                left << section;
        EXPECT_EQ(left, c.left);
    }
}

// The mask is compared with the whole "name=value" line, ignoring case. "name=b*" fits both Second
// and Third, and the earlier section wins; no match gives an empty string.
TEST_F(TypedValues, SectionFromLineIsTheFirstSectionHoldingAMatchingLine) {
    file_.WriteString("First", "Name", "Alpha");
    file_.WriteString("Second", "Name", "Beta");
    file_.WriteString("Third", "Name", "Beta");
    EXPECT_EQ(file_.GetSectionFromLine("name=b*"), "Second");
    EXPECT_EQ(file_.GetSectionFromLine("*=Alpha"), "First");
    EXPECT_EQ(file_.GetSectionFromLine("Name=Gamma"), "");
}

TEST_F(TypedValues, StringsInAndOutAppendAndReplace) {
    TPropSaveFile fresh(nullptr);
    // Spaces around the key and the value are dropped, so " K = v " comes back as "K=v". T has no
    // keys, yet its header is kept. GetStrings then appends to the caller's list, leaving "kept"
    // in front.
    fresh.SetStrings(TStringList(QStringList{"[S]", " K = v ", "[T]"}));
    TStringList lines(QStringList{"kept"});
    fresh.GetStrings(lines);
    EXPECT_EQ(lines.Lines(), (QStringList{"kept", "[S]", "K=v", "", "[T]", ""}));
    EXPECT_EQ(fresh.GetFileName(), QString());
}

// ItemsCount decides what a read does. If it is present, the list is replaced, with an empty
// string for each item not stored; if it is absent, the list stays as it was. An empty list
// therefore has to be stored as ItemsCount=0, or reading it back would not clear the target.
TEST_F(TypedValues, StringLists) {
    file_.WriteStrings("L", TStringList(QStringList{"one", "tab\there", ""}));
    EXPECT_EQ(IniText(file_), "[L]\nItemsCount=3\nItem0=one\nItem1=tab_#9_here\nItem2=\n");
    TStringList read(QStringList{"old"});
    file_.ReadStrings("L", read);
    EXPECT_EQ(read.Lines(), (QStringList{"one", "tab\there", ""}));

    file_.DeleteStrings("L");
    EXPECT_FALSE(file_.SectionExists("L"));
    read = TStringList(QStringList{"untouched"});
    file_.ReadStrings("L", read);
    EXPECT_EQ(read.Lines(), QStringList{"untouched"}) << "no ItemsCount";

    file_.WriteSection("L", TStringList(QStringList{"ItemsCount=3", "Item0=first"}));
    file_.ReadStrings("L", read);
    EXPECT_EQ(read.Lines(), (QStringList{"first", "", ""}));

    // Item0 from the step above must go first, because the exact text is compared next.
    file_.EraseSection("L");
    file_.WriteStrings("L", TStringList());
    EXPECT_EQ(IniText(file_), "[L]\nItemsCount=0\n");
    file_.ReadStrings("L", read);
    EXPECT_TRUE(read.IsEmpty());
}

// The count itself passes through the handler before the items. An item with no stored line
// arrives as an empty value, and the handler may supply its text, as it does here for Item0.
TEST_F(TypedValues, ReadHandlerSeesEveryItemOfAListTheMissingOnesToo) {
    file_.WriteSection("L", TStringList(QStringList{"ItemsCount=3", "Item1=b_#9_c"}));
    QStringList seen;
    file_.OnReadValue = [&](const QString&, const QString& ident, QVariant& value) {
        seen << ident + u'=' + value.toString();
        if (ident == u"Item0")
            value = QStringLiteral("filled in");
    };
    TStringList read;
    file_.ReadStrings("L", read);
    EXPECT_EQ(seen, (QStringList{"ItemsCount=3", "Item0=", "Item1=b\tc", "Item2="}));
    EXPECT_EQ(read.Lines(), (QStringList{"filled in", "b\tc", ""}));
}

// Writing divides height and size by the ratio, reading multiplies them by it. The colour is
// stored as a signed number: 0xFF000008 is 4278190088, less 4294967296 gives -16777208. Both style
// flags go into one number.
TEST_F(TypedValues, FontsScaleWithTheRatioRoundingHalfToEven) {
    TFont font;
    font.SetCharset(Graphics::EASTEUROPE_CHARSET);
    font.SetColor(TColor(0xFF000008));  // a system colour: negative
    font.SetName("Tahoma");
    font.SetHeight(-15);
    font.SetStyle(Graphics::fsBold | Graphics::fsStrikeOut);
    file_.WriteFont("F", font, 2.0);
    // An ASSERT, because the stored FontSize of 6 expected below is derived from this 11; with
    // another size that comparison would mean nothing.
    ASSERT_EQ(font.Size(), 11);
    // -15 / 2 and 11 / 2 both fall on a half: -7.5 goes to -8, 5.5 to 6.
    EXPECT_EQ(IniText(file_),
              "[F]\nFontCharset=238\nFontColor=-16777208\nFontName=Tahoma\n"
              "FontHeight=-8\nFontSize=6\nFontStyle=9\n");

    TFont read;
    // The stored height -8 times 1.5 gives -12, with no rounding involved.
    file_.ReadFont("F", read, 1.5);
    EXPECT_EQ(read.Charset(), Graphics::EASTEUROPE_CHARSET);
    EXPECT_EQ(read.Color(), TColor(0xFF000008));
    EXPECT_EQ(read.Name(), "Tahoma");
    EXPECT_EQ(read.Height(), -12) << "the height wins over the size";
    EXPECT_EQ(read.Style(), Graphics::fsBold | Graphics::fsStrikeOut);

    file_.DeleteFont("F");
    EXPECT_FALSE(file_.SectionExists("F"));
    // With no FontHeight stored the size is used: 3 times 1.5 is 4.5, which goes to 4.
    file_.WriteSection("F", TStringList(QStringList{"FontSize=3"}));
    TFont sized;
    sized.SetStyle(Graphics::fsItalic);
    file_.ReadFont("F", sized, 1.5);
    EXPECT_EQ(sized.Size(), 4) << "4.5 rounds to even";
    EXPECT_EQ(sized.Style(), Graphics::fsItalic) << "no FontStyle: the style stays";
}

// The scaled value is clamped to the int range instead of wrapping. Reading gives -2000000000 *
// 1.5 = -3000000000, below the smallest int; writing gives 2000000000 / 0.5 = 4000000000, above
// the largest.
TEST_F(TypedValues, FontSizesScaledBeyondTheIntegersStopAtTheirEnds) {
    file_.WriteSection("F", TStringList(QStringList{"FontHeight=-2000000000"}));
    TFont read;
    file_.ReadFont("F", read, 1.5);
    EXPECT_EQ(read.Height(), std::numeric_limits<int>::min());

    TFont font;
    font.SetHeight(2000000000);
    file_.WriteFont("W", font, 0.5);
    EXPECT_EQ(file_.ReadInteger("W", "FontHeight", 0), std::numeric_limits<int>::max());
}

}  // namespace

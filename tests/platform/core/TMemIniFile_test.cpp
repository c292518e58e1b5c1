/*
 * Pins down how the in-memory INI store keeps, parses and saves its text. The first tests fill a
 * store through WriteString or SetText and compare listings, single reads and the text it
 * produces. The parameterised parsing cases feed raw text in and compare the normal form that
 * comes out, which must parse to itself. The file tests work in a temporary directory and compare
 * bytes on disk, because encoding, byte-order mark and line breaks matter there. Changes stay in
 * memory until UpdateFile is called, so tests that check written content call it first.
 */
#include "platform/core/TMemIniFile.h"

#include "CaseName.h"
#include "FileSizeLimit.h"
#include "platform/core/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

using namespace std::literals;

namespace {

QStringList Lines(const TStringList& list) {
    return list.Lines();
}

// ReadSections fills a list passed in by the caller. This wrapper and the two below start from a
// fresh list and return a QStringList, so a test can compare the result in one expression.
QStringList Sections(const TMemIniFile& ini) {
    TStringList list;
    ini.ReadSections(list);
    return list.Lines();
}

QStringList Keys(const TMemIniFile& ini, const QString& section) {
    TStringList list;
    ini.ReadSection(section, list);
    return list.Lines();
}

QStringList Values(const TMemIniFile& ini, const QString& section) {
    TStringList list;
    ini.ReadSectionValues(section, list);
    return list.Lines();
}

// EXPECT_TRUE is used because the ASSERT macros return without a value and so cannot stand in a
// function that returns one. If the file cannot be opened, the test is marked failed and empty
// bytes come back.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The bytes go to disk unchanged, because the file is opened without QIODevice::Text. A failed
// ASSERT here leaves only this helper; the calling test runs on, already marked as failed. The
// file is closed, and its buffer flushed, when the QFile goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a fixture object of its own and so a directory of its own, removed with its
// content afterwards. Tests can therefore use fixed file names without meeting one another's
// files.
class TMemIniFileFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// ---- store semantics ---------------------------------------------------------------------

TEST(TMemIniFile, NewSectionsAndKeysAreAppendedInOrder) {
    TMemIniFile ini;
    ini.WriteString("Zeta", "b", "1");
    ini.WriteString("Alpha", "x", "2");
    // Zeta already exists, so the key joins that section, which keeps its first place although
    // Alpha was added in between.
    ini.WriteString("Zeta", "a", "3");
    ini.WriteString("Mid", "k", "4");
    EXPECT_EQ(Sections(ini), QStringList({"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(Keys(ini, "Zeta"), QStringList({"b", "a"}));
    // A blank line follows each section, the last one too.
    EXPECT_EQ(ini.Text(), "[Zeta]\r\nb=1\r\na=3\r\n\r\n[Alpha]\r\nx=2\r\n\r\n[Mid]\r\nk=4\r\n\r\n");
}

TEST(TMemIniFile, NamesAreComparedWithoutRegardToCase) {
    TMemIniFile ini;
    ini.WriteString("Form.Grid", "Width", "10");
    ini.WriteString("FORM.GRID", "width", "20");
    ini.WriteString("Ärger", "Größe", "x");
    EXPECT_EQ(Sections(ini), QStringList({"Form.Grid", "Ärger"}));   // first spelling stays
    EXPECT_EQ(Values(ini, "form.grid"), QStringList({"width=20"}));  // line replaced whole
    EXPECT_EQ(ini.ReadString("fOrM.gRiD", "WIDTH", "-"), "20");
    EXPECT_EQ(ini.ReadString("ärger", "GRÖSSE", "-"), "-");  // simple case folding: ß is not SS
    EXPECT_EQ(ini.ReadString("ÄRGER", "GRÖßE", "-"), "x");
    EXPECT_TRUE(ini.ValueExists("ÄRGER", "größe"));
    EXPECT_TRUE(ini.SectionExists("form.GRID"));
}

TEST(TMemIniFile, WritingAnExistingKeyReplacesItsLineInPlace) {
    TMemIniFile ini;
    ini.WriteString("S", "a", "1");
    ini.WriteString("S", "b", "2");
    ini.WriteString("S", "c", "3");
    ini.WriteString("S", "b", "two");
    EXPECT_EQ(Values(ini, "S"), QStringList({"a=1", "b=two", "c=3"}));
}

TEST(TMemIniFile, ReadingYieldsTheTextAfterTheFirstEqualsOrTheDefault) {
    TMemIniFile ini;
    ini.WriteString("S", "expr", "a=b=c");
    // Writing an empty value keeps the key, as the line "empty=". It does not delete it, which is
    // why the default is not returned for it below.
    ini.WriteString("S", "empty", "");
    EXPECT_EQ(ini.ReadString("S", "expr", "-"), "a=b=c");
    EXPECT_EQ(ini.ReadString("S", "empty", "-"), "");
    EXPECT_EQ(ini.ReadString("S", "missing", "-"), "-");
    EXPECT_EQ(ini.ReadString("Missing", "expr", "-"), "-");
    EXPECT_FALSE(ini.ValueExists("S", "missing"));
    EXPECT_FALSE(ini.ValueExists("Missing", "expr"));
    // ReadValue tells an empty value from a missing key.
    EXPECT_EQ(ini.ReadValue("s", "EMPTY"), std::optional<QString>(""));
    EXPECT_EQ(ini.ReadValue("S", "missing"), std::nullopt);
    EXPECT_EQ(ini.ReadValue("Missing", "expr"), std::nullopt);
}

TEST(TMemIniFile, DeletingKeysLeavesTheSectionAndErasingRemovesIt) {
    TMemIniFile ini;
    ini.WriteString("A", "k", "1");
    ini.WriteString("B", "k1", "1");
    ini.WriteString("B", "k2", "2");
    ini.WriteString("C", "k", "1");

    ini.DeleteKey("b", "K1");
    EXPECT_EQ(Values(ini, "B"), QStringList({"k2=2"}));
    ini.DeleteKey("B", "k2");
    ini.DeleteKey("B", "k2");    // absent key: nothing happens
    ini.DeleteKey("None", "k");  // absent section: nothing happens, nothing created
    // SectionExists asks for lines and not for the header: B has lost both its keys and counts as
    // absent, yet it is still listed and still written as a bare "[B]".
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(Sections(ini), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ini.Text(), "[A]\r\nk=1\r\n\r\n[B]\r\n\r\n[C]\r\nk=1\r\n\r\n");

    ini.EraseSection("a");
    ini.EraseSection("None");
    EXPECT_EQ(Sections(ini), QStringList({"B", "C"}));
    EXPECT_EQ(ini.ReadString("A", "k", "-"), "-");

    ini.WriteString("A", "k", "new");  // comes back at the end, without its old lines
    EXPECT_EQ(Sections(ini), QStringList({"B", "C", "A"}));
    EXPECT_EQ(Values(ini, "A"), QStringList({"k=new"}));
}

TEST(TMemIniFile, ListingsClearTheirListAndGetStringsAppends) {
    TMemIniFile ini;
    ini.SetText(u"[S]\r\nk=v\r\nplain line\r\n=no key\r\n");
    // The old entry must be gone after the first listing. The same list is then passed on from
    // call to call, so each one also has to clear what the one before it left.
    TStringList list(QStringList{"old"});
    ini.ReadSections(list);
    EXPECT_EQ(Lines(list), QStringList({"S"}));
    ini.ReadSection("S", list);
    EXPECT_EQ(Lines(list), QStringList({"k", ""}));  // "plain line" has no key, "=no key" an empty one
    ini.ReadSectionValues("S", list);
    EXPECT_EQ(Lines(list), QStringList({"k=v", "plain line", "=no key"}));
    // A missing section clears the list as well; the three lines of S must not remain in it.
    ini.ReadSectionValues("Missing", list);
    EXPECT_TRUE(list.IsEmpty());

    TStringList appended(QStringList{"before"});
    ini.GetStrings(appended);
    // GetStrings gives the lines of the whole text: header, lines in their order, and the blank
    // line that closes the section as the last, empty entry.
    EXPECT_EQ(Lines(appended), QStringList({"before", "[S]", "k=v", "plain line", "=no key", ""}));
}

TEST(TMemIniFile, ASectionWithOnlyAPlainLineExists) {
    TMemIniFile ini;
    // One plain line is enough for SectionExists, although it is no key and ValueExists does not
    // find it. A header with nothing below it does not count, but ReadSections lists it all the
    // same.
    ini.SetText(u"[S]\nplain\n[Empty]\n");
    EXPECT_TRUE(ini.SectionExists("S"));
    EXPECT_FALSE(ini.ValueExists("S", "plain"));
    EXPECT_FALSE(ini.SectionExists("Empty"));
    EXPECT_EQ(Sections(ini), QStringList({"S", "Empty"}));
}

TEST(TMemIniFile, ClearEmptiesAndRenameReadsNothing) {
    QTemporaryDir dir;
    const QString other = dir.filePath("other.ini");
    WriteFile(other, "[Other]\r\nk=v\r\n");

    TMemIniFile ini;
    ini.WriteString("S", "k", "v");
    // Only the name changes. The file of that name holds [Other], and the listing below shows that
    // it was neither loaded nor merged. Clear in turn empties the store and leaves the name alone.
    ini.Rename(other);
    EXPECT_EQ(ini.FileName(), other);
    EXPECT_EQ(Sections(ini), QStringList({"S"}));
    ini.Clear();
    EXPECT_TRUE(Sections(ini).isEmpty());
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(ini.FileName(), other);
}

// ---- parsing -------------------------------------------------------------------------------

struct ParseCase {
    const char* name;
    // Views carry their length, so the NUL characters in the last case belong to the text instead
    // of ending it. They point at string literals, which live as long as the program.
    std::u16string_view input;
    std::u16string_view text;  // the text the parsed store produces
};

// GoogleTest finds this function through the type of its argument and prints the short name of a
// case in place of its raw content.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class TMemIniFileParse : public ::testing::TestWithParam<ParseCase> {};

// Runs each case along three paths: SetText on the whole input, SetStrings on the same input split
// into lines, and SetText again on the text produced. A parsing rule that worked on one path only
// would show up as a difference.
TEST_P(TMemIniFileParse, ProducesTheExpectedText) {
    const ParseCase& c = GetParam();
    TMemIniFile ini;
    // The Stale section appears in no expected text, so a SetText that added to the old content
    // would fail in each case, the empty one included.
    ini.WriteString("Stale", "k", "v");  // parsing replaces the content
    ini.SetText(QStringView(c.input));
    const QString expected = QStringView(c.text).toString();
    EXPECT_EQ(ini.Text(), expected);

    TMemIniFile viaList;
    viaList.SetStrings(TStringList(TStringList::SplitLines(QStringView(c.input))));
    EXPECT_EQ(viaList.Text(), expected);

    TMemIniFile again;  // the text produced parses to itself
    again.SetText(ini.Text());
    EXPECT_EQ(again.Text(), ini.Text());
}

// Lines are judged after trimming: a leading ";" makes a comment, "[" together with a closing "]"
// makes a header, and the rest belongs to the current section. Trimming also takes control
// characters and NUL from both ends but leaves them inside. Names are matched across repeated
// headers: in "[S] k=1 j=2 K = 3 [s] J=4", "K = 3" replaces the line k=1, "[s]" leads back to S,
// and J=4 replaces j=2, which leaves K=3 and J=4 in the old places. "[]" and "[ ]" likewise name
// one section, with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Rules, TMemIniFileParse,
    ::testing::Values(
        ParseCase{"Empty", u""sv, u""sv},
        ParseCase{"LinesBeforeFirstSectionDropped", u"k=v\nplain\n[S]\nk=w\n"sv, u"[S]\r\nk=w\r\n\r\n"sv},
        ParseCase{"CommentsAndBlankLinesSkipped",
                  u"[S]\n; comment\n   ;indented comment\n\n \t \na=1\n;b=2\n"sv, u"[S]\r\na=1\r\n\r\n"sv},
        ParseCase{"SemicolonInsideIsKept", u"[S]\na=1;2\nx ;y\n"sv, u"[S]\r\na=1;2\r\nx ;y\r\n\r\n"sv},
        ParseCase{"KeyAndValueTrimmed", u"[S]\n  \tkey  =  some value \t\n"sv,
                  u"[S]\r\nkey=some value\r\n\r\n"sv},
        ParseCase{"ValueWithEquals", u"[S]\nf = a = b\n"sv, u"[S]\r\nf=a = b\r\n\r\n"sv},
        ParseCase{"EmptyKeyAndValue", u"[S]\n=\n = v\nk =\n"sv, u"[S]\r\n=v\r\nk=\r\n\r\n"sv},
        ParseCase{"LineWithoutEqualsKeptTrimmed", u"[S]\n   just  text   \n"sv,
                  u"[S]\r\njust  text\r\n\r\n"sv},
        ParseCase{"HeaderTrimmed", u"  [  My Section \t]  \nk=v\n"sv, u"[My Section]\r\nk=v\r\n\r\n"sv},
        ParseCase{"EmptySectionName", u"[]\nk=v\n[ ]\nj=w\n"sv, u"[]\r\nk=v\r\nj=w\r\n\r\n"sv},
        ParseCase{"BracketsNotClosingAreKeyLines", u"[S]\n[x]=1\n[open\nclose]\n"sv,
                  u"[S]\r\n[x]=1\r\n[open\r\nclose]\r\n\r\n"sv},
        ParseCase{"HeaderWithEqualsAndBrackets", u"[a=b]\n[[x]]\nk=v\n"sv,
                  u"[a=b]\r\n\r\n[[x]]\r\nk=v\r\n\r\n"sv},
        ParseCase{"RepeatedHeaderContinuesSection", u"[A]\na=1\n[B]\nb=1\n[a]\nc=3\n"sv,
                  u"[A]\r\na=1\r\nc=3\r\n\r\n[B]\r\nb=1\r\n\r\n"sv},
        ParseCase{"RepeatedKeyReplacedInPlace", u"[S]\nk=1\nj=2\nK = 3\n[s]\nJ=4\n"sv,
                  u"[S]\r\nK=3\r\nJ=4\r\n\r\n"sv},
        ParseCase{"LineBreaksCrLfLfAndLoneCr", u"[S]\ra=1\r\nb=2\n\rc=3"sv,
                  u"[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n"sv},
        ParseCase{"ControlCharactersTrimmedNulKeptInside", u"\0[S]\0\n\0a\0b=\0c\0\n"sv,
                  u"[S]\r\na\0b=c\r\n\r\n"sv}),
    CaseName());

TEST(TMemIniFile, ParsedKeysAreFoundWithoutRegardToCase) {
    TMemIniFile ini;
    ini.SetText(u"[Colors]\nBack Color = 12 \nexpr=x=y\n");
    EXPECT_EQ(ini.ReadString("COLORS", "back color", "-"), "12");
    EXPECT_EQ(ini.ReadString("colors", "EXPR", "-"), "x=y");
    ini.WriteString("colors", "BACK COLOR", "13");
    // The line is replaced whole, so the key takes the spelling of the last write, while the
    // section keeps its first one.
    EXPECT_EQ(Values(ini, "Colors"), QStringList({"BACK COLOR=13", "expr=x=y"}));
}

TEST(TMemIniFile, ManySectionsAndKeysStayIndexed) {
    // A fault in the hash bookkeeping (a stale iterator after erasing, a lost entry after the
    // table grows) shows up among many entries.
    TMemIniFile ini;
    // Makes 200 sections of 50 keys, 10,000 entries, each value being the product of its section
    // and key numbers, so that an entry found in the wrong place gives a wrong number.
    for (int s = 0; s < 200; ++s)
        for (int k = 0; k < 50; ++k)
            ini.WriteString(QString("Sec%1").arg(s), QString("Key%1").arg(k), QString::number(s * k));
    // Takes out the 100 sections with even numbers, under another spelling than the one they were
    // written with. That leaves 100, with sec198 gone and sec199 kept.
    for (int s = 0; s < 200; s += 2)
        ini.EraseSection(QString("SEC%1").arg(s));
    // Deletes key0, key5 and so on up to key45, ten in all, so Sec7 keeps 40. Key5 is then absent,
    // while its neighbour key6 still reads 7 * 6 = 42.
    for (int k = 0; k < 50; k += 5)
        ini.DeleteKey("sec7", QString("key%1").arg(k));
    EXPECT_EQ(Sections(ini).size(), 100);
    EXPECT_EQ(Keys(ini, "Sec7").size(), 40);
    EXPECT_EQ(ini.ReadString("sec199", "KEY49", "-"), QString::number(199 * 49));
    EXPECT_EQ(ini.ReadString("sec198", "KEY49", "-"), "-");
    EXPECT_EQ(ini.ReadString("sec7", "key5", "-"), "-");
    EXPECT_EQ(ini.ReadString("sec7", "key6", "-"), "42");

    TMemIniFile copy;
    // Parsing builds the store anew from the text, so sections and keys must come out in the same
    // order as in the store that went through the deletions.
    copy.SetText(ini.Text());
    EXPECT_EQ(copy.Text(), ini.Text());
}

// ---- files ---------------------------------------------------------------------------------

TEST_F(TMemIniFileFiles, AMissingFileGivesAnEmptyStoreAndIsCreatedOnUpdate) {
    const QString path = Path("new.ini");
    TMemIniFile ini(path);
    EXPECT_TRUE(Sections(ini).isEmpty());
    EXPECT_EQ(ini.FileName(), path);
    // With no file there are no bytes to judge the encoding by, and the store settles on ANSI.
    EXPECT_EQ(ini.Encoding(), TEncoding::ANSI());
    ini.WriteString("S", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray("[S]\r\nk=v\r\n\r\n"));
}

TEST_F(TMemIniFileFiles, AnEmptyStoreWritesAnEmptyFile) {
    const QString path = Path("empty.ini");
    WriteFile(path, "; only a comment\r\n");
    TMemIniFile ini(path);
    // Comments are not kept in the store, so this file loads as empty and the update cuts it down
    // to zero bytes. Rewriting a commented file loses its comments in the same way.
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray());
}

TEST_F(TMemIniFileFiles, AnEmptyTargetNameWritesNothing) {
    // This store was built without a file name and has content to save. UpdateFile has to return
    // quietly, not raise the error it gives for a file it cannot create.
    TMemIniFile ini;
    ini.WriteString("S", "k", "v");
    EXPECT_NO_THROW(ini.UpdateFile());
}

struct RoundTripCase {
    const char* name;
    TEncoding encoding;  // found when reading
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface and not TestWithParam, because the latter brings in testing::Test a
// second time beside the one the fixture already derives from.
class TMemIniFileRoundTrip : public TMemIniFileFiles, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(TMemIniFileRoundTrip, RewritesTheFileByteForByte) {
    const RoundTripCase& c = GetParam();
    // Every byte 0x80..0x9F of the ANSI code page (its five undefined ones included) and
    // characters beyond it for the Unicode forms.
    QByteArray high;
    for (int b = 0x80; b <= 0x9F; ++b)
        high.append(char(b));
    // DecodeText finds no byte-order mark in these 32 bytes and reads them as ANSI. The x in front
    // and the letter from byte 0x9F at the end keep white space away from the edges, where parsing
    // would trim it.
    QString value = u"x " + QString::fromLatin1("\xA0\xE9\xFF") + u' ' + DecodeText(high).text;
    // These lie outside the ANSI page, so they are added for the Unicode forms only. The last one
    // needs a surrogate pair in UTF-16 and four bytes in UTF-8.
    if (c.encoding.kind != TEncoding::Ansi)
        value += u" Ωλ\U0001F600";
    // The text is already in the form the store writes: CR LF, nothing to trim, a blank line after
    // each section. Otherwise the file could not come back byte for byte.
    const QString text = u"[Section One]\r\nkey=" + value + u"\r\nplain line\r\n\r\n[Two]\r\n=\r\n\r\n";
    const QByteArray bytes = EncodeText(text, c.encoding);
    if (c.encoding.kind == TEncoding::Ansi) {
        // Makes sure the test data really holds the 32 bytes in a row, so that the comparison at
        // the end covers them.
        ASSERT_TRUE(bytes.contains(high));
    }

    const QString source = Path("source.ini");
    const QString target = Path("target.ini");
    WriteFile(source, bytes);
    TMemIniFile ini(source);
    EXPECT_EQ(ini.Encoding(), c.encoding);
    EXPECT_EQ(ini.ReadString("section one", "KEY", "-"), value);
    // The new name redirects the write, which leaves the source as it was. Both files are compared
    // below.
    ini.Rename(target);
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_EQ(ReadFile(source), bytes);
}

INSTANTIATE_TEST_SUITE_P(Encodings, TMemIniFileRoundTrip,
                         ::testing::Values(RoundTripCase{"Ansi", TEncoding::ANSI()},
                                           RoundTripCase{"Utf8WithBom", TEncoding::UTF8()},
                                           RoundTripCase{"Utf16LittleEndian", TEncoding::Unicode()},
                                           RoundTripCase{"Utf16BigEndian", TEncoding::BigEndianUnicode()}),
                         CaseName());

TEST_F(TMemIniFileFiles, TheWrittenTextIsNormalisedToCrLf) {
    const QString path = Path("lf.ini");
    // Mixes the three kinds of line break. The indented header is trimmed, "k = v" becomes "k=v",
    // the comment between two lone CRs disappears, and the mark at the front is written back.
    WriteFile(path, "\xEF\xBB\xBF  [S]\nk = v\r;c\rplain\n");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.Encoding(), TEncoding::UTF8());
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray("\xEF\xBB\xBF[S]\r\nk=v\r\nplain\r\n\r\n"));
}

TEST_F(TMemIniFileFiles, AGivenEncodingIsUsedForReadingAndWriting) {
    const QString path = Path("given.ini");
    WriteFile(path, "[S]\r\nk=\xC3\xA9\r\n\r\n");  // UTF-8 without byte-order mark
    TMemIniFile ini(path, TEncoding::UTF8(false));
    EXPECT_EQ(ini.Encoding(), TEncoding::UTF8(false));
    EXPECT_EQ(ini.ReadString("S", "k", "-"), u"é");
    ini.WriteString("S", "j", "Ω");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray("[S]\r\nk=\xC3\xA9\r\nj=\xCE\xA9\r\n\r\n"));

    TMemIniFile asAnsi(path);  // the same bytes without given encoding are ANSI text
    // Bytes C3 and A9, one character in UTF-8, are read here as two characters of one byte each.
    EXPECT_EQ(asAnsi.ReadString("S", "k", "-"), u"Ã©");
}

TEST_F(TMemIniFileFiles, AnsiTextThatThePageCannotHoldIsWrittenAsUtf8WithBom) {
    const QString path = Path("fallback.ini");
    WriteFile(path, "[S]\r\nk=\x80\r\n\r\n");
    TMemIniFile ini(path);
    EXPECT_EQ(ini.Encoding(), TEncoding::ANSI());
    ini.WriteString("S", "j", "Ω");
    ini.UpdateFile();
    // A single character outside the page moves the whole file to UTF-8: the euro sign, before
    // this the one byte 0x80, is now the three bytes E2 82 AC.
    EXPECT_EQ(ReadFile(path), QByteArray("\xEF\xBB\xBF[S]\r\nk=\xE2\x82\xAC\r\nj=\xCE\xA9\r\n\r\n"));

    TMemIniFile reread(path);
    EXPECT_EQ(reread.Encoding(), TEncoding::UTF8());
    EXPECT_EQ(reread.ReadString("S", "k", "-"), u"€");
    EXPECT_EQ(reread.ReadString("S", "j", "-"), u"Ω");

    // Once the text fits the code page again, an ANSI store writes ANSI.
    ini.DeleteKey("S", "j");
    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path), QByteArray("[S]\r\nk=\x80\r\n\r\n"));
}

TEST_F(TMemIniFileFiles, AnExplicitlyGivenAnsiEncodingIsKeptEvenWhenLossy) {
    // The caller that names the encoding reads the file back in it: a UTF-8 file would not
    // read back, so the characters the page lacks become "?".
    const QString path = Path("ansi.ini");
    TMemIniFile ini(path, TEncoding::ANSI());
    ini.WriteString("S", "k", "€Ω");
    ini.UpdateFile();
    // The page has the euro sign, which stays the byte 0x80; only the omega is replaced.
    EXPECT_EQ(ReadFile(path), QByteArray("[S]\r\nk=\x80?\r\n\r\n"));
}

TEST_F(TMemIniFileFiles, ADirectoryIsNoFileToReadAndCannotBeWritten) {
    const QString path = Path("folder.ini");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
    // The file inside shows afterwards whether the failed write touched the directory.
    WriteFile(path + "/inside.txt", "keep");

    TMemIniFile ini(path);
    EXPECT_TRUE(Sections(ini).isEmpty());
    ini.WriteString("S", "k", "v");
    // A try block is used in place of EXPECT_THROW because the message is checked too. Only its
    // beginning is compared, up to the quoted path, so the reason that follows may vary.
    try {
        ini.UpdateFile();
        FAIL() << "UpdateFile did not throw";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Cannot create file \"" + path + u"\".")) << e.what();
    }
    EXPECT_EQ(ReadFile(path + "/inside.txt"), QByteArray("keep"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"folder.ini"}));  // no temporary file left behind
}

TEST_F(TMemIniFileFiles, AFailedWriteLeavesTheOldFileWhole) {
    const QString path = Path("settings.ini");
    const QByteArray old = "[Old]\r\nk=v\r\n\r\n";
    WriteFile(path, old);

    TMemIniFile ini(path);
    // 65,536 characters, sixteen times the limit of 4096 set below, so the write must fail part of
    // the way.
    ini.WriteString("Big", "k", QString(64 * 1024, u'x'));
    {
        // Lives only in this block, so the limit no longer holds when UpdateFile is tried again
        // further down.
        const FileSizeLimit limit(4096);
        try {
            ini.UpdateFile();
            FAIL() << "UpdateFile did not throw";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Cannot create file \"" + path + u"\".")) << e.what();
        }
    }
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"settings.ini"}));
    ini.UpdateFile();  // the store is unchanged and writes once the disk allows it
    EXPECT_EQ(TMemIniFile(path).ReadString("big", "K", "-").size(), 64 * 1024);
}

}  // namespace

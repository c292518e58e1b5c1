/*
 * Checks the conversion between bytes and text, for the ANSI code page and for the Unicode forms
 * told apart by their byte-order mark. The central rule is that decoding bytes and encoding the
 * result gives the same bytes, even where they are not valid in their encoding. Further tests look
 * for the first character the page lacks and choose an encoding that loses nothing. The last two
 * cover the string list: splitting and joining lines, and access by name.
 */
#include "platform/core/AnsiCodePage.h"
#include "platform/core/TextEncoding.h"
#include "platform/core/TStringList.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, EveryByteSurvivesAReadAndAWrite) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = AnsiCodePage::Decode(all);
    EXPECT_EQ(AnsiCodePage::Encode(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    // Byte 0x81 has no character in the page, so it becomes the control character of the same
    // number; without that it could not be written back.
    EXPECT_EQ(text[0x81], QChar(0x0081));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_TRUE(AnsiCodePage::CanEncode(text));
    EXPECT_FALSE(AnsiCodePage::CanEncode(QStringLiteral("\u0436")));
    EXPECT_EQ(AnsiCodePage::Encode(QStringLiteral("a\u0436")), QByteArray("a?"));
}

// The first character the code page lacks is found wherever it stands in a long text, past
// blocks of ASCII and of characters the page has.
TEST(AnsiCodePage, FindsTheFirstCharacterItCannotEncodeAnywhere) {
    // The positions lie at the start, on both sides of 64 and 128, and well inside, where a search
    // that works in blocks could miss by one.
    for (const qsizetype at : {0, 1, 63, 64, 65, 127, 128, 200}) {
        for (const QString& before : {QString(), QStringLiteral("\u00E9\u20AC")}) {
            QString text = QString(300, u'a');
            // Puts two characters the page has just before the position. For 64 they stand at 62
            // and 63; for 0 they start at 0, and the next line overwrites the first. The length
            // stays 300.
            text.replace(std::max<qsizetype>(0, at - 2), before.size(), before);
            text[at] = QChar(0x0436);
            // A second such character further on makes sure that the first one is reported.
            text[at + 10] = QChar(0x0437);
            EXPECT_EQ(AnsiCodePage::FirstNotEncodable(text), at) << at;
            EXPECT_FALSE(AnsiCodePage::CanEncode(text)) << at;
        }
    }
    EXPECT_EQ(AnsiCodePage::FirstNotEncodable(QString(QString(300, u'a') + QStringLiteral("\u00E9"))), -1);
}

TEST(TextEncoding, ReadsByByteOrderMarkAndWritesItBack) {
    const QString text = QStringLiteral("Gr\u00FC\u00DF \u0436");
    const TEncoding encodings[] = {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()};
    for (const TEncoding& encoding : encodings) {
        const QByteArray bytes = EncodeText(text, encoding);
        const DecodedText decoded = DecodeText(bytes);
        EXPECT_EQ(decoded.text, text);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), bytes);
    }
    const DecodedText ansi = DecodeText("Gr\xFC\xDF");
    EXPECT_EQ(ansi.text, QStringLiteral("Gr\u00FC\u00DF"));
    EXPECT_EQ(ansi.encoding, TEncoding::ANSI());
    EXPECT_EQ(LosslessEncodingFor(QStringLiteral("\u20AC")), TEncoding::ANSI());
    EXPECT_EQ(LosslessEncodingFor(QStringLiteral("\u0436")), TEncoding::UTF8());
}

// Whatever the bytes after a byte-order mark, decoding and encoding again gives them back.
TEST(TextEncoding, BytesThatAreNotValidInTheirEncodingSurvive) {
    // The UTF-16 case gives its length explicitly because it contains a zero byte, at which a
    // plain literal would end.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Latin-1 bytes after a UTF-8 mark", "\xEF\xBB\xBFGr\xFC\xDF"},
        {"an encoded surrogate", "\xEF\xBB\xBF\xED\xA0\x80 \xED\xB2\x80"},
        {"overlong and cut sequences", "\xEF\xBB\xBF\xC0\xAF \xE2\x82 \xF0\x9F\x98 \xF4\x90\x80\x80"},
        {"a second mark and valid text", "\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x96 \xF0\x9F\x98\x80 \xFF"},
        {"lone UTF-16 surrogates", QByteArray("\xFF\xFE\x00\xD8\x41\x00\x80\xDC", 8)},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), c.bytes) << c.name;
        EXPECT_FALSE(decoded.text.contains(QChar(0xFFFD))) << c.name;
    }
    const QString text = DecodeText("\xEF\xBB\xBF\xD0\x96\xFC").text;
    // An invalid byte is kept as a lone surrogate, 0xDC00 plus the byte: 0xFC becomes 0xDCFC.
    // EscapedByteAt recovers the byte from it and gives -1 for an ordinary character.
    EXPECT_EQ(text, QStringLiteral("\u0416") + QChar(0xDCFC));
    EXPECT_EQ(EscapedByteAt(text, 0), -1);
    EXPECT_EQ(EscapedByteAt(text, 1), 0xFC);
}

TEST(TStringList, SplitsAtEveryLineBreakAndWritesCrLf) {
    // A break at the end adds no line, and CR LF counts as one break. LF followed by CR counts as
    // two, so "a\n\r" gives "a" and an empty line.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(list.Lines(), c.lines) << c.text;
    }
    TStringList list(QStringList{"a", "", "b"});
    EXPECT_EQ(list.Text(), QStringLiteral("a\r\n\r\nb\r\n"));
}

TEST(TStringList, NameValueAccessIgnoresCase) {
    TStringList list;
    list.Add("Text=hello=world");
    list.Add("plain");
    EXPECT_EQ(list.Values(u"TEXT"), "hello=world");
    EXPECT_EQ(list.Names(0), "Text");
    EXPECT_EQ(list.IndexOfName(u"plain"), -1);
    list.SetValues("State", "1");
    EXPECT_EQ(list.Strings(2), "State=1");
    // Setting an empty value removes the line, unlike WriteString in the INI store, which keeps
    // the key. "State=1" therefore moves up from index 2 to 1.
    list.SetValues("text", "");
    EXPECT_EQ(list.Lines(), QStringList({"plain", "State=1"}));
}

}  // namespace

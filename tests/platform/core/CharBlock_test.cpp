/*
 * Checks block-wise character searches and the line splitter built for the same long texts against
 * slower, plainly computed answers. The searches run over UTF-16 units and over the same text as
 * bytes, and both must give the same position or bit mask. Line spans are compared with those of
 * ReferenceLines, which reads one character at a time.
 */
#include "platform/core/CharBlock.h"
#include "platform/core/LineBreaks.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Every position in and around a block, at either end of the searched range.
TEST(CharBlock, FindFirstFindsTheFirstMatchWhereverItStands) {
    // Not a whole number of blocks, so a search to the end also meets a short rest.
    constexpr qsizetype kLength = 3 * CharBlock::kSize + 5;
    for (qsizetype at = 0; at < kLength; ++at) {
        QString text(kLength, u'x');
        text[at] = u'=';
        if (at + 1 < kLength)
            text[at + 1] = u':';  // a later match does not count
        const char16_t* s = QStringView(text).utf16();
        const QByteArray bytes = text.toLatin1();
        // Ranges may be empty: with from equal to to, the answer is to itself.
        for (qsizetype from = 0; from <= kLength; from += 7) {
            for (qsizetype to = from; to <= kLength; to += 5) {
                // With at = 6, the range [7, 12) starts behind the '=' and finds the ':' at 7;
                // [14, 19) holds neither and gives its end, 19.
                const qsizetype expected =
                    at >= from && at < to ? at : (at + 1 >= from && at + 1 < to ? at + 1 : to);
                ASSERT_EQ((CharBlock::FindFirst<u':', u'='>(s, from, to)), expected)
                    << "match at " << at << " in [" << from << ", " << to << ")";
                ASSERT_EQ((CharBlock::FindFirstByte<':', '='>(bytes.constData(), from, to)), expected)
                    << "bytes, match at " << at << " in [" << from << ", " << to << ")";
            }
        }
    }
}

TEST(CharBlock, MatchesTellsEachUnitOfTheBlock) {
    const QString text = QStringLiteral("a(b)c[d]e{f}g<h>");
    const char16_t* s = QStringView(text).utf16();
    // Bit i stands for unit i: the parentheses stand at 1 and 3, the angle brackets at 13 and 15.
    // Square brackets and braces are not asked for and leave their bits clear.
    const quint32 expected = (1u << 1) | (1u << 3) | (1u << 13) | (1u << 15);
    EXPECT_EQ((CharBlock::Matches<u'(', u')', u'<', u'>'>(s)), expected);
    EXPECT_EQ((CharBlock::MatchesEachUnit<char16_t, u'(', u')', u'<', u'>'>(s)), expected);
    const QByteArray bytes = text.toLatin1();
    EXPECT_EQ((CharBlock::MatchesBytes<'(', ')', '<', '>'>(bytes.constData())), expected);
    EXPECT_EQ((CharBlock::MatchesEachUnit<char, '(', ')', '<', '>'>(bytes.constData())), expected);
    // Units above the ASCII range are not taken for their low byte, nor bytes above 0x7F for
    // negative numbers.
    const QString wide(CharBlock::kSize, QChar(0x0128));
    // 0x0128 has the low byte 0x28, which is '('.
    EXPECT_EQ(CharBlock::Matches<u'('>(QStringView(wide).utf16()), 0u);
    const QByteArray high(CharBlock::kSize, char(0xA8));
    // 0xA8 differs from '(' in its top bit alone.
    EXPECT_EQ(CharBlock::MatchesBytes<'('>(high.constData()), 0u);
}

// Gives start and length of each line, without its break: "ab\r\n\nc" yields (0, 2), (4, 0), (5,
// 1).
std::vector<std::pair<qsizetype, qsizetype>> ReferenceLines(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.emplace_back(start, i - start);
        // A "\r\n" pair is one break, while "\n\r" is two with an empty line between them.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A text that ends in a break gets no empty last line.
    if (start < text.size())
        lines.emplace_back(start, text.size() - start);
    return lines;
}

// Lines of every length around the block size, with each kind of line end.
TEST(ForEachLineSpan, SplitsAsALineByLineReadingDoes) {
    const QString ends[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                            QStringLiteral("\n\r")};
    QString text;
    for (int length = 0; length <= 2 * CharBlock::kSize + 2; ++length)
        text += QString(length, QChar(u'a' + length % 26)) + ends[length % 4];
    // No line end is longer than two units, so the cut by three leaves the last line without one.
    for (qsizetype cut : {text.size(), text.size() - 1, text.size() - 3}) {
        const QString part = text.left(cut);
        std::vector<std::pair<qsizetype, qsizetype>> lines;
        ForEachLineSpan(part, [&](qsizetype start, qsizetype length) { lines.emplace_back(start, length); });
        EXPECT_EQ(lines, ReferenceLines(part)) << "text cut at " << cut;
    }
}

}  // namespace

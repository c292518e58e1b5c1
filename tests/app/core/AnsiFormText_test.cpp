/*
 * Checks how one line of form text is rewritten so that characters missing from the ANSI code page
 * become #codes. Only text inside quotes is changed, and a quote is closed before a code and
 * opened again after it where needed.
 */
#include "core/AnsiFormText.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiFormText, WritesCharactersTheCodePageLacksAsCodesInsideStrings) {
    // U+0416 becomes #1046. A character beyond U+FFFF gives one code for each UTF-16 half, so
    // U+1F600 becomes #55357#56832. Doubled quotes stay doubled, and no empty '' is left beside a
    // code.
    const struct {
        QString line;
        QString expected;
    } cases[] = {
        {QStringLiteral("Caption = 'Gr\u00FC\u00DF \u20AC'"),
         QStringLiteral("Caption = 'Gr\u00FC\u00DF \u20AC'")},
        {QStringLiteral("Caption = '\u041F\u0440\u0438'"), QStringLiteral("Caption = #1055#1088#1080")},
        {QStringLiteral("Caption = 'a'#13'\u0416 b'"), QStringLiteral("Caption = 'a'#13#1046' b'")},
        {QStringLiteral("Hint = 'it''s \u0416''s'"), QStringLiteral("Hint = 'it''s '#1046'''s'")},
        {QStringLiteral("Hint = '\u0416"), QStringLiteral("Hint = #1046")},  // unclosed: left unclosed
        {QStringLiteral("Hint = 'x\U0001F600'"), QStringLiteral("Hint = 'x'#55357#56832")},
        {QStringLiteral("Items.Strings = ('\u0416' 'ok')"), QStringLiteral("Items.Strings = (#1046 'ok')")},
        {QStringLiteral("Caption = ''"), QStringLiteral("Caption = ''")},
        {QStringLiteral("Name = \u0416"), QStringLiteral("Name = \u0416")},  // outside a string: as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnsiFormText::WithCharacterCodes(c.line), c.expected) << c.line.toStdString();
}

}  // namespace

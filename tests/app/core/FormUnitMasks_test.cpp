/*
 * Checks the bit masks that mark line breaks, syntax characters and non-blanks against a plain
 * classification of each unit. ExpectMasks marks a text from a given offset and compares each bit
 * with what ClassOf says. The tests run for the widest and the portable marker alike, so both are
 * held to the same answers.
 */
#include "core/FormUnitMasks.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Expected {
    bool lineBreak, syntax, nonBlank;
};

// Units up to 32 count as blank, so a CR, an LF or a tab never sets the non-blank bit.
Expected ClassOf(char16_t c) {
    const bool syntax = c == u'=' || c == u'\'' || c == u'(' || c == u')' || c == u'[' || c == u']' ||
                        c == u'{' || c == u'}' || c == u'<' || c == u'>';
    return {c == u'\n' || c == u'\r', syntax, c > 32};
}

template <typename Unit>
void ExpectMasks(const std::vector<Unit>& text, qsizetype from, FormUnitMarker marker) {
    const qsizetype n = qsizetype(text.size());
    // Always one word beyond the full ones: 640 units from offset 0 give 11 words, the last wholly
    // past the end, and an empty text gives one.
    const int words = int((n - from) / 64 + 1);
    std::vector<FormUnitMasks> masks(static_cast<size_t>(words));
    MarkFormUnits(text.data(), n, from, words, masks.data(), marker);
    for (qsizetype i = from; i < from + 64 * words; ++i) {
        const FormUnitMasks& word = masks[size_t((i - from) / 64)];
        // Bits count from the offset, not from the start of the text: with from 17, unit 81 is bit
        // 0 of the second word.
        const int bit = int((i - from) % 64);
        // Past the end, a blank.
        const Expected e =
            i < n ? ClassOf(char16_t(std::make_unsigned_t<Unit>(text[size_t(i)]))) : ClassOf(u' ');
        SCOPED_TRACE(testing::Message()
                     << "unit " << i << " of " << n << ": " << int(i < n ? text[size_t(i)] : 0));
        EXPECT_EQ((word.breaks >> bit) & 1, e.lineBreak);
        EXPECT_EQ((word.syntax >> bit) & 1, e.syntax);
        EXPECT_EQ((word.nonBlanks >> bit) & 1, e.nonBlank);
    }
}

class FormUnitMasksTest : public testing::TestWithParam<FormUnitMarker> {};

// Every byte value at every place of a word, read from every offset, with the end of the text
// inside a word and at its end.
TEST_P(FormUnitMasksTest, MarkEveryByteAsItsClass) {
    std::vector<char> bytes;
    // 256 is a whole number of words, so without adding round a value would come back to the same
    // bit in each round.
    for (int round = 0; round < 3; ++round)
        for (int c = 0; c < 256; ++c)
            bytes.push_back(char(c + round));
    for (const size_t size : {bytes.size(), size_t(640), size_t(63), size_t(0)}) {
        const std::vector<char> text(bytes.begin(), bytes.begin() + qsizetype(size));
        for (const qsizetype from : {0, 1, 17, 63})
            if (from <= qsizetype(size))
                ExpectMasks(text, from, GetParam());
    }
}

// Units above 0xFF are none of the characters, whatever their low byte.
TEST_P(FormUnitMasksTest, MarkUtf16UnitsAsTheirCharacters) {
    std::vector<char16_t> text;
    for (const char16_t high : {0x0000, 0x0100, 0x2000, 0xFF00})
        for (int c = 0; c < 256; ++c)
            text.push_back(char16_t(high + c));
    // The 1025th unit, so from offset 0 the last word holds one unit and is blank after it.
    text.push_back(u'\n');
    ExpectMasks(text, 0, GetParam());
    ExpectMasks(text, 5, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Markers, FormUnitMasksTest,
                         testing::Values(FormUnitMarker::Widest, FormUnitMarker::Portable),
                         [](const testing::TestParamInfo<FormUnitMarker>& p) {
                             return p.param == FormUnitMarker::Widest ? "Widest" : "Portable";
                         });

}  // namespace

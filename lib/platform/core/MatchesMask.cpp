/*
 * Compiles a file-name mask once into a list of elements and matches whole texts against that
 * list. The constructor parses and checks the mask, then derives from the elements the values that
 * let a text be accepted or refused early: whether the mask is a lone '*', whether it has a '*',
 * and the least length. UTF-16 text and ANSI bytes share one matching loop and differ only in how
 * a unit becomes a character.
 */
#include "platform/core/MatchesMask.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Exception.h"

#include <algorithm>

namespace {

constexpr int kMaxRuns = 30;

[[noreturn]] void InvalidMask(const QString& mask, qsizetype index) {
    throw Exception(QStringLiteral("'%1' is an invalid mask at (%2)").arg(mask).arg(index + 1));
}

}  // namespace

TMask::TMask(const QString& mask) : mask_(mask) {
    const qsizetype n = mask.size();
    int runs = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = mask[i].unicode();
        if (c == u'*') {
            // Adjacent stars collapse into one element: "a**b" compiles like "a*b", and only
            // separate runs count towards kMaxRuns.
            if (!elements_.empty() && elements_.back().kind == Element::AnyRun)
                continue;
            if (++runs > kMaxRuns)
                InvalidMask(mask, i);
            elements_.emplace_back(Element::AnyRun);
        } else if (c == u'?') {
            elements_.emplace_back(Element::AnyChar);
        } else if (c == u'[') {
            const qsizetype open = i;
            Element set(Element::Set);
            ++i;
            if (i < n && mask[i] == u'!') {
                set.negate = true;
                ++i;
            }
            // Tested after the '!' is skipped, so "[-a]" and "[!-a]" are both refused.
            if (i < n && mask[i] == u'-')
                InvalidMask(mask, i);
            while (i < n && mask[i] != u']') {
                const char16_t low = mask[i].unicode();
                // A dash makes a range only with a character other than ']' after it: "[a-z]" is
                // one range, while "[a-]" holds 'a' and '-' singly.
                if (i + 2 < n && mask[i + 1] == u'-' && mask[i + 2] != u']') {
                    set.ranges.push_back({low, mask[i + 2].unicode()});
                    i += 3;
                } else {
                    set.ranges.push_back({low, low});
                    ++i;
                }
            }
            // An unclosed set is reported at its '[', an empty one at its ']': "x[ab" gives
            // position 2, "x[]" position 3.
            if (i >= n)
                InvalidMask(mask, open);
            if (set.ranges.empty())
                InvalidMask(mask, i);
            elements_.push_back(std::move(set));
        } else {
            // Folded once here, so that matching has to fold only the character of the text.
            elements_.emplace_back(Element::Literal, AsciiCase::ToUpper(c));
        }
    }
    matchesAll_ = elements_.size() == 1 && elements_[0].kind == Element::AnyRun;
    anyRun_ = std::any_of(elements_.begin(), elements_.end(),
                          [](const Element& e) { return e.kind == Element::AnyRun; });
    // "a*b?" has four elements, one of them a run, so a text needs at least 3 characters.
    minLength_ =
        elements_.size() - size_t(std::count_if(elements_.begin(), elements_.end(),
                                                [](const Element& e) { return e.kind == Element::AnyRun; }));
}

bool TMask::ElementMatches(const Element& element, char16_t c) const {
    switch (element.kind) {
    case Element::Literal: return AsciiCase::ToUpper(c) == element.literal;
    case Element::AnyChar: return true;
    case Element::AnyRun: return false;
    case Element::Set: break;
    }
    // Ranges keep the case they were written in, so both cases of the character are tried: 'B' is
    // in "[a-c]" by way of 'b'.
    const char16_t upper = AsciiCase::ToUpper(c);
    const char16_t lower = AsciiCase::ToLower(c);
    bool inSet = false;
    for (const Range& r : element.ranges) {
        if ((c >= r.low && c <= r.high) || (upper >= r.low && upper <= r.high) ||
            (lower >= r.low && lower <= r.high)) {
            inSet = true;
            break;
        }
    }
    return inSet != element.negate;
}

bool TMask::MatchesText(QStringView text) const {
    return matchesAll_ || MatchesUnits(text.utf16(), size_t(text.size()), [](char16_t c) { return c; });
}

bool TMask::MatchesAnsiText(QByteArrayView text) const {
    return matchesAll_ || MatchesUnits(text.data(), size_t(text.size()),
                                       [](char c) { return AnsiCodePage::CharacterOf(uchar(c)); });
}

template <typename Unit, typename CharacterOf>
bool TMask::MatchesUnits(const Unit* text, size_t n, CharacterOf characterOf) const {
    // Every element but '*' consumes exactly one character, so backtracking to the last '*'
    // alone is complete: quadratic at worst, never exponential.
    const auto s = [&](size_t i) { return characterOf(text[i]); };
    const size_t m = elements_.size();
    size_t si = 0, ei = 0;
    // SIZE_MAX means that no '*' has been passed yet, which makes a mismatch final.
    size_t starElement = SIZE_MAX, starText = 0;
    while (si < n) {
        if (ei < m) {
            const Element& element = elements_[ei];
            // Literals, the most frequent elements, are compared here without a call.
            const bool matched = element.kind == Element::Literal
                                     ? AsciiCase::ToUpper(s(si)) == element.literal
                                     : ElementMatches(element, s(si));
            if (matched) {
                ++ei;
                ++si;
                continue;
            }
            // A '*' takes nothing at first; its place is kept for a later retry.
            if (element.kind == Element::AnyRun) {
                starElement = ei++;
                starText = si;
                continue;
            }
        }
        if (starElement == SIZE_MAX)
            return false;
        // The last '*' takes one character more and the elements after it start again. With "*ab"
        // on "aab", 'b' fails against the second 'a', starText becomes 1, and "ab" matches from
        // there.
        ei = starElement + 1;
        si = ++starText;
    }
    // With the text used up, a '*' still left may stand for nothing, so "a*" matches "a".
    while (ei < m && elements_[ei].kind == Element::AnyRun)
        ++ei;
    return ei == m;
}

QString TMask::Problem(const QString& mask) {
    try {
        // Braces make a temporary; TMask(mask) would declare a variable named mask instead.
        TMask{mask};
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Compiles the mask on every call; keep a TMask to match many texts.
bool MatchesMask(QStringView text, const QString& mask) {
    return TMask(mask).Matches(text);
}

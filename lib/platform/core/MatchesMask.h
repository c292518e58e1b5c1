#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

// A file-name mask compiled once: '*' any run of characters, '?' one character, "[...]" one
// character of a set (ranges "a-z", "!" first inverts it); any other character matches itself,
// the letters a to z without regard to case. The whole text must match; an empty mask matches
// only the empty text.
class TMask {
public:
    // Throws Exception "'<mask>' is an invalid mask at (<position>)" for an unclosed "[", an
    // empty set, a "-" at the start of a set, or more than 30 runs of '*'. The position is the
    // 1-based index of the offending character.
    explicit TMask(const QString& mask);
    // What the constructor would throw for mask; empty for a valid mask.
    static QString Problem(const QString& mask);

    bool Matches(QStringView text) const { return MayMatch(size_t(text.size())) && MatchesText(text); }
    // Whether a text of this length may match: every element but '*' takes one character.
    bool MayMatch(size_t length) const { return anyRun_ ? length >= minLength_ : length == minLength_; }
    // The same for text in the ANSI code page, a byte for each character.
    bool MatchesAnsi(QByteArrayView text) const {
        return MayMatch(size_t(text.size())) && MatchesAnsiText(text);
    }
    const QString& Mask() const { return mask_; }

private:
    struct Range {
        char16_t low;
        char16_t high;
    };
    struct Element {
        enum Kind { Literal, AnyChar, AnyRun, Set };
        explicit Element(Kind k, char16_t c = 0) : kind(k), literal(c) {}
        Kind kind;
        char16_t literal;  // upper-cased for a to z
        bool negate = false;
        std::vector<Range> ranges;
    };

    bool MatchesText(QStringView text) const;
    bool MatchesAnsiText(QByteArrayView text) const;
    bool ElementMatches(const Element& element, char16_t c) const;
    template <typename Unit, typename CharacterOf>
    bool MatchesUnits(const Unit* s, size_t n, CharacterOf characterOf) const;

    QString mask_;
    std::vector<Element> elements_;
    bool matchesAll_ = false;
    size_t minLength_ = 0;
    bool anyRun_ = false;
};

bool MatchesMask(QStringView text, const QString& mask);

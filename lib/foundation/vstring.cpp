/*
 * Searches, cuts and replaces text through a prepared copy. TSearchableText holds the text as it
 * is compared, upper-cased when case is ignored, and translates a hit back to a span of the
 * original, a TMatch. The search functions then cut the original by these spans, and the replacing
 * ones hand them to ReplaceSpans, which builds a new string. Indexes inside are 0-based;
 * FindSubText converts from and to the 1-based positions of its callers. The number helpers at the
 * end go character by character, guided by the separators of the format settings.
 */
#include "foundation/vstring.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// 2 for a surrogate pair at index, else 1.
qsizetype CharLengthAt(const QString& text, qsizetype index) {
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2
                                                                                                        : 1;
}

// A default-constructed match stands for "not found"; End() has a meaning only when Found() is
// true.
struct TMatch {
    qsizetype start = -1;
    qsizetype length = 0;

    bool Found() const { return start >= 0; }
    qsizetype End() const { return start + length; }
};

// A text prepared for repeated searches. Upper-casing may lengthen characters ("ß" becomes
// "SS"), so then each unit of the compared text remembers the character it came from.
class TSearchableText {
public:
    TSearchableText(const QString& text, bool caseSensitive)
        : caseSensitive_(caseSensitive), size_(text.size()) {
        if (caseSensitive) {
            compared_ = text;
            return;
        }
        compared_ = text.toUpper();
        // A surrogate pair needs the maps even when the length is unchanged, because without them
        // IsBoundary accepts a hit that begins or ends in the middle of the pair.
        const bool hasSurrogates =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        if (compared_.size() != text.size() || hasSurrogates)
            MapCharacters(text);
    }

    // The first whole-character match at or after index from of the original text.
    TMatch Find(const QString& needle, qsizetype from) const {
        // An empty needle must find nothing: a match of length 0 would keep ReplaceSpans at the
        // same place forever.
        if (needle.isEmpty() || from > size_)
            return {};
        const QString wanted = caseSensitive_ ? needle : needle.toUpper();
        qsizetype at = ComparedIndex(from);
        while ((at = compared_.indexOf(wanted, at)) >= 0) {
            const qsizetype end = at + wanted.size();
            if (IsBoundary(at) && IsBoundary(end))
                return {OriginalIndex(at), OriginalIndex(end) - OriginalIndex(at)};
            // Goes on by one unit, not by the needle's length, because a valid match may overlap
            // the rejected one. In "Sß", compared as "SSS", "SS" at 0 ends inside the "ß", but at
            // 1 it covers exactly that character.
            ++at;
        }
        return {};
    }

private:
    // Upper-cases character by character and records both directions. "Straße" gives "STRASSE",
    // startOf_ 0 1 2 3 4 6 and origin_ 0 1 2 3 4 4 5. The start must be taken before upper is
    // appended to compared.
    void MapCharacters(const QString& text) {
        QString compared;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = CharLengthAt(text, i);
            const QString upper = text.mid(i, length).toUpper();
            startOf_.insert(startOf_.end(), size_t(length), compared.size());
            origin_.insert(origin_.end(), size_t(upper.size()), i);
            compared += upper;
            i += length;
        }
        // The copy built here replaces the one upper-cased as a whole, so that its units line up
        // with the two maps.
        compared_ = compared;
    }
    bool Mapped() const { return !origin_.empty(); }
    // The maps have no entry for the end of the text, so the second branch turns size_ into
    // compared_.size(). Without maps both sizes are equal and the index comes back unchanged.
    // OriginalIndex does the same in the other direction.
    qsizetype ComparedIndex(qsizetype original) const {
        return Mapped() && original < size_ ? startOf_[size_t(original)]
                                            : original + compared_.size() - size_;
    }
    qsizetype OriginalIndex(qsizetype compared) const {
        return Mapped() && compared < compared_.size() ? origin_[size_t(compared)]
                                                       : compared - compared_.size() + size_;
    }
    // A boundary is the first unit of a character or the end of the text. In "STRASSE" unit 5 is
    // none: it came from character 4, whose first unit is 4.
    bool IsBoundary(qsizetype compared) const {
        return !Mapped() || compared == compared_.size() ||
               startOf_[size_t(origin_[size_t(compared)])] == compared;
    }

    bool caseSensitive_;
    qsizetype size_;                  // of the original text
    QString compared_;                // the text as compared
    std::vector<qsizetype> origin_;   // compared unit -> original index (empty: one to one)
    std::vector<qsizetype> startOf_;  // original index -> its first compared unit
};

// Replaces the spans that findSpan reports, each search starting behind the previous span.
template <typename FindSpan>
QString ReplaceSpans(const QString& text, const QString& replaceWith, bool replaceAll, FindSpan findSpan) {
    QString result;
    qsizetype from = 0;
    // Each span must begin at or behind from and must not be empty, or the loop would not advance.
    // A findSpan that returns a default TMatch ends the work, and the rest of the text is kept as
    // it is.
    for (TMatch span = findSpan(from); span.Found(); span = findSpan(from)) {
        result += QStringView(text).mid(from, span.start - from);
        result += replaceWith;
        from = span.End();
        if (!replaceAll)
            break;
    }
    result += QStringView(text).mid(from);
    return result;
}

}  // namespace

int FindSubText(const QString& subText, const QString& text, int offset, bool caseSensitive) {
    const TMatch match = TSearchableText(text, caseSensitive).Find(subText, std::max(offset, 1) - 1);
    return match.Found() ? int(match.start) + 1 : 0;
}

QString CutAtDelimiter(QString& text, const QString& delimiter, bool caseSensitive) {
    // An empty delimiter is never found, so it takes the whole text like a missing one. Otherwise
    // "a;b;c" cut at ";" returns "a" and leaves "b;c".
    const TMatch match = TSearchableText(text, caseSensitive).Find(delimiter, 0);
    if (!match.Found())
        return std::exchange(text, QString());
    const QString head = text.left(match.start);
    text.remove(0, match.End());
    return head;
}

QString GetDelimitedField(const QString& text, const QString& delimiter, std::uint8_t index,
                          bool caseSensitive) {
    if (text.trimmed().isEmpty())
        return {};
    const TSearchableText searchable(text, caseSensitive);
    qsizetype from = 0;
    // Skips index - 1 delimiters, none for 0 and 1. For field 2 of "a;b;c" from becomes 2, the
    // next delimiter is at 3, and the field is the one character between them.
    for (int field = 1; field < index; ++field) {
        const TMatch match = searchable.Find(delimiter, from);
        if (!match.Found())
            return {};
        from = match.End();
    }
    const TMatch next = searchable.Find(delimiter, from);
    // The last field has no delimiter behind it; the length -1 makes mid run to the end of the
    // text.
    return text.mid(from, next.Found() ? next.start - from : -1);
}

QString TextBetween(const QString& startMark, const QString& endMark, const QString& text, bool caseSensitive,
                    bool withoutStartMark) {
    const TSearchableText searchable(text, caseSensitive);
    const TMatch start = searchable.Find(startMark, 0);
    if (!start.Found())
        return {};
    // The search starts behind the start mark, so both marks may be the same text: "|a|" gives "a"
    // without the start mark and "|a" with it.
    const TMatch end = searchable.Find(endMark, start.End());
    if (!end.Found())
        return {};
    const qsizetype from = withoutStartMark ? start.End() : start.start;
    return text.mid(from, end.start - from);
}

QString DeleteAllText(const QString& subText, const QString& text, bool caseSensitive) {
    return ReplaceSubText(subText, QString(), text, caseSensitive, true);
}

QString ReplaceSubText(const QString& find, const QString& replaceWith, const QString& text,
                       bool caseSensitive, bool replaceAll) {
    // One prepared text serves all searches, since the replacements go into a separate result and
    // the positions in text stay valid.
    const TSearchableText searchable(text, caseSensitive);
    return ReplaceSpans(text, replaceWith, replaceAll,
                        [&](qsizetype from) { return searchable.Find(find, from); });
}

QString ReplaceBetween(const QString& startMark, const QString& endMark, const QString& replaceWith,
                       const QString& text, bool caseSensitive, bool replaceAll, bool includeEndMark) {
    const TSearchableText searchable(text, caseSensitive);
    return ReplaceSpans(text, replaceWith, replaceAll, [&](qsizetype from) {
        const TMatch start = searchable.Find(startMark, from);
        if (!start.Found())
            return TMatch();
        const TMatch end = searchable.Find(endMark, start.End());
        if (!end.Found())
            return TMatch();
        // With the marks "[" and "]" and "-" as the replacement, "x[a]y" becomes "x-]y", or "x-y"
        // with includeEndMark. A kept end mark lies behind the span, so the next search sees it
        // again.
        return TMatch{start.start, (includeEndMark ? end.End() : end.start) - start.start};
    });
}

QString DeleteChars(const QString& text, const QString& chars) {
    QString result = text;
    for (qsizetype i = 0; i < chars.size();) {
        const qsizetype length = CharLengthAt(chars, i);
        // Characters are removed whole, so a surrogate pair is not torn apart. As case is ignored,
        // "s" removes "S" too but leaves "ß", while "ß" also removes "SS".
        result = DeleteAllText(chars.mid(i, length), result, false);
        i += length;
    }
    return result;
}

QString DeleteWhiteSpace(const QString& text) {
    // None of these characters has a case partner, so an exact removal is what DeleteChars does.
    QString result = text;
    result.removeIf(
        [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x00A0); });
    return result;
}

QString TrimTrailingLineBreaks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n'))
        --end;
    return text.left(end);
}

QChar GetDecimalSeparator() {
    return FormatSettings().DecimalSeparator;
}

QChar GetThousandSeparator() {
    return FormatSettings().ThousandSeparator;
}

QChar GetDateSeparator() {
    return FormatSettings().DateSeparator;
}

QString NormalizeDecimalText(const QString& text, const TFormatSettings& settings) {
    const qsizetype dot = text.indexOf(u'.');
    const qsizetype comma = text.indexOf(u',');
    const bool bothMarks = dot >= 0 && comma >= 0;
    // The mark that comes first is taken from the unchanged text: in "1.234,56" it is the ".", and
    // settings with "," for thousands and "." for decimals give "1,234.56". A lone mark is
    // decimal, so "1,5" becomes "1.5" there.
    const QChar thousandsMark = bothMarks ? text[std::min(dot, comma)] : QChar();
    QString result = text;
    for (QChar& c : result) {
        if (bothMarks && c == thousandsMark)
            c = settings.ThousandSeparator;
        else if (c == u'.' || c == u',')
            c = settings.DecimalSeparator;
    }
    return result;
}

QString RemoveThousandSeparators(const QString& text, const TFormatSettings& settings) {
    QString result = text;
    // Of the blanks just the plain space goes; a no-break space is removed only when it is the
    // settings' thousands separator.
    result.removeIf([&](QChar c) { return c == settings.ThousandSeparator || c == u' '; });
    return result;
}

#pragma once

#include <QLatin1StringView>
#include <QStringView>

// Case folding of the letters a to z only, and the ASCII character classes: the rule of masks,
// form-file keywords and number texts, which must not depend on the locale.
namespace AsciiCase {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

constexpr char16_t ToUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

constexpr char16_t ToLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// word must be lower case.
inline bool Equals(QStringView text, QLatin1StringView word) {
    if (text.size() != word.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (ToLower(text[i].unicode()) != char16_t(word[i].unicode()))
            return false;
    return true;
}

// Equal when only the case of letters a to z differs.
inline bool SameText(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (ToUpper(a[i].unicode()) != ToUpper(b[i].unicode()))
            return false;
    return true;
}

}  // namespace AsciiCase

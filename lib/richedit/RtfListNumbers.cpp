/*
 * Writes a list number as decimal digits, letters or roman numerals, depending on the list style.
 */
#include "richedit/RtfListNumbers.h"

#include <algorithm>
#include <utility>

namespace Rtf {

QString ListNumberText(int number, QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        QString letters;
        // There is no zero digit, hence the n - 1: 28 gives "b", then n = 1 gives "a", so "ab".
        // Zero or less gives an empty text.
        for (int n = number; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(u'a' + (n - 1) % 26));
        return style == QTextListFormat::ListUpperAlpha ? letters.toUpper() : letters;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        static const std::pair<int, const char*> numerals[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        QString roman;
        // Larger numbers stay at 3999, "mmmcmxcix", which bounds the run of m.
        int n = std::min(number, 3999);
        for (const auto& [value, text] : numerals)
            for (; n >= value; n -= value)
                roman += QLatin1StringView(text);
        return style == QTextListFormat::ListUpperRoman ? roman.toUpper() : roman;
    }
    default: return QString::number(number);
    }
}

}  // namespace Rtf

/*
 * Spreads a font over six values of one section and rebuilds it from them. The typed readers and
 * writers carry the values, while the check for which size is stored and the deletion go straight
 * to the store. Writing, reading and deleting share the same key constants, so a changed key would
 * strand fonts already saved.
 */
#include "persistence/PropSaveFile.h"

#include "platform/gui/TFont.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Nearest integer, ties to even (the default rounding mode); a size scaled beyond the integers
// (a damaged file, a tiny ratio) stops at their ends.
int RoundHalfEven(double value) {
    // The clamp has to come before the cast, because converting a double outside the range of int
    // is undefined. 2.5 gives 2 and 3.5 gives 4.
    return int(std::clamp(std::nearbyint(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

const QString FontCharsetKey = QStringLiteral("FontCharset");
const QString FontColorKey = QStringLiteral("FontColor");
const QString FontNameKey = QStringLiteral("FontName");
const QString FontHeightKey = QStringLiteral("FontHeight");
const QString FontSizeKey = QStringLiteral("FontSize");
const QString FontStyleKey = QStringLiteral("FontStyle");

}  // namespace

void TPropSaveFile::WriteFont(const QString& Key, const TFont& Font, double ScaleRatio) {
    WriteInteger(Key, FontCharsetKey, int(Font.Charset()));
    WriteInteger(Key, FontColorKey, Font.Color());
    WriteString(Key, FontNameKey, Font.Name());
    // A height of -18 at a ratio of 1.5 is stored as -12, and ReadFont at a ratio of 2 turns that
    // into -24. ScaleRatio must not be zero.
    WriteInteger(Key, FontHeightKey, RoundHalfEven(Font.Height() / ScaleRatio));
    WriteInteger(Key, FontSizeKey, RoundHalfEven(Font.Size() / ScaleRatio));
    WriteInteger(Key, FontStyleKey, int(Font.Style()));
}

void TPropSaveFile::ReadFont(const QString& Key, TFont& Font, double ScaleRatio) {
    const int charset = ReadInteger(Key, FontCharsetKey, int(Font.Charset()));
    // Bounded before the cast: a stored 300 becomes 255 and a negative number 0.
    Font.SetCharset(Graphics::TFontCharset(qBound(0, charset, 255)));
    Font.SetColor(ReadInteger(Key, FontColorKey, Font.Color()));
    Font.SetName(ReadString(Key, FontNameKey, Font.Name()));
    // Height wins and the size is only a fallback; with neither key stored the font keeps its own.
    if (ValueExists(Key, FontHeightKey))
        Font.SetHeight(RoundHalfEven(ScaleRatio * ReadInteger(Key, FontHeightKey, Font.Height())));
    else if (ValueExists(Key, FontSizeKey))
        Font.SetSize(RoundHalfEven(ScaleRatio * ReadInteger(Key, FontSizeKey, Font.Size())));
    // A missing style reads as -1 and leaves the font's style alone, whereas a stored 0 switches
    // all four styles off.
    const int style = ReadInteger(Key, FontStyleKey, -1);
    if (style == -1)
        return;
    Graphics::TFontStyles styles;
    for (const Graphics::TFontStyle bit :
         {Graphics::fsBold, Graphics::fsItalic, Graphics::fsUnderline, Graphics::fsStrikeOut})
        styles.setFlag(bit, (style & int(bit)) != 0);
    Font.SetStyle(styles);
}

void TPropSaveFile::DeleteFont(const QString& Key) {
    // Key by key, so that other values in the same section survive.
    for (const QString& ident :
         {FontCharsetKey, FontColorKey, FontNameKey, FontHeightKey, FontSizeKey, FontStyleKey})
        DeleteKey(Key, ident);
}

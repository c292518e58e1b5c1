/*
 * Translates colours between values, table indexes, names and number text, and offers small
 * helpers for frames, gradients and moving a control. The colour functions share ColorNameTable:
 * searches run through it from the front, and the text conversions turn to numbers only when no
 * entry fits. List items carry their table index, so a selection can be traced back whatever
 * entries were left out. The drawing helpers change the canvas they are given, and AnimateBounds
 * holds its caller until the last step is done.
 */
#include "display/vDrawTools.h"

#include "platform/core/TStringList.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TFont.h"

#include <QThread>
#include <cmath>

namespace {

// These counts split ColorNameTable by position, so they must change together with the table and
// CustomColorIndex.
constexpr int BasicColorCount = 16;
constexpr int ExtraColorCount = 4;

bool InTable(int index) {
    return index >= 0 && index < int(ColorNameTable.size());
}

// A table index carried in a list item's object slot.
QObject* IndexObject(int index) {
    // The pointer only carries a number and must never be dereferenced or deleted. Index 0 becomes
    // a null pointer.
    return reinterpret_cast<QObject*>(quintptr(index));
}

}  // namespace

int FillColorList(TStringList& list, bool withExtra, bool withCustom, bool displayNames) {
    list.Clear();
    const int count = BasicColorCount + (withExtra ? ExtraColorCount : 0);
    for (int index = 0; index < count; ++index)
        list.Add(ColorNameFromIndex(index, displayNames), IndexObject(index));
    // Without the extra colours this entry is item 16 of the list, yet it still carries index 20.
    if (withCustom)
        list.Add(ColorNameFromIndex(CustomColorIndex, displayNames), IndexObject(CustomColorIndex));
    return list.Count();
}

// An item's position can differ from its table index, so callers should translate it here before
// using ColorFromIndex. The item must exist, as its number is not checked here.
int ColorListItemIndex(const TStringList& list, int item) {
    return int(reinterpret_cast<quintptr>(list.Objects(item)));
}

TColor ColorFromIndex(int index) {
    // The custom entry holds clNone too, so the result alone does not tell index 20 from an index
    // outside the table.
    return InTable(index) ? ColorNameTable[index].Color : clNone;
}

QString ColorNameFromIndex(int index, bool displayName) {
    if (!InTable(index))
        return QString();
    const TColorNameEntry& entry = ColorNameTable[index];
    return (displayName ? entry.DisplayName : entry.Name).toString();
}

// Compares raw values without resolving them through ColorToRGB. Searching for clNone finds the
// custom entry, 20, so ColorToText gives "Custom..." for it.
int IndexOfColor(TColor color) {
    for (int index = 0; index < int(ColorNameTable.size()); ++index) {
        if (ColorNameTable[index].Color == color)
            return index;
    }
    return -1;
}

int IndexOfColorName(QStringView name) {
    for (int index = 0; index < int(ColorNameTable.size()); ++index) {
        const TColorNameEntry& entry = ColorNameTable[index];
        // Either spelling matches: "SkyBlue" and "sky blue" both give 17.
        if (entry.Name.compare(name, Qt::CaseInsensitive) == 0 ||
            entry.DisplayName.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString ColorToText(TColor color, bool displayName) {
    const int index = IndexOfColor(color);
    if (index >= 0)
        return ColorNameFromIndex(index, displayName);
    // Only colours missing from the table are resolved to RGB. The value 0x123456 becomes
    // "$00123456", which TextToColor reads back.
    const quint32 rgb = quint32(ColorToRGB(color));
    return u'$' + QStringLiteral("%1").arg(rgb, 8, 16, QChar(u'0')).toUpper();
}

namespace {

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

}  // namespace

bool ReadHexNumber(QStringView digits, quint32& value) {
    // Eight digits fill the 32 bits of the result; a ninth would push the first one out.
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    quint32 result = 0;
    for (const QChar c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return false;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 16 + 15 = 31.
        result = result << 4 | quint32(digit);
    }
    // Written only after every digit has passed, so a failed call leaves the caller's value as it
    // was.
    value = result;
    return true;
}

TColor TextToColor(QStringView text) {
    const int index = IndexOfColorName(text);
    if (index >= 0)
        return ColorNameTable[index].Color;
    bool ok = false;
    // A leading "$" settles the matter: if the rest is no valid hexadecimal number, the decimal
    // reading is not tried. A lone "$" gives clNone.
    if (text.startsWith(u'$')) {
        quint32 value = 0;
        return ReadHexNumber(text.sliced(1), value) ? TColor(value) : clNone;
    }
    const int value = text.toInt(&ok, 10);
    return ok ? value : clNone;
}

// Black and 0x808080 lie about 50.2 % apart, so they are similar at 49 percent (51 > 50.2) but not
// at 50. The comparison is strict: at 100 percent even equal colours fail, since 0 > 0 is false.
bool ColorsSimilar(TColor a, TColor b, int percent) {
    const TColor rgbA = ColorToRGB(a), rgbB = ColorToRGB(b);
    double sum = 0;
    for (int shift : {0, 8, 16}) {
        const int difference = ((rgbA >> shift) & 0xFF) - ((rgbB >> shift) & 0xFF);
        sum += double(difference) * difference;
    }
    // 195075 = 3 × 255²: the square of the largest distance. One square root of the ratio
    // keeps the largest distance at exactly 100 %.
    return 100 - percent > std::sqrt(sum / 195075.0) * 100;
}

void SetFontAngle(TFont& font, int angle) {
    font.SetOrientation(angle);
}

namespace {

// A right-to-left canvas gets its rectangles with left and right swapped.
TRect ForOrientation(const TCanvas& canvas, const TRect& rect) {
    if (canvas.CanvasOrientation() != coRightToLeft)
        return rect;
    return {rect.Right, rect.Top, rect.Left, rect.Bottom};
}

}  // namespace

// The brush keeps the new colour afterwards, so later fills on this canvas use it unless they set
// their own.
void DrawFrameRect(TCanvas& canvas, const TRect& rect, TColor color) {
    if (color != clNone)
        canvas.Brush()->SetColor(color);
    canvas.FrameRect(ForOrientation(canvas, rect));
}

void DrawFocusFrame(TCanvas& canvas, const TRect& rect) {
    canvas.DrawFocusRect(ForOrientation(canvas, rect));
}

void GradientRect(TCanvas& canvas, const TRect& rect, TColor colorFrom, TColor colorTo, bool vertical) {
    canvas.GradientFill(rect, colorFrom, colorTo, vertical ? gdVertical : gdHorizontal);
}

// The near edge moves first and the far edge is measured from it. A width of 9 and height of 4
// from Left 0 gives Left 2 and Right 6; the odd spare pixel stays on the right.
void CenterSquare(TRect& rect) {
    const int width = rect.Width(), height = rect.Height();
    if (width > height) {
        rect.Left += (width - height) / 2;
        rect.Right = rect.Left + height;
    } else if (height > width) {
        rect.Top += (height - width) / 2;
        rect.Bottom = rect.Top + width;
    }
}

void AnimateBounds(TControl& control, const TRect& target, const TAnimationSleep& sleep) {
    constexpr int steps = 10;
    constexpr int pause = 10;
    // Read once before the loop, because each step is measured from the starting place and not
    // from the last position.
    const TRect start = TRect::FromQRect(control.BoundsRect());
    for (int i = 1; i <= steps; ++i) {
        // nearbyint rounds ties to even in the default rounding mode.
        const auto edge = [i](int from, int to) {
            return int(std::nearbyint(from + (to - from) / double(steps) * i));
        };
        // Each edge is rounded by itself and the size follows from the edges. Moving Left from 0
        // to 25 gives 2 at step 1 (2.5), 8 at step 3 (7.5) and 25 at step 10.
        const TRect bounds{edge(start.Left, target.Left), edge(start.Top, target.Top),
                           edge(start.Right, target.Right), edge(start.Bottom, target.Bottom)};
        control.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        // The loop does not return to the event loop between steps, so a paint left for later
        // could miss the positions in between.
        control.Repaint();
        if (sleep)
            sleep(pause);
        else
            QThread::msleep(pause);
    }
}

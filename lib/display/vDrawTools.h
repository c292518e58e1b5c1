#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TRect.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

class TBitmap;
class TCanvas;
class TControl;
class TFont;
class TPicture;
class TStringList;

// Drawing routines shared by the library's visual components.
namespace vDrawTools {
Q_NAMESPACE

// The shape of a step indicator (DrawStatusBar).
enum TvStatusBarType { sbtProgressBar, sbtDots, sbtCircles, sbtEllipses, sbtSignalStrength, sbtPie };
Q_ENUM_NS(TvStatusBarType)

}  // namespace vDrawTools

// Its types and values at global scope, named one by one rather than opening the namespace.
using vDrawTools::TvStatusBarType;
using enum vDrawTools::TvStatusBarType;

// ---- Colour names (vDrawTools.cpp)

struct TColorNameEntry {
    TColor Color;
    QStringView Name;
    QStringView DisplayName;
};

// 0-15 the basic colours, 16-19 the extra colours, 20 the choice of a custom colour.
inline constexpr std::array<TColorNameEntry, 21> ColorNameTable = {{
    {0x000000, u"Black", u"Black"},
    {0x000080, u"Maroon", u"Maroon"},
    {0x008000, u"Green", u"Green"},
    {0x008080, u"Olive", u"Olive"},
    {0x800000, u"Navy", u"Navy"},
    {0x800080, u"Purple", u"Purple"},
    {0x808000, u"Teal", u"Teal"},
    {0x808080, u"Gray", u"Gray"},
    {0xC0C0C0, u"Silver", u"Silver"},
    {0x0000FF, u"Red", u"Red"},
    {0x00FF00, u"Lime", u"Lime"},
    {0x00FFFF, u"Yellow", u"Yellow"},
    {0xFF0000, u"Blue", u"Blue"},
    {0xFF00FF, u"Fuchsia", u"Fuchsia"},
    {0xFFFF00, u"Aqua", u"Aqua"},
    {0xFFFFFF, u"White", u"White"},
    {0xC0DCC0, u"MoneyGreen", u"Money Green"},
    {0xF0CAA6, u"SkyBlue", u"Sky Blue"},
    {0xF0FBFF, u"Cream", u"Cream"},
    {0xA4A0A0, u"MedGray", u"Med Gray"},
    {clNone, u"Custom...", u"Custom..."},
}};
inline constexpr int CustomColorIndex = 20;

// Clears list and adds the basic colours, then the extra ones (withExtra) and the custom entry
// (withCustom), each with its table index as the item's object; returns the count.
int FillColorList(TStringList& list, bool withExtra, bool withCustom, bool displayNames);
// The table index that FillColorList attached to an item.
int ColorListItemIndex(const TStringList& list, int item);
// clNone outside the table.
TColor ColorFromIndex(int index);
// Empty outside the table.
QString ColorNameFromIndex(int index, bool displayName);
// The first entry of exactly that value; -1 when none.
int IndexOfColor(TColor color);
// The first entry whose short or display name matches, case-insensitively; -1 when none.
int IndexOfColorName(QStringView name);
// The table name, else "$" and the RGB value as eight upper-case hexadecimal digits.
QString ColorToText(TColor color, bool displayName);
// A table name, else a decimal or "$" hexadecimal number; clNone when it is neither.
TColor TextToColor(QStringView text);
// One to eight hexadecimal digits and nothing else (no sign, no "0x", no blanks).
bool ReadHexNumber(QStringView digits, quint32& value);
// Whether the RGB distance of a and b, as a share of the largest distance, is below
// 100 - percent per cent.
bool ColorsSimilar(TColor a, TColor b, int percent);

// ---- Fonts and frames (vDrawTools.cpp)

// Text in font runs at angle tenths of a degree (900: bottom to top).
void SetFontAngle(TFont& font, int angle);
// A one-pixel outline with the brush, set to color first unless it is clNone.
void DrawFrameRect(TCanvas& canvas, const TRect& rect, TColor color);
void DrawFocusFrame(TCanvas& canvas, const TRect& rect);
// Left to right, or top to bottom when vertical.
void GradientRect(TCanvas& canvas, const TRect& rect, TColor colorFrom, TColor colorTo, bool vertical);
// Shrinks the longer side to the shorter one around the same centre.
void CenterSquare(TRect& rect);

// ---- Bitmaps and pictures (vDrawTools_bitmaps.cpp)

void PictureToBitmap(TBitmap& bitmap, const TPicture& picture);
// Nothing for an empty picture.
void DrawPicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent, bool stretch);
// Stretched into rect, or centred in it and clipped to it; transparent as the bitmap is.
// Nothing when rect is 2 pixels or less wide or high.
void DrawBitmapRect(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool stretch);
void DrawBitmapCentered(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap);
// Moves the bitmap to the left or right edge of rect, margin pixels in, when it has room.
void DrawBitmapAligned(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TAlignment alignment,
                       int margin);
// The whole bitmap centred on rect, not clipped; transparent leaves out the colour of its
// bottom-left pixel.
void BlitBitmapCentered(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool transparent);
// Repeats the picture from rect's top-left corner until rect is covered; the last row and
// column reach beyond it.
void TilePicture(TCanvas& canvas, const TRect& rect, const TPicture& picture, bool transparent);
// Scales the bitmap proportionally to maxWidth (when it is wider, or to enlarge) and to at
// most maxHeight; 0 means no limit.
void ResizeBitmap(TBitmap& bitmap, int maxWidth, int maxHeight, bool enlarge);
// Fills target, at its own size, with source by bilinear interpolation; both become 24-bit.
void ResampleBitmap(TBitmap& source, TBitmap& target);
// target becomes source with oldColor replaced by newColor (clWhite gives $DCDCDC).
void ReplaceBitmapColor(const TBitmap& source, TBitmap& target, TColor newColor, TColor oldColor);

// ---- Control animation (vDrawTools.cpp)

// Waits between the steps of an animation; the default sleeps.
using TAnimationSleep = std::function<void(int milliseconds)>;

// Moves control to target in ten steps, repainting it at once and waiting 10 ms after each.
void AnimateBounds(TControl& control, const TRect& target, const TAnimationSleep& sleep = {});

// ---- Cell graphics (vDrawTools_bars.cpp)

// A bar over the part of rect that value takes between minValue and maxValue, in a gradient
// from colorFrom to colorTo (clNone: $F0CAA6 and white). Returns that part, 0 to 1.
double DrawDataBar(TCanvas& canvas, const TRect& rect, TColor colorFrom, double value, double minValue,
                   double maxValue, TColor colorTo);
// position of steps shown as iconType (a TvStatusBarType): the reached steps in colorDone
// (clNone: clTeal), the others in colorAll (clNone: clSilver). Leaves the brush clear.
void DrawStatusBar(TCanvas& canvas, const TRect& rect, int position, int steps, int iconType, TColor colorAll,
                   TColor colorDone);

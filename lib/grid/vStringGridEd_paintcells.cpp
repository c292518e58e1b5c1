/*
 * Paints the cells that show more than plain text: buttons, check boxes, colour swatches, images,
 * data bars and status bars. Each painter draws one CellPaint on the grid's canvas and answers
 * through the same object, by moving TextRect or by clearing DrawText once it has dealt with the
 * text itself. Both bar painters first offer the column's settings to the application through
 * DoGeneralEvent and draw with what ParamValue then holds.
 */
#include "grid/vStringGridEd_p.h"

#include "display/vDrawTools.h"
#include "foundation/gui/vGlyphs.h"
#include "foundation/vstring.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridLook.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TBitmap.h"

#include <QStyle>
#include <algorithm>
#include <cmath>

using namespace GridPaint;

namespace {

// The i-th field of an answer to a bar-parameter request; the fields are separated by ";"
// because numbers may hold a decimal comma.
QString AnswerField(const QStringList& fields, int i) {
    return i < fields.size() ? fields[i] : QString();
}

// "NAN" and "INF" read as numbers but place nothing on a bar.
double ReadNumber(const QString& text, double defaultValue) {
    double value = 0;
    const bool read = TryStrToFloat(NormalizeDecimalText(text.trimmed()), value);
    return read && std::isfinite(value) ? value : defaultValue;
}

int ReadInteger(const QString& text, int defaultValue) {
    int value = 0;
    return TryStrToInt(text.trimmed(), value) ? value : defaultValue;
}

}  // namespace

// Draws a cell as a push button. OnCanEdit is asked only while the grid itself is enabled, so a
// handler can switch a single button off but cannot switch one on in a disabled grid.
void TvStringGridEd::DrawButtonCell(CellPaint& cell) {
    TCanvas& canvas = *Canvas();
    bool enabled = Enabled();
    if (enabled && OnCanEdit)
        OnCanEdit(this, cell.Col, cell.Row, enabled);
    const TGridCoord here{cell.Col, cell.Row};
    const bool hot = MMoveCoord == here;
    // The button looks pressed only while the hover cell and the mouse-down cell are both this
    // one, so moving off it shows it released again.
    const bool pressed = enabled && MDownCoord == here && hot;
    TRect textRect = cell.Rect;
    if (IsCustomStyleActive()) {
        GridLook::DrawStyledButton(canvas, cell.Rect, this, enabled, pressed, hot);
    } else {
        GridLook::DrawClassicButton(canvas, cell.Rect, pressed);
        if (pressed)
            textRect = TRect{textRect.Left + 1, textRect.Top + 1, textRect.Right + 1, textRect.Bottom + 1};
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(ButtonTextColor(canvas.Font()->Color(), !enabled));
    canvas.TextRect(textRect, cell.Text, CellTextFlags(taCenter, false, true));
    if (cell.FocusedRow && enabled)
        DrawFocusFrame(canvas, cell.Rect.Inset(3));
}

namespace {

// Check glyphs of the application's own and a custom style keep the design's bitmaps;
// otherwise check-box cells show the platform's check box, which its style draws crisp at every
// scale.
bool UsesGlyphs(const TvCustomGlyphs* customGlyphs) {
    // One custom glyph, for either state, is enough to switch both states to bitmaps, so ticked
    // and unticked boxes never come from different sources.
    return TvGlyphsRec::HasCustomGlyph(TvGlyphsRec::CheckIndex(false), customGlyphs) ||
           TvGlyphsRec::HasCustomGlyph(TvGlyphsRec::CheckIndex(true), customGlyphs) || IsCustomStyleActive();
}

}  // namespace

// Side of the box in pixels: the style's indicator width times FScaleRatio, rounded, so 13 at a
// ratio of 1.5 gives 20. With bitmaps it is the width of the unticked glyph, or 0 if there is
// none.
int TvStringGridEd::CheckBoxSide() const {
    if (!UsesGlyphs(FCustomGlyphs))
        return int(std::lround(style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) * FScaleRatio));
    const TBitmap* glyph =
        GlobalGlyphs().BmpFromIndex(TvGlyphsRec::CheckIndex(false), FScaleRatio, FCustomGlyphs);
    return glyph ? glyph->Width() : 0;
}

// The platform's check box, placed as the column says. The check takes the text colour, unless
// that would hardly show (light text on a dark style) or the cell is highlighted.
void TvStringGridEd::DrawCheckBoxCell(CellPaint& cell) {
    TCanvas& canvas = *Canvas();
    const TAlignment alignment = cell.Column ? cell.Column->CheckboxAlignment() : taCenter;
    const bool checked = GetBoolCells(cell.Col, cell.Row);
    const TColor textColor = GridItemTextColor(canvas.Font()->Color(), false, false, false);
    const bool markAsItIs = cell.Highlight || ColorsSimilar(textColor, clWhite, 85);
    if (!UsesGlyphs(FCustomGlyphs)) {
        const int side = CheckBoxSide();
        d->FCheckBoxWidth = side;
        TRect area = cell.Rect;
        constexpr int margin = 2;
        // The area shrinks to the box plus margins on the wanted side, and the box is centred in
        // it: with a side of 16 in a cell from 0 to 100, right alignment gives the area 80 to 100
        // and the box 82 to 98. A narrower cell ignores the alignment.
        if (side < area.Width() - 2 * margin) {
            if (alignment == taLeftJustify)
                area.Right = area.Left + side + 2 * margin;
            else if (alignment == taRightJustify)
                area.Left = area.Right - side - 2 * margin;
        }
        const TRect box = TRect::Bounds(area.Left + (area.Width() - side) / 2,
                                        area.Top + (area.Height() - side) / 2, side, side);
        GridLook::DrawCheckBox(canvas, box, this, checked, isEnabled(),
                               markAsItIs ? QColor() : ToQColor(ColorToRGB(textColor)));
        return;
    }
    const TBitmap* glyph =
        GlobalGlyphs().BmpFromIndex(TvGlyphsRec::CheckIndex(checked), FScaleRatio, FCustomGlyphs);
    if (!glyph)
        return;
    d->FCheckBoxWidth = glyph->Width();
    if (markAsItIs) {
        DrawBitmapAligned(canvas, cell.Rect, *glyph, alignment, 2);
        return;
    }
    TBitmap recoloured;
    ReplaceBitmapColor(*glyph, recoloured, textColor, clBlack);
    DrawBitmapAligned(canvas, cell.Rect, recoloured, alignment, 2);
}

// A square of the colour the text names, before the text.
void TvStringGridEd::DrawColorSwatch(CellPaint& cell) {
    TCanvas& canvas = *Canvas();
    const TRect square =
        TRect::Bounds(cell.TextRect.Left, cell.TextRect.Top, cell.TextRect.Height(), cell.TextRect.Height());
    const TColor color = TextToColor(cell.Text);
    if (color != clNone) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(color);
        canvas.FillRect(square.Inset(1));
    }
    // The text moves right even when no colour was recognised, which keeps the texts of a column
    // in line. With TextRect starting at 4 and 16 high, the square covers 4 to 20 and the text
    // begins at 22.
    cell.TextRect = {square.Right + 2, cell.Rect.Top, cell.Rect.Right, cell.Rect.Bottom};
}

void TvStringGridEd::DrawDataImage(CellPaint& cell) {
    TCanvas& canvas = *Canvas();
    const TDataImageDef& def = cell.ImageDef;
    if (!def.ShowText.isEmpty()) {
        QString text = def.ShowText == u"+" ? cell.Text : def.ShowText;
        if (text.startsWith(u'\''))
            text.remove(0, 1);
        TRect textRect = cell.Rect;
        canvas.TextRect(textRect, text, cell.TextFlags);
    }
    QChar side = def.ImageAlignment.isEmpty() ? QChar() : def.ImageAlignment.at(0).toUpper();
    // "A" puts the image on the side away from the text: right in a left-aligned column, otherwise
    // left. Without L, R or A the target stays the whole cell.
    if (side == u'A')
        side = cell.Column && cell.Column->Alignment() == taLeftJustify ? u'R' : u'L';
    // Cleared before the image is looked up, so the raw cell text stays hidden even when the list
    // doesn't hold the index.
    cell.DrawText = false;
    const TImageList* images = DataImages(cell.Column);
    if (!images || !images->IsValidIndex(def.ImageIndex))
        return;
    // The image on the cell's colour, which stays see-through unless the list's Tag asks for
    // the colour to show.
    const TColor background = ColorToRGB(canvas.Brush()->Color());
    TBitmap image;
    image.SetSize(images->Width(), images->Height());
    image.Canvas()->Brush()->SetColor(background);
    image.Canvas()->FillRect({0, 0, image.Width(), image.Height()});
    images->Draw(*image.Canvas(), 0, 0, def.ImageIndex);
    ResizeBitmap(image, cell.Rect.Width(), cell.Rect.Height(), false);
    image.SetTransparentColor(background);
    image.SetTransparent(images->Tag() == 0);
    TRect target = cell.Rect;
    if (side == u'L')
        target.Right = target.Left + image.Width();
    else if (side == u'R')
        target.Left = target.Right - image.Width();
    DrawBitmapRect(canvas, target, image, false);
}

// The column's bar settings, which the application may replace through the general event.
void TvStringGridEd::DrawDataBarCell(CellPaint& cell) {
    const TvDataBar* settings = cell.Column->DataBar();
    double minValue = settings->MinValue;
    double maxValue = settings->MaxValue;
    int textMode = int(settings->Text);
    TColor colorFrom = settings->ColorFrom;
    TColor colorTo = settings->ColorTo;
    // Only compared with the answer, never split: an untouched answer keeps the column's settings,
    // and just a changed one is read, as fields separated by semicolons.
    const QString offered = QStringLiteral("%1,%2,%3,%4,%5")
                                .arg(FloatToStr(minValue), FloatToStr(maxValue))
                                .arg(textMode)
                                .arg(ColorToText(colorFrom, false), ColorToText(colorTo, false));
    DoGeneralEvent(geGetDataBarParam, cell.Col, cell.Row, offered, nullptr);
    const QString answer = d->FGeneralEventRec.ParamValue.toString();
    // An empty answer means no bar; DrawText stays as it was, so the cell can still show its text.
    if (answer.isEmpty())
        return;
    if (answer != offered) {
        const QStringList fields = answer.split(u';');
        // A field that is missing or unreadable falls back to these fixed values, not to the
        // column's settings: "20" alone gives a bar from 20 to 100.
        minValue = ReadNumber(AnswerField(fields, 0), 0);
        maxValue = ReadNumber(AnswerField(fields, 1), 100);
        textMode = std::clamp(ReadInteger(AnswerField(fields, 2), 0), int(dbtValue), int(dbtNothing));
        colorFrom = TextToColor(AnswerField(fields, 3));
        colorTo = TextToColor(AnswerField(fields, 4));
    }
    TCanvas& canvas = *Canvas();
    // A text that is no number puts nothing on the bar.
    double value = 0;
    TryCellNumber(cell.Text, sgdNumber, value);
    const double fraction = DrawDataBar(canvas, cell.Rect, colorFrom, value, minValue, maxValue, colorTo);
    canvas.Brush()->SetStyle(bsClear);
    if (textMode == dbtPercent)
        canvas.TextRect(cell.TextRect, FormatFloat(QStringLiteral("0"), fraction * 100) + u'%',
                        cell.TextFlags);
    // Only dbtValue leaves the cell's own text to be drawn; the percentage has been written above,
    // and other modes write none here.
    if (textMode != dbtValue)
        cell.DrawText = false;
}

// Works as DrawDataBarCell does, but the number is a position among the steps, and the cell's own
// text is dropped once the indicator is drawn.
void TvStringGridEd::DrawStatusBarCell(CellPaint& cell) {
    const TvStatusBar* settings = cell.Column->StatusBar();
    int steps = settings->Steps;
    int iconType = int(settings->IconType);
    TColor colorAll = settings->ColorAll;
    TColor colorDone = settings->ColorDone;
    const QString offered = QStringLiteral("%1,%2,%3,%4")
                                .arg(steps)
                                .arg(iconType)
                                .arg(ColorToText(colorAll, false), ColorToText(colorDone, false));
    DoGeneralEvent(geGetStatusBarParam, cell.Col, cell.Row, offered, nullptr);
    const QString answer = d->FGeneralEventRec.ParamValue.toString();
    if (answer.isEmpty())
        return;
    if (answer != offered) {
        const QStringList fields = answer.split(u';');
        steps = ReadInteger(AnswerField(fields, 0), 5);
        iconType = std::clamp(ReadInteger(AnswerField(fields, 1), 0), int(vDrawTools::sbtProgressBar),
                              int(vDrawTools::sbtPie));
        colorAll = TextToColor(AnswerField(fields, 2));
        colorDone = TextToColor(AnswerField(fields, 3));
    }
    // Beyond either end the indicator looks the same; the bounds keep the rounding in range.
    double number = 0;
    // Read as sgdNumber rather than as a whole number, so 2.6 is accepted and rounds to step 3;
    // text that isn't a number leaves 0.
    TryCellNumber(cell.Text, sgdNumber, number);
    // With 5 steps the range is -1 to 6, so even 1e12 converts to int without overflow. A negative
    // step count is taken as 0, since std::clamp needs its lower bound not above the upper.
    const double value = std::clamp(number, -1.0, std::max(steps, 0) + 1.0);
    const int position = int(std::nearbyint(value));
    DrawStatusBar(*Canvas(), cell.Rect, position, steps, iconType, colorAll, colorDone);
    cell.DrawText = false;
}

int TvStringGridEd::CheckBoxWidth() const {
    return d->FCheckBoxWidth;
}

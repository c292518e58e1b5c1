/*
 * Paints the group box from back to front: base colour, gradient or picture, caption strip with
 * text and button, size grip, frame and, in the designer, dotted grid lines. Paint divides the
 * area inside the frame into strip and body and passes these rectangles to the helpers. All of
 * them draw on one canvas, so brush style, pen style, pen width and font angle are put back after
 * use. PaintMinMaxButton also records FBtnRect, which mouse presses are tested against.
 * OnDrawControl comes last and can draw over everything.
 */
#include "display/vGroupBox.h"

#include "platform/gui/StyleColors.h"
#include "platform/gui/TBrush.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TPen.h"
#include "platform/gui/TPicture.h"

#include <QColor>

namespace {

// The colour with amount added to its luminance on the 0-240 hue-luminance-saturation scale.
TColor AddLuminance(TColor color, int amount) {
    const QColor rgb = ToQColor(ColorToRGB(color)).toHsl();
    // The cap keeps the way back to 0-255 in range. A lightness of 128 becomes 120, plus 80 is
    // 200, which returns as 212.
    const int luminance = std::min(240, rgb.lightness() * 240 / 255 + amount);
    return FromQColor(QColor::fromHsl(rgb.hslHue(), rgb.hslSaturation(), luminance * 255 / 240));
}

}  // namespace

// The disabled colour wins over the others, and clNone stands for the font's own colour. The
// minimize button is filled with this colour as well, so it follows the text.
TColor TvGroupBox::CaptionTextColor() const {
    if (!Enabled())
        return FCaptionDisableFontColor;
    return FCaptionFontColor != clNone ? FCaptionFontColor : FCaptionFont->Color();
}

void TvGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    const int sch = FScaledCaptionHeight;
    const TRect outer{0, 0, Width(), Height()};
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(outer);

    TRect body = outer;
    // The inset equals the thickness PaintFrame draws: one pixel for a single line, two for the
    // double and 3D frames.
    if (FFrameType != ftNone)
        body = body.Inset(FFrameType == ftSingleLine ? 1 : 2);
    // A minimized box has no body to paint, so its strip fills everything inside the frame.
    TRect strip = body;
    if (!FMinimized) {
        switch (FCaptionPosition) {
        case cpTop:
            // The strip reaches one pixel into the body and is painted after it, so no seam shows.
            // With body.Top 1 and a caption height of 20, the strip runs from 1 to 22 and the body
            // starts at 21.
            strip.Bottom = body.Top + sch + 1;
            body.Top += sch;
            break;
        case cpBottom:
            strip.Top = body.Bottom - sch - 1;
            body.Bottom -= sch;
            break;
        case cpLeft:
            strip.Right = body.Left + sch + 1;
            body.Left += sch;
            break;
        case cpRight:
            strip.Left = body.Right - sch - 1;
            body.Right -= sch;
            break;
        }
        PaintBackground(body);
    }

    canvas.SetFont(*FCaptionFont);
    canvas.Font()->SetColor(CaptionTextColor());
    canvas.Brush()->SetColor(FCaptionColor);
    canvas.Pen()->SetColor(FCaptionColor);
    if (sch > 0) {
        canvas.Rectangle(strip);
        PaintCaptionText(strip);
        if (FMinMaxBtnType != mmbNone)
            PaintMinMaxButton(strip);
    } else if (!FCaption.isEmpty()) {
        // With a caption height of 0 there is no strip or button; the text goes straight onto the
        // body, with a clear brush so that the background shows through.
        TRect r{body.Left + ScaleValue(4), body.Top, body.Right - ScaleValue(4), body.Bottom};
        canvas.Brush()->SetStyle(bsClear);
        const TTextFormats align = FCaptionAlignment == taCenter         ? tfCenter
                                   : FCaptionAlignment == taRightJustify ? tfRight
                                                                         : tfLeft;
        canvas.TextRect(r, FCaption, align | tfSingleLine | tfVerticalCenter);
        canvas.Brush()->SetStyle(bsSolid);
    }
    // The grip appears only when the owner is a form that is not maximized.
    if (FShowSizeGrip && !FMinimized)
        if (auto* form = dynamic_cast<TForm*>(Owner()); form && form->WindowState() != wsMaximized)
            PaintSizeGrip(body);
    // Drawn after the strip and the body so that neither covers the frame lines.
    PaintFrame();
    if (ComponentState().testFlag(csDesigning) && FAutoResizeChild->AutoResizeActive() && !FMinimized)
        PaintGuideLines(body);
    if (OnDrawControl)
        OnDrawControl(this, outer);
}

void TvGroupBox::PaintBackground(const TRect& body) {
    TCanvas& canvas = *Canvas();
    // A stretched or tiled picture would hide the gradient, so it is drawn only where there is no
    // picture or a centred one may leave room around it.
    const bool pictureOnTop = FBackgroundPictureType == bkpNone || FBackgroundPictureType == bkpCenter ||
                              FBackgroundPicture->Empty();
    if (FGradientType != gtNone && pictureOnTop)
        GradientRect(canvas, body, FGradientColorFrom, FGradientColorTo, FGradientType == gtVertical);
    if (FBackgroundPicture->Empty())
        return;
    switch (FBackgroundPictureType) {
    case bkpCenter:
        // A centred picture can be larger than the body. The clip has to be lifted again, or the
        // caption strip painted next would be cut off.
        canvas.SetClipRect(body);
        DrawPicture(canvas, body, *FBackgroundPicture, false, false);
        canvas.ResetClip();
        break;
    case bkpStretch: DrawPicture(canvas, body, *FBackgroundPicture, false, true); break;
    case bkpTile:
        canvas.SetClipRect(body);
        TilePicture(canvas, body, *FBackgroundPicture, false);
        canvas.ResetClip();
        break;
    case bkpNone: break;
    }
}

void TvGroupBox::PaintCaptionText(const TRect& strip) {
    TCanvas& canvas = *Canvas();
    const int sch = FScaledCaptionHeight;
    const bool withButton = FMinMaxBtnType != mmbNone;
    // A minimized box aligned left or right is a narrow column, so its text is turned whatever the
    // caption position is.
    const bool vertical = FCaptionPosition == cpLeft || FCaptionPosition == cpRight ||
                          (FMinimized && (Align() == alLeft || Align() == alRight));
    canvas.Brush()->SetStyle(bsClear);
    if (vertical) {
        SetFontAngle(*canvas.Font(), 900);
        const int tw = canvas.TextWidth(FCaption) + 1, th = canvas.TextHeight(FCaption) + 1;
        const int x = strip.Left + (strip.Width() - th) / 2 - 1;
        int y = 0;
        // Turned text runs upwards from y, so y is its lower end and left alignment begins at the
        // bottom. Right alignment ends below the button: with strip.Top 0, a margin of 4, a text
        // width of 60 and a caption height of 20, y is 84 and the text ends at 24.
        switch (FCaptionAlignment) {
        case taLeftJustify: y = strip.Bottom - ScaleValue(4); break;
        case taRightJustify: y = strip.Top + ScaleValue(4) + tw + (withButton ? sch : 0); break;
        case taCenter: y = strip.Top + (strip.Height() - tw) / 2 + tw; break;
        }
        // A caption longer than the strip would start below it; the limit makes it start at the
        // bottom margin and run out at the top.
        canvas.TextOut(x, std::min(y, strip.Bottom - ScaleValue(4)), FCaption);
        SetFontAngle(*canvas.Font(), 0);
    } else {
        TRect r{strip.Left + ScaleValue(4), strip.Top, strip.Right - ScaleValue(4), strip.Bottom};
        // The button sits at the right end, so right-aligned text has to give way to it.
        if (FCaptionAlignment == taRightJustify && withButton)
            r.Right -= sch;
        TTextFormats format = tfSingleLine | tfVerticalCenter;
        format |= FCaptionAlignment == taCenter         ? tfCenter
                  : FCaptionAlignment == taRightJustify ? tfRight
                                                        : tfLeft;
        if (layoutDirection() == Qt::RightToLeft)
            format |= tfRtlReading;
        canvas.TextRect(r, FCaption, format);
    }
    canvas.Brush()->SetStyle(bsSolid);
}

void TvGroupBox::PaintMinMaxButton(const TRect& strip) {
    TCanvas& canvas = *Canvas();
    const int sch = FScaledCaptionHeight;
    TRect sq{strip.Right - sch - 1, strip.Top, strip.Right, strip.Top + sch + 1};
    if (FMinMaxBtnType == mmbRound || FMinMaxBtnType == mmbRect) {
        // Trims the square from alternate corners so that it stays centred. From 21 down to 15 it
        // takes six steps, three pixels off each side. A picture button keeps the full square.
        while (sq.Width() > ScaleValue(15)) {
            if (sq.Height() % 2 != 0) {
                ++sq.Left;
                ++sq.Top;
            } else {
                --sq.Right;
                --sq.Bottom;
            }
        }
    }
    // Stored after trimming, so a press beside the small button does not count.
    FBtnRect = sq;
    canvas.Pen()->SetColor(FCaptionColor);
    canvas.Brush()->SetColor(CaptionTextColor());
    const int cx = sq.Left + sq.Width() / 2, cy = sq.Top + sq.Height() / 2;
    const int a = ScaleValue(3), b = ScaleValue(4);
    switch (FMinMaxBtnType) {
    case mmbRound:
        canvas.Ellipse(sq);
        canvas.Pen()->SetWidth(2);
        // The double arrow points down while minimized and up while open, showing which way the
        // box will move.
        if (FMinimized) {
            canvas.Polyline({{cx - a, cy - a}, {cx, cy}, {cx + a, cy - a}});
            canvas.Polyline({{cx - a, cy + 1}, {cx, cy + b}, {cx + a, cy + 1}});
        } else {
            canvas.Polyline({{cx - a, cy - 1}, {cx, cy - b}, {cx + a, cy - 1}});
            canvas.Polyline({{cx - a, cy + a}, {cx, cy}, {cx + a, cy + a}});
        }
        canvas.Pen()->SetWidth(1);
        break;
    case mmbRect: {
        canvas.FillRect(sq);
        const TRect inner = sq.Inset(a);
        DrawFrameRect(canvas, inner, FCaptionColor);
        canvas.Brush()->SetColor(FCaptionColor);
        // The filled block sits low in the inner frame while minimized and high while open, with a
        // gap of b on the other side.
        canvas.Rectangle(FMinimized ? TRect{inner.Left, inner.Top + b, inner.Right, inner.Bottom - 1}
                                    : TRect{inner.Left, inner.Top + 1, inner.Right, inner.Bottom - b});
        break;
    }
    case mmbPicture:
        DrawPicture(canvas, sq, FMinimized ? *FMinBtnPicture : *FMaxBtnPicture, true, true);
        break;
    case mmbNone: break;
    }
}

void TvGroupBox::PaintSizeGrip(const TRect& body) {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(AddLuminance(FFrameColor, 80));
    const int step = ScaleValue(3), size = ScaleValue(2);
    // Builds a triangle in the lower right corner of the body: row 1 is the top one with a single
    // square, row 3 the bottom one with three.
    for (int row = 1; row <= 3; ++row)
        for (int i = 1; i <= row; ++i)
            canvas.FillRect(TRect::Bounds(body.Right - i * step, body.Bottom - (4 - row) * step, size, size));
}

void TvGroupBox::PaintFrame() {
    TCanvas& canvas = *Canvas();
    const TRect outer{0, 0, Width(), Height()};
    switch (FFrameType) {
    case ft3D:
        // The order matters: the shadow comes last and covers the top and left of the first
        // highlight, which leaves a two-pixel groove.
        DrawFrameRect(canvas, outer, clBtnHighlight);
        DrawFrameRect(canvas, {1, 1, Width(), Height()}, clBtnHighlight);
        DrawFrameRect(canvas, {0, 0, Width() - 1, Height() - 1}, clBtnShadow);
        break;
    case ftSingleLine: DrawFrameRect(canvas, outer, FFrameColor); break;
    case ftDoubleLine:
        DrawFrameRect(canvas, outer, FFrameColor);
        DrawFrameRect(canvas, outer.Inset(1), FFrameColor);
        break;
    case ftNone: break;
    }
}

// Design aid: where the percentage grid's columns and rows meet, with the unscaled spacings.
void TvGroupBox::PaintGuideLines(const TRect& body) {
    TCanvas& canvas = *Canvas();
    const TAutoResizeChild& grid = *FAutoResizeChild;
    const int b = grid.BorderSpacing(), la = grid.BorderLeftAddSpacing();
    const int cs = grid.ColSpacing(), rs = grid.RowSpacing();
    const int colCount = grid.ColWidthsPercent().Count(), rowCount = grid.RowHeightsPercent().Count();
    canvas.Pen()->SetStyle(psDot);
    canvas.Pen()->SetColor(clMedGray);
    canvas.Pen()->SetWidth(1);
    const int w = body.Width() - 2 * b - la - (colCount - 1) * cs;
    // Starting half a gap in puts each line in the middle of the gap between two columns. With b
    // 5, cs 10, w 200 and a first share of 50, x is 10 + 100 = 110, between the column ends at 105
    // and 115.
    int x = b + body.Left + la + cs / 2;
    for (int i = 1; i < colCount; ++i) {
        x += grid.GetColWidthPercent(i) * w / 100;
        if (x > 0 && x < Width()) {
            canvas.MoveTo(x, body.Bottom);
            canvas.LineTo(x, body.Top);
        }
        x += cs;
    }
    const int h = body.Height() - 2 * b - (rowCount - 1) * rs;
    int y = b + body.Top + rs / 2;
    for (int i = 1; i < rowCount; ++i) {
        y += grid.GetRowHeightPercent(i) * h / 100;
        if (y > 0 && y < Height()) {
            canvas.MoveTo(body.Left, y);
            canvas.LineTo(body.Right, y);
        }
        y += rs;
    }
    canvas.Pen()->SetStyle(psSolid);
}

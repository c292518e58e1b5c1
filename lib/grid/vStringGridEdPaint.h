#pragma once

// Shared by the painting files of the editable grid; not part of its interface.

#include "grid/vStringGridEd.h"

#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageList.h"

// The cell being painted, as the steps of DrawCell hand it on.
struct TvStringGridEd::CellPaint {
    int Col = 0;
    int Row = 0;
    TGridDrawState State;
    // The cell inside its focus frame.
    TRect Rect;
    // Where the text goes, after the margins and the vertical centring of wrapped text.
    TRect TextRect;
    TTextFormats TextFlags;
    TAlignment Alignment = taLeftJustify;
    TvStringGridEdEditStyle Style = sgbNone;
    TvStringGridEdDataType DataType = sgdText;
    TColor Bk = clNone;
    bool Highlight = false;
    bool FocusedRow = false;
    TDataImageDef ImageDef;
    // The display text still has to be drawn.
    bool DrawText = true;
    QString Text;
    TvStringGridEdColumn* Column = nullptr;
};

namespace GridPaint {

// The text-output flags of a cell: one line, vertically centred, with an end ellipsis when it
// does not fit; or broken at words. Never '&' prefixes.
inline TTextFormats CellTextFlags(TAlignment alignment, bool wordWrap, bool ellipsis) {
    TTextFormats flags = tfNoPrefix;
    if (alignment == taRightJustify)
        flags |= tfRight;
    else if (alignment == taCenter)
        flags |= tfCenter;
    if (wordWrap)
        return flags | tfWordBreak;
    flags |= tfSingleLine | tfVerticalCenter;
    return ellipsis ? flags | tfEndEllipsis : flags;
}

// Wrapped text sits in the middle of rect: its top moves down by half the height it does not
// need. Returns the flags to draw text in rect with.
inline TTextFormats LayoutCellText(TCanvas& canvas, const QString& text, TAlignment alignment, bool wordWrap,
                                   TRect& rect) {
    const TTextFormats flags = CellTextFlags(alignment, wordWrap, true);
    if (wordWrap) {
        TRect needed = rect;
        const int height = canvas.TextRect(needed, text, flags | tfCalcRect);
        if (height < rect.Height())
            rect.Top += (rect.Height() - height) / 2;
    }
    return flags;
}

// The column's image list, when it has one.
inline TImageList* DataImages(const TvStringGridEdColumn* column) {
    return column ? dynamic_cast<TImageList*>(column->DataImageList()) : nullptr;
}

// Horizontal shrinking by the inner margin and the one pixel of air beside it.
inline TRect InsideMargin(const TRect& rect, int innerMargin) {
    return {rect.Left + innerMargin + 1, rect.Top, rect.Right - innerMargin - 1, rect.Bottom};
}

}  // namespace GridPaint

#pragma once

// Shared by the files of the editable grid and by none of its callers.

#include "grid/vStringGridEd.h"

#include "platform/core/TStringList.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageList.h"

#include <QPoint>
#include <QSet>

class QTimer;
class TvRichEdit;

// The grid's working state that its files share.
struct TvStringGridEdPrivate {
    // vStringGridEd.cpp: the update lock and what it was taken with, the general event's record.
    int FUpdateLock = 0;
    bool FUseChangeLog = false;
    // Suppresses copying the grid's widths back into the columns.
    bool FColWidthUpdating = false;
    TvStringGridEdGeneralEventRec FGeneralEventRec;

    // vStringGridEd_values.cpp
    // The cell last written through the edit-text hook.
    TGridCoord FEditCoord{-1, -1};
    // The cell's text when its editing began.
    QString FOldEditedValue;
    // Changes to the current cell since it was entered; -1 before the first cell.
    int FCellChanged = -1;
    // A row-count change of the automatic row is under way.
    bool FAutoRowChanging = false;

    // vStringGridEd_edit.cpp
    QTimer* FEllipsisTimer = nullptr;
    bool FSkipCheckDropDownList = false;

    // vStringGridEd_range.cpp: the selection range as the user made it.
    TGridCoord SelRangeStart{0, 0};
    TGridCoord SelRangeStop{0, 0};

    // vStringGridEd_ini.cpp
    TStringList FIniGroupRows;
    // Upper-cased group names, for the test painting makes for every cell.
    QSet<QString> FIniGroupKeys;

    // vStringGridEd_sort.cpp: a sort was aborted from the progress window or OnProgress; the
    // sort under way.
    bool FAborted = false;
    const TvStringGridEdSortRun* FSortRun = nullptr;

    // vStringGridEd_input.cpp
    QPoint MDownCellPoint;
    // Suppresses range handling after a title double-click fitted a column.
    bool FBlockClick = false;
    QChar FStartEditKey;
    bool FStartEditWithF2 = false;
    int FLastSortColIndex = -1;
    bool FLastSortDescend = false;
    // The press on a data cell that may become a drag (dgDragCell).
    bool FDragPending = false;

    // vStringGridEd_paintcells.cpp: the width of the last check-box glyph drawn.
    int FCheckBoxWidth = 0;

    // vStringGridEd_richtext.cpp: the hidden editor that draws and measures rich-text cells.
    TvRichEdit* FRichText = nullptr;
};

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
    flags |= tfSingleLine | tfVerticalCenter | tfExpandTabs;
    return ellipsis ? flags | tfEndEllipsis : flags;
}

// The mark a line break shows as in a cell that does not wrap.
inline constexpr char16_t kShownLineBreak = u'\u00B6';

// A cell that does not wrap shows its text on one line, each line break as a visible mark.
inline QString SingleLineText(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QString(QChar(kShownLineBreak)));
    shown.replace(u'\n', QChar(kShownLineBreak));
    shown.replace(u'\r', QChar(kShownLineBreak));
    return shown;
}

// Wrapped text sits in the middle of rect: its top moves down by half the height it does not
// need; text that does not wrap becomes its one line. Returns the flags to draw text in rect with.
inline TTextFormats LayoutCellText(TCanvas& canvas, QString& text, TAlignment alignment, bool wordWrap,
                                   TRect& rect) {
    const TTextFormats flags = CellTextFlags(alignment, wordWrap, true);
    if (!wordWrap)
        text = SingleLineText(text);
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

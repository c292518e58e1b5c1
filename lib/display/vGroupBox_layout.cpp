/*
 * Lays out the children of a group box: nested group boxes go onto a grid of percentage columns
 * and rows, and controls named in ChildCompsPos follow their position lines. Resize either calls
 * RefreshAutoPosition at once or restarts FIntTimer, so a burst of resizes leaves one pending
 * pass, which FlushAutoPosition can run early. A pass places nested boxes first and named controls
 * second, so a line that names a nested box has the last word.
 */
#include "display/vGroupBox.h"

#include <QTimer>

namespace {

// One axis of the percentage grid: the start and end of the span from..to, with the sum of
// the shares of the cells before it.
struct TSpan {
    int Start;
    int End;
};

// Cells count from 1, and extent is the length left for the shares once borders and gaps are taken
// off. With origin 10, spacing 4, extent 200, shares 25, 25 and 50, and cells 2 to 3, start is 10
// + 4 + 50 = 64 and end is 64 + 4 + 50 + 100 = 218. Each share is rounded down by itself, so a
// span can end a few pixels short.
TSpan GridSpan(int origin, int spacing, int from, int to, int extent,
               const std::function<int(int)>& percent) {
    int start = origin + spacing * (from - 1);
    for (int i = 1; i < from; ++i)
        start += percent(i) * extent / 100;
    int end = start;
    if (to > from)
        end += spacing * (to - from);
    for (int i = from; i <= to; ++i)
        end += percent(i) * extent / 100;
    return {start, end};
}

}  // namespace

void TvGroupBox::Resize() {
    if (FRefPosImmediately || FAutoResizeChild->AutoResizeDelay() <= 0) {
        RefreshAutoPosition();
    } else {
        FIntTimer->stop();
        FIntTimer->setInterval(FAutoResizeChild->AutoResizeDelay());
        FIntTimer->start();
    }
    TCustomControl::Resize();
}

bool TvGroupBox::AutoPositionPending() const {
    return FIntTimer->isActive();
}

void TvGroupBox::FlushAutoPosition() {
    if (AutoPositionPending())
        RefreshAutoPosition();
}

void TvGroupBox::RefreshAutoPosition() {
    FRefPosImmediately = false;
    // This pass replaces the pending one, whether it was started by the timer, a resize or a
    // flush.
    FIntTimer->stop();
    if (!FAutoResizeChild->AutoResizeActive())
        return;
    const TRect cr = AdjustClientRect();
    PlaceNestedBoxes(cr);
    // Named controls keep their last bounds while the box is minimized or on its way there; nested
    // boxes are still placed.
    if (!FMinimized && !FMinimizing)
        PlaceNamedControls(cr);
    if (OnRefreshAutoPosition)
        OnRefreshAutoPosition(this);
}

void TvGroupBox::PlaceNestedBoxes(const TRect& cr) {
    for (TControl* control : Controls())
        if (auto* box = qobject_cast<TvGroupBox*>(control))
            PlaceNestedBox(*box, cr);
}

void TvGroupBox::PlaceNestedBox(TvGroupBox& child, const TRect& cr) {
    const TAutoResizeChild& grid = *FAutoResizeChild;
    const TAutoResizePos& pos = *child.AutoResizePos();
    const int colCount = grid.ColWidthsPercent().Count();
    const int rowCount = grid.RowHeightsPercent().Count();
    const int b = ScaleValue(grid.BorderSpacing()), la = ScaleValue(grid.BorderLeftAddSpacing());
    const int cs = ScaleValue(grid.ColSpacing()), rs = ScaleValue(grid.RowSpacing());

    const int cf = pos.ColumnIndexFrom();
    // To is cut to the last column only when From is given. With From 0 it is no column: a value
    // above the column count means "stick to the right edge", so it has to stay uncut for the test
    // below.
    const int ct = cf > 0 ? std::min(pos.ColumnIndexTo(), colCount) : pos.ColumnIndexTo();
    const int rf = pos.RowIndexFrom();
    const int rt = rf > 0 ? std::min(pos.RowIndexTo(), rowCount) : pos.RowIndexTo();
    TRect r = TRect::FromQRect(child.BoundsRect());

    // A From outside the grid, or a first column without a share, leaves the child's left and
    // right edges as they are.
    if (cf >= 1 && cf <= colCount && grid.GetColWidthPercent(cf) > 0) {
        // The width the percentages divide: a client width of 420 with borders of 5, no extra left
        // spacing and three columns 5 apart gives 420 - 10 - 10 = 400.
        const int w = cr.Right - cr.Left - 2 * b - la - cs * (colCount - 1);
        const TSpan span =
            GridSpan(b + cr.Left + la, cs, cf, ct, w, [&grid](int i) { return grid.GetColWidthPercent(i); });
        r.Left = span.Start;
        r.Right = span.End;
    }
    if (pos.LastColumn()) {
        // The right edge follows the client area, but the child stays at least 10 wide however
        // narrow the parent gets.
        r.Right = std::max(r.Left + 10, cr.Right - b - ct);
    } else if (cf == 0 && ct > colCount) {
        // The width is read before the right edge moves, so the child slides to the border without
        // changing size. With four columns, From 0 and To 5 end up here.
        const int w = r.Width();
        r.Right = cr.Right - b;
        r.Left = r.Right - w;
    }

    // Rows follow the same rules as columns, except that there is no additional spacing at the
    // top.
    if (rf >= 1 && rf <= rowCount && grid.GetRowHeightPercent(rf) > 0) {
        const int h = cr.Bottom - cr.Top - 2 * b - rs * (rowCount - 1);
        const TSpan span =
            GridSpan(b + cr.Top, rs, rf, rt, h, [&grid](int i) { return grid.GetRowHeightPercent(i); });
        r.Top = span.Start;
        r.Bottom = span.End;
    }
    if (pos.LastRow()) {
        r.Bottom = std::max(r.Top + 10, cr.Bottom - b - rt);
    } else if (rf == 0 && rt > rowCount) {
        const int h = r.Height();
        r.Bottom = cr.Bottom - b;
        r.Top = r.Bottom - h;
    }

    if (child.Minimized()) {
        // A collapsed box keeps its collapsed side and remembers the new one for expanding.
        if (child.Sideways()) {
            child.SetOriginSize(r.Width());
            child.SetBounds(child.Left(), r.Top, child.Width(), r.Height());
        } else {
            child.SetOriginSize(r.Height());
            child.SetBounds(r.Left, child.Top(), r.Width(), child.Height());
        }
        return;
    }
    // The child lays itself out at once when this moves it, so the tree settles in one pass.
    child.FRefPosImmediately = true;
    child.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // Cleared here too, so that a flag which no layout pass of the child has used up cannot make a
    // later resize skip the delay.
    child.FRefPosImmediately = false;
}

// Names match without regard to case. Windowed controls are searched first, so they win over any
// other child of the same name.
TControl* TvGroupBox::FindDirectChild(const QString& name) const {
    const QList<TControl*> controls = Controls();
    auto matches = [&name](TControl* c) { return c->Name().compare(name, Qt::CaseInsensitive) == 0; };
    for (TControl* control : controls)
        if (dynamic_cast<TWinControl*>(control) && matches(control))
            return control;
    for (TControl* control : controls)
        if (matches(control))
            return control;
    return nullptr;
}

void TvGroupBox::PlaceNamedControls(const TRect& cr) {
    const TStringList& lines = FAutoResizeChild->ChildCompsPos();
    for (int k = 0; k < lines.Count(); ++k) {
        const QString name = lines.Names(k);
        TControl* control = FindDirectChild(name);
        if (!control)
            continue;
        // The line's index is the tab order, so reordering the lines reorders the tabs. A line
        // whose control is not found still uses up its number.
        if (auto* win = dynamic_cast<TWinControl*>(control);
            win && FAutoResizeChild->AutoSetTabOrder() && win->TabOrder() != k)
            win->SetTabOrder(k);
        TAutoResizeChildPos pos;
        if (GetAutoResizeChildComponentPos(name, pos.VerticalAlign, pos.ColumnIndexFrom, pos.ColumnIndexTo,
                                           pos.ReduceWidth, pos.HorizontalAlign, pos.ReduceHeight))
            PlaceNamedControl(*control, pos, cr);
    }
}

// The column alignments mean "column From of To equal columns" here, not a span of the percentage
// grid. VerticalAlign sets the left and right edges, HorizontalAlign the top and bottom ones. An
// edge that neither sets keeps its current place.
void TvGroupBox::PlaceNamedControl(TControl& control, const TAutoResizeChildPos& pos, const TRect& cr) {
    const TAutoResizeChild& grid = *FAutoResizeChild;
    const int b = ScaleValue(grid.BorderSpacing()), la = ScaleValue(grid.BorderLeftAddSpacing());
    const int cs = ScaleValue(grid.ColSpacing());
    const int rw = ScaleValue(pos.ReduceWidth), rh = ScaleValue(pos.ReduceHeight);
    const int wc = control.Width(), hc = control.Height();
    TRect r = TRect::FromQRect(control.BoundsRect());

    switch (pos.VerticalAlign) {
    case gbvaColumn:
    case gbvaColumnLeft:
    case gbvaColumnRight: {
        const int i = pos.ColumnIndexFrom, n = pos.ColumnIndexTo;
        // Leaves the control wholly untouched, its vertical placement included, and keeps a zero n
        // out of the divisions below.
        if (i == 0 || n == 0 || i > n)
            return;
        const int w = cr.Right - cr.Left - 2 * b - la - cs * (n - 1);
        // Multiplying before dividing keeps rounding from adding up over the columns. Column 2 of
        // 3 in a client area from 0 to 310, with border and gap of 10 and no extras, has w = 270,
        // left 10 + 10 + 90 = 110 and right 200.
        r.Left = b + cr.Left + la + cs * (i - 1) + (i - 1) * w / n;
        r.Right = w / n + r.Left - rw;
        if (pos.VerticalAlign == gbvaColumnLeft)
            r.Right = r.Left + wc;
        else if (pos.VerticalAlign == gbvaColumnRight)
            r.Left = r.Right - wc;
        break;
    }
    case gbvaLeft:
        r.Left = b + cr.Left + la;
        r.Right = r.Left + wc;
        break;
    case gbvaRight:
        // ReduceWidth shifts a right-aligned control inwards instead of narrowing it; ReduceHeight
        // does the same for gbhaBottom.
        r.Left = cr.Right - b - rw - wc;
        r.Right = r.Left + wc;
        break;
    case gbvaExpand: r.Right = cr.Right - b - rw; break;
    case gbvaNothing: break;
    }
    switch (pos.HorizontalAlign) {
    case gbhaExpand: r.Bottom = cr.Bottom - b - rh; break;
    case gbhaBottom:
        r.Top = cr.Bottom - b - rh - hc;
        r.Bottom = r.Top + hc;
        break;
    case gbhaNothing: break;
    }

    if (control.AlignWithMargins()) {
        const TMargins& m = *control.Margins();
        const int ml = MarginOffset(m.Left()), mt = MarginOffset(m.Top());
        const int mr = MarginOffset(m.Right()), mb = MarginOffset(m.Bottom());
        const TvGroupBoxVerticalAlignment va = pos.VerticalAlign;
        if (va != gbvaNothing) {
            r.Left += ml;
            if (va == gbvaColumnLeft || va == gbvaLeft)
                r.Right += ml;
            r.Right -= mr;
            if (va == gbvaColumnRight || va == gbvaRight)
                r.Left -= mr;
        }
        if (pos.HorizontalAlign != gbhaNothing) {
            r.Bottom -= mb;
            if (pos.HorizontalAlign == gbhaBottom)
                r.Top += mt;
        }
    }
    // An empty or inverted rectangle, for instance when ReduceWidth exceeds the column, is dropped
    // and the control keeps its old bounds.
    if (r.Top < r.Bottom && r.Left < r.Right)
        control.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

QString TvGroupBox::SetAutoResizeChildComponentPos(const QString& CompName,
                                                   TvGroupBoxVerticalAlignment VerticalAlign,
                                                   int ColumnIndexFrom, int ColumnIndexTo, int ReduceWidth,
                                                   TvGroupBoxHorizontalAlignment HorizontalAlign,
                                                   int ReduceHeight) {
    const QString position = FormatAutoResizePos(
        {VerticalAlign, ColumnIndexFrom, ColumnIndexTo, ReduceWidth, HorizontalAlign, ReduceHeight});
    // Without a name nothing is stored and the call only formats the position text.
    if (!CompName.isEmpty())
        FAutoResizeChild->SetChildCompPos(CompName, position);
    return position;
}

bool TvGroupBox::GetAutoResizeChildComponentPos(const QString& CompName,
                                                TvGroupBoxVerticalAlignment& VerticalAlign,
                                                int& ColumnIndexFrom, int& ColumnIndexTo, int& ReduceWidth,
                                                TvGroupBoxHorizontalAlignment& HorizontalAlign,
                                                int& ReduceHeight) const {
    // A name starting with '*' carries the position text itself, so it is parsed without a lookup.
    // When there is no text, the result is false and the output parameters stay unchanged.
    const QString value = CompName.startsWith(QLatin1Char('*'))
                              ? CompName.mid(1)
                              : FAutoResizeChild->ChildCompsPos().Values(CompName);
    if (value.isEmpty())
        return false;
    const TAutoResizeChildPos pos = ParseAutoResizePos(value);
    VerticalAlign = pos.VerticalAlign;
    ColumnIndexFrom = pos.ColumnIndexFrom;
    ColumnIndexTo = pos.ColumnIndexTo;
    ReduceWidth = pos.ReduceWidth;
    HorizontalAlign = pos.HorizontalAlign;
    ReduceHeight = pos.ReduceHeight;
    return true;
}

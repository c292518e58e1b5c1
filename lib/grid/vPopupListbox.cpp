/*
 * Runs the pop-up list that a cell editor opens for choosing a value. SizeForItems sets the row
 * heights and returns the window size, so it belongs before Popup, which places the window and
 * scrolls to the selection. Keys, typed searches and mouse moves all end in SetItemIndex, which
 * brings the item into view through MakeVisible and SetTopIndex. FTopIndex is the shared scroll
 * state: painting, hit testing and the scroll bar all start from it. A choice is handed over only
 * through the editor's CloseUp; nothing here writes to the cell.
 */
#include "grid/vPopupListbox.h"

#include "grid/vStringGridEdColumn.h"
#include "grid/vStringGridEdInplaceEdit.h"
#include "platform/grid/GridLook.h"

#include "display/vDrawTools.h"
#include "platform/core/NumberText.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Typed characters within this time of each other make one search text.
constexpr qint64 kSearchResetMs = 2000;
// Characters beyond this length are dropped, and the search repeats with the text it has.
constexpr int kMaxSearchLength = 32;
// The widest character a typed search takes.
constexpr char16_t kLastSearchChar = 729;

// The clock the search keys are timed by, in milliseconds; tests pin it through Now().
qint64 TickCount() {
    // Now() counts in days, so half a day gives 43,200,000. Rounding keeps the inexact fraction of
    // a double from losing a millisecond.
    return qint64(std::llround(Now() * 86400000.0));
}

// Null when there is no column, no list, or an object of another kind; callers have to test for it
// before use.
const TImageList* ImagesOf(const TvStringGridEdColumn* column) {
    return column ? dynamic_cast<const TImageList*>(column->DataImageList()) : nullptr;
}

}  // namespace

TPopupListbox::TPopupListbox(TvStringGridEdInplaceEdit* editor)
    : TCustomControl(editor, editor), FEditor(editor), FScrollBar(new QScrollBar(Qt::Vertical, this)) {
    GridLook::MakeNonActivatingPopup(this);
    FScrollBar->hide();
    // The bar and FTopIndex update each other. The loop ends because SetTopIndex returns when the
    // value is already the current one.
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int value) { SetTopIndex(value); });
    SetColor(clWindow);
    hide();
}

// ---- Items

void TPopupListbox::SetItems(const TStringList& items) {
    FItems = items;
    // Both indices are reset directly because they referred to the old items. Heights go back to
    // the common one; individually measured heights return with the next SizeForItems.
    FItemIndex = -1;
    FTopIndex = 0;
    FItemHeights.assign(size_t(FItems.Count()), FItemHeight);
    UpdateScrollBar();
    update();
}

void TPopupListbox::SetItemIndex(int value) {
    // Every index outside the list means no selection: with five items, 5 and -3 both become -1.
    value = value >= 0 && value < Count() ? value : -1;
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    // With -1 this does nothing, so clearing the selection leaves the scroll position alone.
    MakeVisible(value);
    update();
}

void TPopupListbox::SetTopIndex(int value) {
    // The last top index still fills the window: ten equal items with four fitting stop at 6. A
    // list that fits whole stays at 0.
    value = std::clamp(value, 0, std::max(0, Count() - VisibleItems()));
    if (value == FTopIndex)
        return;
    // Must be stored before the bar is set, since the bar's signal calls this method again and has
    // to find the value unchanged.
    FTopIndex = value;
    FScrollBar->setValue(value);
    update();
}

void TPopupListbox::SetOwnerDrawVariable(bool value) {
    FOwnerDrawVariable = value;
    update();
}

int TPopupListbox::HeightOf(int index) const {
    return index >= 0 && index < int(FItemHeights.size()) ? FItemHeights[size_t(index)] : FItemHeight;
}

QRect TPopupListbox::ClientRect() const {
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // whole pop-up is closed, and the width would come out too large before it is shown.
    const int scrollBar = FScrollBar->isHidden() ? 0 : FScrollBar->width();
    return QRect(1, 1, std::max(0, Width() - 2 - scrollBar), std::max(0, Height() - 2));
}

// Adds up heights from the top item, since each row may have its own. A row cut off by the lower
// edge still gets its full rectangle.
TRect TPopupListbox::ItemRect(int index) const {
    if (index < FTopIndex || index >= Count())
        return {};
    const QRect client = ClientRect();
    int top = client.top();
    for (int i = FTopIndex; i < index; ++i) {
        top += HeightOf(i);
        if (top > client.bottom())
            return {};
    }
    // QRect's right() is the last pixel inside, while TRect's right edge lies just past it, hence
    // the 1.
    return {client.left(), top, client.right() + 1, top + HeightOf(index)};
}

// Walks the rows as ItemRect does, so a partly shown row can be hit; the blank area below the last
// item gives -1.
int TPopupListbox::ItemAtPos(QPoint pos) const {
    const QRect client = ClientRect();
    if (!client.contains(pos))
        return -1;
    int top = client.top();
    for (int i = FTopIndex; i < Count() && top <= client.bottom(); ++i) {
        top += HeightOf(i);
        if (pos.y() < top)
            return i;
    }
    return -1;
}

int TPopupListbox::VisibleItems() const {
    const int height = ClientRect().height();
    int used = 0;
    int count = 0;
    for (int i = FTopIndex; i < Count(); ++i) {
        used += HeightOf(i);
        if (used > height)
            break;
        ++count;
    }
    // At least one even when the first item is taller than the window, so that paging and the
    // scroll range never work with zero.
    return std::max(1, count);
}

void TPopupListbox::MakeVisible(int index) {
    if (index < 0)
        return;
    if (index < FTopIndex) {
        SetTopIndex(index);
        return;
    }
    // Moves one row at a time because the number of rows that fit changes with their heights. Each
    // step does advance: an item below the last fitting row means SetTopIndex's limit is not
    // reached yet. The second condition stops once the item itself is at the top.
    while (index >= FTopIndex + VisibleItems() && FTopIndex < index)
        SetTopIndex(FTopIndex + 1);
}

void TPopupListbox::UpdateScrollBar() {
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        total += HeightOf(i);
    const int extent = GridLook::ScrollBarWidth(this);
    const bool needed = total > std::max(0, Height() - 2);
    FScrollBar->setVisible(needed);
    FScrollBar->setGeometry(Width() - 1 - extent, 1, extent, std::max(0, Height() - 2));
    // The range comes before the value, which the bar would otherwise clamp to the old range. If
    // the range shrinks below the bar's value, the bar signals the change and FTopIndex follows.
    FScrollBar->setRange(0, std::max(0, Count() - VisibleItems()));
    FScrollBar->setPageStep(VisibleItems());
    FScrollBar->setValue(FTopIndex);
}

void TPopupListbox::SizeChanged(QSize old) {
    TCustomControl::SizeChanged(old);
    // The number of rows that fit depends on the height, so the bar's visibility, range and page
    // are worked out again.
    UpdateScrollBar();
}

// Text lists are as high as their font, image lists as their images, unless the column measures
// each entry; the list is as high as its first rows. It widens for a longer text, and for the
// square before it.
QSize TPopupListbox::SizeForItems(int editorWidth, int rows) {
    const QFontMetrics metrics(Font()->ToQFont());
    // A plain list's rows are as high as its font; the lists that draw a square or an image
    // beside the text measure "Wg" + 2, or the image + 2.
    FItemHeight = IsOwnerDrawn() ? metrics.height() + 2 : metrics.height();
    // An image list without images keeps the height taken from the font.
    if (const TImageList* images = ImagesOf(AColumn); IsDataImage && images && images->Count() > 0)
        FItemHeight = images->Height() + 2;
    FItemHeights.assign(size_t(Count()), FItemHeight);
    // Each entry starts at the common height, which stays in force where the handler leaves it
    // unchanged.
    if (FOwnerDrawVariable && OnMeasureItem)
        for (int i = 0; i < Count(); ++i)
            OnMeasureItem(this, i, FItemHeights[size_t(i)]);
    // Rows of the list's own height; items the application measures otherwise scroll.
    const int shown = std::min(Count(), std::max(0, rows));
    // Twenty items 15 high with rows at 8 give 8 * 15 + 2 = 122, the 2 being the border. As not
    // all are shown, room for the scroll bar is set aside too.
    const int height = FItemHeight * shown + 2;
    const int scrollBar = Count() > shown ? GridLook::ScrollBarWidth(this) : 0;
    int clientWidth = std::max(0, editorWidth - 2 - scrollBar);
    const int square = IsOwnerDrawn() ? FItemHeight : 0;
    // The 10 extra pixels are added only when the list has to grow, and they count for the texts
    // that follow: at 90 wide, a text of 100 makes it 110, and one of 105 then fits.
    for (int i = 0; i < Count(); ++i) {
        const int needed = metrics.horizontalAdvance(FItems[i]) + square;
        if (needed > clientWidth)
            clientWidth = needed + 10;
    }
    return {clientWidth + 2 + scrollBar, height};
}

void TPopupListbox::Popup(const QRect& bounds) {
    // The bounds come first because the rows that fit, and with them the scroll range and
    // MakeVisible, depend on the new height.
    SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    FTopIndex = 0;
    UpdateScrollBar();
    MakeVisible(FItemIndex);
    show();
    raise();
}

void TPopupListbox::Hide() {
    hide();
}

// ---- Keys

void TPopupListbox::ListKeyDown(int& Key, TShiftState) {
    // One row less than fits, so a row of the old page stays in view: eight visible rows page by
    // seven.
    const int page = std::max(1, VisibleItems() - 1);
    int target = FItemIndex;
    switch (Key) {
    // With nothing selected, both Up and Down arrive at item 0. In an empty list the target is 0
    // or -1, and SetItemIndex turns either into no selection.
    case VK_UP: target = std::max(0, FItemIndex - 1); break;
    case VK_DOWN: target = std::min(Count() - 1, FItemIndex + 1); break;
    case VK_PRIOR: target = std::max(0, FItemIndex - page); break;
    // No selection counts as item 0 here, so the first page down goes a full page from the top.
    case VK_NEXT: target = std::min(Count() - 1, std::max(0, FItemIndex) + page); break;
    case VK_HOME: target = Count() > 0 ? 0 : -1; break;
    case VK_END: target = Count() - 1; break;
    case VK_F4:
        // A zero key marks it as used. Keys not listed here leave unchanged, for the editor to
        // handle.
        Key = 0;
        FEditor->CloseUp(false, true);
        return;
    default: return;
    }
    Key = 0;
    SetItemIndex(target);
}

void TPopupListbox::ListKeyPress(QChar& Key) {
    const char16_t code = Key.unicode();
    // Space toggles the entry and keeps the list open, as a click does. It is tested before the
    // search, so in a check list it never becomes part of the search text.
    if (IsCheckList && code == u' ') {
        Key = QChar();
        FEditor->CloseUp(true, false);
        return;
    }
    // Backspace and Escape only end the current search; the key is passed on unchanged.
    if (code == 0x08 || code == 0x1B) {
        FSearchText.clear();
        return;
    }
    if (code >= 32 && code <= kLastSearchChar) {
        Search(Key);
        Key = QChar();
    }
}

// Characters typed in quick succession find the first item that begins with them all.
void TPopupListbox::Search(QChar Key) {
    const qint64 now = TickCount();
    // The pause is measured from the previous key, not the first: three letters 1.5 seconds apart
    // still form one text. After ResetSearchTime the stored time is 0, so the difference is large
    // and a new text begins.
    if (now - FSearchTickCount > kSearchResetMs)
        FSearchText.clear();
    FSearchTickCount = now;
    if (FSearchText.size() < kMaxSearchLength)
        FSearchText += Key;
    // Searches from the first item each time. Without a match the selection stays and the text is
    // kept, so later letters extend it until it is cleared.
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].startsWith(FSearchText, Qt::CaseInsensitive)) {
            SetItemIndex(i);
            return;
        }
}

// ---- Mouse

void TPopupListbox::ListMouseDown(QPoint pos) {
    // A press on the blank area keeps the current selection.
    if (const int index = ItemAtPos(pos); index >= 0)
        SetItemIndex(index);
}

void TPopupListbox::ListMouseMove(QPoint pos, bool buttonHeld) {
    if (!buttonHeld)
        return;
    if (const int index = ItemAtPos(pos); index >= 0)
        SetItemIndex(index);
}

// A release inside the list picks the item; a check list stays open for more.
void TPopupListbox::ListMouseUp(QPoint pos) {
    // The first argument accepts the choice and the second closes the list. Dragging out before
    // releasing therefore closes a plain list without picking.
    const bool inside = ClientRect().contains(pos);
    FEditor->CloseUp(inside, !IsCheckList);
}

void TPopupListbox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft)
        ListMouseDown({X, Y});
}

void TPopupListbox::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    ListMouseMove({X, Y}, bool(Shift & ssLeft));
}

void TPopupListbox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft)
        ListMouseUp({X, Y});
}

void TPopupListbox::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units and moves three rows: turning away from the user takes the top from 7
    // to 4. SetTopIndex limits the result.
    const int notches = event->angleDelta().y() / 120;
    SetTopIndex(FTopIndex - 3 * notches);
    event->accept();
}

// ---- Painting

void TPopupListbox::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect bounds{0, 0, Width(), Height()};
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(ListBoxColor(Color()));
    canvas.FillRect(bounds.Inset(1));
    DrawFrameRect(canvas, bounds, clWindowFrame);
    const QRect client = ClientRect();
    // Keeps a partly visible last row from painting over the border.
    canvas.SetClipRect(TRect::FromQRect(client));
    for (int i = FTopIndex; i < Count(); ++i) {
        const TRect rect = ItemRect(i);
        if (rect.IsEmpty())
            break;
        const bool selected = i == FItemIndex;
        // Font and brush are set anew for each row, because drawing the previous one may have
        // changed them.
        canvas.Font()->Assign(*Font());
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(selected ? clHighlight : ListBoxColor(Color()));
        if (selected)
            canvas.Font()->SetColor(clHighlightText);
        const TOwnerDrawState state = selected ? TOwnerDrawState(odSelected | odFocused) : TOwnerDrawState();
        DrawItem(i, rect, state);
        if (selected)
            canvas.DrawFocusRect(rect);
    }
    canvas.ResetClip();
}

void TPopupListbox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    // The list's own drawing takes precedence over the column's event, and plain text is the
    // fallback.
    if (IsOwnerDrawn()) {
        DrawOwnedItem(Index, Rect, State);
        return;
    }
    if (FOwnerDrawVariable && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    TCanvas& canvas = *Canvas();
    canvas.FillRect(Rect);
    TRect textRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom};
    // The row is already filled in its state's colour, so the text is drawn without a background
    // of its own.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(textRect, FItems[Index], TTextFormats(tfSingleLine | tfVerticalCenter | tfNoPrefix));
}

// A colour square or a check box at the left, or the item's image; then the text beside it.
void TPopupListbox::DrawOwnedItem(int Index, const TRect& Rect, TOwnerDrawState State) {
    TCanvas& canvas = *Canvas();
    const bool selected = State & odSelected;
    // Remembered because the square and the text change the brush; it is put back at the end.
    const TColor background = canvas.Brush()->Color();
    canvas.FillRect(Rect);
    QString text = FItems[Index];
    // As wide as the row is high: a row of 16 gives a frame of 14 and a colour field of 12.
    const TRect square = TRect::Bounds(Rect.Left, Rect.Top, Rect.Height(), Rect.Height());
    if (IsColor) {
        const TRect frame = square.Inset(1);
        DrawFrameRect(canvas, frame, clBlack);
        const TColor color =
            FItems.Objects(Index) ? ColorFromIndex(ColorListItemIndex(FItems, Index)) : TextToColor(text);
        // For clNone the frame stays empty and shows the row's background.
        if (color != clNone) {
            canvas.Brush()->SetStyle(bsSolid);
            canvas.Brush()->SetColor(color);
            canvas.FillRect(frame.Inset(1));
        }
    } else if (IsCheckList) {
        // Compares with the editor's present text, so the marks follow each toggle before the cell
        // is written.
        const bool checked = AColumn && AColumn->CheckListContainValue(FEditor->Text(), text);
        GridLook::DrawCheckBox(canvas, square.Inset(1), this, checked);
    }
    if (IsDataImage) {
        int imageIndex = -1;
        const TImageList* images = ImagesOf(AColumn);
        // The text is replaced by an image only if it is a valid index: with five images "3" shows
        // one, while "7" or a word is drawn as text.
        if (images && TryStrToInt(text, imageIndex) && images->IsValidIndex(imageIndex)) {
            text.clear();
            DrawItemImage(imageIndex, Rect);
        }
    }
    if (!text.isEmpty()) {
        canvas.Font()->SetColor(ListItemTextColor(canvas.Font()->Color(), selected));
        canvas.Brush()->SetStyle(bsClear);
        TRect textRect{Rect.Left + Rect.Height() + 2, Rect.Top + 1, Rect.Right, Rect.Bottom};
        canvas.TextRect(textRect, text, TTextFormats(tfSingleLine | tfNoPrefix));
    }
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(background);
}

// The image on the item's colour, see-through unless the image list's Tag asks for the colour.
void TPopupListbox::DrawItemImage(int imageIndex, const TRect& Rect) {
    TCanvas& canvas = *Canvas();
    // Dereferenced without a test, so the caller must have found the column's image list first, as
    // DrawOwnedItem does.
    const TImageList& images = *ImagesOf(AColumn);
    // Resolved to a real colour because the brush may hold a system colour, while transparency is
    // matched against the pixels painted below.
    const TColor background = ColorToRGB(canvas.Brush()->Color());
    TBitmap image;
    image.SetSize(images.Width(), images.Height());
    image.Canvas()->Brush()->SetColor(background);
    image.Canvas()->FillRect({0, 0, image.Width(), image.Height()});
    images.Draw(*image.Canvas(), 0, 0, imageIndex);
    image.SetTransparentColor(background);
    image.SetTransparent(images.Tag() == 0);
    DrawBitmapRect(canvas, Rect.Inset(1), image, false);
}

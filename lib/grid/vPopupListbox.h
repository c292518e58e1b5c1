#pragma once

#include "grid/vStringGridEdTypes.h"
#include "platform/core/TStringList.h"
#include "platform/gui/TCustomControl.h"

#include <vector>

class QScrollBar;
class TvStringGridEdColumn;
class TvStringGridEdInplaceEdit;

// The pick list of the grid's editor: a top-level pop-up below the edited cell that never takes
// the focus from the editor. The editor forwards its keys here; a click or Enter picks an item,
// which the editor writes to the cell. Colour, check and image lists draw their items themselves,
// other lists may leave that to the column's drawing event.
class TPopupListbox : public TCustomControl {
    Q_OBJECT
public:
    explicit TPopupListbox(TvStringGridEdInplaceEdit* editor);

    // ---- Items
    const TStringList& Items() const { return FItems; }
    void SetItems(const TStringList& items);
    int Count() const { return FItems.Count(); }
    // -1: no item selected. Setting it scrolls the item into view.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int value);
    // The height of an item unless the measuring event gives each its own.
    int ItemHeight() const { return FItemHeight; }
    // The items' heights come from OnMeasureItem, their drawing from DrawItem.
    void SetOwnerDrawVariable(bool value);
    bool OwnerDrawVariable() const { return FOwnerDrawVariable; }
    // Colour, check and image lists draw their own items.
    bool IsOwnerDrawn() const { return IsColor || IsCheckList || IsDataImage; }
    // Where an item is shown, in list coordinates; empty when it is scrolled away.
    TRect ItemRect(int index) const;
    // The item at a point of the client area, or -1.
    int ItemAtPos(QPoint pos) const;
    // Inside the border and beside the scroll bar.
    QRect ClientRect() const override;

    // Sets the item height for the kind of list and returns the window size that shows up to
    // rows items at least editorWidth wide and wide enough for each item's text.
    QSize SizeForItems(int editorWidth, int rows);
    // Shows the list at bounds (screen coordinates) without activating it.
    void Popup(const QRect& bounds);
    void Hide();

    // ---- Input the editor forwards, or the list's own mouse
    void ListKeyDown(int& Key, TShiftState Shift);
    void ListKeyPress(QChar& Key);
    // The next search character starts a new search.
    void ResetSearchTime() { FSearchTickCount = 0; }
    const QString& SearchText() const { return FSearchText; }
    void ListMouseDown(QPoint pos);
    void ListMouseMove(QPoint pos, bool buttonHeld);
    void ListMouseUp(QPoint pos);

    bool IsColor = false;
    bool IsCheckList = false;
    bool IsDataImage = false;
    // The column whose pick list is shown.
    TvStringGridEdColumn* AColumn = nullptr;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    void Paint() override;
    // Draws one item in rect with the canvas's brush and font set for its state.
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void wheelEvent(QWheelEvent* event) override;
    void SizeChanged(QSize old) override;

private:
    // Colour squares, check boxes, images and the text beside them.
    void DrawOwnedItem(int Index, const TRect& Rect, TOwnerDrawState State);
    void DrawItemImage(int imageIndex, const TRect& Rect);
    int HeightOf(int index) const;
    // How many items from TopIndex fit in the client area whole (at least one).
    int VisibleItems() const;
    void MakeVisible(int index);
    void Search(QChar Key);
    void UpdateScrollBar();

    TvStringGridEdInplaceEdit* FEditor;
    TStringList FItems;
    int FItemIndex = -1;
    int FTopIndex = 0;
    int FItemHeight = 11;
    bool FOwnerDrawVariable = false;
    std::vector<int> FItemHeights;
    QString FSearchText;
    qint64 FSearchTickCount = 0;
    QScrollBar* FScrollBar;
};

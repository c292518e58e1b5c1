#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TStrings.h"

class QListWidget;

// A list of lines of text to pick from; Items is shown as it changes. OnClick fires when the
// user clicks an item.
class TCustomListBox : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
public:
    explicit TCustomListBox(TComponent* owner);

    TStrings* Items() const { return items_; }
    QObject* ItemsObject() const { return items_; }
    int Count() const { return items_->List().Count(); }
    // -1: no current item.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool value);
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const;
    // Keeps Items in order, case ignored.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);

protected:
    QListWidget* ListWidget() const;
    // Gives the items as the list shows them their extra looks (check boxes).
    virtual void ItemsRebuilt() {}

private:
    void ShowItems();

    TStrings* items_;
    bool multiSelect_ = false;
    bool sorted_ = false;
};

class TListBox : public TCustomListBox {
    Q_OBJECT
public:
    using TCustomListBox::TCustomListBox;
};

// A list box with a check box in front of each item; AllowGrayed adds the grayed state to the
// click cycle. Changing Items clears the check marks.
class TCheckListBox : public TCustomListBox {
    Q_OBJECT
    Q_PROPERTY(bool AllowGrayed READ AllowGrayed WRITE SetAllowGrayed)
public:
    explicit TCheckListBox(TComponent* owner);

    bool Checked(int index) const { return State(index) == cbChecked; }
    void SetChecked(int index, bool value) { SetState(index, value ? cbChecked : cbUnchecked); }
    TCheckBoxState State(int index) const;
    void SetState(int index, TCheckBoxState value);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool value);

    std::function<void(QObject* Sender)> OnClickCheck;

protected:
    void ItemsRebuilt() override;

private:
    bool allowGrayed_ = false;
};

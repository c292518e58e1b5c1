#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TStrings.h"

class QComboBox;

// A drop-down list; csDropDown also lets the user type any text, csDropDownList only pick an
// item. OnChange fires when the user changes the text or the item, not when code does.
class TComboBox : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(StdCtrls::TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(QObject* Items READ ItemsObject)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
public:
    explicit TComboBox(TComponent* owner);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    TStrings* Items() const { return items_; }
    QObject* ItemsObject() const { return items_; }
    // -1: no item.
    int ItemIndex() const;
    void SetItemIndex(int value);
    QString Text() const;
    // In csDropDownList style, picks the item of that text (none when there is no such item).
    void SetText(const QString& text);
    // Selects the typed text of a csDropDown box, so the next key replaces it.
    void SelectAll();
    int DropDownCount() const;
    void SetDropDownCount(int value);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);

    TNotifyEvent OnChange;

protected:
    QComboBox* ComboBox() const;
    virtual void Change();

private:
    void ShowItems();

    TStrings* items_;
    TComboBoxStyle style_ = csDropDown;
    bool sorted_ = false;
    bool updating_ = false;
};

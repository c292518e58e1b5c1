#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/TStrings.h"

class QButtonGroup;
class QGroupBox;

// A framed group of radio buttons, one per line of Items, laid out in Columns columns
// (filled column by column). OnClick fires when the user picks an item.
class TRadioGroup : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QObject* Items READ ItemsObject)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
public:
    explicit TRadioGroup(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);
    TStrings* Items() const { return items_; }
    QObject* ItemsObject() const { return items_; }
    // -1: none checked.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    int Columns() const { return columns_; }
    void SetColumns(int value);

    void Loaded() override;

private:
    QGroupBox* GroupBox() const;
    void RebuildButtons();
    void ShowItemIndex();

    TStrings* items_;
    QButtonGroup* buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

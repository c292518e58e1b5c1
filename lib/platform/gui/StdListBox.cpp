/*
 * Shows the lines of a TStrings in a QListWidget and reports clicks. The TStrings holds the lines;
 * each change to it runs ShowItems, which sorts if asked, refills the widget from scratch and
 * calls ItemsRebuilt for the extras of a descendant. Selection and check states live only in the
 * widget's items, so a refill loses them.
 */
#include "platform/gui/StdListBox.h"

#include <QListWidget>
#include <algorithm>

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWrappedControl(owner, new QListWidget, QPalette::Base), items_(new TStrings(this)) {
    SetTabStop(true);
    SetColor(clWindow);
    items_->OnChange = [this] { ShowItems(); };
    QObject::connect(ListWidget(), &QListWidget::itemClicked, this, [this] { Click(); });
    QObject::connect(ListWidget(), &QListWidget::itemDoubleClicked, this, [this] { DblClick(); });
}

QListWidget* TCustomListBox::ListWidget() const {
    return static_cast<QListWidget*>(Widget());
}

void TCustomListBox::ShowItems() {
    if (sorted_) {
        QStringList lines = items_->List().Lines();
        // The sort is stable, so lines that differ only in case keep their order. Lines already in
        // order are not set again, which ends the round trip through OnChange: the second call
        // finds nothing to move and fills the widget.
        std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        if (lines != items_->List().Lines()) {
            items_->SetStrings(lines);  // shows them again through OnChange
            return;
        }
    }
    ListWidget()->clear();
    ListWidget()->addItems(items_->List().Lines());
    ItemsRebuilt();
}

int TCustomListBox::ItemIndex() const {
    return ListWidget()->currentRow();
}

void TCustomListBox::SetItemIndex(int value) {
    if (value < 0 || value >= Count()) {
        ListWidget()->setCurrentRow(-1);
        // Having no current row does not by itself unselect the items, so the selection is cleared
        // too.
        ListWidget()->clearSelection();
        return;
    }
    ListWidget()->setCurrentRow(value);
}

void TCustomListBox::SetMultiSelect(bool value) {
    multiSelect_ = value;
    ListWidget()->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const {
    // item gives null for an index out of range, which then counts as not selected.
    const QListWidgetItem* item = ListWidget()->item(index);
    return item && item->isSelected();
}

void TCustomListBox::SetSelected(int index, bool value) {
    if (QListWidgetItem* item = ListWidget()->item(index))
        item->setSelected(value);
}

int TCustomListBox::SelCount() const {
    return int(ListWidget()->selectedItems().size());
}

void TCustomListBox::SetSorted(bool value) {
    sorted_ = value;
    // Turning sorting off leaves the lines in their sorted order.
    if (value)
        ShowItems();
}

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner) {
    // Keeps the check boxes off the list's border.
    ListWidget()->setSpacing(1);
    RegisterNotifyEvent(QStringLiteral("OnClickCheck"), OnClickCheck);
    // itemChanged also reports changes made by code, so ItemsRebuilt and SetState block the
    // widget's signals to keep OnClickCheck for the user's clicks.
    QObject::connect(ListWidget(), &QListWidget::itemChanged, this, [this] {
        if (OnClickCheck)
            OnClickCheck(this);
    });
}

void TCheckListBox::ItemsRebuilt() {
    const QSignalBlocker blocker(ListWidget());
    for (int i = 0; i < ListWidget()->count(); ++i) {
        QListWidgetItem* item = ListWidget()->item(i);
        Qt::ItemFlags flags = item->flags() | Qt::ItemIsUserCheckable;
        flags.setFlag(Qt::ItemIsUserTristate, allowGrayed_);
        item->setFlags(flags);
        item->setCheckState(Qt::Unchecked);
    }
}

TCheckBoxState TCheckListBox::State(int index) const {
    const QListWidgetItem* item = ListWidget()->item(index);
    if (!item)
        return cbUnchecked;
    switch (item->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckListBox::SetState(int index, TCheckBoxState value) {
    // Indexed by the TCheckBoxState value, so the order must stay cbUnchecked, cbChecked,
    // cbGrayed.
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    QListWidgetItem* item = ListWidget()->item(index);
    if (!item)
        return;
    const QSignalBlocker blocker(ListWidget());
    item->setCheckState(states[value]);
}

void TCheckListBox::SetAllowGrayed(bool value) {
    allowGrayed_ = value;
    for (int i = 0; i < ListWidget()->count(); ++i) {
        QListWidgetItem* item = ListWidget()->item(i);
        item->setFlags(item->flags().setFlag(Qt::ItemIsUserTristate, value));
    }
}

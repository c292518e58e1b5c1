/*
 * Shows one radio button per line of a string list and keeps the checked one in step with an
 * index. A change to the list or the column count deletes and recreates the buttons, whose group
 * ids are the line numbers, so a click yields the new index directly. Setting the index from code
 * only updates the checks and does not call Click.
 */
#include "platform/gui/StdRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

TRadioGroup::TRadioGroup(TComponent* owner)
    : TWrappedControl(owner, new QGroupBox, QPalette::Window),
      items_(new TStrings(this)),
      buttons_(new QButtonGroup(this)) {
    new QGridLayout(GroupBox());
    SetTabStop(true);
    items_->OnChange = [this] { RebuildButtons(); };
    QObject::connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
        // A click on the button already checked is reported too, but is no new choice.
        if (id == itemIndex_)
            return;
        itemIndex_ = id;
        Click();
    });
}

QGroupBox* TRadioGroup::GroupBox() const {
    return static_cast<QGroupBox*>(Widget());
}

QString TRadioGroup::Caption() const {
    return GroupBox()->title();
}

void TRadioGroup::SetCaption(const QString& caption) {
    GroupBox()->setTitle(caption);
}

void TRadioGroup::SetItemIndex(int value) {
    itemIndex_ = value >= 0 && value < items_->List().Count() ? value : -1;
    ShowItemIndex();
}

void TRadioGroup::SetColumns(int value) {
    columns_ = std::max(1, value);
    RebuildButtons();
}

void TRadioGroup::Loaded() {
    TWrappedControl::Loaded();
    SetItemIndex(itemIndex_);
}

void TRadioGroup::RebuildButtons() {
    for (QAbstractButton* button : buttons_->buttons())
        delete button;
    auto* grid = static_cast<QGridLayout*>(GroupBox()->layout());
    const int count = items_->List().Count();
    // Rounds up: 5 items in 2 columns give 3 rows, so item 3 lands in row 0 of column 1. Without
    // items this is 0, but then the loop that divides by it does not run.
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items_->List()[i], GroupBox());
        buttons_->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    if (itemIndex_ >= count)
        itemIndex_ = -1;
    ShowItemIndex();
}

void TRadioGroup::ShowItemIndex() {
    // An exclusive group refuses to uncheck its last checked button.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(buttons_->id(button) == itemIndex_);
    buttons_->setExclusive(true);
}

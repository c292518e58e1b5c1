/*
 * Wraps an editable or list-only QComboBox and keeps it in step with a string list. Changes to the
 * list arrive through its OnChange and refill the box; picks and typing arrive as Qt signals and
 * end in Change. Qt raises those signals for changes made by code too, so the methods that alter
 * the text or the index set updating_ around the calls. It is a plain flag, not a counter, so
 * guarded stretches must not nest.
 */
#include "platform/gui/StdComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

TComboBox::TComboBox(TComponent* owner)
    : TWrappedControl(owner, new QComboBox, QPalette::Base), items_(new TStrings(this)) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    SetTabStop(true);
    SetColor(clWindow);
    // By default, Enter in an editable QComboBox adds the typed text as an item, which items_
    // would know nothing of.
    ComboBox()->setInsertPolicy(QComboBox::NoInsert);
    SetStyle(style_);
    SetDropDownCount(8);
    items_->OnChange = [this] { ShowItems(); };
    // An editable box reports through its text, which picking an item changes too.
    QObject::connect(ComboBox(), &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_ && !ComboBox()->isEditable())
            Change();
    });
    QObject::connect(ComboBox(), &QComboBox::editTextChanged, this, [this] {
        if (!updating_)
            Change();
    });
}

QComboBox* TComboBox::ComboBox() const {
    return static_cast<QComboBox*>(Widget());
}

void TComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    style_ = value;
    updating_ = true;
    ComboBox()->setEditable(value != csDropDownList);
    updating_ = false;
}

void TComboBox::ShowItems() {
    // Sorting rewrites the list itself: b, A, a becomes A, a, b. The return relies on SetStrings
    // raising items_->OnChange, which runs this method again; that pass finds the lines in order
    // and fills the box.
    if (sorted_) {
        QStringList lines = items_->List().Lines();
        std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        if (lines != items_->List().Lines()) {
            items_->SetStrings(lines);
            return;
        }
    }
    updating_ = true;
    const QString text = ComboBox()->currentText();
    ComboBox()->clear();
    ComboBox()->addItems(items_->List().Lines());
    // Filling an empty QComboBox makes its first item current, so the choice is taken back.
    ComboBox()->setCurrentIndex(-1);
    if (ComboBox()->isEditable())
        ComboBox()->setEditText(text);
    updating_ = false;
}

int TComboBox::ItemIndex() const {
    const int index = ComboBox()->currentIndex();
    // Typing a text that is no item leaves Qt's index where it was.
    if (ComboBox()->isEditable() && index >= 0 && ComboBox()->itemText(index) != ComboBox()->currentText())
        return -1;
    return index;
}

void TComboBox::SetItemIndex(int value) {
    updating_ = true;
    // An index past the end counts as no item: 5 in a box of three gives -1.
    ComboBox()->setCurrentIndex(value >= 0 && value < ComboBox()->count() ? value : -1);
    if (value < 0 && ComboBox()->isEditable())
        ComboBox()->setEditText(QString());
    updating_ = false;
}

QString TComboBox::Text() const {
    return ComboBox()->currentText();
}

void TComboBox::SetText(const QString& text) {
    updating_ = true;
    const int index = ComboBox()->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (ComboBox()->isEditable()) {
        // The index goes first, because setting it overwrites the edit text.
        ComboBox()->setCurrentIndex(index);
        ComboBox()->setEditText(text);
    } else {
        ComboBox()->setCurrentIndex(index);
    }
    updating_ = false;
}

void TComboBox::SelectAll() {
    if (QLineEdit* edit = ComboBox()->lineEdit())
        edit->selectAll();
}

int TComboBox::DropDownCount() const {
    return ComboBox()->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int value) {
    ComboBox()->setMaxVisibleItems(std::max(1, value));
}

void TComboBox::SetSorted(bool value) {
    sorted_ = value;
    if (value)
        ShowItems();
}

/*
 * Moves control values between a form's components and the settings store, one component per call.
 * A table maps control classes to handler functions: the component is tested against its entries
 * in order, and the first match supplies the handler, which branches on read, save or delete. The
 * key passed along names the section that holds the component's values. Reads mostly offer the
 * control's present value as default, so a missing entry changes nothing; the date picker differs.
 * Where a control has both items and a selection, the items are restored first. Nothing is
 * remembered between calls.
 */
#include "persistence/StdCtrlPropSave.h"

#include "persistence/core/SettingsCodec.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/PropSaveFile.h"
#include "platform/core/DateTime.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdColorBox.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdDateTimePicker.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdRadioGroup.h"
#include "platform/gui/StdTabs.h"

#include <algorithm>
#include <cmath>

namespace {

// These names are part of the stored format: under another name the values in existing files would
// not be found, and reads would fall back to their defaults.
const QString ItemIndexKey = QStringLiteral("ItemIndex");
const QString TextKey = QStringLiteral("Text");
const QString CheckedKey = QStringLiteral("Checked");

// Marks belong to positions, not to item texts: 3 gives "Selected3", the mark of the fourth item.
// If designed items are reordered, a stored mark goes to whatever item now stands at that
// position.
QString SelectedKey(int index) {
    return QStringLiteral("Selected%1").arg(index);
}

QString CheckedKeyOf(int index) {
    return QStringLiteral("Checked%1").arg(index);
}

// List and combo boxes named with the suffix keep their designed items.
bool StoresItems(const TComponent& comp) {
    // An empty suffix has to be tested first, because QString::contains finds an empty string in
    // any name and would block the items of all boxes. The suffix may stand anywhere in the name,
    // not just at its end, and letter case counts.
    const QString& suffix = VemoCompConfig().PropSaveCfg.Suffix_BlockSaveItems;
    return suffix.isEmpty() || !comp.Name().contains(suffix, Qt::CaseSensitive);
}

// The items change only when the store holds a list for them.
void ReadItems(TPropSaveFile& file, const QString& key, TStrings& items) {
    // The read works on a copy of the items, so the control gets one Assign with the finished
    // list, and none at all when the lines come out equal.
    TStringList lines = items.List();
    file.ReadStrings(key, lines);
    if (lines.Lines() != items.List().Lines())
        items.Assign(lines);
}

// One value under one key; a read takes the control's current value as default.
template <class Get, class Set>
void ProcInteger(TPropSaveAction action, TPropSaveFile& file, const QString& key, const QString& ident,
                 Get get, Set set) {
    // The getter runs on reads as well, and the setter is called even when the key is missing.
    // With index 2 showing and no stored value, the read yields 2 and the setter gets 2 again, so
    // a setter must accept the control's own current value.
    switch (action) {
    case psaSave: file.WriteInteger(key, ident, get()); break;
    case psaRead: set(file.ReadInteger(key, ident, get())); break;
    case psaDelete: file.DeleteKey(key, ident); break;
    }
}

// The boolean counterpart of ProcInteger, with the same rule that a read calls the setter whether
// or not the key exists.
template <class Get, class Set>
void ProcBool(TPropSaveAction action, TPropSaveFile& file, const QString& key, const QString& ident, Get get,
              Set set) {
    switch (action) {
    case psaSave: file.WriteBool(key, ident, get()); break;
    case psaRead: set(file.ReadBool(key, ident, get())); break;
    case psaDelete: file.DeleteKey(key, ident); break;
    }
}

// The name suffix that blocks saving of items is not consulted here, so memo lines are stored
// whatever the memo is called. Deleting touches the store alone and leaves the lines on screen.
void ProcMemo(TPropSaveAction action, TPropSaveFile& file, TCustomMemo& memo, const QString& key) {
    switch (action) {
    case psaSave: file.WriteStrings(key, memo.Lines()->List()); break;
    case psaRead: ReadItems(file, key, *memo.Lines()); break;
    case psaDelete: file.DeleteStrings(key); break;
    }
}

void SaveListBox(TPropSaveFile& file, TCustomListBox& box, TCheckListBox* checks, const QString& key) {
    if (StoresItems(box))
        file.WriteStrings(key, box.Items()->List());
    // A multi-select box needs one mark per item, a single-select box just one index. The reader
    // makes the same choice, so the box must have the same MultiSelect setting on both sides for
    // its selection to come back.
    if (box.MultiSelect()) {
        for (int i = 0; i < box.Count(); ++i)
            file.WriteBool(key, SelectedKey(i), box.Selected(i));
    } else {
        file.WriteInteger(key, ItemIndexKey, box.ItemIndex());
    }
    if (checks)
        for (int i = 0; i < checks->Count(); ++i)
            file.WriteBool(key, CheckedKeyOf(i), checks->Checked(i));
}

// The items must come first: the index and the marks refer to the restored list, and both loops
// run to the new Count(). With 2 designed items and 5 stored ones, marks 2 to 4 could not be
// applied before the list is filled.
void ReadListBox(TPropSaveFile& file, TCustomListBox& box, TCheckListBox* checks, const QString& key) {
    if (StoresItems(box))
        ReadItems(file, key, *box.Items());
    if (box.MultiSelect()) {
        for (int i = 0; i < box.Count(); ++i)
            box.SetSelected(i, file.ReadBool(key, SelectedKey(i), box.Selected(i)));
    } else {
        box.SetItemIndex(file.ReadInteger(key, ItemIndexKey, box.ItemIndex()));
    }
    if (!checks)
        return;
    for (int i = 0; i < checks->Count(); ++i) {
        const bool checked = file.ReadBool(key, CheckedKeyOf(i), checks->Checked(i));
        // A grayed item without a stored mark stays grayed.
        if (checked != checks->Checked(i))
            checks->SetChecked(i, checked);
    }
}

// Clears everything a list box may have stored, whatever its present selection mode and whether or
// not it has check marks, so no value from an earlier configuration stays behind. A name that
// blocks saving of items does not block their deletion.
void DeleteListBox(TPropSaveFile& file, TCustomListBox& box, const QString& key) {
    // The count is read while the list is still in the store, before DeleteStrings runs. ItemsHeld
    // then limits it to what the entries present support, so that a damaged count does not stretch
    // the loop.
    const int stored = file.ReadInteger(key, SettingsCodec::ItemsCountKey, 0);
    // The larger of both counts covers marks of items that have since been removed as well as
    // marks of items in the box now. With 5 held and 3 in the box, last is 5 and the indexes 0 to
    // 5 are deleted.
    const int last = std::max(file.ItemsHeld(key, stored), box.Count());
    for (int i = 0; i <= last; ++i) {
        file.DeleteKey(key, SelectedKey(i));
        file.DeleteKey(key, CheckedKeyOf(i));
    }
    file.DeleteKey(key, ItemIndexKey);
    file.DeleteStrings(key);
}

void ProcListBox(TPropSaveAction action, TPropSaveFile& file, TCustomListBox& box, const QString& key) {
    // Null for a list box without check marks, which makes saving and reading skip them. Deleting
    // does not need the pointer, as it removes both sorts of marks.
    auto* checks = dynamic_cast<TCheckListBox*>(&box);
    switch (action) {
    case psaSave: SaveListBox(file, box, checks, key); break;
    case psaRead: ReadListBox(file, box, checks, key); break;
    case psaDelete: DeleteListBox(file, box, key); break;
    }
}

// A drop-down list keeps its item index, every other style its text.
void ProcComboBox(TPropSaveAction action, TPropSaveFile& file, TComboBox& box, const QString& key) {
    // The style at the time of the pass picks the key. A value saved as text is therefore not
    // looked up once the box has become a drop-down list, and the other way round.
    const bool byIndex = box.Style() == csDropDownList;
    switch (action) {
    case psaSave:
        if (StoresItems(box))
            file.WriteStrings(key, box.Items()->List());
        if (byIndex)
            file.WriteInteger(key, ItemIndexKey, box.ItemIndex());
        else
            file.WriteString(key, TextKey, box.Text());
        break;
    case psaRead:
        // As with list boxes, the items precede the index, which counts positions in the restored
        // list.
        if (StoresItems(box))
            ReadItems(file, key, *box.Items());
        if (byIndex)
            box.SetItemIndex(file.ReadInteger(key, ItemIndexKey, box.ItemIndex()));
        else
            box.SetText(file.ReadString(key, TextKey, box.Text()));
        break;
    case psaDelete:
        // Both keys go regardless of the style, so a value stored under another style does not
        // remain.
        file.DeleteKey(key, ItemIndexKey);
        file.DeleteKey(key, TextKey);
        file.DeleteStrings(key);
        break;
    }
}

// The state is stored as a number rather than a boolean, so that grayed survives as a third value.
void ProcCheckBox(TPropSaveAction action, TPropSaveFile& file, TCheckBox& box, const QString& key) {
    ProcInteger(
        action, file, key, QStringLiteral("State"), [&] { return int(box.State()); },
        [&](int state) {
            // A hand-edited state out of range leaves the box as it is.
            if (state >= cbUnchecked && state <= cbGrayed)
                box.SetState(TCheckBoxState(state));
        });
}

void ProcRadioGroup(TPropSaveAction action, TPropSaveFile& file, TRadioGroup& group, const QString& key) {
    ProcInteger(
        action, file, key, ItemIndexKey, [&] { return group.ItemIndex(); },
        [&](int index) { group.SetItemIndex(index); });
}

// Each button keeps a mark of its own under its own key; a radio group stores one index instead.
void ProcRadioButton(TPropSaveAction action, TPropSaveFile& file, TRadioButton& button, const QString& key) {
    ProcBool(
        action, file, key, CheckedKey, [&] { return button.Checked(); },
        [&](bool checked) { button.SetChecked(checked); });
}

void ProcEdit(TPropSaveAction action, TPropSaveFile& file, TCustomEdit& edit, const QString& key) {
    switch (action) {
    case psaSave: file.WriteString(key, TextKey, edit.Text()); break;
    case psaRead: edit.SetText(file.ReadString(key, TextKey, edit.Text())); break;
    case psaDelete: file.DeleteKey(key, TextKey); break;
    }
}

void ProcMenuItem(TPropSaveAction action, TPropSaveFile& file, TMenuItem& item, const QString& key) {
    ProcBool(
        action, file, key, CheckedKey, [&] { return item.Checked(); },
        [&](bool checked) { item.SetChecked(checked); });
}

void ProcTabControl(TPropSaveAction action, TPropSaveFile& file, TTabControl& tabs, const QString& key) {
    ProcInteger(
        action, file, key, ItemIndexKey, [&] { return tabs.TabIndex(); },
        [&](int index) { tabs.SetTabIndex(index); });
}

// The page is remembered by position, not by name: if 2 is stored and the design later gains a
// page in front of it, reading activates the page that now has index 2.
void ProcPageControl(TPropSaveAction action, TPropSaveFile& file, TPageControl& pages, const QString& key) {
    ProcInteger(
        action, file, key, ItemIndexKey, [&] { return pages.ActivePageIndex(); },
        [&](int index) { pages.SetActivePageIndex(index); });
}

// The colour is stored as the number behind TColor, cast to int for the store and back again for
// the control.
void ProcColorBox(TPropSaveAction action, TPropSaveFile& file, TColorBox& box, const QString& key) {
    ProcInteger(
        action, file, key, QStringLiteral("Color"), [&] { return int(box.Selected()); },
        [&](int color) { box.SetSelected(TColor(color)); });
}

// Only the date is kept: the time of day is cut off on saving and on reading, where a missing
// date means today.
void ProcDateTimePicker(TPropSaveAction action, TPropSaveFile& file, TDateTimePicker& picker,
                        const QString& key) {
    const QString dateKey = QStringLiteral("Date");
    const QString checkedKey = QStringLiteral("DateChecked");
    switch (action) {
    case psaSave:
        // The whole part of a TDateTime counts days and the fraction is the time of day, so
        // 45000.75 is stored as 45000.
        file.WriteDateTime(key, dateKey, std::trunc(picker.DateTime()));
        if (picker.ShowCheckbox())
            file.WriteBool(key, checkedKey, picker.Checked());
        break;
    case psaRead: {
        // Taken before the date is set, so the default for a missing mark is the one from before
        // the read, whatever SetDateTime does to it.
        const bool wasChecked = picker.Checked();
        picker.SetDateTime(std::trunc(file.ReadDateTime(key, dateKey, ::Date())));
        if (picker.ShowCheckbox())
            picker.SetChecked(file.ReadBool(key, checkedKey, wasChecked));
        break;
    }
    case psaDelete:
        file.DeleteKey(key, dateKey);
        if (picker.ShowCheckbox())
            file.DeleteKey(key, checkedKey);
        break;
    }
}

// One table entry: a class test and the handler behind it. proc may be called only for a component
// that matches accepted, since its reference cast throws std::bad_cast for any other type.
struct ControlKind {
    bool (*matches)(TComponent* comp);
    void (*proc)(TPropSaveAction action, TPropSaveFile& file, TComponent& comp, const QString& key);
};

// Wraps a typed handler in the untyped signature of the table. The handler is a template argument,
// so the lambdas capture nothing and convert to plain function pointers, which lets the table be
// constexpr.
template <class T, void (*Proc)(TPropSaveAction, TPropSaveFile&, T&, const QString&)>
constexpr ControlKind Kind() {
    return {[](TComponent* comp) { return dynamic_cast<T*>(comp) != nullptr; },
            [](TPropSaveAction action, TPropSaveFile& file, TComponent& comp, const QString& key) {
                Proc(action, file, dynamic_cast<T&>(comp), key);
            }};
}

// The first kind a component belongs to decides; a memo is also an edit, so it comes first.
constexpr ControlKind Kinds[] = {
    Kind<TCustomMemo, ProcMemo>(),       Kind<TCustomListBox, ProcListBox>(),
    Kind<TComboBox, ProcComboBox>(),     Kind<TCheckBox, ProcCheckBox>(),
    Kind<TRadioGroup, ProcRadioGroup>(), Kind<TRadioButton, ProcRadioButton>(),
    Kind<TCustomEdit, ProcEdit>(),       Kind<TMenuItem, ProcMenuItem>(),
    Kind<TTabControl, ProcTabControl>(), Kind<TPageControl, ProcPageControl>(),
    Kind<TColorBox, ProcColorBox>(),     Kind<TDateTimePicker, ProcDateTimePicker>(),
};

// A null component matches no entry, because dynamic_cast of a null pointer gives null, and so
// ends in nullptr like an unsupported class.
const ControlKind* FindKind(TComponent* comp) {
    for (const ControlKind& kind : Kinds)
        if (kind.matches(comp))
            return &kind;
    return nullptr;
}

}  // namespace

// Uses the same lookup as ProcCompProps, so a new entry in the table extends both at once.
bool TStdCtrlPropSave::CanSave(TComponent* Comp) const {
    return FindKind(Comp) != nullptr;
}

void TStdCtrlPropSave::ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                                     const QString& Key) {
    const ControlKind* kind = FindKind(Comp);
    // An unsupported component or a null file is passed over silently. A null Comp has no kind, so
    // it is not dereferenced.
    if (kind && PropSaveFile)
        kind->proc(psAction, *PropSaveFile, *Comp, Key);
}

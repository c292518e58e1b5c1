/*
 * Decides whether a cell may be edited and takes an edit from the open editor to the finished
 * cell. The permission checks join the column's ReadOnly flag and edit style with the OnCanEdit
 * handler, which is asked last and only while the answer is still yes, so it can refuse but not
 * grant. Leaving a cell follows a fixed order: CommitAndHideEditor first, then FinishCellEdit,
 * both while Col and Row still name the cell being left.
 */
#include "grid/vStringGridEd_p.h"

#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vStringGridEdColumn.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/TFont.h"

#include <QScopeGuard>
#include <QTimer>

// ---- Edit permission

bool TvStringGridEd::CanEditShow() {
    CheckColumns();
    bool result = TStringGrid::CanEditShow();
    if (result) {
        const TvStringGridEdColumn* column = Column(Col());
        const TvStringGridEdEditStyle style = GetEditStyleEx(Col(), Row());
        result = !(column && column->ReadOnly()) && style != sgbCheckbox && style != sgbButton &&
                 !IsIniGroupRow(Row());
    }
    if (result && OnCanEdit)
        OnCanEdit(this, Col(), Row(), result);
    // Permission can end while the editor is open, for example when the handler changes its
    // answer, so a refusal also closes the editor.
    if (!result && EditorMode())
        HideEditor();
    return result;
}

// Stricter than CanEditShow: a sgbDropDownList cell may show its editor, yet its text counts as
// not modifiable here unless FSkipCheckDropDownList is set.
bool TvStringGridEd::CanEditModify() {
    CheckColumns();
    bool result = TStringGrid::CanEditModify();
    if (result) {
        const TvStringGridEdColumn* column = Column(Col());
        result = !(column && column->ReadOnly()) && !IsIniGroupRow(Row());
    }
    if (result && !d->FSkipCheckDropDownList) {
        switch (GetEditStyleEx(Col(), Row())) {
        case sgbEllipsisOnly:
        case sgbDropDownList:
        case sgbDropDownColor:
        case sgbDropDownCheckListOnly:
        case sgbButton: result = false; break;
        default: break;
        }
    }
    if (result && OnCanEdit)
        OnCanEdit(this, Col(), Row(), result);
    return result;
}

bool TvStringGridEd::CanModifyCell(bool SkipListCheck) {
    if (SkipListCheck)
        d->FSkipCheckDropDownList = true;
    // The flag holds for this one call; the guard clears it even when the OnCanEdit handler
    // throws, or later checks would skip the style test too.
    const auto resetSkip = qScopeGuard([this] { d->FSkipCheckDropDownList = false; });
    return CanEditModify() && (Options() & goEditing) && !(Options() & goRowSelect);
}

bool TvStringGridEd::CanEditCell(int ACol, int ARow) {
    CheckColumns();
    const TvStringGridEdColumn* column = Column(ACol);
    bool result = !(column && (column->ReadOnly() || column->ButtonStyle() == sgbCheckbox));
    if (result && OnCanEdit)
        OnCanEdit(this, ACol, ARow, result);
    return result;
}

// ---- Editing flow

TInplaceEdit* TvStringGridEd::CreateEditor() {
    auto* editor = new TvStringGridEdInplaceEdit(this);
    if (OnEditorEvent)
        OnEditorEvent(editor, Col(), Row(), QStringLiteral("EditorCreated"));
    return editor;
}

TvStringGridEdInplaceEdit* TvStringGridEd::InplaceEditorEx() const {
    return qobject_cast<TvStringGridEdInplaceEdit*>(InplaceEditor());
}

void TvStringGridEd::CommitAndHideEditor() {
    if (TvStringGridEdInplaceEdit* editor = InplaceEditorEx()) {
        editor->HideRichEditor(true);
        editor->HideCustomEditor(true);
    }
    HideEditor();
}

// The click is reported 120 ms later from the event loop. Each further click restarts the
// single-shot timer, so clicks closer together than that raise one event, for the cell that is
// current when the timer fires.
void TvStringGridEd::DoEllipsisClick() {
    if (!d->FEllipsisTimer) {
        d->FEllipsisTimer = new QTimer(this);
        d->FEllipsisTimer->setSingleShot(true);
        d->FEllipsisTimer->setInterval(120);
        connect(d->FEllipsisTimer, &QTimer::timeout, this, [this] {
            if (OnEllipsisClicked)
                OnEllipsisClicked(this, Col(), Row());
        });
    }
    d->FEllipsisTimer->start();
}

void TvStringGridEd::FinishEditing() {
    CommitAndHideEditor();
    FinishCellEdit(Col(), Row(), false);
}

void TvStringGridEd::SelectFirstCell(int minCol, int minRow) {
    FinishEditing();
    // Clamped to the fixed cells first and to the last cell second: with one fixed column and five
    // columns, 0 becomes 1 and 9 becomes 4.
    FocusCell(std::min(std::max(minCol, FixedCols()), ColCount() - 1),
              std::min(std::max(minRow, FixedRows()), RowCount() - 1));
    ResetSelectedRange();
}

bool TvStringGridEd::SelectCell(int ACol, int ARow) {
    // The old cell is finished before the base class is asked, so its edit is completed even if
    // the move is refused.
    CommitAndHideEditor();
    FinishCellEdit(Col(), Row(), false);
    const bool result = TStringGrid::SelectCell(ACol, ARow);
    // The editor writes in the font of the column it moves to.
    if (TInplaceEdit* editor = InplaceEditor()) {
        CheckColumns();
        if (const TvStringGridEdColumn* column = Column(ACol))
            editor->Font()->Assign(*column->Font());
    }
    if (Options() & goAlwaysShowEditor)
        ShowEditor();
    return result;
}

void TvStringGridEd::DoEnter() {
    d->FCellChanged = 0;
    TStringGrid::DoEnter();
}

void TvStringGridEd::DoExit() {
    CommitAndHideEditor();
    FinishCellEdit(Col(), Row(), false);
    TStringGrid::DoExit();
}

void TvStringGridEd::EditorKeyPress(QChar& Key) {
    // A cell that may not be edited swallows the key, and OnEditorKeyPress is not raised.
    if (!CanEditShow()) {
        Key = QChar();
        return;
    }
    if (Key == QChar(VK_ESCAPE)) {
        // The editor closes before the old value is written back; in the other order, closing it
        // could store the rejected text over the restored one.
        CommitAndHideEditor();
        SetEditText(Col(), Row(), d->FOldEditedValue);
        if (Options() & goAlwaysShowEditor)
            ShowEditor();
    } else if (Key == QChar(VK_RETURN)) {
        // Return finishes the cell and reopens the editor on it; moving down is a separate option
        // and stops at the last row.
        if (EditorMode()) {
            CommitAndHideEditor();
            FinishCellEdit(Col(), Row(), false);
            ShowEditor();
        }
        if ((FOptionsEx & dgNextRowAfterReturn) && Row() < RowCount() - 1)
            SetRow(Row() + 1);
    }
    if (OnEditorKeyPress)
        OnEditorKeyPress(this, Key);
}

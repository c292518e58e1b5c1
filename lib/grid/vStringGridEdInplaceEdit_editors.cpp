#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vStringGridEd.h"

#include "platform/gui/StdEdit.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/TWinControl.h"
#include "richedit/vRichEdit.h"

#include <QApplication>
#include <QKeyEvent>

// ---- The application's editor

namespace {

// A memo that wants returns (or tabs) types them into its text.
bool KeepsKeyForItsText(const TWinControl& editor, bool tab) {
    const auto* memo = dynamic_cast<const TCustomMemo*>(&editor);
    return memo && (tab ? memo->WantTabs() : memo->WantReturns());
}

}  // namespace

TWinControl* TvStringGridEdInplaceEdit::CreateCustomEditor() {
    TWinControl* control = nullptr;
    if (FOwnerGrid->CustomEditorCreate)
        FOwnerGrid->CustomEditorCreate(FOwnerGrid, control);
    if (!control)
        return nullptr;
    control->SetSubComponent(true);
    control->hide();
    control->SetParent(FOwnerGrid);
    control->SetBounds(0, 0, 0, 0);
    // Escape and Ctrl+Enter end the editing, as in the rich-text editor.
    control->installEventFilter(this);
    // Key presses go to the focused widget, which in a composite control is a child, so the
    // children existing now get the filter too.
    for (QWidget* child : control->findChildren<QWidget*>())
        child->installEventFilter(this);
    return control;
}

void TvStringGridEdInplaceEdit::SetCustomEditorValue(const QString& Text) {
    // The handler works on this copy: it may change the text and leave done false, and the edit
    // below then receives the changed text.
    QString value = Text;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaSetValue, value, done);
    if (done)
        return;
    if (auto* edit = dynamic_cast<TCustomEdit*>(FCustomEditor))
        edit->SetText(value);
}

QString TvStringGridEdInplaceEdit::GetCustomEditorValue() {
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaGetValue, value, done);
    // For a control that is no TCustomEdit the value stays as the handler left it, and that is
    // what gets stored.
    if (!done)
        if (const auto* edit = dynamic_cast<const TCustomEdit*>(FCustomEditor))
            value = edit->Text();
    return value;
}

void TvStringGridEdInplaceEdit::ShowCustomEditor(const TRect& Rect) {
    if (!FCustomEditor)
        return;
    hide();
    FCustomEditor->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    // Kept because the grid's current cell may be another one by the time HideCustomEditor stores
    // the value.
    FCustomEditCoord = {FOwnerGrid->Col(), FOwnerGrid->Row()};
    SetCustomEditorValue(FOwnerGrid->GetEditText(FCustomEditCoord.X, FCustomEditCoord.Y));
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaShow, value, done);
    // A handler that sets done takes over showing, focusing and passing on the typed key; the
    // editor still counts as visible afterwards.
    if (!done) {
        FCustomEditor->show();
        FCustomEditor->raise();
        if (!FCustomEditor->CanFocus()) {
            FCustomEditor->hide();
            // The visible flag stays false here, so a later HideCustomEditor does nothing and the
            // cell keeps its text.
            return;
        }
        FCustomEditor->SetFocus();
        // As an edit selects its text when it takes the focus, so typing replaces it; the key
        // typed on the grid to open it is the first one typed.
        if (auto* edit = dynamic_cast<TCustomEdit*>(FCustomEditor))
            edit->SelectAll();
        // The focus may have gone to a child of the control, so the typed key goes to whichever
        // widget has it now.
        if (const QChar typed = FOwnerGrid->StartEditKey(); !typed.isNull() && QApplication::focusWidget())
            TvStringGridEd::TypeChar(QApplication::focusWidget(), typed);
    }
    FCustomEditorVisible = true;
}

void TvStringGridEdInplaceEdit::HideCustomEditor(bool Accept) {
    if (!FCustomEditorVisible)
        return;
    // Cleared before the handlers run and the focus moves, so a nested call returns at the check
    // above instead of storing the value twice.
    FCustomEditorVisible = false;
    if (Accept)
        FOwnerGrid->SetStringCells(FCustomEditCoord.X, FCustomEditCoord.Y, GetCustomEditorValue());
    QString value;
    bool done = false;
    if (FOwnerGrid->CustomEditorEvent)
        FOwnerGrid->CustomEditorEvent(FOwnerGrid, FCustomEditor, ceaHide, value, done);
    if (!done)
        FCustomEditor->hide();
    if (FOwnerGrid->CanFocus())
        FOwnerGrid->SetFocus();
}

// Keys of the rich-text or the application's editor that end its editing.
bool TvStringGridEdInplaceEdit::OverlayEditorKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto within = [watched](const QWidget* overlay) {
        return overlay && (watched == overlay || overlay->isAncestorOf(qobject_cast<QWidget*>(watched)));
    };
    const bool rich = FRichEditorVisible && within(FRichEditor);
    if (!rich && !(FCustomEditorVisible && within(FCustomEditor)))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    bool accept = false;
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
        accept = false;
    else if (enter && modifiers == Qt::ControlModifier)
        accept = true;
    // In the application's one-line editor, Enter takes the value as in the grid's own editor,
    // and Tab takes it and moves on; a memo keeps both keys for its text.
    else if (!rich && (enter || tab) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier &&
             !KeepsKeyForItsText(*FCustomEditor, tab))
        accept = true;
    else
        return false;
    if (rich)
        HideRichEditor(accept);
    else
        HideCustomEditor(accept);
    if (tab) {
        QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text());
        QApplication::sendEvent(FOwnerGrid, &forwarded);
    }
    return true;
}

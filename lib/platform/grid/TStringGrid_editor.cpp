/*
 * Runs the in-place editor, a single widget created on first need, filled from the current cell
 * and laid over it. editorMode_ says that editing is wanted, and inplaceCell_ names the cell the
 * editor holds, with {-1, -1} for none. UpdateEdit brings the widget in line with both, while
 * HideEdit ends an edit and writes modified text back through UpdateText and SetEditText.
 */
#include "platform/grid/TStringGrid.h"

#include "platform/grid/TInplaceEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

TInplaceEdit* TStringGrid::CreateEditor() {
    return new TInplaceEdit(this);
}

bool TStringGrid::CanEditShow() {
    // Row selection rules the editor out. Without goAlwaysShowEditor, the grid or its editor must
    // also have the focus.
    return (options_ & goEditing) && !(options_ & goRowSelect) && editorMode_ &&
           ((options_ & goAlwaysShowEditor) || IsActiveControl());
}

bool TStringGrid::CanEditModify() {
    return options_ & goEditing;
}

bool TStringGrid::CanEditAcceptKey(QChar) {
    return true;
}

QString TStringGrid::GetEditText(int ACol, int ARow) {
    QString value = Cells(ACol, ARow);
    if (OnGetEditText)
        OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TStringGrid::SetEditText(int ACol, int ARow, const QString& Value) {
    SetCells(ACol, ARow, Value);
    // The handler runs after the store has changed, and also when the text equals the old one.
    if (OnSetEditText)
        OnSetEditText(this, ACol, ARow, Value);
}

QString TStringGrid::GetEditMask(int, int) {
    return QString();
}

int TStringGrid::GetEditLimit() {
    return 0;
}

bool TStringGrid::EditorShowing() const {
    return editor_ && editor_->Visible();
}

void TStringGrid::SetEditorMode(bool Value) {
    if (Value)
        ShowEditor();
    else
        HideEditor();
}

void TStringGrid::ShowEditor() {
    // CanEditShow tests editorMode_, so it has to be set before UpdateEdit. If no editor appears,
    // it is taken back.
    editorMode_ = true;
    UpdateEdit();
    if (!EditorShowing())
        editorMode_ = false;
}

void TStringGrid::HideEditor() {
    // HideEdit alone leaves editorMode_ on, so the editor can come back at another cell; this
    // method ends the mode as well.
    editorMode_ = false;
    HideEdit();
}

void TStringGrid::InvalidateEditor() {
    // With the cell forgotten, UpdateEdit loads the contents afresh, and HideEdit returns at once
    // without writing typed text back.
    inplaceCell_ = {-1, -1};
    UpdateEdit();
}

void TStringGrid::UpdateEdit() {
    if (!CanEditShow()) {
        HideEdit();
        return;
    }
    if (!editor_) {
        editor_ = CreateEditor();
        editor_->Font()->Assign(*Font());
        inplaceCell_ = {-1, -1};
    }
    if (inplaceCell_ != current_) {
        // This must come before inplaceCell_ changes, because the typed text is stored in the cell
        // named there.
        HideEdit();
        inplaceCell_ = current_;
        editor_->UpdateContents();
        editOriginal_ = editor_->Text();
    }
    PlaceEditor();
    if (IsActiveControl())
        editor_->SetFocus();
    InvalidateCell(current_.X, current_.Y);
}

void TStringGrid::HideEdit() {
    if (!editor_ || inplaceCell_.X < 0)
        return;
    // The editor goes even when the typed text is refused.
    const auto hide = qScopeGuard([this] {
        const TGridCoord cell = inplaceCell_;
        // Cleared before Hide, so a nested HideEdit returns at once; the copy in cell still serves
        // the repaint.
        inplaceCell_ = {-1, -1};
        editor_->Hide();
        InvalidateCell(cell.X, cell.Y);
    });
    if (editor_->Modified())
        UpdateText();
}

// A cell scrolled out of view keeps its editor, out of sight but still holding the focus.
void TStringGrid::PlaceEditor() {
    if (!editor_ || inplaceCell_.X < 0)
        return;
    const TRect rect = CellRect(inplaceCell_.X, inplaceCell_.Y);
    // The editor keeps its size when parked: one of 80 by 20 goes to left -90, top -30.
    editor_->Move(rect.IsEmpty() ? TRect::Bounds(-editor_->width() - 10, -editor_->height() - 10,
                                                 editor_->width(), editor_->height())
                                 : rect);
}

void TStringGrid::UpdateText() {
    if (editor_ && inplaceCell_.X >= 0)
        SetEditText(inplaceCell_.X, inplaceCell_.Y, editor_->Text());
}

void TStringGrid::RevertEditor() {
    if (editor_->Text() != editOriginal_)
        editor_->SetText(editOriginal_);
    if (options_ & goAlwaysShowEditor)
        editor_->selectAll();
    else
        HideEditor();
}

void TStringGrid::ShowEditorChar(QChar Ch) {
    ShowEditor();
    if (!EditorShowing())
        return;
    // Typed into the editor as a key, so its own key handling sees it; the text loaded with
    // the cell is selected, and the character takes its place.
    TypeChar(editor_, Ch);
}

void TStringGrid::TypeChar(QWidget* target, QChar Ch) {
    const char16_t code = Ch.unicode();
    // Qt's key codes for ASCII letters are those of the capitals, so 'a' (0x61) is sent as 0x41,
    // Qt::Key_A. Other characters travel in the event's text alone.
    const int qtKey = code == 0x08  ? int(Qt::Key_Backspace)
                      : code < 0x80 ? int(QChar(code).toUpper().unicode())
                                    : int(Qt::Key_unknown);
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(Ch));
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(target, &event);
}

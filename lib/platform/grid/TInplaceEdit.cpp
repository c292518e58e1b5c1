#include "platform/grid/TInplaceEdit.h"

#include "platform/grid/TStringGrid.h"
#include "platform/gui/TFont.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

TInplaceEdit::TInplaceEdit(TStringGrid* grid)
    : QLineEdit(grid), TComponent(grid), grid_(grid), font_(new TFont(this)) {
    setFrame(false);
    hide();
    font_->OnChange = [this] {
        setFont(font_->ToQFont());
        QPalette p = palette();
        p.setColor(QPalette::Text, ToQColor(font_->Color()));
        setPalette(p);
    };
    font_->Assign(*grid->Font());
    SetColor(grid->Color());
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (loading_)
            return;
        modified_ = true;
        Change();
    });
}

TInplaceEdit::~TInplaceEdit() {
    Destroying();
}

void TInplaceEdit::SetColor(TColor value) {
    color_ = value;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(value));
    setPalette(p);
}

void TInplaceEdit::SetText(const QString& value) {
    setText(value);
}

int TInplaceEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TInplaceEdit::Deselect() {
    deselect();
    end(false);
}

void TInplaceEdit::Move(const TRect& Loc) {
    setGeometry(Loc.ToQRect());
    BoundsChanged();
    if (isHidden())
        show();
    raise();
}

void TInplaceEdit::Hide() {
    if (hasFocus())
        grid_->setFocus(Qt::OtherFocusReason);
    hide();
}

void TInplaceEdit::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void TInplaceEdit::UpdateContents() {
    const int col = grid_->Col();
    const int row = grid_->Row();
    loading_ = true;
    setInputMask(grid_->GetEditMask(col, row));
    const QString text = grid_->GetEditText(col, row);
    // The limit holds for typing only: a longer text already in the cell is shown whole, as
    // the line edit would otherwise cut it (also beyond its own default of 32767).
    const int limit = grid_->GetEditLimit();
    setMaxLength(std::max(limit > 0 ? limit : 32767, int(text.size())));
    setText(text);
    loading_ = false;
    modified_ = false;
    selectAll();
}

bool TInplaceEdit::EditCanModify() {
    return grid_->CanEditModify();
}

void TInplaceEdit::BoundsChanged() {}

void TInplaceEdit::Change() {
    grid_->UpdateText();
}

// Keys that move between cells belong to the grid; Left and Right only leave the text at its
// ends when the editor never closes.
void TInplaceEdit::KeyDown(int& Key, TShiftState Shift) {
    const auto sendToGrid = [&] {
        grid_->KeyDown(Key, Shift);
        Key = 0;
    };
    const bool ctrl = Shift & ssCtrl;
    const bool forwardMovement = grid_->Options() & goAlwaysShowEditor;
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: sendToGrid(); break;
    case VK_TAB:
        if (!(Shift & ssAlt))
            sendToGrid();
        break;
    case VK_HOME:
    case VK_END:
        if (ctrl)
            sendToGrid();
        break;
    case VK_LEFT:
        if (ctrl || (forwardMovement && cursorPosition() == 0 && !hasSelectedText()))
            sendToGrid();
        break;
    case VK_RIGHT:
        if (ctrl || (forwardMovement && cursorPosition() == text().size() && !hasSelectedText()))
            sendToGrid();
        break;
    case VK_F2:
        Deselect();
        Key = 0;
        break;
    default: break;
    }
}

// The grid sees every character first (Enter stores the text, Escape takes it back); what
// changes the text passes only where the grid allows changes.
void TInplaceEdit::KeyPress(QChar& Key) {
    grid_->KeyPress(Key);
    if (Key.isNull())
        return;
    const char16_t code = Key.unicode();
    if (code >= 32 && !grid_->CanEditAcceptKey(Key)) {
        Key = QChar();
        QApplication::beep();
        return;
    }
    switch (code) {
    case 0x09:
    case 0x0A:
    case 0x0D:
    case 0x1B: Key = QChar(); break;
    case 0x08:
    case 0x16:  // Ctrl+V
    case 0x18:  // Ctrl+X
    case 0x19:  // Ctrl+Y
    case 0x1A:  // Ctrl+Z
        if (!grid_->CanEditModify())
            Key = QChar();
        break;
    default:
        if (code >= 32 && !grid_->CanEditModify())
            Key = QChar();
        break;
    }
}

void TInplaceEdit::KeyUp(int&, TShiftState) {}

bool TInplaceEdit::EditsWithoutCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_Delete ||
           (event.key() == Qt::Key_Insert && modifiers == Qt::ShiftModifier) ||
           event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

bool TInplaceEdit::event(QEvent* event) {
    // Words deleted by keys are the editor's, before any shortcut of the grid's window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::DeleteEndOfWord) || key->matches(QKeySequence::DeleteStartOfWord)) {
            key->accept();
            return true;
        }
    }
    // With goTabs, Tab moves between cells instead of to the next control.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (grid_->Options() & goTabs) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

// KeyDown may swallow a key by setting it to 0, KeyPress a character by making it null or
// change it into another one. The key never travels on to the grid by itself.
void TInplaceEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int code = KeyCodeFromQt(*event);
    int key = code;
    KeyDown(key, ShiftStateFromQt(event->modifiers()));
    if (code != 0 && key == 0)
        return;
    const QChar typed = KeyCharFromQt(*event);
    if (!typed.isNull()) {
        QChar c = typed;
        KeyPress(c);
        if (c.isNull())
            return;
        if (c != typed && c.unicode() >= 32) {
            insert(QString(c));
            return;
        }
    } else if (EditsWithoutCharacter(*event) && !grid_->CanEditModify()) {
        return;
    }
    if (event->matches(QKeySequence::Paste))
        Paste();
    else
        QLineEdit::keyPressEvent(event);
    event->accept();
}

void TInplaceEdit::Paste() {
    paste();
}

// The menu's paste goes the way the keys' does.
void TInplaceEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (action->objectName() == u"edit-paste") {
            QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
            QObject::connect(action, &QAction::triggered, this, [this] { Paste(); });
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TInplaceEdit::keyReleaseEvent(QKeyEvent* event) {
    int key = KeyCodeFromQt(*event);
    KeyUp(key, ShiftStateFromQt(event->modifiers()));
    QLineEdit::keyReleaseEvent(event);
    event->accept();
}

void TInplaceEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    grid_->UpdateFocusWithin();
}

void TInplaceEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    grid_->UpdateFocusWithin();
}

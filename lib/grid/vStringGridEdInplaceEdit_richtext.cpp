/*
 * Edits a cell's rich text in a TvRichEdit laid over the grid in place of the one-line editor. The
 * control is built at the first use and then kept. ShowRichEditor loads the cell and notes its
 * position in FCustomEditCoord, and HideRichEditor stores the text there, even if the grid's
 * current cell has moved on. The menu commands end in HideRichEditor too.
 */
#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vStringGridEd.h"

#include "foundation/gui/vtoolGui.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/TFont.h"
#include "richedit/vRichEdit.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The commands put on top of the rich-text editor's own menu.
constexpr int ConfirmChangesTag = 1001;
constexpr int CancelChangesTag = 1002;

}  // namespace

TvRichEdit& TvStringGridEdInplaceEdit::EnsureRichEditor() {
    if (FRichEditor)
        return *FRichEditor;
    FRichEditor = new TvRichEdit(this);
    FRichEditor->SetSubComponent(true);
    FRichEditor->hide();
    // The grid is the parent because Qt hides children with their parent, and this editor is
    // hidden while the rich text shows.
    FRichEditor->SetParent(FOwnerGrid);
    FRichEditor->SetPlainText(false);
    FRichEditor->SetScrollBars(ssVertical);
    FRichEditor->SetBorderStyle(bsNone);
    FRichEditor->SetBounds(0, 0, 0, 0);
    const auto click = [this](QObject* sender) { RichEditorMenuClick(sender); };
    TMenuItem* menu = FRichEditor->PopupMenu()->Items();
    TMenuItem* confirm =
        CreateMenuItem(FRichEditor, QStringLiteral("Confirm changes"), click, ConfirmChangesTag);
    confirm->SetShortCut(ShortCut(VK_RETURN, ssCtrl));
    // Limits Ctrl+Enter to the time when the focus is in the rich-text editor.
    confirm->Action()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->Insert(0, confirm);
    menu->Insert(
        1, CreateMenuItem(FRichEditor, QStringLiteral("Cancel changes (Esc)"), click, CancelChangesTag));
    menu->Insert(2, CreateMenuItem(FRichEditor, QStringLiteral("-"), nullptr, 0));
    // The inner text edit receives the keys, so the filter goes on it.
    FRichEditor->Editor()->installEventFilter(this);
    return *FRichEditor;
}

void TvStringGridEdInplaceEdit::ShowRichEditor(const TRect& Rect) {
    TvRichEdit& rich = EnsureRichEditor();
    hide();
    // The margin moves the top down and shortens the height, so the bottom stays put: top 40,
    // height 60 and margin 2 give 42 and 58.
    rich.SetBounds(Rect.Left, Rect.Top + FOwnerGrid->RichTextTopMargin(), Rect.Width(),
                   Rect.Height() - FOwnerGrid->RichTextTopMargin());
    FCustomEditCoord = {FOwnerGrid->Col(), FOwnerGrid->Row()};
    // Text without a font of its own shows in the cell's font, as the cell paints it.
    rich.Font()->Assign(*Font());
    rich.SetRtfText(FOwnerGrid->GetEditText(FCustomEditCoord.X, FCustomEditCoord.Y));
    // Must follow the loading, so that only later edits count as changes for HideRichEditor.
    rich.Document()->setModified(false);
    rich.SetColor(FOwnerGrid->Color());
    rich.show();
    rich.raise();
    if (!rich.CanFocus()) {
        rich.hide();
        return;
    }
    rich.SetFocus();
    FRichEditorVisible = true;
    QTextEdit& editor = *rich.Editor();
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(QTextCursor::End);
    // Selected from the end back to the start, so the view stays at the end.
    if (!FOwnerGrid->StartEditWithF2())
        cursor.setPosition(0, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    // Comes last, so the typed key replaces the selected text.
    if (const QChar typed = FOwnerGrid->StartEditKey(); !typed.isNull())
        TvStringGridEd::TypeChar(&editor, typed);
}

// Accepting text the user left as it was keeps the cell's own rich text, which another writer
// may have spelled differently.
void TvStringGridEdInplaceEdit::HideRichEditor(bool Accept) {
    if (!FRichEditorVisible)
        return;
    // Cleared first, so a nested call during the store or the focus change returns at once.
    FRichEditorVisible = false;
    if (Accept && FRichEditor->Document()->isModified())
        FOwnerGrid->SetStringCells(FCustomEditCoord.X, FCustomEditCoord.Y, FRichEditor->RtfText());
    FRichEditor->hide();
    if (FOwnerGrid->CanFocus())
        FOwnerGrid->SetFocus();
}

void TvStringGridEdInplaceEdit::RichEditorMenuClick(QObject* Sender) {
    const auto* item = qobject_cast<TMenuItem*>(Sender);
    if (item && (item->Tag() == ConfirmChangesTag || item->Tag() == CancelChangesTag))
        HideRichEditor(item->Tag() == ConfirmChangesTag);
}

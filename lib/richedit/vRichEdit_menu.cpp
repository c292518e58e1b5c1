/*
 * Builds the editor's context menu and carries out its commands. The tag given to an item in
 * BuildMenu ties everything together: a click or shortcut reaches MenuItemClick, which passes the
 * tag to ExecuteMenuCommand, and PopupMenuPopup picks the items to update by the same tags.
 * Shortcuts work without the menu being opened, so a command cannot rely on PopupMenuPopup having
 * run before it.
 */
#include "richedit/vRichEdit.h"

#include "dialogs/vdlg.h"
#include "display/vDrawTools.h"
#include "foundation/gui/vDialogsEx.h"
#include "foundation/gui/vtoolGui.h"
#include "platform/core/Exception.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/StdMenus.h"

#include <QAction>
#include <QMenu>
#include <array>

namespace {

// The colour menu offers these entries of the colour table, in this order.
constexpr std::array<int, 9> MenuColors = {0, 9, 1, 5, 2, 12, 14, 7, 3};

// The order matters to the file dialogs below, which select an entry by its number, counted from
// 1.
const QString FileFilter = QStringLiteral("Rich text (*.rtf)|*.rtf|Text files (*.txt)|*.txt|All files|*");

}  // namespace

// Returns the new item so that the caller can use it as a submenu's parent or set more on it.
// Submenu headings and separators get tag 0, which matches no command, so a click on them does
// nothing.
TMenuItem* TvRichEdit::AddMenuItem(TMenuItem* parent, const QString& caption, int tag, int shortCut) {
    TMenuItem* item = CreateMenuItem(
        this, caption, [this](QObject* sender) { MenuItemClick(sender); }, shortCut, tag);
    // The shortcuts act on the editor that has the focus, not on every editor of the window.
    item->Action()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    parent->Add(item);
    return item;
}

void TvRichEdit::BuildMenu() {
    TMenuItem* root = FPopupMenu->Items();
    const auto separator = [this](TMenuItem* parent) { AddMenuItem(parent, QStringLiteral("-"), 0, scNone); };
    const TShiftState ctrl = ssCtrl;
    const TShiftState ctrlShift = TShiftState(ssCtrl | ssShift);

    TMenuItem* font = AddMenuItem(root, QStringLiteral("Font"), 0, scNone);
    AddMenuItem(font, QStringLiteral("Bold"), rcBold, ShortCut('B', ctrl));
    AddMenuItem(font, QStringLiteral("Italic"), rcItalic, ShortCut('I', ctrl));
    AddMenuItem(font, QStringLiteral("Underline"), rcUnderline, ShortCut('U', ctrl));
    AddMenuItem(font, QStringLiteral("Strike out"), rcStrikeOut, ShortCut('S', ctrlShift));
    separator(font);
    AddMenuItem(font, QStringLiteral("Smaller"), rcSmaller, ShortCut(VK_OEM_COMMA, ctrlShift));
    AddMenuItem(font, QStringLiteral("Bigger"), rcBigger, ShortCut(VK_OEM_PERIOD, ctrlShift));
    AddMenuItem(font, QStringLiteral("Change font..."), rcSelectFont, ShortCut('F', ctrlShift));

    TMenuItem* colors = AddMenuItem(root, QStringLiteral("Font color"), 0, scNone);
    // Position, tag and digit run in step: i = 2 takes colour table entry 1, tag 203 and
    // Ctrl+Shift+3. Nine colours fill the tags 201 to 209 and the digits 1 to 9, so a change to
    // the list must keep rcLastColor in line.
    for (int i = 0; i < int(MenuColors.size()); ++i)
        AddMenuItem(colors, ColorNameTable[MenuColors[i]].DisplayName.toString(), rcFirstColor + i,
                    ShortCut('1' + i, ctrlShift));

    TMenuItem* paragraph = AddMenuItem(root, QStringLiteral("Paragraph"), 0, scNone);
    AddMenuItem(paragraph, QStringLiteral("Decrease indent"), rcDecreaseIndent, ShortCut('U', ctrlShift));
    AddMenuItem(paragraph, QStringLiteral("Increase indent"), rcIncreaseIndent, ShortCut('I', ctrlShift));
    separator(paragraph);
    AddMenuItem(paragraph, QStringLiteral("Align text to left"), rcAlignLeft, ShortCut('L', ctrl));
    AddMenuItem(paragraph, QStringLiteral("Align text center"), rcAlignCenter, ShortCut('E', ctrl));
    AddMenuItem(paragraph, QStringLiteral("Align text to right"), rcAlignRight, ShortCut('R', ctrl));
    separator(paragraph);
    AddMenuItem(paragraph, QStringLiteral("Bullet points . . ."), rcBulletPoints, ShortCut('B', ctrlShift));
    AddMenuItem(paragraph, QStringLiteral("Bullets 1, 2, 3"), rcBulletNumbers, ShortCut('N', ctrlShift));
    AddMenuItem(paragraph, QStringLiteral("Bullets a, b, c"), rcBulletLetters, ShortCut('L', ctrlShift));

    separator(root);
    // Undo, cut, copy, paste and delete carry no shortcut here; QTextEdit handles their usual keys
    // itself.
    AddMenuItem(root, QStringLiteral("Undo"), rcUndo, scNone);
    separator(root);
    AddMenuItem(root, QStringLiteral("Cut"), rcCut, scNone);
    AddMenuItem(root, QStringLiteral("Copy"), rcCopy, scNone);
    AddMenuItem(root, QStringLiteral("Paste"), rcPaste, scNone);
    AddMenuItem(root, QStringLiteral("Delete"), rcDelete, scNone);
    separator(root);
    AddMenuItem(root, QStringLiteral("Select all"), rcSelectAll, ShortCut('A', ctrl));
    separator(root);
    AddMenuItem(root, QStringLiteral("Find"), rcFind, ShortCut('F', ctrl));
    AddMenuItem(root, QStringLiteral("Find next"), rcFindNext, ShortCut('R', ctrlShift));
    AddMenuItem(root, QStringLiteral("Change font"), rcEditorFont, scNone);
    AddMenuItem(root, QStringLiteral("Word wrap"), rcWordWrap, scNone)->SetAutoCheck(true);
    separator(root);
    AddMenuItem(root, QStringLiteral("Load from file..."), rcLoadFromFile, scNone);
    AddMenuItem(root, QStringLiteral("Save to file..."), rcSaveToFile, scNone);

    FPopupMenu->OnPopup = [this](QObject* sender) { PopupMenuPopup(sender); };
    // The states set for the open menu must not hold back a shortcut later.
    QObject::connect(FPopupMenu->Menu(), &QMenu::aboutToHide, this, [root] {
        // A disabled action ignores its shortcut. If the menu was opened before any search, "Find
        // next" would otherwise stay dead even after a search with Ctrl+F. Only top-level items
        // need this, since PopupMenuPopup disables no others.
        for (int i = 0; i < root->Count(); ++i)
            root->Items(i)->SetEnabled(true);
    });
}

void TvRichEdit::PopupMenuPopup(QObject*) {
    TMenuItem* root = FPopupMenu->Items();
    // Only the top level is visited; the items of the font, colour and paragraph submenus keep
    // their state.
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        switch (item->Tag()) {
        case rcUndo: item->SetEnabled(CanUndo()); break;
        case rcCut:
        case rcCopy:
        case rcDelete: item->SetEnabled(SelLength() > 0); break;
        case rcPaste: item->SetEnabled(!Clipboard::AsText().isEmpty()); break;
        case rcFindNext: item->SetEnabled(!FSearchText.isEmpty()); break;
        // Hidden at each opening. A derived class can show it again after calling this method, and
        // the command itself still runs through ExecuteMenuCommand.
        case rcEditorFont: item->SetVisible(false); break;
        // Taken from the editor each time, so the tick is right even when word wrap was changed by
        // other code.
        case rcWordWrap: item->SetChecked(WordWrap()); break;
        default: break;
        }
    }
}

void TvRichEdit::MenuItemClick(QObject* Sender) {
    const auto* item = qobject_cast<TMenuItem*>(Sender);
    if (!item)
        return;
    // A command runs inside Qt's event handling, which no exception may leave.
    try {
        ExecuteMenuCommand(item->Tag());
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

void TvRichEdit::ShowError(const QString& message) {
    ShowDlgMessage(4, 0, {message}, true);
}

// Runs a command by its tag, also for callers outside the menu; unknown tags are ignored.
// Exceptions are caught only in MenuItemClick, so a direct caller has to handle them.
void TvRichEdit::ExecuteMenuCommand(int Tag) {
    if (Tag >= rcFirstColor && Tag <= rcLastColor) {
        // The tag leads back to the colour chosen in BuildMenu: 203 - 201 = 2, and MenuColors[2]
        // is table entry 1.
        SetSelColor(ColorNameTable[MenuColors[Tag - rcFirstColor]].Color);
        return;
    }
    switch (Tag) {
    case rcUndo: Undo(); break;
    case rcCut: CutToClipboard(); break;
    case rcCopy: CopyToClipboard(); break;
    case rcPaste: PasteFromClipboard(); break;
    case rcDelete: ClearSelection(); break;
    case rcSelectAll: SelectAll(); break;
    // The empty text makes SearchText ask for one; it then searches from the start and ignores
    // case.
    case rcFind: SearchText(QString(), true, true); break;
    case rcFindNext: SearchNext(); break;
    // This dialog works on the font of the whole editor, while rcSelectFont below changes only the
    // selection.
    case rcEditorFont: ::SelectFont(*Font()); break;
    case rcWordWrap: ToggleWordWrap(); break;
    case rcLoadFromFile: LoadFileFromDialog(); break;
    case rcSaveToFile: SaveFileFromDialog(); break;
    case rcBold: SwitchFontStyle(fsBold); break;
    case rcItalic: SwitchFontStyle(fsItalic); break;
    case rcUnderline: SwitchFontStyle(fsUnderline); break;
    case rcStrikeOut: SwitchFontStyle(fsStrikeOut); break;
    // Step 0 derives the step from the current size, so smaller does not always undo bigger: 22
    // grows by 2 to 24, which shrinks by 3 to 21.
    case rcSmaller: DecreaseFontSize(0); break;
    case rcBigger: IncreaseFontSize(0); break;
    case rcSelectFont: SelectFont(); break;
    // Indents count in points, so one command moves the paragraph by 10 points.
    case rcDecreaseIndent: DecreaseIndent(10); break;
    case rcIncreaseIndent: IncreaseIndent(10); break;
    case rcAlignLeft: SetParagraphAlignment(taLeftJustify); break;
    case rcAlignCenter: SetParagraphAlignment(taCenter); break;
    case rcAlignRight: SetParagraphAlignment(taRightJustify); break;
    case rcBulletPoints: SwitchBulletPoints(); break;
    case rcBulletNumbers: SwitchBulletNumbers(); break;
    case rcBulletLetters: SwitchBulletLetters(); break;
    default: break;
    }
}

// With word wrap nothing runs past the right edge, so a horizontal scroll bar is of no use.
void TvRichEdit::ToggleWordWrap() {
    SetWordWrap(!WordWrap());
    // WordWrap() already gives the new state here. Only the settings for both bars and for the
    // vertical bar are exchanged; an editor with no bars or just a horizontal one keeps its
    // setting.
    if (WordWrap() && ScrollBars() == ssBoth)
        SetScrollBars(ssVertical);
    else if (!WordWrap() && ScrollBars() == ssVertical)
        SetScrollBars(ssBoth);
}

void TvRichEdit::LoadFileFromDialog() {
    TvOpenDialog dialog(nullptr);
    dialog.SetFilter(FileFilter);
    // The filter only decides which files are listed first; LoadFromFile tells rich text from
    // plain text by the content. Cancelling leaves the editor unchanged.
    dialog.SetFilterIndex(PlainText() ? 2 : 1);
    if (dialog.Execute())
        LoadFromFile(dialog.FileName());
}

void TvRichEdit::SaveFileFromDialog() {
    TvSaveDialog dialog(nullptr);
    dialog.SetFilter(FileFilter);
    dialog.SetFilterIndex(PlainText() ? 2 : 1);
    // The default extension matches what SaveToFile writes, which depends on PlainText and not on
    // the filter or name the user picks.
    dialog.SetDefaultExt(PlainText() ? QStringLiteral("txt") : QStringLiteral("rtf"));
    if (dialog.Execute())
        SaveToFile(dialog.FileName());
}

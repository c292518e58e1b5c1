#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vPopupListbox.h"
#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEd.h"

#include "foundation/vtool.h"
#include "platform/core/FormatSettings.h"
#include "platform/gui/Clipboard.h"

#include <QKeyEvent>

namespace {

// Relies on the arrow codes being consecutive: left 37, up 38, right 39, down 40.
bool IsArrowKey(int key) {
    return key >= VK_LEFT && key <= VK_DOWN;
}

// The first and the last day of the month of a date.
TDateTime StartOfMonth(TDateTime value) {
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return EncodeDate(year, month, 1);
}

TDateTime EndOfMonth(TDateTime value) {
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    // December is set apart because there is no month 13. Otherwise it is the day before the next
    // month's first: for 10 February 2024, 1 March minus 1 gives 29 February.
    return month == 12 ? EncodeDate(year, 12, 31) : EncodeDate(year, month + 1, 1) - 1;
}

}  // namespace

// The pop-up styles see their keys before anything else: the open pop-up's own keys first, and
// while the pick list is open every other key goes to the list.
void TvStringGridEdInplaceEdit::keyPressEvent(QKeyEvent* event) {
    if (!IsPopupStyle(FEditStyle)) {
        TInplaceEdit::keyPressEvent(event);
        return;
    }
    int key = KeyCodeFromQt(*event);
    const TShiftState shift = ShiftStateFromQt(event->modifiers());
    if (key != 0 && DoDropDownKeys(key, shift)) {
        event->accept();
        return;
    }
    if (!FListVisible) {
        TInplaceEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key != 0) {
        FPickList->ListKeyDown(key, shift);
        // A key the list has used up must not reach it again as a typed character.
        if (key == 0)
            return;
    }
    if (QChar typed = KeyCharFromQt(*event); !typed.isNull())
        FPickList->ListKeyPress(typed);
}

// Returns true when the key is used up. Enter and Escape count only while a list or calendar is
// open, so with both closed they keep their usual meaning. Alt with Up or Down toggles the pop-up,
// and closing it that way accepts the choice.
bool TvStringGridEdInplaceEdit::DoDropDownKeys(int& Key, TShiftState Shift) {
    const bool popupOpen = FListVisible || CalendarVisible();
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && popupOpen && !(Shift & ssAlt)) {
        // A check list is ticked by Space and clicks; Enter only closes it.
        const bool accept = Key == VK_RETURN && !(FListVisible && FPickList->IsCheckList);
        CloseUp(accept, true);
        Key = 0;
        return true;
    }
    if ((Key == VK_UP || Key == VK_DOWN) && (Shift & ssAlt)) {
        if (popupOpen)
            CloseUp(true, true);
        else
            DropDown();
        Key = 0;
        return true;
    }
    return false;
}

// Tells whether an arrow key has no further to go in the text. With "abc" and the caret at 3,
// Right leaves the cell and Left does not; in an empty text both leave, as position 0 is both
// ends. A full selection leaves either way, a partial one does not. Any key other than VK_LEFT is
// taken as Right.
bool TvStringGridEdInplaceEdit::LeavesCellAt(int Key) const {
    const int length = int(text().size());
    const bool allSelected = selectionStart() == 0 && selectionLength() == length;
    if (Key == VK_LEFT)
        return allSelected || (!hasSelectedText() && cursorPosition() == 0);
    return allSelected || (!hasSelectedText() && cursorPosition() == length);
}

void TvStringGridEdInplaceEdit::KeyDown(int& Key, TShiftState Shift) {
    const TShiftState modifiers = Shift & (ssShift | ssAlt | ssCtrl);
    if (CalendarVisible() && IsArrowKey(Key)) {
        FPopupCalendar->MoveSelection(Key);
        Key = 0;
        return;
    }
    if (Key == VK_F4 && !modifiers && HasEditorButton(FEditStyle)) {
        if (IsEllipsisStyle(FEditStyle))
            DoEllipsisClicked();
        else if (FListVisible)
            CloseUp(false, true);
        else if (CalendarVisible())
            FPopupCalendar->HideCalendar();
        else
            DropDown();
        Key = 0;
        return;
    }
    if (Key == VK_DOWN && modifiers == ssAlt && IsEllipsisStyle(FEditStyle)) {
        DoEllipsisClicked();
        Key = 0;
        return;
    }
    // With modifiers too: Shift+Right at the end of the text extends the grid's range.
    if ((Key == VK_LEFT || Key == VK_RIGHT) && (FOwnerGrid->OptionsEx() & dgEditArrowKeyMoveCell) &&
        LeavesCellAt(Key)) {
        FOwnerGrid->KeyDown(Key, Shift);
        Key = 0;
        return;
    }
    TInplaceEdit::KeyDown(Key, Shift);
}

void TvStringGridEdInplaceEdit::KeyPress(QChar& Key) {
    if (CalendarVisible())
        FPopupCalendar->HideCalendar();
    // The grid sees the character before the list and the date shortcuts do; if it is null
    // afterwards, nothing more happens.
    FOwnerGrid->EditorKeyPress(Key);
    if (Key.isNull())
        return;
    const bool printable = Key.unicode() >= 32;
    // These styles take no free typing: the character opens the list and becomes its first search
    // character. It is dropped even when no list opens. Control characters, below 32, such as
    // Backspace, pass by.
    if (printable && !FListVisible &&
        (FEditStyle == sgbDropDownList || FEditStyle == sgbDropDownColor ||
         FEditStyle == sgbDropDownCheckListOnly)) {
        DropDown();
        if (FListVisible) {
            FPickList->ResetSearchTime();
            FPickList->ListKeyPress(Key);
        }
        Key = QChar();
        return;
    }
    if ((FDataType == sgdDate || FDataType == sgdDateTime) && !CalendarVisible() && DoDateShortcut(Key))
        return;
    TInplaceEdit::KeyPress(Key);
}

namespace {

// The mark between the parts of a date in the cell's format: "yyyy-mm-dd" is typed with "-"
// whatever the locale says; "/" in a format, or no format, stands for the locale's separator.
QChar DateSeparatorOf(const QString& format) {
    for (const QChar c : format) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'\'' || c == u'"')
            continue;
        return c == u'/' ? FormatSettings().DateSeparator : c;
    }
    return FormatSettings().DateSeparator;
}

}  // namespace

// "*" or "T" today (now in a date-time cell), "E" the month's last day, "S" its first; the usual
// separators become the date separator of the cell's format.
bool TvStringGridEdInplaceEdit::DoDateShortcut(QChar& Key) {
    if (!TInplaceEdit::EditCanModify())
        return false;
    const QChar letter = Key.toUpper();
    TDateTime value = 0;
    if (Key == u'*' || letter == u'T')
        value = FDataType == sgdDate ? Date() : Now();
    else if (letter == u'E')
        value = EndOfMonth(Date());
    else if (letter == u'S')
        value = StartOfMonth(Date());
    else {
        if (Key == u',' || Key == u'-' || Key == u'.' || Key == u'/')
            Key = DateSeparatorOf(FNumFormat);
        return false;
    }
    Key = QChar();
    ShowDateValue(value);
    return true;
}

void TvStringGridEdInplaceEdit::ShowDateValue(TDateTime value) {
    // A zero date stands for no date and shows as empty text.
    SetText(value == 0 ? QString() : DateTimeToStrByFormat(FNumFormat, false, value));
    selectAll();
}

// Numbers and dates arrive without blanks, text without the line break a copied cell brings.
void TvStringGridEdInplaceEdit::Paste() {
    if (!TInplaceEdit::EditCanModify())
        return;
    insert(TvStringGridEd::CleanTextByDataType(Clipboard::AsText(), FDataType));
}

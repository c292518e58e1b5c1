/*
 * Opens and closes the cell editor's pop-ups, a pick list or a month calendar, and takes over what
 * was picked. DropDown chooses by the edit style, and CloseUp ends whichever is open. A list pick
 * is turned into cell text by PickedValue and then stored through the editor or directly in the
 * cell. A calendar pick goes into the editor's text, using the FOrigDateTime saved at opening.
 * FListVisible holds the state of the list, while the calendar is asked for its own.
 */
#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vPopupListbox.h"
#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEd.h"

#include "display/vDrawTools.h"
#include "foundation/vtool.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/TImageList.h"
#include "platform/gui/TStrings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>

bool TvStringGridEdInplaceEdit::CalendarVisible() const {
    return FPopupCalendar && FPopupCalendar->IsShown();
}

void TvStringGridEdInplaceEdit::DropDown() {
    if (!FActiveList)
        return;
    // Either call may end without showing anything, for instance when the column is missing, so
    // the state is checked again before the event filter is installed.
    if (FEditStyle == sgbDateTimePicker)
        DropDownCalendar();
    else if (!FListVisible)
        DropDownList();
    // A press on any other control closes the pop-up, though it takes no focus.
    if (FListVisible || CalendarVisible())
        qApp->installEventFilter(this);
}

// Below the editor, or above it if the pop-up would pass the bottom of the screen. With the screen
// ending at 1080, an editor at 1000 of height 20 and a pop-up of 100, the end would be 1120, so it
// opens at 900.
QPoint TvStringGridEdInplaceEdit::PopupPosition(QSize size) const {
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // QRect::bottom() is the last row inside, hence the + 1. With no screen the limit equals the
    // pop-up's own end, so it opens below.
    const int screenBottom =
        screen ? screen->geometry().bottom() + 1 : topLeft.y() + height() + size.height();
    if (topLeft.y() + height() + size.height() > screenBottom)
        return {topLeft.x(), topLeft.y() - size.height()};
    return {topLeft.x(), topLeft.y() + height()};
}

// The column's pick list (the colours or the images when it has none of its own), as the grid's
// OnPicklistDropdown may change it, sized to its entries and opened below the cell.
void TvStringGridEdInplaceEdit::DropDownList() {
    FOwnerGrid->CheckColumns();
    const int col = FOwnerGrid->Col();
    const int row = FOwnerGrid->Row();
    TvStringGridEdColumn* column = FOwnerGrid->Column(col);
    if (!column)
        return;
    TPopupListbox& list = *FPickList;
    list.AColumn = column;
    list.SetColor(Color());
    list.Font()->Assign(*Font());
    TStrings* pickList = column->PickList();
    // The colours are filled into the column's own list, so the next opening finds them there.
    if (list.IsColor && pickList->List().IsEmpty()) {
        FillColorList(pickList->List(), true, true, false);
        pickList->Changed();
    } else if (list.IsDataImage) {
        // Rebuilt at each opening, as the number of images may have changed; three images give the
        // entries 0, 1 and 2.
        pickList->List().Clear();
        if (const auto* images = dynamic_cast<const TImageList*>(column->DataImageList()))
            for (int i = 0; i < images->Count(); ++i)
                pickList->List().Add(QString::number(i));
        pickList->Changed();
    }
    list.SetItems(pickList->List());
    if (FOwnerGrid->OnPicklistDropdown) {
        // The handler gets a copy, so its changes hold for this opening and leave the column's
        // list alone. It may also set the pointer to another list, or to null for an empty one;
        // the copy is freed either way.
        auto copy = std::make_unique<TStrings>();
        copy->Assign(list.Items());
        TStrings* offered = copy.get();
        FOwnerGrid->OnPicklistDropdown(this, col, row, offered);
        list.SetItems(offered ? offered->List() : TStringList());
    }
    list.OnDrawItem = column->OnDropDownDrawItemEvent;
    list.OnMeasureItem = column->OnDropDownMeasureItemEvent;
    list.SetOwnerDrawVariable(list.IsOwnerDrawn() || bool(column->OnDropDownDrawItemEvent));
    // Measured only after the items and the drawing handlers are set. The column's handler may
    // then change the size, or clear resize to keep this one.
    QSize size = list.SizeForItems(width(), column->DropDownRows());
    if (column->OnDropDownGetSize) {
        int newWidth = size.width();
        int newHeight = size.height();
        bool resize = true;
        column->OnDropDownGetSize(column, newWidth, newHeight, resize);
        if (resize)
            size = QSize(newWidth, newHeight);
    }
    // Empty text selects nothing, even if the list has an empty entry.
    list.SetItemIndex(text().isEmpty() ? -1 : list.Items().IndexOf(text()));
    if (FOwnerGrid->OnEditorEvent)
        FOwnerGrid->OnEditorEvent(this, col, row, QStringLiteral("PickListBeforeShow"));
    const QPoint position = PopupPosition(size);
    list.Popup(QRect(position, size));
    FListVisible = true;
    if (FOwnerGrid->OnEditorEvent)
        FOwnerGrid->OnEditorEvent(this, col, row, QStringLiteral("PickListAfterShow"));
    update();
    setFocus(Qt::OtherFocusReason);
}

TDateTime TvStringGridEdInplaceEdit::EditorDateTime() const {
    return StrToDateTimeByFormatDef(text(), FNumFormat, FDataType == sgdDate, Date());
}

void TvStringGridEdInplaceEdit::DropDownCalendar() {
    if (CalendarVisible())
        return;
    FOrigDateTime = EditorDateTime();
    // Whether the calendar fits below the cell depends on its size, so it gets a function to ask
    // for the position.
    FPopupCalendar->ShowCalendar(FOrigDateTime, [this](QSize size) { return PopupPosition(size); });
}

void TvStringGridEdInplaceEdit::CloseUp(bool Accept, bool HideList) {
    if (FListVisible)
        CloseUpList(Accept, HideList);
    if (CalendarVisible())
        CloseUpCalendar(Accept);
}

// With HideList false the list stays open after the pick, and the value is still written.
void TvStringGridEdInplaceEdit::CloseUpList(bool Accept, bool HideList) {
    TPopupListbox& list = *FPickList;
    // The colour dialog takes the focus, and the grid puts its editor away when it loses it: the
    // colour goes to the cell it was picked for all the same.
    const int col = FOwnerGrid->Col();
    const int row = FOwnerGrid->Row();
    FListTracking = false;
    const int index = list.ItemIndex();
    // An index outside the list turns the pick into a cancel; PickedValue relies on this when it
    // reads the item.
    if (index < 0 || index >= list.Count())
        Accept = false;
    if (HideList) {
        list.Hide();
        FListVisible = false;
        if (FOwnerGrid->OnEditorEvent)
            FOwnerGrid->OnEditorEvent(this, FOwnerGrid->Col(), FOwnerGrid->Row(),
                                      QStringLiteral("PickListAfterHide"));
    }
    update();
    QString value;
    // EditCanModify comes before PickedValue, so a cell that can't be changed doesn't bring up the
    // colour dialog.
    if (!Accept || !EditCanModify() || !PickedValue(index, value))
        return;
    if (FOwnerGrid->EditorMode() && FOwnerGrid->Col() == col && FOwnerGrid->Row() == row)
        WritePickedValue(value, HideList);
    else
        FOwnerGrid->SetStringCells(col, row, value);
}

// The item's text; the custom colour entry asks for a colour, a check list adds or removes the
// item from the cell's list.
bool TvStringGridEdInplaceEdit::PickedValue(int index, QString& value) {
    const TPopupListbox& list = *FPickList;
    value = list.Items()[index];
    if (list.IsColor && ColorListItemIndex(list.Items(), index) == CustomColorIndex) {
        DialogSeam::Request request;
        request.kind = DialogSeam::Kind::Color;
        request.color = TextToColor(text());
        const DialogSeam::Answer answer = DialogSeam::Ask(request);
        if (!answer.accepted)
            return false;
        // Eight upper-case hex digits after the dollar sign: a colour value of 255 becomes
        // $000000FF.
        value = QStringLiteral("$%1").arg(quint32(ColorToRGB(answer.color)), 8, 16, QChar(u'0')).toUpper();
    } else if (list.IsCheckList && list.AColumn) {
        // The result is the cell's whole new text, not just the item that was clicked.
        value = list.AColumn->CheckListContainValue(text(), value)
                    ? list.AColumn->CheckListRemoveValue(text(), value)
                    : list.AColumn->CheckListAddValue(text(), value);
    }
    return true;
}

void TvStringGridEdInplaceEdit::WritePickedValue(const QString& value, bool HideList) {
    SetText(value);
    if (HideList && !(FOwnerGrid->Options() & goAlwaysShowEditor))
        FOwnerGrid->HideEditor();
    FOwnerGrid->FinishCellEdit(FOwnerGrid->Col(), FOwnerGrid->Row(), false);
    // The list is still open, so it is redrawn to match the cell's new text.
    if (!HideList)
        FPickList->update();
}

void TvStringGridEdInplaceEdit::CloseUpCalendar(bool Accept) {
    // The date is read while the calendar is still shown. Unlike a list pick, it goes only into
    // the editor's text here, without finishing the cell edit.
    if (Accept && EditCanModify())
        DateSelected();
    FPopupCalendar->HideCalendar();
}

// The calendar's day, with the time of day the cell had for a date-time cell.
void TvStringGridEdInplaceEdit::DateSelected() {
    // The whole part is the day and the fraction the time: 45000.75 in the cell and day 45010
    // picked give 45010.75.
    TDateTime value = std::trunc(FPopupCalendar->Date());
    if (FDataType == sgdDateTime)
        value += std::abs(FOrigDateTime - std::trunc(FOrigDateTime));
    ShowDateValue(value);
}

#pragma once

#include "platform/gui/TComponent.h"

#include "platform/core/DateTime.h"

#include <QFrame>
#include <functional>

class QCalendarWidget;
class TInplaceEdit;

// The month calendar of the grid's date cells: a top-level pop-up below the edited cell that a
// click never activates, so the editor keeps the focus and forwards its arrow keys here. A click
// on a day reports the selection and closes the calendar.
class TvPopupMonthCalendar : public QFrame, public TComponent {
    Q_OBJECT
public:
    // Where a calendar of a size opens, in screen coordinates.
    using TPlacement = std::function<QPoint(QSize)>;

    // Hidden, owned by and parented to AOwner; OnSelectDate runs when the user picks a day.
    TvPopupMonthCalendar(TInplaceEdit* AOwner, std::function<void()> OnSelectDate);
    ~TvPopupMonthCalendar() override;
    QObject* AsObject() override { return this; }

    // Opens on the day of ADate where placement says; nothing when it is shown already.
    void ShowCalendar(TDateTime ADate, const TPlacement& placement);
    void HideCalendar();
    bool IsShown() const { return FIsShown; }

    TDateTime Date() const;
    void SetDate(TDateTime value);
    // Left and Right move the selection by a day, Up and Down by a week.
    void MoveSelection(int Key);
    QCalendarWidget* Calendar() const { return FCalendar; }

private:
    QCalendarWidget* FCalendar;
    std::function<void()> SelectDate;
    bool FIsShown = false;
};

/*
 * Lets a cell editor pick a date from a Qt month calendar that opens without taking the focus.
 * ShowCalendar selects the day and then places the window; a click or MoveSelection changes the
 * selection, which Date returns. FIsShown makes repeated showing or hiding harmless.
 */
#include "grid/vPopupMonthCalendar.h"

#include "platform/grid/GridLook.h"
#include "platform/grid/TInplaceEdit.h"
#include "platform/gui/KeyCodes.h"

#include <QCalendarWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QDate ToQDate(TDateTime value) {
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return QDate(year, month, day);
}

}  // namespace

TvPopupMonthCalendar::TvPopupMonthCalendar(TInplaceEdit* AOwner, std::function<void()> OnSelectDate)
    : QFrame(AOwner),
      TComponent(AOwner),
      FCalendar(new QCalendarWidget(this)),
      SelectDate(std::move(OnSelectDate)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(FCalendar);
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Typing a year would need the keys, which stay with the editor; the arrows beside the month
    // step through the years as well.
    if (auto* yearButton = FCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")))
        yearButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    GridLook::MakeNonActivatingPopup(this);
    // The callback runs before the calendar is hidden, and can read the picked day through Date().
    QObject::connect(FCalendar, &QCalendarWidget::clicked, this, [this] {
        if (SelectDate)
            SelectDate();
        HideCalendar();
    });
    hide();
}

TvPopupMonthCalendar::~TvPopupMonthCalendar() {
    Destroying();
}

void TvPopupMonthCalendar::ShowCalendar(TDateTime ADate, const TPlacement& placement) {
    if (FIsShown)
        return;
    // The size must be settled first, since placement computes the position from it.
    adjustSize();
    SetDate(ADate);
    move(placement(size()));
    show();
    raise();
    FIsShown = true;
}

void TvPopupMonthCalendar::HideCalendar() {
    if (!FIsShown)
        return;
    hide();
    FIsShown = false;
}

TDateTime TvPopupMonthCalendar::Date() const {
    const QDate date = FCalendar->selectedDate();
    return EncodeDate(date.year(), date.month(), date.day());
}

void TvPopupMonthCalendar::SetDate(TDateTime value) {
    // Drops the time of day: 45000.75 selects the same day as 45000.
    const QDate date = ToQDate(std::trunc(value));
    FCalendar->setSelectedDate(date);
    FCalendar->setCurrentPage(date.year(), date.month());
}

void TvPopupMonthCalendar::MoveSelection(int Key) {
    // Other keys move by 0 days and keep the date. Steps cross month ends, so Up on 3 May selects
    // 26 April, and the page follows.
    const int days = Key == VK_LEFT ? -1 : Key == VK_RIGHT ? 1 : Key == VK_UP ? -7 : Key == VK_DOWN ? 7 : 0;
    const QDate date = FCalendar->selectedDate().addDays(days);
    FCalendar->setSelectedDate(date);
    FCalendar->setCurrentPage(date.year(), date.month());
}

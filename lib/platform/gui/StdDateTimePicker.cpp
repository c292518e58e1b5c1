/*
 * Shows a day-count value in a QDateTimeEdit, with an optional check box in front. value_ is the
 * master copy: the date and time setters write it and ShowValue pushes it to the editor, while
 * user edits come back through dateTimeChanged and are merged into it one part at a time. Two free
 * functions convert between the day count and QDateTime. updating_ keeps what ShowValue and
 * SetChecked do from raising OnChange.
 */
#include "platform/gui/StdDateTimePicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <cmath>

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

}  // namespace

// Before the epoch the fraction still counts forward from midnight (-1.25 is 29 Dec, 06:00).
QDateTime QDateTimeFromDateTime(TDateTime value) {
    // Truncation goes towards zero, so -1.25 splits into day -1 and 0.25, which is 21600000 ms;
    // rounding down would give day -2.
    const double days = std::trunc(value);
    const qint64 ms = qint64(std::llround(std::fabs(value - days) * kMsPerDay));
    // UTC: local time would skip the hours that daylight saving jumps over.
    return QDateTime(kEpoch.addDays(qint64(days)), QTime(0, 0), Qt::UTC).addMSecs(ms);
}

TDateTime DateTimeFromQDateTime(const QDateTime& value) {
    const double days = double(kEpoch.daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / kMsPerDay;
    // Reverses the split above: 29 December 1899 at 06:00 is day -1 with fraction 0.25, giving
    // -1.25 rather than -0.75.
    return days >= 0 ? days + fraction : days - fraction;
}

TDateTimePicker::TDateTimePicker(TComponent* owner)
    : TWrappedControl(owner, new QWidget, QPalette::Base),
      checkBox_(new QCheckBox(Widget())),
      editor_(new QDateTimeEdit(Widget())),
      value_(::Now()) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    SetTabStop(true);
    SetColor(clWindow);
    auto* layout = new QHBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(checkBox_);
    layout->addWidget(editor_, 1);
    // Hidden but ticked, so a picker without a check box starts with Checked true and its editor
    // enabled.
    checkBox_->setVisible(false);
    checkBox_->setChecked(true);
    Widget()->setFocusProxy(editor_);
    QObject::connect(editor_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& shown) {
        if (updating_)
            return;
        // The editor shows one part only; the other stays as it was.
        const TDateTime edited = DateTimeFromQDateTime(shown);
        const TDateTime oldTime = std::fabs(value_ - std::trunc(value_));
        // With value_ at 100.25 and dtkDate, an edit reporting 103.0 gives 103.25; with dtkTime,
        // one reporting 100.5 gives 100 + 0.5.
        value_ = kind_ == dtkDate ? std::trunc(edited) + oldTime
                                  : std::trunc(value_) + std::fabs(edited - std::trunc(edited));
        if (OnChange)
            OnChange(this);
    });
    QObject::connect(checkBox_, &QCheckBox::toggled, this, [this](bool checked) {
        // This stands before the updating_ test because SetChecked must also enable or disable the
        // editor, only without OnChange.
        editor_->setEnabled(checked);
        if (!updating_ && OnChange)
            OnChange(this);
    });
    ShowFormat();
    ShowValue();
}

TDateTime TDateTimePicker::Date() const {
    return std::trunc(value_);
}

void TDateTimePicker::SetDate(TDateTime value) {
    // With value_ at 100.25, a value of 103.9 gives 103.25: the fraction passed in is ignored.
    SetDateTime(std::trunc(value) + (value_ - std::trunc(value_)));
}

TDateTime TDateTimePicker::Time() const {
    return std::fabs(value_ - std::trunc(value_));
}

void TDateTimePicker::SetTime(TDateTime value) {
    SetDateTime(Date() + std::fabs(value - std::trunc(value)));
}

void TDateTimePicker::SetDateTime(TDateTime value) {
    value_ = value;
    ShowValue();
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
    kind_ = value;
    ShowFormat();
}

void TDateTimePicker::SetShowCheckbox(bool value) {
    showCheckbox_ = value;
    checkBox_->setVisible(value);
}

bool TDateTimePicker::Checked() const {
    return checkBox_->isChecked();
}

void TDateTimePicker::SetChecked(bool value) {
    updating_ = true;
    checkBox_->setChecked(value);
    updating_ = false;
}

void TDateTimePicker::SetFormat(const QString& value) {
    format_ = value;
    ShowFormat();
}

void TDateTimePicker::ShowValue() {
    updating_ = true;
    // The editor holds whole milliseconds; the guard stops its rounded value from replacing
    // value_.
    editor_->setDateTime(QDateTimeFromDateTime(value_));
    updating_ = false;
}

// The design's pattern letters are Qt's, except the am/pm marker "t"/"tt".
void TDateTimePicker::ShowFormat() {
    QString format = format_;
    if (format.isEmpty()) {
        format = kind_ == dtkDate ? QLocale().dateFormat(QLocale::ShortFormat)
                                  : QLocale().timeFormat(QLocale::LongFormat);
    } else {
        // The pair goes first, or "tt" would turn into "APAP"; "h:mm tt" becomes "h:mm AP".
        format.replace(QStringLiteral("tt"), QStringLiteral("AP"));
        format.replace(u't', QStringLiteral("AP"));
    }
    editor_->setDisplayFormat(format);
    editor_->setCalendarPopup(kind_ == dtkDate);
}

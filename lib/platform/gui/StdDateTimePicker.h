#pragma once

#include "platform/core/DateTime.h"
#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"

class QCheckBox;
class QDateTimeEdit;

// A date or time field. DateTime holds both parts; Kind chooses which one the user edits.
// With ShowCheckbox a check box in front tells whether a value is chosen at all (Checked).
class TDateTimePicker : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(double Time READ Time WRITE SetTime)
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime)
    Q_PROPERTY(StdCtrls::TDateTimeKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(bool ShowCheckbox READ ShowCheckbox WRITE SetShowCheckbox)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString Format READ Format WRITE SetFormat)
public:
    explicit TDateTimePicker(TComponent* owner);

    // The date part; the time of day is kept.
    TDateTime Date() const;
    void SetDate(TDateTime value);
    // The time part; the date is kept.
    TDateTime Time() const;
    void SetTime(TDateTime value);
    TDateTime DateTime() const { return value_; }
    void SetDateTime(TDateTime value);
    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind value);
    bool ShowCheckbox() const { return showCheckbox_; }
    void SetShowCheckbox(bool value);
    bool Checked() const;
    void SetChecked(bool value);
    // The design's date and time pattern ("dd.MM.yyyy", "HH:mm", "h:mm tt"); empty: the
    // locale's short date or long time format.
    const QString& Format() const { return format_; }
    void SetFormat(const QString& value);

    TNotifyEvent OnChange;

private:
    QCheckBox* CheckBox() const { return checkBox_; }
    QDateTimeEdit* Editor() const { return editor_; }
    void ShowValue();
    void ShowFormat();

    QCheckBox* checkBox_;
    QDateTimeEdit* editor_;
    TDateTime value_;
    TDateTimeKind kind_ = dtkDate;
    bool showCheckbox_ = false;
    QString format_;
    bool updating_ = false;
};

// Days since 30 December 1899, the fraction being the time of day; and back, to the millisecond.
QDateTime QDateTimeFromDateTime(TDateTime value);
TDateTime DateTimeFromQDateTime(const QDateTime& value);

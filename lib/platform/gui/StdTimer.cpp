/*
 * Wraps a QTimer and decides in one place, Update, whether it runs, after each change to the
 * interval or the enabled flag and once loading ends.
 */
#include "platform/gui/StdTimer.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner) : TNonVisualComponent(owner), timer_(new QTimer(this)) {
    RegisterNotifyEvent(QStringLiteral("OnTimer"), OnTimer);
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer(this);
    });
    Update();
}

void TTimer::SetInterval(int value) {
    interval_ = value;
    Update();
}

void TTimer::SetEnabled(bool value) {
    enabled_ = value;
    Update();
}

bool TTimer::Active() const {
    return timer_->isActive();
}

void TTimer::Loaded() {
    TNonVisualComponent::Loaded();
    Update();
}

// Not before the form description is read, so a timer never fires half-configured.
void TTimer::Update() {
    // Starting a running QTimer restarts it, so setting a property, even to its present value,
    // begins a full interval again.
    if (enabled_ && interval_ > 0 && !ComponentState().testFlag(csLoading))
        timer_->start(interval_);
    else
        timer_->stop();
}

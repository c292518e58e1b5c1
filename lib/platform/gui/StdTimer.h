#pragma once

#include "platform/gui/TComponent.h"

class QTimer;

// Calls OnTimer every Interval milliseconds while Enabled; an interval of 0 stops it.
class TTimer : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
public:
    explicit TTimer(TComponent* owner);

    int Interval() const { return interval_; }
    void SetInterval(int value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Running now.
    bool Active() const;

    void Loaded() override;

    TNotifyEvent OnTimer;

private:
    void Update();

    QTimer* timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

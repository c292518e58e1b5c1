#pragma once

#include "platform/gui/StdControlBase.h"

class QProgressBar;

// A bar that fills from Min to Max as Position grows. StepIt past Max starts again at Min.
class TProgressBar : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Step READ Step WRITE SetStep)
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const;
    void SetMin(int value);
    int Max() const;
    void SetMax(int value);
    int Position() const;
    // Kept within Min and Max.
    void SetPosition(int value);
    int Step() const { return step_; }
    void SetStep(int value) { step_ = value; }

    void StepIt();
    void StepBy(int delta);

private:
    QProgressBar* Bar() const;

    int step_ = 10;
};

#include "platform/gui/StdProgressBar.h"

#include <QProgressBar>

TProgressBar::TProgressBar(TComponent* owner) : TWrappedControl(owner, new QProgressBar, QPalette::Window) {
    Bar()->setRange(0, 100);
    Bar()->setValue(0);
    Bar()->setTextVisible(false);
}

QProgressBar* TProgressBar::Bar() const {
    return static_cast<QProgressBar*>(Widget());
}

int TProgressBar::Min() const {
    return Bar()->minimum();
}
void TProgressBar::SetMin(int value) {
    Bar()->setMinimum(value);
}
int TProgressBar::Max() const {
    return Bar()->maximum();
}
void TProgressBar::SetMax(int value) {
    Bar()->setMaximum(value);
}
int TProgressBar::Position() const {
    return Bar()->value();
}

void TProgressBar::SetPosition(int value) {
    // QProgressBar ignores a value outside its range, so 130 of 100 would leave the bar where it
    // was.
    Bar()->setValue(std::clamp(value, Min(), Max()));
}

void TProgressBar::StepIt() {
    const int next = Position() + step_;
    // With step 10, 90 goes to 100 and 95 goes back to Min.
    SetPosition(next > Max() ? Min() : next);
}

void TProgressBar::StepBy(int delta) {
    SetPosition(Position() + delta);
}

#include "display/vGroupBox.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>

namespace {

unsigned SystemTickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return unsigned(clock.elapsed());
}

}  // namespace

// ---- Mouse

void TvGroupBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    const TPoint point{x, y};
    const bool counts = shift.testFlag(ssDouble) ? TRect{0, 0, Width(), scaledCaptionHeight_}.Contains(point)
                                                 : btnRect_.Contains(point);
    if (counts && minMaxBtnType_ != mmbNone)
        ToggleMinimized();
}

void TvGroupBox::CheckAutoMinimize() {
    if (autoMinimizeTime_ == 0 && autoMaximizeTime_ == 0)
        return;
    const QRect screenRect(mapToGlobal(QPoint(0, 0)), size());
    const bool inside = screenRect.contains(QCursor::pos());
    if (minimized_ != inside) {
        lastTickCount_ = 0;
        return;
    }
    const unsigned now = tickSource_ ? tickSource_() : SystemTickCount();
    if (lastTickCount_ == 0) {
        // 0 means "no clock running", so a clock that starts at 0 is nudged.
        lastTickCount_ = now == 0 ? 1 : now;
        return;
    }
    const unsigned wait = minimized_ ? autoMaximizeTime_ : autoMinimizeTime_;
    if (wait >= now - lastTickCount_)
        return;
    ToggleMinimized();
    lastTickCount_ = 0;
}

// ---- Dropped files

void TvGroupBox::SetEnableDropFile(bool value) {
    enableDropFile_ = value;
    UpdateDropTarget();
}

void TvGroupBox::UpdateDropTarget() {
    setAcceptDrops(enableDropFile_ && Enabled());
}

void TvGroupBox::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TvGroupBox::dropEvent(QDropEvent* event) {
    const QPoint p = event->position().toPoint();
    event->acceptProposedAction();
    FilesDropped(event->mimeData()->urls(), {p.x(), p.y()});
}

void TvGroupBox::FilesDropped(const QList<QUrl>& urls, TPoint point) {
    dropFiles_.clear();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            dropFiles_.append(url.toLocalFile());
    dropPoint_ = point;
    if (OnDropFiles)
        OnDropFiles(this, dropPoint_.X, dropPoint_.Y);
}

TControl* TvGroupBox::DropControl() const {
    for (TControl* control : Controls())
        if (TRect::FromQRect(control->BoundsRect()).Contains(dropPoint_))
            return control;
    return nullptr;
}

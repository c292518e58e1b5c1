/*
 * Turns mouse presses, the cursor's whereabouts and dropped files into actions on the group box. A
 * press on the button rectangle, or a double click on the caption-high top strip, toggles the
 * minimized state. CheckAutoMinimize toggles it too, once the cursor has stayed in or out long
 * enough, and keeps its start tick in FLastTickCount between calls. dropEvent hands over to
 * FilesDropped, which stores paths and point before raising OnDropFiles, so the handler can call
 * DropControl.
 */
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
    const bool counts = shift.testFlag(ssDouble) ? TRect{0, 0, Width(), FScaledCaptionHeight}.Contains(point)
                                                 : FBtnRect.Contains(point);
    if (counts && FMinMaxBtnType != mmbNone)
        ToggleMinimized();
}

void TvGroupBox::CheckAutoMinimize() {
    if (FAutoMinimizeTime == 0 && FAutoMaximizeTime == 0)
        return;
    const QRect screenRect(mapToGlobal(QPoint(0, 0)), size());
    const bool inside = screenRect.contains(QCursor::pos());
    // The clock runs only for a minimized box under the cursor or an open box without it;
    // otherwise it is reset.
    if (FMinimized != inside) {
        FLastTickCount = 0;
        return;
    }
    const unsigned now = FTickSource ? FTickSource() : SystemTickCount();
    if (FLastTickCount == 0) {
        // 0 means "no clock running", so a clock that starts at 0 is nudged.
        FLastTickCount = now == 0 ? 1 : now;
        return;
    }
    const unsigned wait = FMinimized ? FAutoMaximizeTime : FAutoMinimizeTime;
    // The unsigned difference survives a wrap of the counter: from 4294967290 to 10 it is 16.
    if (wait >= now - FLastTickCount)
        return;
    ToggleMinimized();
    FLastTickCount = 0;
}

// ---- Dropped files

void TvGroupBox::SetEnableDropFile(bool value) {
    FEnableDropFile = value;
    UpdateDropTarget();
}

void TvGroupBox::UpdateDropTarget() {
    setAcceptDrops(FEnableDropFile && Enabled());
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
    FDropFiles.clear();
    // Other URLs are skipped, yet OnDropFiles is still raised, so its handler can find FDropFiles
    // empty.
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            FDropFiles.append(url.toLocalFile());
    FDropPoint = point;
    if (OnDropFiles)
        OnDropFiles(this, FDropPoint.X, FDropPoint.Y);
}

TControl* TvGroupBox::DropControl() const {
    for (TControl* control : Controls())
        if (TRect::FromQRect(control->BoundsRect()).Contains(FDropPoint))
            return control;
    return nullptr;
}

#include "persistence/FormOnScreen.h"

#include "platform/gui/TForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// One axis of the frame moved into low .. high (exclusive), keeping its length where it fits.
void MoveInto(int& from, int& length, int low, int high, int minimum) {
    length = std::max(std::min(length, high - low), minimum);
    from = std::max(std::min(from, high - length), low);
}

}  // namespace

QRect BoundsOnScreen(const QRect& bounds, const QMargins& frame, const QList<QRect>& screenAreas,
                     int minimum) {
    if (screenAreas.isEmpty())
        return bounds;
    const QRect frameRect =
        bounds.marginsAdded(QMargins(0, 0, frame.left() + frame.right(), frame.top() + frame.bottom()));
    QRect area = screenAreas.first();
    qint64 most = 0;
    for (const QRect& screen : screenAreas) {
        const QRect common = screen.intersected(frameRect);
        if (const qint64 size = qint64(common.width()) * common.height(); size > most) {
            most = size;
            area = screen;
        }
    }
    int left = frameRect.left();
    int width = frameRect.width();
    int top = frameRect.top();
    int height = frameRect.height();
    MoveInto(left, width, area.left(), area.left() + area.width(), minimum);
    MoveInto(top, height, area.top(), area.top() + area.height(), minimum);
    return QRect(left, top, width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
}

void KeepFormOnScreen(TForm& form, int minimum) {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    const QRect bounds = BoundsOnScreen(form.BoundsRect(), form.FrameMargins(), areas, minimum);
    form.SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

#include "platform/gui/ScreenCursor.h"

#include <QGuiApplication>

namespace Screen {

namespace {
TCursor current = crDefault;
}

TCursor Cursor() {
    return current;
}

void SetCursor(TCursor cursor) {
    if (cursor == current)
        return;
    // Only the one override cursor pushed here is ever changed or taken back.
    if (cursor == crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (current == crDefault)
        QGuiApplication::setOverrideCursor(ToQCursor(cursor));
    else
        QGuiApplication::changeOverrideCursor(ToQCursor(cursor));
    current = cursor;
}

}  // namespace Screen

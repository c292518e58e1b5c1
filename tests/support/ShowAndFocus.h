#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows the window, makes it the active one and gives focus the keyboard focus, as a user's
// click would; false when the platform refuses.
inline bool ShowAndFocus(QWidget* window, QWidget* focus) {
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    focus->setFocus();
    return focus->hasFocus();
}

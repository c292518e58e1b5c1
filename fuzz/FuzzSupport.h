#pragma once

// What the fuzz targets share: a check that stops the run with its reason, pinned formats and
// clock, and the off-screen application that widgets need.
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// The invariant formats and a fixed "now" (15 March 2024, noon): a run does not depend on the
// machine's locale or clock.
inline void PinFormatsAndClock() {
    static const bool pinned = [] {
        SetFormatSettings(TFormatSettings::Invariant());
        SetClock([] { return EncodeDate(2024, 3, 15) + 0.5; });
        return true;
    }();
    (void)pinned;
}

// One application for the whole run, on the off-screen platform.
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    PinFormatsAndClock();
}

// Runs what the widgets of an input posted (layouts, updates, timers' events, deferred
// deletions): no event loop runs between inputs, so it would pile up, and a later input would
// see it.
inline void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace FuzzSupport

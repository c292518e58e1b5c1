#pragma once

#include <QString>

// SIGINT, SIGTERM and SIGHUP while a run works (Ctrl+C, a kill, a terminal closed): the first
// asks the run to end after the form in hand, so that it ends its log like a cancelled run; a
// second ends the process at once, its forms restorable from the run's journal. Installed while
// the object lives; calls interrupted by a signal go on.
class InterruptSignals {
public:
    InterruptSignals();
    ~InterruptSignals();
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // The first signal received while installed, or 0.
    static int Received();
    // "SIGINT", "SIGTERM", "SIGHUP".
    static QString Name(int signal);
};

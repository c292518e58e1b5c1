/*
 * Remembers the first signal in an atomic that the handler sets and the running code polls, so the
 * handler itself does no other work. Handlers and the remembered signal are shared by the whole
 * process, so one object should live at a time.
 */
#include "cli/InterruptSignals.h"

#include <atomic>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> received{0};
struct sigaction previous[std::size(kSignals)];

void OnSignal(int signal) {
    int none = 0;
    if (received.compare_exchange_strong(none, signal))
        return;
    // Asked again: the process ends at once, as the signal ends it by default.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so the raised one takes effect when
    // OnSignal returns.
    std::raise(signal);
}

}  // namespace

InterruptSignals::InterruptSignals() {
    static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &previous[i]);
}

InterruptSignals::~InterruptSignals() {
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
}

int InterruptSignals::Received() {
    return received.load();
}

QString InterruptSignals::Name(int signal) {
    switch (signal) {
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGHUP: return QStringLiteral("SIGHUP");
    }
    return QStringLiteral("signal %1").arg(signal);
}

#include "core/RunLock.h"

#include "platform/core/SystemError.h"

#include <cerrno>
#include <ctime>

namespace {

// How long a wait for the lock pauses between two looks at it when it can be cancelled.
constexpr long kPauseNs = 100'000'000;

}  // namespace

bool LockRunDirectory(const DirectoryHandle& root, const QString& dir,
                      const std::function<void(const QString& text)>& onNotice,
                      const std::function<bool()>& cancelRequested) {
    int error = root.Lock(false);
    if (error == EWOULDBLOCK) {
        if (onNotice)
            onNotice(QStringLiteral("Waiting for another run on \"%1\" to finish.").arg(dir));
        if (!cancelRequested)
            error = root.Lock(true);
        // A lock that is waited for in one call would keep the wait going through a signal.
        while (error == EWOULDBLOCK) {
            if (cancelRequested())
                return false;
            const timespec pause{0, kPauseNs};
            ::nanosleep(&pause, nullptr);
            error = root.Lock(false);
        }
    }
    if (error != 0 && onNotice)
        onNotice(QStringLiteral("The directory \"%1\" cannot be locked (%2): a run started on it meanwhile "
                                "could undo changes of this one.")
                     .arg(dir, SystemErrorText(error)));
    return true;
}

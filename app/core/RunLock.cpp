#include "core/RunLock.h"

#include "platform/core/SystemError.h"

#include <cerrno>

void LockRunDirectory(const DirectoryHandle& root, const QString& dir,
                      const std::function<void(const QString& text)>& onNotice) {
    int error = root.Lock(false);
    if (error == EWOULDBLOCK) {
        if (onNotice)
            onNotice(QStringLiteral("Waiting for another run on \"%1\" to finish.").arg(dir));
        error = root.Lock(true);
    }
    if (error != 0 && onNotice)
        onNotice(QStringLiteral("The directory \"%1\" cannot be locked (%2): a run started on it meanwhile "
                                "could undo changes of this one.")
                     .arg(dir, SystemErrorText(error)));
}

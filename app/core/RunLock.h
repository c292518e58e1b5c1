#pragma once

#include "platform/core/DirectoryHandle.h"

#include <QString>
#include <functional>

// Takes the lock that makes runs and restores on one directory take turns: waits for the
// holder, saying so through onNotice, and says so too when the directory cannot be locked.
// cancelRequested, asked while it waits, ends the wait when it answers true (a signal ends
// the pause between two looks at once): false then, the lock not taken.
bool LockRunDirectory(const DirectoryHandle& root, const QString& dir,
                      const std::function<void(const QString& text)>& onNotice,
                      const std::function<bool()>& cancelRequested = {});

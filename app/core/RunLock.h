#pragma once

#include "platform/core/DirectoryHandle.h"

#include <QString>
#include <functional>

// Takes the lock that makes runs and restores on one directory take turns: waits for the
// holder, saying so through onNotice, and says so too when the directory cannot be locked.
void LockRunDirectory(const DirectoryHandle& root, const QString& dir,
                      const std::function<void(const QString& text)>& onNotice);

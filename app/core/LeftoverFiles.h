#pragma once

#include "platform/core/DirectoryHandle.h"
#include "platform/core/DirectoryWalk.h"

#include <QString>

// The temporary files that a run of ours killed at the wrong moment left below its directory:
// ".quorvane-XXXXXXXX.tmp" that no living process holds. Real runs and restores remove them.
namespace LeftoverFiles {

// Whether a walk should report the name, as one a temporary file may have.
bool MayBeOne(const QString& name);
// Removes what a walk below root found with such a name, if it is a leftover: true when it did.
bool Remove(const DirectoryHandle& root, const WalkEntry& found);
// Walks root and removes every leftover: how many.
int RemoveAll(const DirectoryHandle& root);
// What to tell the user after removing count of them (count > 0).
QString Notice(int count);

}  // namespace LeftoverFiles

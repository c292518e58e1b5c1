#pragma once

#include "platform/core/TStringList.h"

#include <QString>

// Path and file-search helpers. The path delimiter is the platform's own ('/' here).

// Path with the delimiter appended when it is not empty and does not already end in one.
QString AddTrailingBackslash(const QString& path);

// The directory of the running executable with a trailing delimiter; the letter case is kept.
QString GetAppDir();

// Clears list and fills it with the full names of all files under dir whose names match mask
// (MatchesMask rules, so case is ignored), returning their number. Each directory lists its
// matching files first, then walks its subdirectories depth first; both sorted by name without
// regard to case (equal names by their exact text). Directories whose name begins with "." and
// links to directories are not entered; only regular files are listed (no pipes or devices,
// which could block a reader, and no broken links). A directory that cannot be read adds
// nothing.
int FindFilesRecursive(TStringList& list, const QString& dir, const QString& mask);

#pragma once

#include <QtGlobal>

// How many bytes the file system that holds the open file or folder fd has left for the files
// of a process without special rights; -1 when it cannot tell.
qint64 FreeSpace(int fd);

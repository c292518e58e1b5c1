/*
 * Asks the file system behind an open descriptor for its remaining space.
 */
#include "platform/core/FreeSpace.h"

#include <sys/statvfs.h>

qint64 FreeSpace(int fd) {
    struct statvfs st {};
    if (::fstatvfs(fd, &st) != 0)
        return -1;
    // f_bavail counts blocks of f_frsize bytes, not of f_bsize.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

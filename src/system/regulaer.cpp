/*
 * Tests the file type by path, then again on the open descriptor, which the caller must close.
 */
#include "regulaer.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OeffneRegulaereDatei(const char* pfad, int zugriff)
{
    struct stat st {};
    // A failed stat falls through, so open sets errno, such as ENOENT.
    if (::stat(pfad, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(pfad, zugriff | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno itself.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

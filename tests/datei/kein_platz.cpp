// Loaded before the game (LD_PRELOAD), it plays a full disk: writing into a
// file whose name begins with "score.dat.neu" fails with ENOSPC, while a file
// that already has its blocks, as "score.dat" does, can still be written.
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool IstNeueDatei(int fd)
{
    char pfad[PATH_MAX];
    const std::string fdpfad = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(fdpfad.c_str(), pfad, sizeof pfad - 1);
    if (n <= 0)
        return false;
    pfad[n] = '\0';
    const char* name = std::strrchr(pfad, '/');
    return name && std::strncmp(name + 1, "score.dat.neu", 13) == 0;
}

} // namespace

extern "C" ssize_t write(int fd, const void* daten, size_t anzahl)
{
    using W = ssize_t (*)(int, const void*, size_t);
    static const W echt = reinterpret_cast<W>(::dlsym(RTLD_NEXT, "write"));
    if (fd > 2 && IstNeueDatei(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return echt(fd, daten, anzahl);
}

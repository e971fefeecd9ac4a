// Loaded before the game (LD_PRELOAD), it fails one read of "score.dat" with
// EIO, as a failing disk or a lost network connection does: the read counted
// by WURF_LESEFEHLER_BEIM (1 is the first read of the file in the process).
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool IstListe(int fd)
{
    char pfad[PATH_MAX];
    const std::string fdpfad = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(fdpfad.c_str(), pfad, sizeof pfad - 1);
    if (n <= 0)
        return false;
    pfad[n] = '\0';
    const char* name = std::strrchr(pfad, '/');
    return name && std::strcmp(name + 1, "score.dat") == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* ziel, size_t anzahl)
{
    using R = ssize_t (*)(int, void*, size_t);
    static const R echt = reinterpret_cast<R>(::dlsym(RTLD_NEXT, "read"));
    static int gezaehlt = 0;
    static const int beim = [] {
        const char* wert = std::getenv("WURF_LESEFEHLER_BEIM");
        return wert ? std::atoi(wert) : 1;
    }();
    if (fd > 2 && IstListe(fd) && ++gezaehlt == beim) {
        errno = EIO;
        return -1;
    }
    return echt(fd, ziel, anzahl);
}

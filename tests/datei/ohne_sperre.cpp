// Loaded before the game (LD_PRELOAD), it plays a slow network folder where no
// lock works: flock and fcntl's locks fail, and every write takes 20 ms, so
// that games writing into one file meet between reading and writing it.
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool IstSperre(int befehl)
{
    return befehl == F_SETLK || befehl == F_SETLKW || befehl == F_OFD_SETLK || befehl == F_OFD_SETLKW;
}

template <typename Funktion>
Funktion Echt(const char* name)
{
    return reinterpret_cast<Funktion>(::dlsym(RTLD_NEXT, name));
}

int Fcntl(int fd, int befehl, void* argument)
{
    using F = int (*)(int, int, ...);
    if (IstSperre(befehl)) {
        errno = ENOLCK;
        return -1;
    }
    static const F echt = Echt<F>("fcntl");
    return echt(fd, befehl, argument);
}

} // namespace

extern "C" {

int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}

int fcntl(int fd, int befehl, ...)
{
    va_list args;
    va_start(args, befehl);
    void* argument = va_arg(args, void*);
    va_end(args);
    return Fcntl(fd, befehl, argument);
}

int fcntl64(int fd, int befehl, ...)
{
    va_list args;
    va_start(args, befehl);
    void* argument = va_arg(args, void*);
    va_end(args);
    return Fcntl(fd, befehl, argument);
}

ssize_t write(int fd, const void* daten, size_t anzahl)
{
    using W = ssize_t (*)(int, const void*, size_t);
    static const W echt = Echt<W>("write");
    if (fd > 2)
        ::usleep(20'000);
    return echt(fd, daten, anzahl);
}

}

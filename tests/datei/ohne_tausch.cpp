// Loaded before the game (LD_PRELOAD), it plays a folder as some network and
// FUSE file systems offer it: no flock, no exchange of names in renameat2, and
// a rename that takes 20 ms, so that games ending together meet in between.
#include <cerrno>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

extern "C" {

int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}

int renameat2(int, const char*, int, const char*, unsigned)
{
    errno = EINVAL;
    return -1;
}

int rename(const char* alt, const char* neu)
{
    using Rename = int (*)(const char*, const char*);
    static const auto echt = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    ::usleep(20'000);
    return echt(alt, neu);
}

}

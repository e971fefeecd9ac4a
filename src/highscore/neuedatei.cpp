// The new file of a save: its name with its maker's machine, the cleanup of
// those that saves killed midway left behind, and the rights it takes over
// from the file it replaces.
#include "ablage_intern.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace ablage {
namespace {

constexpr char C_NEU_PRAEFIX[] = "score.dat.neu.";
// A save ends within seconds; a new file this old is left over even where
// its number names a process that runs again, or one elsewhere.
constexpr auto C_VERWAIST_NACH = std::chrono::seconds(10);

// Which machine a process number counts on: the boot of the machine (or,
// where that cannot be read, its name) and the numbering of processes there,
// which a container has of its own. Hex digits only, so that it never holds
// the separators of the new file's name.
const std::string& Maschine()
{
    static const std::string maschine = [] {
        std::string kennung;
        if (FILE* f = std::fopen("/proc/sys/kernel/random/boot_id", "re")) {
            char puffer[64] = {};
            if (std::fgets(puffer, sizeof puffer, f))
                for (const unsigned char c : std::string(puffer))
                    if (std::isxdigit(c))
                        kennung += char(std::tolower(c));
            std::fclose(f);
        }
        if (kennung.empty()) {
            char name[65] = {};
            if (::gethostname(name, sizeof name - 1) == 0)
                for (const unsigned char c : std::string(name)) {
                    kennung += "0123456789abcdef"[c >> 4];
                    kennung += "0123456789abcdef"[c & 15];
                }
        }
        struct stat st {};
        if (::stat("/proc/self/ns/pid", &st) == 0) {
            char knoten[32];
            std::snprintf(knoten, sizeof knoten, "x%llx", static_cast<unsigned long long>(st.st_ino));
            kennung += knoten;
        }
        return kennung;
    }();
    return maschine;
}

} // namespace

NeueDatei::NeueDatei()
{
    static unsigned zaehler = 0;
    for (int versuch = 0; versuch < 10; ++versuch) {
        m_name = C_NEU_PRAEFIX + std::to_string(::getpid()) + "@" + Maschine() + "." + std::to_string(++zaehler);
        m_fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    m_angelegt = m_fd >= 0;
}

NeueDatei::~NeueDatei()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_angelegt)
        ::unlink(m_name.c_str());
}

namespace {

// Whose a new file is, read from its name.
struct Macher {
    pid_t pid = 0;             // 0: no new file's name
    bool hierGezaehlt = false; // the number counts on this machine, so the process can be asked
};

// Names of earlier versions, "score.dat.neu.PID.N", carry no machine: their
// number is taken to count here, as those versions took it.
Macher MacherDerNeuenDatei(const char* name)
{
    if (std::strncmp(name, C_NEU_PRAEFIX, sizeof C_NEU_PRAEFIX - 1) != 0)
        return {};
    char* ende = nullptr;
    const long pid = std::strtol(name + sizeof C_NEU_PRAEFIX - 1, &ende, 10);
    if (pid <= 0 || pid > INT_MAX)
        return {};
    if (*ende == '.')
        return {pid_t(pid), true};
    if (*ende != '@')
        return {};
    const std::string& hier = Maschine();
    const bool hierGezaehlt = std::strncmp(ende + 1, hier.c_str(), hier.size()) == 0 && ende[1 + hier.size()] == '.';
    return {pid_t(pid), hierGezaehlt};
}

// A new file is left over when its maker has ended. Only a process of this
// machine can be asked; another machine's file is judged by its age alone, so
// that no live save elsewhere loses its file.
bool IstVerwaist(int ordner, const char* name, const Macher& macher)
{
    if (macher.hierGezaehlt && (macher.pid == ::getpid() || (::kill(macher.pid, 0) != 0 && errno == ESRCH)))
        return true;
    struct stat st {};
    if (::fstatat(ordner, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const auto alter = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    return alter > C_VERWAIST_NACH;
}

} // namespace

// Removes the new files of saves that ended without their own cleanup (a
// killed game) and counts those of saves still running. This process has none
// between its attempts.
int RaeumeVerwaisteAufUndZaehleLaufende()
{
    DIR* ordner = ::opendir(".");
    if (!ordner)
        return 0;
    int laufend = 0;
    while (const dirent* e = ::readdir(ordner)) {
        const Macher macher = MacherDerNeuenDatei(e->d_name);
        if (macher.pid == 0)
            continue;
        if (IstVerwaist(::dirfd(ordner), e->d_name, macher))
            ::unlinkat(::dirfd(ordner), e->d_name, 0);
        else
            ++laufend;
    }
    ::closedir(ordner);
    return laufend;
}

// ---- Rights ----

namespace {

// The names of a file's extended attributes, each ended by a zero byte, and
// one more zero byte after the last.
std::vector<char> Attributnamen(int fd, bool& ok)
{
    const ssize_t laenge = ::flistxattr(fd, nullptr, 0);
    if (laenge < 0) {
        ok = errno == ENOTSUP;   // a file system without them has none to keep
        return {'\0'};
    }
    std::vector<char> namen(std::size_t(laenge) + 1, '\0');
    ok = ::flistxattr(fd, namen.data(), std::size_t(laenge)) == laenge;
    return namen;
}

bool EnthaeltName(const std::vector<char>& namen, const char* name)
{
    for (const char* n = namen.data(); *n; n += std::strlen(n) + 1)
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

// Extended attributes as the old file has them, ACLs included
// ("system.posix_acl_access"): who shares a list keeps sharing it.
bool KopiereAttribute(int alt, int neu)
{
    bool ok = false;
    const std::vector<char> namen = Attributnamen(alt, ok);
    for (const char* n = namen.data(); ok && *n; n += std::strlen(n) + 1) {
        const ssize_t laenge = ::fgetxattr(alt, n, nullptr, 0);
        std::vector<char> wert(std::size_t(laenge > 0 ? laenge : 0) + 1);
        ok = laenge >= 0 && ::fgetxattr(alt, n, wert.data(), std::size_t(laenge)) == laenge
            && ::fsetxattr(neu, n, wert.data(), std::size_t(laenge), 0) == 0;
    }
    // A default ACL of the folder may have given the new file one of its own.
    const std::vector<char> eigene = ok ? Attributnamen(neu, ok) : std::vector<char>{'\0'};
    for (const char* n = eigene.data(); ok && *n; n += std::strlen(n) + 1)
        ok = EnthaeltName(namen, n) || ::fremovexattr(neu, n) == 0;
    return ok;
}

} // namespace

// The new file takes the old one's owner, group, extended attributes and
// permission bits, or the replacement would lock other players out of a
// shared list. The bits come last: changing the owner clears some of them,
// and they set an ACL's mask.
bool UebernimmRechte(int neu, int alt)
{
    struct stat a {};
    struct stat n {};
    if (::fstat(alt, &a) != 0 || ::fstat(neu, &n) != 0)
        return false;
    if ((n.st_uid != a.st_uid || n.st_gid != a.st_gid) && ::fchown(neu, a.st_uid, a.st_gid) != 0)
        return false;
    return KopiereAttribute(alt, neu) && ::fchmod(neu, a.st_mode & 07777) == 0;
}

} // namespace ablage

// The story of a save:
//  1. Games in one folder take turns through a lock on the folder where they
//     can; the lock only spares them work, saving is safe without it.
//  2. Every attempt first names a new file of its own,
//     "score.dat.neu.PID@MACHINE.N": while that name exists, other games know
//     that this one may still replace the list. Such files of games that were
//     killed meanwhile are removed by the next save; another machine's only
//     once they are old, since its processes cannot be asked.
//  3. It finds the player's list: "score.dat" itself, or where the player's
//     own links (or root's) lead. Another user's link is never followed, nor
//     anything behind it, wherever on the way it stands.
//  4. It reads the list from that open file, offers the results, and writes
//     the new list into the new file, which takes the rights of the old one and
//     then its place. Where the place is taken by another file than the one
//     read, the attempt is undone and made again. A list kept under a second
//     name, that the player may write but not replace, or whose place no new
//     file can take (a full disk), is written into: under a lock on the file,
//     or where none works, by turns in time. A list that cannot be read is
//     never written over.
//  5. Afterwards it waits until no save that began earlier is running, and
//     reads the file back: without its results, it goes round again.
// All of it within about three seconds (ten where games take turns in time);
// then the player is warned.
#include "ablage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

const char* const HighscoreDatei = "score.dat";

namespace {

long SchreibeDirekt(int fd, const void* daten, std::size_t anzahl)
{
    return static_cast<long>(::write(fd, daten, anzahl));
}

SchreibFunktion& Schreiber()
{
    static SchreibFunktion schreiber = SchreibeDirekt;
    return schreiber;
}

SperrFunktion& Sperrer()
{
    static SperrFunktion sperrer = ::flock;
    return sperrer;
}

// Reads up to anzahl bytes; stops early at the end of the file. False on an
// error: what was read then is not the file.
bool LiesAlles(int fd, std::uint8_t* ziel, std::size_t anzahl)
{
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(fd, ziel + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        gelesen += std::size_t(n);
    }
    return true;
}

bool SchreibeAlles(int fd, const std::uint8_t* daten, std::size_t anzahl)
{
    std::size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        const long n = Schreiber()(fd, daten + geschrieben, anzahl - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += std::size_t(n);
    }
    return true;
}

// What an open file holds from its start. Only a list that is damaged counts
// as empty; one that could not be read is no list at all, and no save may
// replace it by one that lacks its entries.
enum class Inhalt { Gueltig, Beschaedigt, Lesefehler };

// The file's first 204 bytes: a short file leaves the rest zero.
bool LiesBytes(int fd, Dateibytes& bytes)
{
    bytes = {};
    return ::lseek(fd, 0, SEEK_SET) == 0 && LiesAlles(fd, bytes.data(), bytes.size());
}

// The list from the start of an open file, as loading reads it; the empty list
// unless it is Gueltig.
Inhalt LiesListeVon(int fd, THighscore& hs)
{
    Dateibytes bytes{};
    if (!LiesBytes(fd, bytes)) {
        std::memset(&hs, 0, sizeof hs);
        return Inhalt::Lesefehler;
    }
    return EntpackeBeiGueltigerPruefsumme(bytes, hs) ? Inhalt::Gueltig : Inhalt::Beschaedigt;
}

// Which file an entry of a folder is: device and inode.
struct Kennung {
    dev_t geraet = 0;
    ino_t knoten = 0;
    bool operator==(const Kennung&) const = default;
};

Kennung KennungVon(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

// The entry itself under a name, a link not followed; nothing when there is none.
std::optional<Kennung> KennungDesEintrags(const char* name)
{
    const int fd = ::open(name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0;
    ::close(fd);
    return ok ? std::optional<Kennung>(KennungVon(st)) : std::nullopt;
}

// ---- Which file is the player's list ----

// A link is the player's when the player or root made it: root's link is an
// administrator's shared list. Another user's link may lead to the player's
// own private files, so it is never read, written or created through, and
// neither is anything behind it: a folder link on the way counts as much as
// "score.dat" itself.
bool IstLinkDesSpielersOderVonRoot(const struct stat& link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// A link's target as the link itself holds it, read on the descriptor of the
// link that was checked, so that a link swapped in between is never followed.
bool LiesLinkziel(int link, std::string& ziel)
{
    char puffer[PATH_MAX];
    const ssize_t n = ::readlinkat(link, "", puffer, sizeof puffer);
    if (n <= 0 || n >= ssize_t(sizeof puffer))
        return false;
    ziel.assign(puffer, std::size_t(n));
    return true;
}

enum class Fund {
    Datei,               // fd: the list, open for reading and writing
    Fehlt,               // no "score.dat"
    LinkInsLeere,        // the player's links lead to where nothing is yet: name in ordner
    FremderLink,         // another user's link, "score.dat" itself or on the way
    Geaendert,           // changed while it was looked at: look again
    KeineDatei,          // no regular file, a folder missing on the way, or too many links
    NichtLesbar,         // a regular file the player may not read and write
};

// What "score.dat" is for the player. Closes what it opened.
struct Liste {
    Fund fund = Fund::KeineDatei;
    int fd = -1;
    Kennung eintrag;          // the entry named "score.dat" itself, link or file
    bool ueberLink = false;   // the file was reached through the player's links
    int ordner = -1;          // LinkInsLeere: the folder where the list is to be made
    std::string name;         // ... and its name there
    Liste() = default;
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    ~Liste()
    {
        if (fd >= 0)
            ::close(fd);
        if (ordner >= 0)
            ::close(ordner);
    }
};

constexpr int C_LINKKETTE = 8;   // links of the player's that lead on to further ones

// The regular file name in ordner, opened once more for reading and writing,
// as long as it is still the entry that was checked.
Fund OeffneGepruefteDatei(int ordner, const std::string& name, const struct stat& geprueft, int& fd)
{
    fd = ::openat(ordner, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENOENT ? Fund::Geaendert : Fund::NichtLesbar;
    struct stat offen {};
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && KennungVon(offen) == KennungVon(geprueft))
        return Fund::Datei;
    ::close(fd);
    fd = -1;
    return Fund::Geaendert;
}

// The names of a path, in order; empty ones and "." left out.
std::vector<std::string> Teile(const std::string& pfad)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        const std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
        std::string teil = pfad.substr(anfang, ende - anfang);
        if (!teil.empty() && teil != ".")
            teile.push_back(std::move(teil));
        anfang = ende + 1;
    }
    return teile;
}

// A folder held open while the path is walked.
class Ordner {
public:
    explicit Ordner(int fd)
        : m_fd(fd)
    {
    }
    ~Ordner()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    int Fd() const { return m_fd; }
    void Wechsle(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int Abgeben() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Walks the path name by name from the working folder, each opened without
// following a link: a link is looked at where it stands, and followed only
// when it is the player's or root's; folders are entered as they were
// checked, so that no link swapped in between is followed either.
void FindeListe(Liste& l)
{
    Ordner ordner(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (ordner.Fd() < 0)
        return;   // stays KeineDatei
    std::vector<std::string> rest{HighscoreDatei};   // the names still to go, the next one last
    int links = 0;
    bool erster = true;
    while (!rest.empty()) {
        const std::string name = std::move(rest.back());
        rest.pop_back();
        const int eintrag = ::openat(ordner.Fd(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (eintrag < 0) {
            if (errno == ENOENT && rest.empty()) {
                l.fund = erster ? Fund::Fehlt : Fund::LinkInsLeere;
                l.ordner = ordner.Abgeben();
                l.name = name;
            }
            return;   // otherwise stays KeineDatei
        }
        Ordner offen(eintrag);
        struct stat st {};
        if (::fstat(eintrag, &st) != 0)
            return;
        if (erster)
            l.eintrag = KennungVon(st);
        erster = false;
        if (S_ISLNK(st.st_mode)) {
            if (!IstLinkDesSpielersOderVonRoot(st)) {
                l.fund = Fund::FremderLink;
                return;
            }
            std::string ziel;
            if (++links > C_LINKKETTE || !LiesLinkziel(eintrag, ziel))
                return;   // too long a chain, or a loop
            // An absolute target starts at the root, a relative one in the link's folder.
            if (ziel[0] == '/')
                ordner.Wechsle(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            const std::vector<std::string> teile = Teile(ziel);
            rest.insert(rest.end(), teile.rbegin(), teile.rend());
            l.ueberLink = true;
            if (ordner.Fd() < 0 || (rest.empty() && teile.empty()))
                return;   // a link to a folder itself
            continue;
        }
        if (!rest.empty()) {
            if (!S_ISDIR(st.st_mode))
                return;
            ordner.Wechsle(offen.Abgeben());
            continue;
        }
        l.fund = S_ISREG(st.st_mode) ? OeffneGepruefteDatei(ordner.Fd(), name, st, l.fd) : Fund::KeineDatei;
        return;
    }
    // The path ended in a folder ("score.dat" links to "." or ".."): no file.
}

Lesen AlsLesen(Fund fund)
{
    switch (fund) {
    case Fund::FremderLink:
        return Lesen::FremderLink;
    case Fund::Fehlt:
    case Fund::LinkInsLeere:
        return Lesen::Fehlt;
    case Fund::NichtLesbar:
        return Lesen::NichtLesbar;
    default:
        return Lesen::KeineDatei;
    }
}

Lesen LiesListeEinmal(THighscore& hs, Fund& fund)
{
    std::memset(&hs, 0, sizeof(THighscore));
    Liste l;
    FindeListe(l);
    fund = l.fund;
    if (l.fund != Fund::Datei)
        return AlsLesen(l.fund);
    switch (LiesListeVon(l.fd, hs)) {
    case Inhalt::Gueltig:
        return Lesen::Gelesen;
    case Inhalt::Beschaedigt:
        return Lesen::FalschePruefsumme;
    case Inhalt::Lesefehler:
        break;
    }
    return Lesen::Lesefehler;
}

// ---- Waiting ----

// Every wait of a save together stays within this, so the window waits at
// most about three seconds, or longer where games must take turns without a
// lock (below).
class Frist {
public:
    explicit Frist(std::chrono::milliseconds dauer)
        : m_anfang(std::chrono::steady_clock::now())
        , m_ende(m_anfang + dauer)
    {
    }
    bool Abgelaufen() const { return std::chrono::steady_clock::now() >= m_ende; }
    // Counted from the start of the save.
    void VerlaengereAuf(std::chrono::milliseconds dauer) { m_ende = std::max(m_ende, m_anfang + dauer); }

private:
    std::chrono::steady_clock::time_point m_anfang;
    std::chrono::steady_clock::time_point m_ende;
};

enum class Gesperrt { Ja, Abgelaufen, KeineSperre };

// An exclusive lock on fd, tried until the deadline has passed. KeineSperre
// where the file system offers none, as some network folders do.
Gesperrt Sperre(int fd, const Frist& frist)
{
    for (;;) {
        if (Sperrer()(fd, LOCK_EX | LOCK_NB) == 0)
            return Gesperrt::Ja;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Gesperrt::KeineSperre;
        if (frist.Abgelaufen())
            return Gesperrt::Abgelaufen;
        ::usleep(10'000);
    }
}

// Games in the same folder save one after the other: each holds a lock on the
// folder while it reads, offers, writes and reads back, which takes
// milliseconds. The folder is locked rather than the file because saving
// replaces the file. A game that cannot get the lock in time, or where the
// folder cannot be locked, saves without it.
class OrdnerSperre {
public:
    explicit OrdnerSperre(const Frist& frist)
        : m_fd(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_gesperrt = m_fd >= 0 && Sperre(m_fd, frist) == Gesperrt::Ja;
    }
    ~OrdnerSperre()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // closing releases the lock
    }
    OrdnerSperre(const OrdnerSperre&) = delete;
    OrdnerSperre& operator=(const OrdnerSperre&) = delete;

    bool Gesperrt() const { return m_gesperrt; }

private:
    int m_fd;
    bool m_gesperrt = false;
};

// ---- The new file ----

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

// The new list under a name of this save's own, "score.dat.neu.PID@MACHINE.N".
// Made before the list is read, it tells other games that this one may still
// replace the list; it is gone when the attempt ends, and a save killed midway
// leaves it to the next save, which removes it.
class NeueDatei {
public:
    NeueDatei()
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
    // Also takes away the old entry, which an exchange leaves under this name.
    ~NeueDatei()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_angelegt)
            ::unlink(m_name.c_str());
    }
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;

    int Fd() const { return m_fd; }
    const char* Name() const { return m_name.c_str(); }
    bool Schliesse()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_angelegt = false;
};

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

// ---- Counting results ----

bool GleicherEintrag(const THighscore& hs, int i, const THighscoreErgebnis& e)
{
    return hs.Punktzahlen[i] == e.Punkte && std::strncmp(hs.Namen[i], e.Name, C_HIGHSCORE_NAMENSFELD - 1) == 0
        && (std::strlen(e.Name) >= C_HIGHSCORE_NAMENSFELD - 1 || hs.Namen[i][std::strlen(e.Name)] == '\0');
}

int Vorkommen(const THighscore& hs, const THighscoreErgebnis& e)
{
    int anzahl = 0;
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        anzahl += GleicherEintrag(hs, i, e) ? 1 : 0;
    return anzahl;
}

// ---- One attempt ----

struct Speichern {
    const THighscoreErgebnis* ergebnisse;   // offered to the file's list; nullptr: liste as it is
    int anzahl;
    THighscore liste;                       // what this attempt writes
    Frist frist;
    bool angeboten = false;                 // the results were offered once: other games may have taken them over
    THighscore basis{};                     // the list they were first offered to
};

// Offers the results that hs lacks. Once they were offered, another game may
// have taken them over from the list written then: a result counts as there
// when hs holds it more often than the list they were first offered to did. Only counts are
// taken from the basis, never an entry.
void BieteFehlendeAn(THighscore& hs, const Speichern& s)
{
    for (int i = 0; i < s.anzahl; ++i) {
        const THighscoreErgebnis& e = s.ergebnisse[i];
        int gleicheBisher = 0;
        for (int j = 0; j <= i; ++j)
            gleicheBisher += std::strcmp(s.ergebnisse[j].Name, e.Name) == 0 && s.ergebnisse[j].Punkte == e.Punkte;
        if (!s.angeboten || Vorkommen(hs, e) < Vorkommen(s.basis, e) + gleicheBisher)
            TrageHighscoreEin(&hs, e.Name, e.Punkte);
    }
}

enum class Ausgang { Gespeichert, Nochmal, Fehler };
// NurAmOrt: no new file can take the old one's place with all it carries, or
// none can be made, written or put in place at all (a full disk, a list that
// is a mount point); the list may still be written in place.
enum class Ersetzen { Ersetzt, NurAmOrt, Nochmal, Fehlgeschlagen };

Ausgang AlsAusgang(Ersetzen e)
{
    switch (e) {
    case Ersetzen::Ersetzt:
        return Ausgang::Gespeichert;
    case Ersetzen::Nochmal:
        return Ausgang::Nochmal;
    default:
        return Ausgang::Fehler;
    }
}

// The list to write: the results offered to the list that hs holds as read.
void BieteAn(Speichern& s, const THighscore& gelesen)
{
    if (!s.ergebnisse)
        return;
    THighscore liste = gelesen;
    BieteFehlendeAn(liste, s);
    s.liste = liste;
    // Counted against the list they were first offered to: a list read in a
    // later round may hold this game's own results already, from a round
    // whose list took its place but could not be confirmed then.
    if (!s.angeboten)
        s.basis = gelesen;
    s.angeboten = true;
}

// The results offered to the list in basis, the file that is then replaced or
// written into. False when the file could not be read: then nothing may be
// written, or its entries would be lost.
bool BieteAnDatei(Speichern& s, int basis)
{
    THighscore gelesen{};
    if (LiesListeVon(basis, gelesen) == Inhalt::Lesefehler)
        return false;
    BieteAn(s, gelesen);
    return true;
}

bool IstUnbekannt(int fehler)
{
    return fehler == EINVAL || fehler == ENOSYS || fehler == ENOTSUP;
}

// Where no "score.dat" was: the new file is put there only while the name is free.
Ersetzen StelleAnFreienPlatz(const char* neu)
{
    if (::renameat2(AT_FDCWD, neu, AT_FDCWD, HighscoreDatei, RENAME_NOREPLACE) == 0)
        return Ersetzen::Ersetzt;
    if (errno == EEXIST || errno == ENOENT)
        return Ersetzen::Nochmal;   // another game made the list meanwhile
    if (!IstUnbekannt(errno))
        return Ersetzen::Fehlgeschlagen;
    // A second name never replaces a file; the new file's own name goes with the attempt.
    if (::link(neu, HighscoreDatei) == 0)
        return Ersetzen::Ersetzt;
    if (errno == EEXIST)
        return Ersetzen::Nochmal;
    if (KennungDesEintrags(HighscoreDatei))
        return Ersetzen::Nochmal;
    return std::rename(neu, HighscoreDatei) == 0 ? Ersetzen::Ersetzt : Ersetzen::Fehlgeschlagen;
}

// Puts the new file in place of the entry that was read (or the foreign link
// that was seen). An exchange of the two names shows what was replaced: if it
// is another entry, it goes back and the attempt starts over. Without the
// exchange the entry is checked just before a plain rename; the reading back
// after the save covers the moment between. Where the name cannot be
// replaced at all (EBUSY: "score.dat" is a mount point), NurAmOrt.
Ersetzen StelleAnStelleVon(const char* neu, const Kennung& ersetzt)
{
    if (::renameat2(AT_FDCWD, neu, AT_FDCWD, HighscoreDatei, RENAME_EXCHANGE) == 0) {
        if (KennungDesEintrags(neu) == ersetzt)
            return Ersetzen::Ersetzt;
        return ::renameat2(AT_FDCWD, neu, AT_FDCWD, HighscoreDatei, RENAME_EXCHANGE) == 0
            ? Ersetzen::Nochmal
            : Ersetzen::Fehlgeschlagen;
    }
    if (errno == ENOENT)
        return Ersetzen::Nochmal;
    if (!IstUnbekannt(errno))
        return Ersetzen::NurAmOrt;
    if (KennungDesEintrags(HighscoreDatei) != ersetzt)
        return Ersetzen::Nochmal;
    if (std::rename(neu, HighscoreDatei) == 0)
        return Ersetzen::Ersetzt;
    return errno == ENOENT ? Ersetzen::Nochmal : Ersetzen::NurAmOrt;
}

// Writes s.liste into the new file and puts it in place, so a failure at any
// point leaves the old file as it was. rechte: the old file, whose rights the
// new one takes, or -1. ersetzt: the entry to replace, none where there was none.
Ersetzen ErsetzeDatei(NeueDatei& neu, int rechte, const std::optional<Kennung>& ersetzt, const Speichern& s)
{
    if (neu.Fd() < 0)
        return Ersetzen::NurAmOrt;
    if (rechte >= 0 && !UebernimmRechte(neu.Fd(), rechte))
        return Ersetzen::NurAmOrt;
    const Dateibytes bytes = VerpackeFuerDatei(s.liste);
    bool ok = SchreibeAlles(neu.Fd(), bytes.data(), bytes.size());
    ok = ok && ::fsync(neu.Fd()) == 0;
    ok = neu.Schliesse() && ok;
    if (!ok)
        return Ersetzen::NurAmOrt;   // no room for the new file, as on a full disk
    const Ersetzen e = ersetzt ? StelleAnStelleVon(neu.Name(), *ersetzt) : StelleAnFreienPlatz(neu.Name());
    if (e == Ersetzen::Ersetzt) {
        // Make the rename itself durable; the new file is in place either way.
        const int ordner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (ordner >= 0) {
            ::fsync(ordner);
            ::close(ordner);
        }
    }
    return e;
}

// ---- Writing in place ----

// Where no lock works, games writing into one file take turns by time: each
// writes within C_SCHREIBFENSTER of starting to read (or reads again), so once
// a file has held what a game wrote for longer than that, no game that read
// it before can still write over it, and every game after builds on it.
constexpr auto C_SCHREIBFENSTER = std::chrono::milliseconds(600);
constexpr auto C_SPAETESTES_SCHREIBEN = std::chrono::milliseconds(300);   // a write starts within this
constexpr auto C_RUHEZEIT = std::chrono::milliseconds(750);               // longer than the window
constexpr auto C_WARTEZEIT_OHNE_SPERRE = std::chrono::milliseconds(10'000);

bool SchreibeListeAnOrt(int fd, const Dateibytes& bytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && SchreibeAlles(fd, bytes.data(), bytes.size())
        && ::ftruncate(fd, C_HIGHSCORE_DATEIGROESSE) == 0 && ::fsync(fd) == 0;
}

void Schlafe(std::chrono::microseconds dauer)
{
    ::usleep(useconds_t(dauer.count()));
}

// A wait of its own for each game, so that games that met once do not meet again.
std::chrono::microseconds ZufaelligeWartezeit()
{
    static std::minstd_rand zufall(std::random_device{}());
    return std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300'000)(zufall));
}

// Writes the results in place without a lock: read, offer, write within the
// window, then wait longer than the window and read again. Done when the file
// still holds just what was written (or read, where it held the results
// already): every game that read before has written by then, and every later
// one read this list. Otherwise it goes round again, on the list it finds.
Ausgang SchreibeAnOrtImWechsel(int fd, Speichern& s)
{
    s.frist.VerlaengereAuf(C_WARTEZEIT_OHNE_SPERRE);
    while (!s.frist.Abgelaufen()) {
        const auto anfang = std::chrono::steady_clock::now();
        Dateibytes gelesen{};
        if (!LiesBytes(fd, gelesen))
            return Ausgang::Fehler;
        THighscore liste{};
        if (!EntpackeBeiGueltigerPruefsumme(gelesen, liste)) {
            // Read while another game wrote it, or damaged: only a list that
            // stays so is damaged and counts as empty.
            Schlafe(C_SPAETESTES_SCHREIBEN / 4);
            Dateibytes nochmal{};
            if (!LiesBytes(fd, nochmal))
                return Ausgang::Fehler;
            if (nochmal != gelesen)
                continue;
        }
        BieteAn(s, liste);
        const Dateibytes bytes = VerpackeFuerDatei(s.liste);
        if (bytes != gelesen) {
            if (std::chrono::steady_clock::now() - anfang > C_SPAETESTES_SCHREIBEN) {
                Schlafe(ZufaelligeWartezeit());
                continue;   // read too long ago: another game may have written since
            }
            if (!SchreibeListeAnOrt(fd, bytes))
                return Ausgang::Fehler;
        }
        Schlafe(C_RUHEZEIT);
        Dateibytes jetzt{};
        if (!LiesBytes(fd, jetzt))
            return Ausgang::Fehler;
        if (jetzt == bytes)
            return Ausgang::Gespeichert;
        Schlafe(ZufaelligeWartezeit());
    }
    return Ausgang::Fehler;
}

// Overwrites the open file itself, read and written on one descriptor: for a
// list the player may write but not replace, as in a shared folder, one kept
// under a second name, or one whose place no new file can take. Games that
// write in place take turns through a lock on the file, or by time where no
// lock works.
Ausgang SchreibeAnOrt(int fd, Speichern& s)
{
    switch (Sperre(fd, s.frist)) {
    case Gesperrt::Ja:
        break;
    case Gesperrt::Abgelaufen:
        return Ausgang::Fehler;   // another game holds the file: it cannot be known what it writes
    case Gesperrt::KeineSperre:
        if (s.ergebnisse)
            return SchreibeAnOrtImWechsel(fd, s);
        break;   // a list written as it is replaces whatever the file holds
    }
    if (!BieteAnDatei(s, fd))
        return Ausgang::Fehler;
    return SchreibeListeAnOrt(fd, VerpackeFuerDatei(s.liste)) ? Ausgang::Gespeichert : Ausgang::Fehler;
}

// A regular file, "score.dat" itself or reached through the player's links.
// Replaced with all it carries where that can be kept, else written into. A
// file under a second name is only written into when it holds a list;
// otherwise "score.dat" gets a list of its own.
Ausgang SchreibeDatei(NeueDatei& neu, const Liste& l, Speichern& s)
{
    struct stat st {};
    if (::fstat(l.fd, &st) != 0)
        return Ausgang::Fehler;
    if (l.ueberLink || st.st_nlink > 1) {
        THighscore hs{};
        const Inhalt inhalt = LiesListeVon(l.fd, hs);
        if (inhalt == Inhalt::Lesefehler)
            return Ausgang::Fehler;
        if (inhalt == Inhalt::Gueltig && st.st_size == C_HIGHSCORE_DATEIGROESSE)
            return SchreibeAnOrt(l.fd, s);
        BieteAn(s, THighscore{});
        return AlsAusgang(ErsetzeDatei(neu, -1, l.eintrag, s));
    }
    if (!BieteAnDatei(s, l.fd))
        return Ausgang::Fehler;
    const Ersetzen e = ErsetzeDatei(neu, l.fd, l.eintrag, s);
    return e == Ersetzen::NurAmOrt ? SchreibeAnOrt(l.fd, s) : AlsAusgang(e);
}

// Creates the list where the player's links point, as opening for writing would.
Ausgang LegeLinkzielAn(const Liste& l, Speichern& s)
{
    const int fd = ::openat(l.ordner, l.name.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Ausgang::Nochmal : Ausgang::Fehler;
    const Ausgang ausgang = SchreibeAnOrt(fd, s);
    ::close(fd);
    return ausgang;
}

// One attempt at writing the list. Nochmal: the file changed in between.
Ausgang SchreibeListe(Speichern& s)
{
    NeueDatei neu;   // named first: other games see that this one may replace the list
    Liste l;
    FindeListe(l);
    switch (l.fund) {
    case Fund::Datei:
        return SchreibeDatei(neu, l, s);
    case Fund::Fehlt:
        BieteAn(s, THighscore{});
        return AlsAusgang(ErsetzeDatei(neu, -1, std::nullopt, s));
    case Fund::FremderLink:   // never followed: the link itself gets the player's list
        BieteAn(s, THighscore{});
        return AlsAusgang(ErsetzeDatei(neu, -1, l.eintrag, s));
    case Fund::LinkInsLeere:
        return LegeLinkzielAn(l, s);
    case Fund::Geaendert:
        return Ausgang::Nochmal;
    case Fund::KeineDatei:
    case Fund::NichtLesbar:
        break;
    }
    return Ausgang::Fehler;
}

enum class Bestaetigung { Haelt, Fehlt, Abgelaufen };

// Whether the file holds what this save wrote, its results at least, once no
// save that began earlier can still replace it: every save names its new file
// before it reads the list, so one whose name is not seen now will read a list
// that holds this save's results.
Bestaetigung Bestaetige(Speichern& s, THighscore& jetzt)
{
    while (RaeumeVerwaisteAufUndZaehleLaufende() > 0) {
        if (s.frist.Abgelaufen())
            return Bestaetigung::Abgelaufen;
        ::usleep(2'000);
    }
    Fund fund;
    if (LiesListeEinmal(jetzt, fund) != Lesen::Gelesen)
        return Bestaetigung::Fehlt;
    THighscore ergaenzt = jetzt;
    BieteFehlendeAn(ergaenzt, s);   // changes nothing when every result is in, or was pushed out by better ones
    return std::memcmp(&ergaenzt, &jetzt, sizeof jetzt) == 0 ? Bestaetigung::Haelt : Bestaetigung::Fehlt;
}

// The folder's lock is waited for a little less than the whole, so that games
// writing into the file itself still take turns after a long wait.
constexpr auto C_ORDNERWARTEZEIT = std::chrono::milliseconds(2500);
constexpr auto C_WARTEZEIT = std::chrono::milliseconds(3000);
constexpr int C_RUNDEN = 20;

bool Speichere(Speichern& s, THighscore& gespeichert)
{
    const OrdnerSperre sperre{Frist(C_ORDNERWARTEZEIT)};
    // Earlier versions of the game wrote "score.dat.neu" only under this
    // lock, so while it is held, such a file is left over.
    if (sperre.Gesperrt())
        ::unlink("score.dat.neu");
    RaeumeVerwaisteAufUndZaehleLaufende();
    for (int runde = 0; runde < C_RUNDEN; ++runde) {
        const Ausgang ausgang = SchreibeListe(s);
        if (ausgang == Ausgang::Fehler)
            return false;
        if (ausgang == Ausgang::Nochmal) {
            if (s.frist.Abgelaufen())
                return false;
            continue;
        }
        if (!s.ergebnisse) {
            gespeichert = s.liste;
            return true;
        }
        switch (Bestaetige(s, gespeichert)) {
        case Bestaetigung::Haelt:
            return true;
        case Bestaetigung::Abgelaufen:
            return false;
        case Bestaetigung::Fehlt:
            break;
        }
    }
    return false;
}

} // namespace

Lesen LiesListe(THighscore& hs)
{
    // A file swapped while it was opened is looked at again.
    Fund fund = Fund::Geaendert;
    Lesen gelesen = Lesen::KeineDatei;
    for (int versuch = 0; versuch < 5 && fund == Fund::Geaendert; ++versuch)
        gelesen = LiesListeEinmal(hs, fund);
    return gelesen;
}

bool SchreibeTabelleAlsListe(const THighscore& hs)
{
    Speichern s{nullptr, 0, hs, Frist(C_WARTEZEIT)};
    THighscore gespeichert;
    return Speichere(s, gespeichert);
}

bool TrageErgebnisseInListeEin(const THighscoreErgebnis* ergebnisse, int anzahl, THighscore& gespeichert)
{
    Speichern s{ergebnisse, anzahl, THighscore{}, Frist(C_WARTEZEIT)};
    return Speichere(s, gespeichert);
}

SchreibFunktion SetzeSchreibFunktion(SchreibFunktion funktion)
{
    SchreibFunktion vorher = Schreiber();
    Schreiber() = funktion ? funktion : SchreibeDirekt;
    return vorher;
}

SperrFunktion SetzeSperrFunktion(SperrFunktion funktion)
{
    SperrFunktion vorher = Sperrer();
    Sperrer() = funktion ? funktion : ::flock;
    return vorher;
}

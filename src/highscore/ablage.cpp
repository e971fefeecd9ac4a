// The story of a save:
//  1. Games in one folder take turns through a lock on the folder where they
//     can; the lock only spares them work, saving is safe without it.
//  2. Every attempt first names a new file of its own, "score.dat.neu.PID.N":
//     while that name exists, other games know that this one may still
//     replace the list. Such files of games that were killed meanwhile are
//     removed by the next save.
//  3. It finds the player's list: "score.dat" itself, or where the player's
//     own links (or root's) lead. Another user's link is never followed.
//  4. It reads the list from that open file, offers the results, and writes
//     the new list into the new file, which takes the rights of the old one and
//     then its place. Where the place is taken by another file than the one
//     read, the attempt is undone and made again. A list kept under a second
//     name, or that the player may write but not replace, is written into.
//  5. Afterwards it waits until no save that began earlier is running, and
//     reads the file back: without its results, it goes round again.
// All of it within about three seconds; then the player is warned.
#include "ablage.h"
#include "regulaer.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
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

// Reads up to anzahl bytes; stops early at the end of the file or on an error.
void LiesAlles(int fd, std::uint8_t* ziel, std::size_t anzahl)
{
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(fd, ziel + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        gelesen += std::size_t(n);
    }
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

// The list from the start of an open file, as loading reads it: a short file
// leaves the rest zero. False and the empty list when the checksum does not match.
bool LiesVonGueltigeListe(int fd, THighscore& hs)
{
    Dateibytes bytes{};
    if (::lseek(fd, 0, SEEK_SET) == 0)
        LiesAlles(fd, bytes.data(), bytes.size());
    return EntpackeBeiGueltigerPruefsumme(bytes, hs);
}

// Whether a file holds a list as saving writes it: exactly 204 bytes with the
// right checksum. Other files are never written into through a second name.
bool HaeltGenauEineListe(int fd)
{
    struct stat st {};
    THighscore hs;
    return ::fstat(fd, &st) == 0 && st.st_size == C_HIGHSCORE_DATEIGROESSE && LiesVonGueltigeListe(fd, hs);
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
// own private files, so it is never read, written or created through.
bool IstLinkDesSpielersOderVonRoot(const struct stat& link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// A link's target as the link itself holds it, read on the descriptor of the
// link that was checked, so that a link swapped in between is never followed.
bool LiesLinkziel(int link, const std::string& pfad, std::string& ziel)
{
    char puffer[PATH_MAX];
    const ssize_t n = ::readlinkat(link, "", puffer, sizeof puffer);
    if (n <= 0 || n >= ssize_t(sizeof puffer))
        return false;
    ziel.assign(puffer, std::size_t(n));
    // A relative target counts from the link's own folder.
    const auto schnitt = pfad.rfind('/');
    if (ziel[0] != '/' && schnitt != std::string::npos)
        ziel = pfad.substr(0, schnitt + 1) + ziel;
    return true;
}

enum class Fund {
    Datei,               // fd: the list, open for reading and writing
    Fehlt,               // no "score.dat"
    LinkInsLeere,        // the player's link to where nothing is yet: ziel
    FremderLink,         // another user's link
    Geaendert,           // changed while it was looked at: look again
    Unbrauchbar,         // no regular file, or one the player may not read and write
};

// What "score.dat" is for the player. Closes the list it opened.
struct Liste {
    Fund fund = Fund::Unbrauchbar;
    int fd = -1;
    Kennung eintrag;          // the entry named "score.dat" itself, link or file
    bool ueberLink = false;   // the file was reached through the player's links
    std::string ziel;
    Liste() = default;
    Liste(const Liste&) = delete;
    Liste& operator=(const Liste&) = delete;
    ~Liste()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

constexpr int C_LINKKETTE = 8;   // links of the player's that lead on to further ones

// The regular file at pfad, opened by name once more for reading and writing,
// as long as it is still the entry that was checked.
Fund OeffneGepruefteDatei(const std::string& pfad, const struct stat& geprueft, int& fd)
{
    fd = OeffneRegulaereDatei(pfad.c_str(), O_RDWR | O_NOFOLLOW);
    if (fd < 0)
        return errno == ELOOP || errno == ENOENT ? Fund::Geaendert : Fund::Unbrauchbar;
    struct stat offen {};
    if (::fstat(fd, &offen) == 0 && KennungVon(offen) == KennungVon(geprueft))
        return Fund::Datei;
    ::close(fd);
    fd = -1;
    return Fund::Geaendert;
}

// One step along the path: the file is opened, or the player's link leads on
// to weiter. Returns true when the search is over.
bool PruefeSchritt(const std::string& pfad, int schritt, Liste& l, std::string& weiter)
{
    const int eintrag = ::open(pfad.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (eintrag < 0) {
        l.fund = errno != ENOENT ? Fund::Unbrauchbar : schritt == 0 ? Fund::Fehlt : Fund::LinkInsLeere;
        l.ziel = pfad;
        return true;
    }
    struct stat st {};
    const bool ok = ::fstat(eintrag, &st) == 0;
    if (ok && schritt == 0)
        l.eintrag = KennungVon(st);
    const bool eigenerLink = ok && S_ISLNK(st.st_mode) && IstLinkDesSpielersOderVonRoot(st);
    const bool folgen = eigenerLink && LiesLinkziel(eintrag, pfad, weiter);
    ::close(eintrag);
    if (!ok)
        return true;   // stays Unbrauchbar
    if (folgen)
        return false;
    if (S_ISLNK(st.st_mode))
        l.fund = eigenerLink ? Fund::Unbrauchbar : Fund::FremderLink;
    else
        l.fund = OeffneGepruefteDatei(pfad, st, l.fd);
    return true;
}

void FindeListe(Liste& l)
{
    std::string pfad = HighscoreDatei;
    for (int schritt = 0; schritt <= C_LINKKETTE; ++schritt) {
        std::string weiter;
        if (PruefeSchritt(pfad, schritt, l, weiter))
            return;
        pfad = weiter;
        l.ueberLink = true;
    }
    l.fund = Fund::Unbrauchbar;   // too long a chain, or a loop
}

Lesen LiesListeEinmal(THighscore& hs, Fund& fund)
{
    std::memset(&hs, 0, sizeof(THighscore));
    Liste l;
    FindeListe(l);
    fund = l.fund;
    if (l.fund != Fund::Datei)
        return Lesen::NichtOffen;
    return LiesVonGueltigeListe(l.fd, hs) ? Lesen::Gelesen : Lesen::FalschePruefsumme;
}

// ---- Waiting ----

// Every wait of a save together stays within this, so the window waits at
// most about three seconds.
class Frist {
public:
    explicit Frist(std::chrono::milliseconds dauer)
        : m_ende(std::chrono::steady_clock::now() + dauer)
    {
    }
    bool Abgelaufen() const { return std::chrono::steady_clock::now() >= m_ende; }

private:
    std::chrono::steady_clock::time_point m_ende;
};

// An exclusive lock on fd, tried until the deadline has passed.
bool Sperre(int fd, const Frist& frist)
{
    for (;;) {
        if (Sperrer()(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if ((errno != EWOULDBLOCK && errno != EINTR) || frist.Abgelaufen())
            return false;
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
        m_gesperrt = m_fd >= 0 && Sperre(m_fd, frist);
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

// The new list under a name of this save's own, "score.dat.neu.PID.N". Made
// before the list is read, it tells other games that this one may still
// replace the list; it is gone when the attempt ends, and a save killed midway
// leaves it to the next save, which removes it.
class NeueDatei {
public:
    NeueDatei()
    {
        static unsigned zaehler = 0;
        for (int versuch = 0; versuch < 10; ++versuch) {
            m_name = C_NEU_PRAEFIX + std::to_string(::getpid()) + "." + std::to_string(++zaehler);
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

// The process number in a new file's name, or 0 for another name.
pid_t ProzessDerNeuenDatei(const char* name)
{
    if (std::strncmp(name, C_NEU_PRAEFIX, sizeof C_NEU_PRAEFIX - 1) != 0)
        return 0;
    char* ende = nullptr;
    const long pid = std::strtol(name + sizeof C_NEU_PRAEFIX - 1, &ende, 10);
    return pid > 0 && pid <= INT_MAX && *ende == '.' ? pid_t(pid) : 0;
}

bool IstVerwaist(int ordner, const char* name, pid_t pid)
{
    if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH))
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
        const pid_t pid = ProzessDerNeuenDatei(e->d_name);
        if (pid == 0)
            continue;
        if (IstVerwaist(::dirfd(ordner), e->d_name, pid))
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
    const Frist& frist;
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
// NurAmOrt: no new file can take the old one's place with all it carries,
// or none can be made at all; the list may still be written in place.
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

// The list to write: the results offered to the list in basis, the file that
// is then replaced or written into (-1: none to build on).
void BieteAn(Speichern& s, int basis)
{
    if (!s.ergebnisse)
        return;
    THighscore liste{};
    if (basis < 0 || !LiesVonGueltigeListe(basis, liste))
        std::memset(&liste, 0, sizeof liste);
    const THighscore gelesen = liste;
    BieteFehlendeAn(liste, s);
    s.liste = liste;
    // Counted against the list they were first offered to: a list read in a
    // later round may hold this game's own results already, from a round
    // whose list took its place but could not be confirmed then.
    if (!s.angeboten)
        s.basis = gelesen;
    s.angeboten = true;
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
// after the save covers the moment between.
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
        return Ersetzen::Fehlgeschlagen;
    if (KennungDesEintrags(HighscoreDatei) != ersetzt)
        return Ersetzen::Nochmal;
    return std::rename(neu, HighscoreDatei) == 0 ? Ersetzen::Ersetzt : Ersetzen::Fehlgeschlagen;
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
        return Ersetzen::Fehlgeschlagen;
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

// Overwrites the open file itself, read and written on one descriptor: for a
// list the player may write but not replace, as in a shared folder, or one
// kept under a second name. Games that write in place take turns through a
// lock on the file.
Ausgang SchreibeAnOrt(int fd, Speichern& s)
{
    Sperre(fd, s.frist);
    BieteAn(s, fd);
    const Dateibytes bytes = VerpackeFuerDatei(s.liste);
    const bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && SchreibeAlles(fd, bytes.data(), bytes.size())
        && ::ftruncate(fd, C_HIGHSCORE_DATEIGROESSE) == 0 && ::fsync(fd) == 0;
    return ok ? Ausgang::Gespeichert : Ausgang::Fehler;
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
        if (HaeltGenauEineListe(l.fd))
            return SchreibeAnOrt(l.fd, s);
        BieteAn(s, -1);
        return AlsAusgang(ErsetzeDatei(neu, -1, l.eintrag, s));
    }
    BieteAn(s, l.fd);
    const Ersetzen e = ErsetzeDatei(neu, l.fd, l.eintrag, s);
    return e == Ersetzen::NurAmOrt ? SchreibeAnOrt(l.fd, s) : AlsAusgang(e);
}

// Creates the list where the player's link points, as opening for writing would.
Ausgang LegeLinkzielAn(const std::string& ziel, Speichern& s)
{
    const int fd = ::open(ziel.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0666);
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
        BieteAn(s, -1);
        return AlsAusgang(ErsetzeDatei(neu, -1, std::nullopt, s));
    case Fund::FremderLink:   // never followed: the link itself gets the player's list
        BieteAn(s, -1);
        return AlsAusgang(ErsetzeDatei(neu, -1, l.eintrag, s));
    case Fund::LinkInsLeere:
        return LegeLinkzielAn(l.ziel, s);
    case Fund::Geaendert:
        return Ausgang::Nochmal;
    case Fund::Unbrauchbar:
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
    Lesen gelesen = Lesen::NichtOffen;
    for (int versuch = 0; versuch < 5 && fund == Fund::Geaendert; ++versuch)
        gelesen = LiesListeEinmal(hs, fund);
    return gelesen;
}

bool SpeichereTabelleInDatei(const THighscore& hs)
{
    const Frist frist(C_WARTEZEIT);
    Speichern s{nullptr, 0, hs, frist};
    THighscore gespeichert;
    return Speichere(s, gespeichert);
}

bool SpeichereErgebnisseInDatei(const THighscoreErgebnis* ergebnisse, int anzahl, THighscore& gespeichert)
{
    const Frist frist(C_WARTEZEIT);
    Speichern s{ergebnisse, anzahl, THighscore{}, frist};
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

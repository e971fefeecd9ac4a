#include "datei.h"
#include "meldung.h"
#include "pruefung.h"
#include "regulaer.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

const char* const HighscoreDatei = "score.dat";

// Part of the file format: changing a byte makes every existing "score.dat"
// unreadable. Key bytes are control characters (0x01..0x1F), which no name may
// contain (the name fields of the new game dialog refuse them), so no name
// character ever scrambles to zero and every name comes back whole.
const std::uint8_t HighscoreSchluessel[C_HIGHSCORE_SCHLUESSEL] = {
    0x17, 0x05, 0x1C, 0x0B, 0x13, 0x02, 0x1E, 0x09, 0x11, 0x0E,
    0x03, 0x19, 0x07, 0x14, 0x0C, 0x1A, 0x06, 0x10, 0x1D, 0x08,
};

namespace {

constexpr int C_NAMENSBEREICH = C_HIGHSCORE_PLAETZE * C_HIGHSCORE_NAMENSFELD;   // 160
constexpr int C_TABELLENGROESSE = C_NAMENSBEREICH + 4 * C_HIGHSCORE_PLAETZE;    // 200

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

std::uint32_t LiesLE(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

void SchreibeLE(std::uint8_t* p, std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(wert >> (8 * i));
}

// The table's 200 bytes as they stand in the file before scrambling: names,
// then scores little-endian, whatever the host's byte order.
void Kodiere(const THighscore& hs, std::uint8_t* bytes)
{
    std::memcpy(bytes, hs.Namen, C_NAMENSBEREICH);
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        SchreibeLE(bytes + C_NAMENSBEREICH + 4 * i, std::uint32_t(hs.Punktzahlen[i]));
}

void Dekodiere(const std::uint8_t* bytes, THighscore& hs)
{
    std::memcpy(hs.Namen, bytes, C_NAMENSBEREICH);
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        hs.Punktzahlen[i] = std::int32_t(LiesLE(bytes + C_NAMENSBEREICH + 4 * i));
}

void ZeigeWarnung(const char* anfang)
{
    ZeigeMeldung(std::string(anfang) + HighscoreDatei + "' !!!", MeldungsArt::Warnung, Knoepfe::Ok);
}

void LeereListeWarnung(const char* anfang)
{
    ZeigeMeldung(std::string(anfang) + HighscoreDatei + "' !!!\nEine leere Highscoreliste wird erzeugt...",
        MeldungsArt::Warnung, Knoepfe::Ok);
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

// "score.dat" for reading and writing, as saving needs it: a list that may
// not be written is reported when loading already.
int OeffneListe()
{
    return OeffneRegulaereDatei(HighscoreDatei, O_RDWR);
}

using Dateibytes = std::array<std::uint8_t, C_HIGHSCORE_DATEIGROESSE>;

Dateibytes Verpacke(const THighscore& hs)
{
    THighscore verschleiert = hs;
    const std::int32_t pruefsumme = HighscorePruefsumme(&verschleiert);
    VerschleiereHighscore(&verschleiert);
    Dateibytes bytes;
    Kodiere(verschleiert, bytes.data());
    SchreibeLE(bytes.data() + C_TABELLENGROESSE, std::uint32_t(pruefsumme));
    return bytes;
}

// The list in the bytes of a file; false and the empty list when the checksum
// does not match.
bool Entpacke(const Dateibytes& bytes, THighscore& hs)
{
    Dekodiere(bytes.data(), hs);
    const std::int32_t gespeichert = std::int32_t(LiesLE(bytes.data() + C_TABELLENGROESSE));
    VerschleiereHighscore(&hs);
    if (HighscorePruefsumme(&hs) != gespeichert) {
        std::memset(&hs, 0, sizeof(THighscore));
        return false;
    }
    // Only a damaged file holds a name without its zero byte; cut it to 15
    // characters after the checksum has seen the bytes as they were.
    for (auto& name : hs.Namen)
        name[C_HIGHSCORE_NAMENSFELD - 1] = '\0';
    return true;
}

// The list from the start of an open file, as loading reads it: a short file
// leaves the rest zero.
bool LiesVon(int fd, THighscore& hs)
{
    Dateibytes bytes{};
    if (::lseek(fd, 0, SEEK_SET) == 0)
        LiesAlles(fd, bytes.data(), bytes.size());
    return Entpacke(bytes, hs);
}

// Whether a file holds a list as saving writes it: exactly 204 bytes with the
// right checksum. Other files are never written into through a second name.
bool HaeltListe(int fd)
{
    struct stat st {};
    THighscore hs;
    return ::fstat(fd, &st) == 0 && st.st_size == C_HIGHSCORE_DATEIGROESSE && LiesVon(fd, hs);
}

enum class Lesen { Gelesen, NichtOffen, FalschePruefsumme };

// The list as the file holds it, or the empty list with the reason.
Lesen LiesListe(THighscore& hs)
{
    std::memset(&hs, 0, sizeof(THighscore));
    const int fd = OeffneListe();
    if (fd < 0)
        return Lesen::NichtOffen;
    const bool gelesen = LiesVon(fd, hs);
    ::close(fd);
    return gelesen ? Lesen::Gelesen : Lesen::FalschePruefsumme;
}

bool GleicherEintrag(const THighscore& a, int i, const THighscore& b, int j)
{
    return a.Punktzahlen[i] == b.Punktzahlen[j] && std::strncmp(a.Namen[i], b.Namen[j], C_HIGHSCORE_NAMENSFELD) == 0;
}

// How often entry j of von stands among the first bis ranks of hs.
int Vorkommen(const THighscore& hs, int bis, const THighscore& von, int j)
{
    int anzahl = 0;
    for (int i = 0; i < bis; ++i)
        anzahl += GleicherEintrag(hs, i, von, j) ? 1 : 0;
    return anzahl;
}

// The ten best of both lists. An entry that both hold stays once, one that
// either holds twice stays twice: joining again changes nothing, so a result
// is never counted twice nor lost.
THighscore Vereinige(const THighscore& a, const THighscore& b)
{
    THighscore ergebnis = a;
    for (int j = 0; j < C_HIGHSCORE_PLAETZE; ++j) {
        if (Vorkommen(ergebnis, C_HIGHSCORE_PLAETZE, b, j) < Vorkommen(b, j + 1, b, j))
            TrageHighscoreEin(&ergebnis, b.Namen[j], b.Punktzahlen[j]);
    }
    return ergebnis;
}

// Whether every entry of teil is in liste, or was pushed out by better ones.
bool Enthaelt(const THighscore& liste, const THighscore& teil)
{
    const THighscore vereint = Vereinige(liste, teil);
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        if (!GleicherEintrag(vereint, i, liste, i))
            return false;
    return true;
}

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
// folder while it reads, merges and writes the list, which takes milliseconds.
// The folder is locked rather than the file because saving replaces the file.
// A game that cannot get the lock in time, or where the folder cannot be
// locked, saves without it; saving is safe either way, the lock only spares
// the games from doing their work twice.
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

// One save in progress.
struct Speichern {
    THighscore liste;          // to be written; afterwards as written
    bool mischen;              // join liste with the list in the file first
    bool gesperrt;             // the folder lock is held
    const Frist& frist;
    THighscore verdraengt{};   // the valid list that a replacement took the place of
    bool verdraengtGueltig = false;
};

enum class Ausgang { Gespeichert, Nochmal, Fehler };
// NurAmOrt: no new file can take the old one's place with all it carries,
// or none can be made at all; the list may still be written in place.
enum class Ersetzen { Ersetzt, NurAmOrt, Nochmal, Fehlgeschlagen };

// Under the lock the new list is written under one fixed name, so a save cut
// short by a crash leaves at most this file, which the next locked save
// removes. Without the lock each save takes a name of its own: the fixed one
// may belong to a locked save in progress, or be left over.
class NeueDatei {
public:
    explicit NeueDatei(bool gesperrt)
    {
        if (gesperrt) {
            m_name = "score.dat.neu";
            if (!Lege() && errno == EEXIST && ::unlink(m_name.c_str()) == 0)
                Lege();
            return;
        }
        static unsigned zaehler = 0;
        for (int versuch = 0; versuch < 10; ++versuch) {
            m_name = "score.dat.neu." + std::to_string(::getpid()) + "." + std::to_string(++zaehler);
            if (Lege() || errno != EEXIST)
                return;
        }
    }
    // Also takes away the old list, which an exchange leaves under this name.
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
    bool Lege()
    {
        m_fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        m_angelegt = m_fd >= 0;
        return m_angelegt;
    }

    std::string m_name;
    int m_fd = -1;
    bool m_angelegt = false;
};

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

// The list that a replacement took the place of, now under the new file's name.
void LiesVerdraengte(const char* name, Speichern& s)
{
    const int fd = OeffneRegulaereDatei(name, O_RDONLY | O_NOFOLLOW);
    if (fd < 0)
        return;
    s.verdraengtGueltig = LiesVon(fd, s.verdraengt);
    ::close(fd);
}

bool IstUnbekannt(int fehler)
{
    return fehler == EINVAL || fehler == ENOSYS || fehler == ENOTSUP;
}

// Puts the new file in place of "score.dat" in one step. Exchanging the two
// names shows which list was replaced, so a list that another game saved
// meanwhile is never dropped unseen. File systems that cannot exchange get a
// plain rename; reading the list back afterwards finds what went missing.
Ersetzen StelleAn(const char* neu, bool vorhanden, Speichern& s)
{
    if (vorhanden && ::renameat2(AT_FDCWD, neu, AT_FDCWD, HighscoreDatei, RENAME_EXCHANGE) == 0) {
        LiesVerdraengte(neu, s);
        return Ersetzen::Ersetzt;
    }
    if (!vorhanden && ::renameat2(AT_FDCWD, neu, AT_FDCWD, HighscoreDatei, RENAME_NOREPLACE) == 0)
        return Ersetzen::Ersetzt;
    if (errno == ENOENT || errno == EEXIST)
        return Ersetzen::Nochmal;   // another game removed or created the list meanwhile
    if (!IstUnbekannt(errno))
        return Ersetzen::Fehlgeschlagen;
    return std::rename(neu, HighscoreDatei) == 0 ? Ersetzen::Ersetzt : Ersetzen::Fehlgeschlagen;
}

// Writes the list into a new file and puts it in place of "score.dat", so a
// failure at any point leaves the old file as it was. alt: the old file,
// whose rights the new one takes, or -1 for none (no list yet, or a foreign
// link). vorhanden: whether "score.dat" exists.
Ersetzen ErsetzeDatei(int alt, bool vorhanden, Speichern& s)
{
    NeueDatei neu(s.gesperrt);
    if (neu.Fd() < 0)
        return Ersetzen::NurAmOrt;
    if (alt >= 0 && !UebernimmRechte(neu.Fd(), alt))
        return Ersetzen::NurAmOrt;
    THighscore jetzt;
    if (s.mischen && alt >= 0 && LiesVon(alt, jetzt))
        s.liste = Vereinige(jetzt, s.liste);
    const Dateibytes bytes = Verpacke(s.liste);
    bool ok = SchreibeAlles(neu.Fd(), bytes.data(), bytes.size());
    ok = ok && ::fsync(neu.Fd()) == 0;
    ok = neu.Schliesse() && ok;
    if (ok && s.mischen && LiesListe(jetzt) == Lesen::Gelesen && !Enthaelt(s.liste, jetzt))
        return Ersetzen::Nochmal;   // another game saved while this one wrote: join its list first
    const Ersetzen ersetzt = ok ? StelleAn(neu.Name(), vorhanden, s) : Ersetzen::Fehlgeschlagen;
    if (ersetzt == Ersetzen::Ersetzt) {
        // Make the rename itself durable; the new file is in place either way.
        const int ordner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (ordner >= 0) {
            ::fsync(ordner);
            ::close(ordner);
        }
    }
    return ersetzt;
}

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

// Overwrites the open file itself: for a list the player may write but not
// replace, as in a shared folder, or one kept under a second name. Games that
// write in place take turns through a lock on the file.
Ausgang SchreibeAnOrt(int fd, Speichern& s)
{
    Sperre(fd, s.frist);
    THighscore jetzt;
    if (s.mischen && LiesVon(fd, jetzt))
        s.liste = Vereinige(jetzt, s.liste);
    const Dateibytes bytes = Verpacke(s.liste);
    const bool ok = ::lseek(fd, 0, SEEK_SET) == 0 && SchreibeAlles(fd, bytes.data(), bytes.size())
        && ::ftruncate(fd, C_HIGHSCORE_DATEIGROESSE) == 0 && ::fsync(fd) == 0;
    return ok ? Ausgang::Gespeichert : Ausgang::Fehler;
}

// A plain "score.dat". Replaced with all it carries where that can be kept,
// else written into. A file with a second name is only written into when it
// holds a list; otherwise this name gets a list of its own.
Ausgang SchreibeDatei(int fd, Speichern& s)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Ausgang::Fehler;
    if (st.st_nlink > 1)
        return HaeltListe(fd) ? SchreibeAnOrt(fd, s) : AlsAusgang(ErsetzeDatei(-1, true, s));
    const Ersetzen ersetzt = ErsetzeDatei(fd, true, s);
    return ersetzt == Ersetzen::NurAmOrt ? SchreibeAnOrt(fd, s) : AlsAusgang(ersetzt);
}

// A link that points nowhere is followed only when the player or the
// folder's owner made it: another player's link would have this player
// create a file wherever that one chose.
bool FolgeLeererVerknuepfung(const struct stat& verknuepfung)
{
    struct stat ordner {};
    return verknuepfung.st_uid == ::geteuid()
        || (::stat(".", &ordner) == 0 && verknuepfung.st_uid == ordner.st_uid);
}

// Creates the list where the link points, as opening for writing would.
Ausgang LegeZielAn(Speichern& s)
{
    char ziel[PATH_MAX];
    const ssize_t laenge = ::readlink(HighscoreDatei, ziel, sizeof ziel - 1);
    if (laenge < 0)
        return errno == ENOENT || errno == EINVAL ? Ausgang::Nochmal : Ausgang::Fehler;
    ziel[laenge] = '\0';
    const int fd = ::open(ziel, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Ausgang::Nochmal : Ausgang::Fehler;
    const Ausgang ausgang = SchreibeAnOrt(fd, s);
    ::close(fd);
    return ausgang;
}

// A link to a list is written through, so the list stays where it is kept. A
// link to anything else is never written through: in a shared folder it may
// point at another player's own file. The link itself gets the list.
Ausgang SchreibeUeberVerknuepfung(const struct stat& verknuepfung, Speichern& s)
{
    const int fd = OeffneListe();
    if (fd >= 0) {
        const Ausgang ausgang = HaeltListe(fd) ? SchreibeAnOrt(fd, s) : AlsAusgang(ErsetzeDatei(-1, true, s));
        ::close(fd);
        return ausgang;
    }
    if (errno != ENOENT)
        return Ausgang::Fehler;
    return FolgeLeererVerknuepfung(verknuepfung) ? LegeZielAn(s) : AlsAusgang(ErsetzeDatei(-1, true, s));
}

// One attempt at writing the list. A "score.dat" that is neither a regular
// file nor a link, or that cannot be opened for reading and writing, is left
// alone. Nochmal: another game changed the file in between.
Ausgang SchreibeListe(Speichern& s)
{
    struct stat st {};
    if (::lstat(HighscoreDatei, &st) != 0)
        return errno == ENOENT ? AlsAusgang(ErsetzeDatei(-1, false, s)) : Ausgang::Fehler;
    if (S_ISLNK(st.st_mode))
        return SchreibeUeberVerknuepfung(st, s);
    const int fd = OeffneRegulaereDatei(HighscoreDatei, O_RDWR | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP ? Ausgang::Nochmal : Ausgang::Fehler;
    const Ausgang ausgang = SchreibeDatei(fd, s);
    ::close(fd);
    return ausgang;
}

// The folder's lock is waited for a little less than the whole, so that games
// writing into the file itself still take turns after a long wait.
constexpr auto C_ORDNERWARTEZEIT = std::chrono::milliseconds(2500);
constexpr auto C_WARTEZEIT = std::chrono::milliseconds(3000);
constexpr int C_RUNDEN = 20;

// Saves liste. With mischen it is joined with the list in the file, and the
// file is read back until it is seen to hold everything: games that end
// together without the lock may replace each other's list, and each then
// joins what it replaced or finds missing. liste afterwards: as saved.
bool Speichere(THighscore& liste, bool mischen)
{
    const Frist frist(C_WARTEZEIT);
    const OrdnerSperre sperre{Frist(C_ORDNERWARTEZEIT)};
    Speichern s{liste, mischen, sperre.Gesperrt(), frist};
    for (int runde = 0; runde < C_RUNDEN; ++runde) {
        s.verdraengtGueltig = false;
        const Ausgang ausgang = SchreibeListe(s);
        if (ausgang == Ausgang::Fehler)
            return false;
        if (ausgang == Ausgang::Nochmal)
            continue;
        if (!mischen) {
            liste = s.liste;
            return true;
        }
        if (s.verdraengtGueltig && !Enthaelt(s.liste, s.verdraengt)) {
            s.liste = Vereinige(s.liste, s.verdraengt);
            continue;
        }
        THighscore jetzt;
        if (LiesListe(jetzt) == Lesen::Gelesen && Enthaelt(jetzt, s.liste)) {
            liste = jetzt;
            return true;
        }
    }
    return false;
}

const char* const C_SPEICHERN_WARNUNG = "SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: '";

} // namespace

void LoadHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    switch (LiesListe(*hs)) {
    case Lesen::Gelesen:
        break;
    case Lesen::NichtOffen:
        LeereListeWarnung("LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: '");
        break;
    case Lesen::FalschePruefsumme:
        LeereListeWarnung("LoadHighscore() - Ungültige Checksumme in Highscore-Datei: '");
        break;
    }
}

// Warned after the lock is gone, so other games need not wait for the player.
void SaveHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    THighscore liste = *hs;
    if (!Speichere(liste, false))
        ZeigeWarnung(C_SPEICHERN_WARNUNG);
}

void SpeichereErgebnisse(THighscore* hs, const THighscoreErgebnis* ergebnisse, int anzahl)
{
    PRUEFE(hs != NULL);
    // The file as it is now: another game may have saved since hs was loaded.
    THighscore aktuell;
    if (LiesListe(aktuell) == Lesen::Gelesen)
        *hs = aktuell;
    for (int i = 0; i < anzahl; ++i)
        TrageHighscoreEin(hs, ergebnisse[i].Name, ergebnisse[i].Punkte);
    if (!Speichere(*hs, true))
        ZeigeWarnung(C_SPEICHERN_WARNUNG);
}

void TrageHighscoreEin(THighscore* hs, const char* name, std::int32_t punkte)
{
    const int letzter = C_HIGHSCORE_PLAETZE - 1;
    if (punkte <= hs->Punktzahlen[letzter])
        return;
    // Zeros after the name, so no trace of the entry pushed out stays in the file.
    char* feld = hs->Namen[letzter];
    std::memset(feld, 0, C_HIGHSCORE_NAMENSFELD);
    std::memcpy(feld, name, ::strnlen(name, C_HIGHSCORE_NAMENSFELD - 1));
    hs->Punktzahlen[letzter] = punkte;
    SortiereHighscore(hs);
}

void SortiereHighscore(THighscore* hs)
{
    // Exchange sort: only a strictly greater score moves up, so equal scores
    // keep the order in which they entered.
    for (int durchgang = C_HIGHSCORE_PLAETZE - 1; durchgang >= 1; --durchgang) {
        for (int i = 0; i < durchgang; ++i) {
            if (hs->Punktzahlen[i + 1] > hs->Punktzahlen[i]) {
                char feld[C_HIGHSCORE_NAMENSFELD];
                std::memcpy(feld, hs->Namen[i], sizeof feld);
                std::memcpy(hs->Namen[i], hs->Namen[i + 1], sizeof feld);
                std::memcpy(hs->Namen[i + 1], feld, sizeof feld);
                const std::int32_t punkte = hs->Punktzahlen[i];
                hs->Punktzahlen[i] = hs->Punktzahlen[i + 1];
                hs->Punktzahlen[i + 1] = punkte;
            }
        }
    }
}

std::int32_t HighscorePruefsumme(const THighscore* hs)
{
    std::uint8_t bytes[C_TABELLENGROESSE];
    Kodiere(*hs, bytes);
    std::int32_t summe = 0;
    for (const std::uint8_t b : bytes)
        summe += static_cast<std::int8_t>(b);
    return summe;
}

void VerschleiereHighscore(THighscore* hs)
{
    for (auto& name : hs->Namen) {
        // Bounded by the field: a damaged file may hold a name without its zero byte.
        for (int i = 0; i < C_HIGHSCORE_NAMENSFELD && name[i] != '\0'; ++i)
            name[i] = static_cast<char>(name[i] ^ HighscoreSchluessel[i]);
    }
    const std::uint32_t schluessel = LiesLE(HighscoreSchluessel);
    for (auto& punkte : hs->Punktzahlen)
        punkte = static_cast<std::int32_t>(static_cast<std::uint32_t>(punkte) ^ schluessel);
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

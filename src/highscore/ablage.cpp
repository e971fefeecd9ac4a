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
//
// The steps live in units of their own (ablage_intern.h names them); this one
// keeps the bytes, the waiting, the rounds of a save and the public functions.
#include "ablage.h"
#include "ablage_intern.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const HighscoreDatei = "score.dat";

namespace ablage {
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

} // namespace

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

// ---- Waiting ----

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

namespace {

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
} // namespace ablage

using namespace ablage;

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

#include "datei.h"
#include "meldung.h"
#include "pruefung.h"
#include "regulaer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

enum class Lesen { Gelesen, NichtOffen, FalschePruefsumme };

// The list as the file holds it, or the empty list with the reason.
Lesen LiesListe(THighscore& hs)
{
    std::memset(&hs, 0, sizeof(THighscore));
    const int fd = OeffneListe();
    if (fd < 0)
        return Lesen::NichtOffen;
    std::uint8_t bytes[C_HIGHSCORE_DATEIGROESSE] = {};   // a short file leaves the rest zero
    LiesAlles(fd, bytes, sizeof bytes);
    ::close(fd);

    Dekodiere(bytes, hs);
    const std::int32_t gespeichert = std::int32_t(LiesLE(bytes + C_TABELLENGROESSE));
    VerschleiereHighscore(&hs);
    if (HighscorePruefsumme(&hs) != gespeichert) {
        std::memset(&hs, 0, sizeof(THighscore));
        return Lesen::FalschePruefsumme;
    }
    // Only a damaged file holds a name without its zero byte; cut it to 15
    // characters after the checksum has seen the bytes as they were.
    for (auto& name : hs.Namen)
        name[C_HIGHSCORE_NAMENSFELD - 1] = '\0';
    return Lesen::Gelesen;
}

// Games in the same folder save one after the other: each holds a lock on the
// folder while it reads, merges and writes the list, which takes milliseconds.
// The folder is locked rather than the file because saving replaces the file.
// A game that cannot get the lock in time, or where the folder cannot be
// locked, saves without it.
class OrdnerSperre {
public:
    OrdnerSperre()
        : m_fd(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        for (int versuch = 0; versuch < C_VERSUCHE; ++versuch) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_gesperrt = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            ::usleep(C_PAUSE_US);
        }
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
    static constexpr int C_PAUSE_US = 10'000;
    static constexpr int C_VERSUCHE = 300;   // three seconds at most
    int m_fd;
    bool m_gesperrt = false;
};

// The new list is written beside "score.dat" under this one name, so a save
// cut short by a crash leaves at most this file, which the next save removes.
const char* const C_NEUE_DATEI = "score.dat.neu";

enum class Ersetzen { Ersetzt, Unmoeglich, Fehlgeschlagen };

// A fresh file for the new list. Under the lock a file of that name is a
// crash's remains; without it, it may be another game's save in progress.
int ErzeugeNeueDatei(bool gesperrt)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(C_NEUE_DATEI, flags, 0666);
    if (fd < 0 && errno == EEXIST && gesperrt && ::unlink(C_NEUE_DATEI) == 0)
        fd = ::open(C_NEUE_DATEI, flags, 0666);
    return fd;
}

// The new file takes the old one's owner, group and permission bits, or the
// replacement would lock other players out of a shared list.
bool UebernimmRechte(int fd, const struct stat& alt)
{
    struct stat neu {};
    if (::fstat(fd, &neu) != 0)
        return false;
    if ((neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) && ::fchown(fd, alt.st_uid, alt.st_gid) != 0)
        return false;
    return ::fchmod(fd, alt.st_mode & 07777) == 0;
}

// Writes the 204 bytes into a new file and puts it in place of "score.dat" in
// one step, so a failure at any point leaves the old file as it was.
// Unmoeglich: no new file can take the old one's place with its rights.
Ersetzen ErsetzeDatei(const std::uint8_t* bytes, const struct stat* alt, bool gesperrt)
{
    const int fd = ErzeugeNeueDatei(gesperrt);
    if (fd < 0)
        return Ersetzen::Unmoeglich;
    if (alt && !UebernimmRechte(fd, *alt)) {
        ::close(fd);
        ::unlink(C_NEUE_DATEI);
        return Ersetzen::Unmoeglich;
    }
    bool ok = SchreibeAlles(fd, bytes, C_HIGHSCORE_DATEIGROESSE);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(C_NEUE_DATEI, HighscoreDatei) == 0;
    if (!ok) {
        ::unlink(C_NEUE_DATEI);
        return Ersetzen::Fehlgeschlagen;
    }
    // Make the rename itself durable; the new file is in place either way.
    const int ordner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return Ersetzen::Ersetzt;
}

// Overwrites the open file itself: for a list the player may write but not
// replace, as in a shared folder.
bool SchreibeAnOrt(int fd, const std::uint8_t* bytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && SchreibeAlles(fd, bytes, C_HIGHSCORE_DATEIGROESSE)
        && ::ftruncate(fd, C_HIGHSCORE_DATEIGROESSE) == 0 && ::fsync(fd) == 0;
}

// A link keeps other names pointing at the list; replacing it would cut them off.
bool IstVerknuepft()
{
    struct stat st {};
    return ::lstat(HighscoreDatei, &st) == 0 && (S_ISLNK(st.st_mode) || st.st_nlink > 1);
}

// Writes the list: into a new file that replaces the old one in one step
// where that keeps everything of the old file, else into the old file.
// A "score.dat" that cannot be opened for reading and writing is left alone.
bool SchreibeListe(const THighscore& hs, bool gesperrt)
{
    THighscore verschleiert = hs;
    const std::int32_t pruefsumme = HighscorePruefsumme(&verschleiert);
    VerschleiereHighscore(&verschleiert);
    std::uint8_t bytes[C_HIGHSCORE_DATEIGROESSE];
    Kodiere(verschleiert, bytes);
    SchreibeLE(bytes + C_TABELLENGROESSE, std::uint32_t(pruefsumme));

    const int fd = OeffneListe();
    if (fd < 0)
        return errno == ENOENT && ErsetzeDatei(bytes, nullptr, gesperrt) == Ersetzen::Ersetzt;
    struct stat alt {};
    bool ok = ::fstat(fd, &alt) == 0;
    if (ok) {
        const Ersetzen ersetzt = IstVerknuepft() ? Ersetzen::Unmoeglich : ErsetzeDatei(bytes, &alt, gesperrt);
        ok = ersetzt == Ersetzen::Ersetzt || (ersetzt == Ersetzen::Unmoeglich && SchreibeAnOrt(fd, bytes));
    }
    ::close(fd);
    return ok;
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

void SaveHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    bool ok = false;
    {
        const OrdnerSperre sperre;
        ok = SchreibeListe(*hs, sperre.Gesperrt());
    }
    // Warned after the lock is gone, so other games need not wait for the player.
    if (!ok)
        ZeigeWarnung(C_SPEICHERN_WARNUNG);
}

void SpeichereErgebnisse(THighscore* hs, const THighscoreErgebnis* ergebnisse, int anzahl)
{
    PRUEFE(hs != NULL);
    bool ok = false;
    {
        const OrdnerSperre sperre;
        // The file as it is now: another game may have saved since hs was loaded.
        THighscore aktuell;
        if (LiesListe(aktuell) == Lesen::Gelesen)
            *hs = aktuell;
        for (int i = 0; i < anzahl; ++i)
            TrageHighscoreEin(hs, ergebnisse[i].Name, ergebnisse[i].Punkte);
        ok = SchreibeListe(*hs, sperre.Gesperrt());
    }
    if (!ok)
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

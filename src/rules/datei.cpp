#include "datei.h"
#include "meldung.h"
#include "pruefung.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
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

// A fresh file beside "score.dat", so the final rename stays within one folder.
int ErzeugeTemporaer(std::string& name)
{
    static unsigned zaehler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = std::string(HighscoreDatei) + ".neu-" + std::to_string(::getpid()) + "-"
            + std::to_string(zaehler++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes the 204 bytes into a new file and puts it in place of "score.dat" in
// one step, so a failure at any point leaves the old file as it was.
bool ErsetzeDatei(const std::uint8_t* bytes, const struct stat* alt)
{
    std::string temporaer;
    const int fd = ErzeugeTemporaer(temporaer);
    if (fd < 0)
        return false;
    bool ok = true;
    if (alt)
        ok = ::fchmod(fd, alt->st_mode & 07777) == 0;   // keep the old file's permissions
    ok = ok && SchreibeAlles(fd, bytes, C_HIGHSCORE_DATEIGROESSE);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporaer.c_str(), HighscoreDatei) == 0;
    if (!ok) {
        ::unlink(temporaer.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is in place either way.
    const int ordner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return true;
}

} // namespace

void LoadHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    std::memset(hs, 0, sizeof(THighscore));

    // Read and write, as saving will: a file that cannot be written is reported here already.
    const int fd = ::open(HighscoreDatei, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        LeereListeWarnung("LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: '");
        return;
    }
    std::uint8_t bytes[C_HIGHSCORE_DATEIGROESSE] = {};   // a short file leaves the rest zero
    LiesAlles(fd, bytes, sizeof bytes);
    ::close(fd);

    Dekodiere(bytes, *hs);
    const std::int32_t gespeichert = std::int32_t(LiesLE(bytes + C_TABELLENGROESSE));
    VerschleiereHighscore(hs);
    if (HighscorePruefsumme(hs) != gespeichert) {
        LeereListeWarnung("LoadHighscore() - Ungültige Checksumme in Highscore-Datei: '");
        std::memset(hs, 0, sizeof(THighscore));
        return;
    }
    // Only a damaged file holds a name without its zero byte; cut it to 15
    // characters after the checksum has seen the bytes as they were.
    for (auto& name : hs->Namen)
        name[C_HIGHSCORE_NAMENSFELD - 1] = '\0';
}

void SaveHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    const char* warnung = "SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: '";

    // Replacing by rename would also replace a write-protected file, so the
    // old file must first prove that it may be written.
    struct stat alt {};
    bool altDa = false;
    const int fd = ::open(HighscoreDatei, O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        altDa = ::fstat(fd, &alt) == 0;
        ::close(fd);
        if (!altDa) {
            ZeigeWarnung(warnung);
            return;
        }
    } else if (errno != ENOENT) {
        ZeigeWarnung(warnung);
        return;
    }

    THighscore verschleiert = *hs;
    const std::int32_t pruefsumme = HighscorePruefsumme(&verschleiert);
    VerschleiereHighscore(&verschleiert);
    std::uint8_t bytes[C_HIGHSCORE_DATEIGROESSE];
    Kodiere(verschleiert, bytes);
    SchreibeLE(bytes + C_TABELLENGROESSE, std::uint32_t(pruefsumme));

    if (!ErsetzeDatei(bytes, altDa ? &alt : nullptr))
        ZeigeWarnung(warnung);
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

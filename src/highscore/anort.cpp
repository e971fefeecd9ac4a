// Writing into the list's file itself, where it cannot be replaced: under a
// lock on the file, or by turns in time where no lock works.
#include "ablage_intern.h"

#include <chrono>
#include <random>

#include <unistd.h>

namespace ablage {
namespace {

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

} // namespace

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

} // namespace ablage

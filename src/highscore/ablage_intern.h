// What the units that keep "score.dat" share; not part of the interface, which
// is ablage.h. The story of a save is told at the top of ablage.cpp; its steps
// live in these units:
//   ablage.cpp     reading and writing bytes, waiting and locks, the rounds of
//                  a save and its reading back, the public functions
//   fundort.cpp    which file is the player's list, along the path
//   neuedatei.cpp  the new file, its maker's machine, stale ones, its rights
//   versuch.cpp    one attempt: the results offered, the new file put in place
//   anort.cpp      writing into the file itself, taking turns where no lock works
#pragma once

#include "ablage.h"
#include "liste.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace ablage {

// ---- Bytes (ablage.cpp) ----

// Writes all through the installed SchreibFunktion; false on an error or no progress.
bool SchreibeAlles(int fd, const std::uint8_t* daten, std::size_t anzahl);

// What an open file holds from its start. Only a list that is damaged counts
// as empty; one that could not be read is no list at all, and no save may
// replace it by one that lacks its entries.
enum class Inhalt { Gueltig, Beschaedigt, Lesefehler };

bool LiesBytes(int fd, Dateibytes& bytes);
Inhalt LiesListeVon(int fd, THighscore& hs);

// Which file an entry of a folder is: device and inode.
struct Kennung {
    dev_t geraet = 0;
    ino_t knoten = 0;
    bool operator==(const Kennung&) const = default;
};

inline Kennung KennungVon(const struct stat& st)
{
    return {st.st_dev, st.st_ino};
}

std::optional<Kennung> KennungDesEintrags(const char* name);

// ---- Which file is the player's list (fundort.cpp) ----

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

void FindeListe(Liste& l);
Lesen LiesListeEinmal(THighscore& hs, Fund& fund);

// ---- Waiting (ablage.cpp) ----

// Every wait of a save together stays within this, so the window waits at
// most about three seconds, or longer where games must take turns without a
// lock (anort.cpp).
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

Gesperrt Sperre(int fd, const Frist& frist);

// ---- The new file and its rights (neuedatei.cpp) ----

// The new list under a name of this save's own, "score.dat.neu.PID@MACHINE.N".
// Made before the list is read, it tells other games that this one may still
// replace the list; it is gone when the attempt ends, and a save killed midway
// leaves it to the next save, which removes it.
class NeueDatei {
public:
    NeueDatei();
    // Also takes away the old entry, which an exchange leaves under this name.
    ~NeueDatei();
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

int RaeumeVerwaisteAufUndZaehleLaufende();
bool UebernimmRechte(int neu, int alt);

// ---- One attempt (versuch.cpp) ----

struct Speichern {
    const THighscoreErgebnis* ergebnisse;   // offered to the file's list; nullptr: liste as it is
    int anzahl;
    THighscore liste;                       // what this attempt writes
    Frist frist;
    bool angeboten = false;                 // the results were offered once: other games may have taken them over
    THighscore basis{};                     // the list they were first offered to
};

enum class Ausgang { Gespeichert, Nochmal, Fehler };

void BieteFehlendeAn(THighscore& hs, const Speichern& s);
void BieteAn(Speichern& s, const THighscore& gelesen);
bool BieteAnDatei(Speichern& s, int basis);
Ausgang SchreibeListe(Speichern& s);

// ---- Writing in place (anort.cpp) ----

Ausgang SchreibeAnOrt(int fd, Speichern& s);

} // namespace ablage

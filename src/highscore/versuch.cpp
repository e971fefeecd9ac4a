// One attempt at saving: the results offered to the list as read, the new
// file written and put in the list's place, and which way the list found is
// written.
#include "ablage_intern.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ablage {
namespace {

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

} // namespace

// ---- One attempt ----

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

namespace {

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

} // namespace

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

namespace {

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

} // namespace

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

} // namespace ablage

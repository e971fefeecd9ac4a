// Runs one highscore operation in the current folder, so the tests can run it
// as another user, bound it by a timeout, or kill it.
//   datei_helfer load      loads and prints the table
//   datei_helfer save      saves the list with the single entry "Neu", 4711 points
//   datei_helfer dauer     saves two lists in turn until killed; "bereit" after the first
//   datei_helfer nullload  calls LoadHighscore without a table
//   datei_helfer nullsave  calls SaveHighscore without a table
//   datei_helfer ende NAME PUNKTE ...
//                          ends a game when standard input closes, so that tests
//                          can end several at once: loads the list, then offers
//                          the results
//   datei_helfer ende-ohne-flock NAME PUNKTE ...
//                          the same where no file can be locked, as on some
//                          network folders
//   datei_helfer ende-anhalten NAME PUNKTE ...
//                          ends a game at once, but halts its save just before
//                          it writes its new file: "angehalten" then, and the
//                          save goes on when standard input closes
// Output on stdout, records ended by a zero byte: "M" + kind digit + text for
// every message, "T" + name + tab + points for each rank after loading.
#include "ablage.h"
#include "datei.h"
#include "meldung.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Saves forever, so that a kill can come at any moment of a save.
[[noreturn]] void SpeichereImmerWieder()
{
    THighscore eins{};
    TrageHighscoreEin(&eins, "Eins", 111);
    THighscore zwei{};
    TrageHighscoreEin(&zwei, "Zwei", 222);
    TrageHighscoreEin(&zwei, "Drei", 33);
    SaveHighscore(&eins);
    std::printf("bereit%c", '\0');
    std::fflush(stdout);
    for (;;) {
        THighscore a = eins;
        SaveHighscore(&a);
        THighscore b = zwei;
        SaveHighscore(&b);
    }
}

int KeinFlock(int, int)
{
    errno = ENOLCK;
    return -1;
}

void WarteAufEnde()
{
    while (std::fgetc(stdin) != EOF) {
    }
}

bool IstNeueDatei(int fd)
{
    char pfad[PATH_MAX];
    const std::string fdpfad = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(fdpfad.c_str(), pfad, sizeof pfad - 1);
    return n > 0 && std::string(pfad, std::size_t(n)).find("/score.dat.neu.") != std::string::npos;
}

// Halts before the first write into a new file, while that file is named.
long SchreibeNachHalt(int fd, const void* daten, std::size_t anzahl)
{
    static bool angehalten = false;
    if (!angehalten && IstNeueDatei(fd)) {
        angehalten = true;
        std::printf("angehalten%c", '\0');
        std::fflush(stdout);
        WarteAufEnde();
    }
    return static_cast<long>(::write(fd, daten, anzahl));
}

// The end of a game with the results given as name and points pairs.
int BeendeSpiel(int argc, char** argv, bool sofort)
{
    if (!sofort)
        WarteAufEnde();
    std::vector<THighscoreErgebnis> ergebnisse;
    for (int i = 2; i + 1 < argc; i += 2)
        ergebnisse.push_back({argv[i], std::int32_t(std::atoi(argv[i + 1]))});
    THighscore hs{};
    LoadHighscore(&hs);
    SpeichereErgebnisse(&hs, ergebnisse.data(), int(ergebnisse.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    SetzeMeldungsFunktion([](const std::string& text, MeldungsArt art, Knoepfe) {
        std::printf("M%d%s%c", static_cast<int>(art), text.c_str(), '\0');
        return Antwort::Ok;
    });
    const char* was = argv[1];
    if (std::strcmp(was, "ende-ohne-flock") == 0)
        SetzeSperrFunktion(KeinFlock);
    const bool anhalten = std::strcmp(was, "ende-anhalten") == 0;
    if (anhalten)
        SetzeSchreibFunktion(SchreibeNachHalt);
    if (std::strncmp(was, "ende", 4) == 0)
        return BeendeSpiel(argc, argv, anhalten);
    if (argc != 2)
        return 2;
    THighscore hs{};
    if (std::strcmp(was, "load") == 0) {
        LoadHighscore(&hs);
        for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
            std::printf("T%.16s\t%d%c", hs.Namen[i], static_cast<int>(hs.Punktzahlen[i]), '\0');
    } else if (std::strcmp(was, "save") == 0) {
        TrageHighscoreEin(&hs, "Neu", 4711);
        SaveHighscore(&hs);
    } else if (std::strcmp(was, "dauer") == 0) {
        SpeichereImmerWieder();
    } else if (std::strcmp(was, "nullload") == 0) {
        LoadHighscore(nullptr);
    } else if (std::strcmp(was, "nullsave") == 0) {
        SaveHighscore(nullptr);
    } else {
        return 2;
    }
    return 0;
}

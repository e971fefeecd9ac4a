// Writes the empty highscore list that the launcher gives a new player's
// folder: saved by the game's own rules, so that it is exactly the file the
// game would write, checksum included.
//     leere_liste ZIEL
#include "datei.h"
#include "meldung.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: leere_liste ZIEL\n");
        return 2;
    }
    const fs::path ziel = fs::absolute(argv[1]);
    // The rules save "score.dat" in the working folder: a fresh one beside
    // the target, so that the list is moved there in one step.
    std::string vorlage = (ziel.parent_path() / ".leere-liste-XXXXXX").string();
    if (!::mkdtemp(vorlage.data())) {
        std::perror(vorlage.c_str());
        return 1;
    }
    const fs::path ordner = vorlage;
    bool gewarnt = false;
    SetzeMeldungsFunktion([&gewarnt](const std::string& text, MeldungsArt, Knoepfe) {
        std::fprintf(stderr, "%s\n", text.c_str());
        gewarnt = true;
        return Antwort::Ok;
    });
    std::error_code fehler;
    if (::chdir(ordner.c_str()) == 0) {
        THighscore leer {};
        SaveHighscore(&leer);
        if (!gewarnt)
            fs::rename(ordner / HighscoreDatei, ziel, fehler);
    } else {
        std::perror(ordner.c_str());
        gewarnt = true;
    }
    if (fehler)
        std::fprintf(stderr, "%s: %s\n", ziel.c_str(), fehler.message().c_str());
    std::error_code aufraeumen;
    fs::remove_all(ordner, aufraeumen);
    return gewarnt || fehler ? 1 : 0;
}

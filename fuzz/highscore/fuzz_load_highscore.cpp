// Loads whatever bytes the fuzzer makes as "score.dat" and checks that the
// table that comes back is well formed: every name ends within its field.
#include "datei.h"
#include "meldung.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

std::string ordner;

void Aufraeumen()
{
    std::remove((ordner + "/score.dat").c_str());
    ::rmdir(ordner.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char muster[] = "/tmp/wurfolino-fuzz-XXXXXX";
    if (!::mkdtemp(muster) || ::chdir(muster) != 0) {
        std::perror("temporary folder");
        std::abort();
    }
    ordner = muster;
    std::atexit(Aufraeumen);
    SetzeMeldungsFunktion([](const std::string&, MeldungsArt, Knoepfe) { return Antwort::Ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::FILE* f = std::fopen("score.dat", "wb");
    if (!f)
        std::abort();
    if (groesse > 0 && std::fwrite(daten, 1, groesse, f) != groesse)
        std::abort();
    std::fclose(f);

    THighscore hs;
    std::memset(&hs, 0xA5, sizeof hs);   // loading must overwrite every byte
    LoadHighscore(&hs);
    for (const auto& name : hs.Namen)
        if (!std::memchr(name, 0, C_HIGHSCORE_NAMENSFELD))
            std::abort();
    return 0;
}

#include "pruefung.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

PruefungsFunktion& Funktion()
{
    static PruefungsFunktion funktion;
    return funktion;
}

std::string OhneOrdner(const std::string& pfad)
{
    const std::size_t schraegstrich = pfad.find_last_of("/\\");
    return schraegstrich == std::string::npos ? pfad : pfad.substr(schraegstrich + 1);
}

} // namespace

void PruefungFehlgeschlagen(const char* ausdruck, const char* datei, int zeile, const char* funktion)
{
    // Standard error first, in the C library's words: it is written even if
    // showing the check fails.
    std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", datei, zeile, funktion, ausdruck);
    std::fflush(stderr);
    // A check that fails again while the first one is shown ends the program at once.
    static bool gezeigt = false;
    if (Funktion() && !std::exchange(gezeigt, true))
        Funktion()(ausdruck, OhneOrdner(datei), zeile);
    std::abort();
}

PruefungsFunktion SetzePruefungsFunktion(PruefungsFunktion funktion)
{
    return std::exchange(Funktion(), std::move(funktion));
}

/*
 * Routes each message through one replaceable function, with standard error as the fallback.
 */
#include "meldung.h"

#include <cstdio>
#include <utility>

namespace {

MeldungsFunktion& Funktion()
{
    // Built on first use, so installing works even during static initialisation of other files.
    static MeldungsFunktion funktion;
    return funktion;
}

} // namespace

Antwort ZeigeMeldung(const std::string& text, MeldungsArt art, Knoepfe knoepfe)
{
    if (Funktion())
        return Funktion()(text, art, knoepfe);
    std::fprintf(stderr, "%s\n", text.c_str());
    return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
}

MeldungsFunktion SetzeMeldungsFunktion(MeldungsFunktion funktion)
{
    return std::exchange(Funktion(), std::move(funktion));
}

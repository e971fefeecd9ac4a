// The computer's strategy, worked out offline: the exact worth of every
// state between turns, and the compact table of worths that the game ships,
// fitted to it. Run by hand (see README):
//   strategie exakt EXAKT.bin               solve every state (about 270 MB)
//   strategie pruefe EXAKT.bin SPIELE       play with the exact worths
//   strategie passe EXAKT.bin ZIEL.cpp [SPIELE [GRUND]]
//                                           fit the table and write its source
#include "anpassung.h"
#include "exakt.h"
#include "wertmodell.h"
#include "zugrechner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Exakt(const char* datei)
{
    TExakt e;
    RechneExakt(e, 2);
    std::printf("expected total with best play: %.3f (17+4 pays %.4f x the stake)\n", e(0, 0, true),
                zugrechner::Wert17und4());
    std::printf("without the bonus die: %.3f\n", e(0, 0, false));
    SpeichereExakt(e, datei);
    return 0;
}

bool Lade(TExakt& e, const char* datei)
{
    if (LadeExakt(e, datei))
        return true;
    std::fprintf(stderr, "cannot read %s; run strategie exakt first\n", datei);
    return false;
}

int Pruefe(const char* datei, int spiele)
{
    TExakt e;
    if (!Lade(e, datei))
        return 1;
    const TMessung m = Miss(std::cref(e), spiele, 1);
    std::printf("best play, %d games: mean %.2f, spread %.2f (expected %.3f)\n", spiele, m.mittel, m.streuung,
                e(0, 0, true));
    return 0;
}

struct TGespeichert {
    std::vector<std::uint16_t> werte;
    float basis = 0, schritt = 0;
};

// 16-bit steps between the smallest and the largest worth.
TGespeichert Runde(const std::vector<float>& v)
{
    TGespeichert g;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    g.basis = *lo;
    g.schritt = std::max(1e-6f, (*hi - *lo) / 65535.0f);
    for (float x : v)
        g.werte.push_back(static_cast<std::uint16_t>(std::lround((x - g.basis) / g.schritt)));
    return g;
}

std::vector<float> Zurueck(const TGespeichert& g)
{
    std::vector<float> v;
    for (std::uint16_t x : g.werte)
        v.push_back(g.basis + g.schritt * x);
    return v;
}

void SchreibeFeld(std::FILE* f, const char* name, const TGespeichert& g)
{
    std::fprintf(f, "const std::uint16_t %s[] = {", name);
    for (std::size_t i = 0; i < g.werte.size(); ++i)
        std::fprintf(f, "%s%u,", i % 16 == 0 ? "\n" : "", g.werte[i]);
    std::fprintf(f, "\n};\n");
}

void Schreibe(const char* ziel, const TGespeichert& unten, const TGespeichert& oben)
{
    std::FILE* f = std::fopen(ziel, "w");
    std::fprintf(f, "// Written by tools/strategie (strategie passe); do not edit.\n"
                    "#include \"wertetabelle.h\"\n\nnamespace wertetabelle {\nnamespace {\n");
    SchreibeFeld(f, "unten", unten);
    SchreibeFeld(f, "oben", oben);
    std::fprintf(f, "static_assert(sizeof(unten) / sizeof(unten[0]) == wertmodell::GROESSE_UNTEN);\n"
                    "static_assert(sizeof(oben) / sizeof(oben[0]) == wertmodell::GROESSE_OBEN);\n"
                    "} // namespace\n");
    std::fprintf(f, "const TTeil Unten{unten, %.9gf, %.9gf};\n", unten.basis, unten.schritt);
    std::fprintf(f, "const TTeil Oben{oben, %.9gf, %.9gf};\n} // namespace wertetabelle\n", oben.basis, oben.schritt);
    std::fclose(f);
}

int Passe(const char* datei, const char* ziel, int spiele, float grund)
{
    TExakt e;
    if (!Lade(e, datei))
        return 1;
    // Where best play goes, the fit matters most.
    std::vector<float> besuche(e.wert.size(), 0.0f);
    if (spiele > 0)
        Miss(std::cref(e), spiele, 7, &besuche);
    TModell m;
    m.indexUnten = [](std::uint32_t b, int, bool x) { return wertmodell::IndexUnten(b, x); };
    m.indexOben = [](std::uint32_t b, int o, bool) { return wertmodell::IndexOben(b, o); };
    m.unten.assign(wertmodell::GROESSE_UNTEN, 0.0f);
    m.oben.assign(wertmodell::GROESSE_OBEN, 0.0f);
    Passe(m, e, spiele > 0 ? &besuche : nullptr, grund, 8);
    const TGespeichert unten = Runde(m.unten), oben = Runde(m.oben);
    m.unten = Zurueck(unten);
    m.oben = Zurueck(oben);
    std::printf("fitted worth of a new card: %.3f (exact %.3f)\n", m(0, 0, true), e(0, 0, true));
    const TMessung g = Miss(std::cref(m), 10000, 1);
    std::printf("fitted table, 10000 games: mean %.2f, spread %.2f\n", g.mittel, g.streuung);
    Schreibe(ziel, unten, oben);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string was = argc > 1 ? argv[1] : "";
    if (was == "exakt" && argc == 3)
        return Exakt(argv[2]);
    if (was == "pruefe" && argc == 4)
        return Pruefe(argv[2], std::atoi(argv[3]));
    if (was == "passe" && argc >= 4 && argc <= 6)
        return Passe(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 0,
                     argc > 5 ? static_cast<float>(std::atof(argv[5])) : 1.0f);
    std::fprintf(stderr, "usage: strategie exakt EXAKT.bin | pruefe EXAKT.bin SPIELE |"
                         " passe EXAKT.bin ZIEL.cpp [SPIELE [GRUND]]\n");
    return 2;
}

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
    std::vector<std::uint32_t> werte;
    float basis = 0, schritt = 0;
};

// Steps of `bits` bits between the smallest and the largest worth.
TGespeichert Runde(const std::vector<float>& v, int bits)
{
    TGespeichert g;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    g.basis = *lo;
    g.schritt = std::max(1e-6f, (*hi - *lo) / static_cast<float>((1u << bits) - 1));
    for (float x : v)
        g.werte.push_back(static_cast<std::uint32_t>(std::lround((x - g.basis) / g.schritt)));
    return g;
}

std::vector<float> Zurueck(const TGespeichert& g)
{
    std::vector<float> v;
    for (std::uint32_t x : g.werte)
        v.push_back(g.basis + g.schritt * static_cast<float>(x));
    return v;
}

void SchreibeFeld(std::FILE* f, const char* typ, const char* name, const TGespeichert& g)
{
    std::fprintf(f, "const std::%s %s[] = {", typ, name);
    for (std::size_t i = 0; i < g.werte.size(); ++i)
        std::fprintf(f, "%s%u,", i % 16 == 0 ? "\n" : "", g.werte[i]);
    std::fprintf(f, "\n};\n");
}

void SchreibeTeil(std::FILE* f, const char* typ, const char* name, const char* feld, const TGespeichert& g)
{
    std::fprintf(f, "const TTeil<std::%s> %s{%s, %#.9gf, %#.9gf};\n", typ, name, feld, g.basis, g.schritt);
}

void Schreibe(const char* ziel, const TGespeichert& unten, const TGespeichert& bonus, const TGespeichert& oben)
{
    std::FILE* f = std::fopen(ziel, "w");
    std::fprintf(f, "// Written by tools/strategie (strategie passe); do not edit.\n"
                    "#include \"wertetabelle.h\"\n\nnamespace wertetabelle {\nnamespace {\n");
    SchreibeFeld(f, "uint16_t", "unten", unten);
    SchreibeFeld(f, "uint8_t", "bonus", bonus);
    SchreibeFeld(f, "uint16_t", "oben", oben);
    std::fprintf(f, "static_assert(sizeof(unten) / sizeof(unten[0]) == wertmodell::GROESSE_UNTEN);\n"
                    "static_assert(sizeof(bonus) == wertmodell::GROESSE_UNTEN);\n"
                    "static_assert(sizeof(oben) / sizeof(oben[0]) == wertmodell::GROESSE_OBEN);\n"
                    "} // namespace\n");
    SchreibeTeil(f, "uint16_t", "Unten", "unten", unten);
    SchreibeTeil(f, "uint8_t", "Bonus", "bonus", bonus);
    SchreibeTeil(f, "uint16_t", "Oben", "oben", oben);
    std::fprintf(f, "} // namespace wertetabelle\n");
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
    m.indexUnten = [](std::uint32_t b, int, bool x) { return wertmodell::IndexUnten(b) * 2 + (x ? 1 : 0); };
    m.indexOben = [](std::uint32_t b, int o, bool x) { return wertmodell::IndexOben(b, o, x); };
    m.unten.assign(wertmodell::GROESSE_UNTEN * 2, 0.0f);
    m.oben.assign(wertmodell::GROESSE_OBEN, 0.0f);
    Passe(m, e, spiele > 0 ? &besuche : nullptr, grund, 8);
    // The lower part as its worth without the bonus die and what the die adds.
    std::vector<float> ohne, dazu;
    for (std::size_t i = 0; i < wertmodell::GROESSE_UNTEN; ++i) {
        ohne.push_back(m.unten[2 * i]);
        dazu.push_back(m.unten[2 * i + 1] - m.unten[2 * i]);
    }
    const TGespeichert unten = Runde(ohne, 16), bonus = Runde(dazu, 8), oben = Runde(m.oben, 16);
    std::printf("the bonus die adds %.3f to %.3f points, in steps of %.4f\n", bonus.basis,
                bonus.basis + 255 * bonus.schritt, bonus.schritt);
    ohne = Zurueck(unten);
    dazu = Zurueck(bonus);
    for (std::size_t i = 0; i < wertmodell::GROESSE_UNTEN; ++i) {
        m.unten[2 * i] = ohne[i];
        m.unten[2 * i + 1] = ohne[i] + dazu[i];
    }
    m.oben = Zurueck(oben);
    std::printf("fitted worth of a new card: %.3f (exact %.3f)\n", m(0, 0, true), e(0, 0, true));
    const TMessung g = Miss(std::cref(m), 10000, 1);
    std::printf("fitted table, 10000 games: mean %.2f, spread %.2f\n", g.mittel, g.streuung);
    Schreibe(ziel, unten, bonus, oben);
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

/*
 * Fits a table made of two added parts to the exact worths, and measures a strategy by playing it.
 * The fit walks the reachable states and overwrites the model's two vectors, whose sizes and index
 * functions must be set beforehand. The measurement can count the states its games pass, and those
 * counts can serve as weights for the fit.
 */
#include "anpassung.h"

#include "alleinspiel.h"
#include "zufall.h"

#include <cmath>
#include <cstdio>
#include <memory>

using namespace zugrechner;

namespace {

// Calls f(belegt, oben, bonus, index) for every reachable state.
template <class F>
void JedeLage(const TExakt& e, F f)
{
    for (std::uint32_t belegt = 0; belegt < (1u << ANZAHL_FELDER); ++belegt)
        for (int oben = 0; oben < 64; ++oben)
            if (e.Erreichbar(belegt, oben))
                for (int b = 0; b < 2; ++b)
                    f(belegt, oben, b == 1, TExakt::Index(belegt, oben, b == 1));
}

} // namespace

void Passe(TModell& m, const TExakt& e, const std::vector<float>* gewicht, float grund, int runden)
{
    std::vector<double> summe, last;
    // Each cell becomes the weighted mean of what the other part leaves over: leftovers 60 and 66
    // with weights 1 and 3 give (60 + 198) / 4 = 64.5. A cell without weight becomes 0.
    auto teil = [&](std::vector<float>& ziel, const std::vector<float>& anderer, auto indexZiel, auto indexAnderer) {
        summe.assign(ziel.size(), 0);
        last.assign(ziel.size(), 0);
        JedeLage(e, [&](std::uint32_t belegt, int oben, bool b, std::size_t i) {
            const double g = grund + (gewicht ? (*gewicht)[i] : 0.0f);
            const std::size_t k = indexZiel(belegt, oben, b);
            summe[k] += g * (e.wert[i] - anderer[indexAnderer(belegt, oben, b)]);
            last[k] += g;
        });
        for (std::size_t k = 0; k < ziel.size(); ++k)
            ziel[k] = last[k] > 0 ? static_cast<float>(summe[k] / last[k]) : 0.0f;
    };
    // Alternating means: each part fits what the other leaves over.
    for (int r = 0; r < runden; ++r) {
        teil(m.unten, m.oben, m.indexUnten, m.indexOben);
        teil(m.oben, m.unten, m.indexOben, m.indexUnten);
    }
}

TMessung Miss(const TFolgewert& folge, int spiele, std::uint32_t saat, std::vector<float>* besuche)
{
    auto z = std::make_unique<TZugWerte>();
    TLage letzte{~0u, 0, false};
    const TZugWahl wahl = [&](const TSpieler& s, const TWurfStatus& wurf) {
        const TLage lage = LageVon(s);
        // Further choices in the same state reuse the solved turn, so besuche counts it once. The
        // all-ones start value makes the first call solve.
        if (lage.belegt != letzte.belegt || lage.oben != letzte.oben || lage.bonus != letzte.bonus) {
            LoeseZug(lage, folge, *z);
            letzte = lage;
            if (besuche)
                (*besuche)[TExakt::Index(lage.belegt, lage.oben, lage.bonus)] += 1;
        }
        return ZugAus(*z, s, wurf);
    };
    SetzeZufallsStart(saat);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < spiele; ++i) {
        const double x = SpieleAllein(wahl).summe;
        s1 += x;
        s2 += x * x;
    }
    TMessung m;
    m.mittel = s1 / spiele;
    // Rounding can push the difference just below zero, hence the max. Totals of 200 and 300 give
    // 65000 - 62500 = 2500, a spread of 50.
    m.streuung = std::sqrt(std::max(0.0, s2 / spiele - m.mittel * m.mittel));
    return m;
}

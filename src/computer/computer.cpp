#include "computer.h"

#include "berechne.h"
#include "wertetabelle.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace zugrechner;

namespace {

// The row of Eintraege that holds a scoring entry's slot.
int EintragZuFeld(int feld)
{
    for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
        if (Eintraege[static_cast<std::size_t>(i)].Slot == feld)
            return i;
    return -1;
}

bool Gewuerfelt(const TWurfStatus& wurf)
{
    return std::all_of(wurf.Wuerfel.begin(), wurf.Wuerfel.end(), [](std::int32_t w) { return w >= 1 && w <= 6; });
}

// The positions to keep so that the kept dice are the set `teil`.
std::array<bool, C_ANZAHL_WUERFEL> Positionen(const TWurfStatus& wurf, int teil)
{
    std::array<int, 7> augen = TeilAugen(teil);
    std::array<bool, C_ANZAHL_WUERFEL> halten{};
    for (std::size_t i = 0; i < halten.size(); ++i) {
        int& rest = augen[static_cast<std::size_t>(wurf.Wuerfel[i])];
        halten[i] = rest > 0;
        rest -= halten[i] ? 1 : 0;
    }
    return halten;
}

// The best set to keep of the dice `wurf` (index), by the expected worths `werte`.
int BesterTeil(int wurf, const std::array<float, ANZAHL_TEILE>& werte)
{
    std::array<std::int16_t, 32> teile{};
    const int n = Teilmengen(wurf, teile);
    int best = teile[0];
    for (int i = 1; i < n; ++i)
        if (werte[static_cast<std::size_t>(teile[static_cast<std::size_t>(i)])] > werte[static_cast<std::size_t>(best)])
            best = teile[static_cast<std::size_t>(i)];
    return best;
}

TComputerZug Eintrag(const TZugWerte& z, int b, int d, double bisher)
{
    TComputerZug zug;
    zug.art = TComputerZug::Art::Eintragen;
    zug.eintrag = EintragZuFeld(z.besterEintrag[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)]);
    zug.erwartung = bisher + z.eintrag[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)];
    return zug;
}

// States with this few entries left are worth what an exact search of the
// rest of the game gives; a turn with one more left is solved over them.
constexpr int ENDSPIEL = 5;

// Exact worths of states near the end of a game, each solved once.
class TEndspiel {
public:
    float Wert(std::uint32_t belegt, int oben, bool bonus)
    {
        constexpr std::uint32_t alle = (1u << ANZAHL_FELDER) - 1;
        if (belegt == alle)
            return 0;
        oben = Oben(belegt, oben);
        if (const auto i = gemerkt_.find(Schluessel(belegt, oben, bonus)); i != gemerkt_.end())
            return i->second;
        // One table of the turn per depth: the solver asks for later states first.
        const std::size_t tiefe = static_cast<std::size_t>(std::popcount(alle & ~belegt));
        while (zuege_.size() <= tiefe)
            zuege_.push_back(std::make_unique<TZugWerte>());
        const TZugWerte& z = *zuege_[tiefe];
        LoeseZug(TLage{belegt, oben, bonus},
                 [this](std::uint32_t b, int o, bool x) { return Wert(b, o, x); }, *zuege_[tiefe]);
        // With the bonus die, the same solution also tells the worth without it.
        gemerkt_[Schluessel(belegt, oben, false)] = z.behalten[0][2][ANZAHL_TEILE - 1];
        return gemerkt_[Schluessel(belegt, oben, bonus)] = z.start;
    }
    // Bounds the memory over many games: about 2 MB at most.
    void Begrenze()
    {
        if (gemerkt_.size() > 50000)
            gemerkt_.clear();
    }

private:
    // The upper sum where it still matters; 0 where the bonus is decided
    // (no upper entry open, or too little left to reach 63).
    static int Oben(std::uint32_t belegt, int oben)
    {
        int moeglich = 0;
        for (int feld = 0; feld < 6; ++feld)
            moeglich += belegt & (1u << feld) ? 0 : 5 * (feld + 1);
        return oben < OBEN_VOLL && oben + moeglich < OBEN_VOLL ? 0 : oben;
    }

    static std::uint32_t Schluessel(std::uint32_t belegt, int oben, bool bonus)
    {
        return (belegt << 7) | (static_cast<std::uint32_t>(oben) << 1) | (bonus ? 1u : 0u);
    }

    std::unordered_map<std::uint32_t, float> gemerkt_;
    std::vector<std::unique_ptr<TZugWerte>> zuege_;
};

} // namespace

TLage LageVon(const TSpieler& s)
{
    TLage lage;
    for (const TEintrag& e : Eintraege)
        if (e.Regel != nullptr && s.Belegt[static_cast<std::size_t>(e.Flag)])
            lage.belegt |= 1u << e.Slot;
    lage.oben = std::min(OBEN_VOLL, static_cast<int>(SummeOben(s)));
    lage.bonus = s.Belegt[C_FLAG_BONUSWUERFEL] == 0;
    return lage;
}

TComputerZug ZugAus(const TZugWerte& z, const TSpieler& s, const TWurfStatus& wurf)
{
    const double bisher = SummeGesamt(s);
    const int b = s.Belegt[C_FLAG_BONUSWUERFEL] == 0 ? 1 : 0;
    TComputerZug zug;
    if (!Gewuerfelt(wurf)) { // start of the turn: roll all five
        zug.erwartung = bisher + z.start;
        return zug;
    }
    const int d = WurfIndex(wurf.Wuerfel.data());
    const int rest = std::clamp(3 - static_cast<int>(wurf.AnzahlWuerfe), 0, 3);
    if (rest == 0 && b == 0)
        return Eintrag(z, 0, d, bisher);
    // With no rolls left, the bonus die is the only roll; after it, only the entry.
    const auto& werte = rest == 0 ? z.behalten[0][0] : z.behalten[static_cast<std::size_t>(b)][static_cast<std::size_t>(rest - 1)];
    const int teil = BesterTeil(d, werte);
    const float wert = werte[static_cast<std::size_t>(teil)];
    // Entering now is as good as keeping all five and rolling on.
    if (TeilGroesse(teil) == 5 || (rest == 0 && z.eintrag[1][static_cast<std::size_t>(d)] >= wert))
        if (z.eintrag[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)] >= wert - 1e-3f)
            return Eintrag(z, b, d, bisher);
    zug.art = rest == 0 ? TComputerZug::Art::BonusWuerfel : TComputerZug::Art::Wuerfeln;
    zug.behalten = Positionen(wurf, teil);
    zug.erwartung = bisher + wert;
    return zug;
}

namespace {

// The Meister's worths and its last solved turn, one set per thread: a turn
// asks several times for the same state, and the end game's exact worths
// serve every later turn of the game.
struct TMeister {
    TEndspiel ende;
    TLage lage;
    bool gueltig = false;
    TZugWerte z;

    float Wert(std::uint32_t belegt, int oben, bool bonus)
    {
        if (std::popcount(~belegt & ((1u << ANZAHL_FELDER) - 1)) <= ENDSPIEL)
            return ende.Wert(belegt, oben, bonus);
        return wertetabelle::Wert(belegt, oben, bonus);
    }

    const TZugWerte& Loese(const TLage& neu)
    {
        if (gueltig && neu.belegt == lage.belegt && neu.oben == lage.oben && neu.bonus == lage.bonus)
            return z;
        ende.Begrenze();
        LoeseZug(neu, [this](std::uint32_t b, int o, bool x) { return Wert(b, o, x); }, z);
        lage = neu;
        gueltig = true;
        return z;
    }
};

TMeister& Meister()
{
    thread_local std::unique_ptr<TMeister> meister;
    if (!meister)
        meister = std::make_unique<TMeister>();
    return *meister;
}

} // namespace

float MeisterWert(std::uint32_t belegt, int oben, bool bonus)
{
    return Meister().Wert(belegt, oben, bonus);
}

const TZugWerte& MeisterLoesung(const TLage& lage)
{
    return Meister().Loese(lage);
}

TComputerZug BesterZug(const TSpieler& s, const TWurfStatus& wurf)
{
    return ZugAus(MeisterLoesung(LageVon(s)), s, wurf);
}

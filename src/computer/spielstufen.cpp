// The two levels below Meister. Neither throws dice away at random: each
// plays by rules a person of that strength follows, so that the same seed
// plays the same game.
#include "computer.h"

#include "berechne.h"

#include <algorithm>
#include <memory>

using namespace zugrechner;

namespace {

constexpr int GROSSE_STRASSE = 10, KLEINE_STRASSE = 9, FULL_HOUSE = 8, PENTOLO = 11;

bool Offen(const TSpieler& s, int feld)
{
    for (const TEintrag& e : Eintraege)
        if (e.Slot == feld)
            return s.Belegt[static_cast<std::size_t>(e.Flag)] == 0;
    return false;
}

int Zeile(int feld)
{
    for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
        if (Eintraege[static_cast<std::size_t>(i)].Slot == feld)
            return i;
    return -1;
}

TComputerZug Eintragen(int feld, double erwartung)
{
    TComputerZug z;
    z.art = TComputerZug::Art::Eintragen;
    z.eintrag = Zeile(feld);
    z.erwartung = erwartung;
    return z;
}

// What a practised player expects of an entry played for in one turn: the
// turn solved for that entry's points alone, once for each entry.
const std::array<float, ANZAHL_FELDER>& Durchschnitt()
{
    static const std::array<float, ANZAHL_FELDER> werte = [] {
        std::array<float, ANZAHL_FELDER> w{};
        auto z = std::make_unique<TZugWerte>();
        for (int feld = 0; feld < ANZAHL_FELDER; ++feld) {
            const TLage lage{((1u << ANZAHL_FELDER) - 1) & ~(1u << feld), OBEN_VOLL, false};
            LoeseZug(lage, [](std::uint32_t, int, bool) { return 0.0f; }, *z);
            w[static_cast<std::size_t>(feld)] = z->start;
        }
        return w;
    }();
    return werte;
}

// Fortgeschritten's worth of a state after the turn: the average of each open
// entry, and the upper bonus as long as the upper sum is not more than a few
// points behind three of each face, as a hopeful player counts it. The bonus
// die is worth nothing to it: it takes it at the first roll that it helps.
float FesterWert(std::uint32_t belegt, int oben, bool)
{
    const auto& schnitt = Durchschnitt();
    float w = 0;
    int par = 0, offenOben = 0;
    for (int feld = 0; feld < ANZAHL_FELDER; ++feld) {
        if (belegt & (1u << feld))
            continue;
        w += schnitt[static_cast<std::size_t>(feld)];
        if (feld < 6) {
            par += 3 * (feld + 1);
            ++offenOben;
        }
    }
    if (offenOben > 0 && oben < OBEN_VOLL) {
        // Counted in full while on three of each face, lost five points behind.
        const float vorsprung = static_cast<float>(oben + par - OBEN_VOLL);
        w += BONUS_OBEN * std::clamp(1.0f + vorsprung / 5.0f, 0.0f, 1.0f);
    }
    return w;
}

TComputerZug Fortgeschritten(const TSpieler& s, const TWurfStatus& wurf)
{
    struct TLetzter {
        TLage lage;
        bool gueltig = false;
        TZugWerte z;
    };
    thread_local std::unique_ptr<TLetzter> letzter;
    if (!letzter)
        letzter = std::make_unique<TLetzter>();
    const TLage lage = LageVon(s);
    if (!letzter->gueltig || lage.belegt != letzter->lage.belegt || lage.oben != letzter->lage.oben ||
        lage.bonus != letzter->lage.bonus) {
        LoeseZug(lage, FesterWert, letzter->z);
        letzter->lage = lage;
        letzter->gueltig = true;
    }
    return ZugAus(letzter->z, s, wurf);
}

// The longest run of faces in the dice, from its lowest face: {length, start}.
std::pair<int, int> LaengsteFolge(const std::array<int, 7>& anzahl)
{
    std::pair<int, int> best{0, 1};
    for (int von = 1; von <= 6; ++von) {
        int n = 0;
        while (von + n <= 6 && anzahl[static_cast<std::size_t>(von + n)] > 0)
            ++n;
        if (n > best.first)
            best = {n, von};
    }
    return best;
}

// Anfaenger's entry: the most points now, against a rough idea of what each
// entry is good for, without a thought for the upper bonus.
int AnfaengerEintrag(const TSpieler& s, const TWurfStatus& wurf)
{
    // Roughly what a beginner hopes for from each entry; an entry scoring less
    // than that now feels like a waste, Abgezogen is where low dice go.
    static constexpr std::array<float, ANZAHL_FELDER> hoffnung{
        2, 4, 6, 8, 10, 12, 18, 12, 15, 20, 20, 15, 22, -12, 28, 20, 14, 30, 12};
    const int d = WurfIndex(wurf.Wuerfel.data());
    int best = -1;
    float bestWert = -1e9f;
    for (int feld = 0; feld < ANZAHL_FELDER; ++feld) {
        if (!Offen(s, feld))
            continue;
        const float wert = Punkte(feld, d) - 0.5f * hoffnung[static_cast<std::size_t>(feld)];
        if (wert > bestWert) {
            bestWert = wert;
            best = feld;
        }
    }
    return best;
}

TComputerZug Anfaenger(const TSpieler& s, const TWurfStatus& wurf)
{
    const double bisher = SummeGesamt(s);
    TComputerZug zug;
    zug.erwartung = bisher;
    // The first roll of the turn; after the bonus die gave a roll back, the
    // dice stand and the turn goes on from them.
    if (std::any_of(wurf.Wuerfel.begin(), wurf.Wuerfel.end(), [](int w) { return w < 1 || w > 6; }))
        return zug;
    std::array<int, 7> anzahl{};
    for (int w : wurf.Wuerfel)
        ++anzahl[static_cast<std::size_t>(w)];
    const int d = WurfIndex(wurf.Wuerfel.data());
    const bool letzter = wurf.AnzahlWuerfe >= 3;
    const bool bonusDa = s.Belegt[C_FLAG_BONUSWUERFEL] == 0;
    // What the dice obviously make is taken at once.
    for (const int feld : {PENTOLO, GROSSE_STRASSE, KLEINE_STRASSE, FULL_HOUSE})
        if (Offen(s, feld) && Punkte(feld, d) > 0 && !(feld == KLEINE_STRASSE && !letzter && Offen(s, GROSSE_STRASSE)))
            return Eintragen(feld, bisher);
    const auto [laenge, von] = LaengsteFolge(anzahl);
    const bool strasse = (Offen(s, GROSSE_STRASSE) || Offen(s, KLEINE_STRASSE)) && laenge >= 3;
    int haeufigste = 6; // of equally frequent faces the highest
    for (int f = 5; f >= 1; --f)
        if (anzahl[static_cast<std::size_t>(f)] > anzahl[static_cast<std::size_t>(haeufigste)])
            haeufigste = f;
    const int meiste = anzahl[static_cast<std::size_t>(haeufigste)];
    if (letzter) {
        // One die short of the big ones: the bonus die, if still there.
        const bool knapp = (meiste == 4 && Offen(s, PENTOLO)) || (laenge == 4 && Offen(s, GROSSE_STRASSE));
        if (!(bonusDa && knapp))
            return Eintragen(AnfaengerEintrag(s, wurf), bisher);
        zug.art = TComputerZug::Art::BonusWuerfel;
    }
    // Keep a run for a straight, or else every die of the most frequent face.
    std::array<int, 7> halten{};
    if (strasse && meiste < 3) {
        for (int f = von; f < von + laenge; ++f)
            halten[static_cast<std::size_t>(f)] = 1;
    } else if (meiste >= 2) {
        halten[static_cast<std::size_t>(haeufigste)] = meiste;
    } else {
        halten[static_cast<std::size_t>(*std::max_element(wurf.Wuerfel.begin(), wurf.Wuerfel.end()))] = 1;
    }
    for (std::size_t i = 0; i < C_ANZAHL_WUERFEL; ++i) {
        int& rest = halten[static_cast<std::size_t>(wurf.Wuerfel[i])];
        zug.behalten[i] = rest > 0;
        rest -= rest > 0 ? 1 : 0;
    }
    return zug;
}

} // namespace

const char* StufenName(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Anfaenger:
        return "Anfänger";
    case TStufe::Fortgeschritten:
        return "Fortgeschritten";
    case TStufe::Meister:
        break;
    }
    return "Meister";
}

TComputerZug ZugDerStufe(TStufe stufe, const TSpieler& s, const TWurfStatus& wurf)
{
    switch (stufe) {
    case TStufe::Anfaenger:
        return Anfaenger(s, wurf);
    case TStufe::Fortgeschritten:
        return Fortgeschritten(s, wurf);
    case TStufe::Meister:
        break;
    }
    return BesterZug(s, wurf);
}

/*
 * Replays a recorded game turn by turn and prices each decision against the best move at the same
 * moment. For each turn the card is turned into a state and solved once; the move made and the
 * best move are then read from that one solution, so their difference is the loss. Losses add up
 * per turn and per game, and the costliest can be picked out afterwards. The card is carried
 * forward with the recorded entry, so the turns must be given in playing order.
 */
#include "spielanalyse.h"

#include "berechne.h"

#include <algorithm>
#include <memory>

using namespace zugrechner;

namespace {

// The solved turn of a state: the Meister's own, or one solved over folge.
class TLoeser {
public:
    explicit TLoeser(const TFolgewert* folge) : folge_(folge)
    {
        // Only foreign worths need a buffer here; the Meister's solution comes from
        // MeisterLoesung.
        if (folge_)
            z_ = std::make_unique<TZugWerte>();
    }

    // The result is overwritten by the next call, so a turn must be fully priced before the next
    // one is solved.
    const TZugWerte& Loese(const TLage& lage)
    {
        if (!folge_)
            return MeisterLoesung(lage);
        LoeseZug(lage, *folge_, *z_);
        return *z_;
    }

    float Eintrag(const TLage& lage, bool bonus, int feld, int wurf) const
    {
        if (!folge_)
            return WertEintrag(lage, MeisterWert, bonus, feld, wurf);
        return WertEintrag(lage, *folge_, bonus, feld, wurf);
    }

private:
    // Not owned; null selects the Meister's worths.
    const TFolgewert* folge_;
    std::unique_ptr<TZugWerte> z_;
};

// The worth of a move on the dice of wurf, by the same tables that ZugAus
// chooses from: the points still to come from the start of the turn on.
double Wert(const TZugWerte& z, TLoeser& loeser, const TLage& lage, bool bonusDa, const TWurfStatus& wurf,
            const TComputerZug& zug, bool bonusVerschenkt)
{
    const int d = WurfIndex(wurf.Wuerfel.data());
    // Rolls still left in the turn, which is also how the solver numbers its tables.
    const int rest = 3 - static_cast<int>(wurf.AnzahlWuerfe);
    if (zug.art == TComputerZug::Art::Eintragen) {
        const int feld = Eintraege[static_cast<std::size_t>(zug.eintrag)].Slot;
        TLage vorher = lage;
        vorher.bonus = bonusDa && !bonusVerschenkt;
        return loeser.Eintrag(vorher, vorher.bonus, feld, d);
    }
    const int teil = TeilIndex(wurf.Wuerfel.data(), zug.behalten);
    // The die cancels out the roll it pays for, so the index is rest and not rest - 1, in the
    // tables without the die. After the third roll rest is 0, and behalten[0][0] is one last roll
    // before the entry.
    if (zug.art == TComputerZug::Art::BonusWuerfel) // the roll given back, then this roll
        return z.behalten[0][static_cast<std::size_t>(std::min(rest, 2))][static_cast<std::size_t>(teil)];
    // Rolling uses up one roll: after the first, rest is 2 and the table with one roll left
    // afterwards applies. At rest 0 there would be no such table.
    return z.behalten[bonusDa ? 1 : 0][static_cast<std::size_t>(rest - 1)][static_cast<std::size_t>(teil)];
}

TSpielAnalyse Analysiere(const TSpielProtokoll& spiel, const TFolgewert* folge, const TSpieler& anfang)
{
    TLoeser loeser(folge);
    TSpielAnalyse analyse;
    TSpieler s = anfang;
    for (const TZugProtokoll& zug : spiel.zuege) {
        TZugAnalyse za;
        const TLage lage = LageVon(s);
        const TZugWerte& z = loeser.Loese(lage);
        const double bisher = SummeGesamt(s);
        const int wuerfe = static_cast<int>(zug.wuerfe.size());
        TSpieler jetzt = s; // the card as the decisions saw it, the bonus die taken or not
        TWurfStatus wurf;
        for (int i = 1; i <= wuerfe; ++i) {
            TEntscheidung e;
            e.wurf = i;
            e.wuerfel = zug.wuerfe[static_cast<std::size_t>(i - 1)];
            std::copy(e.wuerfel.begin(), e.wuerfel.end(), wurf.Wuerfel.begin());
            const bool bonusVorher = zug.bonus > 0 && zug.bonus < i;
            // The bonus die gives one roll back. Taken after roll 2 of four, the counts seen by
            // the solver are 1, 2, 2, 3.
            wurf.AnzahlWuerfe = i - (bonusVorher ? 1 : 0);
            jetzt.Belegt[C_FLAG_BONUSWUERFEL] = s.Belegt[C_FLAG_BONUSWUERFEL] || bonusVorher;
            const bool bonusDa = jetzt.Belegt[C_FLAG_BONUSWUERFEL] == 0;
            const bool bonusJetzt = zug.bonus == i;
            if (i < wuerfe) {
                e.getan.art = bonusJetzt ? TComputerZug::Art::BonusWuerfel : TComputerZug::Art::Wuerfeln;
                e.getan.behalten = zug.behalten[static_cast<std::size_t>(i - 1)];
            } else {
                e.getan.art = TComputerZug::Art::Eintragen;
                e.getan.eintrag = zug.eintrag;
                e.bonusVerschenkt = bonusJetzt;
            }
            // Wert gives only points still to come; the card's points are added to match the
            // erwartung of ZugAus.
            e.getan.erwartung = bisher + Wert(z, loeser, lage, bonusDa, wurf, e.getan, e.bonusVerschenkt);
            e.besser = ZugAus(z, jetzt, wurf);
            if (e.besser.art == TComputerZug::Art::Eintragen && e.getan.art == TComputerZug::Art::Eintragen &&
                e.besser.eintrag == e.getan.eintrag && !e.bonusVerschenkt)
                e.besser = e.getan; // the same move: no rounding between two sums
            e.verlust = std::max(0.0, e.besser.erwartung - e.getan.erwartung);
            za.verlust += e.verlust;
            za.entscheidungen.push_back(e);
        }
        // The card after the turn, with the points the entry really brought.
        const TEintrag& ein = Eintraege[static_cast<std::size_t>(zug.eintrag)];
        // The loss was reckoned with expected points, such as 30.5 for the random number, so luck
        // in the entry changes the later card but not the cost of this turn.
        s.Punkte[static_cast<std::size_t>(ein.Slot)] = zug.punkte;
        s.Belegt[static_cast<std::size_t>(ein.Flag)] = 1;
        if (zug.bonus > 0)
            s.Belegt[C_FLAG_BONUSWUERFEL] = 1;
        analyse.verlust += za.verlust;
        analyse.zuege.push_back(std::move(za));
    }
    return analyse;
}

} // namespace

TSpielAnalyse AnalysiereSpiel(const TSpielProtokoll& spiel, const TSpieler& anfang)
{
    return Analysiere(spiel, nullptr, anfang);
}

TSpielAnalyse AnalysiereSpiel(const TSpielProtokoll& spiel, const TFolgewert& folge, const TSpieler& anfang)
{
    // The pointer is used only during this call, so a temporary folge is enough.
    return Analysiere(spiel, &folge, anfang);
}

std::vector<std::pair<int, int>> TeuersteEntscheidungen(const TSpielAnalyse& analyse, int n)
{
    std::vector<std::pair<int, int>> alle;
    for (std::size_t t = 0; t < analyse.zuege.size(); ++t)
        for (std::size_t e = 0; e < analyse.zuege[t].entscheidungen.size(); ++e)
            if (analyse.zuege[t].entscheidungen[e].verlust > 0)
                alle.emplace_back(static_cast<int>(t), static_cast<int>(e));
    const auto verlust = [&](const std::pair<int, int>& p) {
        return analyse.zuege[static_cast<std::size_t>(p.first)].entscheidungen[static_cast<std::size_t>(p.second)].verlust;
    };
    // Of equal costs, the earlier decision first.
    std::stable_sort(alle.begin(), alle.end(), [&](const auto& a, const auto& b) { return verlust(a) > verlust(b); });
    if (static_cast<int>(alle.size()) > n)
        alle.resize(static_cast<std::size_t>(n));
    return alle;
}

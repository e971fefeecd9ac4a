/*
 * Decides from the roll count: no choice before the first roll, dice to hold after the first or
 * second, an entry to fill from the third on.
 */
#include "computer.h"

#include "berechne.h"

// A first, simple player: it keeps the most frequent face and fills the entry
// that scores most now. The stronger player replaces these two functions.

namespace {

bool Offen(const TSpieler& s, const TEintrag& e)
{
    return e.Regel != nullptr && s.Belegt[e.Flag] == 0;
}

} // namespace

TComputerZug BesterZug(const TSpieler& s, const TWurfStatus& wurf)
{
    TComputerZug zug;
    zug.erwartung = SummeGesamt(s);
    if (wurf.AnzahlWuerfe == 0)
        return zug;
    if (wurf.AnzahlWuerfe < 3) {
        std::array<int, 7> anzahl{};
        for (auto w : wurf.Wuerfel)
            ++anzahl[w];
        // Counting down with a strict comparison lets the higher face win a tie: 2, 2, 5, 5, 1
        // keeps the fives.
        int beste = 6;
        for (int f = 6; f >= 1; --f)
            if (anzahl[f] > anzahl[beste])
                beste = f;
        for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
            zug.behalten[n] = wurf.Wuerfel[n] == beste;
        return zug;
    }
    zug.art = TComputerZug::Art::Eintragen;
    int bestePunkte = -1000;
    for (int i = 0; i < C_ANZAHL_BELEGT; ++i) {
        const TEintrag& e = Eintraege[i];
        if (!Offen(s, e) || e.Regel == Spiele17und4 || e.Regel == BerechneZufallszahl)
            continue;
        const int punkte = e.Regel(wurf.Wuerfel.data());
        if (punkte > bestePunkte) {
            bestePunkte = punkte;
            zug.eintrag = i;
        }
    }
    // Reached when only the two rules skipped above are open; without a break, the last open one
    // in table order wins.
    if (zug.eintrag < 0)
        for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
            if (Offen(s, Eintraege[i]))
                zug.eintrag = i;
    return zug;
}

// Draws at 7 and 13, but stops at 8, 9 and from 14 up.
bool ZiehtWeiter17und4(int summe)
{
    return (summe >= 3 && summe <= 7) || (summe >= 10 && summe <= 13);
}

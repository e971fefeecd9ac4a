/*
 * Carries one turn on state that the caller owns: rolls raise the count, an entry marks the card,
 * and the end of the turn clears dice and count. The functions that change state do not ask the
 * Darf checks themselves, so the caller must.
 */
#include "spielzug.h"

#include "berechne.h"
#include "zufall.h"

void Wuerfle(TWurfStatus& wurf, const THalten& halten, bool& haltenErlaubt, const std::function<void(int)>& nachDemWurf)
{
    for (int i = 0; i < C_ANZAHL_WUERFEL; ++i) {
        // Hold marks count only once a roll has set haltenErlaubt, so marks from the last turn
        // cannot keep its cleared dice.
        if (haltenErlaubt && halten[static_cast<std::size_t>(i)])
            continue;
        wurf.Wuerfel[static_cast<std::size_t>(i)] = ZiehWuerfel();
        if (nachDemWurf)
            nachDemWurf(i);
    }
    haltenErlaubt = true;
    wurf.AnzahlWuerfe += 1;
}

bool DarfWuerfeln(const TWurfStatus& wurf)
{
    return wurf.AnzahlWuerfe < 3;
}

bool DarfBonusWuerfelNehmen(const TSpieler& spieler, const TWurfStatus& wurf)
{
    return !spieler.Belegt[C_FLAG_BONUSWUERFEL] && wurf.AnzahlWuerfe > 0;
}

void NimmBonusWuerfel(TSpieler& spieler, TWurfStatus& wurf)
{
    // Gives one roll back: after the third the count drops to 2 and DarfWuerfeln allows another.
    wurf.AnzahlWuerfe -= 1;
    spieler.Belegt[C_FLAG_BONUSWUERFEL] = 1;
}

bool DarfEintragen(const TSpieler& spieler, const TWurfStatus& wurf, const TEintrag& eintrag)
{
    // Before the first roll the dice hold no values, and no rule may see them.
    return eintrag.Regel != nullptr && !spieler.Belegt[static_cast<std::size_t>(eintrag.Flag)] && wurf.AnzahlWuerfe > 0;
}

void TrageInKarteEin(TSpieler& spieler, const TEintrag& eintrag, std::int32_t punkte)
{
    spieler.Punkte[static_cast<std::size_t>(eintrag.Slot)] = punkte;
    spieler.Belegt[static_cast<std::size_t>(eintrag.Flag)] = 1;
}

bool PunkteVorherBekannt(const TEintrag& eintrag)
{
    return eintrag.Regel != BerechneZufallszahl && eintrag.Regel != Spiele17und4;
}

void BeendeZug(TWurfStatus& wurf, bool& haltenErlaubt)
{
    haltenErlaubt = false;
    wurf.AnzahlWuerfe = 0;
    wurf.Wuerfel.fill(0);
}

bool AlleKartenVoll(const TSpieler* spieler, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (!KarteVoll(spieler[i]))
            return false;
    // Without players the loop finds no open card, yet the game does not count as finished.
    return anzahl > 0;
}

int Sieger(const TSpieler* spieler, int anzahl)
{
    // Only a greater total takes the lead.
    int sieger = 0;
    // Totals 200, 250, 250 give 1, the first of the equals.
    for (int i = 1; i < anzahl; ++i)
        if (SummeGesamt(spieler[i]) > SummeGesamt(spieler[sieger]))
            sieger = i;
    return sieger;
}

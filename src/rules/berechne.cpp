/*
 * Scores five dice for the entries of the card and plays the 17+4 card game. The dice rules reduce
 * the dice to face counts, sums or the presence of a face, and build their scores on those
 * helpers. They keep no state, but the random number rule and the card game draw from ZiehZufall,
 * so asking twice can give different results. Spiele17und4Mit holds the game itself and gets the
 * player's decision as a callback; Spiele17und4 supplies it through dialogs and reports the
 * outcome.
 */
#include "berechne.h"

#include "Type.h"
#include "meldung.h"
#include "pruefung.h"
#include "zufall.h"

#include <array>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Zaehler = std::array<std::int32_t, 6>;
constexpr Zaehler C_NULLZAEHLER{0, 0, 0, 0, 0, 0};

// Counts how many dice show each face. A value outside 1..6 cannot reach the
// rules, but if it did it is simply not counted rather than written out of bounds.
Zaehler ZaehleAugen(const std::int32_t* w)
{
    Zaehler zaehler = C_NULLZAEHLER;
    for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
        if (w[i] >= 1 && w[i] <= 6)
            ++zaehler[static_cast<std::size_t>(w[i] - 1)];
    return zaehler;
}

// A card of the 17+4 game: 3 to 7.
int ZieheKarte()
{
    return ZiehZufall() % 5 + 3;
}

// The bank draws until it reaches or passes the player's total; returns its
// total and, where asked, its cards.
int BankZieht(int spieler, std::vector<int>* karten)
{
    // At least one card is drawn, so an empty list can stand for a bank that never played. The
    // last card is drawn below the player's total: against 21 the bank can stand at 20 and end at
    // 27 at most.
    int bank = 0;
    do {
        const int karte = ZieheKarte();
        bank += karte;
        if (karten)
            karten->push_back(karte);
    } while (bank < spieler);
    return bank;
}

} // namespace

int AnzahlVerschiedene(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    int res = 0;
    for (std::int32_t anzahl : ZaehleAugen(w))
        if (anzahl > 0)
            ++res;
    PRUEFE((res>=1) && (res<=6) && (res<=C_ANZAHL_WUERFEL));
    return res;
}

// For 4, 4, 4, 2, 1 the counts are 1, 1, 0, 3, 0, 0 and the result is 3. The check at the end
// needs at least one die with a value.
int MaxGleiche(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    int res = 0;
    for (std::int32_t anzahl : ZaehleAugen(w))
        if (anzahl > res)
            res = anzahl;
    PRUEFE((res>=1) && (res<=C_ANZAHL_WUERFEL));
    return res;
}

bool EnthaeltZahl(const std::int32_t* w, int zahl)
{
    PRUEFE(w != NULL);
    PRUEFE((zahl>=1) && (zahl<=6));
    for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
        if (w[i] == zahl)
            return true;
    return false;
}

// A num of 0 passes the check and gives 0, since even matching dice add nothing.
int SummeDerZahl(const std::int32_t* w, int num)
{
    PRUEFE(w != NULL);
    PRUEFE((num>=0) && (num<=6));
    int summe = 0;
    for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
        if (w[i] == num)
            summe += num;
    return summe;
}

int SummeAlle(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    int summe = 0;
    for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
        summe += w[i];
    return summe;
}

// Expects decimal digits only; a sign or a space would be added as if it were a digit. An empty
// text gives 0.
int Quersumme(const char* text)
{
    int summe = 0;
    for (; *text != '\0'; ++text)
        summe += *text - '0';
    return summe;
}

int BerechnePasch(const std::int32_t* w, int num)
{
    PRUEFE(w != NULL);
    PRUEFE((num==3) || (num==4));
    // More equal dice than asked for count too, and all five dice score: 5, 5, 5, 2, 1 gives 18
    // for num 3 and 0 for num 4.
    return MaxGleiche(w) >= num ? SummeAlle(w) : 0;
}

int BerechneFullHouse(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    // At most two faces means three and two, four and one, or five equal;
    // only four and one is not a full house.
    if (AnzahlVerschiedene(w) > 2)
        return 0;
    return MaxGleiche(w) == 4 ? 0 : 25;
}

int BerechneKleineStrasse(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    // The runs of four, 1 to 4, 2 to 5 and 3 to 6, all contain 3 and 4, so only the two other
    // faces have to be tried. The fifth die may be anything: 2, 3, 4, 5, 5 gives 30.
    const bool mitte = EnthaeltZahl(w, 3) && EnthaeltZahl(w, 4);
    const bool rand = (EnthaeltZahl(w, 1) && EnthaeltZahl(w, 2))
                      || (EnthaeltZahl(w, 2) && EnthaeltZahl(w, 5))
                      || (EnthaeltZahl(w, 5) && EnthaeltZahl(w, 6));
    return mitte && rand ? 30 : 0;
}

int BerechneGrosseStrasse(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    // Both runs of five share 2 to 5; a 1 or a 6 completes one of them and uses the last die.
    const bool mitte = EnthaeltZahl(w, 2) && EnthaeltZahl(w, 3)
                       && EnthaeltZahl(w, 4) && EnthaeltZahl(w, 5);
    const bool rand = EnthaeltZahl(w, 1) || EnthaeltZahl(w, 6);
    return mitte && rand ? 40 : 0;
}

int BerechnePentolo(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    return AnzahlVerschiedene(w) == 1 ? 50 : 0;
}

int BerechneAbgezogen(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    // The only dice rule with a negative score: 6, 6, 5, 4, 1 gives -22.
    return -SummeAlle(w);
}

int BerechneZufallszahl(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    // The dice have no influence; a draw from 0 upwards gives 11 to 50.
    return ZiehZufall() % 40 + 11;
}

int BerechneQuersumme(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    int wert = SummeAlle(w);
    // Repeats until one digit is left: 29 becomes 11, then 2, and scores 10. The sum of valid dice
    // is at least 5, so the digit is never 0.
    while (wert > 9) {
        char puffer[20];
        std::snprintf(puffer, sizeof puffer, "%d", wert);
        wert = Quersumme(puffer);
    }
    return 5 * wert;
}

int BerechneGeradeZahlen(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    return SummeDerZahl(w, 2) + SummeDerZahl(w, 4) + SummeDerZahl(w, 6);
}

int BerechneUngeradeZahlen(const std::int32_t* w)
{
    PRUEFE(w != NULL);
    return SummeDerZahl(w, 1) + SummeDerZahl(w, 3) + SummeDerZahl(w, 5);
}

int Spiele17und4(const std::int32_t* w)
{
    // The callback gets the total so far, and closing the dialog with anything but yes ends the
    // drawing.
    const T17und4Spiel spiel = Spiele17und4Mit(w, [](int summe) {
        const std::string frage = "Bisherige Summe: '" + std::to_string(summe) + "'\n"
            "Möchten Sie eine weitere Karte ziehen?\n(Achtung: Sie dürfen 21 nicht überbieten!)";
        return ZeigeMeldung(frage, MeldungsArt::Bestaetigung, Knoepfe::JaNein) == Antwort::Ja;
    });
    // The bank's list stays empty only when the player passed 21, so it serves as the sign for
    // that.
    if (spiel.bank.empty()) {
        ZeigeMeldung("Sie haben überboten und bekommen keine Punkte!",
                     MeldungsArt::Information, Knoepfe::Ok);
        return 0;
    }
    // The game returns cards and not totals, so both are added up again to choose the message; the
    // points are already settled.
    const int eigene = std::accumulate(spiel.karten.begin(), spiel.karten.end(), 0);
    const int bank = std::accumulate(spiel.bank.begin(), spiel.bank.end(), 0);
    if (bank > 21) {
        ZeigeMeldung("Die Bank überbietet, Sie haben gewonnen und erhalten die doppelte "
                     "Punktmenge Ihres Einsatzes!",
                     MeldungsArt::Information, Knoepfe::Ok);
    } else if (bank == eigene) {
        ZeigeMeldung("Die Bank erzielt ein Unentschieden! Sie erhalten die Punkte Ihres Einsatzes!",
                     MeldungsArt::Information, Knoepfe::Ok);
    } else {
        ZeigeMeldung("Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!",
                     MeldungsArt::Information, Knoepfe::Ok);
    }
    return spiel.punkte;
}

T17und4Spiel Spiele17und4Mit(const std::int32_t* w, const std::function<bool(int)>& weiterZiehen)
{
    T17und4Spiel spiel;
    const int einsatz = SummeAlle(w);
    int spieler = 0;
    // The first card comes unasked. Past 21 the callback is not called any more, so nobody is
    // asked about a lost game.
    do {
        spiel.karten.push_back(ZieheKarte());
        spieler += spiel.karten.back();
    } while (spieler <= 21 && weiterZiehen(spieler));
    if (spieler > 21)
        return spiel;
    const int bank = BankZieht(spieler, &spiel.bank);
    // With dice worth 18 and a player at 20, a bank at 20 gives 18 points and a bank at 24 gives
    // 36.
    spiel.punkte = bank == spieler ? einsatz : 2 * einsatz;
    return spiel;
}

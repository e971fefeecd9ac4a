// The turn of the game, once for every table: rolls with held dice, the bonus
// die, an entry, and the end of the game with its winner. The main window
// shows and says each step; the solitaire driver writes it down.
#pragma once

#include "Type.h"

#include <array>
#include <functional>

using THalten = std::array<bool, C_ANZAHL_WUERFEL>;

// The game at one table: the players' cards, whose turn it is, the dice of
// the turn, and whether the turn is over and waits for "Weiter".
struct TSpielTisch {
    std::array<TSpieler, C_MAX_SPIELER> Spieler;
    std::int32_t AnzahlSpieler = 0;
    TWurfStatus Wurf;
    std::int32_t AktuellerSpieler = 0;
    bool HaltenErlaubt = false;
    bool WarteAufWeiter = false;
};

// Rolls every die that is not held, in die order; before the turn's first
// roll (haltenErlaubt false) all five, whatever is ticked. nachDemWurf(i)
// runs once die i has its new value, before the next die is drawn. A roll
// allows holding until the turn ends.
void Wuerfle(TWurfStatus& wurf, const THalten& halten, bool& haltenErlaubt,
             const std::function<void(int)>& nachDemWurf = {});

// Three rolls a turn; the bonus die gives one back.
bool DarfWuerfeln(const TWurfStatus& wurf);

// Once a game, after a roll: one roll more.
bool DarfBonusWuerfelNehmen(const TSpieler& spieler, const TWurfStatus& wurf);
void NimmBonusWuerfel(TSpieler& spieler, TWurfStatus& wurf);

// A scoring entry still open, with rolled dice.
bool DarfEintragen(const TSpieler& spieler, const TWurfStatus& wurf, const TEintrag& eintrag);
void TrageInKarteEin(TSpieler& spieler, const TEintrag& eintrag, std::int32_t punkte);

// Whether a scoring entry's points can be told before it is made: the random
// number is drawn and the card game played only then, and asking their
// rules would draw.
bool PunkteVorherBekannt(const TEintrag& eintrag);

// After an entry: no dice, no rolls, nothing to hold.
void BeendeZug(TWurfStatus& wurf, bool& haltenErlaubt);

// The game is over when every player's card is full; a game without
// players is not.
bool AlleKartenVoll(const TSpieler* spieler, int anzahl);

// The player with the greatest total; of equal totals the first.
int Sieger(const TSpieler* spieler, int anzahl);

// A whole solitaire game played by a chooser of moves, with the game's own
// rules, generator and 17+4 cards, and everything it did written down.
// The bench program, the strategy tool and the tests play with it.
#pragma once

#include "computer.h"

#include <array>
#include <functional>
#include <vector>

struct TZugProtokoll {
    std::vector<std::array<int, C_ANZAHL_WUERFEL>> wuerfe;     // the dice after each roll
    std::vector<std::array<bool, C_ANZAHL_WUERFEL>> behalten; // dice kept before rolls 2, 3, ...
    int bonus = 0;        // rolls made when the bonus die was used; 0 when not used
    int eintrag = -1;     // index into Eintraege
    int punkte = 0;
    double sekunden = 0;  // the time the chooser took for this turn's decisions
    double rechenzeit = 0; // the same in processor time of the thread, without waits for the processor
};

struct TSpielProtokoll {
    std::vector<TZugProtokoll> zuege;
    int summe = 0; // SummeGesamt of the full card
};

using TZugWahl = std::function<TComputerZug(const TSpieler&, const TWurfStatus&)>;

// Plays one game on a fresh card. A move against the rules (a fourth roll
// without the bonus die, a used entry, ...) ends the program with a message.
TSpielProtokoll SpieleAllein(const TZugWahl& wahl);
// The same from a card already partly filled, to its end.
TSpielProtokoll SpieleAllein(const TZugWahl& wahl, const TSpieler& karte);

// The review of a game: what each decision of one player cost against the
// best play by the worths of the states between turns. In the game those are
// the Meister's; the bench can also bring the exact ones of the strategy tool.
#pragma once

#include "alleinspiel.h"
#include "computer.h"

#include <array>
#include <utility>
#include <vector>

// One decision, made after a roll: roll again with holds (perhaps with the
// bonus die first), or enter.
struct TEntscheidung {
    int wurf = 0; // the rolls made before it in the turn: 1, 2, ...
    std::array<int, C_ANZAHL_WUERFEL> wuerfel{};
    // What was done. Art::BonusWuerfel: the bonus die, then a roll of the
    // dice not kept. Art::Eintragen with bonusVerschenkt: the bonus die was
    // taken and the entry made without another roll.
    TComputerZug getan;
    bool bonusVerschenkt = false;
    // What the best player by these worths does here.
    TComputerZug besser;
    // Expected points given away: besser.erwartung - getan.erwartung, at least 0.
    double verlust = 0;
};

struct TZugAnalyse {
    std::vector<TEntscheidung> entscheidungen; // one after each roll
    double verlust = 0;
};

struct TSpielAnalyse {
    std::vector<TZugAnalyse> zuege;
    double verlust = 0;
};

// Reviews the turns of `spiel`, played from the card `anfang` on, by the
// worths Meister plays by.
TSpielAnalyse AnalysiereSpiel(const TSpielProtokoll& spiel, const TSpieler& anfang = {});
// The same by other worths of the states between turns.
TSpielAnalyse AnalysiereSpiel(const TSpielProtokoll& spiel, const zugrechner::TFolgewert& folge,
                              const TSpieler& anfang = {});

// The n costliest decisions, costliest first, as (turn, decision) indexes;
// decisions that cost nothing are left out.
std::vector<std::pair<int, int>> TeuersteEntscheidungen(const TSpielAnalyse& analyse, int n);

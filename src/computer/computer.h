// The computer player: what to do at any moment of a turn, and how to play the
// 17+4 card game. Plain C++ without Qt, beside the rules it plays by; the main
// window, the advice and the bench program all ask the same functions.
#pragma once

#include "Type.h"
#include "zugrechner.h"

#include <array>

// One decision of a turn.
struct TComputerZug {
    enum class Art {
        Wuerfeln,     // roll the dice that behalten leaves free
        BonusWuerfel, // use the bonus die first, then roll as with Wuerfeln
        Eintragen,    // fill entry eintrag
    };
    Art art = Art::Wuerfeln;
    // With Wuerfeln and BonusWuerfel: die n - 1 is kept on the next roll.
    std::array<bool, C_ANZAHL_WUERFEL> behalten{};
    // With Eintragen: the index into Eintraege (never the bonus die's row).
    int eintrag = -1;
    // The points the player can expect at the end of the game from here on,
    // the points already on the card included.
    double erwartung = 0;
};

// The computer's levels of play, each like a person of that strength:
// Anfaenger keeps the most frequent face or a run and takes what the dice
// obviously give, Fortgeschritten solves each turn over fixed worths of the
// open entries, Meister plays as well as it can.
enum class TStufe { Anfaenger, Fortgeschritten, Meister };
constexpr int ANZAHL_STUFEN = 3;

// The level's name as the game shows it (Windows-1252): "Anfänger", ...
const char* StufenName(TStufe stufe);

// The move of a computer of the level for player s with the dice of wurf;
// Meister's is BesterZug. erwartung is the level's own estimate (Anfaenger
// makes none: the points on the card).
TComputerZug ZugDerStufe(TStufe stufe, const TSpieler& s, const TWurfStatus& wurf);

// The best move for player s with the dice of wurf. At the start of a turn
// (AnzahlWuerfe 0, dice without value) the move is a roll of all five dice.
// s must have at least one open scoring entry.
TComputerZug BesterZug(const TSpieler& s, const TWurfStatus& wurf);

// The state of s between turns, as the turn solver sees it.
zugrechner::TLage LageVon(const TSpieler& s);

// The worths Meister plays by: the points still to come from a state between
// turns, searched exactly near the end of the game, from the table before.
float MeisterWert(std::uint32_t belegt, int oben, bool bonus);
// The turn from lage solved over MeisterWert; valid until the next call on
// the same thread.
const zugrechner::TZugWerte& MeisterLoesung(const zugrechner::TLage& lage);

// The move for s and wurf from a turn already solved for LageVon(s), for
// tools that bring their own worths of the states after the turn.
TComputerZug ZugAus(const zugrechner::TZugWerte& z, const TSpieler& s, const TWurfStatus& wurf);

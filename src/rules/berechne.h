// Scoring rules: five dice in, an entry's score out. Every value in w is 1..6.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

int AnzahlVerschiedene(const std::int32_t* w);
int MaxGleiche(const std::int32_t* w);
bool EnthaeltZahl(const std::int32_t* w, int zahl);
int SummeDerZahl(const std::int32_t* w, int num);
int SummeAlle(const std::int32_t* w);
int Quersumme(const char* text);

int BerechnePasch(const std::int32_t* w, int num);
int BerechneFullHouse(const std::int32_t* w);
int BerechneKleineStrasse(const std::int32_t* w);
int BerechneGrosseStrasse(const std::int32_t* w);
int BerechnePentolo(const std::int32_t* w);
int BerechneAbgezogen(const std::int32_t* w);
int BerechneZufallszahl(const std::int32_t* w);
int BerechneQuersumme(const std::int32_t* w);
int BerechneGeradeZahlen(const std::int32_t* w);
int BerechneUngeradeZahlen(const std::int32_t* w);

// "17+4 Chance:": a card game against the bank, played in message dialogs,
// for the dice sum as stake. Returns 0, the stake or twice the stake.
int Spiele17und4(const std::int32_t* w);

// The card game itself, for any player: weiterZiehen(total) says whether to
// draw another card. Spiele17und4 plays it with its questions; the computer
// plays it by itself.
struct T17und4Spiel {
    std::vector<int> karten; // the player's cards in order
    std::vector<int> bank;   // the bank's cards; empty when the player overbid
    int punkte = 0;          // 0, the stake or twice the stake
};
T17und4Spiel Spiele17und4Mit(const std::int32_t* w, const std::function<bool(int)>& weiterZiehen);

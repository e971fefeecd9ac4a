// Records shared by the windows and the rules: a player's score card and the
// dice of the current turn, the table of the card's twenty entries, and the totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int C_ANZAHL_WUERFEL = 5;
constexpr int C_ANZAHL_PUNKTE = 19;   // score slots; the bonus die has none
constexpr int C_ANZAHL_BELEGT = 20;   // used flags, one per entry
constexpr int C_MAX_SPIELER = 6;
constexpr int C_FLAG_BONUSWUERFEL = 18;

// One player's score card. Name is Windows-1252 text, at most 15 characters.
struct TSpieler {
    std::array<std::int32_t, C_ANZAHL_PUNKTE> Punkte{};
    std::array<std::uint8_t, C_ANZAHL_BELEGT> Belegt{};
    std::string Name;
};

// The dice of the current turn: 1..6 once rolled, 0 for a die without a value.
struct TWurfStatus {
    std::array<std::int32_t, C_ANZAHL_WUERFEL> Wuerfel{};
    std::int32_t AnzahlWuerfe = 0;
};

// A scoring rule takes the five dice and returns the entry's score.
using TRegel = std::int32_t (*)(const std::int32_t* w);

// One entry of the score card. Texts are Windows-1252.
struct TEintrag {
    const char* Beschriftung;       // caption on the card, e.g. "1er"
    const char* BeschriftungsLabel; // caption label, e.g. "Label1"
    const char* WertLabel;          // value label that takes the click, e.g. "La1er"
    int Tag;                        // tag of the value label, read by the shared handlers
    const char* Handler;            // click handler of the value label
    int Slot;                       // index into Punkte; -1 for the bonus die
    int Flag;                       // index into Belegt
    TRegel Regel;                   // nullptr for the bonus die
};

// The twenty entries in card order: upper block, lower block, right column
// (bonus die before "Ungerade Zahlen:"). Everyone who needs a slot, flag or
// label name reads it here.
extern const std::array<TEintrag, C_ANZAHL_BELEGT> Eintraege;

// The entry whose value label has this name, or nullptr.
const TEintrag* EintragZuLabel(const std::string& wertLabel);

// Totals are never stored; they are computed from the slots when needed.
std::int32_t SummeOben(const TSpieler& s);
std::int32_t BonusOben(std::int32_t summeOben);
std::int32_t SummeObenMitBonus(const TSpieler& s);
std::int32_t SummeUnten(const TSpieler& s);
std::int32_t SummeLinks(const TSpieler& s);
std::int32_t SummeRechts(const TSpieler& s);
std::int32_t SummeGesamt(const TSpieler& s);

// Clears all slots and flags for a new game; the name stays.
void SetzeSpielerZurueck(TSpieler& s);

// A card is full when every entry but the bonus die is used.
bool KarteVoll(const TSpieler& s);

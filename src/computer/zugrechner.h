// One turn solved exactly: given the worth of every state after the turn, the
// best holds, the best entry and the expected worth at every moment of it.
// Shared by the computer player and the offline strategy tool.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace zugrechner {

constexpr int ANZAHL_FELDER = 19;  // scoring entries, numbered by their slot
constexpr int OBEN_VOLL = 63;      // the upper sum that earns the bonus
constexpr int BONUS_OBEN = 35;
constexpr int ANZAHL_WUERFE = 252; // sorted outcomes of five dice
constexpr int ANZAHL_TEILE = 462;  // sorted sets of 0 to 5 kept dice
constexpr int STUFEN = 3;          // normal rolls left after a roll: 0 to 2

// The state between two turns: used scoring entries (bit n = slot n), the
// upper sum capped at 63, and whether the bonus die is still there.
struct TLage {
    std::uint32_t belegt = 0;
    int oben = 0;
    bool bonus = true;
};

// What a state after the turn is worth: the points still to come from it.
using TFolgewert = std::function<float(std::uint32_t belegt, int oben, bool bonus)>;

// The solved turn. Index b: 1 while the bonus die is still there.
struct TZugWerte {
    // Worth of entering the five dice d now (score, bonus and what follows).
    std::array<std::array<float, ANZAHL_WUERFE>, 2> eintrag;
    std::array<std::array<std::int8_t, ANZAHL_WUERFE>, 2> besterEintrag;
    // wert[b][r][d]: worth of holding dice d with r normal rolls left.
    // With the bonus die there, r = 0 includes the choice of a bonus roll.
    std::array<std::array<std::array<float, ANZAHL_WUERFE>, STUFEN>, 2> wert;
    // behalten[b][r][k]: expected worth of keeping the set k and rolling the
    // rest, with r normal rolls left after that roll. The bonus roll is the
    // one of behalten[0][0]: after it, only the entry remains.
    std::array<std::array<std::array<float, ANZAHL_TEILE>, STUFEN>, 2> behalten;
    float start = 0; // worth at the start of the turn, before the first roll
};

// Solves the turn from lage. Rows for b = 1 are filled only when lage.bonus.
void LoeseZug(const TLage& lage, const TFolgewert& folge, TZugWerte& z);

// The worth of entering the five dice `wurf` in the open entry `feld` from
// lage: its points, the upper bonus they bring and what the state after is
// worth, with the bonus die there afterwards or not. The same sum as the
// solver's, so that its best entry is worth exactly its eintrag.
float WertEintrag(const TLage& lage, const TFolgewert& folge, bool bonus, int feld, int wurf);

// The index (0..251) of five dice, in any order, each 1..6.
int WurfIndex(const std::int32_t* w);
// The sorted set of kept dice (0..461) from a mask of positions.
int TeilIndex(const std::int32_t* w, const std::array<bool, 5>& halten);
// The sets of kept dice that five dice allow: at most 32, the dice
// themselves included. Returns their number.
int Teilmengen(int wurf, std::array<std::int16_t, 32>& teile);
// The number of dice in a kept set.
int TeilGroesse(int teil);
// The kept set as counts of each face 1..6.
std::array<int, 7> TeilAugen(int teil);

// The expected score of an entry for five dice, with "Zufallszahl:" and
// "17+4 Chance:" at their average worth.
float Punkte(int feld, int wurf);

// 17+4, played best: worth of holding a total as a multiple of the stake,
// and whether to draw at a total.
double Wert17und4();
bool Ziehe17und4(int summe);

} // namespace zugrechner

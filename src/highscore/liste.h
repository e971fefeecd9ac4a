// The list of the ten best results and its 204 bytes on file: names and
// scores in rank order, scrambled, and a checksum. Names are Windows-1252
// text of at most 15 characters. Nothing here touches a file.
#pragma once

#include <array>
#include <cstdint>

constexpr int C_HIGHSCORE_PLAETZE = 10;
constexpr int C_HIGHSCORE_NAMENSFELD = 16;   // 15 characters and the zero byte
constexpr int C_HIGHSCORE_SCHLUESSEL = 20;
constexpr int C_HIGHSCORE_DATEIGROESSE = 204;

// Ranks 1 to 10, best first. An empty entry has an empty name and 0 points;
// a table of all zero bytes is the empty list.
struct THighscore {
    char Namen[C_HIGHSCORE_PLAETZE][C_HIGHSCORE_NAMENSFELD];
    std::int32_t Punktzahlen[C_HIGHSCORE_PLAETZE];
};
static_assert(sizeof(THighscore) == 200, "the table is 200 bytes, as on file");

// One player's result at the end of a game.
struct THighscoreErgebnis {
    const char* Name;
    std::int32_t Punkte;
};

extern const std::uint8_t HighscoreSchluessel[C_HIGHSCORE_SCHLUESSEL];

// Offers one result; it enters only with more points than rank 10.
void TrageHighscoreEin(THighscore* hs, const char* name, std::int32_t punkte);
// Descending by points; equal scores keep their order.
void SortiereHighscore(THighscore* hs);
// Sum of the table's 200 bytes (scores little-endian), each a signed 8-bit value.
std::int32_t HighscorePruefsumme(const THighscore* hs);
// Scrambles or unscrambles in place: the same call does both.
void VerschleiereHighscore(THighscore* hs);

// The file's bytes: offset 0 the ten scrambled name fields, 160 the ten
// scrambled scores (little-endian), 200 the checksum of the plain table.
using Dateibytes = std::array<std::uint8_t, C_HIGHSCORE_DATEIGROESSE>;
Dateibytes VerpackeFuerDatei(const THighscore& hs);
// The list in a file's bytes. Returns whether the checksum matches; when it
// does not, hs is the empty list. A name without its zero byte (only a
// damaged file has one) comes back cut to 15 characters.
bool EntpackeBeiGueltigerPruefsumme(const Dateibytes& bytes, THighscore& hs);

// The list of the ten best results and its file "score.dat" in the working
// directory. Names are Windows-1252 text of at most 15 characters.
#pragma once

#include <cstddef>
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

extern const char* const HighscoreDatei;   // "score.dat"
extern const std::uint8_t HighscoreSchluessel[C_HIGHSCORE_SCHLUESSEL];

// Fills hs from "score.dat"; the empty list after a warning when the file
// cannot be opened for reading and writing or its checksum does not match.
void LoadHighscore(THighscore* hs);
// Writes hs to "score.dat"; on failure a warning, and the old file stays as it was.
void SaveHighscore(THighscore* hs);
// Offers one result; it enters only with more points than rank 10.
void TrageHighscoreEin(THighscore* hs, const char* name, std::int32_t punkte);
// Descending by points; equal scores keep their order.
void SortiereHighscore(THighscore* hs);
// Sum of the table's 200 bytes (scores little-endian), each a signed 8-bit value.
std::int32_t HighscorePruefsumme(const THighscore* hs);
// Scrambles or unscrambles in place: the same call does both.
void VerschleiereHighscore(THighscore* hs);

// Writes to an open file like POSIX write(). Saving writes through this
// function so tests can make it fail midway; returns the one installed before.
using SchreibFunktion = long (*)(int fd, const void* daten, std::size_t anzahl);
SchreibFunktion SetzeSchreibFunktion(SchreibFunktion funktion);

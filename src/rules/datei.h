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
// Writes hs to "score.dat", replacing the file in one step where the new one
// can keep its owner, group, permissions and extended attributes (ACLs), else
// writing into it. Only a regular file that may be read and written is
// touched. A link is written through only to a list (or, made by the player
// or the folder's owner, to where none exists yet); a link to anything else
// is itself replaced. On failure a warning.
void SaveHighscore(THighscore* hs);
// One player's result at the end of a game.
struct THighscoreErgebnis {
    const char* Name;
    std::int32_t Punkte;
};
// The end of a game: offers the results to the list as "score.dat" holds it
// at this moment and saves it, so that games ending together all land in the
// list: they take turns through a lock on the folder, and where that cannot
// be had, each reads the list back and joins what another game's save left
// out, until the file holds its results. hs is the list loaded before, used
// when the file cannot be read now; afterwards it holds the list as saved.
// Warns as SaveHighscore does, also when its results could not be kept.
void SpeichereErgebnisse(THighscore* hs, const THighscoreErgebnis* ergebnisse, int anzahl);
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

// Locks an open file like flock(). Saving locks through this function so tests
// can play a folder without locks; returns the one installed before.
using SperrFunktion = int (*)(int fd, int art);
SperrFunktion SetzeSperrFunktion(SperrFunktion funktion);

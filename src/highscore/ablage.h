// How the list is kept in "score.dat" in the working folder: which file is the
// player's list, how it is read, replaced or written into, and how games that
// end together all land in it. Plain POSIX.
#pragma once

#include "liste.h"

#include <cstddef>

extern const char* const HighscoreDatei;   // "score.dat"

enum class Lesen { Gelesen, NichtOffen, FalschePruefsumme };
// The list in the player's "score.dat", or the empty list with the reason:
// NichtOffen when there is no such file, it may not be read and written, it is
// no regular file, or it is another user's link.
Lesen LiesListe(THighscore& hs);

// Writes hs as it is. Returns whether the file now holds it.
bool SpeichereTabelleInDatei(const THighscore& hs);
// Offers the results to the list read from the very file that is then
// replaced or written into, and reads the file back once no other save that
// began earlier can replace it any more, until it holds them. Returns whether
// it does; afterwards gespeichert is the list as read back.
bool SpeichereErgebnisseInDatei(const THighscoreErgebnis* ergebnisse, int anzahl, THighscore& gespeichert);

// Writes to an open file like POSIX write(). Saving writes through this
// function so tests can make it fail midway; returns the one installed before.
using SchreibFunktion = long (*)(int fd, const void* daten, std::size_t anzahl);
SchreibFunktion SetzeSchreibFunktion(SchreibFunktion funktion);

// Locks an open file like flock(). Saving locks through this function so tests
// can play a folder without locks; returns the one installed before.
using SperrFunktion = int (*)(int fd, int art);
SperrFunktion SetzeSperrFunktion(SperrFunktion funktion);

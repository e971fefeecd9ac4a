// How the list is kept in "score.dat" in the working folder: which file is the
// player's list, how it is read, replaced or written into, and how games that
// end together all land in it. Plain POSIX.
#pragma once

#include "liste.h"

#include <cstddef>

extern const char* const HighscoreDatei;   // "score.dat"

// What reading the list found, besides the list itself.
enum class Lesen {
    Gelesen,
    Fehlt,              // no "score.dat", or the player's links lead to where none is yet
    NichtLesbar,        // a file the player may not both read and write
    KeineDatei,         // no regular file: a folder, FIFO, device or socket, or no way to one
    FremderLink,        // another user's link: "score.dat" itself, or a link on the way to the list
    Lesefehler,         // the file could not be read
    FalschePruefsumme,  // the file is damaged
};
// The list in the player's "score.dat", or the empty list with the reason.
Lesen LiesListe(THighscore& hs);

// Neither of the two saves warns; the caller does, on false.
// Writes hs as it is. Returns whether the file now holds it.
bool SchreibeTabelleAlsListe(const THighscore& hs);
// Offers the results to the list read from the very file that is then
// replaced or written into, and reads the file back once no other save that
// began earlier can replace it any more, until it holds them. Returns whether
// it does; afterwards gespeichert is the list as read back. False, with the
// file as it was, when the old list could not be read.
bool TrageErgebnisseInListeEin(const THighscoreErgebnis* ergebnisse, int anzahl, THighscore& gespeichert);

// Writes to an open file like POSIX write(). Saving writes through this
// function so tests can make it fail midway; returns the one installed before.
using SchreibFunktion = long (*)(int fd, const void* daten, std::size_t anzahl);
SchreibFunktion SetzeSchreibFunktion(SchreibFunktion funktion);

// Locks an open file like flock(). Saving locks through this function so tests
// can play a folder without locks; returns the one installed before.
using SperrFunktion = int (*)(int fd, int art);
SperrFunktion SetzeSperrFunktion(SperrFunktion funktion);

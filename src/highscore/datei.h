// The list of the ten best results and its file "score.dat" in the working
// directory, as the game's windows use them: loading, saving and the end of a
// game, each with the player's warning when the file lets them down. The
// list's bytes are in liste.h, how the file is kept in ablage.h.
#pragma once

#include "liste.h"

extern const char* const HighscoreDatei;   // "score.dat"

// Fills hs from "score.dat"; the empty list after a warning when the file
// cannot be opened for reading and writing (another user's link counts as
// such) or its checksum does not match.
void LoadHighscore(THighscore* hs);
// Writes hs to "score.dat", replacing the file in one step where the new one
// can keep its owner, group, permissions and extended attributes (ACLs), else
// writing into it. On failure a warning.
void SaveHighscore(THighscore* hs);
// The end of a game: offers the results to the list that "score.dat" holds at
// the moment of saving and saves it, so that games ending together all land
// in the list. Afterwards hs holds the list as saved; when the results could
// not be kept, a warning as SaveHighscore gives, and hs is the list loaded
// before with the results offered.
void SpeichereErgebnisse(THighscore* hs, const THighscoreErgebnis* ergebnisse, int anzahl);

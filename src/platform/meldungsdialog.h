// The modal message dialog of the game in Qt form: German titles and buttons,
// plain text. The rules reach it through their message seam, and show a
// failed check of theirs in the error box through their check seam.
#pragma once

#include "meldung.h"

#include <string>

// Shows the dialog and waits; text is Windows-1252.
Antwort QtMeldung(const std::string& text, MeldungsArt art, Knoepfe knoepfe);

// Installs QtMeldung into the rules' message seam.
void InstalliereMeldungsDialog();

// Installs into the rules' check seam: a failed check is shown in the error
// box (expression, source and line) before the program ends.
void InstallierePruefungsAnzeige();

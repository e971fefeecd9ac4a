// The modal message dialog of the game in Qt form: German titles and buttons,
// plain text. The rules reach it through their message seam, and show a
// failed check of theirs in the error box through their check seam.
#pragma once

#include "meldung.h"

#include <QString>

#include <functional>
#include <string>

// Shows the dialog and waits; text is Windows-1252.
Antwort QtMeldung(const std::string& text, MeldungsArt art, Knoepfe knoepfe);

// What screen readers say before the text of the next message, once: the
// message itself shows only its text. An empty text drops what is pending.
void SageVorDerNaechstenMeldung(const QString& vorspann);

// Installs QtMeldung into the rules' message seam.
void InstalliereMeldungsDialog();

// What turns a message's text, made in German below the windows, into the
// language shown; none (the start) shows it as it comes.
void SetzeMeldungsUebersetzung(std::function<QString(const QString&)> uebersetze);

// Installs into the rules' check seam: a failed check is shown in the error
// box (expression, source and line) before the program ends.
void InstallierePruefungsAnzeige();

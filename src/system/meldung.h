// The modal message dialog as the rules see it: text, kind and buttons in,
// the button pressed out. The window layer installs the real dialog; tests
// install a script that answers and records every text.
#pragma once

#include <functional>
#include <string>

enum class MeldungsArt { Warnung, Information, Bestaetigung };
enum class Knoepfe { Ok, JaNein };
// Abbruch: the dialog was closed without pressing a button.
enum class Antwort { Ok, Ja, Nein, Abbruch };

// Shows text (Windows-1252, "\n" a line feed) and waits for the answer.
Antwort ZeigeMeldung(const std::string& text, MeldungsArt art, Knoepfe knoepfe);

// Installs the dialog; returns the one installed before. With none installed,
// the text goes to standard error and the answer is Ok, or Nein for a question.
using MeldungsFunktion = std::function<Antwort(const std::string&, MeldungsArt, Knoepfe)>;
MeldungsFunktion SetzeMeldungsFunktion(MeldungsFunktion funktion);

// The checks with which the rules guard their arguments and results. A failed
// check names its expression, source and line on standard error, shows them
// through a seam that the windows install (a player never sees standard
// error), and ends the program at once; nothing is saved.
#pragma once

#include <functional>
#include <string>

#define PRUEFE(ausdruck) \
    ((ausdruck) ? void(0) : PruefungFehlgeschlagen(#ausdruck, __FILE__, __LINE__, __func__))

[[noreturn]] void PruefungFehlgeschlagen(const char* ausdruck, const char* datei, int zeile, const char* funktion);

// Shows a failed check: its expression, the source's file name (without its
// folder) and the line. Returns the one installed before; with none, the
// check is only written to standard error.
using PruefungsFunktion = std::function<void(const std::string& ausdruck, const std::string& quelle, int zeile)>;
PruefungsFunktion SetzePruefungsFunktion(PruefungsFunktion funktion);

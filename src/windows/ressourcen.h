// The pictures stored with the windows live in a static library; they are
// registered once before the first window is built.
#pragma once

#include <QIcon>

void LadeRessourcen();

// The game's icon in every size the desktop shows, each drawn for its size.
QIcon Programmsymbol();

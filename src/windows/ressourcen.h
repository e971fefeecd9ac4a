// The pictures stored with the windows live in a static library; they are
// registered once before the first window is built.
#pragma once

void LadeRessourcen();

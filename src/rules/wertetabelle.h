// The computer's table of worths: what a state between turns is worth, the
// points still to come, fitted offline to the exact solution of the game.
#pragma once

#include "wertmodell.h"

#include <cstdint>

namespace wertetabelle {

float Wert(std::uint32_t belegt, int oben, bool bonus);

// The stored table, written by the strategy tool: 16-bit steps above a base.
struct TTeil {
    const std::uint16_t* werte;
    float basis;
    float schritt;
};
extern const TTeil Unten; // wertmodell::GROESSE_UNTEN values
extern const TTeil Oben;  // wertmodell::GROESSE_OBEN values

} // namespace wertetabelle

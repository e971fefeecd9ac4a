// The computer's table of worths: what a state between turns is worth, the
// points still to come, fitted offline to the exact solution of the game.
#pragma once

#include "wertmodell.h"

#include <cstdint>

namespace wertetabelle {

float Wert(std::uint32_t belegt, int oben, bool bonus);

// The stored table, written by the strategy tool: steps above a base.
template <class T>
struct TTeil {
    const T* werte;
    float basis;
    float schritt;
    float operator[](std::size_t i) const { return basis + schritt * static_cast<float>(werte[i]); }
};
extern const TTeil<std::uint16_t> Unten; // wertmodell::GROESSE_UNTEN values, without the bonus die
extern const TTeil<std::uint8_t> Bonus;  // what the bonus die adds to them
extern const TTeil<std::uint16_t> Oben;  // wertmodell::GROESSE_OBEN values

} // namespace wertetabelle

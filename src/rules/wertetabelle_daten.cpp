// Placeholder until the strategy tool writes the fitted table.
#include "wertetabelle.h"

namespace wertetabelle {
namespace {
const std::uint16_t unten[wertmodell::GROESSE_UNTEN] = {};
const std::uint16_t oben[wertmodell::GROESSE_OBEN] = {};
} // namespace
const TTeil Unten{unten, 0.0f, 0.0f};
const TTeil Oben{oben, 0.0f, 0.0f};
} // namespace wertetabelle

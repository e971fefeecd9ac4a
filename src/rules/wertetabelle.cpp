#include "wertetabelle.h"

namespace wertetabelle {

float Wert(std::uint32_t belegt, int oben, bool bonus)
{
    if (belegt == (1u << 19) - 1)
        return 0; // a full card: nothing more to come
    const std::size_t u = wertmodell::IndexUnten(belegt, bonus);
    const std::size_t o = wertmodell::IndexOben(belegt, oben);
    return Unten.basis + Unten.schritt * Unten.werte[u] + Oben.basis + Oben.schritt * Oben.werte[o];
}

} // namespace wertetabelle

#include "wertetabelle.h"

namespace wertetabelle {

float Wert(std::uint32_t belegt, int oben, bool bonus)
{
    if (belegt == (1u << 19) - 1)
        return 0; // a full card: nothing more to come
    const std::size_t u = wertmodell::IndexUnten(belegt);
    return Unten[u] + (bonus ? Bonus[u] : 0.0f) + Oben[wertmodell::IndexOben(belegt, oben, bonus)];
}

} // namespace wertetabelle

// The shape of the computer's table of worths: what a state between turns is
// worth, as the sum of two parts. The lower part knows the open entries below
// the upper block, the number of open upper entries and the bonus die; the
// upper part knows the open upper entries, the upper sum, how many other
// entries are left and the bonus die. The strategy tool fits both to the
// exact worths.
// The lower part is stored as its worth without the bonus die (16 bits) and
// the few points that the die adds (8 bits).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace wertmodell {

constexpr int GRUPPEN = 14; // the number of other open entries, 0 to 13
constexpr std::size_t GROESSE_UNTEN = 8192 * 7; // each without and with the bonus die
constexpr std::size_t GROESSE_OBEN = 64 * 64 * GRUPPEN * 2; // each without and with the bonus die

constexpr int Gruppe(int offenUnten)
{
    return offenUnten;
}

inline std::size_t IndexUnten(std::uint32_t belegt)
{
    const std::uint32_t unten = belegt >> 6;
    const int offenOben = 6 - std::popcount(belegt & 63u);
    return static_cast<std::size_t>(unten) * 7 + static_cast<std::size_t>(offenOben);
}

inline std::size_t IndexOben(std::uint32_t belegt, int oben, bool bonus)
{
    const int offenUnten = 13 - std::popcount(belegt >> 6);
    return (((belegt & 63u) * 64 + static_cast<std::size_t>(oben)) * GRUPPEN + static_cast<std::size_t>(Gruppe(offenUnten))) * 2 +
           (bonus ? 1u : 0u);
}

} // namespace wertmodell

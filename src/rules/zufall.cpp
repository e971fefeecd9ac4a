/*
 * Draws come from an installed source if there is one, else from one shared Mersenne Twister.
 */
#include "zufall.h"

#include <random>
#include <utility>

namespace {

std::mt19937& Generator()
{
    // Until seeded, it repeats the same sequence in every run.
    static std::mt19937 generator;
    return generator;
}

ZufallsQuelle& Quelle()
{
    static ZufallsQuelle quelle;
    return quelle;
}

} // namespace

void SetzeZufallsStart(std::uint32_t saat)
{
    Generator().seed(saat);
}

std::int32_t ZiehZufall()
{
    // Passed on unchecked: a draw of -1 would make ZiehWuerfel return 0.
    if (Quelle())
        return Quelle()();
    // Drop the lowest bit: 31 random bits give 0 .. 2^31 - 1.
    return static_cast<std::int32_t>(Generator()() >> 1);
}

std::int32_t ZiehWuerfel()
{
    return ZiehZufall() % 6 + 1;
}

ZufallsQuelle SetzeZufallsQuelle(ZufallsQuelle quelle)
{
    return std::exchange(Quelle(), std::move(quelle));
}

// The program's one pseudo-random generator. Dice, "Zufallszahl:" and the
// 17+4 cards all take remainders of its draws.
#pragma once

#include <cstdint>
#include <functional>

// Seeds the generator; the program does this once at start with the time in seconds.
void SetzeZufallsStart(std::uint32_t saat);

// The next draw: a non-negative integer below 2^31.
std::int32_t ZiehZufall();

// A die: the remainder of a draw by 6, plus 1.
std::int32_t ZiehWuerfel();

// Replaces the generator by another source of draws, for tests and benchmarks.
// Returns the source in use before; an empty function restores the generator.
using ZufallsQuelle = std::function<std::int32_t()>;
ZufallsQuelle SetzeZufallsQuelle(ZufallsQuelle quelle);

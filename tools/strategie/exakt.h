// The exact worth of every state between turns, by dynamic programming over
// all of them: used entries, upper sum capped at 63, bonus die there or not.
#pragma once

#include <cstdint>
#include <vector>

struct TExakt {
    std::vector<float> wert; // index: Index(belegt, oben, bonus)
    std::vector<std::uint64_t> erreichbar; // per upper 6-bit set: bit n = upper sum n reachable

    static std::size_t Index(std::uint32_t belegt, int oben, bool bonus)
    {
        return (static_cast<std::size_t>(belegt) << 7) | (static_cast<std::size_t>(oben) << 1) | (bonus ? 1u : 0u);
    }
    float operator()(std::uint32_t belegt, int oben, bool bonus) const { return wert[Index(belegt, oben, bonus)]; }
    bool Erreichbar(std::uint32_t belegt, int oben) const { return (erreichbar[belegt & 63] >> oben) & 1; }
};

// Solves every state with `faeden` threads; prints progress to stderr.
void RechneExakt(TExakt& e, int faeden);
bool LadeExakt(TExakt& e, const char* datei);
void SpeichereExakt(const TExakt& e, const char* datei);

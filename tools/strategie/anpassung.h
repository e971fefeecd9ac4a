// Fitting the two-part table of worths to the exact worths, and measuring a
// table by the games it plays.
#pragma once

#include "exakt.h"
#include "zugrechner.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TModell {
    std::function<std::size_t(std::uint32_t, int, bool)> indexUnten, indexOben;
    std::vector<float> unten, oben;
    float operator()(std::uint32_t belegt, int o, bool b) const
    {
        return unten[indexUnten(belegt, o, b)] + oben[indexOben(belegt, o, b)];
    }
};

// Least squares over every reachable state, each weighted by gewicht (its
// index as in TExakt) plus `grund`; without weights all count alike.
void Passe(TModell& m, const TExakt& e, const std::vector<float>* gewicht, float grund, int runden);

struct TMessung {
    double mittel = 0, streuung = 0;
};
// Plays `spiele` games from seed `saat` with worths `folge`; where `besuche`
// is given, counts every state between turns that the games pass.
TMessung Miss(const zugrechner::TFolgewert& folge, int spiele, std::uint32_t saat,
              std::vector<float>* besuche = nullptr);

// Lists as the tests write them down, and the file that the format describes,
// built independently of the game's code.
#pragma once

#include "liste.h"

#include <QtTest>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline THighscore Tabelle(std::initializer_list<std::pair<const char*, std::int32_t>> eintraege)
{
    THighscore hs{};
    int rang = 0;
    for (const auto& [name, punkte] : eintraege) {
        std::memcpy(hs.Namen[rang], name, strnlen(name, C_HIGHSCORE_NAMENSFELD - 1));
        hs.Punktzahlen[rang++] = punkte;
    }
    return hs;
}

inline bool Leer(const THighscore& hs)
{
    const THighscore leer{};
    return std::memcmp(&hs, &leer, sizeof hs) == 0;
}

inline bool Wohlgeformt(const THighscore& hs)
{
    for (const auto& name : hs.Namen)
        if (!std::memchr(name, 0, C_HIGHSCORE_NAMENSFELD))
            return false;
    return true;
}

inline void PruefeGleich(const THighscore& ist, const THighscore& soll)
{
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i) {
        QCOMPARE(QByteArray(ist.Namen[i], int(strnlen(ist.Namen[i], 16))),
                 QByteArray(soll.Namen[i], int(strnlen(soll.Namen[i], 16))));
        QCOMPARE(ist.Punktzahlen[i], soll.Punktzahlen[i]);
    }
}

inline void Le32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}

// Names XOR key up to their zero byte, scores little-endian XOR key bytes
// 0..3, then the sum of the plain bytes as signed 8-bit values.
inline Bytes DateiAus(const THighscore& hs)
{
    Bytes b(204, 0);
    std::int32_t summe = 0;
    for (int r = 0; r < 10; ++r) {
        bool ende = false;
        for (int i = 0; i < 16; ++i) {
            const auto c = std::uint8_t(hs.Namen[r][i]);
            ende = ende || c == 0;
            b[16 * r + i] = ende ? c : std::uint8_t(c ^ HighscoreSchluessel[i]);
            summe += std::int8_t(c);
        }
        const auto p = std::uint32_t(hs.Punktzahlen[r]);
        for (int i = 0; i < 4; ++i) {
            const auto byte = std::uint8_t(p >> (8 * i));
            b[160 + 4 * r + i] = std::uint8_t(byte ^ HighscoreSchluessel[i]);
            summe += std::int8_t(byte);
        }
    }
    Le32(b, 200, std::uint32_t(summe));
    return b;
}

#include "liste.h"

#include <cstring>

// Part of the file format: changing a byte makes every existing "score.dat"
// unreadable. Key bytes are control characters (0x01..0x1F), which no name may
// contain (the name fields of the new game dialog refuse them), so no name
// character ever scrambles to zero and every name comes back whole.
const std::uint8_t HighscoreSchluessel[C_HIGHSCORE_SCHLUESSEL] = {
    0x17, 0x05, 0x1C, 0x0B, 0x13, 0x02, 0x1E, 0x09, 0x11, 0x0E,
    0x03, 0x19, 0x07, 0x14, 0x0C, 0x1A, 0x06, 0x10, 0x1D, 0x08,
};

namespace {

constexpr int C_NAMENSBEREICH = C_HIGHSCORE_PLAETZE * C_HIGHSCORE_NAMENSFELD;   // 160
constexpr int C_TABELLENGROESSE = C_NAMENSBEREICH + 4 * C_HIGHSCORE_PLAETZE;    // 200

std::uint32_t LiesLE(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

void SchreibeLE(std::uint8_t* p, std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(wert >> (8 * i));
}

// The table's 200 bytes as they stand in the file before scrambling: names,
// then scores little-endian, whatever the host's byte order.
void Kodiere(const THighscore& hs, std::uint8_t* bytes)
{
    std::memcpy(bytes, hs.Namen, C_NAMENSBEREICH);
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        SchreibeLE(bytes + C_NAMENSBEREICH + 4 * i, std::uint32_t(hs.Punktzahlen[i]));
}

void Dekodiere(const std::uint8_t* bytes, THighscore& hs)
{
    std::memcpy(hs.Namen, bytes, C_NAMENSBEREICH);
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        hs.Punktzahlen[i] = std::int32_t(LiesLE(bytes + C_NAMENSBEREICH + 4 * i));
}

} // namespace

Dateibytes VerpackeFuerDatei(const THighscore& hs)
{
    THighscore verschleiert = hs;
    const std::int32_t pruefsumme = HighscorePruefsumme(&verschleiert);
    VerschleiereHighscore(&verschleiert);
    Dateibytes bytes;
    Kodiere(verschleiert, bytes.data());
    SchreibeLE(bytes.data() + C_TABELLENGROESSE, std::uint32_t(pruefsumme));
    return bytes;
}

bool EntpackeBeiGueltigerPruefsumme(const Dateibytes& bytes, THighscore& hs)
{
    Dekodiere(bytes.data(), hs);
    const std::int32_t gespeichert = std::int32_t(LiesLE(bytes.data() + C_TABELLENGROESSE));
    VerschleiereHighscore(&hs);
    if (HighscorePruefsumme(&hs) != gespeichert) {
        std::memset(&hs, 0, sizeof(THighscore));
        return false;
    }
    // Cut after the checksum has seen the bytes as they were.
    for (auto& name : hs.Namen)
        name[C_HIGHSCORE_NAMENSFELD - 1] = '\0';
    return true;
}

void TrageHighscoreEin(THighscore* hs, const char* name, std::int32_t punkte)
{
    const int letzter = C_HIGHSCORE_PLAETZE - 1;
    if (punkte <= hs->Punktzahlen[letzter])
        return;
    // Zeros after the name, so no trace of the entry pushed out stays in the file.
    char* feld = hs->Namen[letzter];
    std::memset(feld, 0, C_HIGHSCORE_NAMENSFELD);
    std::memcpy(feld, name, ::strnlen(name, C_HIGHSCORE_NAMENSFELD - 1));
    hs->Punktzahlen[letzter] = punkte;
    SortiereHighscore(hs);
}

void SortiereHighscore(THighscore* hs)
{
    // Exchange sort: only a strictly greater score moves up, so equal scores
    // keep the order in which they entered.
    for (int durchgang = C_HIGHSCORE_PLAETZE - 1; durchgang >= 1; --durchgang) {
        for (int i = 0; i < durchgang; ++i) {
            if (hs->Punktzahlen[i + 1] > hs->Punktzahlen[i]) {
                char feld[C_HIGHSCORE_NAMENSFELD];
                std::memcpy(feld, hs->Namen[i], sizeof feld);
                std::memcpy(hs->Namen[i], hs->Namen[i + 1], sizeof feld);
                std::memcpy(hs->Namen[i + 1], feld, sizeof feld);
                const std::int32_t punkte = hs->Punktzahlen[i];
                hs->Punktzahlen[i] = hs->Punktzahlen[i + 1];
                hs->Punktzahlen[i + 1] = punkte;
            }
        }
    }
}

std::int32_t HighscorePruefsumme(const THighscore* hs)
{
    std::uint8_t bytes[C_TABELLENGROESSE];
    Kodiere(*hs, bytes);
    std::int32_t summe = 0;
    for (const std::uint8_t b : bytes)
        summe += static_cast<std::int8_t>(b);
    return summe;
}

void VerschleiereHighscore(THighscore* hs)
{
    for (auto& name : hs->Namen) {
        // Bounded by the field: a damaged file may hold a name without its zero byte.
        for (int i = 0; i < C_HIGHSCORE_NAMENSFELD && name[i] != '\0'; ++i)
            name[i] = static_cast<char>(name[i] ^ HighscoreSchluessel[i]);
    }
    const std::uint32_t schluessel = LiesLE(HighscoreSchluessel);
    for (auto& punkte : hs->Punktzahlen)
        punkte = static_cast<std::int32_t>(static_cast<std::uint32_t>(punkte) ^ schluessel);
}

// The computer plays solitaire games with the game's own code: the moves of
// BesterZug, the scoring rules, the generator seeded with --saat and the 17+4
// cards. One line of JSON per game, then one line with the mean, its
// standard error, the spread and the slowest turn's decisions, in time on
// the clock and in processor time (the clock also counts waits for a busy
// processor). Run by hand:
//   computerspiele --spiele N --saat S
// With --signatur it prints one line instead: a hash over every decision of
// a fixed set of seeded games, so that a change that should not change play
// can show that it did not.
#include "alleinspiel.h"
#include "computer.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Captions are Windows-1252; JSON is UTF-8.
std::string Utf8(const char* text)
{
    // 0x80..0x9F of Windows-1252 (0 where the code page leaves a gap).
    static const char16_t mitte[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                       0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string aus;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const char32_t u = c >= 0x80 && c < 0xA0 ? mitte[c - 0x80] : c;
        if (u < 0x80) {
            if (u == '"' || u == '\\')
                aus += '\\';
            aus += static_cast<char>(u);
        } else if (u < 0x800) {
            aus += static_cast<char>(0xC0 | (u >> 6));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            aus += static_cast<char>(0xE0 | (u >> 12));
            aus += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return aus;
}

void SchreibeZug(std::string& z, const TZugProtokoll& zug)
{
    z += "{\"wuerfe\":[";
    for (std::size_t i = 0; i < zug.wuerfe.size(); ++i) {
        z += i ? ",[" : "[";
        for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
            z += (n ? "," : "") + std::to_string(zug.wuerfe[i][static_cast<std::size_t>(n)]);
        z += "]";
    }
    z += "],\"behalten\":[";
    for (std::size_t i = 0; i < zug.behalten.size(); ++i) {
        z += i ? ",[" : "[";
        bool erster = true;
        for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
            if (zug.behalten[i][static_cast<std::size_t>(n)]) {
                z += (erster ? "" : ",") + std::to_string(n + 1);
                erster = false;
            }
        z += "]";
    }
    z += "],\"bonus\":" + (zug.bonus > 0 ? std::to_string(zug.bonus) : std::string("null"));
    z += ",\"eintrag\":\"" + Utf8(Eintraege[static_cast<std::size_t>(zug.eintrag)].Beschriftung) + "\"";
    z += ",\"punkte\":" + std::to_string(zug.punkte) + "}";
}

// FNV-1a, 64 bits: small, defined by its constants, the same on every machine.
std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string SpielZeile(const TSpielProtokoll& spiel)
{
    std::string zeile = "{\"zuege\":[";
    for (std::size_t i = 0; i < spiel.zuege.size(); ++i) {
        zeile += i ? "," : "";
        SchreibeZug(zeile, spiel.zuege[i]);
    }
    zeile += "],\"summe\":" + std::to_string(spiel.summe) + "}\n";
    return zeile;
}

// Every roll, hold, use of the bonus die, entry and total of the same games
// each time: three seeds, two hundred games from each.
int Signatur()
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint32_t saat : {1u, 2u, 2024u}) {
        SetzeZufallsStart(saat);
        for (int n = 0; n < 200; ++n)
            hash = Fnv1a(hash, SpielZeile(SpieleAllein(BesterZug)));
    }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

bool Zahl(const char* text, long& wert)
{
    char* ende = nullptr;
    wert = std::strtol(text, &ende, 10);
    return *text && *ende == 0 && wert >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--signatur") == 0)
        return Signatur();
    long spiele = 1000, saat = 1;
    for (int i = 1; i < argc; i += 2) {
        const bool ok = i + 1 < argc &&
                        ((std::strcmp(argv[i], "--spiele") == 0 && Zahl(argv[i + 1], spiele)) ||
                         (std::strcmp(argv[i], "--saat") == 0 && Zahl(argv[i + 1], saat)));
        if (!ok) {
            std::fprintf(stderr, "usage: computerspiele [--spiele N] [--saat S] | --signatur\n");
            return 2;
        }
    }
    SetzeZufallsStart(static_cast<std::uint32_t>(saat));
    double summe = 0, quadrate = 0, langsamster = 0, langsamsterRechnen = 0;
    for (long n = 0; n < spiele; ++n) {
        const TSpielProtokoll spiel = SpieleAllein(BesterZug);
        for (const TZugProtokoll& zug : spiel.zuege) {
            langsamster = std::max(langsamster, zug.sekunden);
            langsamsterRechnen = std::max(langsamsterRechnen, zug.rechenzeit);
        }
        std::fputs(SpielZeile(spiel).c_str(), stdout);
        summe += spiel.summe;
        quadrate += double(spiel.summe) * spiel.summe;
    }
    const double mittel = spiele ? summe / spiele : 0;
    const double streuung = spiele > 1 ? std::sqrt(std::max(0.0, (quadrate - spiele * mittel * mittel) / (spiele - 1))) : 0;
    std::printf("{\"spiele\":%ld,\"mittel\":%.3f,\"standardfehler\":%.3f,\"streuung\":%.3f,"
                "\"langsamster_zug_ms\":%.3f,\"langsamster_zug_rechenzeit_ms\":%.3f}\n",
                spiele, mittel, spiele ? streuung / std::sqrt(double(spiele)) : 0.0, streuung, langsamster * 1000,
                langsamsterRechnen * 1000);
    return 0;
}

/*
 * Works backwards from a nearly full card to an empty one, so that the worths a turn leads to are
 * in the table before that turn is solved. Threads share the sets of one level and are joined
 * before the next begins. The table goes to disk as raw floats in index order; the reachable sums
 * are computed anew on loading.
 */
#include "exakt.h"

#include "zugrechner.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace zugrechner;

namespace {

constexpr std::uint32_t ALLE = (1u << ANZAHL_FELDER) - 1;

// Which capped upper sums each set of used upper entries can reach.
std::vector<std::uint64_t> ErreichbareSummen()
{
    std::vector<std::uint64_t> r(64, 0);
    r[0] = 1;
    for (std::uint32_t u = 1; u < 64; ++u) {
        // Taking the lowest entry out of u gives a smaller number, whose sums are complete by now.
        // For u = 3 the twos give 0, 2 .. 10 and the ones add 0 to 5, which reaches 0 .. 15.
        const int feld = std::countr_zero(u);
        for (int s = 0; s < 64; ++s) {
            if (!((r[u & (u - 1)] >> s) & 1))
                continue;
            for (int c = 0; c <= 5; ++c)
                r[u] |= 1ull << std::min(OBEN_VOLL, s + (feld + 1) * c);
        }
    }
    return r;
}

void LoeseLage(TExakt& e, std::uint32_t belegt, TZugWerte& z, const TFolgewert& folge)
{
    const bool obenFertig = (belegt & 63) == 63;
    for (int oben = 0; oben < 64; ++oben) {
        if (!e.Erreichbar(belegt, oben) || (obenFertig && oben > 0))
            continue;
        LoeseZug(TLage{belegt, oben, true}, folge, z);
        e.wert[TExakt::Index(belegt, oben, true)] = z.start;
        // One solved turn serves both states: the worth without the bonus die is read from its
        // inner values instead of solving again.
        e.wert[TExakt::Index(belegt, oben, false)] = z.behalten[0][2][ANZAHL_TEILE - 1];
    }
    if (obenFertig) // the upper sum no longer matters: one answer for all
        for (int oben = 1; oben < 64; ++oben)
            for (int b = 0; b < 2; ++b)
                e.wert[TExakt::Index(belegt, oben, b)] = e.wert[TExakt::Index(belegt, 0, b)];
}

} // namespace

void RechneExakt(TExakt& e, int faeden)
{
    const auto anfang = std::chrono::steady_clock::now();
    e.erreichbar = ErreichbareSummen();
    // The table gets its final size before the threads write into it without a lock, each to its
    // own sets. The full card is not solved and keeps this 0.
    e.wert.assign(TExakt::Index(ALLE, 63, true) + 1, 0.0f);
    const TFolgewert folge = [&e](std::uint32_t b, int o, bool x) { return e(b, o, x); };
    for (int frei = 1; frei <= ANZAHL_FELDER; ++frei) {
        std::vector<std::uint32_t> lagen;
        for (std::uint32_t b = 0; b < ALLE; ++b)
            if (std::popcount(ALLE & ~b) == frei)
                lagen.push_back(b);
        std::atomic<std::size_t> naechste{0};
        auto arbeite = [&] {
            auto z = std::make_unique<TZugWerte>();
            for (std::size_t i; (i = naechste.fetch_add(1)) < lagen.size();)
                LoeseLage(e, lagen[i], *z, folge);
        };
        std::vector<std::thread> t;
        // The calling thread works too, so faeden = 2 starts one more.
        for (int i = 1; i < faeden; ++i)
            t.emplace_back(arbeite);
        arbeite();
        for (auto& x : t)
            x.join();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        std::fprintf(stderr, "%2d open entries: %zu sets, %.0f s\n", frei, lagen.size(), s);
    }
}

bool LadeExakt(TExakt& e, const char* datei)
{
    std::FILE* f = std::fopen(datei, "rb");
    if (!f)
        return false;
    e.erreichbar = ErreichbareSummen();
    e.wert.assign(TExakt::Index(ALLE, 63, true) + 1, 0.0f);
    // A file that is too short gives false and may leave e partly filled.
    const bool ok = std::fread(e.wert.data(), sizeof(float), e.wert.size(), f) == e.wert.size();
    std::fclose(f);
    return ok;
}

void SpeichereExakt(const TExakt& e, const char* datei)
{
    std::FILE* f = std::fopen(datei, "wb");
    if (!f)
        return;
    std::fwrite(e.wert.data(), sizeof(float), e.wert.size(), f);
    std::fclose(f);
}

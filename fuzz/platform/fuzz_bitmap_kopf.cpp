// Feeds whatever bytes the fuzzer makes to the check that every dice picture
// passes before it is decoded: whatever the header claims, it must never read
// outside the bytes it is given (the sanitizers watch) nor overflow its sums.
#include "bitmapkopf.h"

#include <cstdint>
#include <vector>

namespace {

void Le32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(wert >> (8 * i));
}

// The bytes after the first three as the run lengths of a small picture whose
// size and kind those three choose: a mutated die rarely gets that far.
std::vector<std::uint8_t> AlsLauflaengen(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 3)
        return {};
    const bool vierBits = daten[2] & 1;
    std::vector<std::uint8_t> b(54 + 8, 0);
    b[0] = 'B';
    b[1] = 'M';
    Le32(b, 10, 54 + 8);
    Le32(b, 14, 40);
    Le32(b, 18, daten[0] % 16 + 1u);
    Le32(b, 22, daten[1] % 16 + 1u);
    b[26] = 1;
    b[28] = vierBits ? 4 : 8;
    Le32(b, 30, vierBits ? 2 : 1);
    Le32(b, 34, std::uint32_t(groesse - 3));
    Le32(b, 46, 2);
    b.insert(b.end(), daten + 3, daten + groesse);
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // Exact copies, so that a read one byte past the end is caught.
    const std::vector<std::uint8_t> kopie(daten, daten + groesse);
    for (const int maxSeite : {130, 512, 1 << 30})
        IstGanzeBitmap(kopie.data(), kopie.size(), maxSeite);
    const std::vector<std::uint8_t> laeufe = AlsLauflaengen(daten, groesse);
    if (!laeufe.empty())
        IstGanzeBitmap(laeufe.data(), laeufe.size(), 16);
    return 0;
}

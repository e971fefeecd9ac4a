// Feeds whatever bytes the fuzzer makes to the check that every dice picture
// passes before it is decoded: whatever the header claims, it must never read
// outside the bytes it is given (the sanitizers watch) nor overflow its sums.
#include "bitmapkopf.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // An exact copy, so that a read one byte past the end is caught.
    const std::vector<std::uint8_t> kopie(daten, daten + groesse);
    for (const int maxSeite : {130, 512, 1 << 30})
        IstGanzeBitmap(kopie.data(), kopie.size(), maxSeite);
    return 0;
}

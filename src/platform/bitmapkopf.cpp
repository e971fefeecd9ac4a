#include "bitmapkopf.h"

namespace {

constexpr std::size_t C_DATEIKOPF = 14;
// The header sizes that Qt's decoder reads as what they are; it takes any
// other size for the oldest header, with 16-bit sides.
constexpr std::uint32_t C_KERNKOPF = 12, C_INFOKOPF = 40, C_OS2KOPF = 64, C_V4KOPF = 108, C_V5KOPF = 124;

// Compression kinds: plain rows, run lengths of 8 and 4 bits, bit fields.
constexpr std::uint32_t C_RGB = 0, C_RLE8 = 1, C_RLE4 = 2, C_BITFELDER = 3, C_ALPHABITFELDER = 6;

std::uint32_t Le16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }

std::uint32_t Le32(const std::uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

struct Kopf {
    std::uint32_t groesse = 0;
    std::int64_t breite = 0, hoehe = 0;   // hoehe below zero: rows top to bottom
    std::uint32_t bits = 0, kompression = C_RGB, farben = 0;
    std::uint64_t bildGroesse = 0;
};

bool LiesKopf(const std::uint8_t* daten, std::size_t groesse, Kopf& k)
{
    k.groesse = Le32(daten + 14);
    if (k.groesse == C_KERNKOPF) {
        k.breite = Le16(daten + 18);
        k.hoehe = Le16(daten + 20);
        k.bits = Le16(daten + 24);
        return true;
    }
    const bool info = k.groesse == C_INFOKOPF || k.groesse == C_OS2KOPF || k.groesse == C_V4KOPF
        || k.groesse == C_V5KOPF;
    if (!info || groesse < C_DATEIKOPF + C_INFOKOPF)
        return false;
    k.breite = std::int32_t(Le32(daten + 18));
    k.hoehe = std::int32_t(Le32(daten + 22));
    k.bits = Le16(daten + 28);
    k.kompression = Le32(daten + 30);
    k.bildGroesse = Le32(daten + 34);
    k.farben = Le32(daten + 46);
    return true;
}

bool PasstZurTiefe(std::uint32_t bits, std::uint32_t kompression)
{
    switch (kompression) {
    case C_RGB:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case C_RLE8:
        return bits == 8;
    case C_RLE4:
        return bits == 4;
    case C_BITFELDER:
    case C_ALPHABITFELDER:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// Where the pixels can begin at the earliest: after the header, the masks of
// bit fields and the palette. The decoder reads these first and the pixels
// from wherever it then stands, so pixels said to begin earlier would be
// read short, leaving rows that the file never set. 0: no valid palette.
std::uint64_t TabellenEnde(const Kopf& k)
{
    std::uint64_t ende = C_DATEIKOPF + k.groesse;
    if (k.groesse < C_V4KOPF && k.kompression == C_BITFELDER)
        ende += 12;
    else if (k.groesse < C_V4KOPF && k.kompression == C_ALPHABITFELDER)
        ende += 16;
    if (k.bits <= 8) {
        const std::uint64_t farben = k.farben != 0 ? k.farben : 1u << k.bits;
        if (farben > 256)
            return 0;
        ende += farben * (k.groesse == C_KERNKOPF ? 3 : 4);
    }
    return ende;
}

// True when the run lengths set every pixel, row by row from the bottom:
// a jump or a line ended early leaves pixels that the file never set, and a
// run past a line's end writes where no pixel of that line is.
bool LaeufeFuellenAlles(const std::uint8_t* p, std::size_t n, std::int64_t breite, std::int64_t hoehe,
                        bool halbeBytes)
{
    std::size_t i = 0;
    std::int64_t x = 0, y = 0;
    for (;;) {
        const bool voll = y == hoehe - 1 && x == breite;
        if (n - i < 2)
            return voll && i == n;
        const std::uint32_t anzahl = p[i], wert = p[i + 1];
        i += 2;
        if (anzahl == 0 && wert == 0) {   // end of line
            if (x != breite)
                return false;
            if (y == hoehe - 1)
                return true;
            x = 0;
            ++y;
        } else if (anzahl == 0 && wert == 1) {   // end of picture
            return voll;
        } else if (anzahl == 0 && wert == 2) {   // a jump
            return false;
        } else {   // a run of one value, or wert pixels given one by one, padded to 16 bits
            const std::uint32_t pixel = anzahl != 0 ? anzahl : wert;
            if (x + pixel > breite)
                return false;
            if (anzahl == 0) {
                const std::size_t bytes = halbeBytes ? (wert + 1) / 2 : wert;
                if (n - i < bytes + (bytes & 1))
                    return false;
                i += bytes + (bytes & 1);
            }
            x += pixel;
        }
    }
}

} // namespace

bool IstGanzeBitmap(const std::uint8_t* daten, std::size_t groesse, int maxSeite)
{
    Kopf k;
    if (groesse < C_DATEIKOPF + C_KERNKOPF || daten[0] != 'B' || daten[1] != 'M' || !LiesKopf(daten, groesse, k))
        return false;
    const std::uint64_t dateiGroesse = Le32(daten + 2);   // 0 in some writers' files
    const std::uint64_t pixelAnfang = Le32(daten + 10);
    const std::int64_t hoehe = k.hoehe < 0 ? -k.hoehe : k.hoehe;
    if (k.breite <= 0 || hoehe <= 0 || k.breite > maxSeite || hoehe > maxSeite
        || !PasstZurTiefe(k.bits, k.kompression))
        return false;
    const std::uint64_t tabellenEnde = TabellenEnde(k);
    if (tabellenEnde == 0 || pixelAnfang < tabellenEnde || dateiGroesse > groesse)
        return false;

    const bool lauflaengen = k.kompression == C_RLE8 || k.kompression == C_RLE4;
    const std::uint64_t zeile = (std::uint64_t(k.breite) * k.bits + 31) / 32 * 4;
    const std::uint64_t pixelBytes = lauflaengen ? k.bildGroesse : zeile * std::uint64_t(hoehe);
    if (pixelBytes == 0 || pixelAnfang + pixelBytes > groesse)
        return false;
    return !lauflaengen
        || LaeufeFuellenAlles(daten + pixelAnfang, std::size_t(pixelBytes), k.breite, hoehe, k.kompression == C_RLE4);
}

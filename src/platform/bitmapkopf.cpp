#include "bitmapkopf.h"

namespace {

constexpr std::size_t C_DATEIKOPF = 14;
constexpr std::uint32_t C_KERNKOPF = 12;   // the oldest header, with 16-bit sides
constexpr std::uint32_t C_INFOKOPF = 40;

// Compression kinds: plain rows, run lengths of 8 and 4 bits, bit fields.
constexpr std::uint32_t C_RGB = 0, C_RLE8 = 1, C_RLE4 = 2, C_BITFELDER = 3, C_ALPHABITFELDER = 6;

std::uint32_t Le16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }

std::uint32_t Le32(const std::uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

bool GueltigeTiefe(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

bool IstGanzeBitmap(const std::uint8_t* daten, std::size_t groesse, int maxSeite)
{
    if (groesse < C_DATEIKOPF + C_KERNKOPF || daten[0] != 'B' || daten[1] != 'M')
        return false;
    const std::uint64_t dateiGroesse = Le32(daten + 2);   // 0 in some writers' files
    const std::uint64_t pixelAnfang = Le32(daten + 10);
    const std::uint32_t kopf = Le32(daten + 14);

    std::int64_t breite = 0, hoehe = 0;
    std::uint32_t bits = 0, kompression = C_RGB;
    std::uint64_t bildGroesse = 0;
    if (kopf == C_KERNKOPF) {
        breite = Le16(daten + 18);
        hoehe = Le16(daten + 20);
        bits = Le16(daten + 24);
    } else if (kopf >= C_INFOKOPF && groesse >= C_DATEIKOPF + C_INFOKOPF) {
        breite = std::int32_t(Le32(daten + 18));
        hoehe = std::int32_t(Le32(daten + 22));   // below zero: rows top to bottom
        bits = Le16(daten + 28);
        kompression = Le32(daten + 30);
        bildGroesse = Le32(daten + 34);
    } else {
        return false;
    }
    if (hoehe < 0)
        hoehe = -hoehe;
    if (breite <= 0 || hoehe <= 0 || breite > maxSeite || hoehe > maxSeite || !GueltigeTiefe(bits))
        return false;

    std::uint64_t pixelBytes = 0;
    if (kompression == C_RGB || kompression == C_BITFELDER || kompression == C_ALPHABITFELDER) {
        const std::uint64_t zeile = (std::uint64_t(breite) * bits + 31) / 32 * 4;
        pixelBytes = zeile * std::uint64_t(hoehe);
    } else if (kompression == C_RLE8 || kompression == C_RLE4) {
        if (bildGroesse == 0)
            return false;
        pixelBytes = bildGroesse;
    } else {
        return false;
    }
    return pixelAnfang >= C_DATEIKOPF + kopf && pixelAnfang + pixelBytes <= groesse && dateiGroesse <= groesse;
}

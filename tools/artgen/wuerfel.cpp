// The dice faces, the roll button's die and the spin button's arrows.
#include "bild.h"

#include <array>
#include <vector>

namespace artgen {
namespace {

constexpr int kWuerfelGroesse = 65;
constexpr double kMitte = 32.5;
constexpr double kHalb = 31.0;       // the die spans 1.5 .. 63.5
constexpr double kEckRadius = 11.0;
constexpr double kFase = 6.0;        // width of the rounded edge
constexpr double kAugenAbstand = 15.5;
constexpr double kAugenRadius = 5.6;
constexpr int kUnterteilung = 6;     // samples per pixel and axis

// The edge is smoothed against the light wood the dice stand on, never
// against the key colour, so no magenta fringe shows around them.
constexpr Farbe kHolz{222, 194, 150};
constexpr Farbe kElfenbein{250, 245, 230};
constexpr Farbe kAuge{38, 34, 44};

// Light comes from the top left, slightly in front.
constexpr double kLichtX = -0.42;
constexpr double kLichtY = -0.58;
constexpr double kLichtZ = 0.70;

double licht(double nx, double ny, double nz)
{
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    return (nx * kLichtX + ny * kLichtY + nz * kLichtZ) / (l * kLichtZ);
}

std::vector<std::array<double, 2>> augen(int zahl)
{
    const double a = kMitte - kAugenAbstand;
    const double m = kMitte;
    const double z = kMitte + kAugenAbstand;
    switch (zahl) {
    case 1: return {{m, m}};
    case 2: return {{z, a}, {a, z}};
    case 3: return {{z, a}, {m, m}, {a, z}};
    case 4: return {{a, a}, {z, a}, {a, z}, {z, z}};
    case 5: return {{a, a}, {z, a}, {m, m}, {a, z}, {z, z}};
    case 6: return {{a, a}, {z, a}, {a, m}, {z, m}, {a, z}, {z, z}};
    default: return {};
    }
}

// Distance to a question mark drawn as strokes: a hook, a neck and a dot.
double abstandFragezeichen(double x, double y)
{
    constexpr double cx = kMitte;
    constexpr double cy = 24.5;
    constexpr double r = 8.0;
    constexpr double s = 0.70710678;
    auto abstandPunkt = [&](double px, double py) {
        return std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
    };
    const double dx = x - cx;
    const double dy = y - cy;
    // The hook is the upper half of the circle and its right side down to
    // 45 degrees below the middle; past its ends the strokes are round.
    const double haken = (dy <= 0 || (dx > 0 && dy <= dx))
                             ? std::abs(std::sqrt(dx * dx + dy * dy) - r)
                             : std::min(abstandPunkt(cx - r, cy), abstandPunkt(cx + r * s, cy + r * s));
    const double hals = std::min(abstandStrecke(x, y, cx + r * s, cy + r * s, cx, cy + r + 3.5),
                                 abstandStrecke(x, y, cx, cy + r + 3.5, cx, cy + r + 6.5));
    const double punkt = abstandPunkt(cx, cy + r + 13.5) - 1.0;
    return std::min({haken - 2.3, hals - 2.3, punkt - 2.3});
}

// Colour of the die at one sample point, or false when the point lies off it.
bool wuerfelPunkt(double x, double y, int zahl, Farbe& farbe)
{
    double nx = 0;
    double ny = 0;
    const double d = abstandRundRechteck(x, y, kMitte, kMitte, kHalb, kEckRadius, &nx, &ny);
    if (d > 0)
        return false;

    // A rounded edge: the surface tilts outwards near the rim.
    const double tiefe = klemme(-d / kFase);
    const double neigung = (1.0 - tiefe) * (1.0 - tiefe) * 0.95;
    double hell = licht(nx * neigung, ny * neigung, std::sqrt(1.0 - neigung * neigung));
    hell = klemme(hell, 0.55, 1.12);
    // A slightly warmer, darker lower half gives the face some depth.
    hell *= 1.0 - 0.05 * (y - 1.5) / 62.0;
    farbe = mal(kElfenbein, hell);
    // A thin darker rim keeps the die apart from the wood.
    farbe = mische(mal(kElfenbein, 0.55 * hell), farbe, glatt(0.0, 1.3, -d));

    for (const auto& auge : augen(zahl)) {
        const double ax = x - auge[0];
        const double ay = y - auge[1];
        const double l = std::sqrt(ax * ax + ay * ay);
        if (l >= kAugenRadius)
            continue;
        // Pips are hollows: lit on the far side, shaded on the near side.
        const double t = l / kAugenRadius;
        const double k = t * 0.8 / std::max(l, 1e-9);
        const double h = klemme(licht(-ax * k, -ay * k, std::sqrt(1.0 - t * t * 0.64)), 0.4, 1.6);
        farbe = mal(kAuge, 0.7 + 0.3 * h);
        farbe = mische(farbe, mal(kAuge, 0.75), glatt(0.75, 1.0, t));
    }

    if (zahl == 0) {
        // The blank die carries a faint engraved question mark.
        const double f = abstandFragezeichen(x, y);
        if (f < 0) {
            const double t = glatt(0.0, -1.6, f);
            farbe = mische(farbe, mal(Farbe{226, 212, 186}, hell), 0.35 + 0.65 * t);
        }
    }
    return true;
}

} // namespace

QImage wuerfelBild(int zahl, int skala)
{
    // The die is described in 100 % pixels; at 200 % every sample point is
    // taken at half the distance, so edges and pips stay sharp.
    const int groesse = kWuerfelGroesse * skala;
    QImage bild(groesse, groesse, QImage::Format_RGB32);
    const double schritt = 1.0 / kUnterteilung;
    for (int py = 0; py < groesse; ++py) {
        for (int px = 0; px < groesse; ++px) {
            Farbe summe{0, 0, 0};
            int treffer = 0;
            for (int sy = 0; sy < kUnterteilung; ++sy) {
                for (int sx = 0; sx < kUnterteilung; ++sx) {
                    const double x = (px + (sx + 0.5) * schritt) / skala;
                    const double y = (py + (sy + 0.5) * schritt) / skala;
                    Farbe f;
                    if (wuerfelPunkt(x, y, zahl, f)) {
                        summe = {summe.r + f.r, summe.g + f.g, summe.b + f.b};
                        ++treffer;
                    } else {
                        summe = {summe.r + kHolz.r, summe.g + kHolz.g, summe.b + kHolz.b};
                    }
                }
            }
            const double n = kUnterteilung * kUnterteilung;
            bild.setPixel(px, py, treffer == 0 ? kSchluessel : alsRgb(mal(summe, 1.0 / n)));
        }
    }
    return bild;
}

QImage wuerfelKnopf(int skala)
{
    // Sixteen colours at most: the key, greys for the outline and the
    // smoothed edge against the button face, the ivory face and dark pips.
    static const std::array<QRgb, 11> palette{
        kSchluessel,          qRgb(0, 0, 0),        qRgb(64, 64, 64),     qRgb(110, 104, 96),
        qRgb(150, 144, 136),  qRgb(190, 184, 172),  qRgb(222, 216, 204),  qRgb(240, 236, 226),
        qRgb(255, 255, 255),  qRgb(252, 248, 236),  qRgb(200, 194, 180),
    };
    const int groesse = 19 * skala;
    constexpr double mitte = 9.5;
    constexpr double halb = 8.5;
    constexpr int n = 8;
    const Farbe knopf{236, 233, 226};

    QImage bild(groesse, groesse, QImage::Format_Indexed8);
    bild.setColorCount(int(palette.size()));
    for (int i = 0; i < int(palette.size()); ++i)
        bild.setColor(i, palette[i]);

    const std::array<std::array<double, 2>, 5> augenKnopf{{
        {5.5, 5.5}, {13.5, 5.5}, {9.5, 9.5}, {5.5, 13.5}, {13.5, 13.5}}};

    for (int py = 0; py < groesse; ++py) {
        for (int px = 0; px < groesse; ++px) {
            Farbe summe{0, 0, 0};
            int treffer = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double x = (px + (sx + 0.5) / n) / skala;
                    const double y = (py + (sy + 0.5) / n) / skala;
                    double nx = 0;
                    double ny = 0;
                    const double d = abstandRundRechteck(x, y, mitte, mitte, halb, 3.5, &nx, &ny);
                    Farbe f = knopf;
                    if (d <= 0) {
                        ++treffer;
                        if (d > -1.0) {
                            f = {0, 0, 0};
                        } else {
                            // Light face, a little shade along the lower right edge.
                            const double schatten = (nx + ny > 0 && d > -2.6) ? 0.82 : 1.0;
                            f = mal(Farbe{252, 248, 236}, schatten);
                            for (const auto& a : augenKnopf) {
                                const double ax = x - a[0];
                                const double ay = y - a[1];
                                if (ax * ax + ay * ay < 1.45 * 1.45)
                                    f = {0, 0, 0};
                            }
                        }
                    }
                    summe = {summe.r + f.r, summe.g + f.g, summe.b + f.b};
                }
            }
            int index = 0;
            if (treffer > 0) {
                const Farbe f = mal(summe, 1.0 / (n * n));
                double best = 1e300;
                for (int i = 1; i < int(palette.size()); ++i) {
                    const Farbe p = ausRgb(palette[i]);
                    const double e = (p.r - f.r) * (p.r - f.r) + (p.g - f.g) * (p.g - f.g)
                                     + (p.b - f.b) * (p.b - f.b);
                    if (e < best) {
                        best = e;
                        index = i;
                    }
                }
            }
            bild.setPixel(px, py, uint(index));
        }
    }
    return bild;
}

QImage pfeil(bool hoch, int skala)
{
    // A triangle four rows high, 1, 3, 5 and 7 pixels wide at 100 %, with one
    // free row above and below so that the bottom-left pixel keeps the key
    // colour. A pixel is black when its centre lies inside the triangle, whose
    // half width equals the depth below its tip.
    QImage bild(9 * skala, 6 * skala, QImage::Format_Indexed8);
    bild.setColorCount(2);
    bild.setColor(0, kSchluessel);
    bild.setColor(1, qRgb(0, 0, 0));
    bild.fill(0);
    for (int py = 0; py < bild.height(); ++py) {
        const double y = (py + 0.5) / skala;
        const double tiefe = hoch ? y - 1.0 : 5.0 - y;
        if (tiefe < 0 || tiefe > 4.0)
            continue;
        for (int px = 0; px < bild.width(); ++px)
            if (std::abs((px + 0.5) / skala - 4.5) <= tiefe)
                bild.setPixel(px, py, 1);
    }
    return bild;
}

} // namespace artgen

// Shared drawing helpers of the picture generator. Everything that ends up in
// a bitmap is computed per pixel with plain arithmetic (no QPainter, no libm
// beyond sqrt), so the bitmaps come out byte for byte the same on every
// machine and every run.
#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

// Pure magenta appears nowhere on our dice, button or arrows, so the game can
// take it as the colour it leaves transparent.
inline constexpr QRgb kSchluessel = qRgb(255, 0, 255);

struct Farbe {
    double r, g, b;
};

inline double klemme(double v, double lo = 0.0, double hi = 1.0)
{
    return std::clamp(v, lo, hi);
}

inline double glatt(double kante0, double kante1, double x)
{
    const double t = klemme((x - kante0) / (kante1 - kante0));
    return t * t * (3.0 - 2.0 * t);
}

inline Farbe mische(Farbe a, Farbe b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Farbe mal(Farbe a, double f)
{
    return {a.r * f, a.g * f, a.b * f};
}

inline QRgb alsRgb(Farbe f)
{
    auto kanal = [](double v) { return static_cast<int>(std::lround(klemme(v, 0.0, 255.0))); };
    return qRgb(kanal(f.r), kanal(f.g), kanal(f.b));
}

inline Farbe ausRgb(QRgb c)
{
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

// Signed distance from (x, y) to a rounded rectangle given by its centre, half
// size and corner radius: negative inside. The outward direction of the
// nearest edge goes to (nx, ny) when asked for.
inline double abstandRundRechteck(double x, double y, double mx, double my, double halb,
                                  double radius, double* nx = nullptr, double* ny = nullptr)
{
    const double dx = x - mx;
    const double dy = y - my;
    const double qx = std::abs(dx) - (halb - radius);
    const double qy = std::abs(dy) - (halb - radius);
    const double sx = dx < 0 ? -1.0 : 1.0;
    const double sy = dy < 0 ? -1.0 : 1.0;
    double d;
    double ax;
    double ay;
    if (qx > 0 && qy > 0) {
        const double l = std::sqrt(qx * qx + qy * qy);
        d = l - radius;
        ax = sx * qx / l;
        ay = sy * qy / l;
    } else if (qx > qy) {
        d = std::max(qx, 0.0) - radius;
        ax = sx;
        ay = 0;
    } else {
        d = std::max(qy, 0.0) - radius;
        ax = 0;
        ay = sy;
    }
    if (nx)
        *nx = ax;
    if (ny)
        *ny = ay;
    return d;
}

// Distance from (x, y) to the segment a-b.
inline double abstandStrecke(double x, double y, double ax, double ay, double bx, double by)
{
    const double vx = bx - ax;
    const double vy = by - ay;
    const double t = klemme(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy));
    const double ex = x - (ax + t * vx);
    const double ey = y - (ay + t * vy);
    return std::sqrt(ex * ex + ey * ey);
}

// Value noise on an integer lattice, 0..1, with a fixed seed per use.
inline double gitterWert(int x, int y, std::uint32_t saat)
{
    std::uint32_t h = saat * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return (h & 0xFFFFFFu) / double(0x1000000);
}

inline double rauschen(double x, double y, std::uint32_t saat)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = glatt(0, 1, x - fx);
    const double ty = glatt(0, 1, y - fy);
    const double a = gitterWert(ix, iy, saat);
    const double b = gitterWert(ix + 1, iy, saat);
    const double c = gitterWert(ix, iy + 1, saat);
    const double d = gitterWert(ix + 1, iy + 1, saat);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Several octaves of noise, 0..1.
inline double schichten(double x, double y, std::uint32_t saat, int oktaven)
{
    double summe = 0;
    double gewicht = 0;
    double amp = 1;
    for (int i = 0; i < oktaven; ++i) {
        summe += amp * rauschen(x, y, saat + std::uint32_t(i) * 101u);
        gewicht += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return summe / gewicht;
}

// Every picture of the windows is drawn at a scale of 1 (100 %) or 2 (200 %).
QImage wuerfelBild(int augen, int skala);
QImage wuerfelKnopf(int skala);
QImage pfeil(bool hoch, int skala);
QImage hintergrundHaupt(int skala);
QImage hintergrundDialog(int skala);
// The sizes of the icon's hicolor folders and their 200 % doubles (96, 512).
inline constexpr int kSymbolGroessen[] = {16, 24, 32, 48, 64, 96, 128, 256, 512};
QImage programmSymbol(int groesse);

} // namespace artgen

// The wood backgrounds of the main window and of the two dialogs.
#include "bild.h"

#include <vector>

namespace artgen {
namespace {

struct Ast {
    double x, y;      // centre
    double rx, ry;    // half axes of the dark core
};

struct Feld {
    double links, oben, rechts, unten;
    double radius;
    bool weisseKante; // framed by a thin white line
};

constexpr double kPi = 3.14159265358979323846;

// Plain light wood with the grain running across, bent around the knots.
Farbe holz(double x, double y, const std::vector<Ast>& aeste, std::uint32_t saat)
{
    double v = y;
    v += (schichten(x / 260.0, y / 90.0, saat, 3) - 0.5) * 46.0;
    v += (schichten(x / 60.0, y / 20.0, saat + 7, 2) - 0.5) * 5.0;

    double astNaehe = 0;
    for (const auto& a : aeste) {
        // Lines swing out of a knot's way: those above are pushed up, those
        // below pushed down, fading with distance.
        const double dx = (x - a.x) / (a.rx * 3.5);
        const double dy = y - a.y;
        const double weg = std::exp(-dx * dx) * std::exp(-(dy * dy) / (a.ry * a.ry * 36.0));
        v -= a.ry * 4.0 * weg * dy / std::sqrt(dy * dy + a.ry * a.ry * 0.36);
        const double ex = (x - a.x) / a.rx;
        const double ey = (y - a.y) / a.ry;
        astNaehe = std::max(astNaehe, std::exp(-(ex * ex + ey * ey) * 0.9));
    }

    // Year rings: soft early wood and a narrower darker late wood band.
    const double breite = 9.0 + 5.0 * schichten(x / 400.0, y / 150.0, saat + 3, 2);
    const double phase = v / breite + schichten(x / 90.0, y / 30.0, saat + 11, 2) * 0.6;
    const double ring = phase - std::floor(phase);
    const double spaet = std::pow(std::sin(ring * kPi), 6.0);

    // Fine fibres, long across and thin down.
    const double faser = schichten(x / 24.0, y / 0.9, saat + 19, 3);
    const double flecken = schichten(x / 140.0, y / 70.0, saat + 23, 3);

    const Farbe hell{236, 210, 166};
    const Farbe dunkel{198, 156, 104};
    double t = 0.10 + 0.42 * spaet + 0.30 * (faser - 0.5) + 0.35 * (flecken - 0.5);
    Farbe f = mische(hell, dunkel, klemme(t, -0.2, 1.0));
    if (astNaehe > 0.01) {
        const double rr = std::sqrt(std::max(0.0, -std::log(astNaehe) / 0.9));
        const double astRing = 0.5 + 0.5 * std::cos(rr * 7.0);
        const Farbe kern = mische(Farbe{176, 124, 74}, Farbe{128, 84, 46}, astRing * glatt(2.2, 0.8, rr));
        f = mische(f, kern, glatt(2.2, 0.4, rr) * 0.85);
    }
    return f;
}

// Rounded-rectangle distance for panels of any shape (negative inside).
double abstandFeld(double x, double y, const Feld& p)
{
    const double mx = (p.links + p.rechts) / 2;
    const double my = (p.oben + p.unten) / 2;
    const double qx = std::abs(x - mx) - ((p.rechts - p.links) / 2 - p.radius);
    const double qy = std::abs(y - my) - ((p.unten - p.oben) / 2 - p.radius);
    const double ax = std::max(qx, 0.0);
    const double ay = std::max(qy, 0.0);
    return std::sqrt(ax * ax + ay * ay) + std::min(std::max(qx, qy), 0.0) - p.radius;
}

// Sizes, knots and panels are given in 100 % pixels; at 200 % each pixel
// takes its colour from a point half as far apart.
QImage zeichne(int breite, int hoehe, const std::vector<Ast>& aeste,
               const std::vector<Feld>& felder, std::uint32_t saat, int skala)
{
    const Farbe creme{250, 240, 218};
    QImage bild(breite * skala, hoehe * skala, QImage::Format_RGB32);
    for (int py = 0; py < bild.height(); ++py) {
        for (int px = 0; px < bild.width(); ++px) {
            const double x = (px + 0.5) / skala;
            const double y = (py + 0.5) / skala;
            Farbe f = holz(x, y, aeste, saat);

            for (const auto& p : felder) {
                // A soft shadow below and right of the panel.
                const double s = abstandFeld(x - 2.0, y - 2.5, p);
                if (s < 6.0)
                    f = mal(f, 1.0 - 0.16 * glatt(6.0, -1.0, s));
            }
            for (const auto& p : felder) {
                const double d = abstandFeld(x, y, p);
                if (d > 1.0)
                    continue;
                // The panel keeps a faint trace of the grain under a cream glaze.
                const Farbe glasur = mische(f, creme, 0.80);
                const double innen = glatt(0.8, -0.8, d);
                f = mische(f, glasur, innen);
                if (p.weisseKante) {
                    const double linie = glatt(1.2, 0.4, std::abs(d + 2.5));
                    f = mische(f, Farbe{255, 255, 255}, 0.95 * linie);
                } else {
                    const double linie = glatt(1.2, 0.3, std::abs(d + 0.8));
                    f = mische(f, mal(f, 0.86), linie);
                }
            }
            bild.setPixel(px, py, alsRgb(f));
        }
    }
    return bild;
}

} // namespace

QImage hintergrundHaupt(int skala)
{
    // Knots sit where no text stands: between the card's columns, right of
    // the right column and at the left edge.
    const std::vector<Ast> aeste{
        {312, 318, 10, 6},
        {690, 372, 12, 7},
        {8, 180, 8, 5},
    };
    const std::vector<Feld> felder{
        {16, 16, 284, 464, 8, false},   // left column of the card
        {340, 205, 630, 464, 8, false}, // right column
        {300, 14, 730, 60, 8, false},   // player label
        {4, 478, 738, 501, 6, false},   // player names
    };
    return zeichne(743, 504, aeste, felder, 20040223u, skala);
}

QImage hintergrundDialog(int skala)
{
    const std::vector<Ast> aeste{
        {14, 300, 9, 5},
        {440, 440, 11, 6},
    };
    const std::vector<Feld> felder{
        {30, 20, 452, 402, 4, true},
    };
    return zeichne(483, 472, aeste, felder, 1975u, skala);
}

} // namespace artgen

// The application icon: a red die rolling in front of an ivory one; in the
// smallest sizes the red die alone.
#include "bild.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {
namespace {

void maleWuerfel(QPainter& p, QPointF mitte, double seite, double winkel, int zahl,
                 QColor flaeche, QColor auge)
{
    p.save();
    p.translate(mitte);
    p.rotate(winkel);
    const double h = seite / 2;
    const double r = seite * 0.2;
    const QRectF vorn(-h, -h, seite, seite);

    // The side of the cube shows below and right of the face.
    const double tiefe = seite * 0.09;
    p.setPen(Qt::NoPen);
    p.setBrush(flaeche.darker(175));
    p.drawRoundedRect(vorn.translated(tiefe * 0.7, tiefe), r, r);

    QLinearGradient verlauf(vorn.topLeft(), vorn.bottomRight());
    verlauf.setColorAt(0.0, flaeche.lighter(118));
    verlauf.setColorAt(0.55, flaeche);
    verlauf.setColorAt(1.0, flaeche.darker(112));
    p.setBrush(verlauf);
    p.setPen(QPen(flaeche.darker(160), seite * 0.018));
    p.drawRoundedRect(vorn, r, r);

    // A glossy highlight along the upper left.
    QLinearGradient glanz(vorn.topLeft(), vorn.center());
    glanz.setColorAt(0.0, QColor(255, 255, 255, 120));
    glanz.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glanz);
    p.drawRoundedRect(vorn.adjusted(seite * 0.05, seite * 0.05, -seite * 0.3, -seite * 0.3), r * 0.8, r * 0.8);

    const double a = seite * 0.27;
    QList<QPointF> punkte;
    switch (zahl) {
    case 5: punkte = {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}}; break;
    case 6: punkte = {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}}; break;
    default: punkte = {{a, -a}, {0, 0}, {-a, a}}; break;
    }
    const double ra = seite * 0.085;
    for (const QPointF& pt : punkte) {
        QRadialGradient g(pt + QPointF(ra * 0.3, ra * 0.35), ra * 1.1);
        g.setColorAt(0.0, auge.lighter(130));
        g.setColorAt(1.0, auge);
        p.setBrush(g);
        p.drawEllipse(pt, ra, ra);
    }
    p.restore();
}

} // namespace

QImage programmSymbol(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 256.0, groesse / 256.0);

    QRadialGradient schatten(QPointF(134, 222), 110);
    schatten.setColorAt(0.0, QColor(60, 40, 20, 110));
    schatten.setColorAt(1.0, QColor(60, 40, 20, 0));
    p.save();
    p.translate(134, 222);
    p.scale(1.0, 0.22);
    p.translate(-134, -222);
    p.setPen(Qt::NoPen);
    p.setBrush(schatten);
    p.drawEllipse(QPointF(134, 222), 110, 110);
    p.restore();

    const QColor rot(214, 38, 44);
    const QColor weiss(255, 252, 244);
    if (groesse < 32) {
        // Two small dice would blur into one blot: the red die stands alone,
        // upright, so that its edges and pips stay apart.
        maleWuerfel(p, QPointF(124, 120), 212, 0, 5, rot, weiss);
    } else {
        maleWuerfel(p, QPointF(90, 96), 118, -14, 6, QColor(250, 244, 226), QColor(40, 36, 48));
        maleWuerfel(p, QPointF(160, 156), 122, 11, 5, rot, weiss);
    }
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen

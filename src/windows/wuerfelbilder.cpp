#include "wuerfelbilder.h"

#include "plattform.h"

#include <QString>

namespace {

// A die is 65 pixels a side, 130 on screens of double density; a picture far
// larger is refused before it is decoded.
constexpr int C_MAX_BILDSEITE = 512;

// A bitmap from the working directory with its bottom-left colour see-through,
// as the dice images draw them.
QPixmap LadeBitmap(const QString& datei)
{
    return MitTransparenz(LadeBitmapDatei(datei, C_MAX_BILDSEITE));
}

// The 200 % picture beside a die, checked as the 100 % one is and drawn at
// its logical size. It is optional: when it is missing, broken or not twice
// the size of the 100 % picture, the 100 % picture stays.
QPixmap LadeDoppelBitmap(const QString& datei, const QPixmap& einfach)
{
    try {
        QPixmap bild = LadeBitmap(DoppelName(datei));
        if (bild.size() == einfach.size() * 2) {
            bild.setDevicePixelRatio(2);
            return bild;
        }
    } catch (const Fehler&) {
    }
    return einfach;
}

} // namespace

std::array<QPixmap, C_ANZAHL_BILDER> LadeWuerfelBilder(bool doppelt)
{
    std::array<QPixmap, C_ANZAHL_BILDER> bilder;
    // In order, so that the first missing picture is the one reported.
    for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
        const QString datei = QString::number(i) + QStringLiteral(".bmp");
        bilder[i] = LadeBitmap(datei);
        if (doppelt)
            bilder[i] = LadeDoppelBitmap(datei, bilder[i]);
    }
    return bilder;
}

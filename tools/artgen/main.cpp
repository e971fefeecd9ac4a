// artgen writes every picture the game ships: the seven dice, the window
// backgrounds, the roll button's die, the spin button's arrows and the icon.
// Usage: artgen <repo-root> [preview-folder]
// Run it by hand after changing a picture and commit what it wrote; the
// build never runs it. With a preview folder it also writes enlarged PNG
// copies there, and the main background with sample texts on it.
#include "bild.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

bool speichere(const QImage& bild, const QString& pfad, const char* format, int qualitaet = -1)
{
    if (!bild.save(pfad, format, qualitaet)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

// Shows the main background under texts placed as the window places them,
// to judge whether they stay readable.
QImage probeHaupt(const QImage& hintergrund, const QImage& wuerfel, const QImage& knopf)
{
    QImage bild = hintergrund.convertToFormat(QImage::Format_RGB32);
    QPainter p(&bild);
    QFont titel("Arial");
    titel.setPixelSize(16);
    titel.setBold(true);
    QFont wert("Sans Serif");
    wert.setPixelSize(16);
    QFont klein("Sans Serif");
    klein.setPixelSize(11);

    const char* links[] = {"1er", "2er", "3er", "4er", "5er", "6er", "Bonus (> 62)", "Summe oben:",
                           "3er Pasch", "4er Pasch", "Full House (25)", "Kleine Straße (30)",
                           "Große Straße (40)", "Pentolo (50)", "Chance", "Summe unten:", "Summe links:"};
    const int linksY[] = {24, 48, 72, 96, 120, 144, 176, 200, 232, 256, 280, 304, 328, 352, 376, 408, 432};
    const char* rechts[] = {"Abgezogen:", "Zufallszahl:", "Quersumme:", "Gerade Zahlen:",
                            "Ungerade Zahlen:", "17+4 Chance:", "Bonuswürfel:", "Summe rechts:",
                            "Summe gesamt:"};
    const int rechtsY[] = {216, 240, 264, 288, 312, 352, 376, 408, 432};

    auto zeile = [&](int x, int xWert, int y, const char* text) {
        p.setFont(titel);
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(x, y, 200, 19), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(text));
        p.fillRect(QRect(xWert, y, 97, 20), QColor(255, 251, 240));
        p.setFont(wert);
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRect(xWert, y, 97, 20), Qt::AlignCenter, "12");
    };
    for (int i = 0; i < 17; ++i)
        zeile(24, 176, linksY[i], links[i]);
    for (int i = 0; i < 9; ++i)
        zeile(352, 520, rechtsY[i], rechts[i]);

    const int wuerfelX[] = {300, 391, 483, 574, 665};
    QImage maskiert = wuerfel.convertToFormat(QImage::Format_ARGB32);
    const QRgb schluessel = wuerfel.pixel(0, wuerfel.height() - 1);
    for (int y = 0; y < maskiert.height(); ++y)
        for (int x = 0; x < maskiert.width(); ++x)
            if (maskiert.pixel(x, y) == schluessel)
                maskiert.setPixel(x, y, qRgba(0, 0, 0, 0));
    for (int x : wuerfelX) {
        p.drawImage(x, 88, maskiert);
        p.fillRect(QRect(x, 154, 65, 23), QColor(255, 251, 240));
        p.setFont(klein);
        p.setPen(Qt::black);
        p.drawText(QRect(x + 18, 154, 47, 23), Qt::AlignVCenter, "behalten");
    }

    p.fillRect(QRect(640, 205, 89, 36), QColor(236, 233, 226));
    p.setPen(QColor(160, 160, 160));
    p.drawRect(QRect(640, 205, 88, 35));
    QImage k = knopf.convertToFormat(QImage::Format_ARGB32);
    const QRgb kk = knopf.pixel(0, knopf.height() - 1);
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x)
            if (k.pixel(x, y) == kk)
                k.setPixel(x, y, qRgba(0, 0, 0, 0));
    p.drawImage(652, 214, k);
    QFont knopfSchrift = klein;
    knopfSchrift.setBold(true);
    p.setFont(knopfSchrift);
    p.setPen(Qt::black);
    p.drawText(QRect(676, 205, 50, 36), Qt::AlignVCenter, QString::fromUtf8("Würfeln"));
    p.setPen(QColor(0, 128, 0));
    p.drawText(QRect(640, 248, 89, 13), Qt::AlignCenter, "[3 Versuche]");

    QFont spieler("Century Gothic");
    spieler.setPixelSize(24);
    spieler.setBold(true);
    p.setFont(spieler);
    p.drawText(QRect(304, 24, 420, 28), Qt::AlignVCenter, "Wurfolino...");

    p.setFont(klein);
    p.setPen(Qt::black);
    for (int i = 0; i < 6; ++i)
        p.drawText(QRect(8 + 120 * i, 488, 113, 13), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("SpielerName%1: 455").arg(i + 1));
    p.end();
    return bild;
}

QImage gross(const QImage& bild, int faktor)
{
    return bild.convertToFormat(QImage::Format_ARGB32)
        .scaled(bild.width() * faktor, bild.height() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown; fonts for the preview work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: artgen <repo-root> [preview-folder]\n");
        return 2;
    }
    const QDir wurzel(QString::fromLocal8Bit(argv[1]));
    if (!wurzel.mkpath("dice") || !wurzel.mkpath("resources")) {
        std::fprintf(stderr, "artgen: cannot create the folders under %s\n", argv[1]);
        return 1;
    }

    bool gut = true;
    QImage wuerfel[7];
    for (int i = 0; i <= 6; ++i) {
        wuerfel[i] = artgen::wuerfelBild(i);
        gut &= speichere(wuerfel[i], wurzel.filePath(QString("dice/%1.bmp").arg(i)), "BMP");
    }
    const QImage haupt = artgen::hintergrundHaupt();
    const QImage dialog = artgen::hintergrundDialog();
    const QImage knopf = artgen::wuerfelKnopf();
    const QImage hoch = artgen::pfeil(true);
    const QImage runter = artgen::pfeil(false);
    const QImage symbol = artgen::programmSymbol(256);
    const QImage symbolKlein = artgen::programmSymbol(48);
    gut &= speichere(haupt, wurzel.filePath("resources/hintergrund_main.jpg"), "JPG", 90);
    gut &= speichere(dialog, wurzel.filePath("resources/hintergrund_dialog.jpg"), "JPG", 90);
    gut &= speichere(knopf, wurzel.filePath("resources/wuerfel_knopf.bmp"), "BMP");
    gut &= speichere(hoch, wurzel.filePath("resources/pfeil_hoch.bmp"), "BMP");
    gut &= speichere(runter, wurzel.filePath("resources/pfeil_runter.bmp"), "BMP");
    gut &= speichere(symbol, wurzel.filePath("resources/wurfolino.png"), "PNG");
    gut &= speichere(symbolKlein, wurzel.filePath("resources/wurfolino-48.png"), "PNG");

    if (argc == 3) {
        const QDir vorschau(QString::fromLocal8Bit(argv[2]));
        vorschau.mkpath(".");
        for (int i = 0; i <= 6; ++i)
            gut &= speichere(gross(wuerfel[i], 4), vorschau.filePath(QString("wuerfel%1.png").arg(i)), "PNG");
        gut &= speichere(haupt, vorschau.filePath("haupt.png"), "PNG");
        gut &= speichere(dialog, vorschau.filePath("dialog.png"), "PNG");
        gut &= speichere(gross(haupt.copy(640, 320, 100, 100), 4), vorschau.filePath("ast.png"), "PNG");
        gut &= speichere(gross(knopf, 8), vorschau.filePath("knopf.png"), "PNG");
        gut &= speichere(gross(symbolKlein, 4), vorschau.filePath("symbol48.png"), "PNG");
        gut &= speichere(gross(hoch, 12), vorschau.filePath("pfeil_hoch.png"), "PNG");
        gut &= speichere(gross(runter, 12), vorschau.filePath("pfeil_runter.png"), "PNG");
        gut &= speichere(probeHaupt(haupt, wuerfel[5], knopf), vorschau.filePath("probe_haupt.png"), "PNG");
    }
    return gut ? 0 : 1;
}

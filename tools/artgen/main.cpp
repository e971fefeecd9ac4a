// artgen writes every picture the game ships: the seven dice, the window
// backgrounds, the roll button's die and the spin button's arrows, each at
// 100 % and 200 %, and the icon in the sizes a desktop uses.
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

// A failure is reported with its path and returned as false, so that the caller can go on with the
// next picture and still remember it. A quality of -1 leaves the choice to Qt.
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
    // Each height belongs to the label at the same index, and the loop below counts to 17 by hand,
    // so all three change together. Rows lie 24 apart, and 32 where a new group starts, as from
    // 144 to 176.
    const int linksY[] = {24, 48, 72, 96, 120, 144, 176, 200, 232, 256, 280, 304, 328, 352, 376, 408, 432};
    const char* rechts[] = {"Abgezogen:", "Zufallszahl:", "Quersumme:", "Gerade Zahlen:",
                            "Ungerade Zahlen:", "17+4 Chance:", "Bonuswürfel:", "Summe rechts:",
                            "Summe gesamt:"};
    const int rechtsY[] = {216, 240, 264, 288, 312, 352, 376, 408, 432};

    // The value box is filled after the label is drawn and so covers whatever runs into it: in the
    // left column the label may reach from 24 to 224, but from 176 on the box lies over it.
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
    // The key colour is taken from the bottom-left pixel, which the rounded die leaves free. RGB32
    // pixels read back with full alpha, so they compare equal to those of the ARGB32 copy.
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
    // With a pen one pixel wide, drawRect covers one pixel more each way than its size says, so 88
    // by 35 frames the filled 89 by 36 exactly.
    p.drawRect(QRect(640, 205, 88, 35));
    // The button picture is indexed: setPixel on it would expect a palette index, so the
    // transparent colour needs an ARGB32 copy. pixel() looks up the palette, which makes kk a
    // colour and not an index.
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

// Scales without smoothing, so each pixel becomes a block of faktor by faktor and single pixels
// can be judged.
QImage gross(const QImage& bild, int faktor)
{
    return bild.convertToFormat(QImage::Format_ARGB32)
        .scaled(bild.width() * faktor, bild.height() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Returns 0 when every picture was written, 1 when a folder or a picture failed and 2 for a wrong
// number of arguments.
int main(int argc, char** argv)
{
    // Nothing is shown; fonts for the preview work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform in this constructor, so the variable must be set before it; a value
    // set outside is kept. The constructor also takes Qt's own options out of argc, which is why
    // the arguments are counted afterwards.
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

    // Unlike &&, the &= below still calls speichere after a failure, so one picture that cannot be
    // written does not hold up the others.
    bool gut = true;
    // Each picture at 100 % and, under Qt's "@2x" name, at 200 %.
    for (int skala : {1, 2}) {
        const QString zusatz = skala == 1 ? QString() : QStringLiteral("@2x");
        auto pfad = [&](const char* name, const char* endung) {
            return wurzel.filePath(QString::fromLatin1(name) + zusatz + QString::fromLatin1(endung));
        };
        for (int i = 0; i <= 6; ++i)
            gut &= speichere(artgen::wuerfelBild(i, skala),
                             wurzel.filePath(QString("dice/%1%2.bmp").arg(i).arg(zusatz)), "BMP");
        gut &= speichere(artgen::hintergrundHaupt(skala), pfad("resources/hintergrund_main", ".jpg"), "JPG", 90);
        gut &= speichere(artgen::hintergrundDialog(skala), pfad("resources/hintergrund_dialog", ".jpg"), "JPG", 90);
        // Pictures with a key colour are saved as BMP, which keeps each pixel exactly; JPG would
        // shift the key, and an exact comparison with it would miss.
        gut &= speichere(artgen::wuerfelKnopf(skala), pfad("resources/wuerfel_knopf", ".bmp"), "BMP");
        gut &= speichere(artgen::pfeil(true, skala), pfad("resources/pfeil_hoch", ".bmp"), "BMP");
        gut &= speichere(artgen::pfeil(false, skala), pfad("resources/pfeil_runter", ".bmp"), "BMP");
    }
    // The icon in every size a desktop asks for, each drawn at its size.
    for (int groesse : artgen::kSymbolGroessen)
        gut &= speichere(artgen::programmSymbol(groesse),
                         wurzel.filePath(QString("resources/wurfolino-%1.png").arg(groesse)), "PNG");

    if (argc == 3) {
        const QDir vorschau(QString::fromLocal8Bit(argv[2]));
        vorschau.mkpath(".");
        const QImage haupt = artgen::hintergrundHaupt(1);
        const QImage knopf = artgen::wuerfelKnopf(1);
        for (int i = 0; i <= 6; ++i)
            gut &= speichere(gross(artgen::wuerfelBild(i, 1), 4), vorschau.filePath(QString("wuerfel%1.png").arg(i)), "PNG");
        // Doubling the 200 % die gives 260 pixels, the same as the 100 % die enlarged four times,
        // so the two can be laid side by side.
        gut &= speichere(gross(artgen::wuerfelBild(5, 2), 2), vorschau.filePath("wuerfel5@2x.png"), "PNG");
        gut &= speichere(haupt, vorschau.filePath("haupt.png"), "PNG");
        gut &= speichere(artgen::hintergrundDialog(1), vorschau.filePath("dialog.png"), "PNG");
        gut &= speichere(gross(haupt.copy(640, 320, 100, 100), 4), vorschau.filePath("ast.png"), "PNG");
        gut &= speichere(gross(knopf, 8), vorschau.filePath("knopf.png"), "PNG");
        gut &= speichere(gross(artgen::wuerfelKnopf(2), 4), vorschau.filePath("knopf@2x.png"), "PNG");
        // The smaller two sizes show the single die and the larger two the pair, as programmSymbol
        // changes its drawing at 32.
        for (int groesse : {16, 24, 32, 48})
            gut &= speichere(gross(artgen::programmSymbol(groesse), 4),
                             vorschau.filePath(QString("symbol%1.png").arg(groesse)), "PNG");
        for (int skala : {1, 2}) {
            const QString zusatz = skala == 1 ? QString() : QStringLiteral("@2x");
            // The factor is 12 or 6, so both arrows come out 108 pixels wide: 9 * 12 and 18 * 6.
            gut &= speichere(gross(artgen::pfeil(true, skala), 12 / skala), vorschau.filePath("pfeil_hoch" + zusatz + ".png"), "PNG");
            gut &= speichere(gross(artgen::pfeil(false, skala), 12 / skala), vorschau.filePath("pfeil_runter" + zusatz + ".png"), "PNG");
        }
        gut &= speichere(probeHaupt(haupt, artgen::wuerfelBild(5, 1), knopf), vorschau.filePath("probe_haupt.png"), "PNG");
    }
    return gut ? 0 : 1;
}

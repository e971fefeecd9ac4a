// The committed pictures must be what artgen draws today, fit the places the
// windows give them at 100 % and 200 %, show the same at both and keep their
// transparent key colour off the dice.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// QUELLORDNER must expand to a string literal, as QStringLiteral takes nothing else. It comes
// without a closing slash, so each use adds "/".
const QString kQuelle = QStringLiteral(QUELLORDNER);

// Qt's name of the 200 % picture.
QString doppelt(const QString& datei)
{
    const qsizetype punkt = datei.lastIndexOf('.');
    return datei.left(punkt) + "@2x" + datei.mid(punkt);
}

const QString kWuerfel = QStringLiteral("dice/%1.bmp");
// The order counts: tests below take the button as index 0, the up arrow as 1 and the down arrow
// as 2.
const QString kBitmaps[] = {QStringLiteral("resources/wuerfel_knopf.bmp"), QStringLiteral("resources/pfeil_hoch.bmp"),
                            QStringLiteral("resources/pfeil_runter.bmp")};

// Gives an empty array when the file cannot be opened, so callers must check for that before they
// compare two results.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// Qt Test calls initTestCase once before the tests; it lets artgen draw a fresh set into ausgabe,
// which is deleted with this object. Each test runs once per row of its _data partner. The first
// two tests read the committed and the fresh pictures, the others only the committed ones.
class TestBilder : public QObject {
    Q_OBJECT

    QTemporaryDir ausgabe;

private slots:
    void initTestCase()
    {
        QVERIFY(ausgabe.isValid());
        QProcess p;
        p.start(QStringLiteral(ARTGEN), {ausgabe.path()});
        // Waits up to two minutes. A program that cannot be started fails here too, and after a
        // failure in initTestCase Qt Test runs none of the tests.
        QVERIFY(p.waitForFinished(120000));
        // The exit code means something only after a normal exit, so both are checked; what artgen
        // wrote to standard error becomes the failure text.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAllStandardError().constData());
    }

    void bitmapsGleichenDenEingecheckten_data()
    {
        QTest::addColumn<QString>("datei");
        QStringList dateien;
        for (int i = 0; i <= 6; ++i)
            dateien << kWuerfel.arg(i);
        for (const QString& datei : kBitmaps)
            dateien << datei;
        // Seven dice and three bitmaps at two sizes give 20 rows, named by file so that a failure
        // shows which picture it was.
        for (const QString& datei : dateien) {
            QTest::newRow(qPrintable(datei)) << datei;
            QTest::newRow(qPrintable(doppelt(datei))) << doppelt(datei);
        }
    }

    void bitmapsGleichenDenEingecheckten()
    {
        QFETCH(QString, datei);
        const QByteArray eingecheckt = inhalt(kQuelle + "/" + datei);
        const QByteArray neu = inhalt(ausgabe.filePath(datei));
        // Both must have content first: two missing files would otherwise compare as equal.
        QVERIFY2(!eingecheckt.isEmpty(), qPrintable(datei));
        QVERIFY2(!neu.isEmpty(), qPrintable(datei));
        QVERIFY2(eingecheckt == neu, qPrintable(datei + " differs from what artgen draws; run artgen and commit"));
    }

    void groessen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        // Sizes at 100 %. The loop below doubles them for the second file, so the main background
        // must be 743 x 504 and 1486 x 1008.
        QList<QPair<QString, QSize>> bilder{
            {QStringLiteral("resources/hintergrund_main.jpg"), {743, 504}},
            {QStringLiteral("resources/hintergrund_dialog.jpg"), {483, 472}},
            {kBitmaps[0], {19, 19}},
            {kBitmaps[1], {9, 6}},
            {kBitmaps[2], {9, 6}},
        };
        for (int i = 0; i <= 6; ++i)
            bilder.append({kWuerfel.arg(i), {65, 65}});
        for (const auto& [datei, groesse] : bilder) {
            QTest::newRow(qPrintable(datei)) << datei << groesse;
            QTest::newRow(qPrintable(doppelt(datei))) << doppelt(datei) << groesse * 2;
        }
        // Icons get one row each and no doubled one: every size is a file of its own.
        for (int n : {16, 24, 32, 48, 64, 96, 128, 256, 512}) {
            const QString datei = QString("resources/wurfolino-%1.png").arg(n);
            QTest::newRow(qPrintable(datei)) << datei << QSize(n, n);
        }
    }

    // Both the committed picture and the fresh one must decode at the size
    // the window expects; JPEGs are compared no further, as encoders differ.
    void groessen()
    {
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        for (const QString& pfad : {kQuelle + "/" + datei, ausgabe.filePath(datei)}) {
            const QImage bild(pfad);
            QVERIFY2(!bild.isNull(), qPrintable(pfad));
            QCOMPARE(bild.size(), groesse);
            // The top-left corner of an icon must be fully transparent, not merely have an alpha
            // channel in its format.
            if (datei.endsWith(".png")) {
                QVERIFY(bild.hasAlphaChannel());
                QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
            }
        }
    }

    void doppeltZeigtDasselbe_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("toleranz");
        // Tolerances are in steps of a colour channel, which runs from 0 to 255.
        for (int i = 0; i <= 6; ++i)
            QTest::newRow(qPrintable(kWuerfel.arg(i))) << kWuerfel.arg(i) << 5;
        for (const QString& datei : kBitmaps)
            QTest::newRow(qPrintable(datei)) << datei << 10;
        QTest::newRow("haupt") << QString("resources/hintergrund_main.jpg") << 3;
        QTest::newRow("dialog") << QString("resources/hintergrund_dialog.jpg") << 3;
    }

    // Each 2 x 2 block of the 200 % picture, averaged, comes close to the
    // 100 % pixel beneath it: same face, same place, same colours. The
    // tolerance is the mean difference per channel; the smoothed rims of the
    // dice and the hard steps of the tiny palette pictures need some.
    void doppeltZeigtDasselbe()
    {
        QFETCH(QString, datei);
        QFETCH(int, toleranz);
        const QImage einfach = QImage(kQuelle + "/" + datei).convertToFormat(QImage::Format_RGB32);
        const QImage zwei = QImage(kQuelle + "/" + doppelt(datei)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!einfach.isNull() && !zwei.isNull());
        // Also keeps the loop in range: in a die 65 wide the last x is 64, and 2 * x + 1 = 129 is
        // the last column of 130.
        QCOMPARE(zwei.size(), einfach.size() * 2);
        double summe = 0;
        for (int y = 0; y < einfach.height(); ++y) {
            for (int x = 0; x < einfach.width(); ++x) {
                const QRgb e = einfach.pixel(x, y);
                const QRgb z[] = {zwei.pixel(2 * x, 2 * y), zwei.pixel(2 * x + 1, 2 * y),
                                  zwei.pixel(2 * x, 2 * y + 1), zwei.pixel(2 * x + 1, 2 * y + 1)};
                // Dividing by 4.0 keeps the fraction: 10, 10, 10 and 13 average 10.75, not 10.
                auto mittel = [&](int (*kanal)(QRgb)) { return (kanal(z[0]) + kanal(z[1]) + kanal(z[2]) + kanal(z[3])) / 4.0; };
                summe += std::abs(mittel(qRed) - qRed(e)) + std::abs(mittel(qGreen) - qGreen(e))
                         + std::abs(mittel(qBlue) - qBlue(e));
            }
        }
        // The sum covers three channels of every pixel. A 9 x 6 arrow has 162 such values, so a
        // tolerance of 10 allows a sum just under 1620; one pixel black here and white there adds
        // 765, or about 4.7 to the mean.
        const double abweichung = summe / (3.0 * einfach.width() * einfach.height());
        QVERIFY2(abweichung < toleranz, qPrintable(QString("mean difference %1").arg(abweichung)));
    }

    void schluesselfarbeNurAusserhalbDesWuerfels_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("rand");
        for (int i = 0; i <= 6; ++i) {
            // The rim left out on each side, doubled with the picture: a 65 pixel die is checked
            // from 8 to 56, a 130 pixel one from 16 to 113.
            QTest::newRow(qPrintable(kWuerfel.arg(i))) << kWuerfel.arg(i) << 8;
            QTest::newRow(qPrintable(doppelt(kWuerfel.arg(i)))) << doppelt(kWuerfel.arg(i)) << 16;
        }
    }

    // The game leaves the colour of the bottom-left pixel transparent; inside
    // the die it would punch holes, and a die smoothed against it would wear
    // a magenta fringe.
    void schluesselfarbeNurAusserhalbDesWuerfels()
    {
        QFETCH(QString, datei);
        QFETCH(int, rand);
        const QImage bild(kQuelle + "/" + datei);
        QVERIFY(!bild.isNull());
        const int b = bild.width();
        const int h = bild.height();
        // Rows count from the top, so h - 1 is the bottom one.
        const QRgb schluessel = bild.pixel(0, h - 1);

        // The face without its rounded rim holds no key colour at all.
        for (int y = rand; y < h - rand; ++y)
            for (int x = rand; x < b - rand; ++x)
                QVERIFY2(bild.pixel(x, y) != schluessel, qPrintable(QString("face pixel %1,%2").arg(x).arg(y)));

        // Every key pixel is reached from the border: none lies inside the die.
        std::vector<char> erreicht(size_t(b * h), 0);
        // Stack of a flood fill that starts from the whole border. Corners go in twice and other
        // colours go in too; both are sorted out when taken off.
        std::vector<QPoint> offen;
        for (int x = 0; x < b; ++x)
            offen.insert(offen.end(), {QPoint(x, 0), QPoint(x, h - 1)});
        for (int y = 0; y < h; ++y)
            offen.insert(offen.end(), {QPoint(0, y), QPoint(b - 1, y)});
        while (!offen.empty()) {
            const QPoint p = offen.back();
            offen.pop_back();
            // Neighbours are pushed without a check, so this must come before the index into
            // erreicht is formed.
            if (p.x() < 0 || p.y() < 0 || p.x() >= b || p.y() >= h)
                continue;
            char& e = erreicht[size_t(p.y() * b + p.x())];
            // Stops at the die and at pixels already marked. As each pixel spreads only once, the
            // loop ends.
            if (e || bild.pixel(p) != schluessel)
                continue;
            e = 1;
            // Four directions, no diagonals: a key pixel touching the outside only at a corner
            // counts as a hole.
            offen.insert(offen.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < b; ++x) {
                const QRgb c = bild.pixel(x, y);
                if (c == schluessel) {
                    QVERIFY2(erreicht[size_t(y * b + x)], qPrintable(QString("hole at %1,%2").arg(x).arg(y)));
                    // The key colour itself must skip the tint test, which a magenta key would
                    // fail.
                    continue;
                }
                // Magenta-tinted: red and blue well above green.
                const bool getoent = qRed(c) - qGreen(c) > 60 && qBlue(c) - qGreen(c) > 60;
                // Both differences must exceed 60: (200, 100, 200) fails, while a plain red such
                // as (200, 100, 120) passes.
                QVERIFY2(!getoent, qPrintable(QString("fringe at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void knopfHatHoechstensSechzehnFarben_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("100 %") << kBitmaps[0];
        QTest::newRow("200 %") << doppelt(kBitmaps[0]);
    }

    void knopfHatHoechstensSechzehnFarben()
    {
        QFETCH(QString, datei);
        const QString pfad = kQuelle + "/" + datei;
        const QByteArray roh = inhalt(pfad);
        // Guards the reads of bytes 28 and 29 below.
        QVERIFY(roh.size() > 30);
        // The bitmap header holds the bits per pixel here, low byte first. Read from the file
        // because a loaded QImage may use another depth than the file. The casts keep bytes from
        // 128 up from turning negative.
        const int bitsProPixel = quint8(roh[28]) | (quint8(roh[29]) << 8);
        QVERIFY2(bitsProPixel <= 8, "the button picture must be a palette bitmap");
        const QImage bild(pfad);
        QVERIFY(!bild.isNull());
        // colorCount() is 0 for an image without a palette, so this limit means something only
        // after the depth check above.
        QVERIFY(bild.colorCount() <= 16);
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        QVERIFY(farben.size() <= 16);
        // The centre must differ from the bottom-left corner, so a picture of one flat colour
        // fails.
        QVERIFY(bild.pixel(bild.width() / 2, bild.height() / 2) != bild.pixel(0, bild.height() - 1));
    }

    void pfeileZeigenInIhreRichtung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("hoch");
        for (const QString& datei : {kBitmaps[1], doppelt(kBitmaps[1])})
            QTest::newRow(qPrintable(datei)) << datei << true;
        for (const QString& datei : {kBitmaps[2], doppelt(kBitmaps[2])})
            QTest::newRow(qPrintable(datei)) << datei << false;
    }

    // The black triangle widens towards its base; the key colour is what
    // the bottom-left pixel holds, so that pixel must not be part of it.
    void pfeileZeigenInIhreRichtung()
    {
        QFETCH(QString, datei);
        QFETCH(bool, hoch);
        const QImage bild(kQuelle + "/" + datei);
        QVERIFY(!bild.isNull());
        const QRgb schwarz = qRgb(0, 0, 0);
        QVERIFY(bild.pixel(0, bild.height() - 1) != schwarz);
        std::vector<int> breiten;
        for (int y = 0; y < bild.height(); ++y) {
            int n = 0;
            // Adds 1 for each pixel of exact black; a smoothed grey would not count.
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) == schwarz;
            // Rows without black are left out, so empty margins above or below the triangle do not
            // matter.
            if (n > 0)
                breiten.push_back(n);
        }
        // With fewer than two rows the loop below would compare nothing and pass.
        QVERIFY(breiten.size() >= 3);
        // Widths run from top to bottom and must change at every step: 1, 3, 5 passes as an up
        // arrow, 1, 3, 3 does not.
        for (size_t i = 1; i < breiten.size(); ++i) {
            if (hoch)
                QVERIFY(breiten[i] > breiten[i - 1]);
            else
                QVERIFY(breiten[i] < breiten[i - 1]);
        }
    }
};

// Needs no display: the tests use QImage only, which works without a QGuiApplication, unlike
// QPixmap.
QTEST_GUILESS_MAIN(TestBilder)
#include "test_bilder.moc"

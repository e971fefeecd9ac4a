// The committed pictures must be what artgen draws today, fit the places the
// windows give them and keep their transparent key colour off the dice.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

const QString kQuelle = QStringLiteral(QUELLORDNER);

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class TestBilder : public QObject {
    Q_OBJECT

    QTemporaryDir ausgabe;

private slots:
    void initTestCase()
    {
        QVERIFY(ausgabe.isValid());
        QProcess p;
        p.start(QStringLiteral(ARTGEN), {ausgabe.path()});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAllStandardError().constData());
    }

    void bitmapsGleichenDenEingecheckten_data()
    {
        QTest::addColumn<QString>("datei");
        for (int i = 0; i <= 6; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << QString("dice/%1.bmp").arg(i);
        QTest::newRow("knopf") << QString("resources/wuerfel_knopf.bmp");
        QTest::newRow("hoch") << QString("resources/pfeil_hoch.bmp");
        QTest::newRow("runter") << QString("resources/pfeil_runter.bmp");
    }

    void bitmapsGleichenDenEingecheckten()
    {
        QFETCH(QString, datei);
        const QByteArray eingecheckt = inhalt(kQuelle + "/" + datei);
        const QByteArray neu = inhalt(ausgabe.filePath(datei));
        QVERIFY2(!eingecheckt.isEmpty(), qPrintable(datei));
        QVERIFY2(!neu.isEmpty(), qPrintable(datei));
        QVERIFY2(eingecheckt == neu, qPrintable(datei + " differs from what artgen draws; run artgen and commit"));
    }

    void groessen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        for (int i = 0; i <= 6; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << QString("dice/%1.bmp").arg(i) << QSize(65, 65);
        QTest::newRow("haupt") << QString("resources/hintergrund_main.jpg") << QSize(743, 504);
        QTest::newRow("dialog") << QString("resources/hintergrund_dialog.jpg") << QSize(483, 472);
        QTest::newRow("knopf") << QString("resources/wuerfel_knopf.bmp") << QSize(19, 19);
        QTest::newRow("hoch") << QString("resources/pfeil_hoch.bmp") << QSize(9, 6);
        QTest::newRow("runter") << QString("resources/pfeil_runter.bmp") << QSize(9, 6);
        QTest::newRow("symbol") << QString("resources/wurfolino.png") << QSize(256, 256);
        QTest::newRow("symbol48") << QString("resources/wurfolino-48.png") << QSize(48, 48);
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
            if (datei.endsWith(".png")) {
                QVERIFY(bild.hasAlphaChannel());
                QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
            }
        }
    }

    void schluesselfarbeNurAusserhalbDesWuerfels_data()
    {
        QTest::addColumn<int>("zahl");
        for (int i = 0; i <= 6; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }

    // The game leaves the colour of the bottom-left pixel transparent; inside
    // the die it would punch holes, and a die smoothed against it would wear
    // a magenta fringe.
    void schluesselfarbeNurAusserhalbDesWuerfels()
    {
        QFETCH(int, zahl);
        const QImage bild(kQuelle + QString("/dice/%1.bmp").arg(zahl));
        QVERIFY(!bild.isNull());
        const int b = bild.width();
        const int h = bild.height();
        const QRgb schluessel = bild.pixel(0, h - 1);

        // The face without its rounded rim holds no key colour at all.
        for (int y = 8; y < h - 8; ++y)
            for (int x = 8; x < b - 8; ++x)
                QVERIFY2(bild.pixel(x, y) != schluessel, qPrintable(QString("face pixel %1,%2").arg(x).arg(y)));

        // Every key pixel is reached from the border: none lies inside the die.
        std::vector<char> erreicht(size_t(b * h), 0);
        std::vector<QPoint> offen;
        for (int x = 0; x < b; ++x)
            offen.insert(offen.end(), {QPoint(x, 0), QPoint(x, h - 1)});
        for (int y = 0; y < h; ++y)
            offen.insert(offen.end(), {QPoint(0, y), QPoint(b - 1, y)});
        while (!offen.empty()) {
            const QPoint p = offen.back();
            offen.pop_back();
            if (p.x() < 0 || p.y() < 0 || p.x() >= b || p.y() >= h)
                continue;
            char& e = erreicht[size_t(p.y() * b + p.x())];
            if (e || bild.pixel(p) != schluessel)
                continue;
            e = 1;
            offen.insert(offen.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < b; ++x) {
                const QRgb c = bild.pixel(x, y);
                if (c == schluessel) {
                    QVERIFY2(erreicht[size_t(y * b + x)], qPrintable(QString("hole at %1,%2").arg(x).arg(y)));
                    continue;
                }
                // Magenta-tinted: red and blue well above green.
                const bool getoent = qRed(c) - qGreen(c) > 60 && qBlue(c) - qGreen(c) > 60;
                QVERIFY2(!getoent, qPrintable(QString("fringe at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void knopfHatHoechstensSechzehnFarben()
    {
        const QString pfad = kQuelle + "/resources/wuerfel_knopf.bmp";
        const QByteArray roh = inhalt(pfad);
        QVERIFY(roh.size() > 30);
        const int bitsProPixel = quint8(roh[28]) | (quint8(roh[29]) << 8);
        QVERIFY2(bitsProPixel <= 8, "the button picture must be a palette bitmap");
        const QImage bild(pfad);
        QVERIFY(!bild.isNull());
        QVERIFY(bild.colorCount() <= 16);
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        QVERIFY(farben.size() <= 16);
        QVERIFY(bild.pixel(9, 9) != bild.pixel(0, bild.height() - 1));
    }

    void pfeileZeigenInIhreRichtung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("hoch");
        QTest::newRow("hoch") << QString("resources/pfeil_hoch.bmp") << true;
        QTest::newRow("runter") << QString("resources/pfeil_runter.bmp") << false;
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
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) == schwarz;
            if (n > 0)
                breiten.push_back(n);
        }
        QVERIFY(breiten.size() >= 3);
        for (size_t i = 1; i < breiten.size(); ++i) {
            if (hoch)
                QVERIFY(breiten[i] > breiten[i - 1]);
            else
                QVERIFY(breiten[i] < breiten[i - 1]);
        }
    }
};

QTEST_GUILESS_MAIN(TestBilder)
#include "test_bilder.moc"

// The windows on screens that scale: CTest runs this at 100 %, 150 % and
// 200 % (QT_SCALE_FACTOR). Above 100 % every picture comes from its 200 %
// version at its logical size, a missing or broken 200 % die leaves the
// 100 % one in place, and at 100 % no 200 % die is even opened.
#include "about.h"
#include "highscore.h"
#include "main.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "ressourcen.h"
#include "spinbutton.h"
#include "zufall.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QString kQuellen = QStringLiteral(WURFOLINO_QUELLEN);

// 1 at 100 %, 2 above: the pictures a screen of this test should get.
qreal Erwartet()
{
    return qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

// The seven dice at both sizes in a folder, as the build puts them beside the program.
void KopiereWuerfel(const QString& ziel)
{
    for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
        for (const QString& name : {QStringLiteral("%1.bmp").arg(i), QStringLiteral("%1@2x.bmp").arg(i)})
            QVERIFY(QFile::copy(kQuellen + QStringLiteral("/dice/") + name, ziel + QLatin1Char('/') + name));
    }
}

// The names of the files opened in a folder while it is watched.
class Oeffnungen {
public:
    explicit Oeffnungen(const QString& ordner)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(ordner).constData(), IN_OPEN);
    }
    ~Oeffnungen()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool gueltig() const { return m_fd >= 0 && m_watch >= 0; }

    std::set<std::string> namen()
    {
        std::set<std::string> gesehen;
        alignas(inotify_event) char puffer[4096];
        ssize_t n;
        while ((n = read(m_fd, puffer, sizeof puffer)) > 0) {
            for (char* p = puffer; p < puffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0)
                    gesehen.insert(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
        return gesehen;
    }

private:
    int m_fd;
    int m_watch = -1;
};

} // namespace

class TestSchaerfe : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;

    // The picture a label shows: logical size and device pixel ratio.
    static void PruefeBild(const QPixmap& bild, QSize logisch, const char* was)
    {
        QVERIFY2(!bild.isNull(), was);
        QCOMPARE(bild.devicePixelRatio(), Erwartet());
        QCOMPARE(bild.size(), logisch * Erwartet());
        QCOMPARE(bild.deviceIndependentSize().toSize(), logisch);
    }

    // A button's picture, as its style asks for it at the screen's ratio.
    static void PruefeSymbol(const QAbstractButton* knopf, QSize logisch)
    {
        QCOMPARE(knopf->iconSize(), logisch);
        const QPixmap bild = knopf->icon().pixmap(logisch, Erwartet());
        QCOMPARE(bild.size(), logisch * Erwartet());
    }

private slots:
    void initTestCase()
    {
        // A scale factor the platform ignored would quietly test 100 % three times.
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QVERIFY(ordner.isValid());
        KopiereWuerfel(ordner.path());
        QVERIFY(QDir::setCurrent(ordner.path()));
        InstalliereSchriften();
    }

    void hauptfensterBilder()
    {
        const TFrmMain fenster;
        for (const QPixmap& bild : fenster.WuerfelBilder)
            PruefeBild(bild, {65, 65}, "die");
        PruefeBild(fenster.ImHintergrund->pixmap(), {743, 504}, "background");
        PruefeSymbol(fenster.BtnWuerfeln, {19, 19});

        QList<QSize> groessen = fenster.windowIcon().availableSizes();
        std::sort(groessen.begin(), groessen.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> erwartet{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}};
        QCOMPARE(groessen, erwartet);
    }

    void dialogBilder()
    {
        const TFrmHighscore highscore;
        PruefeBild(highscore.ImHintergrund->pixmap(), {483, 472}, "highscore background");
        const TFrmAbout about;
        PruefeBild(about.Image1->pixmap(), {483, 472}, "About background");
        const TFrmNeuesSpiel neuesSpiel;
        PruefeSymbol(neuesSpiel.SpEdAnzahl->KnopfHoch(), {9, 6});
        PruefeSymbol(neuesSpiel.SpEdAnzahl->KnopfRunter(), {9, 6});
    }

    // 3, 4 and 5 lack a good 200 % picture and keep their 100 % one.
    void fehlerhafteDoppelbilderFallenZurueck()
    {
        QTemporaryDir arbeit;
        KopiereWuerfel(arbeit.path());
        const QString pfad = arbeit.path() + QLatin1Char('/');
        QVERIFY(QFile::remove(pfad + "3@2x.bmp"));
        QFile kaputt(pfad + "4@2x.bmp");
        QVERIFY(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kaputt.write("BM kein Bild");
        kaputt.close();
        QVERIFY(QFile::remove(pfad + "5@2x.bmp"));
        QVERIFY(QFile::copy(pfad + "5.bmp", pfad + "5@2x.bmp")); // a 100 % picture under the 200 % name

        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(arbeit.path()));
        std::unique_ptr<TFrmMain> fenster;
        try {
            fenster = std::make_unique<TFrmMain>();
        } catch (const Fehler& f) {
            QDir::setCurrent(vorher);
            QFAIL(qPrintable(f.Meldung()));
        }
        QVERIFY(QDir::setCurrent(vorher));

        for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
            const QPixmap& bild = fenster->WuerfelBilder[i];
            const bool fehlerhaft = i >= 3 && i <= 5;
            const qreal verhaeltnis = fehlerhaft ? 1.0 : Erwartet();
            QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
            QCOMPARE(bild.size(), QSize(65, 65) * verhaeltnis);
            const QString datei = verhaeltnis > 1 ? QStringLiteral("%1@2x.bmp") : QStringLiteral("%1.bmp");
            const QImage erwartet = MitTransparenz(QImage(kQuellen + "/dice/" + datei.arg(i))).toImage();
            QCOMPARE(bild.toImage().convertToFormat(erwartet.format()), erwartet);
        }
    }

    // Watched through the kernel, so the count holds whatever reads the file.
    void doppelbilderNurWoGebraucht()
    {
        Oeffnungen oeffnungen(ordner.path());
        QVERIFY(oeffnungen.gueltig());
        { const TFrmMain fenster; }
        std::set<std::string> doppelt;
        for (const std::string& name : oeffnungen.namen())
            if (name.find("@2x") != std::string::npos)
                doppelt.insert(name);
        QCOMPARE(doppelt.size(), Erwartet() > 1 ? size_t(C_ANZAHL_BILDER) : size_t(0));
    }

    // What the screen shows: at 100 % and 200 % the pixels of the picture
    // itself, neither enlarged nor blurred.
    void bildschirmZeigtDiePixelDesBildes()
    {
        if (qApp->devicePixelRatio() != Erwartet())
            QSKIP("at 150 % Qt scales the 200 % pictures");
        TFrmMain fenster;
        fenster.findChild<QLabel*>(QStringLiteral("ImWuerfel1"))->setPixmap(fenster.WuerfelBilder[5]);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const QImage bild = fenster.centralwidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int f = int(Erwartet());
        QCOMPARE(bild.size(), QSize(742, 504) * f);

        const QString zusatz = f > 1 ? QStringLiteral("@2x") : QString();
        const QImage wuerfel = QImage(kQuellen + "/dice/5" + zusatz + ".bmp").convertToFormat(QImage::Format_RGB32);
        const QRgb schluessel = wuerfel.pixel(0, wuerfel.height() - 1);
        for (int y = 0; y < wuerfel.height(); ++y)
            for (int x = 0; x < wuerfel.width(); ++x)
                if (wuerfel.pixel(x, y) != schluessel)
                    QCOMPARE(bild.pixel(300 * f + x, 88 * f + y), wuerfel.pixel(x, y));

        // The corner of the wood, left free by the score card.
        const QImage holz = QImage(":/hintergrund_main" + zusatz + ".jpg").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.copy(0, 0, 16 * f, 16 * f), holz.copy(0, 0, 16 * f, 16 * f));
    }

    // A held die's frame at whole device pixels: its band is the mark's
    // colour throughout, and the pixel just inside it is the die's again.
    void gehaltenerWuerfelScharf()
    {
        if (qApp->devicePixelRatio() != Erwartet())
            QSKIP("at 150 % Qt scales the 200 % pictures");
        SetzeZufallsQuelle([] { return std::int32_t(4); });
        TFrmMain fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.AnzahlSpieler = 1;
        fenster.BtnWuerfeln->setEnabled(true);
        fenster.BtnWuerfeln->click();
        fenster.KlickeWuerfel(1);
        SetzeZufallsQuelle(nullptr);
        QVERIFY(fenster.ChkWuerfel1->isChecked());

        // The whole window: the mark lies over the die, above the card.
        const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage frei = [&] {
            fenster.KlickeWuerfel(1);
            return fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }();
        const int f = int(Erwartet());
        const QRgb gruen = qRgb(0, 128, 0);
        const QPoint ecke = fenster.ImWuerfel1->mapTo(&fenster, QPoint(0, 0));
        const int x0 = ecke.x() * f;
        const int y0 = ecke.y() * f;
        for (int i = 0; i < 65 * f; ++i)
            for (int d = 0; d < 3 * f; ++d) {
                QCOMPARE(bild.pixel(x0 + d, y0 + i), gruen);
                QCOMPARE(bild.pixel(x0 + i, y0 + d), gruen);
                QCOMPARE(bild.pixel(x0 + 65 * f - 1 - d, y0 + i), gruen);
                QCOMPARE(bild.pixel(x0 + i, y0 + 65 * f - 1 - d), gruen);
            }
        // Inside the band the held die shows what the free one does.
        for (int i = 3 * f; i < 62 * f; ++i)
            QCOMPARE(bild.pixel(x0 + 3 * f, y0 + i), frei.pixel(x0 + 3 * f, y0 + i));
        QVERIFY(frei.pixel(x0, y0 + 32 * f) != gruen);
    }

    // A dialog reads its background only when it is shown, and then shows it
    // from its first paint on.
    void dialogZeigtHintergrundErstBeimZeigen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Highscore") << QStringLiteral("Highscore");
        QTest::newRow("About") << QStringLiteral("About");
    }
    void dialogZeigtHintergrundErstBeimZeigen()
    {
        if (qApp->devicePixelRatio() != Erwartet())
            QSKIP("at 150 % Qt scales the 200 % pictures");
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> fenster;
        if (dialog == QLatin1String("Highscore"))
            fenster = std::make_unique<TFrmHighscore>();
        else
            fenster = std::make_unique<TFrmAbout>();
        const auto* hintergrund = static_cast<const QLabel*>(fenster->findChild<Hintergrundbild*>());
        QVERIFY(hintergrund);
        QVERIFY(hintergrund->pixmap().isNull());

        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QVERIFY(!hintergrund->pixmap().isNull());
        const int f = int(Erwartet());
        const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString zusatz = f > 1 ? QStringLiteral("@2x") : QString();
        const QImage holz = QImage(":/hintergrund_dialog" + zusatz + ".jpg").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.copy(0, 0, 16 * f, 16 * f), holz.copy(0, 0, 16 * f, 16 * f));
    }
};

QTEST_MAIN(TestSchaerfe)
#include "test_schaerfe.moc"

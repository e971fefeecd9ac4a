// The roll and the entry, timed in the real main window: a roll of five dice,
// a roll with all five held, and a click on an open entry until the card is
// updated and painted, beside the 5 x 80 ms pause that the game sets itself.
// Run by hand: wurfzeit [runs]. Takes the dice pictures of the source tree.
#include "main.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "wuerfelordner.h"
#include "zufall.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// In milliseconds. A single slow run shifts mittel and hoechst, but hardly median.
struct Werte {
    double median;
    double mittel;
    double hoechst;
};

// Works on its own copy, because sorting reorders it. The series must not be empty, or ms.back()
// would have nothing to return. For an even count the median is the upper of the two middle
// values: 1, 2, 3, 10 give ms[2] = 3, beside a mean of 4.
Werte Auswerten(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    double summe = 0;
    for (double m : ms)
        summe += m;
    return {ms[ms.size() / 2], summe / double(ms.size()), ms.back()};
}

void Zeile(const char* was, const Werte& w)
{
    std::printf("%-44s %9.3f %9.3f %9.3f\n", was, w.median, w.mittel, w.hoechst);
}

// Elapsed time, so any waiting inside schritt counts too.
double Ms(const std::function<void()>& schritt)
{
    QElapsedTimer uhr;
    uhr.start();
    schritt();
    return double(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is constructed, which loads the platform plugin. A platform
    // set by the caller stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text that is no number gives 0, and max lifts that and negative counts to 1, so each series
    // has a value for Auswerten.
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    QApplication app(argc, argv);
    InstalliereSchriften();

    QTemporaryDir ordner;
    if (!WechsleInWuerfelordner(ordner))
        return 1;
    SetzeZufallsStart(static_cast<std::uint32_t>(std::time(nullptr)));

    TFrmMain fenster;
    TFrmNeuesSpiel neuesSpiel;
    FrmMain = &fenster;
    FrmNeuesSpiel = &neuesSpiel;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 1;
    neuesSpiel.EdSp1->setText(QStringLiteral("Bank"));
    // A 0 ms timer fires only when events are processed, so the click waits for NeuesSpiel1Click
    // to do that. Queued after that call, it would come too late for the check of AnzahlSpieler.
    QTimer::singleShot(0, &neuesSpiel, [&] { neuesSpiel.BtnSpielStarten->click(); });
    fenster.NeuesSpiel1Click();
    if (fenster.AnzahlSpieler != 1)
        return 1;

    auto neuerZug = [&] {
        // A fresh turn of a fresh card, so that every entry stays open.
        SetzeSpielerZurueck(fenster.Spieler[0]);
        fenster.Wurf.AnzahlWuerfe = 0;
        fenster.HaltenErlaubt = false;
        fenster.BtnWuerfeln->setEnabled(true);
        // Works off queued events outside the clock, so that they don't count towards the next
        // timed step.
        QCoreApplication::processEvents();
    };
    auto wuerfle = [&] { QTest::mouseClick(fenster.BtnWuerfeln, Qt::LeftButton); };
    const char* const eintraege[] = {"La1er", "La2er", "La3er", "La4er", "La5er", "La6er", "La3erPasch",
                                     "La4erPasch", "LaFullHouse", "LaKleineStrasse", "LaGrosseStrasse",
                                     "LaPentolo", "LaChance", "LaAbgezogen", "LaZufallszahl", "LaQuersumme",
                                     "LaGeradeZahlen", "LaUngeradeZahlen"};

    std::vector<double> fuenf, fuenfOhnePause, gehalten, eintrag, eintragGemalt;
    for (int i = 0; i < laeufe; ++i) {
        neuerZug();
        // Set anew in each pass, because the previous one ends with the pause at 0.
        fenster.WurfPauseMs = 80;
        fuenf.push_back(Ms(wuerfle));

        neuerZug();
        fenster.WurfPauseMs = 0;
        fuenfOhnePause.push_back(Ms(wuerfle));
        // No neuerZug before this second roll: it would set HaltenErlaubt back to false.
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
            FindeControl<QCheckBox>(&fenster, QStringLiteral("ChkWuerfel%1").arg(n))->setChecked(true);
        QCoreApplication::processEvents();
        // With the pause on again, any waiting that held dice still cost shows in this series.
        fenster.WurfPauseMs = 80;
        gehalten.push_back(Ms(wuerfle));

        neuerZug();
        fenster.WurfPauseMs = 0;
        wuerfle();
        // The entries take turns: i = 20 gives 20 % 18 = 2, La3er. Fewer than 18 runs leave the
        // last ones unclicked.
        auto* label = FindeControl<KlickLabel>(&fenster, QString::fromLatin1(eintraege[i % std::size(eintraege)]));
        eintrag.push_back(Ms([&] { QTest::mouseClick(label, Qt::LeftButton); }));

        neuerZug();
        wuerfle();
        QCoreApplication::processEvents();
        eintragGemalt.push_back(Ms([&] {
            QTest::mouseClick(label, Qt::LeftButton);
            // repaint() paints at once, where update() would only queue it, so the painting falls
            // inside the measured time.
            fenster.repaint();
        }));
    }

    std::printf("%d runs, platform %s, times in ms\n", laeufe, qPrintable(QGuiApplication::platformName()));
    std::printf("%-44s %9s %9s %9s\n", "", "median", "mean", "max");
    // A fixed figure for comparison, not measured: it doesn't follow WurfPauseMs if that changes.
    std::printf("%-44s %9.3f\n", "set by the game: 5 x 80 ms pause", 400.0);
    Zeile("roll of five dice (80 ms pauses)", Auswerten(fuenf));
    Zeile("roll of five dice, pauses off", Auswerten(fuenfOhnePause));
    Zeile("roll with all five held", Auswerten(gehalten));
    Zeile("click on an open entry, card updated", Auswerten(eintrag));
    Zeile("click on an open entry, window repainted", Auswerten(eintragGemalt));
    // Both windows live on main's stack and end with it, so the globals must not keep pointing at
    // them.
    FrmNeuesSpiel = nullptr;
    FrmMain = nullptr;
    return 0;
}

// A computer's game at the real window and the solitaire driver's game from
// the same seed are one game: the same rolls, holds and bonus die lead to the
// same entries with the same points and the same total. The window's turns
// are stepped by hand, with no pause between the dice.
#include "alleinspiel.h"
#include "test_spiel_tisch.h"

#include <climits>

namespace {

struct Eintrag {
    int eintrag = -1;
    int punkte = 0;
};

QStringList AlsText(const std::vector<Eintrag>& eintraege, int summe)
{
    QStringList text;
    for (const Eintrag& e : eintraege)
        text << QStringLiteral("%1 %2").arg(AusAnsi(Eintraege[std::size_t(e.eintrag)].Beschriftung)).arg(e.punkte);
    text << QStringLiteral("Summe %1").arg(summe);
    return text;
}

} // namespace

class TestFensterAlleinspiel : public SpielTisch {
    Q_OBJECT

private slots:
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void gleichesSpiel_data()
    {
        QTest::addColumn<unsigned>("saat");
        for (unsigned saat : {1u, 7u, 2024u, 90210u})
            QTest::newRow(qPrintable(QString::number(saat))) << saat;
    }

    void gleichesSpiel()
    {
        QFETCH(unsigned, saat);
        // The window's game: one computer seat, the list dialog left out.
        SetzeZufallsQuelle(nullptr);
        SetzeZufallsStart(saat);
        FrmHighscore = nullptr;
        fenster->ComputerPauseMs = INT_MAX; // the test takes each step itself
        FindeControl<QCheckBox>(neuesSpiel.get(), QStringLiteral("ChkComputer1"))->setChecked(true);
        StarteSpiel({QStringLiteral("Computer 1")});
        const TSpieler& karte = fenster->Spieler[0];
        std::vector<Eintrag> imFenster;
        for (int schritt = 0; schritt < 2000 && !KarteVoll(karte); ++schritt) {
            const auto vorher = karte.Belegt;
            fenster->ComputerZugSchritt();
            for (int i = 0; i < C_ANZAHL_BELEGT; ++i) {
                const TEintrag& e = Eintraege[std::size_t(i)];
                if (e.Regel != nullptr && !vorher[std::size_t(e.Flag)] && karte.Belegt[std::size_t(e.Flag)])
                    imFenster.push_back({i, karte.Punkte[std::size_t(e.Slot)]});
            }
        }
        QVERIFY(KarteVoll(karte));

        // The driver's game from the same seed.
        SetzeZufallsStart(saat);
        const TSpielProtokoll allein = SpieleAllein(BesterZug);
        std::vector<Eintrag> imAlleinspiel;
        for (const TZugProtokoll& zug : allein.zuege)
            imAlleinspiel.push_back({zug.eintrag, zug.punkte});

        QCOMPARE(AlsText(imFenster, SummeGesamt(karte)), AlsText(imAlleinspiel, allein.summe));
    }
};

QTEST_MAIN(TestFensterAlleinspiel)
#include "test_fenster_alleinspiel.moc"

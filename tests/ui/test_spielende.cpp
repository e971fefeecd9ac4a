// Whole games to the last entry: the turn order, the player strip, and the end
// of the game with its winner, congratulation and highscore list.
#include "test_spiel_tisch.h"

#include "datei.h"

namespace {

// One turn of a plan: the dice of its one roll, the entry it fills, the
// further draws (random score, cards) and answers, and the score expected.
struct Zug {
    const char* label;
    Augen augen;
    std::vector<int> ziehungen;
    std::vector<Antwort> antworten;
    int punkte;
};

// A good card: 548 points with the bonus of 35.
const std::vector<Zug> hoch{
    {"La1er", {1, 1, 1, 1, 1}, {}, {}, 5},
    {"La2er", {2, 2, 2, 2, 2}, {}, {}, 10},
    {"La3er", {3, 3, 3, 3, 3}, {}, {}, 15},
    {"La4er", {4, 4, 4, 4, 4}, {}, {}, 20},
    {"La5er", {5, 5, 5, 5, 5}, {}, {}, 25},
    {"La6er", {6, 6, 6, 6, 6}, {}, {}, 30},
    {"La3erPasch", {6, 6, 6, 5, 5}, {}, {}, 28},
    {"La4erPasch", {6, 6, 6, 6, 5}, {}, {}, 29},
    {"LaFullHouse", {2, 2, 2, 5, 5}, {}, {}, 25},
    {"LaKleineStrasse", {1, 2, 3, 4, 6}, {}, {}, 30},
    {"LaGrosseStrasse", {2, 3, 4, 5, 6}, {}, {}, 40},
    {"LaPentolo", {4, 4, 4, 4, 4}, {}, {}, 50},
    {"LaChance", {6, 6, 6, 6, 6}, {}, {}, 30},
    {"LaAbgezogen", {1, 1, 1, 1, 2}, {}, {}, -6},
    {"LaZufallszahl", {3, 3, 3, 3, 3}, {39}, {}, 50},
    {"LaQuersumme", {6, 6, 6, 6, 3}, {}, {}, 45},
    {"LaGeradeZahlen", {6, 6, 6, 6, 6}, {}, {}, 30},
    {"La17und4", {1, 2, 3, 4, 6}, {4, 0, 0, 0}, {Antwort::Nein}, 32},
    {"LaUngeradeZahlen", {5, 5, 5, 5, 5}, {}, {}, 25},
};
constexpr int C_HOCH = 548;

// A poor card: below zero in the end.
const std::vector<Zug> tief{
    {"La1er", {2, 2, 2, 2, 2}, {}, {}, 0},
    {"La2er", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La3er", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La4er", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La5er", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La6er", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La3erPasch", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"La4erPasch", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"LaFullHouse", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"LaKleineStrasse", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"LaGrosseStrasse", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"LaPentolo", {1, 2, 3, 5, 6}, {}, {}, 0},
    {"LaChance", {1, 1, 1, 1, 1}, {}, {}, 5},
    {"LaAbgezogen", {6, 6, 6, 6, 6}, {}, {}, -30},
    {"LaZufallszahl", {1, 1, 1, 1, 1}, {0}, {}, 11},
    {"LaQuersumme", {2, 2, 2, 2, 2}, {}, {}, 5},
    {"LaGeradeZahlen", {1, 1, 1, 1, 1}, {}, {}, 0},
    {"La17und4", {1, 1, 1, 1, 1}, {4, 4, 4, 4}, {Antwort::Ja, Antwort::Ja, Antwort::Ja}, 0},
    {"LaUngeradeZahlen", {2, 2, 2, 2, 2}, {}, {}, 0},
};
constexpr int C_TIEF = -9;

// The total after the first `anzahl` turns of a plan.
int Zwischenstand(const std::vector<Zug>& plan, std::size_t anzahl)
{
    int summe = 0;
    int oben = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        summe += plan[i].punkte;
        if (i < 6)
            oben += plan[i].punkte;
    }
    return summe + (oben > 62 ? 35 : 0);
}

QString Zeile(int rang, const QString& name)
{
    return (rang <= 9 ? QStringLiteral(" ") : QString()) + QString::number(rang) + QStringLiteral(". ")
        + name.leftJustified(15, QLatin1Char('.')) + QStringLiteral("..");
}

// The highscore dialog's two columns for a list, empty ranks filled up.
QStringList Namensspalte(const QStringList& namen)
{
    QStringList zeilen;
    for (int r = 1; r <= 10; ++r)
        zeilen << Zeile(r, r <= namen.size() ? namen[r - 1] : QString());
    return zeilen;
}

QStringList Punktspalte(const QList<int>& punkte)
{
    QStringList zeilen;
    for (int r = 1; r <= 10; ++r)
        zeilen << QString::number(r <= punkte.size() ? punkte[r - 1] : 0);
    return zeilen;
}

QStringList Spalte(const QLabel* label)
{
    QStringList zeilen = label->text().split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

const Meldung oeffnenBeimLaden{
    QStringLiteral("LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!\n"
                   "Eine leere Highscoreliste wird erzeugt..."),
    MeldungsArt::Warnung};
const Meldung oeffnenBeimSpeichern{
    QStringLiteral("SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!"), MeldungsArt::Warnung};

} // namespace

class TestSpielende : public SpielTisch {
    Q_OBJECT

    // What the end of the game showed while the highscore dialog was open.
    struct Ende {
        bool gesehen = false;
        QString spieler;
        QStringList namen;
        QStringList punkte;
        std::size_t meldungen = 0;
    };
    Ende ende;
    // Messages shown before the last entry (the 17+4 games of the plans).
    std::size_t vorDemEnde = 0;

    std::vector<Meldung> MeldungenAmEnde() const
    {
        return std::vector<Meldung>(meldungen.begin() + std::ptrdiff_t(vorDemEnde), meldungen.end());
    }

    void BeimEnde()
    {
        ende = Ende{};
        BeiModal(
            highscore.get(),
            [this] {
                ende.spieler = fenster->LaSpieler->text();
                ende.namen = Spalte(highscore->LaHighscore);
                ende.punkte = Spalte(highscore->LaPunkte);
                ende.meldungen = meldungen.size();
            },
            &ende.gesehen);
    }

    // Plays one turn of a plan: one roll, one entry.
    void Spiele(const Zug& zug)
    {
        Wuerfle(zug.augen);
        ziehungen.insert(ziehungen.end(), zug.ziehungen.begin(), zug.ziehungen.end());
        antworten.insert(antworten.end(), zug.antworten.begin(), zug.antworten.end());
        Klicke(zug.label);
        QVERIFY2(ziehungen.empty() && antworten.empty() && fehlendeZiehungen == 0, zug.label);
        QVERIFY2(fenster->Spieler[fenster->AktuellerSpieler].Belegt[EintragZuLabel(zug.label)->Flag], zug.label);
    }

    // Plays a whole game of the given players and plans in turn order and
    // checks every turn on the way. The last entry ends the game.
    void SpieleBisZumEnde(const QStringList& namen, const std::vector<const std::vector<Zug>*>& plaene)
    {
        StarteSpiel(namen);
        const int anzahl = int(namen.size());
        for (int n = anzahl + 1; n <= 6; ++n)
            QCOMPARE(Name(n)->text(), QString());
        for (std::size_t runde = 0; runde < hoch.size(); ++runde) {
            for (int p = 0; p < anzahl; ++p) {
                QCOMPARE(fenster->AktuellerSpieler, p);
                QCOMPARE(fenster->LaSpieler->text(), namen[p] + QStringLiteral(" ist an der Reihe!"));
                const bool letzter = runde + 1 == hoch.size() && p + 1 == anzahl;
                if (letzter) {
                    BeimEnde();
                    vorDemEnde = meldungen.size();
                }
                Spiele((*plaene[p])[runde]);
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(ende.gesehen, letzter);

                const QString stand = QString::number(Zwischenstand(*plaene[p], runde + 1));
                QCOMPARE(Name(p + 1)->text(), namen[p] + QStringLiteral(": ") + stand);
                QCOMPARE(fenster->LaSummeGesamt->text(), stand);
                QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 3]"));
                QVERIFY(fenster->BtnWuerfeln->isEnabled());
                for (int n = 1; n <= 5; ++n)
                    QCOMPARE(BildNummer(n), 0);
                for (int n = anzahl + 1; n <= 6; ++n)
                    QCOMPARE(Name(n)->text(), QString());
                if (anzahl == 1) {
                    QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
                    QVERIFY(!fenster->WarteAufWeiter);
                    if (!letzter)
                        QCOMPARE(fenster->LaSpieler->text(), namen[p] + QStringLiteral(" ist an der Reihe!"));
                } else {
                    QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
                    QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Nächster Spieler..."));
                    QVERIFY(!fenster->La1er->isEnabled());
                    if (!letzter)
                        Wuerfle({}); // "Weiter"
                }
            }
        }
    }

    static QByteArray Datei()
    {
        QFile datei(QStringLiteral("score.dat"));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { InstalliereSchriften(); }
    void init()
    {
        ende = Ende{};
        vorDemEnde = 0;
        Aufbauen();
    }
    void cleanup() { Abbauen(); }

    // One player, in a folder whose list holds two results already.
    void einSpieler()
    {
        THighscore vorher{};
        TrageHighscoreEin(&vorher, "Zora", 600);
        TrageHighscoreEin(&vorher, "Max", 100);
        SaveHighscore(&vorher);
        QVERIFY(meldungen.empty());

        SpieleBisZumEnde({QStringLiteral("Solo")}, {&hoch});
        if (QTest::currentTestFailed())
            return;
        // No congratulation for one player, and the file was fine.
        QCOMPARE(MeldungenAmEnde(), std::vector<Meldung>{});
        QVERIFY(ende.gesehen);
        QCOMPARE(ende.spieler, QStringLiteral("Solo gewinnt!"));
        QCOMPARE(ende.namen, Namensspalte({"Zora", "Solo", "Max"}));
        QCOMPARE(ende.punkte, Punktspalte({600, C_HOCH, 100}));

        // The winner text stays; the player can roll, but enter nothing more.
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Solo gewinnt!"));
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
        QCOMPARE(Datei().size(), C_HIGHSCORE_DATEIGROESSE);
        Wuerfle({1, 1, 1, 1, 1});
        const QStringList voll = Zustand();
        for (const Zug& zug : hoch)
            Klicke(zug.label);
        QCOMPARE(Zustand(), voll);
        // The bonus die, never used, still gives a roll back.
        Wuerfle({1, 1, 1, 1, 1});
        Wuerfle({1, 1, 1, 1, 1});
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
        Klicke("LaBonusWuerfel");
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        QCOMPARE(fenster->LaBonusWuerfel->text(), QStringLiteral("-"));
        QVERIFY(ende.gesehen);
    }

    // Three players in a folder without "score.dat": the first and the third
    // tie for the lead, the second ends below zero.
    void dreiSpieler()
    {
        SpieleBisZumEnde({QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cara")},
                         {&hoch, &tief, &hoch});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Name(2)->text(), QStringLiteral("Bert: %1").arg(C_TIEF));

        const std::vector<Meldung> erwartet{
            {QStringLiteral("Herzlichen Glückwunsch!!!\nAnna gewinnt das Spiel!"), MeldungsArt::Information},
            oeffnenBeimLaden,
        };
        QCOMPARE(MeldungenAmEnde(), erwartet);
        // The dialog found the file just written: no second warning.
        QCOMPARE(ende.meldungen, meldungen.size());
        QCOMPARE(ende.spieler, QStringLiteral("Anna gewinnt!"));
        QCOMPARE(ende.namen, Namensspalte({"Anna", "Cara"}));
        QCOMPARE(ende.punkte, Punktspalte({C_HOCH, C_HOCH}));
        QCOMPARE(Datei().size(), C_HIGHSCORE_DATEIGROESSE);

        // Afterwards the turn passes on as after any entry.
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Nächster Spieler..."));
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
        Wuerfle({});
        QCOMPARE(fenster->AktuellerSpieler, 0);
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Anna ist an der Reihe!"));
        QCOMPARE(fenster->LaSummeGesamt->text(), QString::number(C_HOCH));
        QCOMPARE(fenster->La17und4->text(), QStringLiteral("32"));
    }

    // "score.dat" is a directory: it can be neither opened nor replaced.
    void ordnerNimmtKeineDatei()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("score.dat")));
        SpieleBisZumEnde({QStringLiteral("Solo")}, {&hoch});
        if (QTest::currentTestFailed())
            return;
        const std::vector<Meldung> erwartet{oeffnenBeimLaden, oeffnenBeimSpeichern, oeffnenBeimLaden};
        QCOMPARE(MeldungenAmEnde(), erwartet);
        QCOMPARE(ende.meldungen, meldungen.size());
        QCOMPARE(ende.namen, Namensspalte({}));
        QCOMPARE(ende.punkte, Punktspalte({}));
        QVERIFY(QFileInfo(QStringLiteral("score.dat")).isDir());
    }
};

QTEST_MAIN(TestSpielende)
#include "test_spielende.moc"

// The review of a game: the turns the window records as a person plays
// them, the lines the review dialog shows and reads as a list for a short
// game whose costly decision is plain, and when the review comes: after
// the end of a game and from the game menu for the last one.
#include "test_spiel_tisch.h"

#include "analysefenster.h"
#include "leseliste.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QScrollArea>

#include <random>

namespace {

int EintragsIndex(const char* wertLabel)
{
    return int(EintragZuLabel(wertLabel) - Eintraege.data());
}

// The number in "..., etwa 45,3 Punkte" at the end of a line.
double Etwa(const QString& zeile)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+),(\\d) Punkte")).match(zeile);
    return m.hasMatch() ? (m.captured(1) + QLatin1Char('.') + m.captured(2)).toDouble() : -1;
}

} // namespace

class TestSpielanalyse : public SpielTisch {
    Q_OBJECT

    std::unique_ptr<TFrmSpielanalyse> analyse;
    std::mt19937 zufall;

    // Real random dice for whole games, the same in every run.
    void EchterZufall(unsigned saat)
    {
        zufall.seed(saat);
        SetzeZufallsQuelle([this]() -> std::int32_t { return std::int32_t(zufall() & 0x7fffffff); });
    }

    // A person's turn by clicks: one roll, then the first open entry.
    void PersonSpielt()
    {
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        for (const TEintrag& e : Eintraege)
            if (e.Regel != nullptr && !fenster->Spieler[fenster->AktuellerSpieler].Belegt[e.Flag]) {
                Klicke(e.WertLabel);
                return;
            }
    }

    // Two entries left, the bonus die used: five fives then go to "Chance"
    // instead of "Pentolo (50)", a mistake of about 46 points, and the last
    // turn misses its Pentolo.
    static TSpieler ZweiOffen()
    {
        TSpieler karte;
        karte.Name = "Anna";
        for (const TEintrag& e : Eintraege)
            karte.Belegt[e.Flag] = e.WertLabel != std::string("LaPentolo") && e.WertLabel != std::string("LaChance");
        return karte;
    }

    static TPersonenSpiel KurzesSpiel()
    {
        TPersonenSpiel spiel{QStringLiteral("Anna"), {}};
        TZugProtokoll erster;
        erster.wuerfe = {{5, 5, 5, 5, 5}};
        erster.eintrag = EintragsIndex("LaChance");
        erster.punkte = 25;
        TZugProtokoll zweiter;
        zweiter.wuerfe = {{1, 2, 3, 4, 6}, {2, 2, 3, 4, 6}, {2, 2, 2, 4, 6}};
        zweiter.behalten = {{false, false, false, false, false}, {true, true, false, false, false}};
        zweiter.eintrag = EintragsIndex("LaPentolo");
        zweiter.punkte = 0;
        spiel.protokoll.zuege = {erster, zweiter};
        spiel.protokoll.summe = 25;
        return spiel;
    }

private slots:
    void init()
    {
        Aufbauen();
        analyse = std::make_unique<TFrmSpielanalyse>();
        FrmSpielanalyse = analyse.get();
    }
    void cleanup()
    {
        FrmSpielanalyse = nullptr;
        analyse.reset();
        Abbauen();
    }

    // A person's turn as the bench writes one: the rolls, the holds before
    // each roll after the first, when the bonus die came, the entry.
    void mitschrift()
    {
        StarteSpiel({"Anna"});
        Wuerfle({1, 2, 3, 4, 6});
        Halte({1, 2, 3, 4});
        Klicke("LaBonusWuerfel");
        Wuerfle({6});
        Wuerfle({5});
        Klicke("LaGrosseStrasse");
        Wuerfle({3, 3, 3, 1, 1});
        Klicke("LaFullHouse");
        const TSpielProtokoll& p = fenster->Mitschrift().Protokoll(0);
        QCOMPARE(p.zuege.size(), std::size_t(2));
        const TZugProtokoll& z = p.zuege[0];
        QCOMPARE(z.wuerfe, (std::vector<std::array<int, 5>>{{1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5}}));
        const std::array<bool, 5> vier{true, true, true, true, false};
        QCOMPARE(z.behalten, (std::vector<std::array<bool, 5>>{vier, vier}));
        QCOMPARE(z.bonus, 1);
        QCOMPARE(z.eintrag, EintragsIndex("LaGrosseStrasse"));
        QCOMPARE(z.punkte, 40);
        QCOMPARE(p.zuege[1].wuerfe.size(), std::size_t(1));
        QVERIFY(p.zuege[1].behalten.empty());
        QCOMPARE(p.zuege[1].bonus, 0);
        QCOMPARE(p.zuege[1].punkte, 25);
        QCOMPARE(p.summe, 65);
        // A new game starts a new record.
        StarteSpiel({"Anna"});
        QVERIFY(fenster->Mitschrift().Protokoll(0).zuege.empty());
    }

    // The review of the short game: the person's total and loss, a line a
    // turn, and the costliest decisions in words.
    void zeilenEinesKurzenSpiels()
    {
        const TPersonenSpiel spiel = KurzesSpiel();
        const TSpielAnalyse bewertung = AnalysiereSpiel(spiel.protokoll, ZweiOffen());
        const QStringList zeilen = TFrmSpielanalyse::Zeilen(spiel, bewertung);
        QVERIFY2(zeilen.size() >= 5 && zeilen.size() <= 7, qPrintable(zeilen.join(QLatin1Char('\n'))));
        QVERIFY2(QRegularExpression(QStringLiteral("^Anna: 25 Punkte, etwa \\d+,\\d Punkte verschenkt$")).match(zeilen[0]).hasMatch(),
                 qPrintable(zeilen[0]));
        QVERIFY2(zeilen[1].startsWith(QStringLiteral("Zug 1: Chance: 25, ")), qPrintable(zeilen[1]));
        QVERIFY2(Etwa(zeilen[1]) > 40 && Etwa(zeilen[1]) < 50, qPrintable(zeilen[1]));
        QVERIFY2(zeilen[2].startsWith(QStringLiteral("Zug 2: Pentolo (50): 0, ")), qPrintable(zeilen[2]));
        QCOMPARE(zeilen[3], QStringLiteral("Die teuersten Entscheidungen:"));
        QVERIFY2(zeilen[4].startsWith(QStringLiteral("Zug 1, 1. Wurf 5, 5, 5, 5, 5: Chance eintragen; der Computer "
                                                     "hätte: Pentolo (50) eintragen; etwa ")),
                 qPrintable(zeilen[4]));
        QCOMPARE(Etwa(zeilen[4]), Etwa(zeilen[1]));
        // The whole game's loss is the turns' together, to a tenth.
        QVERIFY(qAbs(Etwa(zeilen[0]) - Etwa(zeilen[1]) - qMax(0.0, Etwa(zeilen[2]))) <= 0.11);
        // Then the second turn's decisions, costliest first.
        for (int i = 5; i < zeilen.size(); ++i) {
            QVERIFY2(zeilen[i].startsWith(QStringLiteral("Zug 2, ")), qPrintable(zeilen[i]));
            QVERIFY(Etwa(zeilen[i]) <= Etwa(zeilen[i - 1]));
        }
    }

    // A game without a costly decision says so.
    void nichtsVerschenkt()
    {
        TPersonenSpiel spiel = KurzesSpiel();
        spiel.protokoll.zuege[0].eintrag = EintragsIndex("LaPentolo");
        spiel.protokoll.zuege[0].punkte = 50;
        spiel.protokoll.zuege.resize(1);
        TSpieler karte = ZweiOffen();
        karte.Belegt[EintragZuLabel("LaChance")->Flag] = 1;
        const QStringList zeilen = TFrmSpielanalyse::Zeilen(spiel, AnalysiereSpiel(spiel.protokoll, karte));
        QCOMPARE(zeilen, (QStringList{"Anna: 25 Punkte, etwa 0,0 Punkte verschenkt", "Zug 1: Pentolo (50): 50, nichts verschenkt",
                                      "Keine Entscheidung hat Punkte gekostet."}));
    }

    // The dialog shows the lines and a screen reader reads them as a list,
    // one item a line, from the first; it scrolls to the line read.
    void dialogLiestAlsListe()
    {
        EchterZufall(7);
        // The game's end shows neither the list nor the review here.
        FrmHighscore = nullptr;
        FrmSpielanalyse = nullptr;
        StarteSpiel({"Anna", "Paul"});
        while (!AlleKartenVoll(fenster->Spieler.data(), 2)) {
            PersonSpielt();
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        }
        FrmSpielanalyse = analyse.get();
        QVERIFY(fenster->Spielanalyse1->isEnabled());
        QCOMPARE(fenster->LetztesSpiel().size(), std::size_t(2));
        analyse->ZeigeSpiele(fenster->LetztesSpiel());
        const QStringList zeilen = analyse->Liste()->Zeilen();
        QVERIFY(zeilen.first().startsWith(QStringLiteral("Anna: ")));
        QCOMPARE(zeilen.filter(QRegularExpression(QStringLiteral("^Paul: "))).size(), 1);
        QCOMPARE(zeilen.filter(QRegularExpression(QStringLiteral("^Zug \\d+: "))).size(), 2 * (C_ANZAHL_BELEGT - 1));
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(analyse->Liste());
        QCOMPARE(liste->role(), QAccessible::List);
        QCOMPARE(liste->childCount(), int(zeilen.size()));
        QCOMPARE(liste->child(0)->text(QAccessible::Name), zeilen.first());
        QCOMPARE(liste->child(int(zeilen.size()) - 1)->text(QAccessible::Name), zeilen.last());
        // Nothing else in the dialog reads the lines again.
        std::function<int(QAccessibleInterface*)> mitErsterZeile = [&](QAccessibleInterface* zugang) {
            int n = zugang->text(QAccessible::Name).contains(zeilen.first()) ? 1 : 0;
            for (int i = 0; i < zugang->childCount(); ++i)
                n += mitErsterZeile(zugang->child(i));
            return n;
        };
        QCOMPARE(mitErsterZeile(QAccessible::queryAccessibleInterface(analyse.get())), 1);
        bool gesehen = false;
        BeiModal(
            analyse.get(),
            [&] {
                QCOMPARE(analyse->focusWidget(), analyse->Liste());
                QTest::keyClick(analyse->Liste(), Qt::Key_End);
                QCOMPARE(analyse->Liste()->AktuelleZeile(), int(zeilen.size()) - 1);
                auto* flaeche = analyse->findChild<QScrollArea*>();
                const QRect band = analyse->Liste()->ZeilenRechteck(int(zeilen.size()) - 1);
                const QPoint oben = analyse->Liste()->mapTo(flaeche->viewport(), band.topLeft());
                QVERIFY(flaeche->viewport()->rect().contains(oben));
            },
            &gesehen);
        Waehle(fenster->Spielanalyse1);
        QVERIFY(gesehen);
        // It changed nothing.
        QVERIFY(AlleKartenVoll(fenster->Spieler.data(), 2));
    }

    // After a game the review comes once its end has been told, for the
    // people only; the menu has it for the last game, none before the first.
    void nachDemSpiel()
    {
        EchterZufall(8);
        QVERIFY(!fenster->Spielanalyse1->isEnabled());
        FrmHighscore = nullptr;
        fenster->ComputerPauseMs = 0;
        FindeControl<QCheckBox>(neuesSpiel.get(), QStringLiteral("ChkComputer2"))->setChecked(true);
        StarteSpiel({"Anna", "Computer 2"});
        bool gesehen = false;
        QStringList gezeigt;
        std::size_t meldungenVorher = 0;
        auto schauHin = [&] {
            gezeigt = analyse->Liste()->Zeilen();
            meldungenVorher = meldungen.size();
        };
        while (!KarteVoll(fenster->Spieler[0])) {
            QCOMPARE(fenster->AktuellerSpieler, 0);
            PersonSpielt();
            if (KarteVoll(fenster->Spieler[0]))
                BeiModal(analyse.get(), schauHin, &gesehen, 20000);
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(fenster->WarteAufWeiter, 20000);
            if (!AlleKartenVoll(fenster->Spieler.data(), 2))
                QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(gesehen, 20000);
        // The congratulation came first.
        QVERIFY(std::any_of(meldungen.begin(), meldungen.begin() + std::ptrdiff_t(meldungenVorher), [](const Meldung& m) {
            return m.text.startsWith(QStringLiteral("Herzlichen Glückwunsch"));
        }));
        QVERIFY(!gezeigt.isEmpty());
        QCOMPARE(gezeigt.filter(QRegularExpression(QStringLiteral("^\\S+: -?\\d+ Punkte, etwa"))),
                 gezeigt.filter(QRegularExpression(QStringLiteral("^Anna: "))));
        QVERIFY(fenster->Spielanalyse1->isEnabled());
        QCOMPARE(fenster->LetztesSpiel().size(), std::size_t(1));
        QCOMPARE(fenster->LetztesSpiel()[0].protokoll.summe, SummeGesamt(fenster->Spieler[0]));
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    InstalliereSchriften();
    TestSpielanalyse test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_analysefenster.moc"

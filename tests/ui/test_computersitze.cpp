// Computer seats at the real window: their turns step by step, whole games
// with and without people, what a person may do meanwhile, cancelling a turn
// by a new game or by closing, and the advice ("Tipp") with its price: a
// result reached with advice, like a computer's, stays off the list.
// Nothing here depends on which moves the computer chooses.
#include "test_spiel_tisch.h"

#include "computer.h"
#include "karte.h"
#include "tipp.h"
#include "datei.h"

#include <QComboBox>
#include <QRegularExpression>

#include <random>

namespace {

// Longer than any test runs: steps happen only when a test calls them.
constexpr int C_NIE = 1000000;

QStringList Zahlen(const QString& text)
{
    QStringList zahlen;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text))
        zahlen << m.captured();
    return zahlen;
}

} // namespace

class TestComputer : public SpielTisch {
    Q_OBJECT

    std::mt19937 zufall;

    // Real random dice, the same in every run.
    void EchterZufall(unsigned saat)
    {
        zufall.seed(saat);
        SetzeZufallsQuelle([this]() -> std::int32_t { return std::int32_t(zufall() & 0x7fffffff); });
    }

    // Starts a game; computer[i] ticks the computer box of seat i + 1.
    void StarteMit(const QStringList& namen, const QList<bool>& computer)
    {
        for (int i = 0; i < C_MAX_SPIELER; ++i)
            FindeControl<QCheckBox>(neuesSpiel.get(), QStringLiteral("ChkComputer%1").arg(i + 1))
                ->setChecked(i < computer.size() && computer[i]);
        StarteSpiel(namen);
    }

    bool SpielVorbei() const
    {
        for (int i = 0; i < fenster->AnzahlSpieler; ++i)
            if (!KarteVoll(fenster->Spieler[i]))
                return false;
        return true;
    }

    int Belegte(int spieler) const
    {
        int n = 0;
        for (std::uint8_t b : fenster->Spieler[spieler].Belegt)
            n += b;
        return n;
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

    // The congratulations shown at the end of the game.
    QStringList Glueckwuensche() const
    {
        QStringList texte;
        for (const Meldung& m : meldungen)
            if (m.art == MeldungsArt::Information && m.text.startsWith(QStringLiteral("Herzlichen Glückwunsch")))
                texte << m.text;
        return texte;
    }

    QStringList ListenNamen()
    {
        THighscore hs{};
        LoadHighscore(&hs);
        QStringList namen;
        for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
            if (hs.Punktzahlen[i] > 0)
                namen << QString::fromLatin1(hs.Namen[i]);
        return namen;
    }

    // The computer's turn, one step at a time, with the status line of each.
    void ComputerZugInSchritten(QStringList& texte)
    {
        const int spieler = fenster->AktuellerSpieler;
        const int vorher = Belegte(spieler);
        for (int schritt = 0; schritt < 12 && Belegte(spieler) == vorher; ++schritt) {
            const Augen alt = Wuerfel();
            std::array<bool, C_ANZAHL_WUERFEL> gehalten{};
            for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                gehalten[n - 1] = Kaestchen(n)->isChecked() && fenster->HaltenErlaubt;
            const int wuerfe = fenster->Wurf.AnzahlWuerfe;
            fenster->ComputerZugSchritt();
            const QString text = fenster->LaSpieler->text();
            // What was said is what can be seen.
            if (text.contains(QStringLiteral(" würfelt: "))) {
                QCOMPARE(fenster->Wurf.AnzahlWuerfe, wuerfe + 1);
                QStringList augen;
                for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
                    augen << QString::number(Wuerfel()[n - 1]);
                    QCOMPARE(BildNummer(n), Wuerfel()[n - 1]);
                    if (gehalten[n - 1])
                        QCOMPARE(Wuerfel()[n - 1], alt[n - 1]);
                }
                QCOMPARE(Zahlen(text.section(QStringLiteral(": "), 1)), augen);
            } else if (text.contains(QStringLiteral(" behält"))) {
                QStringList behalten;
                for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                    if (Kaestchen(n)->isChecked())
                        behalten << QString::number(Wuerfel()[n - 1]);
                QCOMPARE(Zahlen(text.section(QStringLiteral(": "), 1)), behalten);
                QCOMPARE(Wuerfel(), alt);
            }
            texte << (Belegte(spieler) == vorher ? text : LaAnsage());
        }
    }

    // What the last announcement said: the spoken name of the label that spoke.
    QString LaAnsage()
    {
        for (KlickLabel* l : {fenster->LaSpieler, fenster->LaVersuche})
            if (!l->accessibleName().isEmpty())
                return l->accessibleName();
        return fenster->LaSpieler->text();
    }

private slots:
    void init()
    {
        Aufbauen();
        EchterZufall(21);
        fenster->ComputerPauseMs = 0;
    }
    void cleanup() { Abbauen(); }

    void stufeSpielt_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("Anfänger") << int(TStufe::Anfaenger);
        QTest::newRow("Fortgeschritten") << int(TStufe::Fortgeschritten);
        QTest::newRow("Meister") << int(TStufe::Meister);
    }

    // The level chosen for a seat plays it: through a whole game every
    // decision is the level's, and the game meets decisions where each of
    // the other levels would have done otherwise.
    void stufeSpielt()
    {
        QFETCH(int, stufe);
        fenster->ComputerPauseMs = C_NIE;
        FrmHighscore = nullptr;
        FindeControl<QComboBox>(neuesSpiel.get(), QStringLiteral("CbStufe1"))->setCurrentIndex(stufe);
        StarteMit({"Computer 1"}, {true});
        QCOMPARE(fenster->Stufen[0], TStufe(stufe));
        auto gleich = [](const TComputerZug& a, const TComputerZug& b) {
            return a.art == b.art && (a.art == TComputerZug::Art::Eintragen ? a.eintrag == b.eintrag : a.behalten == b.behalten);
        };
        std::array<bool, ANZAHL_STUFEN> anders{};
        anders[std::size_t(stufe)] = true;
        for (int schritt = 0; schritt < 1000 && !SpielVorbei(); ++schritt) {
            if (!fenster->LaSpieler->text().contains(QStringLiteral(" würfelt: "))) {
                fenster->ComputerZugSchritt();
                continue;
            }
            const TSpieler& spieler = fenster->Spieler[0];
            const TComputerZug zug = ZugDerStufe(TStufe(stufe), spieler, fenster->Wurf);
            for (int andere = 0; andere < ANZAHL_STUFEN; ++andere)
                if (!gleich(ZugDerStufe(TStufe(andere), spieler, fenster->Wurf), zug))
                    anders[std::size_t(andere)] = true;
            if (zug.art == TComputerZug::Art::Eintragen) {
                const TEintrag& e = Eintraege[std::size_t(zug.eintrag)];
                for (int mal = 0; mal < 2 && !spieler.Belegt[e.Flag]; ++mal)
                    fenster->ComputerZugSchritt();
                QVERIFY2(spieler.Belegt[e.Flag], e.Beschriftung);
                continue;
            }
            fenster->ComputerZugSchritt();
            if (zug.art == TComputerZug::Art::BonusWuerfel) {
                QVERIFY(spieler.Belegt[C_FLAG_BONUSWUERFEL]);
                fenster->ComputerZugSchritt();
            }
            for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                QCOMPARE(Kaestchen(n)->isChecked(), zug.behalten[n - 1]);
            fenster->ComputerZugSchritt();
        }
        QVERIFY(SpielVorbei());
        QCOMPARE(anders, (std::array<bool, ANZAHL_STUFEN>{true, true, true}));
    }

    // With a screen reader served, a computer's turn says what it did in
    // one line at its entry, and nothing goes on until that line can have
    // been heard: the table stays as it is until the wait ends.
    void zugInEinerZeile()
    {
        fenster->ComputerPauseMs = C_NIE;
        FrmHighscore = nullptr;
        StarteMit({"Computer 1", "Computer 2"}, {true, true});
        fenster->LeserVorgetaeuscht = true;
        QStringList schritte;
        while (!fenster->WarteAufWeiter) {
            fenster->ComputerZugSchritt();
            schritte << fenster->LaSpieler->text();
        }
        const QString zeile = LaAnsage();
        QVERIFY2(QRegularExpression(QStringLiteral("^Computer 1 würfelt [1-6](, [1-6]){4}(, (behält keinen|behält [1-6](, [1-6])*"
                                                   "|nimmt den Bonuswürfel|würfelt [1-6](, [1-6]){4}|spielt 17\\+4: [^.]+))*"
                                                   ", trägt ein: [^:]+: -?\\d+ Punkte?\\. Nächster Spieler\\.\\.\\.$"))
                     .match(zeile)
                     .hasMatch(),
                 qPrintable(zeile));
        // Every step shown is in the line, and only those.
        QCOMPARE(zeile.count(QStringLiteral("würfelt")), schritte.filter(QStringLiteral(" würfelt: ")).size());
        QCOMPARE(zeile.count(QStringLiteral("behält")), schritte.filter(QStringLiteral(" behält")).size());
        QVERIFY(fenster->WartetAufAnsage());
        const QStringList vorher = Zustand();
        fenster->ComputerZugSchritt();
        QCOMPARE(Zustand(), vorher);
        QVERIFY(fenster->ComputerWartet());
        fenster->AnsageGehoert();
        fenster->ComputerZugSchritt();
        QCOMPARE(fenster->AktuellerSpieler, 1);
        QVERIFY(!fenster->WarteAufWeiter);
    }

    // Without a screen reader no turn waits for its words.
    void ohneLeserKeinWarten()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Computer 2"}, {true, true});
        while (!fenster->WarteAufWeiter)
            fenster->ComputerZugSchritt();
        QVERIFY(!fenster->WartetAufAnsage());
        QVERIFY2(LaAnsage().startsWith(QStringLiteral("Computer 1 trägt ein: ")), qPrintable(LaAnsage()));
        fenster->ComputerZugSchritt();
        QCOMPARE(fenster->AktuellerSpieler, 1);
    }

    // A computer's turn: rolls shown face by face, holds ticked before the
    // roll that keeps them, and the entry made like anyone's; the person can
    // roll, hold and enter nothing for it meanwhile.
    void einZugSchrittFuerSchritt()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Anna"}, {true, false});
        QVERIFY(fenster->ComputerAmZug());
        QVERIFY(fenster->ComputerWartet());
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());

        const QStringList vorher = Zustand();
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        fenster->BtnWuerfelnClick();
        QTest::mouseClick(Kaestchen(1), Qt::LeftButton);
        fenster->LaChanceClick(fenster->LaChance);
        QCOMPARE(Zustand(), vorher);

        QStringList texte;
        ComputerZugInSchritten(texte);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(texte.size() >= 2 && texte.size() <= 10, qPrintable(texte.join(QLatin1Char('\n'))));
        QVERIFY2(QRegularExpression(QStringLiteral("^Computer 1 würfelt: [1-6], [1-6], [1-6], [1-6], [1-6]\\.$"))
                     .match(texte.first())
                     .hasMatch(),
                 qPrintable(texte.first()));
        QVERIFY2(QRegularExpression(QStringLiteral("^Computer 1 trägt ein: .+: -?\\d+ Punkte?\\. Nächster Spieler\\.\\.\\.$"))
                     .match(texte.last())
                     .hasMatch(),
                 qPrintable(texte.last()));
        QCOMPARE(Belegte(0), 1);
        QVERIFY(fenster->WarteAufWeiter);
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        // With a person at the table the game waits for "Weiter".
        QVERIFY(!fenster->ComputerWartet());
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        QCOMPARE(fenster->AktuellerSpieler, 1);
        QVERIFY(!fenster->ComputerAmZug());
        QVERIFY(Kaestchen(1)->isEnabled());
        QVERIFY(meldungen.empty());
    }

    // "Weiter" by key to a computer's turn: the line above the dice says
    // whose turn it is and has the focus, so that a screen reader says it.
    void weiterPerTasteZumComputer()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Anna", "Computer 2"}, {false, true});
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        PersonSpielt();
        fenster->BtnWuerfeln->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fenster->BtnWuerfeln, Qt::Key_Space);
        QVERIFY(fenster->ComputerAmZug());
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Computer 2 ist an der Reihe!"));
        QCOMPARE(QApplication::focusWidget(), fenster->LaSpieler);
    }

    // The card game needs no clicks: cards, bank and outcome stand in the
    // status line, and the entry takes the points it told.
    void siebzehnUndVierOhneKlicks()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Anna"}, {true, false});
        TSpieler& computer = fenster->Spieler[0];
        const TEintrag* karten = EintragZuLabel("La17und4");
        for (const TEintrag& e : Eintraege)
            computer.Belegt[e.Flag] = &e != karten;
        QStringList texte;
        ComputerZugInSchritten(texte);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(texte.size() >= 2, true);
        const QString spiel = texte[texte.size() - 2];
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Computer 1 spielt 17\\+4: Karten [3-7](, [3-7])* \\((\\d+)\\)(, Bank [3-7](, [3-7])* \\((\\d+)\\))?, "
                                              "(überboten|die Bank überbietet|unentschieden|gewonnen): (?<punkte>\\d+) Punkte?\\.$"))
                .match(spiel);
        QVERIFY2(m.hasMatch(), qPrintable(spiel));
        const int punkte = computer.Punkte[karten->Slot];
        QCOMPARE(m.captured(QStringLiteral("punkte")).toInt(), punkte);
        QVERIFY(texte.last().contains(QStringLiteral(": %1 Punkt").arg(punkte)));
        QVERIFY(meldungen.empty());
    }

    // A person and two computers through the whole game: the person clicks,
    // the computers play on the timer, and only the person's result may
    // enter the list; a computer may win and is named.
    void personUndZweiComputer()
    {
        FrmHighscore = nullptr;
        StarteMit({"Anna", "Computer 2", "Computer 3"}, {false, true, true});
        while (!SpielVorbei()) {
            QCOMPARE(fenster->AktuellerSpieler, 0);
            PersonSpielt();
            for (int computer : {1, 2}) {
                QVERIFY(fenster->WarteAufWeiter);
                QVERIFY(!fenster->ComputerWartet());
                QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
                QCOMPARE(fenster->AktuellerSpieler, computer);
                QTRY_VERIFY_WITH_TIMEOUT(fenster->WarteAufWeiter, 20000);
            }
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        }
        QVERIFY(!fenster->ComputerWartet());
        int sieger = 0;
        for (int i = 1; i < 3; ++i)
            if (SummeGesamt(fenster->Spieler[i]) > SummeGesamt(fenster->Spieler[sieger]))
                sieger = i;
        const QString name = AusAnsi(fenster->Spieler[sieger].Name);
        QCOMPARE(Glueckwuensche(), QStringList{QStringLiteral("Herzlichen Glückwunsch!!!\n") + name
                                               + QStringLiteral(" gewinnt das Spiel!")});
        QVERIFY(SummeGesamt(fenster->Spieler[0]) > 0);
        QCOMPARE(ListenNamen(), QStringList{"Anna"});
    }

    void nurComputer_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("one computer") << QStringList{"Computer 1"};
        QTest::newRow("two computers") << QStringList{"Computer 1", "Computer 2"};
    }

    // Computers among themselves play the game through alone, and the list
    // takes none of them.
    void nurComputer()
    {
        QFETCH(QStringList, namen);
        FrmHighscore = nullptr;
        StarteMit(namen, QList<bool>(namen.size(), true));
        // Generous: only a failure waits that long, and builds with sanitizers are slow.
        QTRY_VERIFY_WITH_TIMEOUT(SpielVorbei(), 120000);
        QTRY_VERIFY(!fenster->ComputerWartet());
        for (int i = 0; i < fenster->AnzahlSpieler; ++i)
            QCOMPARE(Belegte(i), C_ANZAHL_BELEGT - 1 + fenster->Spieler[i].Belegt[C_FLAG_BONUSWUERFEL]);
        QCOMPARE(ListenNamen(), QStringList{});
        QCOMPARE(Glueckwuensche().size(), namen.size() > 1 ? 1 : 0);
    }

    // A new game leaves the dice of the last one as they are; they are no
    // roll of the computer's, whose turn starts by rolling all five.
    void alteWuerfelZaehlenNicht()
    {
        fenster->ComputerPauseMs = C_NIE;
        fenster->Wurf.Wuerfel = {6, 6, 6, 6, 6};
        StarteMit({"Computer 1"}, {true});
        QCOMPARE(fenster->Wurf.Wuerfel[0], 6);
        fenster->ComputerZugSchritt();
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 1);
        QCOMPARE(Belegte(0), 0);
    }

    // A new game in the middle of a computer's turn leaves nothing of it.
    void neuesSpielMittenImZug()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Anna"}, {true, false});
        // The first step rolls; a good roll may be entered at the next one.
        fenster->ComputerZugSchritt();
        QVERIFY(fenster->Wurf.AnzahlWuerfe > 0);
        StarteMit({"Anna", "Paul"}, {false, false});
        QVERIFY(!fenster->ComputerWartet());
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 0);
        QCOMPARE(fenster->Spieler[0].Name, std::string("Anna"));
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
            QCOMPARE(BildNummer(n), 0);
            QVERIFY(Kaestchen(n)->isEnabled());
        }
        fenster->ComputerPauseMs = 0;
        const QStringList vorher = Zustand();
        fenster->ComputerZugSchritt();
        QTest::qWait(20);
        QCOMPARE(Zustand(), vorher);
    }

    // Closing the window in the middle of a computer's turn ends it there.
    // Stepped by hand: on a timer without pause two computers may finish the
    // whole game between two looks, and its end opens the list and waits.
    void schliessenMittenImZug()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Computer 2"}, {true, true});
        fenster->ComputerZugSchritt();
        QVERIFY(fenster->Wurf.AnzahlWuerfe > 0);
        QVERIFY(fenster->ComputerWartet());
        QVERIFY(fenster->close());
        QVERIFY(!fenster->ComputerWartet());
        const QStringList vorher = Zustand();
        // Nor does a step that was already due.
        fenster->ComputerPauseMs = 0;
        fenster->ComputerZugSchritt();
        QTest::qWait(30);
        QCOMPARE(Zustand(), vorher);
        QVERIFY(!fenster->ComputerWartet());
    }

    // A dialog opened from the menu halts the computer until it is closed.
    void dialogHaeltDenComputerAn()
    {
        StarteMit({"Computer 1", "Anna"}, {true, false});
        bool gesehen = false;
        bool unveraendert = false;
        BeiModal(
            highscore.get(),
            [&] {
                const QStringList offen = Zustand();
                QTest::qWait(30);
                unveraendert = Zustand() == offen;
            },
            &gesehen);
        Waehle(fenster->Highscore1);
        QVERIFY(gesehen);
        QVERIFY(unveraendert);
        QTRY_VERIFY(fenster->WarteAufWeiter);
    }

    // Advice tells what the computer would do and changes nothing; the
    // first one of a game asks first, saying that the result stays off the list.
    void tippAendertNichts()
    {
        antworten.push_back(Antwort::Ja);
        StarteMit({"Anna"}, {false});
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        for (int mal = 0; mal < 3; ++mal) {
            if (mal > 0)
                QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
            const QStringList vorher = Zustand();
            // The menu command and the key T, wherever the focus rests.
            if (mal == 1) {
                Kaestchen(2)->setFocus();
                QTest::keyClick(Kaestchen(2), Qt::Key_T);
                QCoreApplication::sendPostedEvents(fenster.get(), QEvent::MetaCall);
            } else {
                Waehle(fenster->Tipp1);
            }
            const TComputerZug zug = BesterZug(fenster->Spieler[0], fenster->Wurf);
            const QString tipp = fenster->LaSpieler->text();
            QVERIFY2(tipp.startsWith(QStringLiteral("Tipp: ")), qPrintable(tipp));
            QVERIFY2(tipp.endsWith(QStringLiteral(". Am Ende etwa %1 Punkte.").arg(std::lround(zug.erwartung))),
                     qPrintable(tipp));
            if (zug.art == TComputerZug::Art::Eintragen)
                QVERIFY2(tipp.contains(QStringLiteral(" eintragen")), qPrintable(tipp));
            else if (mal == 0)
                QCOMPARE(tipp, QStringLiteral("Tipp: würfeln. Am Ende etwa %1 Punkte.").arg(std::lround(zug.erwartung)));
            else
                QVERIFY2(QRegularExpression(QStringLiteral("^Tipp: (keinen Würfel behalten|.+ behalten \\(Würfel [1-5](, [1-5])*( und [1-5])?\\)) und würfeln\\. "))
                             .match(tipp)
                             .hasMatch(),
                         qPrintable(tipp));
            QStringList nachher = Zustand();
            nachher.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("LaSpieler:")); });
            QStringList erwartet = vorher;
            erwartet.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("LaSpieler:")); });
            QCOMPARE(nachher, erwartet);
        }
        QCOMPARE(meldungen.size(), std::size_t(1));
        QCOMPARE(meldungen[0],
                 (Meldung{QStringLiteral("Einen Tipp geben? Mit einem Tipp zählt das Ergebnis von Anna in diesem Spiel "
                                         "nicht für die Highscoreliste."),
                          MeldungsArt::Bestaetigung}));
        // Acting again shows whose turn it is.
        Klicke("LaChance");
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Anna ist an der Reihe!"));
    }

    void tippText_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QList<int>>("augen");
        QTest::addColumn<QList<int>>("behalten");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("rat");
        const int wuerfeln = int(TComputerZug::Art::Wuerfeln);
        const int bonus = int(TComputerZug::Art::BonusWuerfel);
        const int eintragen = int(TComputerZug::Art::Eintragen);
        QTest::newRow("two of a face") << wuerfeln << QList<int>{3, 5, 1, 5, 2} << QList<int>{2, 4} << QString()
                                       << "die beiden Fünfen behalten (Würfel 2 und 4) und würfeln";
        QTest::newRow("one die") << wuerfeln << QList<int>{6, 2, 1, 4, 3} << QList<int>{1} << QString()
                                 << "die Sechs behalten (Würfel 1) und würfeln";
        QTest::newRow("three of a face") << wuerfeln << QList<int>{5, 2, 5, 5, 1} << QList<int>{1, 3, 4} << QString()
                                         << "die drei Fünfen behalten (Würfel 1, 3 und 4) und würfeln";
        QTest::newRow("faces as they lie") << wuerfeln << QList<int>{6, 4, 1, 1, 4} << QList<int>{2, 3, 4, 5}
                                           << QString()
                                           << "die beiden Vieren und die beiden Einsen behalten (Würfel 2, 3, 4 und 5) und würfeln";
        QTest::newRow("a run") << wuerfeln << QList<int>{6, 2, 3, 4, 2} << QList<int>{2, 3, 4} << QString()
                               << "die Zwei, die Drei und die Vier behalten (Würfel 2, 3 und 4) und würfeln";
        QTest::newRow("none") << wuerfeln << QList<int>{6, 2, 3, 4, 2} << QList<int>{} << QString()
                              << "keinen Würfel behalten und würfeln";
        QTest::newRow("bonus die") << bonus << QList<int>{1, 1, 1, 1, 6} << QList<int>{1, 2, 3, 4} << QString()
                                   << "Bonuswürfel aktivieren, die vier Einsen behalten (Würfel 1, 2, 3 und 4) und würfeln";
        QTest::newRow("entry with its points") << eintragen << QList<int>{5, 5, 2, 5, 1} << QList<int>{} << "5er"
                                               << "5er eintragen (15 Punkte)";
        QTest::newRow("entry decided when made") << eintragen << QList<int>{5, 5, 2, 5, 1} << QList<int>{}
                                                 << "Zufallszahl" << "Zufallszahl eintragen";
        QTest::newRow("before the first roll") << wuerfeln << QList<int>{} << QList<int>{} << QString() << "würfeln";
    }

    // The advice names the dice to keep by face and by position.
    void tippText()
    {
        QFETCH(int, art);
        QFETCH(QList<int>, augen);
        QFETCH(QList<int>, behalten);
        QFETCH(QString, eintrag);
        QFETCH(QString, rat);
        TComputerZug zug;
        zug.art = TComputerZug::Art(art);
        zug.erwartung = 312.4;
        for (int n : behalten)
            zug.behalten[n - 1] = true;
        TWurfStatus wurf;
        for (int i = 0; i < augen.size(); ++i)
            wurf.Wuerfel[i] = augen[i];
        wurf.AnzahlWuerfe = augen.isEmpty() ? 0 : 1;
        if (zug.art == TComputerZug::Art::Eintragen)
            for (std::size_t i = 0; i < Eintraege.size(); ++i)
                if (AusAnsi(Eintraege[i].Beschriftung).startsWith(eintrag))
                    zug.eintrag = int(i);
        QCOMPARE(TippText(zug, wurf, !augen.isEmpty(), eintrag), QStringLiteral("Tipp: ") + rat
                                                                    + QStringLiteral(". Am Ende etwa 312 Punkte."));
    }

    // "Nein" to the first tip's question gives no tip and changes nothing:
    // no text, no marks, the result still counts; the next T asks again.
    void tippNein()
    {
        FrmHighscore = nullptr;
        StarteMit({"Anna"}, {false});
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        const QStringList vorher = Zustand();
        antworten.push_back(Antwort::Nein);
        Waehle(fenster->Tipp1);
        QCOMPARE(meldungen.size(), std::size_t(1));
        QCOMPARE(meldungen[0].art, MeldungsArt::Bestaetigung);
        QCOMPARE(Zustand(), vorher);
        QVERIFY(fenster->TippMarken().isEmpty());
        QCOMPARE(fenster->Beraten[0], false);
        Waehle(fenster->Tipp1);
        QCOMPARE(meldungen.size(), std::size_t(2));
        while (!SpielVorbei())
            PersonSpielt();
        QCOMPARE(ListenNamen(), QStringList{"Anna"});
    }

    void tippMarken_data()
    {
        QTest::addColumn<QString>("handlung");
        QTest::newRow("roll") << "roll";
        QTest::newRow("hold by click") << "hold";
        QTest::newRow("hold by key") << "key";
        QTest::newRow("entry") << "entry";
        QTest::newRow("new game") << "new game";
    }

    // A tip marks what it advises on the board, the dice to keep or the
    // entry to fill, until the player acts.
    void tippMarken()
    {
        QFETCH(QString, handlung);
        antworten.push_back(Antwort::Ja);
        StarteMit({"Anna", "Paul"}, {false, false});
        QApplication::setActiveWindow(fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        Waehle(fenster->Tipp1);
        const TComputerZug zug = BesterZug(fenster->Spieler[0], fenster->Wurf);
        QList<QWidget*> erwartet;
        if (zug.art == TComputerZug::Art::Eintragen) {
            erwartet << EintragsLabel(fenster.get(), Eintraege[std::size_t(zug.eintrag)]);
        } else {
            if (zug.art == TComputerZug::Art::BonusWuerfel)
                erwartet << fenster->LaBonusWuerfel;
            for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                if (zug.behalten[n - 1])
                    erwartet << WuerfelBild(fenster.get(), n);
        }
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(fenster->TippMarken(), erwartet);
        // The mark is drawn around its control and takes no click from it.
        for (QWidget* ziel : erwartet) {
            QWidget* marke = nullptr;
            for (QWidget* w : ziel->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != ziel && w->geometry().contains(ziel->geometry()) && w->geometry() != ziel->geometry()
                    && w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->isVisible())
                    marke = w;
            QVERIFY(marke != nullptr);
        }
        if (handlung == QLatin1String("roll")) {
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        } else if (handlung == QLatin1String("hold")) {
            QTest::mouseClick(Kaestchen(3), Qt::LeftButton);
        } else if (handlung == QLatin1String("key")) {
            QTest::keyClick(fenster.get(), Qt::Key_3);
            QVERIFY(Kaestchen(3)->isChecked());
        } else if (handlung == QLatin1String("entry")) {
            Klicke("LaChance");
            QVERIFY(fenster->WarteAufWeiter);
        } else {
            StarteMit({"Anna"}, {false});
        }
        QVERIFY(fenster->TippMarken().isEmpty());
        for (QWidget* ziel : erwartet)
            for (QWidget* w : ziel->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY(!(w != ziel && w->geometry().contains(ziel->geometry()) && w->geometry() != ziel->geometry()
                          && w->testAttribute(Qt::WA_TransparentForMouseEvents)));
    }

    // No advice for a computer's turn or while "Weiter" waits.
    void keinTippOhnePerson()
    {
        fenster->ComputerPauseMs = C_NIE;
        StarteMit({"Computer 1", "Anna"}, {true, false});
        const QStringList vorher = Zustand();
        Waehle(fenster->Tipp1);
        QCOMPARE(Zustand(), vorher);
        QVERIFY(meldungen.empty());
    }

    // Two people, one asks for advice once: only the other enters the list.
    void listeOhneBeratene()
    {
        FrmHighscore = nullptr;
        StarteMit({"Anna", "Paul"}, {false, false});
        antworten.push_back(Antwort::Ja);
        Waehle(fenster->Tipp1);
        while (!SpielVorbei()) {
            PersonSpielt();
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        }
        QVERIFY(SummeGesamt(fenster->Spieler[0]) > 0);
        QVERIFY(SummeGesamt(fenster->Spieler[1]) > 0);
        QCOMPARE(ListenNamen(), QStringList{"Paul"});
        // The next game starts without advice.
        StarteMit({"Anna", "Paul"}, {false, false});
        QCOMPARE(fenster->Beraten, (std::array<bool, C_MAX_SPIELER>{}));
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    InstalliereSchriften();
    TestComputer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_computersitze.moc"

// A turn in the main window: rolling, holding, the bonus die, filling entries,
// new games at awkward moments, and input that arrives during a roll.
#include "farbwerte.h"
#include "test_spiel_tisch.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

QString Vorgelesen(QObject* objekt) { return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name); }

// Posts a click as the desktop queues one: press and release over the middle.
void StelleKlickEin(QWidget* ziel)
{
    // The widget's own coordinates and the global position are both set because a mouse event
    // carries both; QRectF keeps the middle exact where the integer centre of a QRect would round.
    const QPointF mitte = QRectF(ziel->rect()).center();
    const QPointF global = ziel->mapToGlobal(mitte);
    // postEvent takes ownership of the event, so it must come from new and is not deleted here. It
    // only queues: the widget sees the click when the event loop next delivers events, which is
    // what lets a test place input in the middle of a roll.
    QCoreApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    // The release names the left button as its cause but NoButton as the state, since no button is
    // down any more once it has happened.
    QCoreApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

// Queues a key press and its release for one widget, whether or not it has the focus. A check box
// toggles on the release of the space bar, so both halves are needed. The text is a blank whatever
// the key, which fits Key_Space, the key used here.
void StelleTasteEin(QWidget* ziel, Qt::Key taste)
{
    QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, QStringLiteral(" ")));
    QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier, QStringLiteral(" ")));
}

// Records, for each paint of a die during a roll, which die it was, the
// picture it showed and when.
class Maler : public QObject {
public:
    // One recorded paint. The die counts from 1, like the numbers passed to Bild and Kaestchen,
    // the cacheKey identifies the pixmap without comparing pixels, and ms is the time since uhr
    // was started.
    struct Bild {
        int wuerfel;
        qint64 cacheKey;
        qint64 ms;
    };
    // Paints in the order they arrived. A test clears the list before the roll it wants to look
    // at.
    std::vector<Bild> bilder;
    QElapsedTimer uhr;
    // The labels to watch, die 1 first: the position in this list gives the die number. The labels
    // are not owned, and being listed here is not enough, as the filter must also be installed on
    // each of them.
    std::vector<QLabel*> wuerfel;

    // Notes the picture before the label paints it, then passes the event on. The base class
    // returns false, so the paint still takes place and the roll looks the same as without the
    // filter.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            // The index is turned into the die number, so the label at index 0 is recorded as die
            // 1. Paints of other objects match no label and leave no record.
            for (std::size_t i = 0; i < wuerfel.size(); ++i)
                if (ziel == wuerfel[i])
                    bilder.push_back({int(i) + 1, wuerfel[i]->pixmap().cacheKey(), uhr.elapsed()});
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace

class TestSpiel : public SpielTisch {
    Q_OBJECT

    // The colour of die n's left edge, halfway down, as the window shows it.
    QColor Wuerfelrand(int n)
    {
        QLabel* bild = Bild(n);
        const QPoint punkt = bild->mapTo(fenster.get(), QPoint(1, bild->height() / 2));
        return fenster->grab(QRect(punkt, QSize(1, 1))).toImage().pixelColor(0, 0);
    }

private slots:
    void initTestCase() { InstalliereSchriften(); }
    void init() { Aufbauen(); }

    // A click on a die holds it or lets it go as its box does, only after
    // the first roll of the player's own turn; a held die is framed and
    // named so; the click never moves the focus.
    void klickAufWuerfel_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<bool>("haelt");
        QTest::newRow("before the first roll") << QStringLiteral("vorher") << false;
        QTest::newRow("after a roll") << QStringLiteral("gewuerfelt") << true;
        QTest::newRow("rolls used up") << QStringLiteral("dritter") << true;
        QTest::newRow("roll given back") << QStringLiteral("bonus") << true;
        QTest::newRow("waiting for Weiter") << QStringLiteral("weiter") << false;
        QTest::newRow("computer's turn") << QStringLiteral("computer") << false;
    }

    void klickAufWuerfel()
    {
        QFETCH(QString, lage);
        QFETCH(bool, haelt);
        if (lage == QLatin1String("computer")) {
            FindeControl<QCheckBox>(neuesSpiel.get(), QStringLiteral("ChkComputer2"))->setChecked(true);
            fenster->ComputerPauseMs = 1000000; // its steps never come by themselves here
        }
        StarteSpiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        if (lage != QLatin1String("vorher"))
            Wuerfle({3, 1, 4, 1, 5});
        if (lage == QLatin1String("dritter")) {
            Wuerfle({3, 1, 4, 1, 5});
            Wuerfle({3, 1, 4, 1, 5});
        }
        if (lage == QLatin1String("bonus"))
            Klicke("LaBonusWuerfel");
        if (lage == QLatin1String("weiter") || lage == QLatin1String("computer"))
            Klicke("LaChance");
        if (lage == QLatin1String("computer"))
            QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        QCOMPARE(fenster->ComputerAmZug(), lage == QLatin1String("computer"));
        // The frame of a free die is never the mark's colour.
        const QColor frei = Wuerfelrand(3);
        QVERIFY(frei != clGreen);

        QCoreApplication::processEvents();
        Kaestchen(1)->setFocus(Qt::TabFocusReason);
        QWidget* const fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::mouseClick(Bild(3), Qt::LeftButton);
        QCOMPARE(Kaestchen(3)->isChecked(), haelt);
        QVERIFY(!Kaestchen(1)->isChecked() && !Kaestchen(2)->isChecked());
        QCOMPARE(QApplication::focusWidget(), fokus);
        if (haelt) {
            QCOMPARE(Wuerfelrand(3), clGreen);
            QCOMPARE(Vorgelesen(Bild(3)), QStringLiteral("Würfel 3: 4, gehalten"));
            // The right button is no click; the left one again frees the die.
            QTest::mouseClick(Bild(3), Qt::RightButton);
            QVERIFY(Kaestchen(3)->isChecked());
            QTest::mouseClick(Bild(3), Qt::LeftButton);
            QVERIFY(!Kaestchen(3)->isChecked());
            QCOMPARE(Vorgelesen(Bild(3)), QStringLiteral("Würfel 3: 4"));
        }
        QCOMPARE(Wuerfelrand(3), frei);

        // The next roll keeps a die held by a click, as by its box.
        if (lage == QLatin1String("gewuerfelt")) {
            QTest::mouseClick(Bild(5), Qt::LeftButton);
            Wuerfle({6, 6, 6, 6});
            QCOMPARE(Wuerfel(), (Augen{6, 6, 6, 6, 5}));
            QCOMPARE(Wuerfelrand(5), clGreen);
        }
    }
    void cleanup() { Abbauen(); }

    void neuesSpielZeigtDieErsteKarte()
    {
        StarteSpiel({QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cara")});
        QCOMPARE(fenster->AnzahlSpieler, 3);
        QCOMPARE(fenster->AktuellerSpieler, 0);
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Anna ist an der Reihe!"));
        // The strip has six name fields whatever the number of players; with three players the
        // last three must be empty rather than keep an old name.
        const QStringList strip{"Anna: 0", "Bert: 0", "Cara: 0", "", "", ""};
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(Name(n)->text(), strip[n - 1]);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(BildNummer(n), 0);
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 3]"));
        for (const TEintrag& e : Eintraege)
            QVERIFY(Label(QString::fromLatin1(e.WertLabel))->isEnabled());
    }

    // An empty list of names stands for the cancelled dialog. It comes in mid-turn, with dice
    // rolled and two boxes ticked, so that the snapshot holds something a wrongly started game
    // would wipe out.
    void abgebrochenerDialogAendertNichts()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({2, 2, 3, 3, 6});
        Halte({1, 2});
        const QStringList vorher = Zustand();
        StarteSpiel({});
        QCOMPARE(Zustand(), vorher);
    }

    // The first roll of a game and of every later turn rolls all five dice,
    // ticked or not, and clears the boxes.
    void ersterWurfRolltAlleFuenf()
    {
        StarteSpiel({QStringLiteral("Anna")});
        // Ticked before there is anything to hold: had the ticks counted, no die would roll and
        // the five values below could not appear.
        Halte({1, 2, 3, 4, 5});
        Wuerfle({3, 1, 4, 1, 5});
        QCOMPARE(Wuerfel(), (Augen{3, 1, 4, 1, 5}));
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(!Kaestchen(n)->isChecked());
            QCOMPARE(BildNummer(n), Wuerfel()[n - 1]);
        }
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 2]"));

        // Filling an entry ends the turn. With one player the next begins at once, so the dice go
        // back to 0 and the roll after it is a first roll again.
        Klicke("La1er");
        QCOMPARE(Wuerfel(), (Augen{0, 0, 0, 0, 0}));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(BildNummer(n), 0);
        Halte({2, 4});
        Wuerfle({6, 5, 4, 3, 2});
        QCOMPARE(Wuerfel(), (Augen{6, 5, 4, 3, 2}));
        QVERIFY(!Kaestchen(2)->isChecked());
        QVERIFY(!Kaestchen(4)->isChecked());
    }

    // The three values go to the dice that are not held: dice 1, 3 and 5 become 6, while dice 2
    // and 4 keep their ones. Unlike on the first roll of a turn, the ticks stay set.
    void gehalteneWuerfelBleiben()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({3, 1, 4, 1, 5});
        Halte({2, 4});
        Wuerfle({6, 6, 6});
        QCOMPARE(Wuerfel(), (Augen{6, 1, 6, 1, 6}));
        QVERIFY(Kaestchen(2)->isChecked());
        QVERIFY(Kaestchen(4)->isChecked());
        QVERIFY(!Kaestchen(1)->isChecked());
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 1]"));
    }

    // All five held: no die changes, yet the roll counts, and the third one
    // uses the turn up.
    void alleGehaltenZaehltTrotzdem()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({3, 1, 4, 1, 5});
        Halte({1, 2, 3, 4, 5});
        // The empty list says that no die will roll. The count still rises to 2, which leaves one
        // attempt.
        Wuerfle({});
        QCOMPARE(Wuerfel(), (Augen{3, 1, 4, 1, 5}));
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(Kaestchen(n)->isChecked());
            QCOMPARE(BildNummer(n), Wuerfel()[n - 1]);
        }
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 1]"));
        QVERIFY(fenster->BtnWuerfeln->isEnabled());

        Wuerfle({});
        // The label shows three less the rolls counted, so a count of 3 reads 0 and the button is
        // disabled.
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 3);
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 0]"));
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
        // A disabled button takes no click.
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 3);
        // Neither of the two rolls with everything held may ask for a random number.
        QCOMPARE(fehlendeZiehungen, 0);
    }

    void bonusWuerfelNachDemDrittenWurf()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
        Klicke("LaBonusWuerfel");
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        // The bonus die takes one roll off the count: it was 3 and becomes 2, so one attempt is
        // left and the button works again.
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 1]"));
        // The used bonus die is marked like a filled entry, in blue, and with the plain arrow
        // cursor no longer looks clickable.
        QCOMPARE(fenster->LaBonusWuerfel->text(), QStringLiteral("-"));
        QCOMPARE(fenster->LaBonusWuerfel->Schriftfarbe(), clBlue);
        QCOMPARE(fenster->LaBonusWuerfel->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(fenster->Spieler[0].Belegt[C_FLAG_BONUSWUERFEL], 1);
        // Flag 19 belongs to LaUngeradeZahlen, as the table in jederEintrag_data shows. Using the
        // bonus die must not mark that entry as filled.
        QCOMPARE(fenster->Spieler[0].Belegt[19], 0);

        // The extra roll obeys the ticks like a normal later roll: die 1 keeps its 1 and four dice
        // are rolled.
        Halte({1});
        Wuerfle({6, 6, 6, 6});
        QCOMPARE(Wuerfel(), (Augen{1, 6, 6, 6, 6}));
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 0]"));
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
    }

    // After the first roll the bonus die gives the turn back its three rolls;
    // entries wait for the next roll, which still holds ticked dice.
    void bonusWuerfelNachDemErstenWurf()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({1, 2, 3, 4, 5});
        Klicke("LaBonusWuerfel");
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 3]"));
        // The count is back at 0, the same as before the first roll of a turn, although the dice
        // still show values. That is why the two entries clicked next must be refused.
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 0);

        const QStringList vorher = Zustand();
        Klicke("La1er");
        Klicke("LaChance");
        QCOMPARE(Zustand(), vorher);

        // The count of 0 alone must not make this a first roll, which would ignore the tick. Die 2
        // keeps its 2 and the other four become ones, so "1er" is then worth 4.
        Halte({2});
        Wuerfle({1, 1, 1, 1});
        QCOMPARE(Wuerfel(), (Augen{1, 2, 1, 1, 1}));
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 2]"));
        Klicke("La1er");
        QCOMPARE(fenster->Spieler[0].Punkte[0], 4);
    }

    void bonusWuerfelOhneWirkung()
    {
        StarteSpiel({QStringLiteral("Anna")});
        // Before the first roll of a turn.
        QStringList vorher = Zustand();
        Klicke("LaBonusWuerfel");
        QCOMPARE(Zustand(), vorher);

        // A second time in the same game.
        Wuerfle({1, 2, 3, 4, 5});
        // The roll after the bonus die is needed before LaChance, because entries are refused
        // while the count is back at 0.
        Klicke("LaBonusWuerfel");
        Wuerfle({1, 2, 3, 4, 5});
        Klicke("LaChance");
        Wuerfle({1, 2, 3, 4, 5});
        vorher = Zustand();
        Klicke("LaBonusWuerfel");
        QCOMPARE(Zustand(), vorher);
        // The second use comes in a new turn after one roll. Had it worked, the label would read 3
        // instead of 2.
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 2]"));
    }

    void eintragVorDemWurfUndZweimal()
    {
        StarteSpiel({QStringLiteral("Anna")});
        QStringList vorher = Zustand();
        Klicke("La3er");
        QCOMPARE(Zustand(), vorher);

        // Two threes make 6; the other dice add nothing.
        Wuerfle({3, 3, 1, 2, 4});
        Klicke("La3er");
        QCOMPARE(fenster->Spieler[0].Punkte[2], 6);
        QCOMPARE(fenster->La3er->text(), QStringLiteral("6"));

        // Five threes would be worth 15, so an entry that could be overwritten would show up as a
        // changed score.
        Wuerfle({3, 3, 3, 3, 3});
        vorher = Zustand();
        Klicke("La3er");
        QCOMPARE(Zustand(), vorher);
        QCOMPARE(fenster->Spieler[0].Punkte[2], 6);
    }

    // Every value label fills its own slot and flag with its own rule: the
    // dice 2, 2, 2, 5, 5 for all; draws and answers for the entries that need them.
    void jederEintrag_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("slot");
        // The flag is a column of its own because the numbering of Belegt differs from that of
        // Punkte towards the end.
        QTest::addColumn<int>("flag");
        // Draws used up by the click on the entry itself, after the dice have been rolled. Most
        // entries need none.
        QTest::addColumn<QList<int>>("karten");
        QTest::addColumn<int>("punkte");
        // An entry worth nothing must still set its flag, otherwise it could be filled again
        // later.
        QTest::newRow("1er without a one") << "La1er" << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("2er") << "La2er" << 1 << 1 << QList<int>{} << 6;
        QTest::newRow("3er") << "La3er" << 2 << 2 << QList<int>{} << 0;
        QTest::newRow("4er") << "La4er" << 3 << 3 << QList<int>{} << 0;
        QTest::newRow("5er") << "La5er" << 4 << 4 << QList<int>{} << 10;
        QTest::newRow("6er") << "La6er" << 5 << 5 << QList<int>{} << 0;
        // Three of a kind scores all five dice, 2 + 2 + 2 + 5 + 5 = 16, not just the three equal
        // ones. The four of a kind below gets 0 because there are only three twos.
        QTest::newRow("3er Pasch") << "La3erPasch" << 6 << 6 << QList<int>{} << 16;
        QTest::newRow("4er Pasch") << "La4erPasch" << 7 << 7 << QList<int>{} << 0;
        QTest::newRow("Full House") << "LaFullHouse" << 8 << 8 << QList<int>{} << 25;
        QTest::newRow("Kleine Strasse") << "LaKleineStrasse" << 9 << 9 << QList<int>{} << 0;
        QTest::newRow("Grosse Strasse") << "LaGrosseStrasse" << 10 << 10 << QList<int>{} << 0;
        QTest::newRow("Pentolo") << "LaPentolo" << 11 << 11 << QList<int>{} << 0;
        QTest::newRow("Chance") << "LaChance" << 12 << 12 << QList<int>{} << 16;
        // The same sum of 16 as for Chance, but taken off, so the total can fall below zero.
        QTest::newRow("Abgezogen") << "LaAbgezogen" << 13 << 13 << QList<int>{} << -16;
        QTest::newRow("Zufallszahl") << "LaZufallszahl" << 14 << 14 << QList<int>{45} << 16;
        QTest::newRow("Quersumme") << "LaQuersumme" << 15 << 15 << QList<int>{} << 35;
        QTest::newRow("Gerade Zahlen") << "LaGeradeZahlen" << 16 << 16 << QList<int>{} << 6;
        // 7 and stop; the bank draws 3, 6, 9 and passes the player below 21.
        QTest::newRow("17+4") << "La17und4" << 17 << 17 << QList<int>{4, 0, 0, 0} << 32;
        // The one row where slot and flag differ: the points are in slot 18, the flag is number
        // 19.
        QTest::newRow("Ungerade Zahlen") << "LaUngeradeZahlen" << 18 << 19 << QList<int>{} << 10;
    }

    void jederEintrag()
    {
        QFETCH(QString, label);
        QFETCH(int, slot);
        QFETCH(int, flag);
        QFETCH(QList<int>, karten);
        QFETCH(int, punkte);
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({2, 2, 2, 5, 5});
        // Queued after the roll, so that the click on the entry uses them and not the dice.
        for (int k : karten)
            ziehungen.push_back(k);
        Klicke(label);
        // An empty queue and no missing draw together show that the entry drew exactly as many
        // numbers as its row lists.
        QVERIFY(ziehungen.empty());
        QCOMPARE(fehlendeZiehungen, 0);

        const TSpieler& anna = fenster->Spieler[0];
        // Goes through all slots, not just the expected one, so points written to a neighbour as
        // well are noticed. The flags below are checked the same way.
        for (int i = 0; i < C_ANZAHL_PUNKTE; ++i)
            QCOMPARE(anna.Punkte[i], i == slot ? punkte : 0);
        for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
            QCOMPARE(anna.Belegt[i], i == flag ? 1 : 0);
        QCOMPARE(Label(label)->text(), QString::number(punkte));
        QCOMPARE(Label(label)->Schriftfarbe(), clBlue);
        QCOMPARE(fenster->LaSummeGesamt->text(), QString::number(punkte));
        QCOMPARE(Name(1)->text(), QStringLiteral("Anna: %1").arg(punkte));
        // The turn is over: one player rolls on at once.
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 3]"));
        // The dice are back at 0, so the next roll counts as the first of a turn.
        QCOMPARE(Wuerfel(), (Augen{0, 0, 0, 0, 0}));
    }

    void siebzehnUndVierUeberboten()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({1, 1, 1, 1, 1});
        // A draw of 4 is a card worth 7. The fourth card takes the sum from 21 to 28, past the
        // limit.
        ziehungen = {4, 4, 4, 4}; // 7, 14, 21, 28
        // Three answers for four cards: the first card comes without a question, and after the
        // fourth the game is lost and nothing more is asked.
        antworten = {Antwort::Ja, Antwort::Ja, Antwort::Ja};
        Klicke("La17und4");
        const QString frage = QStringLiteral("Bisherige Summe: '%1'\nMöchten Sie eine weitere Karte ziehen?\n"
                                             "(Achtung: Sie dürfen 21 nicht überbieten!)");
        const std::vector<Meldung> erwartet{
            {frage.arg(7), MeldungsArt::Bestaetigung},
            {frage.arg(14), MeldungsArt::Bestaetigung},
            {frage.arg(21), MeldungsArt::Bestaetigung},
            {QStringLiteral("Sie haben überboten und bekommen keine Punkte!"), MeldungsArt::Information},
        };
        // Compares the whole list, so the order, the wording with its running sum and the kind of
        // each message must all be right, and no further message may appear.
        QCOMPARE(meldungen, erwartet);
        QCOMPARE(fenster->La17und4->text(), QStringLiteral("0"));
        QCOMPARE(fenster->La17und4->Schriftfarbe(), clBlue);
        QCOMPARE(fenster->Spieler[0].Belegt[17], 1);

        // The entry is worth 0 but filled. With new dice on the table a second click must neither
        // change anything nor open another question, hence the unchanged number of messages.
        Wuerfle({6, 6, 6, 6, 6});
        const QStringList vorher = Zustand();
        Klicke("La17und4");
        QCOMPARE(Zustand(), vorher);
        QCOMPARE(meldungen.size(), erwartet.size());
    }

    void zweiSpielerMitWeiter()
    {
        StarteSpiel({QStringLiteral("Anna"), QStringLiteral("Bert")});
        Wuerfle({6, 6, 6, 6, 6});
        Klicke("La6er");
        // With one player the next turn starts at once. With two, the window waits here so that
        // Anna can see her card with the new 30 before Bert's replaces it.
        QVERIFY(fenster->WarteAufWeiter);
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Nächster Spieler..."));
        QCOMPARE(fenster->La6er->text(), QStringLiteral("30"));
        // While the window waits, no entry may be clickable, or a click could still change the
        // card of the player whose turn is over.
        for (const TEintrag& e : Eintraege)
            QVERIFY(!Label(QString::fromLatin1(e.WertLabel))->isEnabled());
        QCOMPARE(Name(1)->text(), QStringLiteral("Anna: 30"));

        // "Weiter" rolls nothing and shows the next card.
        Wuerfle({});
        QCOMPARE(fenster->AktuellerSpieler, 1);
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Bert ist an der Reihe!"));
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
        // Anna's 30 must be gone from the label: Bert's card has this entry free, shown in red.
        QCOMPARE(fenster->La6er->text(), QStringLiteral("<eintragen>"));
        QCOMPARE(fenster->La6er->Schriftfarbe(), clRed);
        for (const TEintrag& e : Eintraege)
            QVERIFY(Label(QString::fromLatin1(e.WertLabel))->isEnabled());
    }

    // Starts a new game while the button reads "Weiter". The waiting state belongs to the old game
    // and must go with it, or the first click would move on to the next player instead of rolling.
    void neuesSpielBeiWeiter()
    {
        StarteSpiel({QStringLiteral("Anna"), QStringLiteral("Bert")});
        Wuerfle({6, 6, 6, 6, 6});
        Klicke("La6er");
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));

        StarteSpiel({QStringLiteral("Cara"), QStringLiteral("Dora"), QStringLiteral("Emil")});
        QVERIFY(!fenster->WarteAufWeiter);
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Würfeln"));
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Cara ist an der Reihe!"));
        QCOMPARE(fenster->La6er->text(), QStringLiteral("<eintragen>"));
        for (const TEintrag& e : Eintraege)
            QVERIFY(Label(QString::fromLatin1(e.WertLabel))->isEnabled());
        QCOMPARE(Name(3)->text(), QStringLiteral("Emil: 0"));

        // Proves that the button really rolls again: the player stays number 0 and the dice take
        // their values, worth 1 + 2 + 3 + 4 + 5 = 15 as Chance.
        Wuerfle({1, 2, 3, 4, 5});
        QCOMPARE(fenster->AktuellerSpieler, 0);
        QCOMPARE(Wuerfel(), (Augen{1, 2, 3, 4, 5}));
        Klicke("LaChance");
        QCOMPARE(fenster->Spieler[0].Punkte[12], 15);
        QCOMPARE(Name(1)->text(), QStringLiteral("Cara: 15"));
    }

    // Leaves three things behind in the old game: a filled entry, two counted rolls and three
    // ticked boxes. The first two must be cleared by the new game; the ticks may stay, as the
    // first roll does not look at them.
    void neuesSpielMittenImZug()
    {
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({6, 6, 6, 6, 6});
        Klicke("La6er");
        Wuerfle({1, 2, 3, 4, 5});
        Halte({1, 2, 3});
        Wuerfle({5, 5});
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 2);

        StarteSpiel({QStringLiteral("Bert")});
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 0);
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 3]"));
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(BildNummer(n), 0);
        QCOMPARE(fenster->La6er->text(), QStringLiteral("<eintragen>"));
        QCOMPARE(fenster->Spieler[0].Belegt[5], 0);
        QCOMPARE(Name(1)->text(), QStringLiteral("Bert: 0"));
        // An entry waits for the first roll of the new game.
        Klicke("LaChance");
        QCOMPARE(fenster->Spieler[0].Belegt[12], 0);

        // The boxes are still ticked, but the first roll ignores them.
        QVERIFY(Kaestchen(1)->isChecked());
        Wuerfle({2, 2, 2, 2, 2});
        QCOMPARE(Wuerfel(), (Augen{2, 2, 2, 2, 2}));
        QCOMPARE(fenster->LaVersuche->text(), QStringLiteral("[Versuche: 2]"));
    }

    void highscoreUndAboutMittenImZug()
    {
        StarteSpiel({QStringLiteral("Anna"), QStringLiteral("Bert")});
        Wuerfle({6, 6, 6, 6, 6});
        Klicke("La6er");
        // The button reads "Weiter" here, so this click rolls nothing and hands the turn to Bert.
        // The roll after it is his first.
        Wuerfle({});
        Wuerfle({1, 2, 3, 4, 5});
        Halte({2, 5});
        const QStringList vorher = Zustand();

        bool gesehen = false;
        // Set up before the menu item is chosen. gesehen must be true afterwards, because an
        // unchanged state would prove nothing if the dialog had never come up.
        BeiModal(highscore.get(), {}, &gesehen);
        Waehle(fenster->Highscore1);
        QVERIFY(gesehen);
        QCOMPARE(Zustand(), vorher);

        // Reset, or the success of the first dialog would count for the second.
        gesehen = false;
        BeiModal(about.get(), {}, &gesehen);
        Waehle(fenster->About1);
        QVERIFY(gesehen);
        QCOMPARE(Zustand(), vorher);

        // The turn goes on where it was.
        Wuerfle({4, 4, 4});
        // The ticks on dice 2 and 5 outlived both dialogs, so these keep 2 and 5 while the other
        // three become 4.
        QCOMPARE(Wuerfel(), (Augen{4, 2, 4, 4, 5}));
    }

    // At the real pace: each rolled die shows picture 0, painted at once,
    // for 80 ms before its value; held dice are not touched.
    void wurfMitPause()
    {
        fenster->WurfPauseMs = 80;
        StarteSpiel({QStringLiteral("Anna")});
        Maler maler;
        for (int n = 1; n <= 5; ++n) {
            maler.wuerfel.push_back(Bild(n));
            Bild(n)->installEventFilter(&maler);
        }
        const qint64 leer = fenster->WuerfelBilder[0].cacheKey();

        // Paints show picture 0 of each rolled die in turn, 80 ms apart; a
        // paint of a die with its value (the die before, caught up) is fine.
        auto nullBilder = [&] {
            std::vector<int> wuerfel;
            for (const Maler::Bild& b : maler.bilder)
                if (b.cacheKey == leer)
                    wuerfel.push_back(b.wuerfel);
            return wuerfel;
        };
        QCoreApplication::processEvents();
        maler.bilder.clear();
        maler.uhr.start();
        Wuerfle({1, 2, 3, 4, 5});
        const qint64 dauer = maler.uhr.elapsed();
        QVERIFY2(dauer >= 5 * 80, qPrintable(QString::number(dauer)));
        QCOMPARE(nullBilder(), (std::vector<int>{1, 2, 3, 4, 5}));
        qint64 vorher = -80;
        for (const Maler::Bild& b : maler.bilder) {
            if (b.cacheKey != leer)
                continue;
            QVERIFY(b.ms - vorher >= 80);
            vorher = b.ms;
        }

        // Held dice: no draw, no picture 0 and no paint at all in the roll
        // (holding them paints their mark before it).
        Halte({1, 3, 5});
        QCoreApplication::processEvents();
        maler.bilder.clear();
        Wuerfle({6, 6});
        QCOMPARE(nullBilder(), (std::vector<int>{2, 4}));
        for (const Maler::Bild& b : maler.bilder)
            QVERIFY(b.wuerfel == 2 || b.wuerfel == 4);
        QCOMPARE(Wuerfel(), (Augen{1, 6, 3, 6, 5}));

        Halte({2, 4});
        QCoreApplication::processEvents();
        maler.bilder.clear();
        Wuerfle({});
        QVERIFY(maler.bilder.empty());
    }

    // A key on a box, a click on the button and a click on an entry, all made
    // while the first roll runs: none runs during it, none is lost, and they
    // run in their order once the roll is done.
    void eingabeWaehrendDesWurfs()
    {
        fenster->WurfPauseMs = 80;
        StarteSpiel({QStringLiteral("Anna")});
        // Keeps the roll count as it stands at each draw. The count goes up only after a roll's
        // last draw, so each number tells which roll a draw belongs to.
        std::vector<int> wuerfeBeimZiehen;
        bool eingestellt = false;
        beimZiehen = [&] {
            wuerfeBeimZiehen.push_back(fenster->Wurf.AnzahlWuerfe);
            // Input is queued once, at the very first draw. Without the flag each later draw would
            // add another key and two more clicks.
            if (!eingestellt) {
                eingestellt = true;
                StelleTasteEin(Kaestchen(3), Qt::Key_Space);
                StelleKlickEin(fenster->BtnWuerfeln);
                StelleKlickEin(fenster->La1er);
            }
        };
        // A draw is one less than the die it gives: 1 becomes a 2, 5 a 6 and 0 a 1. Both rolls are
        // queued in advance because the second is started by the posted click and not by the test.
        ziehungen = {1, 1, 5, 1, 1, // first roll: 2, 2, 6, 2, 2
                     0, 0, 0, 0};   // second roll, die 3 held: ones
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        // Only the first roll has run so far, untouched by the queued input.
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 1);
        QCOMPARE(Wuerfel(), (Augen{2, 2, 6, 2, 2}));
        QVERIFY(!Kaestchen(3)->isChecked());

        // Runs the event loop until the last of the three inputs has had its effect, or fails
        // after a time limit. The key ticks box 3, the click on the button rolls and the click on
        // "1er" fills the entry.
        QTRY_VERIFY(fenster->Spieler[0].Belegt[0]);
        // Five draws at count 0 and four at count 1: the first roll finished before the second
        // began, and the second left out the held die.
        QCOMPARE(wuerfeBeimZiehen, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1}));
        QVERIFY(ziehungen.empty());
        QCOMPARE(fehlendeZiehungen, 0);
        // The second roll held the die ticked by the key; "1er" took its ones.
        QCOMPARE(fenster->Spieler[0].Punkte[0], 4);
        QCOMPARE(fenster->La1er->text(), QStringLiteral("4"));
    }
};

// Creates the application object the widgets need and runs the test slots. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestSpiel)
#include "test_spiel.moc"

// The game with the keyboard alone: where Tab goes in each state of a turn,
// that only the keyboard moves the focus and shows its frame, a whole turn
// by keys with what a screen reader reads after each step, and the scores
// that the captions tell before an entry.
#include "farben.h"
#include "test_spiel_tisch.h"

#include <QAccessible>

namespace {

QString Vorgelesen(QObject* objekt) { return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name); }

enum class Lage { VorDemWurf, NachDemWurf, ChanceBelegt, DritterWurf, Weiter, NeuesSpielImZug };

// The entries in the order Tab reaches them.
const QStringList C_EINTRAEGE{"La1er", "La2er", "La3er", "La4er", "La5er", "La6er", "La3erPasch", "La4erPasch",
                              "LaFullHouse", "LaKleineStrasse", "LaGrosseStrasse", "LaPentolo", "LaChance",
                              "LaAbgezogen", "LaZufallszahl", "LaQuersumme", "LaGeradeZahlen",
                              "LaUngeradeZahlen", "La17und4", "LaBonusWuerfel"};
const QStringList C_KAESTCHEN{"ChkWuerfel1", "ChkWuerfel2", "ChkWuerfel3", "ChkWuerfel4", "ChkWuerfel5"};

} // namespace

Q_DECLARE_METATYPE(Lage)
Q_DECLARE_METATYPE(Augen)

class TestTastatur : public SpielTisch {
    Q_OBJECT

    QWidget* Fokus() { return QApplication::focusWidget(); }

    // A game started, with the main window active again as the desktop makes it.
    void Spiel(const QStringList& namen)
    {
        StarteSpiel(namen);
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

    void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier)
    {
        QVERIFY(Fokus());
        QTest::keyClick(Fokus(), taste, mit);
    }

    // The names of the tab stops, from the focused one once round.
    QStringList TabRunde()
    {
        QStringList runde{Fokus()->objectName()};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(Fokus(), Qt::Key_Tab);
            if (Fokus()->objectName() == runde.first())
                break;
            runde << Fokus()->objectName();
        }
        return runde;
    }

    // Presses Tab until w has the focus.
    bool TabBis(QWidget* w)
    {
        for (int i = 0; i < 40 && Fokus() != w; ++i)
            QTest::keyClick(Fokus(), Qt::Key_Tab);
        return Fokus() == w;
    }

    // The colour where the focus frame is drawn.
    static QColor RahmenPunkt(QWidget* w) { return w->grab().toImage().pixelColor(1, w->height() / 2); }

private slots:
    void initTestCase() { InstalliereSchriften(); }
    void init()
    {
        Aufbauen();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void cleanup() { Abbauen(); }

    void tabFolge_data()
    {
        QTest::addColumn<Lage>("lage");
        QTest::addColumn<QStringList>("folge");
        const QStringList vorn = C_KAESTCHEN + QStringList{"BtnWuerfeln", "LaSpieler"};
        QStringList ohneChance = C_EINTRAEGE;
        ohneChance.removeOne(QStringLiteral("LaChance"));
        QTest::newRow("before the first roll") << Lage::VorDemWurf << vorn;
        QTest::newRow("after a roll") << Lage::NachDemWurf << vorn + C_EINTRAEGE;
        QTest::newRow("a filled entry is skipped") << Lage::ChanceBelegt << vorn + ohneChance;
        QStringList ohneKnopf = C_KAESTCHEN + QStringList{"LaSpieler"} + C_EINTRAEGE;
        QTest::newRow("after the third roll") << Lage::DritterWurf << ohneKnopf;
        QTest::newRow("waiting for 'Weiter'") << Lage::Weiter << vorn;
        QTest::newRow("a new game in the middle of a turn") << Lage::NeuesSpielImZug << vorn;
    }

    void tabFolge()
    {
        QFETCH(Lage, lage);
        QFETCH(QStringList, folge);
        Spiel(lage == Lage::Weiter ? QStringList{"Anna", "Paul"} : QStringList{"Anna"});
        if (lage != Lage::VorDemWurf)
            Wuerfle({1, 2, 3, 4, 5});
        if (lage == Lage::ChanceBelegt) {
            Klicke("LaChance");
            Wuerfle({6, 6, 6, 6, 6});
        }
        if (lage == Lage::DritterWurf) {
            Wuerfle({1, 2, 3, 4, 5});
            Wuerfle({1, 2, 3, 4, 5});
        }
        if (lage == Lage::Weiter)
            Klicke("LaChance");
        if (lage == Lage::NeuesSpielImZug)
            Spiel({QStringLiteral("Paul")});
        Kaestchen(1)->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabRunde(), folge);
        // Backwards the same way round.
        QTest::keyClick(Fokus(), Qt::Key_Backtab);
        QCOMPARE(Fokus()->objectName(), folge.last());
    }

    // The mouse plays as before: no click moves the focus, and no frame shows.
    void klickGibtKeinenFokus()
    {
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (!C_KAESTCHEN.contains(w->objectName()))
                QVERIFY2(!(w->focusPolicy() & Qt::ClickFocus), qPrintable(w->objectName()));

        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        QTest::mouseClick(Kaestchen(2), Qt::LeftButton);
        QCOMPARE(Fokus(), Kaestchen(2));
        Wuerfle({1, 2, 3, 4, 5});
        QCOMPARE(Fokus(), Kaestchen(2));
        Klicke("La3er");
        QCOMPARE(Fokus(), Kaestchen(2));
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton); // "Weiter"
        QCOMPARE(Fokus(), Kaestchen(2));
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Paul ist an der Reihe!"));
    }

    void rahmenNurNachTab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("roll button") << QStringLiteral("BtnWuerfeln");
        QTest::newRow("entry") << QStringLiteral("La1er");
        QTest::newRow("player label") << QStringLiteral("LaSpieler");
    }

    void rahmenNurNachTab()
    {
        QFETCH(QString, name);
        Spiel({QStringLiteral("Anna")});
        Wuerfle({1, 2, 3, 4, 5});
        auto* w = Control<QWidget>(name);
        const QColor ohne = RahmenPunkt(w);
        QVERIFY(ohne != clFokus);
        Kaestchen(5)->setFocus(Qt::TabFocusReason);
        QVERIFY(TabBis(w));
        QCOMPARE(RahmenPunkt(w), clFokus);
        // Focused by other means than a key, it stays without a frame.
        Kaestchen(5)->setFocus(Qt::MouseFocusReason);
        w->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Fokus(), w);
        QCOMPARE(RahmenPunkt(w), ohne);
    }

    // Two players, one turn by keys; after each step the focus rests on the
    // label that reads what happened.
    void zugMitDerTastatur()
    {
        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        Kaestchen(5)->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);

        ziehungen = {0, 0, 2, 3, 4};
        Taste(Qt::Key_Space);
        QCOMPARE(Wuerfel(), (Augen{1, 1, 3, 4, 5}));
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Gewürfelt: 1, 1, 3, 4, 5. Behalten: keiner. Versuche: 2. Anna ist an der Reihe!"));

        // Enter holds as Space does, and the roll says which dice stayed.
        Kaestchen(2)->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Return);
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Space);
        QCOMPARE(Fokus(), Kaestchen(4));
        QVERIFY(Kaestchen(2)->isChecked() && Kaestchen(4)->isChecked());
        ziehungen = {0, 0, 0};
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
        Taste(Qt::Key_Enter);
        QTRY_COMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Wuerfel(), (Augen{1, 1, 1, 4, 1}));
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Gewürfelt: 1, 1, 1, 4, 1. Behalten: Würfel 2, 4. Versuche: 1. "
                                "Anna ist an der Reihe!"));

        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->La1er);
        QCOMPARE(Vorgelesen(fenster->Label1), QStringLiteral("1er, ergibt 4 Punkte"));
        Taste(Qt::Key_Return);
        QCOMPARE(fenster->Spieler[0].Punkte[0], 4);
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("1er: 4 Punkte eingetragen. Nächster Spieler..."));

        Taste(Qt::Key_Backtab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
        QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
        Taste(Qt::Key_Space);
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("Paul ist an der Reihe!"));
        QVERIFY2(ziehungen.empty() && fehlendeZiehungen == 0, "the turn drew other than scripted");
    }

    // The focused label is not read again: the one beside it speaks instead,
    // and only the one that spoke is a tab stop.
    void zweiterBerichtNebenDemErsten()
    {
        Spiel({QStringLiteral("Anna")});
        fenster->LaSpieler->setFocus(Qt::TabFocusReason);
        fenster->Melde(QStringLiteral("Eins."), true);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Eins. Anna ist an der Reihe! [Versuche: 3]"));
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("Anna ist an der Reihe!"));
        QCOMPARE(fenster->LaSpieler->focusPolicy(), Qt::NoFocus);
        Taste(Qt::Key_Backtab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->LaVersuche);

        fenster->Melde(QStringLiteral("Zwei."), true);
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("Zwei. Anna ist an der Reihe!"));
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("[Versuche: 3]"));
        QCOMPARE(fenster->LaVersuche->focusPolicy(), Qt::NoFocus);

        // Tries that the news names already are not said twice.
        fenster->Melde(QStringLiteral("Drei. Versuche: 3."), true);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Drei. Versuche: 3. Anna ist an der Reihe!"));
    }

    void bonuswuerfelMitDerTastatur()
    {
        Spiel({QStringLiteral("Anna")});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        fenster->LaUngeradeZahlen->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Tab);
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->LaBonusWuerfel);
        Taste(Qt::Key_Space);
        QVERIFY(fenster->BtnWuerfeln->isEnabled());
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Bonuswürfel aktiviert: ein Wurf mehr. Versuche: 1. Anna ist an der Reihe!"));
        Taste(Qt::Key_Backtab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
    }

    // Each caption tells what its entry would score with the dice as they
    // lie, without playing the random number or the card game.
    void vorschauInDerBeschriftung_data()
    {
        QTest::addColumn<Augen>("augen");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("gelesen");
        const Augen haus{2, 2, 2, 5, 5};
        const auto zeile = [](const char* name, Augen augen, const char* beschriftung, const char* gelesen) {
            QTest::newRow(name) << augen << QString::fromUtf8(beschriftung) << QString::fromUtf8(gelesen);
        };
        zeile("upper block", haus, "Label2", "2er, ergibt 6 Punkte");
        zeile("nothing", haus, "Label1", "1er, ergibt 0 Punkte");
        zeile("one point", Augen{1, 3, 4, 6, 6}, "Label1", "1er, ergibt 1 Punkt");
        zeile("Pasch", haus, "Label8", "3er Pasch, ergibt 16 Punkte");
        zeile("Full House", haus, "Label10", "Full House (25), ergibt 25 Punkte");
        zeile("random number", haus, "Label19", "Zufallszahl, Punkte erst beim Eintragen ausgelost");
        zeile("card game", haus, "Label22", "17+4 Chance, Punkte erst nach dem Spiel gegen die Bank");
        zeile("bonus die", haus, "Label23", "Bonuswürfel, ein Wurf mehr");
    }

    void vorschauInDerBeschriftung()
    {
        QFETCH(Augen, augen);
        QFETCH(QString, beschriftung);
        QFETCH(QString, gelesen);
        KlickLabel* label = Label(beschriftung);
        const QString sichtbar = label->text();
        QCOMPARE(Vorgelesen(label), sichtbar);
        Spiel({QStringLiteral("Anna")});
        Wuerfle(augen);
        QCOMPARE(Vorgelesen(label), gelesen);
        // The entry itself keeps the text it shows, labelled by its caption.
        KlickLabel* eintrag = qobject_cast<KlickLabel*>(label->buddy());
        QVERIFY(eintrag);
        QCOMPARE(Vorgelesen(eintrag), eintrag->text());
        const auto beschriftet = QAccessible::queryAccessibleInterface(eintrag)->relations(QAccessible::Label);
        QVERIFY(!beschriftet.isEmpty());
        QCOMPARE(beschriftet.first().first->object(), label);
        // Filled or not, the next turn starts with the caption alone.
        Klicke("LaChance");
        QCOMPARE(Vorgelesen(label), sichtbar);
    }

    // A menu command returns before its dialog opens, as a screen reader's
    // action must; the dialog follows at once.
    void menueKehrtVorDemDialogZurueck()
    {
        bool gesehen = false;
        BeiModal(highscore.get(), {}, &gesehen);
        fenster->Highscore1->trigger();
        QVERIFY(!gesehen);
        QTRY_VERIFY(gesehen);

        gesehen = false;
        BeiModal(about.get(), {}, &gesehen);
        fenster->About1->trigger();
        QVERIFY(!gesehen);
        QTRY_VERIFY(gesehen);

        gesehen = false;
        BeiModal(neuesSpiel.get(), {}, &gesehen);
        fenster->NeuesSpiel1->trigger();
        QVERIFY(!gesehen);
        QTRY_VERIFY(gesehen);
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    TestTastatur test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tastatur.moc"

// The game with the keyboard alone: where Tab goes in each state of a turn,
// that only the keyboard moves the focus and shows its frame, a whole turn
// by keys with what a screen reader reads after each step, the quick keys
// and the arrows' walk through the card, the scores that the captions tell
// before an entry, and the end of a game as a screen reader hears it.
#include "farben.h"
#include "fokusrahmen.h"
#include "test_spiel_tisch.h"

#include "computer.h"
#include "karte.h"
#include "meldungsdialog.h"
#include "zufall.h"

#include <QAccessible>
#include <QMessageBox>

#include <algorithm>
#include <cstring>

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

    // Every card full but "Chance" of player offen, whose turn it is; the
    // totals come to summen once five sixes are entered there.
    void FuelleKarten(std::initializer_list<std::int32_t> summen, int offen)
    {
        int i = 0;
        for (std::int32_t summe : summen) {
            TSpieler& s = fenster->Spieler[i];
            for (const TEintrag& e : Eintraege) {
                const bool chance = std::strcmp(e.Handler, "LaChanceClick") == 0;
                if (e.Regel && !(chance && i == offen))
                    s.Belegt[e.Flag] = 1;
                if (std::strcmp(e.Handler, "LaAbgezogenClick") == 0)
                    s.Punkte[e.Slot] = summe - (i == offen ? 30 : 0);
            }
            ++i;
        }
        fenster->AktuellerSpieler = offen;
        fenster->ZeigeSpielstand(fenster->Spieler[offen]);
    }

    // Answers the dialogs at the end of a game as they come, noting what a
    // reader hears first: a message's text, or the list's title and then
    // its focused place, once the list has the focus.
    void BeantworteEnde(QTimer& wache, QStringList& gesagt)
    {
        connect(&wache, &QTimer::timeout, this, [this, &gesagt] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                gesagt << Vorgelesen(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
                box->defaultButton()->click();
            } else if (modal == highscore.get() && highscore->LiHighscore->hasFocus()) {
                gesagt << Vorgelesen(highscore->LaHighscoreTitel) << ErsterPlatz();
                highscore->accept();
            }
        });
        wache.start(5);
    }

    // The place of the highscore list that a reader finds focused.
    QString ErsterPlatz()
    {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(highscore->LiHighscore);
        for (int n = 0; n < liste->childCount(); ++n)
            if (liste->child(n)->state().focused)
                return liste->child(n)->text(QAccessible::Name);
        return QString();
    }

    // The colour where the focus frame is drawn, as the window shows it: inside
    // a button's edge, round a label just outside it.
    static QColor RahmenPunkt(QWidget* w)
    {
        const int x = qobject_cast<KlickLabel*>(w) ? -C_RAHMEN_AUSSEN : 1;
        const QPoint punkt = w->mapTo(w->window(), QPoint(x, w->height() / 2));
        return w->window()->grab(QRect(punkt, QSize(1, 1))).toImage().pixelColor(0, 0);
    }

    // Brings the focus to ziel, an entry that can be entered now, by the
    // fewest keys as a player who knows them counts: the caption's letter
    // pressed until it is there, Home or Down then Down, Up from below,
    // Right then Down, or End then Up. Each key goes through taste.
    template <class Taste>
    void Erreiche(KlickLabel* ziel, Taste taste)
    {
        QList<KlickLabel*> offen;
        for (const QString& name : C_EINTRAEGE) {
            KlickLabel* l = Label(name);
            if (l->isEnabled() && (l->focusPolicy() & Qt::TabFocus))
                offen << l;
        }
        QVERIFY(offen.contains(ziel));
        QList<KlickLabel*> links;
        QList<KlickLabel*> rechts;
        for (KlickLabel* l : offen)
            (l->x() < fenster->LaAbgezogen->x() ? links : rechts) << l;
        const auto vonOben = [](const KlickLabel* a, const KlickLabel* b) { return a->y() < b->y(); };
        std::sort(links.begin(), links.end(), vonOben);
        std::sort(rechts.begin(), rechts.end(), vonOben);

        std::vector<std::vector<Qt::Key>> wege;
        // Its letter, pressed once for each open entry of that letter up to it.
        const auto anfang = [](const QString& zeile) {
            for (const QString& wort : zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (wort[0].isLetter())
                    return wort[0].toUpper();
            return QChar();
        };
        const QChar b = anfang(EintragsBeschriftung(ziel));
        if (!b.isNull() && b != QLatin1Char('W') && b != QLatin1Char('T')) {
            std::vector<Qt::Key> weg;
            for (KlickLabel* l : offen) {
                if (anfang(EintragsBeschriftung(l)) == b)
                    weg.push_back(Qt::Key(b.unicode()));
                if (l == ziel)
                    break;
            }
            wege.push_back(weg);
        }
        const auto schritte = [](Qt::Key erste, qsizetype n, Qt::Key weiter) {
            std::vector<Qt::Key> weg{erste};
            weg.insert(weg.end(), std::size_t(n), weiter);
            return weg;
        };
        if (const qsizetype i = links.indexOf(ziel); i >= 0) {
            wege.push_back(schritte(Qt::Key_Down, i, Qt::Key_Down));
            wege.push_back(schritte(Qt::Key_Up, links.size() - 1 - i, Qt::Key_Up));
        }
        if (const qsizetype i = rechts.indexOf(ziel); i >= 0) {
            if (links.isEmpty())
                wege.push_back(schritte(Qt::Key_Down, i, Qt::Key_Down));
            wege.push_back(schritte(Qt::Key_Right, i, Qt::Key_Down));
            const qsizetype e = rechts.indexOf(offen.last());
            if (e >= 0)
                wege.push_back(schritte(Qt::Key_End, std::abs(e - i), e > i ? Qt::Key_Up : Qt::Key_Down));
        }
        QVERIFY(!wege.empty());
        const auto kuerzester = *std::min_element(wege.begin(), wege.end(),
                                                  [](const auto& a, const auto& b) { return a.size() < b.size(); });
        for (Qt::Key k : kuerzester)
            taste(k);
        QCOMPARE(Fokus(), ziel);
    }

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
        // At the start of a turn all three tries go without saying.
        fenster->SageAn(QStringLiteral("Eins."), true);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Eins. Anna ist an der Reihe!"));
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("Anna ist an der Reihe!"));
        QCOMPARE(fenster->LaSpieler->focusPolicy(), Qt::NoFocus);
        Taste(Qt::Key_Backtab);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
        Taste(Qt::Key_Tab);
        QCOMPARE(Fokus(), fenster->LaVersuche);

        fenster->SageAn(QStringLiteral("Zwei."), true);
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("Zwei. Anna ist an der Reihe!"));
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("[Versuche: 3]"));
        QCOMPARE(fenster->LaVersuche->focusPolicy(), Qt::NoFocus);

        // Later in the turn the tries label says its tries, unless the news
        // names them already.
        Wuerfle({1, 2, 3, 4, 5});
        fenster->LaSpieler->setFocus(Qt::TabFocusReason);
        fenster->SageAn(QStringLiteral("Drei."), true);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Drei. Anna ist an der Reihe! [Versuche: 2]"));
        fenster->SageAn(QStringLiteral("Vier."), true);
        fenster->SageAn(QStringLiteral("Fünf. Versuche: 2."), true);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Fünf. Versuche: 2. Anna ist an der Reihe!"));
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

    // Two players, a typical turn by the quick keys alone: roll, keep two,
    // roll, keep one more, roll, enter, "Weiter". Each key counts.
    void zugMitSchnelltasten()
    {
        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        int tasten = 0;
        const auto drueck = [this, &tasten](Qt::Key taste) {
            QTest::keyClick(Fokus() ? Fokus() : fenster.get(), taste);
            ++tasten;
        };

        ziehungen = {0, 1, 2, 3, 4};
        drueck(Qt::Key_W);
        QCOMPARE(Wuerfel(), (Augen{1, 2, 3, 4, 5}));
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Gewürfelt: 1, 2, 3, 4, 5. Behalten: keiner. Versuche: 2. Anna ist an der Reihe!"));

        // A hold key ticks the box and brings it into focus, named with its face.
        drueck(Qt::Key_1);
        drueck(Qt::Key_2);
        QVERIFY(Kaestchen(1)->isChecked() && Kaestchen(2)->isChecked() && !Kaestchen(3)->isChecked());
        QCOMPARE(Fokus(), Kaestchen(2));
        QCOMPARE(Vorgelesen(Kaestchen(1)), QStringLiteral("Würfel 1: 1, behalten"));
        QCOMPARE(Vorgelesen(Kaestchen(2)), QStringLiteral("Würfel 2: 2, behalten"));
        ziehungen = {0, 0, 0};
        drueck(Qt::Key_W);
        QCOMPARE(Wuerfel(), (Augen{1, 2, 1, 1, 1}));
        QCOMPARE(Vorgelesen(Kaestchen(3)), QStringLiteral("Würfel 3: 1, behalten"));
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Gewürfelt: 1, 2, 1, 1, 1. Behalten: Würfel 1, 2. Versuche: 1. "
                                "Anna ist an der Reihe!"));

        drueck(Qt::Key_3);
        ziehungen = {2, 2};
        drueck(Qt::Key_W);
        QCOMPARE(Wuerfel(), (Augen{1, 2, 1, 3, 3}));
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());

        // The first arrow leads into the card, and Enter enters there.
        drueck(Qt::Key_Down);
        QCOMPARE(Fokus(), fenster->La1er);
        QCOMPARE(Vorgelesen(fenster->Label1), QStringLiteral("1er, ergibt 2 Punkte"));
        drueck(Qt::Key_Return);
        QCOMPARE(fenster->Spieler[0].Punkte[0], 2);
        QCOMPARE(Vorgelesen(fenster->LaSpieler), QStringLiteral("1er: 2 Punkte eingetragen. Nächster Spieler..."));
        QCOMPARE(Vorgelesen(Kaestchen(1)), QStringLiteral("Würfel 1 behalten"));

        // W passes the turn too; the news comes without the tries.
        drueck(Qt::Key_W);
        QCOMPARE(fenster->AktuellerSpieler, 1);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QCOMPARE(Vorgelesen(fenster->LaVersuche), QStringLiteral("Paul ist an der Reihe!"));
        QVERIFY2(tasten <= 10, qPrintable(QString::number(tasten)));
        QVERIFY2(ziehungen.empty() && fehlendeZiehungen == 0, "the turn drew other than scripted");
    }

    // The quick keys work wherever the focus rests in the window, and not
    // while a dialog is open over it.
    void schnelltastenUeberall_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::newRow("hold box") << QStringLiteral("ChkWuerfel4");
        QTest::newRow("roll button") << QStringLiteral("BtnWuerfeln");
        QTest::newRow("player label") << QStringLiteral("LaSpieler");
        QTest::newRow("entry") << QStringLiteral("LaChance");
        QTest::newRow("nothing") << QString();
    }

    void schnelltastenUeberall()
    {
        QFETCH(QString, fokus);
        Spiel({QStringLiteral("Anna")});
        Wuerfle({1, 2, 3, 4, 5});
        if (fokus.isEmpty())
            fenster->setFocus();
        else
            Control<QWidget>(fokus)->setFocus(Qt::TabFocusReason);
        const auto drueck = [this](Qt::Key taste) { QTest::keyClick(Fokus() ? Fokus() : fenster.get(), taste); };

        drueck(Qt::Key_5);
        QVERIFY(Kaestchen(5)->isChecked());
        QCOMPARE(Fokus(), Kaestchen(5));
        drueck(Qt::Key_5);
        QVERIFY(!Kaestchen(5)->isChecked());
        // The digits of the number pad hold as well.
        QTest::keyClick(Fokus(), Qt::Key_4, Qt::KeypadModifier);
        QVERIFY(Kaestchen(4)->isChecked());
        QTest::keyClick(Fokus(), Qt::Key_4, Qt::KeypadModifier);
        QVERIFY(!Kaestchen(4)->isChecked());
        ziehungen = {5, 5, 5, 5, 5};
        drueck(Qt::Key_W);
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 2);

        // A dialog takes the keys for itself.
        bool gesehen = false;
        BeiModal(highscore.get(), [this] {
            for (Qt::Key taste : {Qt::Key_W, Qt::Key_1, Qt::Key_Down})
                QTest::keyClick(QApplication::focusWidget(), taste);
        }, &gesehen);
        Waehle(fenster->Highscore1);
        QVERIFY(gesehen);
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 2);
        QVERIFY(!Kaestchen(1)->isChecked());
        QVERIFY(!fenster->La1er->hasFocus());
        QVERIFY2(ziehungen.empty() && fehlendeZiehungen == 0, "the keys drew other than scripted");
    }

    // The arrows walk the entries that can be entered, column by column,
    // over filled ones; they go nowhere past a column's end.
    void pfeileDurchDieKarte()
    {
        Spiel({QStringLiteral("Anna")});
        for (const char* feld : {"La2er", "La6er", "LaChance", "LaQuersumme"}) {
            Wuerfle({1, 2, 3, 4, 5});
            Klicke(feld);
        }
        Wuerfle({1, 2, 3, 4, 5});
        const std::pair<Qt::Key, const char*> weg[] = {
            {Qt::Key_Down, "La1er"},          {Qt::Key_Down, "La3er"},
            {Qt::Key_Down, "La4er"},          {Qt::Key_Down, "La5er"},
            {Qt::Key_Down, "La3erPasch"},     {Qt::Key_Up, "La5er"},
            {Qt::Key_Down, "La3erPasch"},     {Qt::Key_Left, "La3erPasch"},
            {Qt::Key_Right, "LaZufallszahl"}, {Qt::Key_Right, "LaZufallszahl"},
            {Qt::Key_Down, "LaGeradeZahlen"}, {Qt::Key_Down, "LaUngeradeZahlen"},
            {Qt::Key_Down, "La17und4"},       {Qt::Key_Down, "LaBonusWuerfel"},
            {Qt::Key_Down, "LaBonusWuerfel"}, {Qt::Key_Left, "LaPentolo"},
            {Qt::Key_Up, "LaGrosseStrasse"},  {Qt::Key_Right, "LaUngeradeZahlen"},
            {Qt::Key_Up, "LaGeradeZahlen"},   {Qt::Key_Up, "LaZufallszahl"},
            {Qt::Key_Up, "LaAbgezogen"},      {Qt::Key_Up, "LaAbgezogen"},
        };
        fenster->LaSpieler->setFocus(Qt::TabFocusReason);
        QStringList gegangen;
        QStringList erwartet;
        for (const auto& [taste, ziel] : weg) {
            QTest::keyClick(Fokus(), taste);
            gegangen << Fokus()->objectName();
            erwartet << QString::fromLatin1(ziel);
        }
        QCOMPARE(gegangen, erwartet);
        // The frame shows, as after Tab.
        QCOMPARE(RahmenPunkt(fenster->LaAbgezogen), clFokus);

        // From outside the card: Up to the left column's last open entry,
        // Right to the right column's first.
        const std::pair<Qt::Key, const char*> hinein[] = {
            {Qt::Key_Up, "LaPentolo"}, {Qt::Key_Right, "LaAbgezogen"}, {Qt::Key_Left, "La1er"}};
        for (const auto& [taste, ziel] : hinein) {
            fenster->BtnWuerfeln->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Fokus(), taste);
            QCOMPARE(Fokus()->objectName(), QString::fromLatin1(ziel));
        }

        // With nothing to enter, the arrows stay where they are.
        Klicke("La1er");
        fenster->BtnWuerfeln->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Fokus(), Qt::Key_Down);
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);
    }

    // A caption's first letter (of its first word that begins with one)
    // jumps to the open entries beginning with it, the next one on each
    // press and round again; Home and End to the first and last open entry.
    void buchstabenUndAnfangEnde_data()
    {
        QTest::addColumn<QString>("belegt");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QStringList>("ziele");
        const auto reihe = [](const char* name, const char* belegt, QList<int> tasten, QStringList ziele) {
            QTest::newRow(name) << QString::fromLatin1(belegt) << tasten << ziele;
        };
        reihe("P round the three", "", {Qt::Key_P, Qt::Key_P, Qt::Key_P, Qt::Key_P},
              {"La3erPasch", "La4erPasch", "LaPentolo", "La3erPasch"});
        reihe("a filled entry is left out", "La4erPasch", {Qt::Key_P, Qt::Key_P, Qt::Key_P},
              {"La3erPasch", "LaPentolo", "La3erPasch"});
        reihe("C and the card game", "", {Qt::Key_C, Qt::Key_C, Qt::Key_C}, {"LaChance", "La17und4", "LaChance"});
        reihe("another letter starts anew", "", {Qt::Key_G, Qt::Key_G, Qt::Key_K, Qt::Key_G},
              {"LaGrosseStrasse", "LaGeradeZahlen", "LaKleineStrasse", "LaGrosseStrasse"});
        reihe("single ones", "", {Qt::Key_F, Qt::Key_A, Qt::Key_Z, Qt::Key_Q, Qt::Key_U, Qt::Key_B},
              {"LaFullHouse", "LaAbgezogen", "LaZufallszahl", "LaQuersumme", "LaUngeradeZahlen", "LaBonusWuerfel"});
        reihe("a letter of no open entry stays", "LaFullHouse", {Qt::Key_Z, Qt::Key_F}, {"LaZufallszahl", "LaZufallszahl"});
        reihe("Home and End", "", {Qt::Key_End, Qt::Key_Home, Qt::Key_Up}, {"LaBonusWuerfel", "La1er", "La1er"});
        reihe("Home and End over filled ones", "La1er,La2er,LaBonusWuerfel", {Qt::Key_Home, Qt::Key_End, Qt::Key_Up},
              {"La3er", "La17und4", "LaUngeradeZahlen"});
    }

    void buchstabenUndAnfangEnde()
    {
        QFETCH(QString, belegt);
        QFETCH(QList<int>, tasten);
        QFETCH(QStringList, ziele);
        Spiel({QStringLiteral("Anna")});
        // Before the first roll nothing can be entered, so nothing is reached.
        fenster->BtnWuerfeln->setFocus(Qt::TabFocusReason);
        for (int taste : {Qt::Key_P, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(Fokus(), Qt::Key(taste));
        QCOMPARE(Fokus(), fenster->BtnWuerfeln);

        for (const QString& feld : belegt.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            Wuerfle({1, 2, 3, 4, 5});
            if (feld == QLatin1String("LaBonusWuerfel")) {
                Klicke(feld);
                Wuerfle({1, 2, 3, 4, 5});
                Klicke("LaChance");
            } else {
                Klicke(feld);
            }
        }
        Wuerfle({1, 2, 3, 4, 5});
        fenster->LaSpieler->setFocus(Qt::TabFocusReason);
        QStringList gegangen;
        for (int taste : tasten) {
            QTest::keyClick(Fokus(), Qt::Key(taste));
            gegangen << Fokus()->objectName();
        }
        QCOMPARE(gegangen, ziele);
        // Reached by key, so the frame shows.
        QCOMPARE(RahmenPunkt(Fokus()), clFokus);
    }

    // W with no roll left says why it does nothing, where a reader hears
    // it, and draws nothing; W still passes the turn after the entry.
    void keineWuerfeMehr()
    {
        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        Wuerfle({1, 2, 3, 4, 5});
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
        Kaestchen(2)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Fokus(), Qt::Key_W);
        QCOMPARE(Fokus(), fenster->LaSpieler);
        QCOMPARE(Vorgelesen(fenster->LaSpieler),
                 QStringLiteral("Keine Würfe mehr: bitte eintragen. Anna ist an der Reihe!"));
        // Pressed again, the other label says it, so that a reader hears it again.
        QTest::keyClick(Fokus(), Qt::Key_W);
        QCOMPARE(Fokus(), fenster->LaVersuche);
        QVERIFY2(Vorgelesen(fenster->LaVersuche).startsWith(QStringLiteral("Keine Würfe mehr: bitte eintragen.")),
                 qPrintable(Vorgelesen(fenster->LaVersuche)));
        QCOMPARE(fenster->Wurf.AnzahlWuerfe, 3);
        QVERIFY2(fehlendeZiehungen == 0, "W drew with no roll left");

        QTest::keyClick(Fokus(), Qt::Key_C);
        QTest::keyClick(Fokus(), Qt::Key_Return);
        QCOMPARE(fenster->Spieler[0].Punkte[EintragZuLabel("LaChance")->Slot], 15);
        QTest::keyClick(Fokus(), Qt::Key_W);
        QCOMPARE(fenster->AktuellerSpieler, 1);
    }

    // A whole game of two played by keys as a sensible player plays: the
    // computer's best move each time, the dice held by 1 to 5, the entry
    // reached by the fewest keys of the documented ones (its letter, Home,
    // End, the arrows), then Enter and W. Every key counts, from the key
    // after "Weiter" to the next "Weiter"; the answers of the 17+4 questions
    // are not keys of the window.
    void ganzesSpielMitDerTastatur_data()
    {
        QTest::addColumn<int>("saat");
        for (int saat : {31, 2, 5})
            QTest::addRow("seed %d", saat) << saat;
    }

    void ganzesSpielMitDerTastatur()
    {
        FrmHighscore = nullptr; // the end's list is no key of a turn
        SetzeZufallsQuelle(nullptr);
        QFETCH(int, saat);
        SetzeZufallsStart(std::uint32_t(saat));
        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        const auto drueck = [this](Qt::Key taste) { QTest::keyClick(Fokus() ? Fokus() : fenster.get(), taste); };

        QList<int> zuege;
        int tasten = 0;
        const auto taste = [&](Qt::Key k) {
            drueck(k);
            ++tasten;
        };
        for (int runde = 0; runde < 2 * 19; ++runde) {
            const int spieler = fenster->AktuellerSpieler;
            QCOMPARE(spieler, runde % 2);
            for (int schritt = 0;; ++schritt) {
                QVERIFY(schritt < 10);
                TWurfStatus wurf = fenster->Wurf;
                if (!fenster->HaltenErlaubt)
                    wurf.Wuerfel.fill(0);
                const TComputerZug zug = BesterZug(fenster->Spieler[spieler], wurf);
                if (zug.art == TComputerZug::Art::Eintragen) {
                    Erreiche(EintragsLabel(fenster.get(), Eintraege[zug.eintrag]), taste);
                    taste(Qt::Key_Return);
                    break;
                }
                if (zug.art == TComputerZug::Art::BonusWuerfel) {
                    Erreiche(fenster->LaBonusWuerfel, taste);
                    taste(Qt::Key_Return);
                }
                for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                    if (Kaestchen(n)->isChecked() != zug.behalten[n - 1])
                        taste(Qt::Key(Qt::Key_0 + n));
                QVERIFY(fenster->BtnWuerfeln->isEnabled());
                taste(Qt::Key_W);
            }
            QCOMPARE(fenster->BtnWuerfeln->text(), QStringLiteral("Weiter"));
            taste(Qt::Key_W);
            zuege << tasten;
            tasten = 0;
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY(KarteVoll(fenster->Spieler[i]));

        QList<int> sortiert = zuege;
        std::sort(sortiert.begin(), sortiert.end());
        const double median = (sortiert[sortiert.size() / 2 - 1] + sortiert[sortiert.size() / 2]) / 2.0;
        QStringList liste;
        for (int z : zuege)
            liste << QString::number(z);
        qInfo("keys a turn: median %.1f, maximum %d (%s)", median, sortiert.last(), qPrintable(liste.join(' ')));
        QVERIFY2(median <= 10, qPrintable(QString::number(median)));
    }

    // The end of a game of two: the last entry, every total best first and
    // the winner in the congratulation, then the list with its first place
    // in focus; afterwards the entry is not said again.
    void spielendeGesagt()
    {
        Spiel({QStringLiteral("Anna"), QStringLiteral("Paul")});
        FuelleKarten({100, 230}, 1);
        SetzeMeldungsFunktion(QtMeldung);
        QStringList gesagt;
        QTimer wache;
        BeantworteEnde(wache, gesagt);
        Wuerfle({6, 6, 6, 6, 6});
        QTest::keyClick(Fokus() ? Fokus() : fenster.get(), Qt::Key_Down);
        QCOMPARE(Fokus(), fenster->LaChance);
        QTest::keyClick(Fokus(), Qt::Key_Return);
        wache.stop();

        QCOMPARE(gesagt.value(0), QStringLiteral("Chance: 30 Punkte eingetragen. Spielende. Endstand: "
                                                 "Paul 230 Punkte, Anna 100 Punkte. "
                                                 "Herzlichen Glückwunsch!!!\nPaul gewinnt das Spiel!"));
        // The list is read afresh: no file yet, so its warning comes between.
        QVERIFY(gesagt.value(1).startsWith(QStringLiteral("LoadHighscore() - ")));
        QCOMPARE(gesagt.mid(2), (QStringList{"Die 10 Besten...", "1. Paul 230"}));
        // The window's focus, which comes back when the desktop activates it.
        QVERIFY(fenster->focusWidget());
        QCOMPARE(Vorgelesen(fenster->focusWidget()), QStringLiteral("Nächster Spieler..."));
    }

    // One player: no congratulation, so the list's title says it all, for
    // this showing only.
    void spielendeEinesSpielers()
    {
        Spiel({QStringLiteral("Anna")});
        FuelleKarten({100}, 0);
        QStringList gesagt;
        QTimer wache;
        BeantworteEnde(wache, gesagt);
        Wuerfle({6, 6, 6, 6, 6});
        Klicke("LaChance");
        QCOMPARE(gesagt, (QStringList{"Chance: 30 Punkte eingetragen. Spielende. Endstand: Anna 100 Punkte. "
                                      "Anna gewinnt! Die 10 Besten...",
                                      "1. Anna 100"}));

        gesagt.clear();
        Waehle(fenster->Highscore1);
        QCOMPARE(gesagt, (QStringList{"Die 10 Besten...", "1. Anna 100"}));
        wache.stop();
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

// What a screen reader finds in the windows, asked through Qt's accessibility
// interfaces in the process: dice and hold boxes, the entries with their rows
// and a press action that plays as a click does, the totals, the new game
// dialog's fields and arrows, the highscore lines and the About links.
#include "datei.h"
#include "test_spiel_tisch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include <cstring>

namespace {

// The helpers below use the result unchecked, so they may only be given objects that have an
// accessibility interface. Qt keeps and owns the interface; no caller deletes it.
QAccessibleInterface* Zugang(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt);
}

QString Vorgelesen(QObject* objekt) { return Zugang(objekt)->text(QAccessible::Name); }
QString Beschreibung(QObject* objekt) { return Zugang(objekt)->text(QAccessible::Description); }

// Asks only whether the press is offered, not whether it would do anything. The object needs an
// action interface even where the expected answer is false; for the totals it is the list of names
// that must lack the press.
bool HatDrueckAktion(QObject* objekt)
{
    return Zugang(objekt)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Presses as a screen reader does, and lets the queued click arrive.
void Druecke(QObject* objekt)
{
    Zugang(objekt)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Without this turn of the event loop, callers would read the game state or the opened links
    // before the click has run.
    QCoreApplication::processEvents();
}

// Takes its argument by value, so the label's own text stays as it is. "Chance:" becomes "Chance";
// a text without a colon at the end comes back unchanged, and at most one colon goes.
QString OhneDoppelpunkt(QString text)
{
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

} // namespace

// Has no data members of its own: windows, prepared rolls and recorded messages come from
// SpielTisch. The private slots are the tests that Qt Test finds and runs by itself.
class TestZugang : public SpielTisch {
    Q_OBJECT

    // What a reader names the dice by: the face after the number.
    QStringList WuerfelNamen()
    {
        QStringList b;
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
            b << Vorgelesen(Bild(n));
        return b;
    }

private slots:
    void initTestCase() { InstalliereSchriften(); }
    // Qt Test calls init and cleanup around each test function and around each data row, so no
    // test sees the game or the windows of the one before.
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    // Follows the names through one turn: empty dice, a roll, a second roll with two dice held,
    // and the entry that empties the dice again.
    void wuerfelUndKaestchen()
    {
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
            // The boxes all show the same word, so the spoken name has to carry the number of the
            // die to tell them apart.
            QCOMPARE(Vorgelesen(Kaestchen(n)), QStringLiteral("Würfel %1 behalten").arg(n));
            QCOMPARE(Kaestchen(n)->text(), QStringLiteral("behalten"));
        }
        const QStringList leer{"Würfel 1: leer", "Würfel 2: leer", "Würfel 3: leer", "Würfel 4: leer", "Würfel 5: leer"};
        QCOMPARE(WuerfelNamen(), leer);

        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({3, 1, 4, 1, 5});
        QCOMPARE(WuerfelNamen(), (QStringList{"Würfel 1: 3", "Würfel 2: 1", "Würfel 3: 4", "Würfel 4: 1", "Würfel 5: 5"}));
        Halte({1, 3});
        // The three values go to the free dice in order: 2 gets 6, 4 gets 2 and 5 gets 6. The held
        // dice 1 and 3 keep their 3 and 4 from the first roll.
        Wuerfle({6, 2, 6});
        // A held die says so.
        QCOMPARE(WuerfelNamen(), (QStringList{"Würfel 1: 3, gehalten", "Würfel 2: 6", "Würfel 3: 4, gehalten",
                                              "Würfel 4: 2", "Würfel 5: 6"}));
        // A hold box names its die's face, and the key that holds it.
        QCOMPARE(Vorgelesen(Kaestchen(3)), QStringLiteral("Würfel 3: 4, behalten"));
        // Die 3 shows a 4 here, so the check tells the number of the box, which is the key, from
        // the face of the die.
        QCOMPARE(Beschreibung(Kaestchen(3)), QStringLiteral("Taste 3"));
        QCOMPARE(Beschreibung(fenster->BtnWuerfeln), QStringLiteral("Taste W"));

        Klicke("LaChance");
        // The entry ends the turn, and the hold on 1 and 3 must go with the faces; a name still
        // ending in "gehalten" would fail here.
        QCOMPARE(WuerfelNamen(), leer);
        QCOMPARE(Vorgelesen(Kaestchen(3)), QStringLiteral("Würfel 3 behalten"));
    }

    // Each entry is described by the caption of its row on the card.
    void eintraegeMitIhrerZeile()
    {
        // No game has started yet, so the description is the bare caption, without "offen" or
        // "belegt", and the values read 0.
        for (const TEintrag& e : Eintraege) {
            KlickLabel* wert = Label(QString::fromLatin1(e.WertLabel));
            const QString zeile = OhneDoppelpunkt(Label(QString::fromLatin1(e.BeschriftungsLabel))->text());
            QCOMPARE(Beschreibung(wert), zeile);
            QCOMPARE(Vorgelesen(wert), QStringLiteral("0"));
        }
        StarteSpiel({QStringLiteral("Anna")});
        Wuerfle({2, 2, 2, 5, 5});
        Klicke("LaFullHouse");
        QCOMPARE(Beschreibung(fenster->LaFullHouse), QStringLiteral("Full House (25), belegt"));
        QCOMPARE(Vorgelesen(fenster->LaFullHouse), QStringLiteral("25"));
        for (const TEintrag& e : Eintraege) {
            // The table holds C strings, so they are compared by content; == would compare
            // addresses. The full house is left out because it is the one entry already used.
            if (std::strcmp(e.WertLabel, "LaFullHouse") == 0)
                continue;
            KlickLabel* wert = Label(QString::fromLatin1(e.WertLabel));
            const QString zeile = OhneDoppelpunkt(Label(QString::fromLatin1(e.BeschriftungsLabel))->text());
            QCOMPARE(Beschreibung(wert), zeile + QStringLiteral(", offen"));
            QCOMPARE(Vorgelesen(wert), wert->text());
        }
        QCOMPARE(Vorgelesen(fenster->LaBonusWuerfel), QStringLiteral("<aktivieren>"));
        QCOMPARE(Beschreibung(fenster->LaKleineStrasse), QStringLiteral("Kleine Straße (30), offen"));

        // Once it can be entered, an entry is a button, labelled by its
        // caption with the score, and says nothing twice.
        Wuerfle({1, 2, 3, 4, 5});
        // The roll 1 to 5 contains a run of four, so the small straight can be entered for 30
        // points. The role changes with the game, so it has to be asked for again after the roll.
        QCOMPARE(Zugang(fenster->LaKleineStrasse)->role(), QAccessible::Button);
        QCOMPARE(Vorgelesen(fenster->LaKleineStrasse), QStringLiteral("<eintragen>"));
        QCOMPARE(Vorgelesen(fenster->Label11), QStringLiteral("Kleine Straße (30), ergibt 30 Punkte"));
        // The caption in Label11 now names the entry and its score, so a description as well would
        // be read twice. QString treats null and empty as equal, so either passes.
        QCOMPARE(Beschreibung(fenster->LaKleineStrasse), QString());
        QCOMPARE(Beschreibung(fenster->LaFullHouse), QStringLiteral("Full House (25), belegt"));
        // The totals take no press and stay labels.
        QCOMPARE(Zugang(fenster->LaSummeGesamt)->role(), QAccessible::StaticText);
    }

    void summenMitIhrerBeschriftung()
    {
        const std::pair<const char*, const char*> summen[] = {
            {"LaBonusOben", "Bonus (> 62)"}, {"LaSummeOben", "Summe oben"},   {"LaSummeUnten", "Summe unten"},
            {"LaSummeLinks", "Summe links"}, {"LaSummeRechts", "Summe rechts"}, {"LaSummeGesamt", "Summe gesamt"},
        };
        // The exact comparison also shows that the totals get no "offen" or "belegt" after their
        // caption.
        for (const auto& [name, beschriftung] : summen) {
            QCOMPARE(Beschreibung(Label(QString::fromLatin1(name))), QString::fromUtf8(beschriftung));
            QVERIFY(!HatDrueckAktion(Label(QString::fromLatin1(name))));
        }
    }

    // The press action plays exactly as a click: the same game afterwards,
    // the same messages, and nothing where a click does nothing.
    void druckenWieKlicken_data()
    {
        // In the columns, "drueckbar" says whether the press action is offered and "wirkt" whether
        // pressing changes the game. They are separate because an unused entry before the first
        // roll offers the press, yet pressing it changes nothing.
        QTest::addColumn<QStringList>("spieler");
        QTest::addColumn<bool>("wuerfeln");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("drueckbar");
        QTest::addColumn<bool>("wirkt");
        const QStringList anna{QStringLiteral("Anna")};
        QTest::newRow("Chance") << anna << true << QStringList() << "LaChance" << true << true;
        QTest::newRow("3er") << anna << true << QStringList() << "La3er" << true << true;
        QTest::newRow("17+4 with its dialogs") << anna << true << QStringList() << "La17und4" << true << true;
        QTest::newRow("bonus die") << anna << true << QStringList() << "LaBonusWuerfel" << true << true;
        QTest::newRow("before the first roll") << anna << false << QStringList() << "LaChance" << true << false;
        // The earlier turn fills LaChance with 1, 2, 3, 4, 6; then 2, 2, 2, 5, 5 is rolled and the
        // same entry is pressed again, which must leave the first score alone.
        QTest::newRow("used entry") << anna << true << QStringList{"LaChance"} << "LaChance" << true << false;
        // With two players, Anna's entry leaves the game waiting before Bert's turn, and in that
        // time the entries do not even offer the press.
        QTest::newRow("waiting for Weiter") << (QStringList{"Anna", "Bert"}) << false << QStringList{"La1er"} << "La2er"
                                            << false << false;
    }

    // Plays the same game twice, pass 0 with a click and pass 1 with the press action, then
    // compares state and messages of the two passes.
    void druckenWieKlicken()
    {
        QFETCH(QStringList, spieler);
        QFETCH(bool, wuerfeln);
        QFETCH(QStringList, vorher);
        QFETCH(QString, label);
        QFETCH(bool, drueckbar);
        QFETCH(bool, wirkt);
        QStringList zustand[2];
        QStringList davor;
        std::vector<Meldung> gesagt[2];
        for (int perAktion = 0; perAktion < 2; ++perAktion) {
            if (perAktion) {
                // Pass 0 uses the table that init built. Pass 1 needs a fresh one, or it would
                // carry on the game of pass 0 and the two states could not match; cleanup takes
                // down the second table.
                Abbauen();
                Aufbauen();
            }
            StarteSpiel(spieler);
            for (const QString& v : vorher) {
                Wuerfle({1, 2, 3, 4, 6});
                Klicke(v);
            }
            if (wuerfeln)
                Wuerfle({2, 2, 2, 5, 5});
            // Set anew in each pass, so that both draw the same cards; otherwise the comparison
            // could fail by chance.
            ziehungen = {4, 0, 0, 0}; // 17+4: 7 and stop
            if (perAktion) {
                // Taken directly before the press, after the rolls and earlier entries, so that
                // any difference from it comes from the press alone.
                davor = Zustand();
                QCOMPARE(HatDrueckAktion(Label(label)), drueckbar);
                Druecke(Label(label));
            } else {
                Klicke(label);
            }
            zustand[perAktion] = Zustand();
            gesagt[perAktion] = meldungen;
        }
        // Equal results alone would also pass if click and press both did nothing. This check
        // demands a change for "Chance" and none for "used entry".
        QCOMPARE(zustand[1] != davor, wirkt);
        QCOMPARE(zustand[1], zustand[0]);
        QCOMPARE(gesagt[1], gesagt[0]);
    }

    void neuesSpielFelderUndPfeile()
    {
        for (int n = 1; n <= C_MAX_SPIELER; ++n) {
            auto* feld = FindeControl<QLineEdit>(neuesSpiel.get(), QStringLiteral("EdSp%1").arg(n));
            QCOMPARE(Vorgelesen(feld), QStringLiteral("Name Spieler %1").arg(n));
        }
        QToolButton* hoch = neuesSpiel->SpEdAnzahl->KnopfHoch();
        QToolButton* runter = neuesSpiel->SpEdAnzahl->KnopfRunter();
        QCOMPARE(Vorgelesen(hoch), QStringLiteral("Mehr Spieler"));
        QCOMPARE(Vorgelesen(runter), QStringLiteral("Weniger Spieler"));

        // The arrows are spin boxes holding the number, that a screen reader
        // can press; the press returns before the number changes.
        neuesSpiel->show();
        QVERIFY(QTest::qWaitForWindowExposed(neuesSpiel.get()));
        // Both arrows report the same value, the number of players, and not a value of their own.
        for (QToolButton* pfeil : {hoch, runter}) {
            QCOMPARE(Zugang(pfeil)->role(), QAccessible::SpinBox);
            QCOMPARE(Zugang(pfeil)->valueInterface()->currentValue().toInt(), 1);
        }
        // Called directly and not through Druecke, which would run the event loop; the number
        // could then already be 2 when the next line expects it to be still 1.
        Zugang(hoch)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(neuesSpiel->LaAnzahl->text(), QStringLiteral("1"));
        QTRY_COMPARE(neuesSpiel->LaAnzahl->text(), QStringLiteral("2"));
        QCOMPARE(Zugang(runter)->valueInterface()->currentValue().toInt(), 2);
        Zugang(runter)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(neuesSpiel->LaAnzahl->text(), QStringLiteral("1"));
        QCOMPARE(Zugang(hoch)->valueInterface()->currentValue().toInt(), 1);
        neuesSpiel->hide();
    }

    // One list item a rank, read as one line, while the eye reads two columns;
    // the columns themselves are not read a second time.
    void highscoreZeilen()
    {
        // Starts zeroed, so names copied with one byte less than the field stay terminated, and
        // the ranks not filled below count as empty.
        THighscore hs{};
        // The last name is empty but has 7 points: the rank must read "4. 7" and not "leer".
        // Cleo's -5 likewise shows that negative points fill a rank.
        const char* namen[] = {"Anna", "Bartholomaeus12", "Cleo", ""};
        const std::int32_t punkte[] = {1234, 300, -5, 7};
        for (int i = 0; i < 4; ++i) {
            std::strncpy(hs.Namen[i], namen[i], C_HIGHSCORE_NAMENSFELD - 1);
            hs.Punktzahlen[i] = punkte[i];
        }
        SaveHighscore(&hs);

        QStringList gelesen;
        QList<QObject*> kinder;
        QRect ersteZeile;
        bool gesehen = false;
        // Set up before the menu choice, because the checks have to run while the dialog is open.
        // A failed check in the lambda leaves only the lambda; "gesehen" shows afterwards whether
        // it was reached at all.
        BeiModal(highscore.get(), [&] {
            QAccessibleInterface* liste = Zugang(highscore->LiHighscore);
            QCOMPARE(liste->role(), QAccessible::List);
            QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Die 10 Besten"));
            for (int r = 0; r < liste->childCount(); ++r)
                gelesen << liste->child(r)->text(QAccessible::Name);
            ersteZeile = liste->child(0)->rect();
            QAccessibleInterface* dialog = Zugang(highscore.get());
            for (int n = 0; n < dialog->childCount(); ++n) {
                kinder << dialog->child(n)->object();
                // The two columns are left out of the children, so counting forwards and looking
                // up an index must skip them in the same way.
                QCOMPARE(dialog->indexOfChild(dialog->child(n)), n);
            }
            // Hit-testing the columns finds the list, not the columns.
            const QPoint mitte = highscore->LaPunkte->mapToGlobal(highscore->LaPunkte->rect().center());
            QAccessibleInterface* getroffen = dialog->childAt(mitte.x(), mitte.y());
            QVERIFY(getroffen);
            QCOMPARE(getroffen->object(), highscore->LiHighscore);
        }, &gesehen);
        Waehle(fenster->Highscore1);
        QVERIFY(gesehen);
        QCOMPARE(gelesen, (QStringList{"1. Anna 1234", "2. Bartholomaeus12 300", "3. Cleo -5", "4. 7", "5. leer",
                                       "6. leer", "7. leer", "8. leer", "9. leer", "10. leer"}));
        QVERIFY(kinder.contains(highscore->LiHighscore));
        QVERIFY(kinder.contains(highscore->LaHighscoreTitel));
        QVERIFY(kinder.contains(highscore->BtnOk));
        QVERIFY(!kinder.contains(highscore->LaHighscore));
        QVERIFY(!kinder.contains(highscore->LaPunkte));
        // The first item lies on the first line of both columns.
        const QRect namen1(highscore->LaHighscore->mapToGlobal(QPoint(0, 0)), QSize(1, 1));
        const QRect punkte1(highscore->LaPunkte->mapToGlobal(QPoint(0, 0)), QSize(1, 1));
        QVERIFY(ersteZeile.contains(namen1.topLeft()) && ersteZeile.contains(punkte1.topLeft()));
        // An item must be as high as a line of text in the columns, or the items further down
        // would drift away from the lines they stand for.
        QCOMPARE(ersteZeile.height(), highscore->LaHighscore->fontMetrics().lineSpacing());
    }

    // The list has the focus when the dialog opens, so that a reader says
    // the first place; the arrows walk the places, Tab goes to OK and back,
    // and Enter still closes the dialog.
    void highscoreMitDerTastatur()
    {
        THighscore hs{};
        std::strncpy(hs.Namen[0], "Anna", C_HIGHSCORE_NAMENSFELD - 1);
        hs.Punktzahlen[0] = 99;
        SaveHighscore(&hs);
        QStringList gelesen;
        QStringList fokus;
        bool gesehen = false;
        BeiModal(highscore.get(), [&] {
            QTRY_VERIFY(highscore->LiHighscore->hasFocus());
            QAccessibleInterface* liste = Zugang(highscore->LiHighscore);
            // Joins the names of all focused items, so two at once would show as "a|b" and none as
            // an empty text; a plain rank proves that exactly one has the focus.
            const auto fokussiert = [liste] {
                QStringList f;
                for (int n = 0; n < liste->childCount(); ++n)
                    if (liste->child(n)->state().focused)
                        f << liste->child(n)->text(QAccessible::Name);
                return f.join(QLatin1Char('|'));
            };
            gelesen << fokussiert();
            // From rank 1 the keys lead to 2, 3, 2 and 10; the next Down stays at 10, since the
            // list does not wrap around, and Home returns to 1.
            for (Qt::Key taste : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_Home}) {
                QTest::keyClick(highscore->LiHighscore, taste);
                gelesen << fokussiert();
            }
            for (int i = 0; i < 2; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                fokus << QApplication::focusWidget()->objectName();
            }
            // After two Tabs the focus is back on the list, so this also shows that the list does
            // not swallow Enter.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!highscore->isVisible());
        }, &gesehen);
        Waehle(fenster->Highscore1);
        QVERIFY(gesehen);
        QCOMPARE(gelesen, (QStringList{"1. Anna 99", "2. leer", "3. leer", "2. leer", "10. leer", "10. leer",
                                       "1. Anna 99"}));
        QCOMPARE(fokus, (QStringList{"BtnOk", "LiHighscore"}));
    }

    // The About dialog as it opens: the short rows speak through the longer
    // texts beside them, each keeping the text it shows; Tab reaches the
    // links from OK, and Enter or Space opens them.
    void aboutMitDerTastatur()
    {
        QCOMPARE(Vorgelesen(about->LaHighscoreTitel), QStringLiteral("Wurfolino, Version 2004-02-23b"));
        QCOMPARE(Vorgelesen(about->Label5), QStringLiteral("Autor: Das Wurfolino-Team"));
        QCOMPARE(Vorgelesen(about->Label11), QStringLiteral("Besonderen Dank an: Wurfolino-Grafikwerkstatt"));
        // A link is labelled by its caption.
        const auto beschriftet = Zugang(about->Label10)->relations(QAccessible::Label);
        // Has to come before first(), which must not be called on an empty list.
        QVERIFY(!beschriftet.isEmpty());
        QCOMPARE(beschriftet.first().first->object(), about->Label9);

        QList<QUrl> geoeffnet;
        // The lambda holds a reference to the local list, so the opener must be reset before this
        // function ends.
        SetzeLinkOeffner([&geoeffnet](const QUrl& ziel) {
            geoeffnet << ziel;
            return true;
        });
        QStringList folge;
        bool gesehen = false;
        BeiModal(about.get(), [&] {
            // Keyboard focus needs an active window, so the Tab sequence starts only after that.
            QTRY_VERIFY(about->isActiveWindow());
            about->BitBtn1->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                folge << QApplication::focusWidget()->objectName();
            }
            const std::pair<KlickLabel*, Qt::Key> links[] = {{about->Label8, Qt::Key_Return},
                                                             {about->Label16, Qt::Key_Space}};
            for (const auto& [link, taste] : links) {
                link->setFocus(Qt::TabFocusReason);
                QTest::keyClick(link, taste);
            }
            // Enter on a link must open the link and not also reach the OK button, which would
            // close the dialog.
            QVERIFY(about->isVisible());
        }, &gesehen);
        Waehle(fenster->About1);
        // Placed before the checks, because a failing check returns from the function at once.
        SetzeLinkOeffner({});
        QVERIFY(gesehen);
        QCOMPARE(folge, (QStringList{"Label8", "Label10", "Label16", "BitBtn1"}));
        QCOMPARE(geoeffnet, (QList<QUrl>{QUrl("https://wurfolino.example.org/"), QUrl("mailto:grafik@example.org")}));
    }

    void aboutLinks()
    {
        QList<QUrl> geoeffnet;
        SetzeLinkOeffner([&geoeffnet](const QUrl& ziel) {
            geoeffnet << ziel;
            return true;
        });
        // Goes through all three links with the press action, including Label10, which the
        // keyboard test reaches by Tab but does not open.
        for (const char* name : {"Label8", "Label10", "Label16"}) {
            auto* link = FindeControl<KlickLabel>(about.get(), QString::fromLatin1(name));
            QCOMPARE(Zugang(link)->role(), QAccessible::Link);
            QCOMPARE(Vorgelesen(link), link->text());
            QCOMPARE(Beschreibung(link), link->toolTip());
            Druecke(link);
        }
        SetzeLinkOeffner({});
        QCOMPARE(geoeffnet, (QList<QUrl>{QUrl("https://wurfolino.example.org/"),
                                         QUrl("mailto:wurfolino@example.org?subject=Wurfolino"),
                                         QUrl("mailto:grafik@example.org")}));
        // The counterexample: a plain label in the same dialog is no link and offers no press.
        QCOMPARE(Zugang(about->Label6)->role(), QAccessible::StaticText);
        QVERIFY(!HatDrueckAktion(about->Label6));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file has to be included
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestZugang)
#include "test_zugang.moc"

// The new game dialog, driven through its named controls on the offscreen platform.
#include "neuesspiel.h"
#include "plattform.h"
#include "spinbutton.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Builds the object name from the seat number, so seat 1 is "EdSp1". Seats count from 1 here and
// in the other lookups, while dlg.Spieler, dlg.Computer and dlg.Stufen count from 0: Feld(dlg, 3)
// goes with Spieler[2]. Renaming a control in the dialog breaks these lookups at run time, not at
// compile time.
QLineEdit* Feld(const TFrmNeuesSpiel& dlg, int n)
{
    return FindeControl<QLineEdit>(&dlg, QStringLiteral("EdSp%1").arg(n));
}

// Asked for as a plain QWidget, because the tests look at nothing but its enabled state.
QWidget* Beschriftung(const TFrmNeuesSpiel& dlg, int n)
{
    return FindeControl<QWidget>(&dlg, QStringLiteral("LaSp%1").arg(n));
}

QCheckBox* ComputerBox(const TFrmNeuesSpiel& dlg, int n)
{
    return FindeControl<QCheckBox>(&dlg, QStringLiteral("ChkComputer%1").arg(n));
}

// The level box of a seat. It can be operated only while the seat's computer box is ticked and the
// seat lies within the player count; stufeJeSitz() checks both conditions.
QComboBox* StufenBox(const TFrmNeuesSpiel& dlg, int n)
{
    return FindeControl<QComboBox>(&dlg, QStringLiteral("CbStufe%1").arg(n));
}

// The number as the player sees it. Tests compare it separately from dlg.AnzahlSpieler, so that a
// label and a member drifting apart are noticed.
QString Anzeige(const TFrmNeuesSpiel& dlg)
{
    return FindeControl<QLabel>(&dlg, QStringLiteral("LaAnzahl"))->text();
}

QPushButton* Starten(const TFrmNeuesSpiel& dlg)
{
    return FindeControl<QPushButton>(&dlg, QStringLiteral("BtnSpielStarten"));
}

// The pair of arrows as one control. The arrows themselves are tool buttons inside it, reached
// through KnopfHoch() and KnopfRunter().
TCSpinButton* Spin(const TFrmNeuesSpiel& dlg)
{
    return FindeControl<TCSpinButton>(&dlg, QStringLiteral("SpEdAnzahl"));
}

// Clicks an arrow with the mouse, as a player does.
void Pfeil(const TFrmNeuesSpiel& dlg, bool hoch, int mal = 1)
{
    QToolButton* knopf = hoch ? Spin(dlg)->KnopfHoch() : Spin(dlg)->KnopfRunter();
    // With mal at 0 nothing is clicked. Table rows with no steps in one direction and the one
    // player case, which passes anzahl - 1, rely on that.
    for (int i = 0; i < mal; ++i)
        QTest::mouseClick(knopf, Qt::LeftButton);
}

// Shows the dialog without blocking, for tests that look at it from outside. Tests that need
// exec() and its result go through Modal() instead.
void Zeige(TFrmNeuesSpiel& dlg)
{
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // Keyboard focus belongs to the active window, so hasFocus() and Tab steps mean something only
    // after this wait. A failure here marks the test as failed but returns from this helper alone;
    // the caller carries on.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

// Runs the dialog modally; schritt acts while it is open and must leave it
// closed (by the dialog itself or by close()). Returns the dialog's result.
int Modal(TFrmNeuesSpiel& dlg, const std::function<void()>& schritt)
{
    // exec() blocks, so the step has to be queued before it. The zero timer fires once the
    // dialog's own event loop runs. Capturing by reference works because this function does not
    // return before exec() does.
    QTimer::singleShot(0, &dlg, [&dlg, &schritt] {
        // A failing QCOMPARE or QVERIFY inside schritt leaves only that lambda. The lines after it
        // still run and close the dialog, so a failed check does not leave exec() waiting.
        schritt();
        if (dlg.isVisible())
            dlg.close();
    });
    // Accepted when the step started the game; a dialog ended by the close() above gives a result
    // other than Accepted.
    return dlg.exec();
}

// Expected names in the code page in which the dialog hands them out, written in the test as
// UTF-8.
std::string Ansi(const char* utf8)
{
    return NachAnsi(QString::fromUtf8(utf8));
}

} // namespace

// Each slot is a test of its own, and a slot ending in _data supplies the rows for the slot of the
// same name without that ending. Every test builds its dialog on the stack, so counts, names and
// ticks do not carry over from one test or row to the next; the clipboard is the one thing shared.
class TestNeuesSpiel : public QObject {
    Q_OBJECT

private slots:
    void rahmen()
    {
        TFrmNeuesSpiel dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Neues Spiel starten:"));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(dlg.minimumSize(), QSize(438, 407));
        QCOMPARE(dlg.maximumSize(), QSize(438, 407));
        const Qt::WindowFlags flags = dlg.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(Starten(dlg)->isDefault());
    }

    // Shows the same dialog twice. The count must fall back to 1 at the second showing although it
    // was left at 6, while the names typed before must survive.
    void jedesZeigenBeginntMitEinemSpieler()
    {
        TFrmNeuesSpiel dlg;
        const QColor fenster = QApplication::palette().color(QPalette::Active, QPalette::Base);
        const QColor knopf = QApplication::palette().color(QPalette::Active, QPalette::Button);
        // The colour checks below tell an open field from a closed one by these two colours. Were
        // they equal, those checks would pass whatever the dialog did.
        QVERIFY(fenster != knopf);

        // Round 0 finds the fields empty; round 1 finds "Name 1" to "Name 6", which round 0 wrote.
        for (int runde = 0; runde < 2; ++runde) {
            Zeige(dlg);
            QCOMPARE(Anzeige(dlg), QStringLiteral("1"));
            QCOMPARE(dlg.AnzahlSpieler, 1);
            // Typing can begin at once, without a click into the first field.
            QCOMPARE(dlg.focusWidget(), Feld(dlg, 1));
            for (int n = 1; n <= C_MAX_SPIELER; ++n) {
                const bool aktiv = n == 1;
                QCOMPARE(Feld(dlg, n)->isEnabled(), aktiv);
                QCOMPARE(Beschriftung(dlg, n)->isEnabled(), aktiv);
                QCOMPARE(Feld(dlg, n)->palette().color(QPalette::Base), aktiv ? fenster : knopf);
                // Names typed at the last showing are still there.
                QCOMPARE(Feld(dlg, n)->text(), runde == 0 ? QString() : QStringLiteral("Name %1").arg(n));
            }

            // Five steps from 1 reach 6, which opens all the fields, so the next showing has
            // something to close again.
            Pfeil(dlg, true, 5);
            QCOMPARE(Anzeige(dlg), QStringLiteral("6"));
            for (int n = 1; n <= C_MAX_SPIELER; ++n) {
                QVERIFY(Feld(dlg, n)->isEnabled());
                QCOMPARE(Feld(dlg, n)->palette().color(QPalette::Base), fenster);
                Feld(dlg, n)->setText(QStringLiteral("Name %1").arg(n));
            }
            // Hiding keeps the dialog object and its fields, so the next round is a second showing
            // and not a new dialog.
            dlg.hide();
        }
    }

    // Every row starts at 1, goes up first and then down. Steps beyond a limit are lost, not saved
    // up: nine up stop at 6, and six down from there stop at 1, where plain arithmetic would give
    // 1 + 9 - 6 = 4.
    void pfeileBleibenInDenGrenzen_data()
    {
        QTest::addColumn<int>("hoch");
        QTest::addColumn<int>("runter");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Up at 6 keeps 6") << 8 << 0 << 6;
        QTest::newRow("Down at 1 keeps 1") << 0 << 2 << 1;
        QTest::newRow("up and down") << 4 << 2 << 3;
        QTest::newRow("down from the top") << 9 << 6 << 1;
    }

    void pfeileBleibenInDenGrenzen()
    {
        QFETCH(int, hoch);
        QFETCH(int, runter);
        QFETCH(int, anzahl);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        Pfeil(dlg, true, hoch);
        Pfeil(dlg, false, runter);
        QCOMPARE(dlg.AnzahlSpieler, anzahl);
        QCOMPARE(Anzeige(dlg), QString::number(anzahl));
        // The count decides which seats are open: with 3, fields and captions 1 to 3 are on and 4
        // to 6 are off.
        for (int n = 1; n <= C_MAX_SPIELER; ++n) {
            QCOMPARE(Feld(dlg, n)->isEnabled(), n <= anzahl);
            QCOMPARE(Beschriftung(dlg, n)->isEnabled(), n <= anzahl);
        }
    }

    // A click leaves the focus where the player types; only Tab reaches an arrow.
    void pfeileWiederholenUndNehmenDenFokusNurPerTab()
    {
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        // The control around the arrows takes no focus itself; otherwise Tab would have one stop
        // more than the two arrows.
        QCOMPARE(Spin(dlg)->focusPolicy(), Qt::NoFocus);
        for (QToolButton* knopf : {Spin(dlg)->KnopfHoch(), Spin(dlg)->KnopfRunter()}) {
            QVERIFY(knopf->autoRepeat());
            QCOMPARE(knopf->autoRepeatDelay(), 400);
            QCOMPARE(knopf->autoRepeatInterval(), 100);
            QCOMPARE(knopf->focusPolicy(), Qt::TabFocus);
            QVERIFY(!knopf->icon().isNull());
        }
        // Up in the upper half, down in the lower half.
        QCOMPARE(Spin(dlg)->KnopfHoch()->geometry().top(), 0);
        // QRect::bottom() is the last row inside the rectangle, hence height() - 1 for an arrow
        // that reaches the lower edge.
        QCOMPARE(Spin(dlg)->KnopfRunter()->geometry().bottom(), Spin(dlg)->height() - 1);
        QVERIFY(Spin(dlg)->KnopfHoch()->geometry().bottom() < Spin(dlg)->KnopfRunter()->geometry().top());

        // Opens seat 2 first, because a disabled field cannot take the focus. The count then goes
        // 2, 3, 2, so field 2 stays open during both clicks and has no reason of its own to lose
        // the focus.
        Pfeil(dlg, true);
        Feld(dlg, 2)->setFocus();
        Pfeil(dlg, true);
        Pfeil(dlg, false);
        QCOMPARE(dlg.focusWidget(), Feld(dlg, 2));
        QCOMPARE(Anzeige(dlg), QStringLiteral("2"));
    }

    // With three players and the third name empty, neither Return nor the start button may end the
    // dialog, open a message or move the focus, and no name may be handed out.
    void fehlenderNameLaesstDenDialogOffen()
    {
        TFrmNeuesSpiel dlg;
        // A marker: it would be overwritten by "Anna" if the dialog copied the names before
        // checking that all of them are there.
        dlg.Spieler[0].Name = "Alt";
        bool offen = false;
        QWidget* modal = nullptr;
        QWidget* fokus = nullptr;
        const int ergebnis = Modal(dlg, [&] {
            Pfeil(dlg, true, 2);
            Feld(dlg, 1)->setText(QStringLiteral("Anna"));
            Feld(dlg, 2)->setText(QStringLiteral("Bert"));
            Feld(dlg, 3)->clear();
            Feld(dlg, 2)->setFocus();
            QTest::keyClick(Feld(dlg, 2), Qt::Key_Return);
            Starten(dlg)->click();
            QTest::qWait(50); // a message box would open here
            // Noted while the dialog is open and compared after it has closed, since Modal()
            // closes it as soon as the step ends.
            offen = dlg.isVisible();
            modal = QApplication::activeModalWidget();
            fokus = dlg.focusWidget();
        });
        QVERIFY(offen);
        // The topmost modal window is still the dialog itself, so no message box has opened over
        // it.
        QCOMPARE(modal, &dlg);
        QCOMPARE(fokus, Feld(dlg, 2));
        QVERIFY(ergebnis != QDialog::Accepted);
        QCOMPARE(dlg.Spieler[0].Name, std::string("Alt"));
    }

    void nurDieGewaehltenFelderZaehlen()
    {
        // Fields 4 to 6 may be empty with three players.
        TFrmNeuesSpiel dlg;
        const int ergebnis = Modal(dlg, [&] {
            Pfeil(dlg, true, 2);
            for (int n = 1; n <= 3; ++n)
                Feld(dlg, n)->setText(QStringLiteral("S%1").arg(n));
            Starten(dlg)->click();
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.AnzahlSpieler, 3);
        QCOMPARE(dlg.Spieler[2].Name, std::string("S3"));
        // Seat 4 lies past the three players, so its empty field neither blocks the start nor
        // reaches the result.
        QVERIFY(dlg.Spieler[3].Name.empty());
    }

    // The check for a missing name does not trim: a single space is enough to start, and it is
    // handed out unchanged.
    void einLeerzeichenIstEinName()
    {
        TFrmNeuesSpiel dlg;
        const int ergebnis = Modal(dlg, [&] {
            QTest::keyClicks(Feld(dlg, 1), QStringLiteral(" "));
            Starten(dlg)->click();
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.AnzahlSpieler, 1);
        QCOMPARE(dlg.Spieler[0].Name, std::string(" "));
    }

    // Each string in tasten arrives as the text of one key event, which allows texts that no
    // single key code stands for. The column feld holds what must be left in the name field.
    void getippteZeichen_data()
    {
        QTest::addColumn<QStringList>("tasten"); // the text of one key press each
        QTest::addColumn<QString>("feld");
        // Splitting at the empty string gives single characters; SkipEmptyParts drops the empty
        // pieces at both ends. Of the 17 letters the first 15 stay.
        QTest::newRow("sixteenth character")
            << QStringList{QStringLiteral("ABCDEFGHIJKLMNOPQ").split(QString(), Qt::SkipEmptyParts)}
            << QStringLiteral("ABCDEFGHIJKLMNO");
        QTest::newRow("euro and umlauts are Windows-1252")
            << QStringList{QStringLiteral("€"), QStringLiteral("ä"), QStringLiteral("ß"), QStringLiteral("é")}
            << QStringLiteral("€äßé");
        QTest::newRow("omega is not")
            << QStringList{QStringLiteral("A"), QStringLiteral("Ω"), QStringLiteral("B")} << QStringLiteral("AB");
        // The emoji is two UTF-16 units in a single key press; neither half may remain in the
        // field.
        QTest::newRow("emoji is not")
            << QStringList{QStringLiteral("A"), QStringLiteral("😀"), QStringLiteral("B")} << QStringLiteral("AB");
        // The soft hyphen does exist in Windows-1252, so belonging to the code page is not enough;
        // a character must be printable as well.
        QTest::newRow("soft hyphen and zero width joiner are not printable")
            << QStringList{QStringLiteral("A"), QString(QChar(0x00AD)), QString(QChar(0x200D)), QStringLiteral("B")}
            << QStringLiteral("AB");
        // 0x7F and 0x81 lie outside the range below the space, so a check for small codes alone
        // would let them through.
        QTest::newRow("control characters")
            << QStringList{QStringLiteral("A"), QStringLiteral("\t"), QString(QChar(1)), QString(QChar(0x7F)),
                           QString(QChar(0x81)), QStringLiteral("B")}
            << QStringLiteral("AB");
        // Fourteen letters, then a refused Ω, then O and P. O takes the fifteenth place because Ω
        // used none, and P finds the field full.
        QTest::newRow("refused characters do not count toward the limit")
            << (QStringLiteral("ABCDEFGHIJKLMN").split(QString(), Qt::SkipEmptyParts)
                << QStringLiteral("Ω") << QStringLiteral("O") << QStringLiteral("P"))
            << QStringLiteral("ABCDEFGHIJKLMNO");
    }

    void getippteZeichen()
    {
        QFETCH(QStringList, tasten);
        QFETCH(QString, feld);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        QLineEdit* ed = Feld(dlg, 1);
        for (const QString& taste : tasten) {
            // Only the tab is sent with its real key code; the other presses carry Key_unknown, so
            // the field has nothing but their text to go by. Every event is addressed to ed
            // directly, so the characters after a tab still arrive there even if the focus has
            // moved on.
            const Qt::Key key = taste == QLatin1String("\t") ? Qt::Key_Tab : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, ed, key, taste, Qt::NoModifier);
        }
        QCOMPARE(ed->text(), feld);
    }

    void sechzehnGetippteZeichen()
    {
        // The same through QTest's own typing, key codes and all.
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        QTest::keyClicks(Feld(dlg, 1), QStringLiteral("Maximilianus Pius"));
        // "Maximilianus Pius" has 17 characters; the last two, "us", no longer fit.
        QCOMPARE(Feld(dlg, 1)->text(), QStringLiteral("Maximilianus Pi"));
        // A full field refuses a character at the front too: X must not push the last letter out.
        QTest::keyClick(Feld(dlg, 1), Qt::Key_Home);
        QTest::keyClicks(Feld(dlg, 1), QStringLiteral("X"));
        QCOMPARE(Feld(dlg, 1)->text(), QStringLiteral("Maximilianus Pi"));
    }

    // A row gives the text already in the field, the cursor position, the clipboard and the
    // expected text. Refused characters are taken out of the pasted text first, and what is left
    // is cut to the free room.
    void eingefuegterText_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("feld");
        QTest::newRow("mixed") << QString() << 0 << QStringLiteral("Ω€x😀\ty\u0001z\r\n") << QStringLiteral("€xyz");
        QTest::newRow("too long") << QString() << 0 << QStringLiteral("12345678901234567890")
                                  << QStringLiteral("123456789012345");
        // Shows that filtering comes before cutting: cut to 15 characters first, the clipboard
        // would hold nothing but Ω and "Anna" would be lost.
        QTest::newRow("good characters behind many refused ones")
            << QString() << 0 << QString(20, QChar(0x03A9)) + QStringLiteral("Anna") << QStringLiteral("Anna");
        // Thirteen letters leave room for two. "xΩyz" becomes "xyz", of which "xy" goes in after
        // "AB"; the letters behind the cursor all stay.
        QTest::newRow("into the middle, cut at the limit")
            << QStringLiteral("ABCDEFGHIJKLM") << 2 << QStringLiteral("xΩyz") << QStringLiteral("ABxyCDEFGHIJKLM");
        QTest::newRow("full field") << QStringLiteral("ABCDEFGHIJKLMNO") << 15 << QStringLiteral("P")
                                    << QStringLiteral("ABCDEFGHIJKLMNO");
        // U+2126 is the ohm sign, a different code point from the Greek Ω used in the rows above,
        // and is refused just the same.
        QTest::newRow("only refused") << QStringLiteral("Bo") << 2 << QStringLiteral("\U0001F600\u2126")
                                      << QStringLiteral("Bo");
    }

    void eingefuegterText()
    {
        QFETCH(QString, vorher);
        QFETCH(int, cursor);
        QFETCH(QString, ablage);
        QFETCH(QString, feld);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        QLineEdit* ed = Feld(dlg, 1);
        ed->setText(vorher);
        // Has to follow setText(), which moves the cursor to the end of the text.
        ed->setCursorPosition(cursor);
        QApplication::clipboard()->setText(ablage);
        // Pasting by the platform's key sequence takes the player's way into the field; setText()
        // would bypass it.
        QTest::keySequence(ed, QKeySequence::Paste);
        QCOMPARE(ed->text(), feld);
    }

    void namenKommenAlsWindows1252()
    {
        TFrmNeuesSpiel dlg;
        const int ergebnis = Modal(dlg, [&] {
            Pfeil(dlg, true);
            Feld(dlg, 1)->setText(QStringLiteral("Jörg €"));
            Feld(dlg, 2)->setText(QStringLiteral("Ærø"));
            Starten(dlg)->click();
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        // The expected bytes are spelled out, ö as F6 and € as 80, so this line does not depend on
        // NachAnsi(). The next one compares through it.
        QCOMPARE(dlg.Spieler[0].Name, std::string("J\xF6rg \x80"));
        QCOMPARE(dlg.Spieler[1].Name, Ansi("Ærø"));
    }

    // Going from three players to two closes field 3 but keeps its text. At the start only seats 1
    // and 2 are written, so Spieler[2] keeps the name it had before.
    void wenigerSpielerBehaltenIhreFelder()
    {
        TFrmNeuesSpiel dlg;
        dlg.Spieler[2].Name = "Vorige";
        Zeige(dlg);
        Pfeil(dlg, true, 2);
        for (int n = 1; n <= 3; ++n)
            Feld(dlg, n)->setText(QStringLiteral("S%1").arg(n));
        Pfeil(dlg, false);
        QVERIFY(!Feld(dlg, 3)->isEnabled());
        QCOMPARE(Feld(dlg, 3)->text(), QStringLiteral("S3"));

        Starten(dlg)->click();
        // The dialog was shown without exec(), so its outcome is read from result().
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.AnzahlSpieler, 2);
        QCOMPARE(dlg.Spieler[0].Name, std::string("S1"));
        QCOMPARE(dlg.Spieler[1].Name, std::string("S2"));
        QCOMPARE(dlg.Spieler[2].Name, std::string("Vorige"));
    }

    // One player with a name is a complete entry, so Return in the field acts like the start
    // button.
    void enterImNamensfeldStartet()
    {
        TFrmNeuesSpiel dlg;
        const int ergebnis = Modal(dlg, [&] {
            QTest::keyClicks(Feld(dlg, 1), QStringLiteral("Anna"));
            QTest::keyClick(Feld(dlg, 1), Qt::Key_Return);
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.Spieler[0].Name, std::string("Anna"));
    }

    void escapeTutNichts()
    {
        TFrmNeuesSpiel dlg;
        bool offen = false;
        const int ergebnis = Modal(dlg, [&] {
            Feld(dlg, 1)->setText(QStringLiteral("Anna"));
            // Escape is sent to the field and then to the dialog itself, so that neither of the
            // two closes the window. Modal() closes it afterwards, which is why the result is
            // still not Accepted.
            QTest::keyClick(Feld(dlg, 1), Qt::Key_Escape);
            QTest::keyClick(&dlg, Qt::Key_Escape);
            offen = dlg.isVisible();
        });
        QVERIFY(offen);
        QVERIFY(ergebnis != QDialog::Accepted);
        QVERIFY(dlg.Spieler[0].Name.empty());
    }

    void schliessenOhneOk()
    {
        TFrmNeuesSpiel dlg;
        dlg.Spieler[0].Name = "Alt";
        const int ergebnis = Modal(dlg, [&] {
            Feld(dlg, 1)->setText(QStringLiteral("Neu"));
            dlg.close(); // the close box and Alt+F4 end here
        });
        QVERIFY(ergebnis != QDialog::Accepted);
        // Closing hands out nothing, yet the typed text stays in the field for the next showing.
        QCOMPARE(dlg.Spieler[0].Name, std::string("Alt"));
        QCOMPARE(Feld(dlg, 1)->text(), QStringLiteral("Neu"));
    }

    // Each folge is a full round: it starts at EdSp1 and ends there again. The names are object
    // names, with "Hoch" and "Runter" for the two arrows.
    void tabDurchFreieFelderStartknopfUndPfeile_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("computer");
        QTest::addColumn<QStringList>("folge");
        // Each name field is followed by its seat's computer box, and a
        // computer seat's box by its level; a person's level is no stop.
        QTest::newRow("one player") << 1 << QList<int>{}
                                    << QStringList{"EdSp1", "ChkComputer1", "BtnSpielStarten", "Hoch", "Runter", "EdSp1"};
        QTest::newRow("three players") << 3 << QList<int>{}
                                       << QStringList{"EdSp1", "ChkComputer1", "EdSp2", "ChkComputer2", "EdSp3",
                                                      "ChkComputer3", "BtnSpielStarten", "Hoch", "Runter", "EdSp1"};
        QTest::newRow("six players") << 6 << QList<int>{}
                                     << QStringList{"EdSp1", "ChkComputer1", "EdSp2", "ChkComputer2", "EdSp3",
                                                    "ChkComputer3", "EdSp4", "ChkComputer4", "EdSp5", "ChkComputer5",
                                                    "EdSp6", "ChkComputer6", "BtnSpielStarten", "Hoch", "Runter",
                                                    "EdSp1"};
        QTest::newRow("seat 2 of 3 a computer")
            << 3 << QList<int>{2}
            << QStringList{"EdSp1", "ChkComputer1", "EdSp2", "ChkComputer2", "CbStufe2", "EdSp3", "ChkComputer3",
                           "BtnSpielStarten", "Hoch", "Runter", "EdSp1"};
        // Both boxes are ticked but only one player takes part, so CbStufe1 is a stop and nothing
        // of seat 2 is.
        QTest::newRow("a computer seat past the players") << 1 << QList<int>{1, 2}
                                    << QStringList{"EdSp1", "ChkComputer1", "CbStufe1", "BtnSpielStarten", "Hoch",
                                                   "Runter", "EdSp1"};
    }

    void tabDurchFreieFelderStartknopfUndPfeile()
    {
        QFETCH(int, anzahl);
        QFETCH(QList<int>, computer);
        QFETCH(QStringList, folge);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        // Raises the count to seat n so that its box is open, ticks it and goes back down. Six
        // steps down end at 1 from any count, so the next seat and the line after the loop can
        // reckon from 1.
        for (int n : computer) {
            if (n > 1)
                Pfeil(dlg, true, n - 1);
            ComputerBox(dlg, n)->setChecked(true);
            Pfeil(dlg, false, C_MAX_SPIELER);
        }
        Pfeil(dlg, true, anzahl - 1);
        Feld(dlg, 1)->setFocus(Qt::TabFocusReason);
        QStringList gesehen{dlg.focusWidget()->objectName()};
        // Begins at 1 because the starting field is already in the list: a round of six names
        // takes five key presses.
        for (int i = 1; i < folge.size(); ++i) {
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            gesehen << dlg.focusWidget()->objectName();
        }
        QCOMPARE(gesehen, folge);
        // And back again.
        QStringList zurueck{dlg.focusWidget()->objectName()};
        // The forward round ended on EdSp1, so going backward starts there too. Turned round, the
        // list must equal folge, which shows that both directions use the same stops.
        for (int i = 1; i < folge.size(); ++i) {
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Backtab);
            zurueck << dlg.focusWidget()->objectName();
        }
        std::reverse(zurueck.begin(), zurueck.end());
        QCOMPARE(zurueck, folge);
    }

    // On a focused arrow Up and Down step within 1 to 6, Space presses the
    // arrow, Enter still starts the game; the arrows hold the number for
    // screen readers.
    void anzahlMitDerTastatur()
    {
        TFrmNeuesSpiel dlg;
        QStringList anzeigen;
        int wert = 0;
        const int ergebnis = Modal(dlg, [&] {
            Feld(dlg, 1)->setText(QStringLiteral("Anna"));
            // Field 2 is still closed at this point, but its text can be set from code. It needs a
            // name because the test ends with two players and then starts the game.
            Feld(dlg, 2)->setText(QStringLiteral("Paul"));
            QToolButton* hoch = Spin(dlg)->KnopfHoch();
            QToolButton* runter = Spin(dlg)->KnopfRunter();
            Feld(dlg, 1)->setFocus(Qt::TabFocusReason);
            // Three Tab steps lead from the name field over the computer box and the start button
            // to the upper arrow, as in the "one player" row of the Tab test.
            QTest::keyClick(Feld(dlg, 1), Qt::Key_Tab);
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dlg.focusWidget(), hoch);
            for (Qt::Key taste : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
                QTest::keyClick(hoch, taste);
                anzeigen << Anzeige(dlg);
            }
            // Six more steps from 2 would give 8; the count stops at 6.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(hoch, Qt::Key_Up);
            anzeigen << Anzeige(dlg);
            QTest::keyClick(hoch, Qt::Key_Tab);
            QCOMPARE(dlg.focusWidget(), runter);
            // Four presses of Space on the lower arrow lead from 6 to 2.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(runter, Qt::Key_Space);
            anzeigen << Anzeige(dlg);
            // Read from the lower arrow while the dialog is open, to show that the number is
            // available there to a screen reader.
            wert = QAccessible::queryAccessibleInterface(runter)->valueInterface()->currentValue().toInt();
            QTest::keyClick(runter, Qt::Key_Return);
        });
        QCOMPARE(anzeigen, (QStringList{"2", "3", "2", "6", "2"}));
        QCOMPARE(wert, 2);
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.AnzahlSpieler, 2);
    }

    // A screen reader reads a name field by its runs of text attributes:
    // whichever character it asks about, the run is the whole name, so the
    // name is read whole. Text changed through the interface passes the
    // field's check as typing does.
    void namensfeldFuerVorleser()
    {
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        QLineEdit* feld = Feld(dlg, 1);
        feld->setText(QStringLiteral("Anna"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        QVERIFY(zugang && zugang->textInterface() && zugang->editableTextInterface());
        QCOMPARE(zugang->role(), QAccessible::EditableText);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Name Spieler 1"));
        QAccessibleTextInterface* text = zugang->textInterface();
        // Asks at each of the four letters. The end of a run is exclusive, so the whole of "Anna"
        // is 0 to 4; the starting value -1 shows up if nothing is filled in.
        for (int stelle = 0; stelle < 4; ++stelle) {
            int anfang = -1;
            int ende = -1;
            text->attributes(stelle, &anfang, &ende);
            QCOMPARE(QPair(anfang, ende), QPair(0, 4));
        }

        QAccessibleEditableTextInterface* aendern = zugang->editableTextInterface();
        // The tab is refused and the exclamation mark stays, so the check works on single
        // characters and does not reject the whole insertion.
        aendern->insertText(4, QStringLiteral("\t!"));
        QCOMPARE(feld->text(), QStringLiteral("Anna!"));
        // Gives "Paul!", and deleting position 4 up to but not including 5 then removes the
        // exclamation mark.
        aendern->replaceText(0, 4, QStringLiteral("Paul"));
        aendern->deleteText(4, 5);
        QCOMPARE(feld->text(), QStringLiteral("Paul"));
        // Of the twenty letters only as many go in behind "Paul" as the length limit allows.
        aendern->insertText(4, QString(20, QLatin1Char('x')));
        QCOMPARE(feld->text().size(), C_MAX_NAMENSLAENGE);
        zugang->setText(QAccessible::Value, QStringLiteral("Ute\u0001"));
        QCOMPARE(zugang->text(QAccessible::Value), QStringLiteral("Ute"));
    }

    // Tab and Shift+Tab into a filled field select the whole name, so that
    // typing replaces it, as in any line edit, although the field selects
    // only after taking the focus (so that a screen reader hears of the
    // focus first).
    void tabWaehltDenGanzenNamen()
    {
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        QLineEdit* feld = Feld(dlg, 1);
        feld->setText(QStringLiteral("Anna"));
        // Backtab comes first and Tab second, so the field is entered once from each side.
        for (Qt::Key taste : {Qt::Key_Backtab, Qt::Key_Tab}) {
            // Leaves the field the other way, then comes back by taste.
            QTest::keyClick(feld, taste == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
            QVERIFY(!feld->hasFocus());
            QTest::keyClick(dlg.focusWidget(), taste);
            QVERIFY(feld->hasFocus());
            // Polls instead of comparing at once, because the selection is made only after the
            // focus event has been dealt with.
            QTRY_COMPARE(feld->selectedText(), QStringLiteral("Anna"));
        }
        // Relies on the selection left by the last turn of the loop: without it the field would
        // hold both names.
        QTest::keyClicks(feld, QStringLiteral("Paul"));
        QCOMPARE(feld->text(), QStringLiteral("Paul"));
    }

    // Each seat has a level box beside its computer box: named for a screen
    // reader, weakest to strongest, at the strongest at first, open only
    // while the seat is the computer's; the level chosen goes with the seat.
    void stufeJeSitz()
    {
        TFrmNeuesSpiel dlg;
        // Looks at the boxes before the dialog is first shown, so these are the settings it is
        // built with.
        for (int n = 1; n <= C_MAX_SPIELER; ++n) {
            QComboBox* box = StufenBox(dlg, n);
            QCOMPARE(box->accessibleName(), QStringLiteral("Stärke Spieler %1").arg(n));
            QStringList namen;
            for (int i = 0; i < box->count(); ++i)
                namen << box->itemText(i);
            QCOMPARE(namen, (QStringList{"Anfänger", "Fortgeschritten", "Meister"}));
            QCOMPARE(box->currentText(), QStringLiteral("Meister"));
            QVERIFY(!box->isEnabled());
            // Beside its computer box, on its line, clear of it and inside the group.
            QCOMPARE(box->parentWidget(), ComputerBox(dlg, n)->parentWidget());
            QVERIFY(box->geometry().left() > ComputerBox(dlg, n)->geometry().right());
            QCOMPARE(box->geometry().center().y(), ComputerBox(dlg, n)->geometry().center().y());
            QVERIFY(box->geometry().right() < box->parentWidget()->width());
        }
        const int ergebnis = Modal(dlg, [&] {
            Pfeil(dlg, true, 2);
            ComputerBox(dlg, 2)->setChecked(true);
            QVERIFY(StufenBox(dlg, 2)->isEnabled());
            QVERIFY(!StufenBox(dlg, 1)->isEnabled());
            // Ticking and unticking leaves seat 3 a person's again: its level box closes, and the
            // name it was given goes too.
            ComputerBox(dlg, 3)->setChecked(true);
            ComputerBox(dlg, 3)->setChecked(false);
            QVERIFY(!StufenBox(dlg, 3)->isEnabled());
            // With the keyboard, as a player chooses.
            StufenBox(dlg, 2)->setFocus(Qt::TabFocusReason);
            // Two steps up from "Meister", the last of the three entries, lead to "Anfänger", the
            // first.
            QTest::keyClick(StufenBox(dlg, 2), Qt::Key_Up);
            QTest::keyClick(StufenBox(dlg, 2), Qt::Key_Up);
            QCOMPARE(StufenBox(dlg, 2)->currentText(), QStringLiteral("Anfänger"));
            // A reader names the box by its buddy, which says the level too.
            QLabel* name = nullptr;
            // Searches by the buddy link, since that link is what ties the label to the box for a
            // screen reader.
            for (QLabel* l : dlg.findChildren<QLabel*>())
                if (l->buddy() == StufenBox(dlg, 2))
                    name = l;
            QVERIFY(name != nullptr);
            QCOMPARE(name->text(), QStringLiteral("Stärke Spieler 2: Anfänger"));
            ComputerBox(dlg, 1)->setChecked(true);
            StufenBox(dlg, 1)->setCurrentIndex(1);
            // A seat past the players has no level to choose.
            Pfeil(dlg, false, 2);
            // Taking seat 2 out of the game closes its level box although its computer box stays
            // ticked. Bringing it back opens the box again, and the result below shows that the
            // chosen level was kept.
            QVERIFY(!StufenBox(dlg, 2)->isEnabled());
            Pfeil(dlg, true, 2);
            QVERIFY(StufenBox(dlg, 2)->isEnabled());
            // Seats 1 and 2 got names when their boxes were ticked; seat 3 is a person's and its
            // field is empty, which would keep the dialog open.
            Feld(dlg, 3)->setText(QStringLiteral("Anna"));
            QTest::mouseClick(Starten(dlg), Qt::LeftButton);
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.Computer[1], true);
        // Seat 1 was set by index 1, the middle level. Seat 3 is a person's and still carries the
        // level it started with.
        QCOMPARE(dlg.Stufen[0], TStufe::Fortgeschritten);
        QCOMPARE(dlg.Stufen[1], TStufe::Anfaenger);
        QCOMPARE(dlg.Stufen[2], TStufe::Meister);
    }

    // The columns' headings stand on the line of the group box's title, at
    // the right, clear of the title and of the box's frame.
    void computerUeberschriftUeberDemRahmen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("computer") << QStringLiteral("LaComputer");
        QTest::newRow("level") << QStringLiteral("LaStufe");
    }

    void computerUeberschriftUeberDemRahmen()
    {
        QFETCH(QString, name);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        auto* gruppe = FindeControl<QGroupBox>(&dlg, QStringLiteral("GroupBox2"));
        auto* ueberschrift = FindeControl<QLabel>(&dlg, name);
        QCOMPARE(ueberschrift->parentWidget(), gruppe);
        // Filled by hand because QGroupBox::initStyleOption() is protected. Title, alignment and
        // sub-controls must match the real box, or the style would compute other rectangles than
        // the ones it draws.
        QStyleOptionGroupBox option;
        option.initFrom(gruppe);
        option.text = gruppe->title();
        option.textAlignment = gruppe->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxContents;
        // The frame's top line runs right above the contents.
        const QRect innen = gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, gruppe);
        const QRect titel = gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, gruppe);
        // Where the text is drawn, not the whole label.
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, ueberschrift->alignment(),
                                               ueberschrift->fontMetrics().boundingRect(ueberschrift->text()).size(),
                                               ueberschrift->geometry());
        // The message carries the measured positions, since a bare failure would not tell how far
        // text and frame overlap.
        QVERIFY2(text.bottom() < innen.top() - 2, qPrintable(QStringLiteral("text %1..%2, frame at %3")
                                                                 .arg(text.top()).arg(text.bottom()).arg(innen.top())));
        QVERIFY(text.left() > titel.right());
        // One pixel of difference is allowed for, as the centre of a rectangle of even height is
        // rounded.
        QVERIFY(qAbs(text.center().y() - titel.center().y()) <= 1);
        QVERIFY(ueberschrift->geometry().right() <= gruppe->width());
    }

    // Every seat is a person's until its box is ticked; the boxes of seats
    // beyond the count are off, like their name fields.
    void computerBoxenJeSitz()
    {
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        Pfeil(dlg, true, 2);
        for (int n = 1; n <= C_MAX_SPIELER; ++n) {
            QCheckBox* box = ComputerBox(dlg, n);
            QVERIFY(!box->isChecked());
            QCOMPARE(box->isEnabled(), n <= 3);
            QCOMPARE(box->accessibleName(), QStringLiteral("Spieler %1: Computer").arg(n));
            // Keeps the tick box to the right of the name field, so the two do not cover each
            // other.
            QVERIFY(box->geometry().left() >= Feld(dlg, n)->geometry().right());
        }
        // A click ticks the box and leaves the focus in the name field.
        Feld(dlg, 1)->setFocus(Qt::TabFocusReason);
        // Without a position the click would go to the middle of the widget; a check box answers
        // only where its mark and text are, so a point near the left is given.
        QTest::mouseClick(ComputerBox(dlg, 2), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(ComputerBox(dlg, 2)->isChecked());
        QCOMPARE(dlg.focusWidget(), Feld(dlg, 1));
    }

    // A row follows field 2 through three states: before the tick, with the tick, and after it is
    // taken away. In the last row the player has typed exactly the name the computer would get,
    // and it is cleared as well: the text decides, not who entered it.
    void computerNamen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("angekreuzt");
        QTest::addColumn<QString>("wiederAus");
        QTest::newRow("empty field gets the computer's name") << "" << "Computer 2" << "";
        QTest::newRow("a typed name stays") << "Eva" << "Eva" << "Eva";
        QTest::newRow("a name already given stays") << "Computer 2" << "Computer 2" << "";
    }

    // A computer seat gets a name of its own, which the players can change;
    // only the unchanged name goes again when the seat is a person's once more.
    void computerNamen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, angekreuzt);
        QFETCH(QString, wiederAus);
        TFrmNeuesSpiel dlg;
        Zeige(dlg);
        // Brings seat 2 into the game, as a player has to before using its box.
        Pfeil(dlg, true);
        Feld(dlg, 2)->setText(vorher);
        ComputerBox(dlg, 2)->setChecked(true);
        QCOMPARE(Feld(dlg, 2)->text(), angekreuzt);
        ComputerBox(dlg, 2)->setChecked(false);
        QCOMPARE(Feld(dlg, 2)->text(), wiederAus);
    }

    // The choice goes out with the names, for the chosen seats only.
    void computerPlaetzeBeimStart()
    {
        TFrmNeuesSpiel dlg;
        const int ergebnis = Modal(dlg, [&] {
            // Starts from four players, ticks seats 2, 4 and 5, then drops to three. Seat 4 was in
            // the game when it was ticked and seat 5 never was; both must come out as false.
            Pfeil(dlg, true, 3);
            for (int n : {2, 4, 5})
                ComputerBox(dlg, n)->setChecked(true);
            Pfeil(dlg, false);
            Feld(dlg, 1)->setText(QStringLiteral("Anna"));
            Feld(dlg, 3)->setText(QStringLiteral("Paul"));
            // Replaces the name given by the tick, showing that a computer seat's name can be
            // changed and is then handed out as typed.
            Feld(dlg, 2)->setText(QStringLiteral("Robo"));
            QTest::mouseClick(Starten(dlg), Qt::LeftButton);
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        QCOMPARE(dlg.AnzahlSpieler, 3);
        QCOMPARE(dlg.Spieler[1].Name, std::string("Robo"));
        // Counted from 0, so the single true at index 1 is seat 2.
        const std::array<bool, C_MAX_SPIELER> erwartet{false, true, false, false, false, false};
        QCOMPARE(dlg.Computer, erwartet);
    }
};

int main(int argc, char** argv)
{
    // The test brings its own main() so that it runs under Anwendung. The application object has
    // to exist before any widget, and the fonts are installed before the first dialog is built.
    Anwendung app(argc, argv);
    InstalliereSchriften();
    TestNeuesSpiel test;
    // qExec() returns 0 when all tests pass, which becomes the exit code of the program.
    return QTest::qExec(&test, argc, argv);
}

#include "test_neuesspiel.moc"

// The main window: its layout against the tables of the game, the state
// before the first game, start-up with missing or broken dice pictures, and
// how the score card shows a player's record.
#include "farbwerte.h"
#include "about.h"
#include "highscore.h"
#include "main.h"
#include "neuesspiel.h"
#include "plattform.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes a 32-bit number with its lowest byte first, the byte order of a bitmap header: 5600,
// which is 0x15E0, becomes E0 15 00 00. The array must already hold at least at + 4 bytes.
void Le32(QByteArray& b, int at, quint32 wert)
{
    // The cast to char keeps the low eight bits of each shifted value, so no mask is needed.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(wert >> (8 * i));
}

// Puts a bad picture in place of a good one, as art says: "muell" not a
// bitmap, "abgeschnitten" a die cut off before its last rows, "riesig" a
// thousand bytes whose header claims 5600 x 5600 pixels, "fifo" a FIFO,
// "terminal" a link to a terminal. Returns the terminal to close after the test.
int VerdirbBild(const QString& pfad, const QString& art)
{
    // The good picture is read before it is removed, because two of the cases are made by altering
    // its bytes.
    QFile datei(pfad);
    QByteArray bytes;
    if (datei.open(QIODevice::ReadOnly))
        bytes = datei.readAll();
    datei.close();
    // The name must be free first: mkfifo and symlink both fail when something already stands
    // there.
    QFile::remove(pfad);
    // The system calls below take the name as bytes in the file system's encoding. The variable
    // keeps those bytes alive while constData() points into them.
    const QByteArray name = QFile::encodeName(pfad);
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a program that simply opened the picture would hang.
    if (art == QStringLiteral("fifo")) {
        ::mkfifo(name.constData(), 0644);
        return -1;
    }
    // A terminal can be opened, but reading from it waits for input that never comes, and that is
    // another way to block the start.
    if (art == QStringLiteral("terminal")) {
        // Opens the controlling side of a new pseudo terminal; the link leads to the other side,
        // which can be opened only after grantpt and unlockpt. O_NOCTTY keeps the terminal from
        // becoming the controlling one of the test process.
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        // Without the link the case would test a missing picture instead.
        if (fd < 0 || ::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::symlink(::ptsname(fd), name.constData()) != 0)
            qFatal("cannot link %s to a terminal: %s", name.constData(), std::strerror(errno));
        // The descriptor goes back still open, because the device behind the link lasts only as
        // long as this side does. The caller closes it once the program has ended.
        return fd;
    }
    // The regular files differ only in their bytes. An art that matches none of the names would
    // write the good picture back unchanged.
    if (art == QStringLiteral("muell")) {
        bytes = "BM kein Bild";
    } else if (art == QStringLiteral("abgeschnitten")) {
        // The header stays as it was, so it promises 100 bytes more than the file now holds.
        bytes.chop(100);
    } else if (art == QStringLiteral("riesig")) {
        // The header stays in place and the rest is cut to a thousand bytes. The array must be at
        // least that long, or the file size written next would not be true.
        bytes = bytes.left(1000);
        // The file size in the header agrees with the real length, so a check of that field alone
        // does not give the picture away.
        Le32(bytes, 2, 1000);
        // Width here and height in the next line: 5600 x 5600 is 31,360,000 pixels, or about 125
        // MB at four bytes each.
        Le32(bytes, 18, 5600);
        Le32(bytes, 22, 5600);
        // Zero is allowed as the size of uncompressed pixel data, so this field does not
        // contradict the claimed width and height.
        Le32(bytes, 34, 0);
    }
    // The old name is gone, so this creates a new regular file. The same QFile can be opened again
    // because it was closed after reading.
    if (datei.open(QIODevice::WriteOnly))
        datei.write(bytes);
    return -1;
}

// Caption labels: "Arial", 16 px, bold, maroon, transparent, sized to their text.
struct Beschriftung {
    // Object name by which the test finds the label in the window.
    const char* name;
    int x, y;
    // Caption and tooltip hold umlauts as UTF-8 and go through U() before they are compared.
    const char* text;
    const char* hinweis;
};
// These captions are fixed texts: they are checked on a fresh window, and none of them may show
// the hand cursor of an entry that can be clicked.
const Beschriftung beschriftungen[] = {
    {"Label1", 24, 24, "1er", "Summe aller Einsen."},
    {"Label2", 24, 48, "2er", "Summe aller Zweien."},
    {"Label3", 24, 72, "3er", "Summe aller Dreien."},
    {"Label4", 24, 96, "4er", "Summe aller Vieren."},
    {"Label5", 24, 120, "5er", "Summe aller Fünfen."},
    {"Label6", 24, 144, "6er", "Summe aller Sechsen."},
    {"Label7", 24, 176, "Bonus (> 62)", "Wenn die oberen Summen zusammen über 62 sind, bekommen Sie dafür Bonuspunkte."},
    {"Laoo", 24, 200, "Summe oben:", "Summe der oben erreichten Punkte (ggf. mit Bonus)."},
    {"Label8", 24, 232, "3er Pasch", "Summe aller Würfel, wenn mindestens drei gleiche dabei sind."},
    {"Label9", 24, 256, "4er Pasch", "Summe aller Würfel, wenn mindestens vier gleiche dabei sind."},
    {"Label10", 24, 280, "Full House (25)", "Es müssen zwei und drei gleiche Zahlen gewürfelt werden."},
    {"Label11", 24, 304, "Kleine Straße (30)", "Würfeln Sie vier aufeinander folgende Zahlen."},
    {"Label12", 24, 328, "Große Straße (40)", "Würfeln Sie fünf aufeinander folgende Zahlen."},
    {"Label13", 24, 352, "Pentolo (50)", "Alle gewürfelten Zahlen müssen gleich sein!"},
    {"Label14", 24, 376, "Chance", "Die gewürfelte Summe wird Ihren Punkten addiert."},
    {"Label15", 24, 408, "Summe unten:", "Zeigt die Summe der unteren Einträge."},
    {"Label16", 24, 432, "Summe links:", "Zeigt die Summe aller linken Einträge."},
    {"Label18", 352, 216, "Abgezogen:", "Die gewürfelte Summe wird Ihren Punkten abgezogen!"},
    {"Label19", 352, 240, "Zufallszahl:", "Eine Zufallszahl, unabhängig von den Würfeln, wird Ihren Punkten addiert."},
    {"Label20", 352, 264, "Quersumme:", "Die 5-fache, einstellige Quersumme der gewürfelten Summe wird Ihren Punkten addiert."},
    {"Label21", 352, 288, "Gerade Zahlen:", "Die Summe aller gewürfelten, geraden Zahlen wird Ihren Punkten addiert"},
    {"Label24", 352, 312, "Ungerade Zahlen:", "Die Summe aller gewürfelten, ungeraden Zahlen wird Ihren Punkten addiert"},
    {"Label22", 352, 352, "17+4 Chance:", "Die gewürfelte Summe ist Einsatz eines 17+4 Spieles!"},
    {"Label23", 352, 376, "Bonuswürfel:", "Den Bonuswürfel können Sie aktivieren, um ein weiteres Mal Würfeln zu dürfen."},
    {"Label26", 352, 408, "Summe rechts:", "Zeigt die Summe Ihrer Punkte auf der rechten Seite."},
    {"Label27", 352, 432, "Summe gesamt:", "Zeigt die Gesamtsumme Ihrer Punkte an."},
};

// Value labels: 97 x 20, "MS Sans Serif", 16 px, blue on cream, centred, "0".
struct Wert {
    // Object name; the tests of the score card further down use the same names to look the labels
    // up.
    const char* name;
    int x, y;
    // Expected Tag() of the label: 0 to 5 for the six number rows, 3 and 4 for the two Pasch rows,
    // 0 for the others.
    int tag;
};
// The expected "0" holds for a window that has not shown a card yet. ZeigeSpielstand later turns
// open entries into "<eintragen>" or "<aktivieren>".
const Wert werte[] = {
    {"La1er", 176, 24, 0}, {"La2er", 176, 48, 1}, {"La3er", 176, 72, 2},
    {"La4er", 176, 96, 3}, {"La5er", 176, 120, 4}, {"La6er", 176, 144, 5},
    {"LaBonusOben", 176, 176, 0}, {"LaSummeOben", 176, 200, 0},
    {"La3erPasch", 176, 232, 3}, {"La4erPasch", 176, 256, 4},
    {"LaFullHouse", 176, 280, 0}, {"LaKleineStrasse", 176, 304, 0},
    {"LaGrosseStrasse", 176, 328, 0}, {"LaPentolo", 176, 352, 0},
    {"LaChance", 176, 376, 0}, {"LaSummeUnten", 176, 408, 0}, {"LaSummeLinks", 176, 432, 0},
    {"LaAbgezogen", 520, 216, 0}, {"LaZufallszahl", 520, 240, 0}, {"LaQuersumme", 520, 264, 0},
    {"LaGeradeZahlen", 520, 288, 0}, {"LaUngeradeZahlen", 520, 312, 0}, {"La17und4", 520, 352, 0},
    {"LaBonusWuerfel", 520, 376, 0}, {"LaSummeRechts", 520, 408, 0}, {"LaSummeGesamt", 520, 432, 0},
};

// Labels that show computed values and are not entries of their own. They stay blue with the arrow
// cursor even on a fresh card, where the entries are red with the hand.
const char* const summen[] = {"LaBonusOben", "LaSummeOben", "LaSummeUnten",
                              "LaSummeLinks", "LaSummeRechts", "LaSummeGesamt"};

// The remaining controls, one row each; size -1 x h: sized to the text.
struct Sonstiges {
    const char* name;
    // Compared with the exact class name from the meta object, so a derived class does not pass
    // for its base: a KlickLabel fails in a row that says QLabel.
    const char* klasse;
    // Position and size. A width of -1 marks a control sized to its text; topLeft() stays valid
    // for such a rectangle, and its height then serves as a lower limit.
    QRect rahmen;
    const char* text;
    // Null skips the font check, and with it pixel and fett; the picture labels use this.
    const char* familie;
    int pixel;
    bool fett;
    // A default QColor is invalid, which skips the colour check for that row.
    QColor farbe;
};
// Positions and texts as they stand before the first game, including the placeholder names and
// scores that the player labels carry until then.
const Sonstiges sonstige[] = {
    {"ImHintergrund", "QLabel", {0, 0, 742, 504}, "", nullptr, 0, false, {}},
    {"ImWuerfel1", "QLabel", {300, 88, 65, 65}, "", nullptr, 0, false, {}},
    {"ImWuerfel2", "QLabel", {391, 88, 65, 65}, "", nullptr, 0, false, {}},
    {"ImWuerfel3", "QLabel", {483, 88, 65, 65}, "", nullptr, 0, false, {}},
    {"ImWuerfel4", "QLabel", {574, 88, 65, 65}, "", nullptr, 0, false, {}},
    {"ImWuerfel5", "QLabel", {665, 88, 65, 65}, "", nullptr, 0, false, {}},
    {"ChkWuerfel1", "QCheckBox", {300, 154, 65, 23}, "behalten", "MS Sans Serif", 11, false, {}},
    {"ChkWuerfel2", "QCheckBox", {391, 154, 65, 23}, "behalten", "MS Sans Serif", 11, false, {}},
    {"ChkWuerfel3", "QCheckBox", {483, 154, 65, 23}, "behalten", "MS Sans Serif", 11, false, {}},
    {"ChkWuerfel4", "QCheckBox", {574, 154, 65, 23}, "behalten", "MS Sans Serif", 11, false, {}},
    {"ChkWuerfel5", "QCheckBox", {665, 154, 65, 23}, "behalten", "MS Sans Serif", 11, false, {}},
    {"BtnWuerfeln", "BildKnopf", {640, 205, 89, 36}, "Würfeln", "MS Sans Serif", 11, true, clBlack},
    {"LaVersuche", "KlickLabel", {640, 248, 89, 13}, "[3 Versuche]", "MS Sans Serif", 11, true, clGreen},
    {"LaSpieler", "KlickLabel", {304, 24, -1, 28}, "Wurfolino...", "Century Gothic", 24, true, clGreen},
    {"LaName1", "KlickLabel", {8, 488, 113, 13}, "SpielerName1: 455", "MS Sans Serif", 11, false, {}},
    {"LaName2", "KlickLabel", {128, 488, 113, 13}, "SpielerName2: 455", "MS Sans Serif", 11, false, {}},
    {"LaName3", "KlickLabel", {248, 488, 113, 13}, "SpielerName3: 455", "MS Sans Serif", 11, false, {}},
    {"LaName4", "KlickLabel", {368, 488, 113, 13}, "SpielerName4: 455", "MS Sans Serif", 11, false, {}},
    {"LaName5", "KlickLabel", {488, 488, 113, 13}, "SpielerName5: 455", "MS Sans Serif", 11, false, {}},
    {"LaName6", "KlickLabel", {608, 488, 113, 13}, "SpielerName6: 455", "MS Sans Serif", 11, false, {}},
};

// Reads the caption of a label or a button, two classes with no common text() in their base.
// Another widget gives a null string, which compares equal to an empty one, and so does a label
// that shows a picture.
QString Text(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
        return knopf->text();
    return {};
}

// Buttons paint their caption with another palette role than labels do. The active group is asked
// for because the roll button is disabled before a game, and its current colour would be the one
// for disabled text instead of the expected black.
QColor Schriftfarbe(const QWidget* w)
{
    const auto rolle = qobject_cast<const QAbstractButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
    return w->palette().color(QPalette::Active, rolle);
}

// Copies the seven dice pictures of the source tree into a folder.
void KopiereWuerfelBilder(const QString& ziel)
{
    // The pictures are named 0.bmp to 6.bmp.
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::number(i) + QStringLiteral(".bmp");
        // QFile::copy does not overwrite, so the target folder must not hold these names yet. A
        // failed check marks the test as failed and leaves this helper; the caller itself runs on.
        QVERIFY(QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + name, ziel + QLatin1Char('/') + name));
    }
}

} // namespace

// Most of the tests look at a TFrmMain built inside this process, a new one for each test and each
// data row, with the dice pictures in the current folder. The two start tests instead run the
// finished program in a temporary folder of their own and judge it by its exit code, its error
// output and the picture it leaves.
class TestHauptfenster : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    // Owned here: init() fills it and cleanup() empties it, so a pointer to a control must not be
    // kept from one test to the next.
    std::unique_ptr<TFrmMain> fenster;

    // Finds a control by object name and type. If there is none, it warns with the name and
    // returns null, so a caller should check the result before using it.
    template <class T = QWidget>
    T* Control(const char* name)
    {
        T* w = FindeControl<T>(fenster.get(), QString::fromLatin1(name));
        if (!w)
            qWarning("control %s not found", name);
        return w;
    }

    // Shorthand for the type that the score card is made of; null if the name is missing or
    // belongs to another class.
    KlickLabel* Label(const char* name) { return Control<KlickLabel>(name); }

    // Checks the three marks that change together when an entry is filled: an open one is red with
    // the hand cursor and a text in angle brackets, a filled one blue with the arrow and its
    // points. A failure ends this helper only, and the calling test goes on to its next check.
    void PruefeEintrag(const char* name, const QString& text, const QColor& farbe, Qt::CursorShape cursor)
    {
        KlickLabel* label = Label(name);
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->Schriftfarbe(), farbe);
        QCOMPARE(label->cursor().shape(), cursor);
    }

private slots:
    // Runs once, before the first init(). The folder must be current by then, because the program
    // looks for its dice pictures by bare file name in the working directory.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        KopiereWuerfelBilder(ordner.path());
        QVERIFY(QDir::setCurrent(ordner.path()));
        InstalliereSchriften();
    }

    // Runs before each data row as well, so a card shown in one row leaves nothing behind for the
    // next.
    void init() { fenster = std::make_unique<TFrmMain>(); }
    // Runs after a failed test too, so the window goes in either case.
    void cleanup() { fenster.reset(); }

    void beschriftungenMitHinweisen()
    {
        for (const Beschriftung& b : beschriftungen) {
            KlickLabel* label = Label(b.name);
            QVERIFY2(label, b.name);
            QCOMPARE(label->pos(), QPoint(b.x, b.y));
            QCOMPARE(label->text(), U(b.text));
            QCOMPARE(label->toolTip(), U(b.hinweis));
            // family() gives the name that was asked for and not the font found for it, so this
            // holds on a machine without Arial.
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pixelSize(), 16);
            QVERIFY(label->font().bold());
            QCOMPARE(label->Schriftfarbe(), clMaroon);
            QVERIFY(!label->autoFillBackground());
            // Sized to the text, 19 high as the layout's font gives it.
            QCOMPARE(label->size(), label->sizeHint());
            // One pixel either way is allowed, 18 to 20, since the height depends on the font that
            // is really used.
            QVERIFY2(qAbs(label->height() - 19) <= 1, b.name);
            QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        }
    }

    void wertfelder()
    {
        for (const Wert& w : werte) {
            KlickLabel* label = Label(w.name);
            QVERIFY2(label, w.name);
            QCOMPARE(label->geometry(), QRect(w.x, w.y, 97, 20));
            QCOMPARE(label->text(), QStringLiteral("0"));
            QVERIFY(label->toolTip().isEmpty());
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(label->font().pixelSize(), 16);
            QVERIFY(!label->font().bold());
            QCOMPARE(label->Schriftfarbe(), clBlue);
            // Without this flag the cream in the palette would be set but not painted.
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), clCream);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QCOMPARE(label->Tag(), w.tag);
            QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
            QVERIFY(label->isEnabled());
        }
    }

    void uebrigeControls()
    {
        for (const Sonstiges& s : sonstige) {
            QWidget* w = Control(s.name);
            QVERIFY2(w, s.name);
            QCOMPARE(w->metaObject()->className(), s.klasse);
            QCOMPARE(w->pos(), s.rahmen.topLeft());
            // Of the rows above, this concerns LaSpieler, whose width depends on its text and
            // font.
            if (s.rahmen.width() < 0) {
                // Sized to its text; the stand-in font is a little taller than the old one.
                QCOMPARE(w->size(), w->sizeHint());
                QVERIFY2(w->height() >= s.rahmen.height(), s.name);
            } else {
                QCOMPARE(w->size(), s.rahmen.size());
            }
            QCOMPARE(Text(w), U(s.text));
            QVERIFY2(w->toolTip().isEmpty(), s.name);
            QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
            if (s.familie) {
                QCOMPARE(w->font().family(), QString::fromLatin1(s.familie));
                QCOMPARE(w->font().pixelSize(), s.pixel);
                QCOMPARE(w->font().bold(), s.fett);
            }
            // Rows without a colour of their own leave the text in the default colour, which is
            // not checked.
            if (s.farbe.isValid())
                QCOMPARE(Schriftfarbe(w), s.farbe);
        }
        // The mask drops the vertical bits, which would otherwise make the comparison fail.
        QCOMPARE(Label("LaVersuche")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!Label("LaVersuche")->autoFillBackground());
        QVERIFY(!Label("LaSpieler")->autoFillBackground());
        for (int n = 1; n <= 5; ++n) {
            auto* box = Control<QCheckBox>(qPrintable(QStringLiteral("ChkWuerfel%1").arg(n)));
            // The box's own background, right of its caption, is cream.
            box->resize(box->size());
            // grab() paints the box into a picture without the window being on screen.
            const QImage bild = box->grab().toImage();
            // Two pixels from the right edge at half height: in a box of 65 x 23 that is the point
            // (63, 11), clear of the caption.
            QCOMPARE(bild.pixelColor(bild.width() - 2, bild.height() / 2), clCream);
        }
    }

    void hintergrundLiegtUntenUndDeckt()
    {
        const auto kinder = fenster->centralwidget->children();
        // Child widgets are stacked in list order with the first one at the bottom. Were the
        // background later in the list, it would cover the controls before it.
        QCOMPARE(kinder.first()->objectName(), QStringLiteral("ImHintergrund"));
        auto* bild = Control<QLabel>("ImHintergrund");
        QVERIFY(!bild->pixmap().isNull());
        // The picture may be larger than the area of 742 x 504 but not smaller, or a strip at the
        // edge would stay bare.
        QVERIFY(bild->pixmap().width() >= 742);
        QVERIFY(bild->pixmap().height() >= 504);
    }

    // Before a game Tab goes round the hold boxes, the roll button and the
    // player label; entries join once the dice are rolled.
    void vorDemSpielNehmenNurKaestchenKnopfUndSpielerDenFokus()
    {
        const QStringList kaestchen{"ChkWuerfel1", "ChkWuerfel2", "ChkWuerfel3", "ChkWuerfel4", "ChkWuerfel5"};
        // These seven names are the full list of Tab stops before a game; a new control that takes
        // Tab focus fails the test until it is added here.
        const QStringList tastatur = kaestchen + QStringList{"BtnWuerfeln", "LaSpieler"};
        // The search goes through all levels, so the menu bar and the menus are covered too.
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (tastatur.contains(w->objectName()))
                QVERIFY(w->focusPolicy() & Qt::TabFocus);
            else
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
        }
        // Compares the four pairs from box 1 and 2 to box 4 and 5. The focus chain also contains
        // widgets that Tab skips, so the boxes must follow each other directly, with nothing
        // between them.
        for (int i = 0; i + 1 < kaestchen.size(); ++i)
            QCOMPARE(Control(qPrintable(kaestchen[i]))->nextInFocusChain()->objectName(), kaestchen[i + 1]);
    }

    void menue()
    {
        QMenuBar* leiste = fenster->menuBar();
        QCOMPARE(leiste->objectName(), QStringLiteral("MainMenu"));
        // The order of the actions is the order on the bar, so the indexes below check the
        // position as well.
        const auto oben = leiste->actions();
        QCOMPARE(oben.size(), 3);
        QCOMPARE(oben[0]->text(), QStringLiteral("&Spiel"));
        QCOMPARE(oben[0]->menu()->objectName(), QStringLiteral("Spiel1"));
        QCOMPARE(oben[1]->objectName(), QStringLiteral("Highscore1"));
        QCOMPARE(oben[1]->text(), QStringLiteral("Highs&core"));
        QCOMPARE(oben[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        QVERIFY(!oben[1]->menu()); // a command on the bar itself
        QCOMPARE(oben[2]->text(), QStringLiteral("&Hilfe"));
        QCOMPARE(oben[2]->menu()->objectName(), QStringLiteral("hilfe1"));

        const auto spiel = oben[0]->menu()->actions();
        // The separator counts as an action: four commands and one line make five.
        QCOMPARE(spiel.size(), 5);
        QCOMPARE(spiel[0]->objectName(), QStringLiteral("NeuesSpiel1"));
        QCOMPARE(spiel[0]->text(), QStringLiteral("&Neues Spiel"));
        QCOMPARE(spiel[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        // Advice from the computer, also by the key T.
        QCOMPARE(spiel[1]->objectName(), QStringLiteral("Tipp1"));
        QCOMPARE(spiel[1]->text(), QStringLiteral("&Tipp"));
        QCOMPARE(spiel[1]->shortcut(), QKeySequence(Qt::Key_T));
        // The review of the last game, which a fresh window has not got.
        QCOMPARE(spiel[2]->objectName(), QStringLiteral("Spielanalyse1"));
        QCOMPARE(spiel[2]->text(), QStringLiteral("Spiel&analyse"));
        QVERIFY(!spiel[2]->isEnabled());
        QCOMPARE(spiel[3]->objectName(), QStringLiteral("N1"));
        QVERIFY(spiel[3]->isSeparator());
        QCOMPARE(spiel[4]->objectName(), QStringLiteral("BeendentAltF41"));
        QCOMPARE(spiel[4]->text(), QStringLiteral("B&eenden...   Alt+F4"));
        // Alt+F4 is the desktop's; the item's own key is the usual Ctrl+Q.
        QCOMPARE(spiel[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

        const auto hilfe = oben[2]->menu()->actions();
        QCOMPARE(hilfe.size(), 2);
        QCOMPARE(hilfe[0]->objectName(), QStringLiteral("Spielregeln1"));
        QCOMPARE(hilfe[0]->text(), QStringLiteral("&Spielregeln"));
        QCOMPARE(hilfe[0]->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(hilfe[1]->objectName(), QStringLiteral("About1"));
        QCOMPARE(hilfe[1]->text(), QStringLiteral("&About"));
    }

    void vorDemErstenSpiel()
    {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Wurfolino <2004-02-26a (beta)>"));
        // Nothing can be rolled until a game has been started.
        QVERIFY(!fenster->BtnWuerfeln->isEnabled());
        for (int n = 1; n <= 5; ++n) {
            // The dice labels are still empty although the pictures are loaded, as the end of this
            // test checks.
            QVERIFY(Control<QLabel>(qPrintable(QStringLiteral("ImWuerfel%1").arg(n)))->pixmap().isNull());
            QVERIFY(!Control<QCheckBox>(qPrintable(QStringLiteral("ChkWuerfel%1").arg(n)))->isChecked());
        }
        QCOMPARE(fenster->AnzahlSpieler, 0);
        QCOMPARE(fenster->AktuellerSpieler, 0);
        QVERIFY(!fenster->HaltenErlaubt);
        QVERIFY(!fenster->WarteAufWeiter);
        // The constructor has loaded the pictures already, so a bad file shows at the start and
        // not at the first roll.
        for (const QPixmap& bild : fenster->WuerfelBilder)
            QVERIFY(!bild.isNull());
    }

    void festeGroesseOhneMaximieren()
    {
        // Qt settles the menu bar's height and the place of the central area when the window is
        // shown, so the sizes are read after that.
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QCOMPARE(fenster->centralwidget->geometry().size(), QSize(742, 504));
        QCOMPARE(fenster->centralwidget->y(), fenster->menuBar()->height());
        // Equal limits are what make the size fixed; the resize to 900 x 700 below is cut back to
        // them.
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        const Qt::WindowFlags flags = fenster->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        fenster->resize(900, 700);
        QCOMPARE(fenster->centralwidget->size(), QSize(742, 504));
    }

    void beendenSchliesstDasFenster()
    {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->BeendentAltF41->trigger();
        // Closing may hide the window but must not delete it, because the test still owns it and
        // cleanup() destroys it.
        QVERIFY(!fenster->isVisible());
    }

    void frischeKarte()
    {
        TSpieler anna;
        // A player's name is kept as ANSI bytes. The umlaut shows that it survives the way into
        // the record and back onto the label.
        anna.Name = NachAnsi(QStringLiteral("Änne"));
        fenster->ZeigeSpielstand(anna);
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("Änne ist an der Reihe!"));
        for (const TEintrag& e : Eintraege) {
            // The bonus die is the entry without a place for points, marked by a negative slot,
            // and it is activated instead of filled in.
            const bool bonus = e.Slot < 0;
            PruefeEintrag(e.WertLabel, bonus ? QStringLiteral("<aktivieren>") : QStringLiteral("<eintragen>"),
                          clRed, Qt::PointingHandCursor);
        }
        for (const char* summe : summen)
            PruefeEintrag(summe, QStringLiteral("0"), clBlue, Qt::ArrowCursor);
    }

    // The line above the dice keeps its one size: a text too long for the
    // room to the window's edge is cut there, and stays whole in its
    // tooltip and for screen readers; a short one is shown as it is.
    void spielerzeileBehaeltIhreGroesse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("abgeschnitten");
        QTest::newRow("short") << QStringLiteral("Anna") << false;
        QTest::newRow("long") << QStringLiteral("Annamaria Wilhelmine von Hohenzollern") << true;
    }

    void spielerzeileBehaeltIhreGroesse()
    {
        QFETCH(QString, name);
        QFETCH(bool, abgeschnitten);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        KlickLabel* zeile = fenster->LaSpieler;
        // Kept to show that a long name does not make the font smaller.
        const QFont vorher = zeile->font();
        TSpieler spieler;
        spieler.Name = NachAnsi(name);
        fenster->ZeigeSpielstand(spieler);
        const QString text = name + QStringLiteral(" ist an der Reihe!");
        QCOMPARE(zeile->text(), text);
        QCOMPARE(zeile->font(), vorher);
        QCOMPARE(zeile->Abgeschnitten(), abgeschnitten);
        // The tooltip is there only while something is cut; a text shown whole needs none.
        QCOMPARE(zeile->toolTip(), abgeschnitten ? text : QString());
        // A screen reader gets the whole line in both cases, even where the eye sees only part of
        // it.
        QCOMPARE(QAccessible::queryAccessibleInterface(zeile)->text(QAccessible::Name), text);
        // Inside the window, and as wide as its text where it fits.
        QVERIFY(zeile->geometry().right() < fenster->ImHintergrund->geometry().right());
        if (!abgeschnitten)
            QCOMPARE(zeile->width(), zeile->sizeHint().width());

        // Back to a short text, nothing is cut and the tooltip goes.
        spieler.Name = "Bo";
        fenster->ZeigeSpielstand(spieler);
        QVERIFY(!zeile->Abgeschnitten());
        QCOMPARE(zeile->toolTip(), QString());
    }

    void gefuellteEintraege()
    {
        TSpieler s;
        // The flag decides whether an entry is filled, not the points: an entry struck with
        // nothing shows "0" and is no longer open.
        s.Belegt[3] = 1; // "4er" filled with nothing
        s.Belegt[13] = 1;
        s.Punkte[13] = -18; // "Abgezogen:"
        s.Belegt[8] = 1;
        s.Punkte[8] = 25;
        fenster->ZeigeSpielstand(s);
        PruefeEintrag("La4er", QStringLiteral("0"), clBlue, Qt::ArrowCursor);
        PruefeEintrag("LaAbgezogen", QStringLiteral("-18"), clBlue, Qt::ArrowCursor);
        PruefeEintrag("LaFullHouse", QStringLiteral("25"), clBlue, Qt::ArrowCursor);
        PruefeEintrag("La3er", QStringLiteral("<eintragen>"), clRed, Qt::PointingHandCursor);
        // The right side holds only the -18, the lower left part only the 25 of the Full House.
        // The upper part adds 0, so the left sum is 25 and the total 25 - 18 = 7.
        QCOMPARE(fenster->LaSummeRechts->text(), QStringLiteral("-18"));
        QCOMPARE(fenster->LaSummeUnten->text(), QStringLiteral("25"));
        QCOMPARE(fenster->LaSummeLinks->text(), QStringLiteral("25"));
        QCOMPARE(fenster->LaSummeGesamt->text(), QStringLiteral("7"));

        // The next card shown is fresh again: colour and cursor go back too.
        fenster->ZeigeSpielstand(TSpieler{});
        PruefeEintrag("La4er", QStringLiteral("<eintragen>"), clRed, Qt::PointingHandCursor);
        PruefeEintrag("LaAbgezogen", QStringLiteral("<eintragen>"), clRed, Qt::PointingHandCursor);
        QCOMPARE(fenster->LaSummeGesamt->text(), QStringLiteral("0"));
    }

    void bonusOben_data()
    {
        QTest::addColumn<int>("sechser");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("oben");
        // The two rows lie on either side of the limit: 45 + 17 = 62 brings no bonus, 45 + 18 = 63
        // brings 35 and makes 98.
        QTest::newRow("62") << 17 << "0" << "62";
        QTest::newRow("63") << 18 << "35" << "98";
    }

    void bonusOben()
    {
        QFETCH(int, sechser);
        QFETCH(QString, bonus);
        QFETCH(QString, oben);
        TSpieler s;
        // Three of each number, 3 x 1 up to 3 x 5.
        const int punkte[] = {3, 6, 9, 12, 15}; // 45 from 1er to 5er
        for (int i = 0; i < 5; ++i) {
            s.Punkte[i] = punkte[i];
            s.Belegt[i] = 1;
        }
        s.Punkte[5] = sechser; // not a real 6er score, but the threshold is what counts here
        s.Belegt[5] = 1;
        fenster->ZeigeSpielstand(s);
        PruefeEintrag("LaBonusOben", bonus, clBlue, Qt::ArrowCursor);
        QCOMPARE(fenster->LaSummeOben->text(), oben);
        // The lower part is empty and so is the right side, so the left sum and the total equal
        // the upper sum with its bonus.
        QCOMPARE(fenster->LaSummeLinks->text(), oben);
        QCOMPARE(fenster->LaSummeGesamt->text(), oben);
    }

    void bonusWuerfelUndUngerade_data()
    {
        QTest::addColumn<bool>("bonusBenutzt");
        QTest::addColumn<bool>("ungeradeBelegt");
        // The rows keep the two flags apart: if the card read one in place of the other, the first
        // two rows would fail.
        QTest::newRow("odd filled, bonus die open") << false << true;
        QTest::newRow("bonus die used, odd open") << true << false;
        QTest::newRow("both used") << true << true;
    }

    void bonusWuerfelUndUngerade()
    {
        QFETCH(bool, bonusBenutzt);
        QFETCH(bool, ungeradeBelegt);
        TSpieler s;
        s.Belegt[C_FLAG_BONUSWUERFEL] = bonusBenutzt;
        // Flag and points of an entry need not share an index: the odd numbers have flag 19 but
        // points 18, while the Full House above uses 8 for both.
        s.Belegt[19] = ungeradeBelegt;
        s.Punkte[18] = ungeradeBelegt ? 9 : 0;
        fenster->ZeigeSpielstand(s);
        if (bonusBenutzt)
            PruefeEintrag("LaBonusWuerfel", QStringLiteral("-"), clBlue, Qt::ArrowCursor);
        else
            PruefeEintrag("LaBonusWuerfel", QStringLiteral("<aktivieren>"), clRed, Qt::PointingHandCursor);
        if (ungeradeBelegt)
            PruefeEintrag("LaUngeradeZahlen", QStringLiteral("9"), clBlue, Qt::ArrowCursor);
        else
            PruefeEintrag("LaUngeradeZahlen", QStringLiteral("<eintragen>"), clRed, Qt::PointingHandCursor);
        // Using the bonus die adds no points, so the right sum is 9 or 0 by the odd numbers alone.
        QCOMPARE(fenster->LaSummeRechts->text(), ungeradeBelegt ? QStringLiteral("9") : QStringLiteral("0"));
    }

    void bonusWuerfelEinzelnEingetragen()
    {
        fenster->ZeigeSpielstand(TSpieler{});
        // Updates one label without redrawing the whole card. The 0 handed over must appear as
        // "-", since the bonus die has no points to show.
        fenster->ZeigeEintrag(fenster->LaBonusWuerfel, 0, true);
        PruefeEintrag("LaBonusWuerfel", QStringLiteral("-"), clBlue, Qt::ArrowCursor);
    }

    void nameMitAuszeichnungWieGetippt()
    {
        TSpieler s;
        s.Name = "<b>Anna</b>";
        fenster->ZeigeSpielstand(s);
        QCOMPARE(fenster->LaSpieler->text(), QStringLiteral("<b>Anna</b> ist an der Reihe!"));
        // With Qt's default text format the label would take the tags for markup and show a bold
        // Anna without them.
        QCOMPARE(fenster->LaSpieler->textFormat(), Qt::PlainText);
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(Label(qPrintable(QStringLiteral("LaName%1").arg(n)))->textFormat(), Qt::PlainText);
    }

    void start_data()
    {
        QTest::addColumn<QStringList>("bilder");
        // The picture to spoil; empty where files are merely missing. The column art then says
        // how, by the names that VerdirbBild knows.
        QTest::addColumn<QString>("kaputt");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung");
        const QStringList alle{"0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"};
        // Seven files are missing here, yet one message is expected, for the first: loading stops
        // at the first failure.
        QTest::newRow("no pictures") << QStringList() << QString() << QString()
                                     << U("Datei 0.bmp kann nicht geöffnet werden");
        QTest::newRow("4.bmp missing") << QStringList{"0.bmp", "1.bmp", "2.bmp", "3.bmp", "5.bmp", "6.bmp"}
                                       << QString() << QString() << U("Datei 4.bmp kann nicht geöffnet werden");
        QTest::newRow("3.bmp broken") << alle << "3.bmp" << "muell" << U("Datei 3.bmp ist kein gültiges Bild");
        // Neither may block the start: the error box comes at once.
        QTest::newRow("2.bmp a FIFO") << alle << "2.bmp" << "fifo" << U("Datei 2.bmp kann nicht geöffnet werden");
        QTest::newRow("6.bmp a link to a terminal")
            << alle << "6.bmp" << "terminal" << U("Datei 6.bmp kann nicht geöffnet werden");
        // Decoded, it would show memory that the file never filled.
        QTest::newRow("5.bmp cut off") << alle << "5.bmp" << "abgeschnitten"
                                       << U("Datei 5.bmp ist kein gültiges Bild");
        // A thousand bytes that would take over 100 MB once decoded.
        QTest::newRow("1.bmp claims 5600 x 5600") << alle << "1.bmp" << "riesig"
                                                  << U("Datei 1.bmp ist kein gültiges Bild");
    }

    // The real program in a folder of its own: one error box, no window, exit code 0.
    void start()
    {
        QFETCH(QStringList, bilder);
        QFETCH(QString, kaputt);
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        QTemporaryDir arbeit;
        for (const QString& bild : bilder)
            QVERIFY(QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + bild, arbeit.filePath(bild)));
        // Stays -1 unless the case uses a terminal, so the close at the end is skipped for the
        // others.
        int terminal = -1;
        if (!kaputt.isEmpty())
            terminal = VerdirbBild(arbeit.filePath(kaputt), art);
        QProcess programm;
        programm.setWorkingDirectory(arbeit.path());
        // Starts from the test's own environment, so library paths and the like carry over, and
        // adds to it.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Makes the program write its error boxes to the error output, where they can be read and
        // nobody has to click them away.
        umgebung.insert(QStringLiteral("WURFOLINO_TEST_FEHLER_AUF_STDERR"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(WURFOLINO_PROGRAMM), {});
        // Without a window there is no message loop: the program ends by itself.
        QVERIFY(programm.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        // Qt may write lines of its own to the same output, so only those with the mark of an
        // error box are kept.
        const QStringList boxen = QString::fromUtf8(programm.readAllStandardError())
                                      .split(QLatin1Char('\n'))
                                      .filter(QStringLiteral("Fehlerbox: "));
        // Comparing the whole list also fails on a second box, not just on a wrong text.
        QCOMPARE(boxen, QStringList{QStringLiteral("Fehlerbox: ") + meldung});
        // Not before the program has ended: closing this side earlier would take the terminal away
        // from it, and the case would test something else.
        if (terminal >= 0)
            ::close(terminal);
    }

    // Only the main window carries the game's icon; the dialogs' frames have none.
    void nurDasHauptfensterHatEinSymbol()
    {
        QVERIFY(!fenster->windowIcon().isNull());
        // An icon set on the application would pass to each window without one of its own, the
        // dialogs included.
        QVERIFY(QApplication::windowIcon().isNull());
        TFrmNeuesSpiel neuesSpiel;
        TFrmHighscore highscore;
        TFrmAbout about;
        for (QDialog* dialog : std::initializer_list<QDialog*>{&neuesSpiel, &highscore, &about}) {
            dialog->winId(); // the frame's own window, whose icon the desktop shows
            QVERIFY2(dialog->windowHandle()->icon().isNull(), qPrintable(dialog->windowTitle()));
        }
    }

    // The game has no command line: Qt's own options there change nothing,
    // while its environment variables still work (the platform comes from there).
    void startMitAllenBildernZeigtDasFenster_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("no arguments") << QStringList();
        // If Qt read these, the start would fail, as there is no platform called "keine". A normal
        // run therefore shows that they are ignored.
        QTest::newRow("Qt's options") << QStringList{"-platform", "keine", "-reverse", "-style", "keiner"};
    }

    void startMitAllenBildernZeigtDasFenster()
    {
        QFETCH(QStringList, argumente);
        QTemporaryDir arbeit;
        KopiereWuerfelBilder(arbeit.path());
        QProcess programm;
        programm.setWorkingDirectory(arbeit.path());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("WURFOLINO_TEST_FEHLER_AUF_STDERR"), QStringLiteral("1"));
        // With this set the program saves a picture of its window to the given path and ends by
        // itself, which lets the wait below succeed though the window opens.
        umgebung.insert(QStringLiteral("WURFOLINO_TEST_FOTO"), arbeit.filePath(QStringLiteral("foto.png")));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(WURFOLINO_PROGRAMM), argumente);
        QVERIFY(programm.waitForFinished(30000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        QVERIFY(!programm.readAllStandardError().contains("Fehlerbox: "));
        const QImage foto(arbeit.filePath(QStringLiteral("foto.png")));
        // The picture is as wide as the playing area but higher than its 504 pixels, because the
        // menu bar is in it too.
        QCOMPARE(foto.width(), 742);
        QVERIFY(foto.height() > 504);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the tests. The moc file
// has to be included below because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"

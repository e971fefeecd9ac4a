// The platform layer: clickable labels, masked pictures, the message dialog,
// the error box behind the event loop, a failed check of the rules, the
// dialogs' frame, what screen readers see, and the single-byte text edge.
#include "bildflaeche.h"
#include "bildknopf.h"
#include "bitmapkopf.h"
#include "dateisymbol.h"
#include "farben.h"
#include "festerdialog.h"
#include "fokusrahmen.h"
#include "klicklabel.h"
#include "leseliste.h"
#include "meldungsdialog.h"
#include "plattform.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fontconfig/fontconfig.h>


namespace {

// The rules hand over Windows-1252; the test is written in UTF-8.
std::string ansi(const char* utf8)
{
    // Goes through the platform layer's own NachAnsi, so the message tests depend on the
    // conversion that ansiUmwandlung checks by itself.
    return NachAnsi(QString::fromUtf8(utf8));
}

// What the message dialog looked like when the script answered it.
struct Gesehen {
    QString titel;
    QString text;
    QStringList knoepfe;
    // Starts at a value other than the PlainText that meldungsDialog expects, so a box that was
    // never read cannot pass for a correct one.
    Qt::TextFormat format = Qt::AutoText;
    // What a screen reader finds focused in the box.
    QStringList fokussiert;
    // What it reads for the text.
    QString vorgelesen;
};

// Walks the tree of accessible objects depth first, a parent before its children, and adds "role
// name" for whatever has the focus, the role as its number. meldungsDialog builds its expected
// entry with the same pattern.
void SammleFokussierte(QAccessibleInterface* objekt, QStringList& fokussiert)
{
    // Ends the branch where the box or one of its children has no accessible interface.
    if (!objekt)
        return;
    if (objekt->state().focused)
        fokussiert << QStringLiteral("%1 %2").arg(objekt->role()).arg(objekt->text(QAccessible::Name));
    // Goes on below a focused object too: a panel focused together with its button gives two
    // entries, and the comparison with a list of one entry fails.
    for (int n = 0; n < objekt->childCount(); ++n)
        SammleFokussierte(objekt->child(n), fokussiert);
}

// Answers the next modal message box, once it has taken the focus (at most
// about five seconds): presses the button with this caption, or, with an
// empty caption, closes the box without a button.
void BeantworteNaechsteMeldung(const QString& knopf, Gesehen& gesehen, int versuche = 500)
{
    // Call this before the message is shown, since showing it blocks in an event loop of its own,
    // and only that loop runs the timer. The first look comes at once, each of the up to 500
    // further ones 10 ms later. The caption is copied, but gesehen is held by reference and must
    // live until the box is answered.
    QTimer::singleShot(versuche == 500 ? 0 : 10, [knopf, &gesehen, versuche] {
        // The cast gives null for a modal widget of another kind as well as for none, and the
        // check below then fails the test.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // With no focus widget at all, isAncestorOf is false as well, so the wait goes on. Once
        // versuche is down to 0 the box is answered without the focus: the blocked call returns,
        // and the test fails on its comparison instead of hanging.
        if (!box->isAncestorOf(QApplication::focusWidget()) && versuche > 0) {
            BeantworteNaechsteMeldung(knopf, gesehen, versuche - 1);
            return;
        }
        // Everything is read before a button is pressed, because answering closes the box and
        // moves the focus away.
        gesehen.titel = box->windowTitle();
        gesehen.text = box->text();
        gesehen.format = box->textFormat();
        for (QAbstractButton* b : box->buttons())
            gesehen.knoepfe << b->text();
        SammleFokussierte(QAccessible::queryAccessibleInterface(box), gesehen.fokussiert);
        // qt_msgbox_label is the object name that QMessageBox gives its text label. If no label
        // has that name, vorgelesen stays empty and the comparison in the test fails.
        if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            gesehen.vorgelesen = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
        if (knopf.isEmpty()) {
            // Closes the box as Escape would, with no button clicked; the "closed" row expects
            // Antwort::Abbruch from this.
            box->reject();
            return;
        }
        // Captions are compared with their ampersand, so a test must pass "&Ja"; plain "Ja" would
        // press nothing and leave the box open.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf)
                b->click();
    });
}

// Throws out of its event handler, so that the application object's delivery of events has
// something to catch.
class Werfer : public QObject {
public:
    bool mitFehler = true;
    bool event(QEvent* e) override
    {
        // Other events take the normal way, so only the event that the test sends itself throws.
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (mitFehler)
            throw Fehler(QStringLiteral("Datei 9.bmp kann nicht geöffnet werden"));
        // An int has no base class and no message, so only a handler for everything can catch it.
        throw 42;
    }
};

// Qt creates the interface at the first query and keeps it in its cache until the object goes. The
// tests may therefore hold the pointer while the widget lives, and must not delete it.
QAccessibleInterface* Zugang(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt);
}

// The object must have an interface that offers actions; neither pointer is checked here.
bool HatDrueckAktion(QObject* objekt)
{
    return Zugang(objekt)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Little-endian fields of the pictures the tests make.
void SchreibeLE(QByteArray& b, int at, int breite, qint64 wert)
{
    // Byte i takes bits 8i to 8i+7. The cast to unsigned keeps the two's complement of negative
    // values: -65 in four bytes becomes BF FF FF FF. The bytes from at to at + breite - 1 must
    // already exist.
    for (int i = 0; i < breite; ++i)
        b[at + i] = char(quint64(wert) >> (8 * i));
}

// A bitmap file with the common 40-byte header, followed by what the test
// puts between header and pixels (palette or masks) and the pixel data; the
// header's counts are taken from these.
QByteArray Bitmap(int breite, int hoehe, int bits, int kompression, const QByteArray& zwischen,
                  const QByteArray& pixel)
{
    // 14 bytes of file header and 40 of picture header, all zero, so the fields not written below
    // stay 0.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // The pixels start right after the palette or masks: with the palette of two colours at 54 + 8
    // = 62.
    const int anfang = int(b.size() + zwischen.size());
    SchreibeLE(b, 2, 4, anfang + pixel.size());
    SchreibeLE(b, 10, 4, anfang);
    SchreibeLE(b, 14, 4, 40);
    SchreibeLE(b, 18, 4, breite);
    // A positive height means that the rows are stored from the bottom up, which is why the tests'
    // pixel data begins with the lowest row.
    SchreibeLE(b, 22, 4, hoehe);
    SchreibeLE(b, 26, 2, 1);
    SchreibeLE(b, 28, 2, bits);
    // In this field 0 means plain rows, 1 run lengths of 8 bits, 2 run lengths of 4 bits and 3 bit
    // fields with masks.
    SchreibeLE(b, 30, 4, kompression);
    SchreibeLE(b, 34, 4, pixel.size());
    // A palette entry has four bytes, so 8 bytes count as 2 colours; masks are no palette and
    // count as 0. An empty palette writes 0 too, which the format takes as the full number, 256
    // entries at 8 bits.
    SchreibeLE(b, 46, 4, bits <= 8 ? zwischen.size() / 4 : 0);
    return b + zwischen + pixel;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot that has a partner
// ending in _data once for each row of that partner's table. All share one process, so a test that
// installs a message or error function takes it out again.
class TestPlattform : public QObject {
    Q_OBJECT

private slots:
    void klickLabelZeigtTextWieGetippt()
    {
        KlickLabel label;
        // Text that looks like markup: with Qt's automatic format the label would show a bold Anna
        // and swallow the tags.
        label.setText(QStringLiteral("<b>Anna</b>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QStringLiteral("<b>Anna</b>"));
    }

    // A click comes from the mouse or from a screen reader's press action.
    void klickLabelKlicks_data()
    {
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<bool>("perAktion");
        QTest::addColumn<QPoint>("loslassen");
        QTest::addColumn<int>("klicks");
        QTest::newRow("enabled") << true << false << QPoint(5, 5) << 1;
        QTest::newRow("disabled") << false << false << QPoint(5, 5) << 0;
        // Inside the window, which is 600 wide, but far right of the label, which is 97 wide.
        QTest::newRow("released outside") << true << false << QPoint(500, 5) << 0;
        QTest::newRow("press action") << true << true << QPoint() << 1;
        QTest::newRow("press action, disabled") << false << true << QPoint() << 0;
    }

    void klickLabelKlicks()
    {
        QFETCH(bool, aktiv);
        QFETCH(bool, perAktion);
        QFETCH(QPoint, loslassen);
        QFETCH(int, klicks);
        QWidget fenster;
        fenster.resize(600, 100);
        auto* label = new KlickLabel(&fenster);
        label->setGeometry(0, 0, 97, 20);
        label->setEnabled(aktiv);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // The spy must be there before the click, as it records only what is emitted after its
        // creation.
        QSignalSpy spy(label, &KlickLabel::clicked);
        if (perAktion) {
            // A disabled label must not even offer the action. It is called all the same below, to
            // show that it does nothing.
            QCOMPARE(HatDrueckAktion(label), aktiv);
            Zugang(label)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // Queued as a click from the desktop would be.
            QCOMPARE(spy.count(), 0);
            // Delivers the queued click; without this the press action would still count 0 below.
            QCoreApplication::processEvents();
        } else {
            QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(label, Qt::LeftButton, {}, loslassen);
        }
        QCOMPARE(spy.count(), klicks);
        // The signal carries the label that was clicked. The condition keeps first() away from an
        // empty record in the rows that expect no click.
        if (klicks)
            QCOMPARE(spy.first().first().value<KlickLabel*>(), label);
    }

    void klickLabelFuerVorleser()
    {
        QWidget fenster;
        auto* label = new KlickLabel(&fenster);
        // A caption in angle brackets must reach the reader whole, not be dropped as an unknown
        // tag.
        label->setText(QStringLiteral("<eintragen>"));
        // With no accessible description set, the tooltip serves as the description; the one set
        // further down then takes its place.
        label->setToolTip(QStringLiteral("mailto:grafik@example.org"));
        QAccessibleInterface* zugang = Zugang(label);
        QCOMPARE(zugang->role(), QAccessible::StaticText);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("<eintragen>"));
        QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("mailto:grafik@example.org"));
        // A label that nobody listens to offers nothing to press.
        QVERIFY(!HatDrueckAktion(label));
        // The empty receiver is enough: being connected is what turns the label into something to
        // press. The interface fetched earlier has to notice this, as it is not queried anew.
        QObject::connect(label, &KlickLabel::clicked, label, [] {});
        QVERIFY(HatDrueckAktion(label));
        // Something listens: a button to press.
        QCOMPARE(zugang->role(), QAccessible::Button);

        // The listener is still connected here, so being a link takes precedence over being a
        // button.
        label->setLink(true);
        QCOMPARE(zugang->role(), QAccessible::Link);
        QVERIFY(zugang->state().linked);

        // The interface follows the label; the bus test sees the events.
        label->setText(QStringLiteral("12"));
        label->setAccessibleDescription(QStringLiteral("Chance, belegt"));
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("12"));
        QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("Chance, belegt"));
    }

    void leseListe()
    {
        QWidget fenster;
        auto* liste = new LeseListe(&fenster);
        // Placed away from the window's corner, so that local and screen coordinates of the lines
        // cannot be confused.
        liste->setGeometry(10, 20, 300, 200);
        liste->setAccessibleName(QStringLiteral("Die 10 Besten"));
        // Mouse events pass through to whatever lies below the list.
        QVERIFY(liste->testAttribute(Qt::WA_TransparentForMouseEvents));
        QAccessibleInterface* zugang = Zugang(liste);
        QCOMPARE(zugang->role(), QAccessible::List);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Die 10 Besten"));
        QCOMPARE(zugang->childCount(), 0);

        liste->setZeilen({QStringLiteral("1. Anna 1234"), QStringLiteral("2. Bert 99"), QStringLiteral("3. 0")});
        QCOMPARE(zugang->childCount(), 3);
        QStringList gelesen;
        for (int n = 0; n < zugang->childCount(); ++n) {
            QAccessibleInterface* zeile = zugang->child(n);
            QCOMPARE(zeile->role(), QAccessible::ListItem);
            // The very same interface object is expected, not just an equal one; going down to a
            // line and back up must end where it began.
            QCOMPARE(zeile->parent(), zugang);
            QCOMPARE(zugang->indexOfChild(zeile), n);
            // Readers work in screen coordinates, so only the corner is mapped and the size stays
            // as it is.
            QCOMPARE(zeile->rect(), QRect(liste->mapToGlobal(liste->ZeilenRechteck(n).topLeft()), liste->ZeilenRechteck(n).size()));
            // The way back from a point: the middle of a line's rectangle must lead to that line.
            QCOMPARE(zugang->childAt(zeile->rect().center().x(), zeile->rect().center().y()), zeile);
            gelesen << zeile->text(QAccessible::Name);
        }
        QCOMPARE(gelesen, (QStringList{"1. Anna 1234", "2. Bert 99", "3. 0"}));
        // Lines lie one below the other, a line of the font each.
        QCOMPARE(liste->ZeilenRechteck(1).top(), liste->ZeilenRechteck(0).bottom() + 1);
        QCOMPARE(liste->ZeilenRechteck(0).height(), liste->fontMetrics().lineSpacing());

        // A shorter list takes its last lines away.
        liste->setZeilen({QStringLiteral("1. Anna 1234"), QStringLiteral("2. Cleo 100")});
        QCOMPARE(zugang->childCount(), 2);
        QCOMPARE(zugang->child(1)->text(QAccessible::Name), QStringLiteral("2. Cleo 100"));
        // An index past the end gives null, also for a line that existed before the list became
        // shorter.
        QCOMPARE(zugang->child(2), nullptr);
    }

    // The list as the keyboard meets it in a dialog: focused as the dialog
    // opens without a frame, the arrows move the line that readers find
    // focused and framed, and Enter goes on to the dialog's default button.
    void leseListeMitTasten()
    {
        QDialog dialog;
        auto* liste = new LeseListe(&dialog);
        liste->setGeometry(10, 10, 200, 120);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setGeometry(10, 140, 80, 30);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        liste->setZeilen({QStringLiteral("1. Anna 12"), QStringLiteral("2. Bert 9"), QStringLiteral("3. leer")});
        // Set before the dialog is shown and not by Tab, so the list gets the focus but has no
        // reason to draw its frame yet.
        liste->setFocus();
        dialog.show();
        // Focus inside a window counts only once the window is active, so the checks wait for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(liste->hasFocus());
        QAccessibleInterface* zugang = Zugang(liste);
        // Collects all focused lines instead of the first one, so none or two at a time would show
        // up as well.
        const auto fokussiert = [zugang] {
            QStringList f;
            for (int n = 0; n < zugang->childCount(); ++n)
                if (zugang->child(n)->state().focused)
                    f << zugang->child(n)->text(QAccessible::Name);
            return f;
        };
        // Looks at one pixel near the left edge, at half the height of the line, where the frame's
        // side runs. It is grabbed anew at each call, so it shows the state at that moment.
        const auto rahmen = [liste](int zeile) {
            return liste->grab().toImage().pixelColor(1, liste->ZeilenRechteck(zeile).center().y()) == clFokus;
        };
        QCOMPARE(fokussiert(), QStringList{"1. Anna 12"});
        // Readers already find the first line focused while nothing is framed: the two states are
        // separate.
        QVERIFY(!rahmen(0));

        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->AktuelleZeile(), 1);
        QCOMPARE(fokussiert(), QStringList{"2. Bert 9"});
        QVERIFY(rahmen(1));
        QTest::keyClick(liste, Qt::Key_End);
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->AktuelleZeile(), 2);
        // Tab leaves it, and comes back framed.
        QTest::keyClick(liste, Qt::Key_Tab);
        QVERIFY(ok->hasFocus());
        // The current line is remembered, but it counts as focused only while the list itself has
        // the focus.
        QVERIFY(fokussiert().isEmpty());
        // The dialog has just two controls that take the focus, so Tab on the button leads round
        // to the list.
        QTest::keyClick(ok, Qt::Key_Tab);
        QVERIFY(liste->hasFocus());
        QVERIFY(rahmen(2));
        // The list must let Enter pass: it reaches the dialog, which clicks its default button,
        // and that click accepts.
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // The frame centres a dialog at every showing, also after the player moved it.
    void festerDialogBeiJedemZeigenMittig()
    {
        FesterDialog dialog;
        dialog.resize(322, 407);
        // The available area leaves out panels and docks, so this is the middle of what the player
        // can use.
        const QPoint mitte = dialog.screen()->availableGeometry().center();
        for (int zeigen = 0; zeigen < 2; ++zeigen) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Within the frame's width: the client area is centred before the frame is known.
            QVERIFY2((dialog.geometry().center() - mitte).manhattanLength() <= 10,
                     qPrintable(QStringLiteral("showing %1 at %2, %3").arg(zeigen).arg(dialog.x()).arg(dialog.y())));
            // Moved well away before hiding, so that the second showing has to centre again and
            // cannot pass with the position left from the first.
            dialog.move(mitte / 4);
            dialog.hide();
        }
    }

    // A failed check of the rules in a program with the windows: standard
    // error as before, then the error box with expression, source and line,
    // then the end.
    void pruefungInDerFehlerbox()
    {
        // The failed check ends its program, so it has to run in a process of its own and not in
        // the test's.
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Needs no display: the box exists for Qt's focus and text, but nothing appears on a
        // screen.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(PRUEFUNGSBOX), {});
        // The program answers its own box; if that did not happen it would wait on, and this limit
        // ends the wait with a failure.
        QVERIFY(p.waitForFinished(30000));
        // A program ended by abort counts as crashed, while one that returns a number from main
        // would be NormalExit.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        const QString fehler = QString::fromLocal8Bit(p.readAllStandardError());
        // Takes the line number from standard error and expects the same one in the box, so the
        // test holds when berechne.cpp gains or loses lines.
        const QRegularExpressionMatch stelle = QRegularExpression(QStringLiteral("berechne\\.cpp:(\\d+)")).match(fehler);
        QVERIFY2(stelle.hasMatch() && fehler.contains(QStringLiteral("(num==3) || (num==4)")), qPrintable(fehler));
        const QString box = QString::fromUtf8(p.readAllStandardOutput());
        // The title before the bar and the last line break come from the helper's printf,
        // everything between from the box.
        QCOMPARE(box, QStringLiteral("Wurfolino|Eine Prüfung der Spielregeln ist fehlgeschlagen:\n(num==3) || (num==4)\n"
                                     "(berechne.cpp, Zeile %1)\n\nDas Programm wird beendet.\n")
                          .arg(stelle.captured(1)));
    }

    void klickLabelFarbenUndTag()
    {
        KlickLabel label;
        // Set by name through Qt's property system, and read back through the label's own method.
        label.setProperty("Tag", 4);
        QCOMPARE(label.Tag(), 4);
        label.setSchriftfarbe(QColor(255, 0, 0));
        QCOMPARE(label.palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
        // A disabled label draws greyed, whatever colour the game gave it.
        QVERIFY(label.palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(255, 0, 0));

        // Without a colour of its own the label lets its parent show through; setting one turns on
        // the filling.
        QVERIFY(!label.autoFillBackground());
        label.setHintergrund(QColor(255, 251, 240));
        // The label has no text and no layout, so it needs a size before pixel (1, 1) exists to be
        // read.
        label.resize(20, 20);
        QVERIFY(label.autoFillBackground());
        QCOMPARE(label.grab().toImage().pixelColor(1, 1), QColor(255, 251, 240));
    }

    void klickLabelPasstSichDemTextAn()
    {
        KlickLabel label;
        // Switched on before the text is set, so that each setText has to resize the label at
        // once, with no layout or showing in between.
        label.setAutoSize(true);
        label.setText(QStringLiteral("Anna"));
        const int kurz = label.width();
        label.setText(QStringLiteral("Anna ist an der Reihe!"));
        QVERIFY(label.width() > kurz);
        QCOMPARE(label.size(), label.sizeHint());
    }

    void transparenzNimmtFarbeUntenLinks()
    {
        QImage bild(3, 2, QImage::Format_RGB32);
        bild.fill(QColor(0, 0, 255));
        bild.setPixelColor(0, 1, QColor(255, 0, 255)); // bottom-left: the see-through colour
        // Not next to the corner pixel: the colour goes wherever it occurs, not only where it
        // connects to the corner.
        bild.setPixelColor(2, 0, QColor(255, 0, 255));
        const QImage ergebnis = MitTransparenz(bild).toImage();
        QCOMPARE(qAlpha(ergebnis.pixel(0, 1)), 0);
        QCOMPARE(qAlpha(ergebnis.pixel(2, 0)), 0);
        QCOMPARE(ergebnis.pixelColor(1, 0), QColor(0, 0, 255));
        QCOMPARE(ergebnis.pixelColor(2, 1), QColor(0, 0, 255));
        // A null picture passes through as a null pixmap.
        QVERIFY(MitTransparenz(QImage()).isNull());

        // A 200 % picture stays at its logical size.
        bild.setDevicePixelRatio(2);
        const QPixmap doppelt = MitTransparenz(bild);
        QCOMPARE(doppelt.devicePixelRatio(), 2.0);
        // 3 x 2 pixels at ratio 2 are 1.5 x 1 logical units.
        QCOMPARE(doppelt.deviceIndependentSize(), QSizeF(1.5, 1));
        QCOMPARE(qAlpha(doppelt.toImage().pixel(0, 1)), 0);
    }

    // Pictures read into memory taken in one step are the pictures Qt reads,
    // whether or not they are large enough for it, and broken ones stay broken.
    void bilderWieQtSieLiest_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("abschneiden"); // bytes kept of the file, 0 for all

        QTest::newRow("large JPEG") << "gross.jpg" << QSize(300, 200) << 0;
        QTest::newRow("large PNG with alpha") << "gross.png" << QSize(200, 150) << 0;
        QTest::newRow("small PNG") << "klein.png" << QSize(20, 10) << 0;
        QTest::newRow("JPEG cut short") << "kurz.jpg" << QSize(300, 200) << 2000;
        QTest::newRow("header only") << "kopf.jpg" << QSize(300, 200) << 200;
    }

    void bilderWieQtSieLiest()
    {
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        QFETCH(int, abschneiden);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(datei);
        // Has an alpha channel, which PNG keeps and JPEG drops, so both kinds of result come up.
        QImage muster(groesse, QImage::Format_ARGB32);
        // Each channel changes with the position at its own pace, so shifted rows or swapped
        // channels would show. Alpha runs from 128 at x = 0 to 255 at x = 127 and starts again at
        // 128.
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                muster.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, (x + y) % 256, 128 + (x % 128)));
        QVERIFY(muster.save(pfad));
        if (abschneiden > 0)
            QVERIFY(QFile::resize(pfad, abschneiden));

        // Read after the cut, so for the broken files too the measure is whatever Qt makes of
        // them, not a result written down here.
        const QImage erwartet(pfad);
        QWidget fenster;
        const QImage gelesen = LadeBild(pfad, &fenster);
        // Null, format and pixels are compared in turn, so that a failure says which of them
        // differs.
        QCOMPARE(gelesen.isNull(), erwartet.isNull());
        QCOMPARE(gelesen.format(), erwartet.format());
        QCOMPARE(gelesen, erwartet);
        // The expected picture takes the same way through a QPixmap, since that step may change
        // the format.
        QCOMPARE(GeteiltesBild(pfad, &fenster).toImage(), QPixmap::fromImage(erwartet).toImage());
    }

    // A picture drawn in parts looks as the label draws it, over the whole
    // area and in the parts around controls that fill their background.
    void bildflaecheMaltWieEinLabel()
    {
        // Smaller than the window and different from pixel to pixel, so that an offset in any
        // drawn part shows up.
        QImage bild(120, 80, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
        // Builds the same window twice, so the two differ only in the label they are given.
        // setParent hands that label to the window, which deletes it.
        const auto baue = [&bild](QWidget& fenster, QLabel* flaeche) {
            fenster.resize(140, 100);
            flaeche->setParent(&fenster);
            flaeche->setGeometry(0, 0, 140, 100);
            flaeche->setPixmap(QPixmap::fromImage(bild));
            // With the margin of 3, the picture of 120 x 80 lies at 17 to 136 across and 17 to 96
            // down in the area of 140 x 100. The strips to its left and above stay empty.
            flaeche->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            flaeche->setMargin(3);
            // The first field covers the picture's top left corner, the second lies wholly inside
            // it and the third crosses its left edge. They are made after the picture's label and
            // so lie above it.
            for (const QRect& r : {QRect(10, 10, 30, 12), QRect(50, 20, 40, 30), QRect(5, 60, 120, 8)}) {
                auto* feld = new QLabel(&fenster);
                feld->setGeometry(r);
                feld->setAutoFillBackground(true);
            }
        };
        QWidget mitFlaeche;
        QWidget mitLabel;
        auto* inTeilen = new QLabel;
        // Set up before baue gives the label its picture, so pixmap, alignment and margin set
        // afterwards must be taken up as well.
        MaleBildInTeilen(inTeilen);
        baue(mitFlaeche, inTeilen);
        baue(mitLabel, new QLabel);
        QCOMPARE(mitFlaeche.grab().toImage(), mitLabel.grab().toImage());

        // A rectangle with a hole, so the area to draw falls into several parts.
        const QRegion teil = QRegion(20, 5, 90, 70) - QRegion(60, 30, 10, 10);
        QImage a(mitFlaeche.size(), QImage::Format_ARGB32_Premultiplied);
        QImage b = a;
        // The same ground under both, so untouched pixels are equal and drawing beyond the region
        // in just one of them would show.
        a.fill(Qt::black);
        b.fill(Qt::black);
        mitFlaeche.render(&a, {}, teil);
        mitLabel.render(&b, {}, teil);
        QCOMPARE(a, b);
    }

    // An icon read when drawn chooses, scales and greys its pictures as an
    // icon of added files does.
    void symbolAusDateienWieAusHinzugefuegtenDateien()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QList<std::pair<int, QString>> dateien;
        QIcon erwartet;
        for (int seite : {16, 32, 48}) {
            // The red part tells which file a picture came from: 80, 160 or 240 for the sides 16,
            // 32 and 48. The first three columns are fully transparent, so scaling and greying
            // have an edge to deal with.
            QImage bild(seite, seite, QImage::Format_ARGB32);
            for (int y = 0; y < seite; ++y)
                for (int x = 0; x < seite; ++x)
                    bild.setPixel(x, y, qRgba(seite * 5, x * 8 % 256, y * 8 % 256, x < 3 ? 0 : 255));
            const QString pfad = ordner.filePath(QStringLiteral("symbol-%1.png").arg(seite));
            QVERIFY(bild.save(pfad));
            dateien.append({seite, pfad});
            erwartet.addFile(pfad, QSize(seite, seite));
        }
        const QIcon symbol = SymbolAusDateien(dateien);
        QVERIFY(!symbol.isNull());
        QCOMPARE(symbol.availableSizes(), erwartet.availableSizes());
        // Covers the three sizes themselves, sizes between them, one below the smallest and one
        // above the largest.
        for (int seite : {8, 16, 20, 32, 40, 48, 64}) {
            for (QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                // Names size and mode in the failure message, as the data of the inner loops would
                // not show otherwise.
                const QString fall = QStringLiteral("%1 px, mode %2").arg(seite).arg(int(modus));
                QVERIFY2(symbol.actualSize(QSize(seite, seite), modus) == erwartet.actualSize(QSize(seite, seite), modus),
                         qPrintable(fall));
                QVERIFY2(symbol.pixmap(seite, modus).toImage() == erwartet.pixmap(seite, modus).toImage(),
                         qPrintable(fall));
            }
        }

        // Made before its file exists, the icon still knows its sizes, and
        // draws what the file holds when it is first drawn.
        const QString spaeter = ordner.filePath(QStringLiteral("spaeter.png"));
        // The file is still missing here, so the size can come only from the list.
        const QIcon vorher = SymbolAusDateien({{24, spaeter}});
        QCOMPARE(vorher.availableSizes(), QList<QSize>{QSize(24, 24)});
        QImage bild(24, 24, QImage::Format_ARGB32);
        bild.fill(QColor(10, 200, 30));
        QVERIFY(bild.save(spaeter));
        // The pixmap may keep another format, so it is converted back. The colour is opaque, so
        // premultiplied alpha loses nothing on the way.
        QCOMPARE(vorher.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32), bild);
    }

    void doppelName_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("doppelt");
        QTest::newRow("file") << "3.bmp" << "3@2x.bmp";
        QTest::newRow("resource") << ":/hintergrund_main.jpg" << ":/hintergrund_main@2x.jpg";
        // The first dot of the path belongs to the folder; cutting there would rename the folder.
        QTest::newRow("dot in a folder") << "/spiel.d/6.bmp" << "/spiel.d/6@2x.bmp";
        // The only dot is in the folder's name, so the search for a suffix has to stop at the last
        // slash.
        QTest::newRow("no suffix") << "/spiel.d/bild" << "/spiel.d/bild@2x";
    }

    void doppelName()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, doppelt);
        QCOMPARE(DoppelName(pfad), doppelt);
    }

    // The header check before decoding, on a real 65 x 65 die changed in one place.
    void bitmapKopf_data()
    {
        // A word naming the change and, where needed, a number after a blank; bitmapKopf takes it
        // apart and applies it.
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("the die as it is") << "" << true;
        // A negative height means rows from the top down. It is still 65 rows, so the same amount
        // of data is needed.
        QTest::newRow("rows top to bottom") << "hoehe -65" << true;
        QTest::newRow("last byte missing") << "kuerzen 1" << false;
        // Rows of 65 pixels at 24 bits have 195 bytes, filled up to 196; 65 rows make 12740, and
        // 54 bytes of headers bring the file to 12794. The size stated here is one more.
        QTest::newRow("file size beyond the bytes") << "dateigroesse 12795" << false;
        // A start at 12790 leaves 4 of the 12794 bytes for 12740 bytes of pixels.
        QTest::newRow("pixels said to start beyond the file") << "anfang 12790" << false;
        QTest::newRow("width 0") << "breite 0" << false;
        // One more than the limit of 512 that the call in bitmapKopf passes.
        QTest::newRow("wider than a die can be") << "breite 513" << false;
        QTest::newRow("7 bits a pixel") << "bits 7" << false;
        QTest::newRow("run lengths of no stated size") << "rle 0" << false;
        QTest::newRow("run lengths beyond the file") << "rle 12741" << false;
        // 12740 bytes fit the file exactly, one less than in the row above, so the size is no
        // reason to refuse it. What does not fit is run lengths with 24 bits a pixel.
        QTest::newRow("rows of 24 bits said to be run lengths") << "rle 12740" << false;
        QTest::newRow("embedded JPEG") << "kompression 4" << false;
        QTest::newRow("no bitmap") << "magie" << false;
    }

    void bitmapKopf()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, ganz);
        // WURFOLINO_QUELLEN is a string literal from the build, joined with the rest of the path
        // by the compiler.
        QFile datei(QStringLiteral(WURFOLINO_QUELLEN "/dice/0.bmp"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QByteArray b = datei.readAll();
        const QStringList teile = aenderung.split(QLatin1Char(' '));
        // value() gives an empty string where there is no second word, which becomes 0, so the
        // changes without a number need no case of their own.
        const qint64 wert = teile.value(1).toLongLong();
        const auto le = [&b](int at, int breite, qint64 v) {
            for (int i = 0; i < breite; ++i)
                b[at + i] = char(quint64(v) >> (8 * i));
        };
        const QString was = teile.value(0);
        // The offsets are those of the bitmap headers: file size at 2, start of the pixels at 10,
        // width at 18, height at 22, bits at 28, compression at 30 and size of the pixel data at
        // 34. The empty change matches no branch and leaves the die as it is.
        if (was == "hoehe") le(22, 4, wert);
        else if (was == "kuerzen") b.chop(int(wert));
        else if (was == "dateigroesse") le(2, 4, wert);
        else if (was == "anfang") le(10, 4, wert);
        else if (was == "breite") le(18, 4, wert);
        else if (was == "bits") le(28, 2, wert);
        else if (was == "kompression") le(30, 4, wert);
        else if (was == "magie") b[0] = 'X';
        else if (was == "rle") { le(30, 4, 1); le(34, 4, wert); }
        // The length is taken after the change, so the shortened file is passed as shortened.
        QCOMPARE(IstGanzeBitmap(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size()), 512),
                 ganz);
    }

    // Pictures as the game loads them: those whose pixel data fills every
    // pixel are shown as the file draws them; any other is refused before
    // the decoder could leave pixels that the file never set.
    // Rows top to bottom, r red and b blue; none: refused.
    void bitmapFuelltJedenPixel_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("zeilen");
        // Palette entries are stored as blue, green, red and a fourth byte, so 0000ff00 is red.
        const QByteArray rotBlau = QByteArray::fromHex("0000ff00" "ff000000");   // palette: 0 red, 1 blue
        // fromHex skips the blanks, which only separate the codes for the reader. A pair is a
        // count and a colour; after a count of 0, 00 ends the line, 01 ends the picture, 02 jumps
        // right and up, and a number from 3 says how many colours follow one by one.
        const auto rle8 = [&](int breite, int hoehe, const char* hex) {
            return Bitmap(breite, hoehe, 8, 1, rotBlau, QByteArray::fromHex(hex));
        };
        const auto rle4 = [&](int breite, int hoehe, const char* hex) {
            return Bitmap(breite, hoehe, 4, 2, rotBlau, QByteArray::fromHex(hex));
        };
        const QStringList keins;
        // Rows bottom to top: four blue in runs, then red and blue alternating given one by one.
        QTest::newRow("run lengths of 8 bits") << rle8(4, 2, "0401 0000 0004 00010001 0001")
                                               << QStringList{"rbrb", "bbbb"};
        // 0003 announces three colours, 00 01 00 are red, blue and red, and the next 00 fills up
        // to an even number of bytes; read as a code it would put all that follows out of step.
        QTest::newRow("8 bits given one by one, padded") << rle8(3, 1, "0003 000100 00 0000 0001")
                                                         << QStringList{"rbr"};
        // The four pixels of the only row are all set, so the missing end does no harm and the
        // picture is shown.
        QTest::newRow("8 bits without an end mark") << rle8(4, 1, "0401") << QStringList{"bbbb"};
        // Ends properly, but after 4 of the 8 pixels.
        QTest::newRow("8 bits ending early") << rle8(4, 2, "0401 0000 0001") << keins;
        // Only 2 of the 4 pixels in the upper row are given before the data stops.
        QTest::newRow("8 bits cut off") << rle8(4, 2, "0401 0000 0201") << keins;
        QTest::newRow("8 bits: a line ended early") << rle8(4, 2, "0201 0000 0401 0000 0001") << keins;
        // 0002 with 02 00 goes two to the right and none up, which passes over the last two pixels
        // of the lower row.
        QTest::newRow("8 bits: a jump within a line") << rle8(4, 2, "0201 00020200 0000 0401 0001") << keins;
        // From the second row, five up leads to row 6 of a picture that has two.
        QTest::newRow("8 bits: a jump past the picture") << rle8(4, 2, "0401 0000 00020005 0001") << keins;
        QTest::newRow("8 bits: a run past the line's end") << rle8(4, 2, "0401 0000 0501 0001") << keins;
        // Four colours are announced and two follow.
        QTest::newRow("8 bits given one by one, cut off") << rle8(4, 2, "0401 0000 0004 0001") << keins;
        // Each half byte is a pixel: 0511 gives five blue ones, and 01 01 00 gives red, blue, red,
        // blue, red and one unused half. The 00 after it fills up to an even number of bytes.
        QTest::newRow("run lengths of 4 bits") << rle4(5, 2, "0511 0000 0005 010100 00 0000 0001")
                                               << QStringList{"rbrbr", "bbbbb"};
        QTest::newRow("4 bits ending early") << rle4(4, 2, "0411 0001") << keins;
        // Four to the right in a row of four leads past its last pixel.
        QTest::newRow("4 bits: a jump past the picture") << rle4(4, 2, "0411 0000 00020400") << keins;

        // 32-bit pixels with masks for red, green and blue after the header.
        const QByteArray masken = QByteArray::fromHex("0000ff00" "00ff0000" "ff000000");
        // The masks put blue in the first byte and red in the third, so ff000000 is a blue pixel
        // and 0000ff00 a red one. The first four pixels are the lower row.
        const QByteArray pixel32 = QByteArray::fromHex("ff000000ff000000ff000000ff000000"
                                                       "0000ff00ff0000000000ff00ff000000");
        QTest::newRow("bit fields") << Bitmap(4, 2, 32, 3, masken, pixel32) << QStringList{"rbrb", "bbbb"};
        QTest::newRow("bit fields without masks") << Bitmap(4, 2, 32, 3, {}, pixel32) << keins;
        QTest::newRow("bit fields with one mask") << Bitmap(4, 2, 32, 3, masken.left(4), pixel32) << keins;
        // 1600 bytes of pixels, so that a palette read from them leaves rows unread.
        QTest::newRow("palette missing") << Bitmap(40, 40, 8, 0, {}, QByteArray(1600, '\1')) << keins;
    }

    void bitmapFuelltJedenPixel()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, zeilen);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("2.bmp"));
        QFile f(pfad);
        // The number of bytes is checked too, since a file written only in part would be refused
        // for the wrong reason.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(datei) == datei.size());
        // Closed here so that the buffered bytes are in the file before the loader opens it.
        f.close();
        if (zeilen.isEmpty()) {
            try {
                LadeBitmapDatei(pfad, 512);
                // Reached only if nothing was thrown; it leaves the test at once, before the
                // return below could end it as passed.
                QFAIL("the picture was shown");
            } catch (const Fehler& f) {
                QCOMPARE(f.Meldung(), QStringLiteral("Datei %1 ist kein gültiges Bild").arg(pfad));
            }
            // The rest reads zeilen[0], which does not exist in the rows that expect a refusal.
            return;
        }
        const QImage bild = LadeBitmapDatei(pfad, 512);
        // The expected size comes from the strings: their length is the width, their number the
        // height.
        QCOMPARE(bild.size(), QSize(int(zeilen[0].size()), int(zeilen.size())));
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                QCOMPARE(bild.pixelColor(x, y), zeilen[y][x] == QLatin1Char('r') ? QColor(Qt::red) : QColor(Qt::blue));
    }

    // The largest file a die of 65 pixels may be: a real die with bytes
    // appended passes every other check, so only this limit refuses it.
    void bitmapGroessenGrenze_data()
    {
        QTest::addColumn<qint64>("dateiGroesse");
        QTest::addColumn<bool>("gezeigt");
        // 65 * 65 * 4 + 2048 = 18948 bytes.
        QTest::newRow("at the limit") << qint64(65 * 65 * 4 + 2048) << true;
        QTest::newRow("one byte beyond") << qint64(65 * 65 * 4 + 2049) << false;
    }

    void bitmapGroessenGrenze()
    {
        QFETCH(qint64, dateiGroesse);
        QFETCH(bool, gezeigt);
        QFile wuerfel(QStringLiteral(WURFOLINO_QUELLEN "/dice/0.bmp"));
        QVERIFY(wuerfel.open(QIODevice::ReadOnly));
        QByteArray bytes = wuerfel.readAll();
        // The die has 12794 bytes, so 6154 zero bytes are added at the limit. Its header stays as
        // it was and states the smaller size.
        bytes.append(QByteArray(dateiGroesse - bytes.size(), '\0'));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("0.bmp"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        // Stays false when the loader throws, so a refusal and a wrong size both count as not
        // shown.
        bool geladen = false;
        try {
            // The limit is the die's own side here, not the 512 of the other tests, as the largest
            // file size follows from it.
            geladen = LadeBitmapDatei(pfad, 65).size() == QSize(65, 65);
        } catch (const Fehler& f) {
            QCOMPARE(f.Meldung(), QStringLiteral("Datei %1 ist kein gültiges Bild").arg(pfad));
        }
        QCOMPARE(geladen, gezeigt);
    }

    // A label's focus frame goes round its text: the label looks as it did
    // without the focus, and the frame shows on each side just outside it,
    // for a caption sized to its text and for a fixed line alike.
    void klickLabelRahmenUmDenText_data()
    {
        QTest::addColumn<bool>("angepasst");
        QTest::newRow("sized to its text") << true;
        QTest::newRow("fixed size") << false;
    }

    void klickLabelRahmenUmDenText()
    {
        QFETCH(bool, angepasst);
        QWidget fenster;
        fenster.resize(300, 80);
        // A second control to take the focus, so that the label can lose it again later.
        auto* vorher = new QPushButton(QStringLiteral("vorher"), &fenster);
        vorher->setGeometry(0, 0, 60, 20);
        auto* label = new KlickLabel(&fenster);
        label->setFocusPolicy(Qt::TabFocus);
        label->setText(QStringLiteral("Anna ist an der Reihe!"));
        if (angepasst)
            label->setAutoSize(true);
        else
            label->resize(label->sizeHint().width(), 13);
        // Away from the window's edges, so that the frame has room on all four sides.
        label->move(40, 40);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // The label's rectangle grown on each side by the frame's reach, so the outermost pixels
        // of this cut are where the frame must show.
        const QRect um = label->geometry().adjusted(-C_RAHMEN_AUSSEN, -C_RAHMEN_AUSSEN, C_RAHMEN_AUSSEN, C_RAHMEN_AUSSEN);
        // The window is grabbed, not the label, because the frame lies outside the label and would
        // be missing from the label's own picture.
        const QImage ohne = fenster.grab(um).toImage();

        label->setFocus(Qt::TabFocusReason);
        QVERIFY(label->hasFocus());
        const QImage mit = fenster.grab(um).toImage();
        const int b = C_RAHMEN_AUSSEN;
        // The inner part, without the border of b pixels, is exactly the label, and the frame must
        // not change a pixel of it.
        QCOMPARE(mit.copy(b, b, label->width(), label->height()), ohne.copy(b, b, label->width(), label->height()));
        // The middle of the left, right, upper and lower side in turn.
        const QPoint seiten[] = {{0, um.height() / 2}, {um.width() - 1, um.height() / 2},
                                 {um.width() / 2, 0}, {um.width() / 2, um.height() - 1}};
        for (const QPoint& p : seiten)
            QCOMPARE(mit.pixelColor(p), clFokus);

        // Gone with the focus, and never there for a click.
        vorher->setFocus(Qt::TabFocusReason);
        QCOMPARE(fenster.grab(um).toImage(), ohne);
        // The reason given with the focus decides: the label has the focus here as after Tab, but
        // no frame appears.
        label->setFocus(Qt::MouseFocusReason);
        QCOMPARE(fenster.grab(um).toImage(), ohne);
    }

    void bildKnopfFokusNurPerTabMitBild()
    {
        QTemporaryDir ordner;
        QImage bild(19, 19, QImage::Format_RGB32);
        bild.fill(Qt::white);
        const QString pfad = ordner.filePath(QStringLiteral("knopf.bmp"));
        QVERIFY(bild.save(pfad, "BMP"));
        BildKnopf knopf;
        knopf.setBild(pfad);
        // Tab reaches the button, while a click on it leaves the focus where it was.
        QCOMPARE(knopf.focusPolicy(), Qt::TabFocus);
        QVERIFY(!knopf.icon().isNull());
        // The icon takes the size of the picture, so the button draws it unscaled.
        QCOMPARE(knopf.iconSize(), QSize(19, 19));
    }

    void meldungsDialog_data()
    {
        // The enumerations travel as numbers, since test data of a type of its own would first
        // have to be made known to Qt's type system.
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<QString>("druecken");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("beschriftungen");
        QTest::addColumn<int>("antwort");
        const QStringList ok{QStringLiteral("OK")};
        const QStringList jaNein{QStringLiteral("&Ja"), QStringLiteral("&Nein")};
        QTest::newRow("warning") << int(MeldungsArt::Warnung) << int(Knoepfe::Ok) << "OK" << "Warnung" << ok << int(Antwort::Ok);
        QTest::newRow("information") << int(MeldungsArt::Information) << int(Knoepfe::Ok) << "OK" << "Information" << ok << int(Antwort::Ok);
        QTest::newRow("yes") << int(MeldungsArt::Bestaetigung) << int(Knoepfe::JaNein) << "&Ja" << QStringLiteral("Bestätigung") << jaNein << int(Antwort::Ja);
        QTest::newRow("no") << int(MeldungsArt::Bestaetigung) << int(Knoepfe::JaNein) << "&Nein" << QStringLiteral("Bestätigung") << jaNein << int(Antwort::Nein);
        QTest::newRow("closed") << int(MeldungsArt::Bestaetigung) << int(Knoepfe::JaNein) << "" << QStringLiteral("Bestätigung") << jaNein << int(Antwort::Abbruch);
    }

    void meldungsDialog()
    {
        QFETCH(int, art);
        QFETCH(int, knoepfe);
        QFETCH(QString, druecken);
        QFETCH(QString, titel);
        QFETCH(QStringList, beschriftungen);
        QFETCH(int, antwort);
        InstalliereMeldungsDialog();
        Gesehen gesehen;
        // Has to come first: the next call returns only once the box has been answered.
        BeantworteNaechsteMeldung(druecken, gesehen);
        const Antwort a = ZeigeMeldung(ansi("Größer als <b>21</b>!\nNoch eine Karte?"),
                                       MeldungsArt(art), Knoepfe(knoepfe));
        // Taken out before the comparisons, because a failing one leaves the function and the
        // dialog would stay installed for the tests after it.
        SetzeMeldungsFunktion({});
        QCOMPARE(int(a), antwort);
        QCOMPARE(gesehen.titel, titel);
        QCOMPARE(gesehen.text, QStringLiteral("Größer als <b>21</b>!\nNoch eine Karte?"));
        QCOMPARE(gesehen.format, Qt::PlainText);
        // Only the button that Enter presses has the focus; no panel around it.
        const QString vorgabe = QString(beschriftungen.first()).remove(QLatin1Char('&'));
        QCOMPARE(gesehen.fokussiert, QStringList{QStringLiteral("%1 %2").arg(QAccessible::Button).arg(vorgabe)});
        // The order of the buttons follows the desktop's style, so only the set of captions is
        // compared.
        beschriftungen.sort();
        gesehen.knoepfe.sort();
        QCOMPARE(gesehen.knoepfe, beschriftungen);
        // With no words set for the reader beforehand, it hears exactly what is shown.
        QCOMPARE(gesehen.vorgelesen, gesehen.text);
    }

    // Words for a screen reader before the next message's text, and only the next's.
    void meldungMitVorspann()
    {
        InstalliereMeldungsDialog();
        QStringList vorgelesen;
        // Two messages, with the words set only before the first, so that words still kept for the
        // second would show.
        for (int i = 0; i < 2; ++i) {
            if (i == 0)
                SageVorDerNaechstenMeldung(QStringLiteral("Chance: 30 Punkte eingetragen."));
            Gesehen gesehen;
            BeantworteNaechsteMeldung(QStringLiteral("OK"), gesehen);
            ZeigeMeldung(ansi("Herzlichen Glückwunsch!!!"), MeldungsArt::Information, Knoepfe::Ok);
            vorgelesen << gesehen.vorgelesen;
            // The words are for the reader alone; the visible text stays the same in both rounds.
            QCOMPARE(gesehen.text, QStringLiteral("Herzlichen Glückwunsch!!!"));
        }
        SetzeMeldungsFunktion({});
        QCOMPARE(vorgelesen, (QStringList{"Chance: 30 Punkte eingetragen. Herzlichen Glückwunsch!!!",
                                          "Herzlichen Glückwunsch!!!"}));
    }

    void fehlerAusEreignisGehtInDieFehlerbox()
    {
        QStringList texte;
        SetzeFehlerFunktion([&texte](const QString& t) { texte << t; });
        Werfer werfer;
        QEvent ereignis(QEvent::User);
        // sendEvent delivers before it returns, so the exception has been caught and its text
        // recorded when the next line runs.
        QCoreApplication::sendEvent(&werfer, &ereignis);
        werfer.mitFehler = false;
        QCoreApplication::sendEvent(&werfer, &ereignis);
        // The function refers to the local list, so it must go before the list does.
        SetzeFehlerFunktion({});
        // Our own error shows its message; anything else an empty one.
        QCOMPARE(texte, (QStringList{QStringLiteral("Datei 9.bmp kann nicht geöffnet werden"), QString()}));
    }

    void ansiUmwandlung()
    {
        const QString text = QStringLiteral("Bestätigung: Größe 5 € «ok»");
        const std::string bytes = NachAnsi(text);
        // One byte for each character, where UTF-8 would need more for the umlauts, the euro sign
        // and the quotation marks.
        QCOMPARE(bytes.size(), std::size_t(text.size()));
        QCOMPARE(static_cast<unsigned char>(bytes[4]), 0xE4u); // ä
        QCOMPARE(AusAnsi(bytes), text);
        // Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1, which has control
        // characters there.
        QCOMPARE(AusAnsi(std::string("\x80\x9f", 2)), QStringLiteral("€Ÿ"));

        QVERIFY(IstAnsiDarstellbar(QChar(u'ä')));
        QVERIFY(IstAnsiDarstellbar(QChar(u'€')));
        // Encoders commonly put a question mark for what they cannot represent, so a real one must
        // not be taken for such a failure.
        QVERIFY(IstAnsiDarstellbar(QChar(u'?')));
        QVERIFY(!IstAnsiDarstellbar(QChar(u'Ł')));
        QVERIFY(!IstAnsiDarstellbar(QChar(u'中')));
    }

    // Fontconfig knows each layout name as a further name of its free
    // family, so that Qt finds it without searching every font.
    void ersatznamenBeiFontconfig()
    {
        InstalliereSchriften();
        const struct {
            const char* name;
            const char* ersatz;
        } faelle[] = {{"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
                      {"Courier New", "Liberation Mono"},   {"Century Gothic", "URW Gothic"},
                      {"Impact", "Roboto Condensed"}};
        for (const auto& fall : faelle) {
            FcPattern* muster = FcPatternCreate();
            // The pattern asks for the layout name, while the list below returns the families of
            // the fonts that answer to it.
            FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(fall.name));
            FcObjectSet* felder = FcObjectSetBuild(FC_FAMILY, nullptr);
            FcFontSet* schriften = FcFontList(nullptr, muster, felder);
            // A system that has the original font too lists it beside ours.
            bool gefunden = false;
            // The list may be null, in which case the name counts as not found.
            for (int i = 0; schriften != nullptr && i < schriften->nfont; ++i) {
                FcChar8* familie = nullptr;
                // The name belongs to the font set, so it is compared before the set is destroyed
                // and is not freed itself.
                if (FcPatternGetString(schriften->fonts[i], FC_FAMILY, 0, &familie) == FcResultMatch)
                    gefunden = gefunden || QByteArray(reinterpret_cast<char*>(familie)) == fall.ersatz;
            }
            if (schriften != nullptr)
                FcFontSetDestroy(schriften);
            FcObjectSetDestroy(felder);
            FcPatternDestroy(muster);
            // Checked only after everything is freed, as a failure returns from the function at
            // once.
            QVERIFY2(gefunden, fall.name);
        }
    }

    void schriftenUndPixelgroessen()
    {
        InstalliereSchriften();
        // QFontInfo names the font that Qt really uses, where QFont would only repeat the name
        // asked for.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
        QWidget fenster;
        fenster.setFont(QFont(QStringLiteral("MS Sans Serif")));
        fenster.setProperty(C_PIXELGROESSE, 11);
        auto* kind = new QLabel(&fenster);
        auto* titel = new QLabel(&fenster);
        titel->setFont(QFont(QStringLiteral("Impact")));
        titel->setProperty(C_PIXELGROESSE, 37);
        // Runs after the properties are set, as it turns them into font sizes; the label kind has
        // none of its own.
        WendePixelgroessenAn(&fenster);
        QCOMPARE(fenster.font().pixelSize(), 11);
        QCOMPARE(kind->font().pixelSize(), 11); // inherited from the window
        QCOMPARE(titel->font().pixelSize(), 37);
        // The font still asks for Impact; only the lookup below leads to the substitute.
        QCOMPARE(titel->font().family(), QStringLiteral("Impact"));
        QCOMPARE(QFontInfo(titel->font()).family(), QStringLiteral("Roboto Condensed"));
        // Nothing here asks for bold, so the weight comes with the substitute for Impact.
        QCOMPARE(QFontInfo(titel->font()).styleName(), QStringLiteral("Bold"));
    }
};

// Written out in place of Qt's QTEST_MAIN, which would create a plain QApplication.
int main(int argc, char** argv)
{
    // The game's own application object, so that errors inside events reach the box.
    Anwendung app(argc, argv);
    TestPlattform test;
    // The result becomes the exit code and is 0 only if no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_plattform.moc"

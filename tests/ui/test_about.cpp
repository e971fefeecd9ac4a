// The About dialog: texts and their places, the version, and the three links
// that colour under the mouse and hand their target to the desktop.
#include "about.h"
#include "farbwerte.h"
#include "plattform.h"

#include <QEnterEvent>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Every text label besides the title: "MS Sans Serif", 13 px, bold, sized to
// its text; a link also underlined, with the hand and its target as hint.
struct Text {
    // Object name by which Label() finds the control in the dialog.
    const char* name;
    int x, y;
    // UTF-8, so comparisons go through U().
    const char* text;
    bool wert;          // value column in green, else a caption in navy
    const char* ziel;   // link target, or nullptr
};
const Text texte[] = {
    {"Label1", 80, 120, "Version:", false, nullptr},
    {"LaVersion", 248, 120, "2004-02-23b", true, nullptr},
    {"Label2", 80, 152, "Programmierebene:", false, nullptr},
    {"Label4", 248, 152, "C++20 mit Qt 6", true, nullptr},
    {"Label5", 80, 208, "Autor:", false, nullptr},
    {"Label6", 248, 208, "Das Wurfolino-Team", true, nullptr},
    {"Label7", 80, 232, "Internet:", false, nullptr},
    {"Label8", 248, 232, "wurfolino.example.org", true, "https://wurfolino.example.org/"},
    {"Label9", 80, 256, "E-Mail:", false, nullptr},
    {"Label10", 248, 256, "wurfolino@example.org", true, "mailto:wurfolino@example.org?subject=Wurfolino"},
    {"Label11", 80, 288, "Besonderen Dank an:", false, nullptr},
    {"Label12", 248, 288, "Wurfolino-Grafikwerkstatt", true, nullptr},
    {"Label13", 80, 304, "für die tollen Grafiken ", false, nullptr},
    {"Label14", 80, 320, "in diesem Programm!", false, nullptr},
    {"Label15", 80, 344, "E-Mail:", false, nullptr},
    {"Label16", 248, 344, "grafik@example.org", true, "mailto:grafik@example.org"},
};

void SendeEnter(QWidget* w)
{
    // Qt wants the position three times: in the widget, in its window and on the screen. The event
    // is delivered directly, so the real mouse pointer plays no part.
    QEnterEvent ereignis(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &ereignis);
}

void SendeLeave(QWidget* w)
{
    QEvent ereignis(QEvent::Leave);
    QCoreApplication::sendEvent(w, &ereignis);
}

} // namespace

// Each test gets a new dialog from init(), with a link opener that records the targets instead of
// starting a program. The table above drives the tests of texts, colours and clicks, so a label
// added there is covered by all three.
class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmAbout> dialog;
    // Targets handed to the link opener, in the order of the clicks; emptied before each test.
    QList<QUrl> geoeffnet;

    // Callers check the result before using it, so that a missing label fails with its name.
    KlickLabel* Label(const char* name)
    {
        return FindeControl<KlickLabel>(dialog.get(), QString::fromLatin1(name));
    }

private slots:
    // Runs once before the first dialog is built, since the tests compare font families and sizes
    // that follow from the font.
    void initTestCase() { InstalliereSchriften(); }

    void init()
    {
        geoeffnet.clear();
        // The desktop has no program for the link: the answer goes unread.
        SetzeLinkOeffner([this](const QUrl& ziel) {
            geoeffnet << ziel;
            return false;
        });
        dialog = std::make_unique<TFrmAbout>();
    }

    // The dialog goes first, then the opener, which holds a pointer to this object.
    void cleanup()
    {
        dialog.reset();
        SetzeLinkOeffner({});
    }

    void fenster()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("About"));
        QCOMPARE(dialog->size(), QSize(483, 472));
        // Equal minimum and maximum mean that the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(dialog->LaHighscoreTitel->text(), QStringLiteral("Wurfolino"));
        QCOMPARE(dialog->LaHighscoreTitel->geometry(), QRect(48, 40, 385, 45));
        QCOMPARE(dialog->LaHighscoreTitel->font().family(), QStringLiteral("Impact"));
        QCOMPARE(dialog->LaHighscoreTitel->font().pixelSize(), 37);
        QCOMPARE(dialog->LaHighscoreTitel->Schriftfarbe(), clNavy);
        // The stand-in font must not cut the title.
        QVERIFY(dialog->LaHighscoreTitel->sizeHint().width() <= 385);

        QCOMPARE(dialog->Bevel1->geometry(), QRect(56, 104, 369, 81));
        QCOMPARE(dialog->Bevel2->geometry(), QRect(56, 192, 369, 185));
        for (QFrame* rahmen : {dialog->Bevel1, dialog->Bevel2})
            QCOMPARE(rahmen->frameShadow(), QFrame::Sunken);

        QCOMPARE(dialog->BitBtn1->text(), QStringLiteral("OK"));
        QVERIFY(dialog->BitBtn1->isDefault());
        // Centred in the width of the dialog: (483 - 121) / 2 = 181.
        QCOMPARE(dialog->BitBtn1->geometry(), QRect(181, 424, 121, 33));
    }

    void texteUndOrte()
    {
        for (const Text& t : texte) {
            KlickLabel* label = Label(t.name);
            QVERIFY2(label, t.name);
            QCOMPARE(label->pos(), QPoint(t.x, t.y));
            QCOMPARE(label->text(), U(t.text));
            // The label is exactly as large as its text needs, so a changed text or font must
            // change its size too.
            QCOMPARE(label->size(), label->sizeHint());
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->font().bold());
            QCOMPARE(label->Schriftfarbe(), t.wert ? clGreen : clNavy);
            const bool link = t.ziel != nullptr;
            QCOMPARE(label->font().underline(), link);
            QCOMPARE(label->toolTip(), link ? U(t.ziel) : QString());
            QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
            // Value texts stay inside their frame.
            if (t.wert)
                QVERIFY2(label->geometry().right() < dialog->Bevel1->geometry().right(), t.name);
        }
        // No other control shows a hint.
        int mitHinweis = 0;
        for (const QWidget* w : dialog->findChildren<QWidget*>())
            mitHinweis += w->toolTip().isEmpty() ? 0 : 1;
        // The three are the table's entries with a target: Label8, Label10 and Label16.
        QCOMPARE(mitHinweis, 3);
    }

    void linkFarbenFolgenDerMaus()
    {
        for (const Text& t : texte) {
            if (!t.wert)
                continue;
            KlickLabel* label = Label(t.name);
            QVERIFY2(label, t.name);
            // A value without a target stays green under the mouse; only links turn red.
            const QColor unterDerMaus = t.ziel ? clRed : clGreen;
            SendeEnter(label);
            QCOMPARE(label->Schriftfarbe(), unterDerMaus);
            // A link keeps its colour until the mouse leaves.
            SendeEnter(dialog->Label1);
            QCOMPARE(label->Schriftfarbe(), unterDerMaus);
            QCOMPARE(dialog->Label1->Schriftfarbe(), clNavy);
            SendeLeave(label);
            QCOMPARE(label->Schriftfarbe(), clGreen);
        }
    }

    void klickOeffnetDasZiel()
    {
        // The clicks are meant for a visible window, so the test waits until it is on screen.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QList<QUrl> erwartet;
        for (const Text& t : texte) {
            KlickLabel* label = Label(t.name);
            QVERIFY2(label, t.name);
            // Labels without a target are clicked as well. They must add nothing, or the recorded
            // list would differ from the expected one.
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
            if (t.ziel)
                erwartet << QUrl(U(t.ziel));
        }
        QCOMPARE(geoeffnet, erwartet);
        // Index 1 is Label10, the second link in the table. Its subject must reach the opener
        // along with the address; value() gives an empty URL instead of failing if the list is too
        // short.
        QCOMPARE(geoeffnet.value(1).toString(), QStringLiteral("mailto:wurfolino@example.org?subject=Wurfolino"));
        // A failed opening changes nothing: the dialog stays open as it was.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Label10->text(), QStringLiteral("wurfolino@example.org"));
    }

    void schliessen_data()
    {
        QTest::addColumn<int>("taste");
        // Whether the dialog is still open after the key: Escape leaves it open, Return closes it
        // through the default button.
        QTest::addColumn<bool>("offen");
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false;
    }

    void schliessen()
    {
        QFETCH(int, taste);
        QFETCH(bool, offen);
        bool nochOffen = false;
        // exec() blocks until the dialog closes, so the key press is queued beforehand and runs
        // inside its event loop. If the key leaves the dialog open, the click on OK ends it;
        // without that click the Escape row would never return.
        QTimer::singleShot(0, dialog.get(), [&] {
            QTest::keyClick(dialog.get(), Qt::Key(taste));
            nochOffen = dialog->isVisible();
            if (nochOffen)
                dialog->BitBtn1->click();
        });
        // Both rows end with Accepted, by Return or by the click on OK. The variables captured by
        // reference are still alive, because the timer fires before exec() returns.
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(nochOffen, offen);
        // Every showing shows the same texts.
        QCOMPARE(dialog->LaVersion->text(), QStringLiteral("2004-02-23b"));
    }
};

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(TestAbout)
#include "test_about.moc"

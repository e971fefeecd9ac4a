// The keys of the menu commands: each opens what its menu item opens, Ctrl+Q
// closes the window, none of them does anything while a dialog is open, and
// the rules window closes by OK, Enter and Escape.
#include "test_spiel_tisch.h"

#include "spielregeln.h"

#include <QMessageBox>
#include <QTextBrowser>

namespace {

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers mit;
};

} // namespace

Q_DECLARE_METATYPE(Taste)

class TestBefehlstasten : public SpielTisch {
    Q_OBJECT

    std::unique_ptr<TFrmSpielregeln> regeln;

    QDialog* Dialog(const QString& name)
    {
        if (name == QLatin1String("neuesSpiel"))
            return neuesSpiel.get();
        if (name == QLatin1String("highscore"))
            return highscore.get();
        if (name == QLatin1String("about"))
            return about.get();
        return regeln.get();
    }

    // A key pressed where the focus is, as a player presses it.
    static void Druecke(const Taste& t)
    {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(ziel);
        QTest::keyClick(ziel, t.taste, t.mit);
    }

private slots:
    void initTestCase() { InstalliereSchriften(); }
    void init()
    {
        Aufbauen();
        regeln = std::make_unique<TFrmSpielregeln>();
        ZeigeSpielregelnBei(fenster->Spielregeln1, [this] { return regeln.get(); });
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    void cleanup()
    {
        regeln.reset();
        Abbauen();
    }

    void tasteOeffnetIhrenDialog_data()
    {
        QTest::addColumn<Taste>("taste");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ctrl+N new game") << Taste{Qt::Key_N, Qt::ControlModifier} << QStringLiteral("neuesSpiel");
        QTest::newRow("Ctrl+H list") << Taste{Qt::Key_H, Qt::ControlModifier} << QStringLiteral("highscore");
        QTest::newRow("F1 rules") << Taste{Qt::Key_F1, Qt::NoModifier} << QStringLiteral("regeln");
    }

    // Wherever the focus rests in the main window: on the player label after
    // a roll as well as before any game.
    void tasteOeffnetIhrenDialog()
    {
        QFETCH(Taste, taste);
        QFETCH(QString, dialog);
        for (bool imSpiel : {false, true}) {
            if (imSpiel) {
                StarteSpiel({QStringLiteral("Anna")});
                fenster->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
                Wuerfle({1, 2, 3, 4, 5});
            }
            const QStringList vorher = Zustand();
            bool gesehen = false;
            BeiModal(Dialog(dialog), {}, &gesehen);
            Druecke(taste);
            QTRY_VERIFY2(gesehen, imSpiel ? "in a game" : "before a game");
            // Showing a dialog changes nothing of the game.
            QCOMPARE(Zustand(), vorher);
        }
    }

    void strgQSchliesstDasFenster()
    {
        Druecke({Qt::Key_Q, Qt::ControlModifier});
        QVERIFY(!fenster->isVisible());
    }

    // Under each dialog, each key: the dialog stays the one that is open,
    // no other opens after it, and the main window stays.
    void tastenRuhenUnterEinemDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<Taste>("taste");
        for (const char* dialog : {"neuesSpiel", "highscore", "about", "regeln"}) {
            for (const auto& [name, taste] : {std::pair{"Ctrl+N", Taste{Qt::Key_N, Qt::ControlModifier}},
                                             std::pair{"Ctrl+H", Taste{Qt::Key_H, Qt::ControlModifier}},
                                             std::pair{"F1", Taste{Qt::Key_F1, Qt::NoModifier}},
                                             std::pair{"Ctrl+Q", Taste{Qt::Key_Q, Qt::ControlModifier}}})
                QTest::addRow("%s under %s", name, dialog) << QString::fromLatin1(dialog) << taste;
        }
    }

    void tastenRuhenUnterEinemDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(Taste, taste);
        QDialog* offen = Dialog(dialog);
        // Any other window that a key would open is noted and closed again.
        QStringList fremd;
        QTimer wache;
        connect(&wache, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != offen) {
                fremd << modal->objectName();
                modal->close();
            }
        });
        wache.start(5);
        bool gesehen = false;
        BeiModal(
            offen,
            [&] {
                Druecke(taste);
                // What the key queued runs now, in the dialog's own loop.
                QCoreApplication::processEvents();
            },
            &gesehen);
        if (dialog == QLatin1String("regeln"))
            Waehle(fenster->Spielregeln1);
        else if (dialog == QLatin1String("neuesSpiel"))
            Waehle(fenster->NeuesSpiel1);
        else if (dialog == QLatin1String("highscore"))
            Waehle(fenster->Highscore1);
        else
            Waehle(fenster->About1);
        QTRY_VERIFY(gesehen);
        QCOMPARE(fremd, QStringList());
        QVERIFY(fenster->isVisible());
    }

    void regelnSchliessen_data()
    {
        QTest::addColumn<Taste>("taste");
        QTest::newRow("Escape") << Taste{Qt::Key_Escape, Qt::NoModifier};
        QTest::newRow("Enter") << Taste{Qt::Key_Return, Qt::NoModifier};
        QTest::newRow("OK") << Taste{Qt::Key_unknown, Qt::NoModifier};
    }

    void regelnSchliessen()
    {
        QFETCH(Taste, taste);
        bool offenMitFokusImText = false;
        bool zu = false;
        QTimer::singleShot(0, regeln.get(), [&] {
            offenMitFokusImText =
                QApplication::activeModalWidget() == regeln.get() && regeln->focusWidget() == regeln->TxRegeln;
            if (taste.taste == Qt::Key_unknown)
                QTest::mouseClick(regeln->BtnOk, Qt::LeftButton);
            else
                QTest::keyClick(regeln->focusWidget(), taste.taste, taste.mit);
            zu = !regeln->isVisible();
            if (!zu)
                regeln->close();
        });
        Waehle(fenster->Spielregeln1);
        QVERIFY(offenMitFokusImText);
        QVERIFY(zu);
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    TestBefehlstasten test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_befehlstasten.moc"

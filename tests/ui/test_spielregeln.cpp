// The rules window says what the man page says: its sections on the computer,
// the rules and the keys, word for word as groff sets them, in German and in
// English, and a screen reader finds them as text it can read line by line.
#include "plattform.h"
#include "schriften.h"
#include "spielregeln.h"
#include "sprache.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

namespace {

QString Einfach(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The named sections of a man page as groff sets it for a terminal, without
// line breaks, hyphenation or bold: a section's heading is a line that
// starts in the first column.
QString GesetzteAbschnitte(const QString& seite, const QStringList& abschnitte)
{
    QProcess groff;
    groff.start(QStringLiteral(GROFF), {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-P-c"),
                                        QStringLiteral("-P-b"), QStringLiteral("-P-u"), QStringLiteral("-rLL=1000n"),
                                        QStringLiteral("-rHY=0"), seite});
    if (!groff.waitForFinished(60000) || groff.exitCode() != 0)
        return QStringLiteral("groff failed: ") + QString::fromUtf8(groff.readAllStandardError());
    QStringList gewaehlt;
    bool drin = false;
    for (const QString& zeile : QString::fromUtf8(groff.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!zeile.isEmpty() && !zeile.front().isSpace())
            drin = abschnitte.contains(zeile.trimmed());
        if (drin)
            gewaehlt << zeile;
    }
    return Einfach(gewaehlt.join(QLatin1Char(' ')));
}

} // namespace

class TestSpielregeln : public QObject {
    Q_OBJECT

private slots:
    // German, whatever the machine's locale, unless a case asks for English.
    void initTestCase()
    {
        InstalliereSchriften();
        cleanup();
    }
    void cleanup()
    {
        qputenv("LANGUAGE", "de");
        InstalliereUebersetzung(QStringLiteral("wurfolino"));
    }

    void wieDieHandbuchseite_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QStringList>("abschnitte");
        QTest::addColumn<QString>("titel");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("wurfolino.de.6")
                                << QStringList{"GEGEN DEN COMPUTER", "SPIELREGELN", "TASTATUR"} << QStringLiteral("Spielregeln");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("wurfolino.6")
                                 << QStringList{"AGAINST THE COMPUTER", "RULES", "KEYBOARD"} << QStringLiteral("Rules");
    }

    void wieDieHandbuchseite()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, seite);
        QFETCH(QStringList, abschnitte);
        QFETCH(QString, titel);
        qputenv("LANGUAGE", sprache.toLatin1());
        // German is the source: no translation is installed for it.
        QCOMPARE(InstalliereUebersetzung(QStringLiteral("wurfolino")), sprache == QLatin1String("de") ? QString() : sprache);
        TFrmSpielregeln regeln;
        QCOMPARE(regeln.windowTitle(), titel);

        const QString erwartet = GesetzteAbschnitte(QStringLiteral(WURFOLINO_QUELLEN "/data/") + seite, abschnitte);
        QVERIFY2(erwartet.startsWith(abschnitte.first()), qPrintable(erwartet.left(200)));
        QCOMPARE(Einfach(regeln.Absaetze().join(QLatin1Char(' '))), erwartet);
        // What the eye reads is that text too.
        QCOMPARE(Einfach(regeln.TxRegeln->toPlainText()), erwartet);
    }

    // A screen reader gets the text through the text interface, line by
    // line as the window sets it, and the caret that the arrows move.
    void zeilenFuerVorleser()
    {
        TFrmSpielregeln regeln;
        regeln.show();
        QVERIFY(QTest::qWaitForWindowExposed(&regeln));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(regeln.TxRegeln);
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Spielregeln"));
        QVERIFY(text->state().readOnly);
        QAccessibleTextInterface* zeilen = text->textInterface();
        QVERIFY(zeilen);
        int anfang = -1;
        int ende = -1;
        const QString ersteZeile = zeilen->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(Einfach(ersteZeile), QStringLiteral("GEGEN DEN COMPUTER"));
        QCOMPARE(zeilen->cursorPosition(), 0);
        QVERIFY(regeln.TxRegeln->hasFocus());
        QTest::keyClick(regeln.TxRegeln, Qt::Key_Down);
        const int zweite = zeilen->cursorPosition();
        QVERIFY(zweite >= ende);
        const QString zweiteZeile = zeilen->textAtOffset(zweite, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(Einfach(zweiteZeile), QStringLiteral("Computerplätze"));
        // A click never takes the focus away from where the keyboard left it.
        QCOMPARE(regeln.TxRegeln->focusPolicy(), Qt::TabFocus);
        QCOMPARE(regeln.BtnOk->focusPolicy(), Qt::TabFocus);
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    TestSpielregeln test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spielregeln.moc"

// A rule called with a refused argument stops the program and names the
// failed check, the source and the line.
#include <QtTest>

// Starts a separate program for each row, because the expected abort would take the test itself
// down. The row's word goes in as the argument; the exit status and the error output are then
// compared with the row's check text.
class TestPruefungen : public QObject {
    Q_OBJECT
private slots:
    void pruefungBeendetProgramm_data();
    void pruefungBeendetProgramm();
};

void TestPruefungen::pruefungBeendetProgramm_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("ausdruck");
    QTest::newRow("pasch") << "pasch" << "(num==3) || (num==4)";
    QTest::newRow("zahl") << "zahl" << "(num>=0) && (num<=6)";
    QTest::newRow("enthaelt") << "enthaelt" << "(zahl>=1) && (zahl<=6)";
    QTest::newRow("null") << "null" << "w != NULL";
}

void TestPruefungen::pruefungBeendetProgramm()
{
    QFETCH(QString, fall);
    QFETCH(QString, ausdruck);
    QProcess p;
    p.start(QStringLiteral(REGELBRUCH), {fall});
    QVERIFY(p.waitForFinished(10000));
    // An abort counts as a crash in QProcess; a rule that returned a score would give NormalExit.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    const QString meldung = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(meldung.contains(ausdruck), qPrintable(meldung));
    // Accepts any line number, so edits to the source do not break the test.
    QVERIFY2(meldung.contains(QRegularExpression(QStringLiteral("berechne\\.cpp:\\d+"))), qPrintable(meldung));
}

QTEST_GUILESS_MAIN(TestPruefungen)
#include "test_pruefungen.moc"

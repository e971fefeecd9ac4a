// The program itself in the language of its environment: the rules window
// opened from its menu, and the error box of a start without dice pictures.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each data row starts the built program as a child process under a chosen locale and compares
// what it prints with the expected German or English text. Starte returns standard output as lines
// and passes the error box lines back through fehler. The _data slots supply the rows that their
// namesakes fetch, and no state survives from one run to the next.
class TestProgrammsprache : public QObject {
    Q_OBJECT

    // Runs the program in a folder of its own; with dice, it opens the rules
    // window and says its title and first line on standard output.
    static QStringList Starte(const QString& language, const QString& lang, bool mitWuerfeln, QString* fehler)
    {
        // Declared before the process, so the folder is removed only after the QProcess object is
        // gone.
        QTemporaryDir arbeit;
        if (mitWuerfeln)
            for (int i = 0; i <= 6; ++i)
                QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/%1.bmp").arg(i),
                            arbeit.filePath(QStringLiteral("%1.bmp").arg(i)));
        QProcess programm;
        programm.setWorkingDirectory(arbeit.path());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Values inherited from the caller would otherwise decide the language: LC_ALL, for one,
        // outranks the LANG a row sets.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            umgebung.remove(QLatin1String(variable));
        // An empty argument leaves the variable unset rather than set to an empty value.
        if (!language.isEmpty())
            umgebung.insert(QStringLiteral("LANGUAGE"), language);
        if (!lang.isEmpty())
            umgebung.insert(QStringLiteral("LANG"), lang);
        umgebung.insert(QStringLiteral("WURFOLINO_TEST_FEHLER_AUF_STDERR"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("WURFOLINO_TEST_SPIELREGELN"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(WURFOLINO_PROGRAMM), {});
        // After a timeout or a nonzero exit code this sentence matches no expected list, so the
        // comparison fails and shows it; fehler stays unchanged.
        if (!programm.waitForFinished(60000) || programm.exitCode() != 0)
            return {QStringLiteral("the program did not end well")};
        *fehler = QString::fromUtf8(programm.readAllStandardError())
                      .split(QLatin1Char('\n'))
                      .filter(QStringLiteral("Fehlerbox: "))
                      .join(QLatin1Char('\n'));
        // Skipping empty parts drops the piece after the last newline and turns silent output into
        // an empty list.
        return QString::fromUtf8(programm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void spielregelnInDerSprache_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("gesagt");
        const QStringList deutsch{"Spielregeln", "GEGEN DEN COMPUTER"};
        const QStringList englisch{"Rules", "AGAINST THE COMPUTER"};
        QTest::newRow("no locale") << QString() << QString() << deutsch;
        QTest::newRow("German") << QString() << "de_DE.UTF-8" << deutsch;
        // A language that is neither German nor English gets the German texts.
        QTest::newRow("French") << QString() << "fr_FR.UTF-8" << deutsch;
        QTest::newRow("English") << QString() << "en_US.UTF-8" << englisch;
        // LANGUAGE wins over LANG here, and the next row checks the opposite pairing.
        QTest::newRow("LANGUAGE English") << "en" << "de_DE.UTF-8" << englisch;
        QTest::newRow("LANGUAGE German") << "de" << "en_GB.UTF-8" << deutsch;
    }

    void spielregelnInDerSprache()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QStringList, gesagt);
        QString fehler;
        QCOMPARE(Starte(language, lang, true, &fehler), gesagt);
        QCOMPARE(fehler, QString());
    }

    void fehlerboxInDerSprache_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("German") << "de_DE.UTF-8" << "Fehlerbox: Datei 0.bmp kann nicht geöffnet werden";
        QTest::newRow("English") << "en_US.UTF-8" << "Fehlerbox: Cannot open the file 0.bmp";
    }

    void fehlerboxInDerSprache()
    {
        QFETCH(QString, lang);
        QFETCH(QString, meldung);
        QString fehler;
        // The start without dice must still exit with 0 and print nothing on standard output.
        QCOMPARE(Starte(QString(), lang, false, &fehler), QStringList());
        QCOMPARE(fehler, meldung);
    }
};

// No GUI application is needed here, since the windows open in the child process.
QTEST_GUILESS_MAIN(TestProgrammsprache)

#include "test_programmsprache.moc"

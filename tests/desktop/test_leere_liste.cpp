// The empty list that the launcher copies to a new player: the game loads it
// without a warning as a list with no entry, and a first game's result lands.
#include "datei.h"
#include "meldung.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Runs the load and save code against a copy of the shipped file in a temporary folder that serves
// as the working directory. Messages go into a vector instead of a dialog, so the test can run
// without a GUI. The outcome is only collected at first and checked at the end.
class TestLeereListe : public QObject {
    Q_OBJECT

private slots:
    void laedtOhneWarnungAlsLeereListe()
    {
        QTemporaryDir ordner;
        QVERIFY(QFile::copy(QStringLiteral(LEERE_LISTE), ordner.filePath(QStringLiteral("score.dat"))));
        // QFile::copy carries over the source's permissions, so a read-only original would block
        // the save below.
        QFile::setPermissions(ordner.filePath(QStringLiteral("score.dat")),
                              QFile::ReadOwner | QFile::WriteOwner);
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner.path()));
        std::vector<std::string> meldungen;
        const MeldungsFunktion alt = SetzeMeldungsFunktion([&](const std::string& text, MeldungsArt, Knoepfe) {
            meldungen.push_back(text);
            return Antwort::Ok;
        });

        QCOMPARE(QFileInfo(QStringLiteral("score.dat")).size(), qint64(C_HIGHSCORE_DATEIGROESSE));
        THighscore hs;
        // Filled with a non-zero pattern, so a load that leaves bytes untouched cannot pass for an
        // empty list.
        std::memset(&hs, 0x55, sizeof hs);
        LoadHighscore(&hs);
        const THighscore leer {};
        const bool istLeer = std::memcmp(&hs, &leer, sizeof hs) == 0;

        const THighscoreErgebnis ergebnis {"Anna", 187};
        SpeichereErgebnisse(&hs, &ergebnis, 1);
        THighscore danach {};
        LoadHighscore(&danach);

        // Restored before the checks, because a failing QVERIFY returns at once and the handler
        // refers to the local vector.
        SetzeMeldungsFunktion(alt);
        QDir::setCurrent(vorher);
        QVERIFY2(meldungen.empty(), meldungen.empty() ? "" : meldungen.front().c_str());
        QVERIFY(istLeer);
        QCOMPARE(QByteArray(danach.Namen[0]), QByteArray("Anna"));
        QCOMPARE(danach.Punktzahlen[0], 187);
        QCOMPARE(danach.Punktzahlen[1], 0);
    }
};

QTEST_GUILESS_MAIN(TestLeereListe)
#include "test_leere_liste.moc"

// Two games that end in the same folder at nearly the same moment, each in a
// process of its own through the main window's last entry: both results must
// land in "score.dat", whichever saves first and whatever warning is open.
#include "datei.h"
#include "meldung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// A folder to play in, with the seven dice pictures.
std::unique_ptr<QTemporaryDir> Spielordner()
{
    auto ordner = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::number(i) + QStringLiteral(".bmp");
        if (!QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + name, ordner->filePath(name)))
            return nullptr;
    }
    return ordner;
}

void Starte(QProcess& spiel, const QString& ordner, const QStringList& argumente)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    spiel.setProcessEnvironment(env);
    spiel.setWorkingDirectory(ordner);
    spiel.start(QStringLiteral(SPIELENDE_HELFER), argumente);
}

// Generous: only a hanging game waits that long, and a busy machine with
// sanitizers takes seconds to start one.
bool Beendet(QProcess& spiel)
{
    if (!spiel.waitForFinished(120000)) {
        spiel.kill();
        spiel.waitForFinished();
        return false;
    }
    return spiel.exitStatus() == QProcess::NormalExit && spiel.exitCode() == 0;
}

// The list in ordner as "name points" lines, best first, empty ranks left out.
QStringList Liste(const QString& ordner)
{
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner);
    QStringList zeilen;
    SetzeMeldungsFunktion([&zeilen](const std::string& text, MeldungsArt, Knoepfe) {
        zeilen << QStringLiteral("warning: ") + QString::fromLatin1(text.c_str());
        return Antwort::Ok;
    });
    THighscore hs;
    LoadHighscore(&hs);
    SetzeMeldungsFunktion(nullptr);
    QDir::setCurrent(vorher);
    for (int r = 0; r < C_HIGHSCORE_PLAETZE; ++r)
        if (hs.Punktzahlen[r] != 0)
            zeilen << QStringLiteral("%1 %2").arg(QString::fromLatin1(hs.Namen[r])).arg(hs.Punktzahlen[r]);
    return zeilen;
}

} // namespace

class TestZweiSpiele : public QObject {
    Q_OBJECT

private slots:
    // No list yet. Anna's game ends first and shows the opening warning;
    // while it is open, Bert's game ends and its player clicks through.
    void warnungBleibtOffen()
    {
        const auto ordner = Spielordner();
        QVERIFY(ordner);
        const QString weiter = ordner->filePath(QStringLiteral("weiter"));
        QProcess anna, bert;
        Starte(anna, ordner->path(), {"Anna", "300", weiter});
        for (int i = 0; i < 12000 && !QFile::exists(weiter + QStringLiteral(".offen")); ++i)
            QThread::msleep(10);
        QVERIFY2(QFile::exists(weiter + QStringLiteral(".offen")), "Anna's warning never opened");

        Starte(bert, ordner->path(), {"Bert", "200"});
        QVERIFY(Beendet(bert));
        QVERIFY2(!anna.waitForFinished(100), "Anna's game ended before its warning was answered");
        QVERIFY(QFile(weiter).open(QIODevice::WriteOnly));
        QVERIFY(Beendet(anna));

        QCOMPARE(Liste(ordner->path()), (QStringList{"Anna 300", "Bert 200"}));
        QVERIFY(!QFile::exists(ordner->filePath(QStringLiteral("score.dat.neu"))));
    }

    // Games started together, with and without a list there before.
    void zugleich()
    {
        for (int runde = 0; runde < 12; ++runde) {
            const auto ordner = Spielordner();
            QVERIFY(ordner);
            QStringList erwartet{QStringLiteral("A%1 300").arg(runde), QStringLiteral("B%1 200").arg(runde)};
            if (runde % 2 == 1) {
                const QString vorher = QDir::currentPath();
                QDir::setCurrent(ordner->path());
                THighscore alt{};
                TrageHighscoreEin(&alt, "Alt", 250);
                SaveHighscore(&alt);
                QDir::setCurrent(vorher);
                erwartet.insert(1, QStringLiteral("Alt 250"));
            }
            QProcess a, b;
            Starte(a, ordner->path(), {QStringLiteral("A%1").arg(runde), "300"});
            Starte(b, ordner->path(), {QStringLiteral("B%1").arg(runde), "200"});
            QVERIFY(Beendet(a));
            QVERIFY(Beendet(b));
            QCOMPARE(Liste(ordner->path()), erwartet);
        }
    }
};

QTEST_GUILESS_MAIN(TestZweiSpiele)
#include "test_zwei_spiele.moc"

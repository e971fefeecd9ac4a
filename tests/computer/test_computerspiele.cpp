// The bench program's games at each level, read line by line and checked
// against the rules: dice, holds, rolls, the bonus die, entries, points and
// totals; and its review of games written so.
#include "berechne.h"
#include "Type.h"
#include "ansi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <array>

namespace {

// The bench's lines of output; empty when it fails.
QStringList Bench(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(COMPUTERSPIELE), argumente);
    // A timeout after 60 seconds, a crash and a non-zero exit code all end in the same empty list;
    // callers notice it because their line counts no longer match.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    // The newline that ends the output would otherwise leave an empty last string and put the
    // count one too high.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList Spiele(int spiele, int saat, const QString& stufe)
{
    QStringList argumente{"--spiele", QString::number(spiele), "--saat", QString::number(saat)};
    if (!stufe.isEmpty())
        argumente << "--stufe" << stufe;
    return Bench(argumente);
}

// Rows without a rule are passed over, so that PruefePunkte can call the rule of whatever is found
// here. An unknown caption gives nullptr, which the caller must check before use.
const TEintrag* EintragMit(const QString& beschriftung)
{
    for (const TEintrag& e : Eintraege)
        if (e.Regel != nullptr && ausAnsi(e.Beschriftung) == beschriftung)
            return &e;
    return nullptr;
}

using Wuerfel = std::array<std::int32_t, 5>;

// Checks one turn's rolls and holds; returns the last dice.
Wuerfel PruefeWuerfe(const QJsonObject& zug, int& bonusSpiel)
{
    const QJsonArray wuerfe = zug["wuerfe"].toArray();
    const QJsonArray behalten = zug["behalten"].toArray();
    const bool bonus = !zug["bonus"].isNull();
    // Counts over the whole game, not this turn; the caller sets it to 0 for each game and checks
    // at the end that it is at most 1.
    bonusSpiel += bonus ? 1 : 0;
    // QVERIFY and QCOMPARE leave the function around them with a plain return, which a function
    // returning dice can't have. In a lambda a failure ends only the lambda: the test is marked as
    // failed, but the code here runs on.
    [&] {
        QVERIFY(wuerfe.size() >= 1 && wuerfe.size() <= (bonus ? 4 : 3));
        QCOMPARE(behalten.size(), wuerfe.size() - 1);
        if (bonus) // used after a roll, and another roll followed
            QVERIFY(zug["bonus"].toInt() >= 1 && zug["bonus"].toInt() < wuerfe.size());
    }();
    Wuerfel w{};
    for (int r = 0; r < wuerfe.size(); ++r) {
        const QJsonArray d = wuerfe[r].toArray();
        [&] { QCOMPARE(d.size(), 5); }();
        for (int i = 0; i < 5; ++i) {
            const int x = d[i].toInt();
            [&] { QVERIFY2(x >= 1 && x <= 6, "a die out of 1..6"); }();
            // Holds are positions counted from 1, and behalten[r - 1] lies between roll r - 1 and
            // roll r. With behalten[0] = [1,3], the second roll must show the same values in d[0]
            // and d[2] as the first; the other three dice may differ.
            if (r > 0 && behalten[r - 1].toArray().contains(i + 1))
                [&] { QVERIFY2(x == w[i], "a kept die changed"); }();
        }
        // These dice are what the next roll's holds are compared with, and after the last roll
        // they are the ones scored.
        for (int i = 0; i < 5; ++i)
            w[i] = d[i].toInt();
    }
    return w;
}

// The score of an entry is the rule's score of the last dice.
void PruefePunkte(const TEintrag& e, const Wuerfel& w, int punkte)
{
    // The dice don't decide this score, so only its range can be checked.
    if (e.Regel == BerechneZufallszahl) {
        QVERIFY(punkte >= 11 && punkte <= 50);
    } else if (e.Regel == Spiele17und4) {
        // The stake is the sum of the dice: 3, 3, 4, 5 and 6 make 21, so 0, 21 and 42 are the only
        // scores possible.
        const int einsatz = SummeAlle(w.data());
        QVERIFY(punkte == 0 || punkte == einsatz || punkte == 2 * einsatz);
    } else {
        QCOMPARE(punkte, e.Regel(w.data()));
    }
}

} // namespace

// The bench runs as a process of its own, so these tests judge it only by its output and exit
// code.
class TestComputerspiele : public QObject {
    Q_OBJECT
private slots:
    void spieleNachDenRegeln_data();
    void spieleNachDenRegeln();
    void analyse_data();
    void analyse();
    void analyseEinerFalschenZeile();
};

void TestComputerspiele::spieleNachDenRegeln_data()
{
    QTest::addColumn<QString>("stufe"); // empty: the bench's default, Meister
    QTest::newRow("default") << QString();
    QTest::newRow("anfaenger") << "anfaenger";
    QTest::newRow("fortgeschritten") << "fortgeschritten";
    QTest::newRow("meister") << "meister";
}

void TestComputerspiele::spieleNachDenRegeln()
{
    QFETCH(QString, stufe);
    const int anzahl = 6;
    const QStringList zeilen = Spiele(anzahl, 17, stufe);
    // One line for each game and a closing line with the figures.
    QCOMPARE(zeilen.size(), anzahl + 1);
    // The closing line is left out of the comparison: it holds the time of the slowest move, which
    // differs from run to run.
    QCOMPARE(Spiele(anzahl, 17, stufe).mid(0, anzahl), zeilen.mid(0, anzahl)); // the seed decides the games
    if (stufe.isEmpty()) // without --stufe the bench plays Meister
        QCOMPARE(zeilen.mid(0, anzahl), Spiele(anzahl, 17, "meister").mid(0, anzahl));
    else if (stufe != "meister") // a level plays games of its own
        QVERIFY(zeilen.mid(0, anzahl) != Spiele(anzahl, 17, "meister").mid(0, anzahl));
    double summen = 0;
    for (int n = 0; n < anzahl; ++n) {
        const QJsonObject spiel = QJsonDocument::fromJson(zeilen[n].toUtf8()).object();
        const QJsonArray zuege = spiel["zuege"].toArray();
        QCOMPARE(zuege.size(), C_ANZAHL_PUNKTE);
        TSpieler karte;
        int bonusSpiel = 0;
        for (const QJsonValue z : zuege) {
            const QJsonObject zug = z.toObject();
            const Wuerfel w = PruefeWuerfe(zug, bonusSpiel);
            // A failed check inside the helper doesn't stop this function, so it has to be asked
            // for here, before the dice are used further.
            if (QTest::currentTestFailed())
                return;
            const TEintrag* e = EintragMit(zug["eintrag"].toString());
            QVERIFY2(e != nullptr, qPrintable(zug["eintrag"].toString()));
            QVERIFY2(!karte.Belegt[e->Flag], "an entry filled twice");
            PruefePunkte(*e, w, zug["punkte"].toInt());
            if (QTest::currentTestFailed())
                return;
            // Flag and Slot are separate indices: one marks the entry as used, the other says
            // where its points go.
            karte.Belegt[e->Flag] = 1;
            karte.Punkte[e->Slot] = zug["punkte"].toInt();
        }
        QVERIFY(bonusSpiel <= 1);
        // Each score was checked against its dice above, so this ties the printed total to the
        // dice as well.
        QCOMPARE(spiel["summe"].toInt(), SummeGesamt(karte));
        summen += SummeGesamt(karte);
    }
    const QJsonObject schluss = QJsonDocument::fromJson(zeilen.last().toUtf8()).object();
    QCOMPARE(schluss["spiele"].toInt(), anzahl);
    QVERIFY(std::abs(schluss["mittel"].toDouble() - summen / anzahl) < 1e-3);
    QVERIFY(schluss["standardfehler"].toDouble() >= 0);
    QVERIFY(schluss["langsamster_zug_ms"].toDouble() > 0);
}

void TestComputerspiele::analyse_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::newRow("anfaenger") << "anfaenger";
    QTest::newRow("meister") << "meister";
}

void TestComputerspiele::analyse()
{
    QFETCH(QString, stufe);
    const int anzahl = 3;
    const QStringList zeilen = Spiele(anzahl, 5, stufe);
    QCOMPARE(zeilen.size(), anzahl + 1);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile datei(ordner.filePath("spiele.jsonl"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write((zeilen.join('\n') + '\n').toUtf8()); // the closing line of figures too
    // Closing writes out what is still buffered; the bench must find the whole file when it opens
    // it.
    datei.close();
    const QStringList analysen = Bench({"--analyse", datei.fileName()});
    QCOMPARE(analysen.size(), anzahl); // one line a game, the figures passed over
    for (int n = 0; n < anzahl; ++n) {
        const QJsonArray zuege = QJsonDocument::fromJson(zeilen[n].toUtf8()).object()["zuege"].toArray();
        const QJsonObject a = QJsonDocument::fromJson(analysen[n].toUtf8()).object();
        const QJsonArray az = a["zuege"].toArray();
        QCOMPARE(az.size(), zuege.size());
        double summe = 0;
        for (int t = 0; t < az.size(); ++t) {
            const QJsonObject zug = zuege[t].toObject();
            const QJsonArray es = az[t].toObject()["entscheidungen"].toArray();
            QCOMPARE(es.size(), zug["wuerfe"].toArray().size()); // one decision after each roll
            double imZug = 0;
            for (int i = 0; i < es.size(); ++i) {
                const QJsonObject e = es[i].toObject();
                QCOMPARE(e["wuerfel"].toArray(), zug["wuerfe"].toArray()[i].toArray());
                QVERIFY(e["verlust"].toDouble() >= 0);
                imZug += e["verlust"].toDouble();
            }
            // What was done as the game's line has it.
            const QJsonObject letzte = es.last().toObject()["getan"].toObject();
            QCOMPARE(letzte["eintrag"].toString(), zug["eintrag"].toString());
            // After a single roll the first decision is already the entry, and there are no holds
            // to compare.
            if (es.size() > 1)
                QCOMPARE(es[0].toObject()["getan"].toObject()["behalten"].toArray(), zug["behalten"].toArray()[0].toArray());
            QVERIFY(std::abs(az[t].toObject()["verlust"].toDouble() - imZug) < 0.01);
            summe += az[t].toObject()["verlust"].toDouble();
        }
        QVERIFY(std::abs(a["verlust"].toDouble() - summe) < 0.05);
        // Meister's own games cost nothing by its worths; a beginner's do.
        if (stufe == "meister")
            QCOMPARE(a["verlust"].toDouble(), 0.0);
        else
            QVERIFY(a["verlust"].toDouble() > 1);
    }
}

// Runs the process itself instead of through Bench, which would turn any failure into an empty
// list and lose the exit code and the error text. The points fit the dice, 1 + 2 + 3 + 4 + 5 = 15,
// so they give no reason to refuse the line.
void TestComputerspiele::analyseEinerFalschenZeile()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QFile datei(ordner.filePath("spiele.jsonl"));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // A turn of four rolls without the bonus die.
    datei.write(R"({"zuege":[{"wuerfe":[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5]],)"
                R"("behalten":[[],[],[]],"bonus":null,"eintrag":"Chance","punkte":15}],"summe":15})"
                "\n");
    datei.close();
    QProcess p;
    p.start(QStringLiteral(COMPUTERSPIELE), {"--analyse", datei.fileName()});
    QVERIFY(p.waitForFinished(60000));
    // The exit code means something only after a normal exit, so this comes first.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QVERIFY(p.readAllStandardError().contains("line 1"));
}

// Needs no display: a QCoreApplication is enough to run processes.
QTEST_GUILESS_MAIN(TestComputerspiele)
#include "test_computerspiele.moc"

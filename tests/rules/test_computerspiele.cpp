// The bench program's games at each level, read line by line and checked
// against the rules: dice, holds, rolls, the bonus die, entries, points and
// totals.
#include "berechne.h"
#include "Type.h"
#include "ansi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <array>

namespace {

// Runs the bench as a process of its own and returns what it prints, one list item a line: six
// games give seven lines, a JSON object for each game and a closing one.
QStringList Spiele(int spiele, int saat, const QString& stufe)
{
    QStringList argumente{"--spiele", QString::number(spiele), "--saat", QString::number(saat)};
    if (!stufe.isEmpty())
        argumente << "--stufe" << stufe;
    QProcess p;
    p.start(QStringLiteral(COMPUTERSPIELE), argumente);
    // A failed start, a run of over 60 seconds, a crash or a non-zero exit code all give an empty
    // list, which the caller's line count then rejects.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Returns a pointer into the table itself, so nobody has to free it. Entries without a rule are
// skipped; nullptr means that no scoring entry bears this label.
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
    bonusSpiel += bonus ? 1 : 0;
    // On failure the QtTest macros leave with a bare return, which a function returning a value
    // can't contain, so they sit in lambdas. A failure leaves just the lambda and the checks go
    // on; the caller has to ask currentTestFailed() afterwards.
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
            // The holds before roll r stand at r - 1 and number the dice from 1: with [1, 3], w[0]
            // and w[2] must come up again unchanged. At this point w[i] is still the previous
            // roll's die.
            if (r > 0 && behalten[r - 1].toArray().contains(i + 1))
                [&] { QVERIFY2(x == w[i], "a kept die changed"); }();
        }
        for (int i = 0; i < 5; ++i)
            w[i] = d[i].toInt();
    }
    return w;
}

// The score of an entry is the rule's score of the last dice.
void PruefePunkte(const TEintrag& e, const Wuerfel& w, int punkte)
{
    // The points of these two rules don't follow from the dice alone, so only the possible results
    // are checked. For "17 und 4", dice that add up to 22 allow 0, 22 or 44.
    if (e.Regel == BerechneZufallszahl) {
        QVERIFY(punkte >= 11 && punkte <= 50);
    } else if (e.Regel == Spiele17und4) {
        const int einsatz = SummeAlle(w.data());
        QVERIFY(punkte == 0 || punkte == einsatz || punkte == 2 * einsatz);
    } else {
        QCOMPARE(punkte, e.Regel(w.data()));
    }
}

} // namespace

class TestComputerspiele : public QObject {
    Q_OBJECT
private slots:
    void spieleNachDenRegeln_data();
    void spieleNachDenRegeln();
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
    QCOMPARE(zeilen.size(), anzahl + 1);
    // The closing line is left out because it holds a measured time, which differs between runs.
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
        // Card and bonus count start afresh with each game, as the bonus die may be used once a
        // game.
        TSpieler karte;
        int bonusSpiel = 0;
        for (const QJsonValue z : zuege) {
            const QJsonObject zug = z.toObject();
            const Wuerfel w = PruefeWuerfe(zug, bonusSpiel);
            // A failed check in a helper doesn't end this function by itself.
            if (QTest::currentTestFailed())
                return;
            const TEintrag* e = EintragMit(zug["eintrag"].toString());
            QVERIFY2(e != nullptr, qPrintable(zug["eintrag"].toString()));
            QVERIFY2(!karte.Belegt[e->Flag], "an entry filled twice");
            PruefePunkte(*e, w, zug["punkte"].toInt());
            if (QTest::currentTestFailed())
                return;
            // Marked only after the check above, so that a second use is noticed. Flag and Slot
            // are separate indexes, one for Belegt and one for Punkte.
            karte.Belegt[e->Flag] = 1;
            karte.Punkte[e->Slot] = zug["punkte"].toInt();
        }
        QVERIFY(bonusSpiel <= 1);
        QCOMPARE(spiel["summe"].toInt(), SummeGesamt(karte));
        summen += SummeGesamt(karte);
    }
    const QJsonObject schluss = QJsonDocument::fromJson(zeilen.last().toUtf8()).object();
    QCOMPARE(schluss["spiele"].toInt(), anzahl);
    // The tolerance leaves room for a rounded mean: for 250, anything between 249.999 and 250.001
    // passes.
    QVERIFY(std::abs(schluss["mittel"].toDouble() - summen / anzahl) < 1e-3);
    QVERIFY(schluss["standardfehler"].toDouble() >= 0);
    QVERIFY(schluss["langsamster_zug_ms"].toDouble() > 0);
}

QTEST_GUILESS_MAIN(TestComputerspiele)
#include "test_computerspiele.moc"

// The computer's levels: positions where they play differently, each as a
// person of its strength would.
#include "computer.h"
#include "ansi.h"
#include "eintrag.h"

#include <QtTest>
#include <array>

namespace {

using Wuerfel = std::array<int, 5>;

// "B xxxx." = the bonus die, then a roll keeping the x; "R ..." = a roll;
// otherwise the caption of the entry made.
QString Zug(const TComputerZug& z)
{
    if (z.art == TComputerZug::Art::Eintragen)
        return ausAnsi(Eintraege[z.eintrag].Beschriftung);
    QString s = z.art == TComputerZug::Art::BonusWuerfel ? "B " : "R ";
    for (bool b : z.behalten)
        s += b ? 'x' : '.';
    return s;
}

} // namespace

class TestStufen : public QObject {
    Q_OBJECT
private slots:
    void namen();
    void unterschiede_data();
    void unterschiede();
};

void TestStufen::namen()
{
    QCOMPARE(ausAnsi(StufenName(TStufe::Anfaenger)), QStringLiteral("Anfänger"));
    QCOMPARE(ausAnsi(StufenName(TStufe::Fortgeschritten)), QStringLiteral("Fortgeschritten"));
    QCOMPARE(ausAnsi(StufenName(TStufe::Meister)), QStringLiteral("Meister"));
}

void TestStufen::unterschiede_data()
{
    QTest::addColumn<QStringList>("offen"); // empty: a fresh card
    QTest::addColumn<int>("obenBisher");
    QTest::addColumn<int>("wuerfe");
    QTest::addColumn<Wuerfel>("wuerfel");
    QTest::addColumn<QString>("anfaenger");
    QTest::addColumn<QString>("fortgeschritten");
    QTest::addColumn<QString>("meister");
    // The beginner takes the entry that looks best now, the advanced player
    // takes the bonus die at once, the best player keeps both for later.
    QTest::newRow("poor last roll of the first turn") << QStringList{} << 0 << 3 << Wuerfel{1, 1, 2, 3, 6}
        << "Zufallszahl:" << "B ..xx." << "1er";
    QTest::newRow("four fours at the end of the first turn") << QStringList{} << 0 << 3 << Wuerfel{4, 4, 4, 4, 2}
        << "B xxxx." << "B xxxx." << "4er";
    QTest::newRow("small straight at the end of the first turn") << QStringList{} << 0 << 3 << Wuerfel{2, 3, 4, 5, 5}
        << "Kleine Straße (30)" << "B xxxx." << "Kleine Straße (30)";
    // The bonus die gave the first roll back: three rolls to come from these dice.
    QTest::newRow("roll given back") << QStringList{"Pentolo (50)", "Chance"} << 0 << 0 << Wuerfel{4, 4, 4, 4, 2}
        << "R xxxx." << "R xxxx." << "R xxxx.";
    // Four fives with 43 in the upper block: 20 more bring the bonus of 35.
    QTest::newRow("four fives for the upper bonus")
        << QStringList{"5er", "4er Pasch", "Chance", "Gerade Zahlen:"} << 43 << 3 << Wuerfel{5, 5, 5, 5, 6}
        << "4er Pasch" << "5er" << "5er";
}

void TestStufen::unterschiede()
{
    QFETCH(QStringList, offen);
    QFETCH(int, obenBisher);
    QFETCH(int, wuerfe);
    QFETCH(Wuerfel, wuerfel);
    TSpieler s;
    if (!offen.isEmpty()) {
        s.Belegt.fill(1);
        for (const QString& e : offen)
            s.Belegt[Eintraege[EintragNachBeschriftung(e)].Flag] = 0;
        s.Belegt[C_FLAG_BONUSWUERFEL] = 1;
    }
    s.Punkte[0] = obenBisher; // counted as the 1er entry's score
    TWurfStatus wurf;
    std::copy(wuerfel.begin(), wuerfel.end(), wurf.Wuerfel.begin());
    wurf.AnzahlWuerfe = wuerfe;
    QTEST(Zug(ZugDerStufe(TStufe::Anfaenger, s, wurf)), "anfaenger");
    QTEST(Zug(ZugDerStufe(TStufe::Fortgeschritten, s, wurf)), "fortgeschritten");
    QTEST(Zug(ZugDerStufe(TStufe::Meister, s, wurf)), "meister");
    QCOMPARE(Zug(BesterZug(s, wurf)), Zug(ZugDerStufe(TStufe::Meister, s, wurf)));
}

QTEST_GUILESS_MAIN(TestStufen)
#include "test_stufen.moc"

// Every scoring rule against tables of dice.
#include "berechne.h"
#include "zufall.h"

#include <QtTest>
#include <array>

namespace {

using Wuerfel = std::array<std::int32_t, 5>;

// One roll with the result expected from each rule. The dice stand in the order thrown, so
// 2-3-4-5-6 and 6-5-4-3-2 are separate rows with equal results.
struct Fall {
    Wuerfel w;
    int einer, zweier, dreier, vierer, fuenfer, sechser;
    // A three or four of a kind scores the sum of all five dice, not just the equal ones:
    // 2-2-2-5-5 gives 16. A large straight counts as a small one too.
    int pasch3, pasch4, fullHouse, kleine, grosse, pentolo, chance;
    // The quersumme column is five times the digit sum of the total, taken until one digit is
    // left: 19 -> 10 -> 1 gives 5, and 16 -> 7 gives 35. The even and odd columns add up to the
    // chance column.
    int abgezogen, quersumme, gerade, ungerade;
};

// One row a roll: upper block 1er..6er, lower block, right column.
const Fall faelle[] = {
    //  dice             1  2  3  4   5   6 | 3P 4P FH  KS  GS  P  Ch | Ab   Q  Ge Un
    {{2, 2, 2, 5, 5},    0, 6, 0, 0, 10,  0,  16, 0, 25,  0,  0,  0, 16, -16, 35,  6, 10},
    {{4, 4, 4, 4, 4},    0, 0, 0, 20, 0,  0,  20, 20, 25, 0,  0, 50, 20, -20, 10, 20,  0}, // five equal: full house too
    {{6, 6, 6, 6, 1},    1, 0, 0, 0,  0, 24,  25, 25, 0,  0,  0,  0, 25, -25, 35, 24,  1}, // four and one: no full house
    {{1, 2, 3, 4, 6},    1, 2, 3, 4,  0,  6,   0, 0,  0, 30,  0,  0, 16, -16, 35, 12,  4},
    {{1, 3, 4, 5, 6},    1, 0, 3, 4,  5,  6,   0, 0,  0, 30,  0,  0, 19, -19,  5, 10,  9}, // sum 19 -> 10 -> 1
    {{2, 3, 4, 5, 6},    0, 2, 3, 4,  5,  6,   0, 0,  0, 30, 40,  0, 20, -20, 10, 12,  8},
    {{6, 5, 4, 3, 2},    0, 2, 3, 4,  5,  6,   0, 0,  0, 30, 40,  0, 20, -20, 10, 12,  8},
    {{5, 1, 3, 2, 4},    1, 2, 3, 4,  5,  0,   0, 0,  0, 30, 40,  0, 15, -15, 30,  6,  9},
    {{1, 2, 3, 5, 6},    1, 2, 3, 0,  5,  6,   0, 0,  0,  0,  0,  0, 17, -17, 40,  8,  9}, // no 4
    {{3, 4, 4, 5, 5},    0, 0, 3, 8, 10,  0,   0, 0,  0,  0,  0,  0, 21, -21, 15,  8, 13}, // only 3-4-5
    {{2, 3, 4, 5, 5},    0, 2, 3, 4, 10,  0,   0, 0,  0, 30,  0,  0, 19, -19,  5,  6, 13}, // no 1 or 6
    {{6, 6, 6, 6, 6},    0, 0, 0, 0,  0, 30,  30, 30, 25, 0,  0, 50, 30, -30, 15, 30,  0}, // sum 30 -> 3
    {{6, 6, 6, 6, 3},    0, 0, 3, 0,  0, 24,  27, 27, 0,  0,  0,  0, 27, -27, 45, 24,  3}, // sum 27 -> 9
    {{1, 1, 2, 2, 2},    2, 6, 0, 0,  0,  0,   8, 0, 25,  0,  0,  0,  8,  -8, 40,  6,  2}, // sum 8 unchanged
    {{1, 1, 1, 1, 1},    5, 0, 0, 0,  0,  0,   5, 5, 25,  0,  0, 50,  5,  -5, 25,  0,  5},
    {{3, 3, 3, 1, 2},    1, 2, 9, 0,  0,  0,  12, 0,  0,  0,  0,  0, 12, -12, 15,  2, 10}, // three of a kind, no pair
};

} // namespace

// Qt Test runs the private slots and pairs regeln with regeln_data by the name suffix, so renaming
// one means renaming both.
class TestBerechne : public QObject {
    Q_OBJECT
private slots:
    void regeln_data();
    void regeln();
    void auswertung();
    void zufallszahlBleibtImBereich();
};

void TestBerechne::regeln_data()
{
    // The row passes an index into the table, which spares registering Fall as a meta type.
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(faelle)); ++i) {
        const Wuerfel& w = faelle[i].w;
        // The dice form the row's name, so a failure shows the roll at once.
        QTest::addRow("%d%d%d%d%d", w[0], w[1], w[2], w[3], w[4]) << i;
    }
}

void TestBerechne::regeln()
{
    QFETCH(int, index);
    const Fall& f = faelle[index];
    const std::int32_t* w = f.w.data();
    // Face 1 sits at index 0: for 2-2-2-5-5 and zahl 5 the loop reads oben[4], which is 10.
    const int oben[] = {f.einer, f.zweier, f.dreier, f.vierer, f.fuenfer, f.sechser};
    for (int zahl = 1; zahl <= 6; ++zahl)
        QCOMPARE(SummeDerZahl(w, zahl), oben[zahl - 1]);
    QCOMPARE(BerechnePasch(w, 3), f.pasch3);
    QCOMPARE(BerechnePasch(w, 4), f.pasch4);
    QCOMPARE(BerechneFullHouse(w), f.fullHouse);
    QCOMPARE(BerechneKleineStrasse(w), f.kleine);
    QCOMPARE(BerechneGrosseStrasse(w), f.grosse);
    QCOMPARE(BerechnePentolo(w), f.pentolo);
    QCOMPARE(SummeAlle(w), f.chance);
    QCOMPARE(BerechneAbgezogen(w), f.abgezogen);
    QCOMPARE(BerechneQuersumme(w), f.quersumme);
    QCOMPARE(BerechneGeradeZahlen(w), f.gerade);
    QCOMPARE(BerechneUngeradeZahlen(w), f.ungerade);
}

void TestBerechne::auswertung()
{
    const Wuerfel w{2, 2, 2, 5, 5};
    QCOMPARE(AnzahlVerschiedene(w.data()), 2);
    QCOMPARE(MaxGleiche(w.data()), 3);
    QVERIFY(EnthaeltZahl(w.data(), 5));
    QVERIFY(!EnthaeltZahl(w.data(), 1));
    // Zero is an accepted argument, though no die shows it, so the sum is 0.
    QCOMPARE(SummeDerZahl(w.data(), 0), 0);
    const Wuerfel alle{1, 2, 3, 4, 5};
    QCOMPARE(AnzahlVerschiedene(alle.data()), 5);
    QCOMPARE(MaxGleiche(alle.data()), 1);
    // One pass over the digits, 1+9+9+9, without reducing 28 any further.
    QCOMPARE(Quersumme("1999"), 28);
    QCOMPARE(Quersumme(""), 0);
}

void TestBerechne::zufallszahlBleibtImBereich()
{
    // The generator's extremes first, then its own draws.
    std::int32_t extreme[] = {0, 2147483647, 39, 40};
    int i = 0;
    // The source hands out the four values in turn and has none for a fifth draw, so the calls
    // below must match the array in number and order.
    SetzeZufallsQuelle([&] { return extreme[i++]; });
    const Wuerfel w{1, 1, 1, 1, 1};
    QCOMPARE(BerechneZufallszahl(w.data()), 11);
    // The remainder is 7, so this draw gives 18. The draws 39 and 40 then show the upper end and
    // the wrap back to 11.
    QCOMPARE(BerechneZufallszahl(w.data()), 2147483647 % 40 + 11);
    QCOMPARE(BerechneZufallszahl(w.data()), 50);
    QCOMPARE(BerechneZufallszahl(w.data()), 11);
    // An empty function takes the scripted source out before its captured locals go out of scope
    // and lets the seeded generator draw below.
    SetzeZufallsQuelle({});

    SetzeZufallsStart(12345);
    // Both start values lie outside 11..50, so the first draw replaces them.
    int kleinste = 100, groesste = 0;
    for (int n = 0; n < 100000; ++n) {
        const int z = BerechneZufallszahl(w.data());
        kleinste = std::min(kleinste, z);
        groesste = std::max(groesste, z);
    }
    // Exact ends, not just bounds: with 40 possible results, 100000 draws reach both 11 and 50,
    // and the fixed seed keeps the outcome repeatable.
    QCOMPARE(kleinste, 11);
    QCOMPARE(groesste, 50);
}

QTEST_APPLESS_MAIN(TestBerechne)
#include "test_berechne.moc"

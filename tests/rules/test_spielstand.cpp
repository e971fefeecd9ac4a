// The score card's totals and the table of its entries.
#include "Type.h"
#include "ansi.h"

#include <QtTest>
#include <set>

// Checks the arithmetic of the score card, the reset of a player, the test for a full card, and
// the table that ties labels to point slots, flags and rules. Most cards come from karte(), and
// summen() runs once for each row of summen_data(). Points and flags are separate arrays whose
// numbers differ for slot 18, so code that writes one of them directly must pick the right index.
class TestSpielstand : public QObject {
    Q_OBJECT
private slots:
    void summen_data();
    void summen();
    void bonuswuerfelZaehltNicht();
    void zuruecksetzenBehaeltNamen();
    void karteVoll();
    void eintragstabelle();
};

namespace {

TSpieler karte(std::initializer_list<std::pair<int, int>> belegung)
{
    TSpieler s;
    for (auto [slot, punkte] : belegung) {
        s.Punkte[slot] = punkte;
        // Slot 18 is marked at flag 19, the other slots at the flag of their own number. The pair
        // {18, 25} therefore sets Punkte[18] to 25 and Belegt[19] to 1.
        s.Belegt[slot == 18 ? 19 : slot] = 1;
    }
    return s;
}

} // namespace

void TestSpielstand::summen_data()
{
    QTest::addColumn<TSpieler>("s");
    QTest::addColumn<QList<int>>("erwartet"); // oben, bonus, oben mit bonus, unten, links, rechts, gesamt

    QTest::newRow("leer") << TSpieler{} << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("oben 62") << karte({{0, 2}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}})
                             << QList<int>{62, 0, 62, 0, 62, 0, 62};
    // One point more in slot 0 than the row before lifts the upper sum from 62 to 63, which earns
    // the bonus: 63 + 35 = 98.
    QTest::newRow("oben 63") << karte({{0, 3}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}})
                             << QList<int>{63, 35, 98, 0, 98, 0, 98};
    QTest::newRow("nur abgezogen") << karte({{13, -30}}) << QList<int>{0, 0, 0, 0, 0, -30, -30};
    // Left: 16 + 30 = 46 without a bonus. Right: 50 + 32 + 25 = 107. Together 153.
    QTest::newRow("unten und rechts")
        << karte({{6, 16}, {12, 30}, {14, 50}, {17, 32}, {18, 25}})
        << QList<int>{0, 0, 0, 46, 46, 107, 153};
}

void TestSpielstand::summen()
{
    QFETCH(TSpieler, s);
    QFETCH(QList<int>, erwartet);
    // The order must match the list in each row, as the two lists are compared position by
    // position.
    const QList<int> ist{SummeOben(s), BonusOben(SummeOben(s)), SummeObenMitBonus(s), SummeUnten(s),
                         SummeLinks(s), SummeRechts(s), SummeGesamt(s)};
    QCOMPARE(ist, erwartet);
}

void TestSpielstand::bonuswuerfelZaehltNicht()
{
    TSpieler ohne = karte({{0, 3}, {13, -12}, {18, 9}});
    TSpieler mit = ohne;
    mit.Belegt[C_FLAG_BONUSWUERFEL] = 1;
    QCOMPARE(SummeLinks(mit), SummeLinks(ohne));
    QCOMPARE(SummeRechts(mit), SummeRechts(ohne));
    QCOMPARE(SummeGesamt(mit), SummeGesamt(ohne));
}

void TestSpielstand::zuruecksetzenBehaeltNamen()
{
    TSpieler s = karte({{0, 3}, {13, -12}, {18, 9}});
    // Also sets the flags that karte() left at 0, so the reset has to clear the whole array to
    // pass.
    s.Belegt.fill(1);
    s.Name = "Anna";
    SetzeSpielerZurueck(s);
    QCOMPARE(s.Name, std::string("Anna"));
    QCOMPARE(s.Punkte, TSpieler{}.Punkte);
    QCOMPARE(s.Belegt, TSpieler{}.Belegt);
}

void TestSpielstand::karteVoll()
{
    TSpieler s;
    s.Belegt.fill(1);
    s.Belegt[C_FLAG_BONUSWUERFEL] = 0; // an unused bonus die does not matter
    QVERIFY(KarteVoll(s));
    s.Belegt[19] = 0;
    QVERIFY(!KarteVoll(s));
}

void TestSpielstand::eintragstabelle()
{
    // Every slot but the bonus die's, and every flag, belongs to exactly one entry.
    std::set<int> slotNummern, flags;
    // The reference matters: EintragZuLabel() must return the address of this very element, which
    // a copy would not have.
    for (const TEintrag& e : Eintraege) {
        flags.insert(e.Flag);
        if (e.Slot >= 0)
            slotNummern.insert(e.Slot);
        QCOMPARE(e.Regel == nullptr, e.Slot < 0);
        QCOMPARE(EintragZuLabel(e.WertLabel), &e);
    }
    QCOMPARE(int(slotNummern.size()), C_ANZAHL_PUNKTE);
    QCOMPARE(int(flags.size()), C_ANZAHL_BELEGT);
    QVERIFY(EintragZuLabel("LaSummeGesamt") == nullptr);

    const TEintrag* ungerade = EintragZuLabel("LaUngeradeZahlen");
    QCOMPARE(ungerade->Slot, 18);
    QCOMPARE(ungerade->Flag, 19);
    QCOMPARE(ausAnsi(EintragZuLabel("LaKleineStrasse")->Beschriftung), QStringLiteral("Kleine Straße (30)"));
    QCOMPARE(ausAnsi(EintragZuLabel("LaBonusWuerfel")->Beschriftung), QStringLiteral("Bonuswürfel:"));

    // The shared handlers of the upper block and the Pasch entries read the tag.
    const std::int32_t w[] = {3, 3, 3, 4, 4};
    QCOMPARE(EintragZuLabel("La3er")->Regel(w), 9);
    QCOMPARE(EintragZuLabel("La4er")->Regel(w), 8);
    QCOMPARE(EintragZuLabel("La3erPasch")->Tag, 3);
    QCOMPARE(EintragZuLabel("La3erPasch")->Regel(w), 17);
    // Only three dice agree, so the entry for four scores 0, while the one for three counts the
    // whole roll: 9 + 8 = 17.
    QCOMPARE(EintragZuLabel("La4erPasch")->Regel(w), 0);
}

QTEST_APPLESS_MAIN(TestSpielstand)
#include "test_spielstand.moc"

// The turn as the window and the solitaire driver both play it: which dice a
// roll draws, the bonus die, entries, a full table and its winner.
#include "Type.h"
#include "spielzug.h"
#include "zufall.h"

#include <QtTest>

#include <deque>

namespace {

// A card with every scoring entry used and these points in the last slot.
TSpieler VolleKarte(int punkte)
{
    TSpieler s;
    for (const TEintrag& e : Eintraege)
        if (e.Regel != nullptr)
            s.Belegt[std::size_t(e.Flag)] = 1;
    s.Punkte[C_ANZAHL_PUNKTE - 1] = punkte;
    return s;
}

} // namespace

class TestSpielzug : public QObject {
    Q_OBJECT

    std::deque<std::int32_t> ziehungen;

private slots:
    void init()
    {
        ziehungen.clear();
        SetzeZufallsQuelle([this]() -> std::int32_t {
            if (ziehungen.empty())
                return -1; // beyond the script: a die of 0, which no test expects
            const std::int32_t r = ziehungen.front();
            ziehungen.pop_front();
            return r;
        });
    }
    void cleanup() { SetzeZufallsQuelle(nullptr); }

    // Held dice draw nothing once a roll allows holding, and before it every
    // die is drawn whatever is ticked; the callback sees each drawn die in
    // order, with its new value.
    void wuerfleHaelt_data()
    {
        QTest::addColumn<bool>("haltenErlaubt");
        QTest::addColumn<QList<bool>>("halten");
        QTest::addColumn<QList<int>>("gezogen"); // the dice drawn, 1-based
        QTest::newRow("first roll ignores holds") << false << QList<bool>{true, true, false, true, true} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("holds after a roll") << true << QList<bool>{true, false, false, true, false} << QList<int>{2, 3, 5};
        QTest::newRow("all held") << true << QList<bool>{true, true, true, true, true} << QList<int>{};
    }
    void wuerfleHaelt()
    {
        QFETCH(bool, haltenErlaubt);
        QFETCH(QList<bool>, halten);
        QFETCH(QList<int>, gezogen);
        TWurfStatus wurf;
        wurf.Wuerfel = {6, 6, 6, 6, 6};
        wurf.AnzahlWuerfe = haltenErlaubt ? 1 : 0;
        THalten h{};
        for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
            h[std::size_t(i)] = halten[i];
        for (int n = 0; n < gezogen.size(); ++n)
            ziehungen.push_back(n); // die faces 1, 2, 3, ... in draw order
        QList<int> gesehen;
        bool erlaubt = haltenErlaubt;
        Wuerfle(wurf, h, erlaubt, [&](int i) {
            QCOMPARE(wurf.Wuerfel[std::size_t(i)], int(gesehen.size()) + 1);
            gesehen << i + 1;
        });
        QCOMPARE(gesehen, gezogen);
        QVERIFY(ziehungen.empty());
        QVERIFY(erlaubt);
        QCOMPARE(wurf.AnzahlWuerfe, haltenErlaubt ? 2 : 1);
        for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
            if (!gezogen.contains(i + 1))
                QCOMPARE(wurf.Wuerfel[std::size_t(i)], 6);
    }

    // Three rolls; the bonus die, once and after a roll, gives one back.
    void wuerfeUndBonuswuerfel()
    {
        TSpieler s;
        TWurfStatus wurf;
        bool erlaubt = false;
        QVERIFY(!DarfBonusWuerfelNehmen(s, wurf));
        for (int n = 0; n < 3; ++n) {
            QVERIFY(DarfWuerfeln(wurf));
            for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
                ziehungen.push_back(0);
            Wuerfle(wurf, THalten{}, erlaubt);
        }
        QVERIFY(!DarfWuerfeln(wurf));
        QVERIFY(DarfBonusWuerfelNehmen(s, wurf));
        NimmBonusWuerfel(s, wurf);
        QVERIFY(DarfWuerfeln(wurf));
        QVERIFY(!DarfBonusWuerfelNehmen(s, wurf));
        QCOMPARE(int(s.Belegt[C_FLAG_BONUSWUERFEL]), 1);
        BeendeZug(wurf, erlaubt);
        QVERIFY(!erlaubt);
        QCOMPARE(wurf.AnzahlWuerfe, 0);
        QCOMPARE(wurf.Wuerfel, (std::array<std::int32_t, C_ANZAHL_WUERFEL>{}));
    }

    // An entry wants rolled dice, a scoring entry and one still open.
    void eintragen()
    {
        TSpieler s;
        TWurfStatus wurf;
        const TEintrag& chance = *EintragZuLabel("LaChance");
        const TEintrag& bonus = *EintragZuLabel("LaBonusWuerfel");
        QVERIFY(!DarfEintragen(s, wurf, chance));
        wurf.AnzahlWuerfe = 1;
        QVERIFY(DarfEintragen(s, wurf, chance));
        QVERIFY(!DarfEintragen(s, wurf, bonus));
        TrageInKarteEin(s, chance, 23);
        QCOMPARE(s.Punkte[std::size_t(chance.Slot)], 23);
        QVERIFY(!DarfEintragen(s, wurf, chance));
    }

    void punkteVorherBekannt()
    {
        for (const TEintrag& e : Eintraege) {
            if (e.Regel == nullptr)
                continue;
            const bool gelost = std::string(e.WertLabel) == "LaZufallszahl" || std::string(e.WertLabel) == "La17und4";
            QCOMPARE(PunkteVorherBekannt(e), !gelost);
        }
    }

    void ende_data()
    {
        QTest::addColumn<QList<int>>("summen"); // -1: a card not full yet
        QTest::addColumn<bool>("vorbei");
        QTest::addColumn<int>("sieger");
        QTest::newRow("no players") << QList<int>{} << false << 0;
        QTest::newRow("one full") << QList<int>{300} << true << 0;
        QTest::newRow("one open") << QList<int>{300, -1} << false << 0;
        QTest::newRow("last is best") << QList<int>{300, 310, 320} << true << 2;
        QTest::newRow("tie goes to the first") << QList<int>{300, 320, 320} << true << 1;
        QTest::newRow("first is best") << QList<int>{330, 320, 320} << true << 0;
    }
    void ende()
    {
        QFETCH(QList<int>, summen);
        QFETCH(bool, vorbei);
        QFETCH(int, sieger);
        std::array<TSpieler, C_MAX_SPIELER> spieler{};
        for (int i = 0; i < summen.size(); ++i)
            spieler[std::size_t(i)] = summen[i] < 0 ? TSpieler{} : VolleKarte(summen[i]);
        QCOMPARE(AlleKartenVoll(spieler.data(), int(summen.size())), vorbei);
        if (vorbei)
            QCOMPARE(Sieger(spieler.data(), int(summen.size())), sieger);
    }
};

QTEST_MAIN(TestSpielzug)
#include "test_spielzug.moc"

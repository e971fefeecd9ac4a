// The one generator: seeding, range, dice, and replacing it in tests.
#include "zufall.h"

#include <QtTest>
#include <vector>

// Checks that a seed fixes the sequence of draws, that draws and dice stay in range, and that
// another source can take the generator's place. Seed and source outlive a test, so each test
// seeds or installs what it needs, and those that replace the source put another back at the end.
class TestZufall : public QObject {
    Q_OBJECT
private slots:
    void gleicheSaatGleicheFolge();
    void zuegeUndWuerfelImBereich();
    void wuerfelAusExtremen();
    void quelleErsetzen();
};

void TestZufall::gleicheSaatGleicheFolge()
{
    auto folge = [](std::uint32_t saat) {
        SetzeZufallsStart(saat);
        std::vector<std::int32_t> z(50);
        for (auto& x : z)
            x = ZiehZufall();
        return z;
    };
    QVERIFY(folge(1765824000) == folge(1765824000));
    QVERIFY(folge(1765824000) != folge(1765824001));
}

void TestZufall::zuegeUndWuerfelImBereich()
{
    SetzeZufallsStart(4711);
    std::array<int, 7> haeufigkeit{};
    for (int n = 0; n < 60000; ++n) {
        QVERIFY(ZiehZufall() >= 0);
        const int w = ZiehWuerfel();
        QVERIFY2(w >= 1 && w <= 6, qPrintable(QString::number(w)));
        ++haeufigkeit[w];
    }
    // 60000 rolls give about 10000 for each face, so 9000 leaves ample room for chance.
    for (int augen = 1; augen <= 6; ++augen)
        QVERIFY(haeufigkeit[augen] > 9000); // every face comes up, none is starved
}

void TestZufall::wuerfelAusExtremen()
{
    std::vector<std::int32_t> zuege{0, 2147483647, 5, 6};
    std::size_t i = 0;
    // The source refers to local variables and must be replaced before they go. Each die takes one
    // draw: 0 gives 1, 5 gives 6, and 6 wraps round to 1.
    SetzeZufallsQuelle([&] { return zuege[i++]; });
    QCOMPARE(ZiehWuerfel(), 1);
    QCOMPARE(ZiehWuerfel(), 2147483647 % 6 + 1);
    QCOMPARE(ZiehWuerfel(), 6);
    QCOMPARE(ZiehWuerfel(), 1);
    SetzeZufallsQuelle({});
}

void TestZufall::quelleErsetzen()
{
    SetzeZufallsStart(99);
    const std::int32_t erwartet = ZiehZufall();
    SetzeZufallsStart(99);
    ZufallsQuelle alt = SetzeZufallsQuelle([] { return 42; });
    QCOMPARE(ZiehZufall(), 42);
    SetzeZufallsQuelle(alt);
    // The generator itself did not move while it was replaced.
    QCOMPARE(ZiehZufall(), erwartet);
}

QTEST_APPLESS_MAIN(TestZufall)
#include "test_zufall.moc"

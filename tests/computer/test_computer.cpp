// The computer player: moves that are certainly best, exact expectations of
// cards with one open entry against a brute-force search over every ordered
// roll, and the best way to play 17+4.
#include "berechne.h"
#include "computer.h"
#include "ansi.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

using Wuerfel = std::array<int, 5>;
using Wertung = std::function<double(const Wuerfel&)>;

// Best expected score of one turn of `wuerfe` rolls for the score f, by
// trying every set of held positions against every ordered outcome.
class Suche {
public:
    Suche(Wertung f, int wuerfe) : f_(std::move(f)), wuerfe_(wuerfe), gemerkt_(4 * 16807, -1e9) {}

    double Start()
    {
        double s = 0;
        for (int n = 0; n < 7776; ++n)
            s += Wert(Aus(n, {}, {}), wuerfe_ - 1);
        return s / 7776;
    }

private:
    static Wuerfel Aus(int n, Wuerfel alt, std::array<bool, 5> halten)
    {
        for (int i = 0; i < 5; ++i)
            if (!halten[i]) {
                alt[i] = n % 6 + 1;
                n /= 6;
            }
        return alt;
    }

    double Wert(Wuerfel w, int rest)
    {
        std::sort(w.begin(), w.end());
        if (rest == 0)
            return f_(w);
        int schluessel = rest;
        for (int x : w)
            schluessel = schluessel * 7 + x;
        if (gemerkt_[schluessel] > -1e8)
            return gemerkt_[schluessel];
        double best = -1e9;
        for (int maske = 0; maske < 32; ++maske) {
            std::array<bool, 5> halten{};
            int frei = 1;
            bool doppelt = false;
            for (int i = 0; i < 5; ++i) {
                halten[i] = (maske >> i) & 1;
                frei *= halten[i] ? 1 : 6;
                // Of equal dice, holding the leftmost ones is enough.
                doppelt |= i > 0 && halten[i] && !halten[i - 1] && w[i] == w[i - 1];
            }
            if (doppelt)
                continue;
            double s = 0;
            for (int n = 0; n < frei; ++n)
                s += Wert(Aus(n, w, halten), rest - 1);
            best = std::max(best, s / frei);
        }
        return gemerkt_[schluessel] = best;
    }

    Wertung f_;
    int wuerfe_;
    std::vector<double> gemerkt_; // by rolls left and sorted dice
};

// The row of Eintraege with this caption (UTF-8).
int Zeile(const char* beschriftung)
{
    for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
        if (ausAnsi(Eintraege[i].Beschriftung) == QString::fromUtf8(beschriftung))
            return i;
    qFatal("no entry %s", beschriftung);
}

// A card with every entry used (scores 0) except the one captioned `offen`.
TSpieler KarteMitEinem(const char* offen, bool bonusDa)
{
    TSpieler s;
    s.Belegt.fill(1);
    s.Belegt[Eintraege[Zeile(offen)].Flag] = 0;
    s.Belegt[C_FLAG_BONUSWUERFEL] = bonusDa ? 0 : 1;
    return s;
}

int Summe(const Wuerfel& w)
{
    return w[0] + w[1] + w[2] + w[3] + w[4];
}

int Anzahl(const Wuerfel& w, int augen)
{
    return static_cast<int>(std::count(w.begin(), w.end(), augen));
}

// 17+4 with the draw at 3-7 and 10-13, by following every card: the stake's multiple.
double Spiel17und4(int summe, double chance)
{
    if (summe > 21)
        return 0;
    const bool zieht = (summe >= 3 && summe <= 7) || (summe >= 10 && summe <= 13) || summe == 0;
    if (zieht) {
        double s = 0;
        for (int k = 3; k <= 7; ++k)
            s += Spiel17und4(summe + k, chance / 5);
        return s;
    }
    // The bank draws until it reaches the total: a tie pays the stake, all else twice.
    std::function<double(int, double)> bank = [&](int b, double p) -> double {
        if (b >= summe)
            return p * (b == summe ? 1 : 2);
        double s = 0;
        for (int k = 3; k <= 7; ++k)
            s += bank(b + k, p / 5);
        return s;
    };
    return bank(0, chance);
}

} // namespace

class TestComputer : public QObject {
    Q_OBJECT
private slots:
    void spiel17und4();
    void sichereZuege_data();
    void sichereZuege();
    void erwartungEinesFeldes_data();
    void erwartungEinesFeldes();
    void startEinerRunde();
};

void TestComputer::spiel17und4()
{
    for (int summe = 3; summe <= 21; ++summe)
        QCOMPARE(zugrechner::Ziehe17und4(summe), (summe <= 7) || (summe >= 10 && summe <= 13));
    QVERIFY(!zugrechner::Ziehe17und4(22));
    const double wert = Spiel17und4(0, 1);
    QVERIFY(std::abs(wert - 1.815) < 0.001);
    QCOMPARE(zugrechner::Wert17und4(), wert);
}

void TestComputer::sichereZuege_data()
{
    QTest::addColumn<QString>("offen");
    QTest::addColumn<bool>("bonusDa");
    QTest::addColumn<int>("wuerfe");
    QTest::addColumn<Wuerfel>("wuerfel");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("behalten"); // "x" = kept, "." = rolled
    const int rollen = int(TComputerZug::Art::Wuerfeln), bonus = int(TComputerZug::Art::BonusWuerfel),
              ein = int(TComputerZug::Art::Eintragen);
    QTest::newRow("four of five for Pentolo") << "Pentolo (50)" << false << 1 << Wuerfel{4, 4, 2, 4, 4} << rollen << "xx.xx";
    QTest::newRow("Pentolo made") << "Pentolo (50)" << false << 1 << Wuerfel{3, 3, 3, 3, 3} << ein << "";
    QTest::newRow("straight made") << "Große Straße (40)" << false << 1 << Wuerfel{6, 2, 4, 3, 5} << ein << "";
    QTest::newRow("last roll made") << "Chance" << false << 3 << Wuerfel{1, 1, 1, 1, 1} << ein << "";
    QTest::newRow("random number needs no dice") << "Zufallszahl:" << true << 1 << Wuerfel{1, 2, 2, 5, 6} << ein << "";
    QTest::newRow("bonus die for the fifth six") << "Pentolo (50)" << true << 3 << Wuerfel{6, 1, 6, 6, 6} << bonus << "x.xxx";
    QTest::newRow("bonus die kept for later rolls") << "Pentolo (50)" << true << 2 << Wuerfel{6, 1, 6, 6, 2} << rollen << "x.xx.";
    // The bonus die gave the first roll back: three rolls to come, holds allowed.
    QTest::newRow("roll given back") << "Pentolo (50)" << false << 0 << Wuerfel{4, 4, 4, 4, 2} << rollen << "xxxx.";
    QTest::newRow("sixes for the last of the upper block") << "6er" << false << 1 << Wuerfel{1, 6, 2, 6, 3} << rollen << ".x.x.";
}

void TestComputer::sichereZuege()
{
    QFETCH(QString, offen);
    QFETCH(bool, bonusDa);
    QFETCH(int, wuerfe);
    QFETCH(Wuerfel, wuerfel);
    QFETCH(int, art);
    QFETCH(QString, behalten);
    const TSpieler s = KarteMitEinem(offen.toUtf8().constData(), bonusDa);
    TWurfStatus wurf;
    std::copy(wuerfel.begin(), wuerfel.end(), wurf.Wuerfel.begin());
    wurf.AnzahlWuerfe = wuerfe;
    const TComputerZug zug = BesterZug(s, wurf);
    QCOMPARE(int(zug.art), art);
    if (zug.art == TComputerZug::Art::Eintragen) {
        QCOMPARE(ausAnsi(Eintraege[zug.eintrag].Beschriftung), offen);
        return;
    }
    QString gehalten;
    for (bool b : zug.behalten)
        gehalten += b ? 'x' : '.';
    QCOMPARE(gehalten, behalten);
}

void TestComputer::erwartungEinesFeldes_data()
{
    QTest::addColumn<QString>("offen");
    QTest::addColumn<bool>("bonusDa");
    QTest::addColumn<int>("obenBisher"); // upper sum already on the card
    QTest::addColumn<Wertung>("wertung");
    const double faktor = Spiel17und4(0, 1);
    QTest::newRow("Pentolo") << "Pentolo (50)" << false << 0 << Wertung([](const Wuerfel& w) { return w[0] == w[4] ? 50.0 : 0.0; });
    QTest::newRow("Pentolo, four rolls") << "Pentolo (50)" << true << 0 << Wertung([](const Wuerfel& w) { return w[0] == w[4] ? 50.0 : 0.0; });
    QTest::newRow("Chance") << "Chance" << false << 0 << Wertung([](const Wuerfel& w) { return double(Summe(w)); });
    QTest::newRow("Abgezogen") << "Abgezogen:" << true << 0 << Wertung([](const Wuerfel& w) { return -double(Summe(w)); });
    QTest::newRow("17+4") << "17+4 Chance:" << true << 0 << Wertung([faktor](const Wuerfel& w) { return faktor * Summe(w); });
    QTest::newRow("Zufallszahl") << "Zufallszahl:" << false << 0 << Wertung([](const Wuerfel&) { return 30.5; });
    // One six brings the upper sum from 57 to 63 and the bonus of 35.
    QTest::newRow("6er for the bonus") << "6er" << false << 57 << Wertung([](const Wuerfel& w) {
        const int c = Anzahl(w, 6);
        return 6.0 * c + (57 + 6 * c >= 63 ? 35 : 0);
    });
}

void TestComputer::erwartungEinesFeldes()
{
    QFETCH(QString, offen);
    QFETCH(bool, bonusDa);
    QFETCH(int, obenBisher);
    QFETCH(Wertung, wertung);
    TSpieler s = KarteMitEinem(offen.toUtf8().constData(), bonusDa);
    s.Punkte[0] = obenBisher; // counted as the 1er entry's score
    const double erwartet = Suche(wertung, bonusDa ? 4 : 3).Start();
    const TComputerZug zug = BesterZug(s, TWurfStatus{});
    QCOMPARE(int(zug.art), int(TComputerZug::Art::Wuerfeln));
    QVERIFY2(std::abs(zug.erwartung - SummeGesamt(s) - erwartet) < 1e-3,
             qPrintable(QStringLiteral("%1 against %2").arg(zug.erwartung - SummeGesamt(s)).arg(erwartet)));
}

void TestComputer::startEinerRunde()
{
    // A fresh card rolls all five, and expects what a good game brings.
    const TComputerZug zug = BesterZug(TSpieler{}, TWurfStatus{});
    QCOMPARE(int(zug.art), int(TComputerZug::Art::Wuerfeln));
    QCOMPARE(std::count(zug.behalten.begin(), zug.behalten.end(), true), 0);
    QVERIFY2(zug.erwartung > 425 && zug.erwartung < 440, qPrintable(QString::number(zug.erwartung)));
}

QTEST_GUILESS_MAIN(TestComputer)
#include "test_computer.moc"

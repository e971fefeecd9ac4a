// The review of a game against the exact worths of cards with few entries
// left, found here by trying every ordered roll of the dice not kept; and the
// Meister's own games, which cost nothing by its own worths.
#include "berechne.h"
#include "spielanalyse.h"
#include "zufall.h"
#include "ansi.h"
#include "eintrag.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace {

using Wuerfel = std::array<int, 5>;

// Best play from a card whose open entries score by their rules alone (no
// "Zufallszahl:" or "17+4 Chance:"), over every ordered outcome of a roll.
class Exakt {
public:
    // Points still to come between turns: open entries as a mask of rows.
    double Karte(unsigned offen, int oben, bool bonus)
    {
        if (offen == 0)
            return 0;
        double s = 0;
        for (int n = 0; n < 7776; ++n)
            s += Nach(offen, oben, bonus, Aus(n, {}, {}), 1);
        return s / 7776;
    }

    // The worth of entering row e with the dice w, the bonus die there after it or not.
    double Eintrag(unsigned offen, int oben, bool bonus, int e, const Wuerfel& w)
    {
        const TEintrag& t = Eintraege[e];
        const int punkte = t.Regel(w.data());
        int dazu = 0;
        if (t.Slot < 6) {
            dazu = oben < 63 && oben + punkte >= 63 ? 35 : 0;
            oben += punkte;
        }
        return punkte + dazu + Karte(offen & ~(1u << e), oben, bonus);
    }

    // Keeping `halten` of w and rolling the rest; `gemacht` rolls count after it.
    double Wurf(unsigned offen, int oben, bool bonus, const Wuerfel& w, std::array<bool, 5> halten, int gemacht)
    {
        int frei = 1;
        for (bool h : halten)
            frei *= h ? 1 : 6;
        double s = 0;
        for (int n = 0; n < frei; ++n)
            s += Nach(offen, oben, bonus, Aus(n, w, halten), gemacht);
        return s / frei;
    }

    // The best worth with the dice w after `gemacht` rolls.
    double Nach(unsigned offen, int oben, bool bonus, Wuerfel w, int gemacht)
    {
        std::sort(w.begin(), w.end());
        int code = 0;
        for (int x : w)
            code = code * 6 + x - 1;
        double& gemerkt = Gemerkt(offen, oben, bonus)[static_cast<std::size_t>((gemacht - 1) * 7776 + code)];
        if (gemerkt > -1e8)
            return gemerkt;
        double best = -1e9;
        for (int e = 0; e < C_ANZAHL_BELEGT; ++e)
            if (offen & (1u << e))
                best = std::max(best, Eintrag(offen, oben, bonus, e, w));
        for (int maske = 0; maske < 32; ++maske) {
            std::array<bool, 5> halten{};
            bool doppelt = false;
            for (int i = 0; i < 5; ++i) {
                halten[i] = (maske >> i) & 1;
                // Of equal dice, holding the leftmost ones is enough.
                doppelt |= i > 0 && halten[i] && !halten[i - 1] && w[i] == w[i - 1];
            }
            if (doppelt)
                continue;
            if (gemacht < 3)
                best = std::max(best, Wurf(offen, oben, bonus, w, halten, gemacht + 1));
            // The bonus die gives a roll back; before the third roll waiting
            // keeps the same roll open, so only the third is tried.
            else if (bonus)
                best = std::max(best, Wurf(offen, oben, false, w, halten, gemacht));
        }
        return gemerkt = best;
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

    std::vector<double>& Gemerkt(unsigned offen, int oben, bool bonus)
    {
        // Without an open upper entry the upper sum no longer matters.
        std::vector<double>& v = gemerkt_[std::make_tuple(offen, (offen & 63u) ? std::min(oben, 63) : 0, bonus)];
        if (v.empty())
            v.assign(3 * 7776, -1e9);
        return v;
    }

    std::map<std::tuple<unsigned, int, bool>, std::vector<double>> gemerkt_;
};

} // namespace

class TestSpielanalyse : public QObject {
    Q_OBJECT
private slots:
    void gegenExakt_data();
    void gegenExakt();
    void meisterVerliertNichts();
};

void TestSpielanalyse::gegenExakt_data()
{
    QTest::addColumn<QStringList>("offen");
    QTest::addColumn<int>("obenBisher");
    QTest::addColumn<bool>("bonusDa");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<int>("saat");
    // The upper bonus hangs on the sixes; the beginner cares nothing for it.
    QTest::newRow("sixes for the bonus, beginner")
        << QStringList{"6er", "Pentolo (50)"} << 51 << true << int(TStufe::Anfaenger) << 3;
    QTest::newRow("sixes for the bonus, advanced")
        << QStringList{"6er", "Pentolo (50)"} << 51 << true << int(TStufe::Fortgeschritten) << 4;
    QTest::newRow("straights and a full house, beginner")
        << QStringList{"Große Straße (40)", "Full House (25)"} << 0 << true << int(TStufe::Anfaenger) << 5;
    QTest::newRow("four of a kind or chance, no bonus die")
        << QStringList{"4er Pasch", "Chance"} << 0 << false << int(TStufe::Anfaenger) << 6;
}

void TestSpielanalyse::gegenExakt()
{
    QFETCH(QStringList, offen);
    QFETCH(int, obenBisher);
    QFETCH(bool, bonusDa);
    QFETCH(int, stufe);
    QFETCH(int, saat);
    TSpieler karte;
    karte.Belegt.fill(1);
    unsigned maske = 0;
    for (const QString& e : offen) {
        karte.Belegt[Eintraege[EintragNachBeschriftung(e)].Flag] = 0;
        maske |= 1u << EintragNachBeschriftung(e);
    }
    karte.Belegt[C_FLAG_BONUSWUERFEL] = bonusDa ? 0 : 1;
    karte.Punkte[0] = obenBisher; // counted as the 1er entry's score
    Exakt exakt;
    SetzeZufallsStart(static_cast<std::uint32_t>(saat));
    double verloren = 0;
    for (int spiel = 0; spiel < 8; ++spiel) {
        const TSpielProtokoll p = SpieleAllein(
            [stufe](const TSpieler& s, const TWurfStatus& w) { return ZugDerStufe(TStufe(stufe), s, w); }, karte);
        const TSpielAnalyse a = AnalysiereSpiel(p, karte);
        QCOMPARE(a.zuege.size(), p.zuege.size());
        // The costliest first, none left out that costs more than the last named.
        const auto teuerste = TeuersteEntscheidungen(a, 3);
        QVERIFY(teuerste.size() <= 3);
        const auto kosten = [&a](std::pair<int, int> p) { return a.zuege[p.first].entscheidungen[p.second].verlust; };
        for (std::size_t i = 0; i < teuerste.size(); ++i) {
            QVERIFY(kosten(teuerste[i]) > 0);
            if (i > 0)
                QVERIFY(kosten(teuerste[i - 1]) >= kosten(teuerste[i]));
        }
        for (std::size_t t = 0; t < a.zuege.size(); ++t)
            for (std::size_t i = 0; i < a.zuege[t].entscheidungen.size(); ++i) {
                const std::pair<int, int> p{int(t), int(i)};
                if (std::find(teuerste.begin(), teuerste.end(), p) == teuerste.end())
                    QVERIFY(teuerste.size() == 3 ? kosten(p) <= kosten(teuerste.back()) : kosten(p) == 0);
            }
        // Replays the game along the exact worths.
        unsigned offenJetzt = maske;
        int oben = obenBisher;
        bool bonus = bonusDa;
        TSpieler jetzt = karte;
        for (std::size_t t = 0; t < p.zuege.size(); ++t) {
            const TZugProtokoll& zug = p.zuege[t];
            const std::vector<TEntscheidung>& es = a.zuege[t].entscheidungen;
            QCOMPARE(es.size(), zug.wuerfe.size());
            const double bisher = SummeGesamt(jetzt);
            double zugVerlust = 0;
            for (std::size_t i = 0; i < es.size(); ++i) {
                const Wuerfel& w = zug.wuerfe[i];
                QCOMPARE(es[i].wuerfel, w);
                const bool bonusVorher = zug.bonus > 0 && zug.bonus < int(i) + 1;
                const bool bonusJetzt = zug.bonus == int(i) + 1;
                const int gemacht = int(i) + 1 - (bonusVorher ? 1 : 0);
                const bool da = bonus && !bonusVorher;
                double getan;
                if (i + 1 < es.size())
                    getan = bonusJetzt ? exakt.Wurf(offenJetzt, oben, false, w, zug.behalten[i], gemacht)
                                       : exakt.Wurf(offenJetzt, oben, da, w, zug.behalten[i], gemacht + 1);
                else
                    getan = exakt.Eintrag(offenJetzt, oben, da && !bonusJetzt, zug.eintrag, w);
                const double best = exakt.Nach(offenJetzt, oben, da, w, gemacht);
                const QString wo = QStringLiteral("game %1, turn %2, decision %3").arg(spiel).arg(t).arg(i);
                QVERIFY2(std::abs(es[i].verlust - (best - getan)) < 2e-3,
                         qPrintable(wo + QStringLiteral(": %1 against %2").arg(es[i].verlust).arg(best - getan)));
                QVERIFY2(std::abs(es[i].getan.erwartung - bisher - getan) < 2e-3, qPrintable(wo));
                zugVerlust += es[i].verlust;
            }
            QVERIFY(std::abs(a.zuege[t].verlust - zugVerlust) < 1e-9);
            verloren += a.zuege[t].verlust;
            const TEintrag& e = Eintraege[zug.eintrag];
            offenJetzt &= ~(1u << zug.eintrag);
            oben += e.Slot < 6 ? zug.punkte : 0;
            bonus = bonus && zug.bonus == 0;
            jetzt.Punkte[e.Slot] = zug.punkte;
        }
    }
    // The levels below Meister do give points away in these games.
    QVERIFY(verloren > 0);
}

void TestSpielanalyse::meisterVerliertNichts()
{
    SetzeZufallsStart(11);
    for (int spiel = 0; spiel < 3; ++spiel) {
        const TSpielProtokoll p = SpieleAllein(BesterZug);
        const TSpielAnalyse a = AnalysiereSpiel(p);
        QCOMPARE(a.zuege.size(), std::size_t(C_ANZAHL_PUNKTE));
        QCOMPARE(a.verlust, 0.0);
        QVERIFY(TeuersteEntscheidungen(a, 3).empty());
        // Each decision's worth is that of the Meister's own move.
        for (const TZugAnalyse& z : a.zuege)
            for (const TEntscheidung& e : z.entscheidungen) {
                QCOMPARE(int(e.getan.art), int(e.besser.art));
                QCOMPARE(e.getan.eintrag, e.besser.eintrag);
            }
    }
}

QTEST_GUILESS_MAIN(TestSpielanalyse)
#include "test_spielanalyse.moc"

// The 17+4 game with scripted cards and answers; every text is read in order.
#include "berechne.h"
#include "meldung.h"
#include "zufall.h"
#include "ansi.h"

#include <QtTest>
#include <deque>

namespace {

struct Gezeigt {
    QString text;
    MeldungsArt art;
    Knoepfe knoepfe;
};

// Plays one game: cards as values 3..7, answers to the questions in order.
struct Tisch {
    std::deque<int> karten;
    std::deque<Antwort> antworten;
    QList<Gezeigt> gezeigt;

    int spiele(const std::array<std::int32_t, 5>& w)
    {
        // A draw that leaves this card: (r % 5) + 3.
        ZufallsQuelle alt = SetzeZufallsQuelle([this] {
            const int karte = karten.front();
            karten.pop_front();
            return std::int32_t(5 * 123456789 + karte - 3);
        });
        MeldungsFunktion altMeldung = SetzeMeldungsFunktion(
            [this](const std::string& text, MeldungsArt art, Knoepfe knoepfe) {
                gezeigt.append({ausAnsi(text), art, knoepfe});
                if (knoepfe == Knoepfe::Ok)
                    return Antwort::Ok;
                const Antwort a = antworten.front();
                antworten.pop_front();
                return a;
            });
        const int punkte = Spiele17und4(w.data());
        SetzeZufallsQuelle(alt);
        SetzeMeldungsFunktion(altMeldung);
        return punkte;
    }
};

QString frage(int summe)
{
    return QStringLiteral("Bisherige Summe: '%1'\nMöchten Sie eine weitere Karte ziehen?\n"
                          "(Achtung: Sie dürfen 21 nicht überbieten!)").arg(summe);
}

const QString ueberboten = QStringLiteral("Sie haben überboten und bekommen keine Punkte!");
const QString bankUeber = QStringLiteral(
    "Die Bank überbietet, Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!");
const QString unentschieden = QStringLiteral(
    "Die Bank erzielt ein Unentschieden! Sie erhalten die Punkte Ihres Einsatzes!");
const QString gewonnen = QStringLiteral(
    "Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!");

const std::array<std::int32_t, 5> wuerfel{1, 2, 3, 4, 6}; // stake 16

} // namespace

class Test17und4 : public QObject {
    Q_OBJECT
private slots:
    void spiele_data();
    void spiele();
    void kartenAusExtremen();
};

void Test17und4::spiele_data()
{
    QTest::addColumn<QList<int>>("karten");
    QTest::addColumn<QList<int>>("antworten"); // Antwort values, in order
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QStringList>("texte");

    const int ja = int(Antwort::Ja), nein = int(Antwort::Nein), zu = int(Antwort::Abbruch);

    // Player 7+7+7 = 21 asks again; yes overbids with any card; no bank play.
    QTest::newRow("ueberboten") << QList<int>{7, 7, 7, 3} << QList<int>{ja, ja, ja} << 0
                                << QStringList{frage(7), frage(14), frage(21), ueberboten};
    // Player stops at 17; bank 7+7+5 = 19: above the player at 21 or below.
    QTest::newRow("bank darueber") << QList<int>{7, 5, 5, 7, 7, 5} << QList<int>{ja, ja, nein} << 32
                                   << QStringList{frage(7), frage(12), frage(17), gewonnen};
    // Player stops at 7; bank 4 then 3 lands on 7.
    QTest::newRow("unentschieden") << QList<int>{7, 4, 3} << QList<int>{nein} << 16
                                   << QStringList{frage(7), unentschieden};
    // Player stops at 20; bank 7+7+7 = 21 is over 20 but not over 21: a plain win.
    QTest::newRow("bank 21") << QList<int>{7, 6, 7, 7, 7, 7} << QList<int>{ja, ja, nein} << 32
                             << QStringList{frage(7), frage(13), frage(20), gewonnen};
    // Player stops at 20; bank 7+7+4 = 18, then 7 = 25 passes 21.
    QTest::newRow("bank ueber 21") << QList<int>{7, 6, 7, 7, 7, 4, 7} << QList<int>{ja, ja, nein} << 32
                                   << QStringList{frage(7), frage(13), frage(20), bankUeber};
    // Closing the question any other way stops drawing, like No; the bank always draws once.
    QTest::newRow("geschlossen") << QList<int>{3, 3} << QList<int>{zu} << 16
                                 << QStringList{frage(3), unentschieden};
    QTest::newRow("bank zieht einmal") << QList<int>{3, 5} << QList<int>{nein} << 32
                                       << QStringList{frage(3), gewonnen};
}

void Test17und4::spiele()
{
    QFETCH(QList<int>, karten);
    QFETCH(QList<int>, antworten);
    QFETCH(int, punkte);
    QFETCH(QStringList, texte);

    Tisch tisch;
    tisch.karten.assign(karten.begin(), karten.end());
    for (int a : antworten)
        tisch.antworten.push_back(Antwort(a));

    QCOMPARE(tisch.spiele(wuerfel), punkte);

    QStringList gezeigt;
    for (const Gezeigt& g : tisch.gezeigt) {
        gezeigt << g.text;
        const bool istFrage = g.text.startsWith(QStringLiteral("Bisherige"));
        QCOMPARE(g.art, istFrage ? MeldungsArt::Bestaetigung : MeldungsArt::Information);
        QCOMPARE(g.knoepfe, istFrage ? Knoepfe::JaNein : Knoepfe::Ok);
    }
    QCOMPARE(gezeigt, texte);
    QVERIFY(tisch.karten.empty());    // every scripted card was drawn, no more
    QVERIFY(tisch.antworten.empty()); // every question was asked, no more
}

void Test17und4::kartenAusExtremen()
{
    // The generator's extremes still give cards of 3..7: 0 -> 3, 2^31-1 -> 5.
    std::deque<std::int32_t> zuege{0, 2147483647, 2147483647};
    SetzeZufallsQuelle([&] { const auto r = zuege.front(); zuege.pop_front(); return r; });
    QStringList texte;
    SetzeMeldungsFunktion([&](const std::string& text, MeldungsArt, Knoepfe k) {
        texte << ausAnsi(text);
        return k == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    });
    QCOMPARE(Spiele17und4(wuerfel.data()), 32); // player 3, bank 5
    QCOMPARE(texte, (QStringList{frage(3), gewonnen}));
    SetzeZufallsQuelle({});
    SetzeMeldungsFunktion({});
}

QTEST_APPLESS_MAIN(Test17und4)
#include "test_17und4.moc"

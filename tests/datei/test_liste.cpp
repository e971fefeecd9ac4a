// The list and its 204 bytes: checksum, ranking, scrambling and the file
// format byte for byte, without any file.
#include "liste.h"
#include "ansi.h"
#include "listenbild.h"

#include <QtTest>

#include <climits>
#include <cstring>

class TestListe : public QObject {
    Q_OBJECT
private slots:
    void pruefsumme_data();
    void pruefsumme();
    void eintragen();
    void gleichePunkteBehaltenIhreReihenfolge();
    void sortierenIstStabil();
    void verschleiernHebtSichAuf();
    void dateibytes();
    void entpacken_data();
    void entpacken();
    void hinUndZurueck_data();
    void hinUndZurueck();
};

void TestListe::pruefsumme_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("summe");
    QTest::newRow("empty list") << QByteArray() << 0 << 0;
    QTest::newRow("Anna 100") << QByteArray("Anna") << 100 << 482;
    QTest::newRow("Anna 200") << QByteArray("Anna") << 200 << 326;   // low byte 200 counts as -56
    QTest::newRow("Anna -1") << QByteArray("Anna") << -1 << 378;     // four bytes 0xFF
    QTest::newRow("J\xc3\xb6rg") << QByteArray::fromStdString(ansi("Jörg")) << 0 << 74 - 10 + 114 + 103;
}

void TestListe::pruefsumme()
{
    QFETCH(QByteArray, name);
    QFETCH(int, punkte);
    QFETCH(int, summe);
    THighscore hs{};
    std::memcpy(hs.Namen[0], name.constData(), std::size_t(name.size()));
    hs.Punktzahlen[0] = punkte;
    QCOMPARE(HighscorePruefsumme(&hs), summe);
}

void TestListe::eintragen()
{
    THighscore hs{};
    TrageHighscoreEin(&hs, "Null", 0);
    TrageHighscoreEin(&hs, "Minus", -5);
    QVERIFY(Leer(hs));   // an empty entry scores 0, so 0 and below never enter

    const char* namen[] = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    for (int i = 0; i < 10; ++i)
        TrageHighscoreEin(&hs, namen[i], 100 - 10 * i);
    QCOMPARE(hs.Punktzahlen[9], 10);

    TrageHighscoreEin(&hs, "Gleich", 10);
    QCOMPARE(QByteArray(hs.Namen[9]), QByteArray("P10"));   // equal to rank 10 stays out

    TrageHighscoreEin(&hs, "Knapp", 11);
    QCOMPARE(QByteArray(hs.Namen[9]), QByteArray("Knapp"));
    QCOMPARE(hs.Punktzahlen[9], 11);
    QCOMPARE(QByteArray(hs.Namen[8]), QByteArray("P9"));

    TrageHighscoreEin(&hs, "Spitze", 1000);
    QCOMPARE(QByteArray(hs.Namen[0]), QByteArray("Spitze"));
    QCOMPARE(QByteArray(hs.Namen[9]), QByteArray("P9"));
    for (int i = 0; i < 9; ++i)
        QVERIFY(hs.Punktzahlen[i] >= hs.Punktzahlen[i + 1]);

    // Fifteen characters fill the field with the zero byte last; more are cut.
    THighscore lang{};
    TrageHighscoreEin(&lang, "ABCDEFGHIJKLMNO", 5);
    TrageHighscoreEin(&lang, "abcdefghijklmnopqrstuvwxyz", 4);
    QCOMPARE(QByteArray(lang.Namen[0]), QByteArray("ABCDEFGHIJKLMNO"));
    QCOMPARE(lang.Namen[0][15], '\0');
    QCOMPARE(QByteArray(lang.Namen[1]), QByteArray("abcdefghijklmno"));
}

void TestListe::gleichePunkteBehaltenIhreReihenfolge()
{
    THighscore hs{};
    TrageHighscoreEin(&hs, "A", 50);
    TrageHighscoreEin(&hs, "B", 50);
    TrageHighscoreEin(&hs, "C", 60);
    TrageHighscoreEin(&hs, "D", 50);
    TrageHighscoreEin(&hs, "E", 40);
    TrageHighscoreEin(&hs, "F", 60);
    const char* erwartet[] = {"C", "F", "A", "B", "D", "E"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(QByteArray(hs.Namen[i]), QByteArray(erwartet[i]));
}

void TestListe::sortierenIstStabil()
{
    THighscore hs = Tabelle({{"a", 5}, {"b", 7}, {"c", 5}, {"d", -3}, {"e", 7},
                             {"f", 0}, {"g", INT_MIN}, {"h", INT_MAX}, {"i", 5}, {"j", -3}});
    SortiereHighscore(&hs);
    const THighscore erwartet = Tabelle({{"h", INT_MAX}, {"b", 7}, {"e", 7}, {"a", 5}, {"c", 5},
                                         {"i", 5}, {"f", 0}, {"d", -3}, {"j", -3}, {"g", INT_MIN}});
    PruefeGleich(hs, erwartet);
}

void TestListe::verschleiernHebtSichAuf()
{
    THighscore hs = Tabelle({{"Anna", 100}, {"ABCDEFGHIJKLMNO", -1}});
    std::memset(hs.Namen[2], 'Z', 16);   // no zero byte, as only a damaged file has
    hs.Namen[3][0] = 'x';
    hs.Namen[3][5] = '\x0A';             // after the zero byte: left alone
    const THighscore vorher = hs;
    VerschleiereHighscore(&hs);
    QCOMPARE(hs.Namen[3][5], '\x0A');
    for (int r = 0; r < 4; ++r)   // no name character scrambles to zero
        QCOMPARE(strnlen(hs.Namen[r], 16), strnlen(vorher.Namen[r], 16));
    VerschleiereHighscore(&hs);
    QCOMPARE(std::memcmp(&hs, &vorher, sizeof hs), 0);
}

// Anna with 100 points, byte by byte: her name XOR the key up to its zero
// byte, her score XOR key bytes 0..3, empty scores stored as the key itself,
// and the checksum 482 unscrambled.
void TestListe::dateibytes()
{
    const THighscore hs = Tabelle({{"Anna", 100}});
    const Dateibytes datei = VerpackeFuerDatei(hs);
    const std::uint8_t* k = HighscoreSchluessel;
    const std::uint8_t name[] = {std::uint8_t('A' ^ k[0]), std::uint8_t('n' ^ k[1]),
                                 std::uint8_t('n' ^ k[2]), std::uint8_t('a' ^ k[3]), 0};
    QCOMPARE(std::memcmp(datei.data(), name, sizeof name), 0);
    for (int i = 5; i < 160; ++i)
        QCOMPARE(datei[std::size_t(i)], std::uint8_t(0));
    const std::uint8_t punkte[] = {std::uint8_t(100 ^ k[0]), k[1], k[2], k[3]};
    QCOMPARE(std::memcmp(datei.data() + 160, punkte, 4), 0);
    for (int r = 1; r < 10; ++r)
        QCOMPARE(std::memcmp(datei.data() + 160 + 4 * r, k, 4), 0);
    const std::uint8_t summe[] = {482 & 0xFF, 482 >> 8, 0, 0};
    QCOMPARE(std::memcmp(datei.data() + 200, summe, 4), 0);
}

void TestListe::entpacken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<QByteArray>("ersterName");   // rank 1 when valid

    auto alsBytes = [](const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())); };
    const Bytes gut = DateiAus(Tabelle({{"Anna", 100}, {"Bert", 90}}));
    QTest::newRow("valid") << alsBytes(gut) << true << QByteArray("Anna");
    Bytes falsch = gut;
    falsch[200] ^= 1;
    QTest::newRow("wrong checksum") << alsBytes(falsch) << false << QByteArray();
    QTest::newRow("the empty list") << alsBytes(DateiAus(THighscore{})) << true << QByteArray();
    // Zero bytes unscramble to scores equal to the key, which the zero checksum does not match.
    QTest::newRow("all zero") << QByteArray(204, '\0') << false << QByteArray();
    // A name field without a zero byte: the checksum covers all 16 bytes, and
    // the name comes back cut to 15 characters.
    THighscore offen = Tabelle({{"Anna", 100}});
    std::memset(offen.Namen[0], 'Z', 16);
    QTest::newRow("name without zero byte") << alsBytes(DateiAus(offen)) << true << QByteArray(15, 'Z');
}

void TestListe::entpacken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gueltig);
    QFETCH(QByteArray, ersterName);
    Dateibytes datei{};
    std::memcpy(datei.data(), bytes.constData(), datei.size());
    THighscore hs;
    std::memset(&hs, 0xA5, sizeof hs);
    QCOMPARE(EntpackeBeiGueltigerPruefsumme(datei, hs), gueltig);
    QVERIFY(Wohlgeformt(hs));
    if (gueltig)
        QCOMPARE(QByteArray(hs.Namen[0]), ersterName);
    else
        QVERIFY(Leer(hs));
}

void TestListe::hinUndZurueck_data()
{
    QTest::addColumn<int>("tabelle");
    // 23 tables of ten 15-character names: position i of name j in table t holds
    // byte 0x20 + (10t + j + i) mod 224, so every byte 0x20..0xFF (0x7F too)
    // stands at every position of a name at least once.
    for (int t = 0; t < 23; ++t)
        QTest::addRow("bytes from 0x%02x", 0x20 + 10 * t) << t;
}

void TestListe::hinUndZurueck()
{
    QFETCH(int, tabelle);
    THighscore hs{};
    const std::int32_t punkte[] = {INT_MAX, 1000, 1, 0, -1, -100, 0x0A0D1A00, -70000, 255, INT_MIN};
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 15; ++i)
            hs.Namen[j][i] = char(0x20 + (10 * tabelle + j + i) % 224);
        hs.Punktzahlen[j] = punkte[j];
    }
    const Dateibytes bytes = VerpackeFuerDatei(hs);
    QVERIFY(Bytes(bytes.begin(), bytes.end()) == DateiAus(hs));
    THighscore gelesen;
    QVERIFY(EntpackeBeiGueltigerPruefsumme(bytes, gelesen));
    QCOMPARE(std::memcmp(&gelesen, &hs, sizeof hs), 0);
}

QTEST_GUILESS_MAIN(TestListe)
#include "test_liste.moc"

// The highscore file "score.dat" as it is kept: the bytes written and read,
// damaged files, failed saves, write protection, links, shared lists, other
// users' links, and games that end together or are killed while saving.
#include "ablage.h"
#include "datei.h"
#include "meldung.h"
#include "ansi.h"
#include "listenbild.h"

#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const std::string ladeOeffnen = ansi(
    "LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!\n"
    "Eine leere Highscoreliste wird erzeugt...");
const std::string ladePruefsumme = ansi(
    "LoadHighscore() - Ungültige Checksumme in Highscore-Datei: 'score.dat' !!!\n"
    "Eine leere Highscoreliste wird erzeugt...");
const std::string speichern = ansi(
    "SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!");

struct Meldung {
    std::string text;
    MeldungsArt art;
    bool operator==(const Meldung&) const = default;
};

Bytes LiesDatei(const QString& pfad = "score.dat")
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = f.readAll();
    return Bytes(inhalt.begin(), inhalt.end());
}

void SchreibeDatei(const Bytes& b, const QString& pfad = "score.dat")
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size())), qint64(b.size()));
}

QStringList Ordnerinhalt(const QString& ordner = ".")
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The saving seam: how a simulated disk behaves.
int schreibGrenze = 0;   // bytes accepted before the disk fails; -1: never fails
long SchreibeBisGrenze(int fd, const void* daten, std::size_t anzahl)
{
    if (schreibGrenze == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (schreibGrenze > 0 && anzahl > std::size_t(schreibGrenze))
        anzahl = std::size_t(schreibGrenze);
    const long n = long(::write(fd, daten, anzahl));
    if (n > 0 && schreibGrenze > 0)
        schreibGrenze -= int(n);
    return n;
}
long SchreibeEinzeln(int fd, const void* daten, std::size_t anzahl)
{
    return anzahl == 0 ? 0 : long(::write(fd, daten, 1));
}

// Who runs the helper: a user with its group and further groups, or, with
// uid -1, the test's own user.
struct Benutzer {
    int uid;
    int gid;
    QStringList gruppen;
};
const Benutzer C_ICH{-1, -1, {}};
const Benutzer C_NIEMAND{65534, 65534, {}};
// Two players of one group, for folders and lists they share.
constexpr int C_GRUPPE = 60100;
const Benutzer C_ANNA{60001, 60001, {QString::number(C_GRUPPE)}};
const Benutzer C_BERT{60002, 60002, {QString::number(C_GRUPPE)}};

struct Helfer {
    QByteArray ausgabe;
    QByteArray fehler;
    int code = -1;
    bool abgestuerzt = false;
    std::vector<Meldung> meldungen;
    QStringList zeilen;   // "name\tpoints" per rank, after load
};

// Games running at once and the folder locks held against them; a failed
// check leaves none of them behind.
struct Aufraeumen {
    std::vector<std::unique_ptr<QProcess>> prozesse;
    std::vector<int> sperren;
    Aufraeumen() = default;
    Aufraeumen(const Aufraeumen&) = delete;
    Aufraeumen& operator=(const Aufraeumen&) = delete;
    ~Aufraeumen()
    {
        for (auto& p : prozesse) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
        for (const int fd : sperren)
            if (fd >= 0)
                ::close(fd);
    }
};

} // namespace

class TestDatei : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();


    void dateiformat();
    void steuerbytesSindDaten();
    void speichernErsetztUndLegtAn();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void ordnerStattDatei();
    void abgebrochenesSpeichern_data();
    void abgebrochenesSpeichern();
    void zufaelligeDateien();

    void seltsameDateien_data();
    void seltsameDateien();
    void verknuepfteListe();
    void zweiSpieleZugleich();
    void abgebrocheneSpeicherungen_data();
    void abgebrocheneSpeicherungen();

    void schreibschutz();
    void gemeinsamerOrdner();
    void zusammenEndendeSpiele_data();
    void zusammenEndendeSpiele();
    void fremdeVerknuepfung_data();
    void fremdeVerknuepfung();
    void linkTauschBeimSpeichern();
    void geteilteListeMitAcl();
    void attributNurAmOrt();
    void ohneTabelleAbbruch_data();
    void ohneTabelleAbbruch();

private:
    Helfer StarteHelfer(const QString& was, const QString& ordner, const Benutzer& wer = C_NIEMAND);
    Helfer StarteHelfer(const QStringList& argumente, const QString& ordner, const Benutzer& wer);
    QByteArray StarteProzess(QProcess& p, const QStringList& argumente, const QString& ordner, const Benutzer& wer);
    static Helfer WarteAufHelfer(QProcess& p, int ms);
    void LegeHelferBereit();

    std::vector<Meldung> m_meldungen;
    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_vorher;
    QString m_vorladen;   // a library loaded into every helper before the game's own code
};

void TestDatei::init()
{
    m_meldungen.clear();
    m_vorladen.clear();
    SetzeMeldungsFunktion([this](const std::string& text, MeldungsArt art, Knoepfe knoepfe) {
        m_meldungen.push_back({text, art});
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Ok;
    });
    m_vorher = QDir::currentPath();
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(QDir::setCurrent(m_ordner->path()));
}

void TestDatei::cleanup()
{
    SetzeSchreibFunktion(nullptr);
    SetzeMeldungsFunktion(nullptr);
    QDir::setCurrent(m_vorher);
    // A test may have left folders that only root can enter again.
    if (m_ordner) {
        QDirIterator it(m_ordner->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    m_ordner.reset();
}

void TestDatei::dateiformat()
{
    THighscore hs = Tabelle({{"Anna", 100}});
    SaveHighscore(&hs);
    QVERIFY(m_meldungen.empty());
    const Bytes datei = LiesDatei();
    QCOMPARE(datei.size(), std::size_t(204));
    const std::uint8_t* k = HighscoreSchluessel;
    const std::uint8_t name[] = {std::uint8_t('A' ^ k[0]), std::uint8_t('n' ^ k[1]),
                                 std::uint8_t('n' ^ k[2]), std::uint8_t('a' ^ k[3]), 0};
    QCOMPARE(std::memcmp(datei.data(), name, sizeof name), 0);
    const std::uint8_t punkte[] = {std::uint8_t(100 ^ k[0]), k[1], k[2], k[3]};
    QCOMPARE(std::memcmp(datei.data() + 160, punkte, 4), 0);
    for (int r = 1; r < 10; ++r)   // empty scores are stored as the key
        QCOMPARE(std::memcmp(datei.data() + 160 + 4 * r, k, 4), 0);
    const std::uint8_t summe[] = {482 & 0xFF, 482 >> 8, 0, 0};
    QCOMPARE(std::memcmp(datei.data() + 200, summe, 4), 0);
    QCOMPARE(datei, DateiAus(hs));

    THighscore gelesen;
    LoadHighscore(&gelesen);
    QVERIFY(m_meldungen.empty());
    PruefeGleich(gelesen, hs);
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
}

void TestDatei::steuerbytesSindDaten()
{
    // Scores whose scrambled bytes are line ends and the end-of-file mark, and
    // name fields holding them after the zero byte.
    const std::uint8_t* k = HighscoreSchluessel;
    const std::uint8_t ziel[][4] = {{0x0A, 0x0D, 0x1A, 0x0A}, {0x0D, 0x0A, 0x0D, 0x0A},
                                    {0x1A, 0x1A, 0x0D, 0x0D}};
    THighscore hs{};
    for (int r = 0; r < 3; ++r) {
        std::uint32_t p = 0;
        for (int i = 0; i < 4; ++i)
            p |= std::uint32_t(ziel[r][i] ^ k[i]) << (8 * i);
        hs.Punktzahlen[r] = std::int32_t(p);
        hs.Namen[r][0] = 'R';
        hs.Namen[r][2] = '\x0D';
        hs.Namen[r][3] = '\x0A';
        hs.Namen[r][4] = '\x1A';
    }
    SaveHighscore(&hs);
    QVERIFY(m_meldungen.empty());
    const Bytes datei = LiesDatei();
    QCOMPARE(datei.size(), std::size_t(204));
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(std::memcmp(datei.data() + 160 + 4 * r, ziel[r], 4), 0);
        QCOMPARE(datei[16 * r + 3], std::uint8_t(0x0A));
    }
    THighscore gelesen;
    LoadHighscore(&gelesen);
    QVERIFY(m_meldungen.empty());
    QCOMPARE(std::memcmp(&gelesen, &hs, sizeof hs), 0);
}

void TestDatei::speichernErsetztUndLegtAn()
{
    QVERIFY(!QFile::exists("score.dat"));
    THighscore erste = Tabelle({{"Erste", 10}});
    SaveHighscore(&erste);
    QVERIFY(QFile::setPermissions("score.dat", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    // (a new file would get 0644 under the usual umask)
    THighscore zweite = Tabelle({{"Zweite", 20}, {"Dritte", 5}});
    SaveHighscore(&zweite);
    QVERIFY(m_meldungen.empty());
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
    QCOMPARE(LiesDatei().size(), std::size_t(204));
    // The replacement keeps the permissions the old file had.
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
        | QFile::ReadOther | QFile::WriteOther;
    QVERIFY((QFile::permissions("score.dat") & rw) == rw);
    THighscore gelesen;
    LoadHighscore(&gelesen);
    PruefeGleich(gelesen, zweite);
}

void TestDatei::beschaedigteDatei_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<QByteArray>("ersterName");   // rank 1 after loading, if valid

    const THighscore anna = Tabelle({{"Anna", 100}, {"Bert", 90}});
    const Bytes gut = DateiAus(anna);
    auto alsBytes = [](const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())); };

    QTest::newRow("empty file") << QByteArray() << false << QByteArray();
    QTest::newRow("100 bytes") << alsBytes(gut).left(100) << false << QByteArray();
    // The checksum 969 leaves its two high bytes zero, as missing bytes are read.
    QTest::newRow("202 bytes") << alsBytes(gut).left(202) << true << QByteArray("Anna");
    QTest::newRow("201 bytes") << alsBytes(gut).left(201) << false << QByteArray();
    QTest::newRow("300 bytes, first 204 good") << alsBytes(gut) + QByteArray(96, '\x55') << true << QByteArray("Anna");

    Bytes falsch = gut;
    falsch[200] ^= 1;
    QTest::newRow("wrong checksum") << alsBytes(falsch) << false << QByteArray();
    Bytes vertauscht = gut;
    std::swap(vertauscht[0], vertauscht[1]);
    QTest::newRow("damaged name") << alsBytes(vertauscht) << false << QByteArray();

    // A name field without a zero byte: the checksum covers all 16 bytes as read,
    // and the name comes back cut to 15 characters.
    THighscore offen = anna;
    std::memset(offen.Namen[0], 'Z', 16);
    QTest::newRow("name without zero byte") << alsBytes(DateiAus(offen)) << true << QByteArray(15, 'Z');
    Bytes offenFalsch = DateiAus(offen);
    THighscore gekuerzt = offen;
    gekuerzt.Namen[0][15] = 0;
    Le32(offenFalsch, 200, std::uint32_t(HighscorePruefsumme(&gekuerzt)));
    QTest::newRow("name without zero byte, checksum of cut name") << alsBytes(offenFalsch) << false << QByteArray();
    Bytes alleOffen = DateiAus(anna);
    for (int i = 0; i < 160; ++i)
        alleOffen[i] = 0xEE;
    QTest::newRow("no zero byte anywhere") << alsBytes(alleOffen) << false << QByteArray();
}

void TestDatei::beschaedigteDatei()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gueltig);
    QFETCH(QByteArray, ersterName);
    SchreibeDatei(Bytes(inhalt.begin(), inhalt.end()));
    THighscore hs;
    std::memset(&hs, 0xA5, sizeof hs);
    LoadHighscore(&hs);
    QVERIFY(Wohlgeformt(hs));
    if (gueltig) {
        QVERIFY(m_meldungen.empty());
        QCOMPARE(QByteArray(hs.Namen[0]), ersterName);
        QCOMPARE(hs.Punktzahlen[0], 100);
    } else {
        QCOMPARE(m_meldungen, (std::vector<Meldung>{{ladePruefsumme, MeldungsArt::Warnung}}));
        QVERIFY(Leer(hs));
    }
    const Bytes danach = LiesDatei();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(danach.data()), int(danach.size())), inhalt);
}

void TestDatei::ordnerStattDatei()
{
    THighscore hs;
    std::memset(&hs, 0xA5, sizeof hs);
    LoadHighscore(&hs);   // no file: not created by loading
    QCOMPARE(m_meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung}}));
    QVERIFY(Leer(hs));
    QVERIFY(Ordnerinhalt().isEmpty());

    m_meldungen.clear();
    QVERIFY(QDir().mkdir("score.dat"));
    LoadHighscore(&hs);
    THighscore neu = Tabelle({{"Anna", 100}});
    SaveHighscore(&neu);
    QCOMPARE(m_meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung},
                                                {speichern, MeldungsArt::Warnung}}));
    QVERIFY(Leer(hs));
    QVERIFY(QFileInfo("score.dat").isDir());
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
}

void TestDatei::abgebrochenesSpeichern_data()
{
    QTest::addColumn<int>("grenze");
    QTest::addColumn<bool>("einzeln");
    QTest::addColumn<bool>("gelingt");
    QTest::newRow("disk full at once") << 0 << false << false;
    QTest::newRow("disk full after 100 bytes") << 100 << false << false;
    QTest::newRow("disk full after 203 bytes") << 203 << false << false;
    QTest::newRow("one byte per write") << -1 << true << true;
}

void TestDatei::abgebrochenesSpeichern()
{
    QFETCH(int, grenze);
    QFETCH(bool, einzeln);
    QFETCH(bool, gelingt);
    THighscore alt = Tabelle({{"Alt", 300}, {"Bert", 20}});
    SaveHighscore(&alt);
    const Bytes vorher = LiesDatei();
    QCOMPARE(vorher.size(), std::size_t(204));

    schreibGrenze = grenze;
    SetzeSchreibFunktion(einzeln ? SchreibeEinzeln : SchreibeBisGrenze);
    THighscore neu = Tabelle({{"Neu", 999}});
    SaveHighscore(&neu);
    SetzeSchreibFunktion(nullptr);

    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});   // no half-written file left behind
    THighscore gelesen;
    LoadHighscore(&gelesen);
    if (gelingt) {
        QVERIFY(m_meldungen.empty());
        PruefeGleich(gelesen, neu);
    } else {
        QCOMPARE(m_meldungen, (std::vector<Meldung>{{speichern, MeldungsArt::Warnung}}));
        QVERIFY(LiesDatei() == vorher);
        PruefeGleich(gelesen, alt);
    }
}

void TestDatei::zufaelligeDateien()
{
    // Random files of random length, half of them with a fitting checksum so
    // that damaged names also reach the end of loading.
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> laenge(0, 300), byte(0, 255);
    for (int n = 0; n < 3000; ++n) {
        const bool passend = n % 2 == 1;
        Bytes b;
        THighscore plain{};
        if (passend) {
            auto* roh = reinterpret_cast<std::uint8_t*>(&plain);
            // Names hold no control characters, as the new game dialog ensures.
            for (std::size_t i = 0; i < sizeof plain; ++i) {
                const int b8 = byte(zufall);
                roh[i] = std::uint8_t(b8 < 40 ? 0 : b8 < 72 ? b8 - 40 + 0x20 : b8);
            }
            b = DateiAus(plain);
        } else {
            b.resize(std::size_t(laenge(zufall)));
            for (auto& x : b)
                x = std::uint8_t(byte(zufall));
        }
        QFile::remove("score.dat");   // a fresh file: truncating one may wait for the disk
        SchreibeDatei(b);
        m_meldungen.clear();
        THighscore hs;
        LoadHighscore(&hs);
        QVERIFY2(Wohlgeformt(hs), qPrintable(QString("file %1").arg(n)));
        QVERIFY(m_meldungen.size() <= 1);
        if (!m_meldungen.empty())
            QVERIFY(Leer(hs));
        if (passend) {
            QVERIFY2(m_meldungen.empty(), qPrintable(QString("file %1").arg(n)));
            for (int r = 0; r < 10; ++r) {
                QCOMPARE(hs.Punktzahlen[r], plain.Punktzahlen[r]);
                QCOMPARE(std::strncmp(hs.Namen[r], plain.Namen[r], 15), 0);
            }
        }
    }
}

// Copies the helper where other users may run it.
void TestDatei::LegeHelferBereit()
{
    const QString bin = QDir(m_ordner->path()).filePath("bin");
    QVERIFY(QDir().mkdir(bin));
    QVERIFY(QFile::copy(DATEI_HELFER, bin + "/datei_helfer"));
    const auto lesen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_ordner->path(), lesen | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(bin, lesen));
    QVERIFY(QFile::setPermissions(bin + "/datei_helfer", lesen));
}

// Runs the helper in ordner as the given user: root ignores file permissions,
// so only another user shows what they do.
Helfer TestDatei::StarteHelfer(const QString& was, const QString& ordner, const Benutzer& wer)
{
    return StarteHelfer(QStringList{was}, ordner, wer);
}

Helfer TestDatei::StarteHelfer(const QStringList& argumente, const QString& ordner, const Benutzer& wer)
{
    QProcess p;
    Helfer h;
    h.fehler = StarteProzess(p, argumente, ordner, wer);
    p.closeWriteChannel();
    if (h.fehler.isEmpty())
        h = WarteAufHelfer(p, 10000);
    return h;
}

// Starts the helper without waiting; the error text when it cannot start.
QByteArray TestDatei::StarteProzess(QProcess& p, const QStringList& argumente, const QString& ordner,
                                    const Benutzer& wer)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LSAN_OPTIONS");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");   // the helper is not about leaks
    if (!m_vorladen.isEmpty()) {
        env.insert("LD_PRELOAD", m_vorladen);
        env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ordner);
    const QString helfer = QDir(m_ordner->path()).filePath("bin/datei_helfer");
    if (wer.uid < 0) {
        p.start(DATEI_HELFER, argumente);
    } else if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            return "setpriv not found; the permission tests need it (util-linux)";
        const QString gruppen = wer.gruppen.isEmpty() ? "--clear-groups" : "--groups=" + wer.gruppen.join(',');
        p.start(setpriv, QStringList{"--reuid=" + QString::number(wer.uid), "--regid=" + QString::number(wer.gid),
                                     gruppen, helfer} + argumente);
    } else if (wer.uid == C_NIEMAND.uid) {
        p.start(helfer, argumente);   // an ordinary user is bound by permissions already
    } else {
        return "this case plays several users and must run as root";
    }
    return {};
}

// Bounded by a timeout, so a helper that hangs on a file fails the test
// instead of stopping the suite.
Helfer TestDatei::WarteAufHelfer(QProcess& p, int ms)
{
    Helfer h;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        h.fehler = "helper did not finish in time: " + p.errorString().toUtf8();
        return h;
    }
    h.ausgabe = p.readAllStandardOutput();
    h.fehler += p.readAllStandardError();
    h.abgestuerzt = p.exitStatus() == QProcess::CrashExit;
    h.code = p.exitCode();
    for (const QByteArray& satz : h.ausgabe.split('\0')) {
        if (satz.startsWith('M') && satz.size() >= 2)
            h.meldungen.push_back({satz.mid(2).toStdString(), MeldungsArt(satz[1] - '0')});
        else if (satz.startsWith('T'))
            h.zeilen << QString::fromLatin1(satz.mid(1));
    }
    return h;
}

void TestDatei::seltsameDateien_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a terminal") << "terminal";
    QTest::newRow("socket") << "socket";
}

// A "score.dat" that is no regular file is never read or written: loading
// and saving warn at once and leave it as it is.
void TestDatei::seltsameDateien()
{
    QFETCH(QString, art);
    const QByteArray pfad = QDir::current().filePath("score.dat").toLocal8Bit();
    int halter = -1;   // keeps the terminal or socket open for the test's length
    if (art == "fifo") {
        QCOMPARE(::mkfifo(pfad.constData(), 0666), 0);
    } else if (art == "terminal") {
        halter = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(halter >= 0);
        QVERIFY(::grantpt(halter) == 0 && ::unlockpt(halter) == 0);
        QCOMPARE(::symlink(::ptsname(halter), pfad.constData()), 0);
    } else {
        halter = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        QVERIFY(std::size_t(pfad.size()) < sizeof adresse.sun_path);
        std::memcpy(adresse.sun_path, pfad.constData(), std::size_t(pfad.size()));
        QCOMPARE(::bind(halter, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    }
    struct stat vorher {};
    QCOMPARE(::lstat(pfad.constData(), &vorher), 0);

    Helfer h = StarteHelfer("load", ".", C_ICH);
    QVERIFY2(h.code == 0, h.fehler.constData());
    QCOMPARE(h.meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung}}));
    QCOMPARE(h.zeilen.value(0), QString("\t0"));
    h = StarteHelfer("save", ".", C_ICH);
    QVERIFY2(h.code == 0, h.fehler.constData());
    QCOMPARE(h.meldungen, (std::vector<Meldung>{{speichern, MeldungsArt::Warnung}}));

    struct stat nachher {};
    QCOMPARE(::lstat(pfad.constData(), &nachher), 0);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    QCOMPARE(nachher.st_mode, vorher.st_mode);
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
    if (halter >= 0)
        ::close(halter);
}

// A list kept elsewhere and linked in stays linked: saving writes through the link.
void TestDatei::verknuepfteListe()
{
    QVERIFY(QDir().mkdir("anderswo"));
    SchreibeDatei(DateiAus(Tabelle({{"Alt", 5}})), "anderswo/liste.dat");
    QVERIFY(QFile::link("anderswo/liste.dat", "score.dat"));
    THighscore neu = Tabelle({{"Neu", 50}, {"Alt", 5}});
    SaveHighscore(&neu);
    QVERIFY(m_meldungen.empty());
    QVERIFY(QFileInfo("score.dat").isSymLink());
    QVERIFY(LiesDatei("anderswo/liste.dat") == DateiAus(neu));
    QCOMPARE(Ordnerinhalt(), (QStringList{"anderswo", "score.dat"}));
}

// Two games in one folder that end together: each offers its results to the
// list as the other left it. The first game loaded while no file was there
// (its warning stayed open), the second saved meanwhile.
void TestDatei::zweiSpieleZugleich()
{
    THighscore erstes;
    LoadHighscore(&erstes);
    QCOMPARE(m_meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung}}));

    THighscore zweites;
    LoadHighscore(&zweites);
    const THighscoreErgebnis bert{"Bert", 50};
    SpeichereErgebnisse(&zweites, &bert, 1);

    const THighscoreErgebnis erste[] = {{"Anna", 70}, {"Carl", 50}};
    SpeichereErgebnisse(&erstes, erste, 2);
    QCOMPARE(m_meldungen.size(), std::size_t(2));   // only the two opening warnings

    THighscore gelesen;
    LoadHighscore(&gelesen);
    PruefeGleich(gelesen, Tabelle({{"Anna", 70}, {"Bert", 50}, {"Carl", 50}}));
    PruefeGleich(erstes, gelesen);

    // A file damaged since loading: what the game loaded earlier may have come
    // from another file, so only its results go into the list.
    SchreibeDatei(Bytes(204, 0x55));
    THighscore eigene = Tabelle({{"Dora", 80}});
    const THighscoreErgebnis emil{"Emil", 10};
    SpeichereErgebnisse(&eigene, &emil, 1);
    LoadHighscore(&gelesen);
    PruefeGleich(gelesen, Tabelle({{"Emil", 10}}));
    PruefeGleich(eigene, gelesen);
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
}

void TestDatei::abgebrocheneSpeicherungen_data()
{
    QTest::addColumn<bool>("ohneSperre");
    QTest::addColumn<int>("abbrueche");
    QTest::newRow("with locks") << false << 150;
    // A save here takes over 20 ms, so most kills come in the middle of one.
    QTest::newRow("no flock, no exchange, slow rename") << true << 60;
}

// Saves killed at any moment leave the old or the new list, and at most one
// other file, which the next save takes away: leftovers never pile up, also
// where no save holds a lock.
void TestDatei::abgebrocheneSpeicherungen()
{
    QFETCH(bool, ohneSperre);
    QFETCH(int, abbrueche);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (ohneSperre) {
        env.insert("LD_PRELOAD", OHNE_TAUSCH);
        env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    }
    const THighscore eins = Tabelle({{"Eins", 111}});
    const THighscore zwei = Tabelle({{"Zwei", 222}, {"Drei", 33}});
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> pause(0, 20000);
    for (int n = 0; n < abbrueche; ++n) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(DATEI_HELFER, {"dauer"});
        QVERIFY(p.waitForReadyRead(10000));
        ::usleep(useconds_t(pause(zufall)));
        p.kill();
        QVERIFY(p.waitForFinished(10000));

        const QStringList inhalt = Ordnerinhalt();
        QVERIFY2(inhalt.size() <= 2 && inhalt.contains("score.dat"), qPrintable(inhalt.join(' ')));
        m_meldungen.clear();
        THighscore gelesen;
        LoadHighscore(&gelesen);
        QVERIFY(m_meldungen.empty());
        QVERIFY(std::memcmp(&gelesen, &eins, sizeof gelesen) == 0 || std::memcmp(&gelesen, &zwei, sizeof gelesen) == 0);
    }
    THighscore neu = Tabelle({{"Neu", 1}});
    SaveHighscore(&neu);
    QCOMPARE(Ordnerinhalt(), QStringList{"score.dat"});
}

void TestDatei::schreibschutz()
{
    LegeHelferBereit();
    const auto alle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const auto lesen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;

    auto ordner = [&](const QString& name) {
        const QString pfad = QDir(m_ordner->path()).filePath(name);
        QDir().mkdir(pfad);
        return pfad;
    };
    const Bytes anna = DateiAus(Tabelle({{"Anna", 100}}));
    const QStringList annaZeile{"Anna\t100"};
    const QString leereZeile = "\t0";
    const QString neuZeile = "Neu\t4711";
    const auto lesbar = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto schreibbar = lesbar | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

    {   // Writable folder, no file: saving creates it (the helper does work as that user).
        const QString o = ordner("frei");
        QVERIFY(QFile::setPermissions(o, alle));
        Helfer h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(LiesDatei(o + "/score.dat").size(), std::size_t(204));
        h = StarteHelfer("load", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(h.zeilen.value(0), neuZeile);
    }
    {   // Write-protected file in a writable folder: neither loaded nor replaced.
        const QString o = ordner("datei-geschuetzt");
        QVERIFY(QFile::setPermissions(o, alle));
        SchreibeDatei(anna, o + "/score.dat");
        QVERIFY(QFile::setPermissions(o + "/score.dat", lesbar));
        Helfer h = StarteHelfer("load", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QCOMPARE(h.meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung}}));
        QCOMPARE(h.zeilen.size(), 10);
        QCOMPARE(h.zeilen.value(0), leereZeile);
        h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QCOMPARE(h.meldungen, (std::vector<Meldung>{{speichern, MeldungsArt::Warnung}}));
        QVERIFY(LiesDatei(o + "/score.dat") == anna);
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
    }
    {   // A list the player may write but not read is never overwritten.
        const QString o = ordner("unlesbar");
        QVERIFY(QFile::setPermissions(o, alle));
        SchreibeDatei(anna, o + "/score.dat");
        QVERIFY(QFile::setPermissions(o + "/score.dat", QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        Helfer h = StarteHelfer("load", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QCOMPARE(h.meldungen, (std::vector<Meldung>{{ladeOeffnen, MeldungsArt::Warnung}}));
        h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QCOMPARE(h.meldungen, (std::vector<Meldung>{{speichern, MeldungsArt::Warnung}}));
        // Readable again for the check: the test may be that very player.
        QVERIFY(QFile::setPermissions(o + "/score.dat", lesbar));
        QVERIFY(LiesDatei(o + "/score.dat") == anna);
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
    }
    {   // A list writable for everyone in a folder the player cannot write, as
        // set up for several accounts: saved into the file itself.
        const QString o = ordner("ordner-geschuetzt");
        SchreibeDatei(anna, o + "/score.dat");
        QVERIFY(QFile::setPermissions(o + "/score.dat", schreibbar));
        QVERIFY(QFile::setPermissions(o, lesen));
        Helfer h = StarteHelfer("load", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(h.zeilen.mid(0, 1), annaZeile);
        h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(LiesDatei(o + "/score.dat").size(), std::size_t(204));
        QVERIFY((QFile::permissions(o + "/score.dat") & schreibbar) == schreibbar);
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
        h = StarteHelfer("load", o);
        QVERIFY(h.meldungen.empty());
        QCOMPARE(h.zeilen.value(0), neuZeile);
    }
    {   // A longer list in such a folder: written in place and cut to the list's 204 bytes.
        const QString o = ordner("ordner-geschuetzt-lang");
        Bytes lang = anna;
        lang.insert(lang.end(), 96, 0x55);
        SchreibeDatei(lang, o + "/score.dat");
        QVERIFY(QFile::setPermissions(o + "/score.dat", schreibbar));
        QVERIFY(QFile::setPermissions(o, lesen));
        Helfer h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(LiesDatei(o + "/score.dat"), DateiAus(Tabelle({{"Neu", 4711}})));
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
    }
    {   // Write-protected folder, no file: nothing created.
        const QString o = ordner("leer-geschuetzt");
        QVERIFY(QFile::setPermissions(o, lesen));
        Helfer h = StarteHelfer("save", o);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QCOMPARE(h.meldungen, (std::vector<Meldung>{{speichern, MeldungsArt::Warnung}}));
        QVERIFY(Ordnerinhalt(o).isEmpty());
    }
}

// A folder and list shared by a group, without the set-group-id bit: every
// player of the group keeps loading and saving, and the list keeps its owner,
// group and permissions whoever saved last.
void TestDatei::gemeinsamerOrdner()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    LegeHelferBereit();
    const QString o = QDir(m_ordner->path()).filePath("gemeinsam");
    QVERIFY(QDir().mkdir(o));
    const QByteArray liste = (o + "/score.dat").toLocal8Bit();
    SchreibeDatei(DateiAus(Tabelle({{"Alt", 5}})), o + "/score.dat");
    QCOMPARE(::chown(o.toLocal8Bit().constData(), 0, C_GRUPPE), 0);
    QCOMPARE(::chmod(o.toLocal8Bit().constData(), 0770), 0);
    QCOMPARE(::chown(liste.constData(), C_ANNA.uid, C_GRUPPE), 0);
    QCOMPARE(::chmod(liste.constData(), 0660), 0);

    // Anna may replace her file, Bert only write into it.
    for (const Benutzer& wer : {C_ANNA, C_BERT, C_ANNA}) {
        Helfer h = StarteHelfer("load", o, wer);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        h = StarteHelfer("save", o, wer);
        QVERIFY2(h.code == 0, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        struct stat st {};
        QCOMPARE(::stat(liste.constData(), &st), 0);
        QCOMPARE(int(st.st_uid), C_ANNA.uid);
        QCOMPARE(int(st.st_gid), C_GRUPPE);
        QCOMPARE(st.st_mode & 07777, mode_t(0660));
        QCOMPARE(st.st_size, off_t(204));
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
    }
}

void TestDatei::zusammenEndendeSpiele_data()
{
    QTest::addColumn<QString>("sperre");
    QTest::addColumn<bool>("vorhandeneListe");
    QTest::addColumn<bool>("rest");   // a leftover "score.dat.neu" of a save cut short
    QTest::newRow("lock held elsewhere, no list yet") << "besetzt" << false << false;
    QTest::newRow("lock held elsewhere, existing list") << "besetzt" << true << false;
    QTest::newRow("lock held elsewhere, leftover file") << "besetzt" << false << true;
    QTest::newRow("no flock, no list yet") << "ohne" << false << false;
    QTest::newRow("no flock, existing list") << "ohne" << true << false;
    QTest::newRow("no flock for half of them, leftover file") << "gemischt" << true << true;
    // Neither a lock nor an exchange of names, and a slow rename: a game's list
    // may be renamed over by another's between its check and its rename.
    QTest::newRow("no flock, no exchange, slow rename, no list yet") << "langsam" << false << false;
    QTest::newRow("no flock, no exchange, slow rename, existing list") << "langsam" << true << false;
}

// Games that end together in one folder while the folder's lock cannot be
// had: every result lands in the list, exactly once, or its game warned.
void TestDatei::zusammenEndendeSpiele()
{
    QFETCH(QString, sperre);
    QFETCH(bool, vorhandeneListe);
    QFETCH(bool, rest);
    if (sperre == "langsam")
        m_vorladen = OHNE_TAUSCH;
    // Four games of two players and two old entries: all ten fit the list.
    constexpr int C_SPIELE = 4;
    const int runden = sperre == "besetzt" ? 5 : 15;
    constexpr int C_GLEICHZEITIG = 5;   // folders played at once

    for (int anfang = 0; anfang < runden; anfang += C_GLEICHZEITIG) {
        std::vector<QString> ordner;
        Aufraeumen spiele;
        for (int r = anfang; r < std::min(runden, anfang + C_GLEICHZEITIG); ++r) {
            const QString o = QDir::current().filePath(QString("runde%1").arg(r));
            QVERIFY(QDir().mkdir(o));
            ordner.push_back(o);
            if (vorhandeneListe)
                SchreibeDatei(DateiAus(Tabelle({{"Alt", 2}, {"Uralt", 1}})), o + "/score.dat");
            if (rest)
                SchreibeDatei(Bytes(17, 0x55), o + "/score.dat.neu");
            if (sperre == "besetzt") {
                spiele.sperren.push_back(::open(o.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                QCOMPARE(::flock(spiele.sperren.back(), LOCK_EX), 0);
            }
            for (int g = 0; g < C_SPIELE; ++g) {
                const bool ohne = sperre == "ohne" || (sperre == "gemischt" && g % 2 == 1);
                const QStringList argumente{ohne ? "ende-ohne-flock" : "ende", QString("S%1a").arg(g),
                                            QString::number(100 + 10 * g), QString("S%1b").arg(g),
                                            QString::number(101 + 10 * g)};
                spiele.prozesse.push_back(std::make_unique<QProcess>());
                const QByteArray fehler = StarteProzess(*spiele.prozesse.back(), argumente, o, C_ICH);
                QVERIFY2(fehler.isEmpty(), fehler.constData());
            }
        }
        for (auto& p : spiele.prozesse)
            QVERIFY(p->waitForStarted(10000));
        for (auto& p : spiele.prozesse)   // all games end now
            p->closeWriteChannel();

        for (std::size_t i = 0; i < ordner.size(); ++i) {
            QStringList gesehen;    // results that must be in the list
            QStringList vielleicht; // results of games that warned
            for (int g = 0; g < C_SPIELE; ++g) {
                const Helfer h = WarteAufHelfer(*spiele.prozesse[i * C_SPIELE + std::size_t(g)], 20000);
                QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
                const QStringList eigene{QString("S%1a\t%2").arg(g).arg(100 + 10 * g),
                                         QString("S%1b\t%2").arg(g).arg(101 + 10 * g)};
                const bool gewarnt = std::find(h.meldungen.begin(), h.meldungen.end(),
                                               Meldung{speichern, MeldungsArt::Warnung}) != h.meldungen.end();
                (gewarnt ? vielleicht : gesehen) << eigene;
            }
            QVERIFY2(gesehen.size() > 0, "every game warned");
            if (vorhandeneListe)
                gesehen << "Alt\t2" << "Uralt\t1";
            const Helfer liste = StarteHelfer("load", ordner[i], C_ICH);
            QVERIFY2(liste.meldungen.empty(), liste.fehler.constData());
            QStringList eintraege = liste.zeilen.filter(QRegularExpression("^[^\t]"));
            for (const QString& e : gesehen)
                QVERIFY2(eintraege.removeOne(e), qPrintable(e + " missing in " + ordner[i]));
            for (const QString& e : vielleicht)
                eintraege.removeOne(e);
            QVERIFY2(eintraege.isEmpty(), qPrintable("unexpected: " + eintraege.join(", ")));
            const QStringList inhalt = Ordnerinhalt(ordner[i]);
            QVERIFY2(inhalt == QStringList{"score.dat"} || (rest && inhalt == (QStringList{"score.dat", "score.dat.neu"})),
                     qPrintable(inhalt.join(' ')));
        }
    }
}

void TestDatei::fremdeVerknuepfung_data()
{
    QTest::addColumn<bool>("hart");
    QTest::addColumn<int>("besitzer");   // who made the link: 1 Anna, 2 Bert, 0 root
    QTest::addColumn<int>("ordner");     // who owns the shared folder: 0 root, 1 Anna
    QTest::addColumn<QString>("ziel");   // what Bert has there: "text", "leer", "liste" or nothing yet
    QTest::addColumn<bool>("gefolgt");   // the list is written or created where the link points
    QTest::newRow("Anna links Bert's notes") << false << 1 << 0 << "text" << false;
    QTest::newRow("Anna links Bert's empty file") << false << 1 << 0 << "leer" << false;
    QTest::newRow("Anna links Bert's private list") << false << 1 << 0 << "liste" << false;
    QTest::newRow("hard link to Bert's notes") << true << 0 << 0 << "text" << false;
    QTest::newRow("Anna's link to a new file of Bert's") << false << 1 << 0 << "" << false;
    QTest::newRow("Anna owns the folder, her link to a new file of Bert's") << false << 1 << 1 << "" << false;
    QTest::newRow("Bert's own link to his private list") << false << 2 << 0 << "liste" << true;
    QTest::newRow("Bert's own link to where his list shall be") << false << 2 << 0 << "" << true;
    QTest::newRow("root's link to where the list shall be") << false << 0 << 1 << "" << true;
}

// A folder shared by a group, where Anna replaced "score.dat" by a link to a
// file in Bert's private folder. Bert ends a game: his file is neither read
// nor written, the list goes into a file of its own, even where Anna owns the
// folder. Only a link that Bert or root made is followed.
void TestDatei::fremdeVerknuepfung()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    QFETCH(bool, hart);
    QFETCH(int, besitzer);
    QFETCH(int, ordner);
    QFETCH(QString, ziel);
    QFETCH(bool, gefolgt);
    LegeHelferBereit();
    const int gruppe = 60100;
    const Benutzer bert{60002, 60002, {QString::number(gruppe)}};
    const int uids[] = {0, 60001, bert.uid};

    const QString o = QDir(m_ordner->path()).filePath("gemeinsam");
    const QString privat = QDir(m_ordner->path()).filePath("bert");
    QVERIFY(QDir().mkdir(o) && QDir().mkdir(privat));
    QCOMPARE(::chown(o.toLocal8Bit().constData(), uid_t(uids[ordner]), gruppe), 0);
    QCOMPARE(::chmod(o.toLocal8Bit().constData(), 02770), 0);
    QCOMPARE(::chown(privat.toLocal8Bit().constData(), bert.uid, bert.gid), 0);
    QCOMPARE(::chmod(privat.toLocal8Bit().constData(), 0700), 0);

    const QString opfer = privat + "/notizen.txt";
    Bytes vorher;
    if (!ziel.isEmpty()) {
        const QByteArray text = QByteArray("Bert's notes, not a list.\n").repeated(ziel == "text" ? 12 : 0);
        vorher.assign(text.begin(), text.end());
        if (ziel == "liste")
            vorher = DateiAus(Tabelle({{"Geheim", 70}}));
        SchreibeDatei(vorher, opfer);
        QCOMPARE(::chown(opfer.toLocal8Bit().constData(), bert.uid, bert.gid), 0);
        QCOMPARE(::chmod(opfer.toLocal8Bit().constData(), 0600), 0);
    }
    const QByteArray liste = (o + "/score.dat").toLocal8Bit();
    if (hart) {
        QCOMPARE(::link(opfer.toLocal8Bit().constData(), liste.constData()), 0);
    } else {
        QCOMPARE(::symlink(opfer.toLocal8Bit().constData(), liste.constData()), 0);
        QCOMPARE(::lchown(liste.constData(), uid_t(uids[besitzer]), gid_t(gruppe)), 0);
    }

    const Helfer h = StarteHelfer(QStringList{"ende", "Bert", "50"}, o, bert);
    QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
    QVERIFY(std::find(h.meldungen.begin(), h.meldungen.end(), Meldung{speichern, MeldungsArt::Warnung})
            == h.meldungen.end());
    if (!hart && besitzer == 1) {   // Anna's link is not read: as if there were no list
        QVERIFY(!h.meldungen.empty());
        QCOMPARE(h.meldungen.front(), (Meldung{ladeOeffnen, MeldungsArt::Warnung}));
    }
    const Bytes neu = DateiAus(gefolgt && ziel == "liste" ? Tabelle({{"Geheim", 70}, {"Bert", 50}})
                                                          : Tabelle({{"Bert", 50}}));
    QCOMPARE(LiesDatei(o + "/score.dat"), neu);
    QCOMPARE(QFileInfo(o + "/score.dat").isSymLink(), gefolgt);
    if (gefolgt) {
        QCOMPARE(LiesDatei(opfer), neu);
        return;
    }
    QCOMPARE(QFileInfo::exists(opfer), !ziel.isEmpty());
    QCOMPARE(LiesDatei(opfer), vorher);
    struct stat st {};
    QCOMPARE(::lstat(liste.constData(), &st), 0);
    QCOMPARE(int(st.st_uid), bert.uid);
    QCOMPARE(st.st_nlink, nlink_t(1));
    if (!ziel.isEmpty()) {
        QCOMPARE(::stat(opfer.toLocal8Bit().constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(int(st.st_uid), bert.uid);
    }
}

// The files of a folder that hold a valid list with the given name. Each is
// opened without following a link and read through that descriptor: a file
// listed first and opened by its path later may have become a link meanwhile,
// and the test, as root, would read through it what no file of the folder held.
static QStringList DateienMitName(const QString& ordner, const QByteArray& name)
{
    QStringList gefunden;
    for (const QString& datei : QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = ::open(QDir(ordner).filePath(datei).toLocal8Bit().constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;   // a link (ELOOP), or gone again
        struct stat st{};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        Dateibytes bytes{};
        std::size_t gelesen = 0;
        ssize_t teil;
        while (gelesen < bytes.size() && (teil = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen)) > 0)
            gelesen += std::size_t(teil);
        ::close(fd);
        THighscore hs;
        if (!EntpackeBeiGueltigerPruefsumme(bytes, hs))
            continue;
        for (const auto& n : hs.Namen)
            if (QByteArray(n, int(strnlen(n, 16))) == name)
                gefunden << datei;
    }
    return gefunden;
}

// In a group folder of mode 2770, Anna keeps swapping "score.dat" between a
// link to Bert's private list and a list file of her own while Bert ends game
// after game. Bert's private list never changes, and no file of the folder
// ever holds his private entry.
void TestDatei::linkTauschBeimSpeichern()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    LegeHelferBereit();
    const QString o = QDir(m_ordner->path()).filePath("gemeinsam");
    const QString privat = QDir(m_ordner->path()).filePath("bert");
    QVERIFY(QDir().mkdir(o) && QDir().mkdir(privat));
    QCOMPARE(::chown(o.toLocal8Bit().constData(), 0, C_GRUPPE), 0);
    QCOMPARE(::chmod(o.toLocal8Bit().constData(), 02770), 0);
    QCOMPARE(::chown(privat.toLocal8Bit().constData(), C_BERT.uid, C_BERT.gid), 0);
    QCOMPARE(::chmod(privat.toLocal8Bit().constData(), 0700), 0);
    const QString geheim = privat + "/liste.dat";
    const Bytes geheimeListe = DateiAus(Tabelle({{"Geheim", 70}}));
    SchreibeDatei(geheimeListe, geheim);
    QCOMPARE(::chown(geheim.toLocal8Bit().constData(), C_BERT.uid, C_BERT.gid), 0);
    QCOMPARE(::chmod(geheim.toLocal8Bit().constData(), 0600), 0);
    const QString vorlage = QDir(m_ordner->path()).filePath("bin/anna.dat");
    SchreibeDatei(DateiAus(Tabelle({{"Anna", 1}})), vorlage);
    QVERIFY(QFile::setPermissions(vorlage, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    Aufraeumen tauscher;
    tauscher.prozesse.push_back(std::make_unique<QProcess>());
    QProcess& tausch = *tauscher.prozesse.back();
    tausch.setWorkingDirectory(o);
    tausch.start("setpriv", {"--reuid=" + QString::number(C_ANNA.uid), "--regid=" + QString::number(C_ANNA.gid),
                             "--groups=" + C_ANNA.gruppen.join(','), "sh", "-c",
                             "while :; do ln -sfT \"$0\" l && mv -T l score.dat; cp \"$1\" d && mv -T d score.dat; done",
                             geheim, vorlage});
    QVERIFY(tausch.waitForStarted(10000));
    for (int spiel = 0; spiel < 40; ++spiel) {
        const Helfer h = StarteHelfer(QStringList{"ende", "Bert", QString::number(50 + spiel)}, o, C_BERT);
        QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
        QCOMPARE(LiesDatei(geheim), geheimeListe);
        const QStringList verraten = DateienMitName(o, "Geheim");
        QVERIFY2(verraten.isEmpty(), qPrintable(QString("game %1: %2").arg(spiel).arg(verraten.join(' '))));
    }
    QVERIFY2(tausch.state() == QProcess::Running, tausch.readAllStandardError().constData());
}

// A list that its owner Anna shares with Bert through an ACL, in a folder
// that both may write: it stays shared whoever saves, with every other
// extended attribute it carries.
void TestDatei::geteilteListeMitAcl()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    const QString setfacl = QStandardPaths::findExecutable("setfacl");
    if (setfacl.isEmpty())
        QFAIL("setfacl not found; the ACL test needs it (acl)");
    LegeHelferBereit();
    const Benutzer anna{60001, 60001, {}};
    const Benutzer bert{60002, 60002, {}};
    const QString o = QDir(m_ordner->path()).filePath("geteilt");
    QVERIFY(QDir().mkdir(o));
    const QByteArray liste = (o + "/score.dat").toLocal8Bit();
    SchreibeDatei(DateiAus(Tabelle({{"Alt", 5}})), o + "/score.dat");
    QCOMPARE(::chown(o.toLocal8Bit().constData(), anna.uid, anna.gid), 0);
    QCOMPARE(::chmod(o.toLocal8Bit().constData(), 0700), 0);
    QCOMPARE(::chown(liste.constData(), anna.uid, anna.gid), 0);
    QCOMPARE(::chmod(liste.constData(), 0600), 0);
    for (const auto& [recht, pfad] : {std::pair{"u:60002:rwx", o}, std::pair{"u:60002:rw", o + "/score.dat"}}) {
        QProcess p;
        p.start(setfacl, {"-m", recht, pfad});
        QVERIFY(p.waitForFinished(10000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }
    const char notiz[] = "Annas Liste";
    QCOMPARE(::setxattr(liste.constData(), "user.notiz", notiz, sizeof notiz, 0), 0);

    auto attribut = [&](const char* name) {
        QByteArray wert(256, '\0');
        const ssize_t n = ::getxattr(liste.constData(), name, wert.data(), std::size_t(wert.size()));
        return n < 0 ? QByteArray("missing") : wert.left(int(n));
    };
    const QByteArray acl = attribut("system.posix_acl_access");
    QVERIFY(acl != "missing");
    struct stat vorher {};
    QCOMPARE(::stat(liste.constData(), &vorher), 0);

    const std::pair<Benutzer, QStringList> spiele[] = {{anna, {"ende", "Anna", "70"}}, {bert, {"ende", "Bert", "60"}},
                                                       {anna, {"ende", "Anna", "40"}}};
    for (const auto& [wer, spiel] : spiele) {
        Helfer h = StarteHelfer("load", o, wer);
        QVERIFY2(h.code == 0 && h.meldungen.empty(), h.fehler.constData());
        h = StarteHelfer(spiel, o, wer);
        QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
        QVERIFY(h.meldungen.empty());
        QCOMPARE(attribut("system.posix_acl_access"), acl);
        QCOMPARE(attribut("user.notiz"), QByteArray(notiz, sizeof notiz));
        struct stat st {};
        QCOMPARE(::stat(liste.constData(), &st), 0);
        QCOMPARE(st.st_mode, vorher.st_mode);   // the group bits show the ACL's mask, not more
        QCOMPARE(st.st_uid, vorher.st_uid);
        QCOMPARE(st.st_gid, vorher.st_gid);
        QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
    }
    const Helfer h = StarteHelfer("load", o, bert);
    QCOMPARE(h.zeilen.mid(0, 4), (QStringList{"Anna\t70", "Bert\t60", "Anna\t40", "Alt\t5"}));
}

// An attribute that the player may not set on a new file: the list is
// written into the file itself, which keeps it.
void TestDatei::attributNurAmOrt()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    LegeHelferBereit();
    const Benutzer anna{60001, 60001, {}};
    const QString o = QDir(m_ordner->path()).filePath("anna");
    QVERIFY(QDir().mkdir(o));
    const QByteArray liste = (o + "/score.dat").toLocal8Bit();
    SchreibeDatei(DateiAus(Tabelle({{"Alt", 5}})), o + "/score.dat");
    QCOMPARE(::chown(o.toLocal8Bit().constData(), anna.uid, anna.gid), 0);
    QCOMPARE(::chown(liste.constData(), anna.uid, anna.gid), 0);
    const char wert[] = "vom Verwalter";
    QCOMPARE(::setxattr(liste.constData(), "security.wurfolino", wert, sizeof wert, 0), 0);
    struct stat vorher {};
    QCOMPARE(::stat(liste.constData(), &vorher), 0);

    const Helfer h = StarteHelfer(QStringList{"ende", "Anna", "70"}, o, anna);
    QVERIFY2(h.code == 0 && !h.abgestuerzt, h.fehler.constData());
    QVERIFY(h.meldungen.empty());
    QCOMPARE(LiesDatei(o + "/score.dat"), DateiAus(Tabelle({{"Anna", 70}, {"Alt", 5}})));
    char gelesen[64] = {};
    QCOMPARE(::getxattr(liste.constData(), "security.wurfolino", gelesen, sizeof gelesen), ssize_t(sizeof wert));
    QCOMPARE(QByteArray(gelesen), QByteArray(wert));
    struct stat nachher {};
    QCOMPARE(::stat(liste.constData(), &nachher), 0);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
}

void TestDatei::ohneTabelleAbbruch_data()
{
    QTest::addColumn<QString>("was");
    QTest::newRow("LoadHighscore") << "nullload";
    QTest::newRow("SaveHighscore") << "nullsave";
}

void TestDatei::ohneTabelleAbbruch()
{
    QFETCH(QString, was);
    QProcess p;
    p.setWorkingDirectory(m_ordner->path());
    p.start(DATEI_HELFER, {was});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    const QByteArray fehler = p.readAllStandardError();
    QVERIFY2(fehler.contains("hs != NULL") && fehler.contains("datei"), fehler.constData());
    QVERIFY(Ordnerinhalt().isEmpty());
}

QTEST_GUILESS_MAIN(TestDatei)
#include "test_datei.moc"

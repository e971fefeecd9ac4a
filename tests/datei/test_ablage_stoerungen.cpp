// Saves where the folder lets them down, each played with real games: another
// player's link somewhere on the way to the list, games writing into one file
// where no lock works, a read that fails, no room for a new file, and two
// machines saving into one network folder.
#include "liste.h"
#include "ansi.h"
#include "listenbild.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string ladeOeffnen = ansi(
    "LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!\n"
    "Eine leere Highscoreliste wird erzeugt...");
const std::string speichern = ansi(
    "SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!");

// Who runs a game: uid -1 is the test's own user.
struct Benutzer {
    int uid;
    int gid;
    QStringList gruppen;
};
const Benutzer C_ICH{-1, -1, {}};
const Benutzer C_NIEMAND{65534, 65534, {}};
constexpr int C_GRUPPE = 60100;
const Benutzer C_ANNA{60001, 60001, {QString::number(C_GRUPPE)}};
const Benutzer C_BERT{60002, 60002, {QString::number(C_GRUPPE)}};

Bytes LiesDatei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = f.readAll();
    return Bytes(inhalt.begin(), inhalt.end());
}

bool SchreibeDatei(const Bytes& b, const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size())) == qint64(b.size());
}

QStringList Ordnerinhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Pfad(const QString& pfad)
{
    return pfad.toLocal8Bit();
}

// A list's entries as "name\tpoints", best first, empty ones left out; the
// names of a list that does not read as one.
QStringList Eintraege(const Bytes& datei)
{
    Dateibytes bytes{};
    if (datei.size() != bytes.size())
        return {"(not a list)"};
    std::copy(datei.begin(), datei.end(), bytes.begin());
    THighscore hs;
    if (!EntpackeBeiGueltigerPruefsumme(bytes, hs))
        return {"(not a list)"};
    QStringList eintraege;
    for (int i = 0; i < C_HIGHSCORE_PLAETZE; ++i)
        if (hs.Namen[i][0] != '\0' || hs.Punktzahlen[i] != 0)
            eintraege << QString("%1\t%2").arg(QString::fromLatin1(hs.Namen[i], int(strnlen(hs.Namen[i], 16))))
                                          .arg(hs.Punktzahlen[i]);
    return eintraege;
}

// One game started by the test, with what it said.
struct Spiel {
    std::unique_ptr<QProcess> prozess = std::make_unique<QProcess>();
    QByteArray ausgabe;
    std::vector<std::string> meldungen;
    int code = -1;
    bool beendet = false;

    bool Gewarnt() const { return std::find(meldungen.begin(), meldungen.end(), speichern) != meldungen.end(); }
    // Waits for the game to end: bounded only so that a hanging game fails the
    // test instead of stopping the suite.
    bool Warte()
    {
        if (!prozess->waitForFinished(60000)) {
            prozess->kill();
            prozess->waitForFinished();
            return false;
        }
        ausgabe += prozess->readAllStandardOutput();
        code = prozess->exitStatus() == QProcess::NormalExit ? prozess->exitCode() : -1;
        for (const QByteArray& satz : ausgabe.split('\0'))
            if (satz.startsWith('M') && satz.size() >= 2)
                meldungen.push_back(satz.mid(2).toStdString());
        beendet = true;
        return code == 0;
    }
    // Waits until the game has written the record, as a halted save does.
    bool WarteAuf(const QByteArray& satz)
    {
        while (!ausgabe.contains(satz + '\0')) {
            if (prozess->state() == QProcess::NotRunning || !prozess->waitForReadyRead(60000))
                return false;
            ausgabe += prozess->readAllStandardOutput();
        }
        return true;
    }
    ~Spiel()
    {
        if (prozess->state() != QProcess::NotRunning) {
            prozess->kill();
            prozess->waitForFinished(10000);
        }
    }
};

// Whether this machine lets the test play a second machine: a process of its
// own numbering, as in a container.
QString OhneZweiteMaschine()
{
    QProcess p;
    QStringList argumente{"--pid", "--fork", "--kill-child", "true"};
    if (::geteuid() != 0)
        argumente.prepend("--map-root-user");
    p.start("unshare", argumente);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "unshare --pid is not permitted here: " + QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return {};
}

} // namespace

class TestAblageStoerungen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linkAufDemWeg_data();
    void linkAufDemWeg();
    void amOrtOhneSperre_data();
    void amOrtOhneSperre();
    void amOrtGesperrt();
    void lesefehler_data();
    void lesefehler();
    void keinPlatzFuerNeueDatei_data();
    void keinPlatzFuerNeueDatei();
    void zweiMaschinen_data();
    void zweiMaschinen();
    void zweiMaschinenZugleich();

private:
    // Starts a game in ordner: the helper with its arguments, as the given
    // user, with the libraries to load first, on a machine of its own if asked.
    void Starte(Spiel& s, const QStringList& argumente, const QString& ordner, const Benutzer& wer,
                const QStringList& vorladen = {}, bool eigeneMaschine = false);
    QString Bereitgelegt(const QString& datei);

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_bin;
    std::vector<QString> m_einhaengungen;
};

void TestAblageStoerungen::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    // Other users run the helper and its libraries from here.
    m_bin = QDir(m_ordner->path()).filePath("bin");
    QVERIFY(QDir().mkdir(m_bin));
    QCOMPARE(::chmod(Pfad(m_ordner->path()).constData(), 0755), 0);
    QCOMPARE(::chmod(Pfad(m_bin).constData(), 0755), 0);
}

void TestAblageStoerungen::cleanup()
{
    for (const QString& e : m_einhaengungen)
        ::umount2(Pfad(e).constData(), MNT_DETACH);
    m_einhaengungen.clear();
    if (m_ordner) {
        QDirIterator it(m_ordner->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(Pfad(it.next()).constData(), 0700);
    }
    m_ordner.reset();
}

// A copy of a built file in the folder every user may read.
QString TestAblageStoerungen::Bereitgelegt(const QString& datei)
{
    const QString ziel = m_bin + "/" + QFileInfo(datei).fileName();
    if (!QFileInfo::exists(ziel)) {
        if (!QFile::copy(datei, ziel))
            return {};
        ::chmod(Pfad(ziel).constData(), 0755);
    }
    return ziel;
}

void TestAblageStoerungen::Starte(Spiel& s, const QStringList& argumente, const QString& ordner,
                                  const Benutzer& wer, const QStringList& vorladen, bool eigeneMaschine)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LSAN_OPTIONS");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    if (!vorladen.isEmpty()) {
        QStringList bereit;
        for (const QString& v : vorladen)
            bereit << Bereitgelegt(v);
        env.insert("LD_PRELOAD", bereit.join(':'));
        env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    }
    s.prozess->setProcessEnvironment(env);
    s.prozess->setWorkingDirectory(ordner);
    QStringList befehl{Bereitgelegt(DATEI_HELFER)};
    befehl << argumente;
    if (wer.uid >= 0) {
        QVERIFY2(::geteuid() == 0, "only root can play other users");
        const QString gruppen = wer.gruppen.isEmpty() ? "--clear-groups" : "--groups=" + wer.gruppen.join(',');
        befehl = QStringList{"setpriv", "--reuid=" + QString::number(wer.uid),
                             "--regid=" + QString::number(wer.gid), gruppen} + befehl;
    }
    if (eigeneMaschine) {
        QStringList unshare{"unshare", "--pid", "--fork", "--kill-child"};
        if (::geteuid() != 0)   // an ordinary user gets a namespace of users too
            unshare.insert(1, "--map-root-user");
        befehl = unshare + befehl;
    }
    s.prozess->start(befehl.takeFirst(), befehl);
    QVERIFY2(s.prozess->waitForStarted(20000), qPrintable(s.prozess->errorString()));
}

void TestAblageStoerungen::linkAufDemWeg_data()
{
    QTest::addColumn<int>("linkVon");      // who made the folder link on the way: 0 root, 1 Anna, 2 Bert
    QTest::addColumn<bool>("eigeneListe"); // Anna's private folder holds a list of hers
    QTest::addColumn<bool>("gefolgt");
    QTest::newRow("Bert's folder link to Anna's list") << 2 << true << false;
    QTest::newRow("Bert's folder link to Anna's empty folder") << 2 << false << false;
    QTest::newRow("Anna's own folder link to her list") << 1 << true << true;
    QTest::newRow("Anna's own folder link to her empty folder") << 1 << false << true;
    QTest::newRow("root's folder link to Anna's list") << 0 << true << true;
    QTest::newRow("root's folder link to Anna's empty folder") << 0 << false << true;
}

// Root's "score.dat" in a group folder points to pool/listen/score.dat. The
// folder "listen" is replaced by a link to Anna's private folder. Anna ends a
// game: where Bert made that link, her private folder stays as it was and the
// game treats "score.dat" as another user's link; her own and root's links are
// followed.
void TestAblageStoerungen::linkAufDemWeg()
{
    if (::geteuid() != 0)
        QSKIP("this case plays several users, which only root can switch to");
    QFETCH(int, linkVon);
    QFETCH(bool, eigeneListe);
    QFETCH(bool, gefolgt);
    const int uids[] = {0, C_ANNA.uid, C_BERT.uid};
    const QDir basis(m_ordner->path());
    const QString spiel = basis.filePath("spiel");
    const QString pool = basis.filePath("pool");
    const QString privat = basis.filePath("anna");
    for (const QString& o : {spiel, pool, pool + "/alt", privat})
        QVERIFY(QDir().mkdir(o));
    for (const QString& o : {spiel, pool, pool + "/alt"}) {
        QCOMPARE(::chown(Pfad(o).constData(), 0, C_GRUPPE), 0);
        QCOMPARE(::chmod(Pfad(o).constData(), 02770), 0);
    }
    QCOMPARE(::chown(Pfad(privat).constData(), uid_t(C_ANNA.uid), gid_t(C_ANNA.gid)), 0);
    QCOMPARE(::chmod(Pfad(privat).constData(), 0700), 0);
    // The shared list, once in pool/listen, now moved aside to pool/alt.
    const Bytes geteilt = DateiAus(Tabelle({{"Geteilt", 30}}));
    QVERIFY(SchreibeDatei(geteilt, pool + "/alt/score.dat"));
    QCOMPARE(::chown(Pfad(pool + "/alt/score.dat").constData(), 0, C_GRUPPE), 0);
    QCOMPARE(::chmod(Pfad(pool + "/alt/score.dat").constData(), 0660), 0);
    const Bytes privatVorher = eigeneListe ? DateiAus(Tabelle({{"Privat", 90}})) : Bytes{};
    if (eigeneListe) {
        QVERIFY(SchreibeDatei(privatVorher, privat + "/score.dat"));
        QCOMPARE(::chown(Pfad(privat + "/score.dat").constData(), uid_t(C_ANNA.uid), gid_t(C_ANNA.gid)), 0);
        QCOMPARE(::chmod(Pfad(privat + "/score.dat").constData(), 0600), 0);
    }
    QCOMPARE(::symlink("../pool/listen/score.dat", Pfad(spiel + "/score.dat").constData()), 0);
    QCOMPARE(::symlink(Pfad(privat).constData(), Pfad(pool + "/listen").constData()), 0);
    QCOMPARE(::lchown(Pfad(pool + "/listen").constData(), uid_t(uids[linkVon]), gid_t(C_GRUPPE)), 0);

    Spiel s;
    Starte(s, {"ende", "Anna", "50"}, spiel, C_ANNA);
    s.prozess->closeWriteChannel();
    QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
    QVERIFY(!s.Gewarnt());
    QCOMPARE(LiesDatei(pool + "/alt/score.dat"), geteilt);
    const QStringList privatJetzt = Eintraege(LiesDatei(privat + "/score.dat"));
    if (gefolgt) {
        QVERIFY(s.meldungen.empty() || !eigeneListe);
        QCOMPARE(privatJetzt, eigeneListe ? (QStringList{"Privat\t90", "Anna\t50"}) : QStringList{"Anna\t50"});
        QVERIFY(QFileInfo(spiel + "/score.dat").isSymLink());
        return;
    }
    // Bert's link is never followed: as if "score.dat" were his link.
    QCOMPARE(s.meldungen.empty() ? std::string() : s.meldungen.front(), ladeOeffnen);
    QCOMPARE(LiesDatei(privat + "/score.dat"), privatVorher);
    QCOMPARE(Ordnerinhalt(privat), eigeneListe ? QStringList{"score.dat"} : QStringList{});
    QVERIFY(!QFileInfo(spiel + "/score.dat").isSymLink());
    QCOMPARE(Eintraege(LiesDatei(spiel + "/score.dat")), QStringList{"Anna\t50"});
}

void TestAblageStoerungen::amOrtOhneSperre_data()
{
    QTest::addColumn<int>("alte");   // entries in the list before, 10 to 1 points; -1: a damaged list
    QTest::newRow("room for every result") << 2;
    QTest::newRow("full list, results push entries out") << 10;
    QTest::newRow("damaged list, taken as empty") << -1;
}

// The shared list of a folder the players may only read, "score.dat" of mode
// 666: no game can make a new file, and no lock works, writes are slow. Eight
// games end at once in each of several such folders; every result whose game
// did not warn is in the list, and the list is the best ten of the old entries
// and the results it holds.
void TestAblageStoerungen::amOrtOhneSperre()
{
    QFETCH(int, alte);
    constexpr int C_SPIELE = 8;
    constexpr int C_ORDNER = 4;
    std::vector<QString> ordner;
    std::vector<std::unique_ptr<Spiel>> spiele;
    QStringList alteEintraege;
    THighscore altesBild{};
    for (int i = 0; i < alte; ++i) {
        const QByteArray name = "Alt" + QByteArray::number(i);
        TrageHighscoreEin(&altesBild, name.constData(), 10 - i);
        alteEintraege << QString("%1\t%2").arg(QString(name)).arg(10 - i);
    }
    for (int r = 0; r < C_ORDNER; ++r) {
        const QString o = QDir(m_ordner->path()).filePath(QString("runde%1").arg(r));
        QVERIFY(QDir().mkdir(o));
        QVERIFY(SchreibeDatei(alte < 0 ? Bytes(C_HIGHSCORE_DATEIGROESSE, 0x55) : DateiAus(altesBild), o + "/score.dat"));
        QCOMPARE(::chmod(Pfad(o + "/score.dat").constData(), 0666), 0);
        QCOMPARE(::chmod(Pfad(o).constData(), 0555), 0);
        ordner.push_back(o);
        for (int g = 0; g < C_SPIELE; ++g) {
            spiele.push_back(std::make_unique<Spiel>());
            // Root may write into any folder: the games run as another user.
            Starte(*spiele.back(), {"ende", QString("S%1").arg(g), QString::number(100 + g)}, o,
                   ::geteuid() == 0 ? C_NIEMAND : C_ICH, {OHNE_SPERRE});
        }
    }
    for (auto& s : spiele)   // all games end now
        s->prozess->closeWriteChannel();
    int gewarnt = 0;
    QStringList verloren;   // results of games that did not warn, missing in their list
    QStringList falsch;     // lists that are not the best ten of what they hold
    for (int r = 0; r < C_ORDNER; ++r) {
        QStringList sicher;      // results of games that did not warn
        QStringList ergebnisse;  // all results
        for (int g = 0; g < C_SPIELE; ++g) {
            Spiel& s = *spiele[std::size_t(r * C_SPIELE + g)];
            QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
            const QString e = QString("S%1\t%2").arg(g).arg(100 + g);
            ergebnisse << e;
            if (s.Gewarnt())
                ++gewarnt;
            else
                sicher << e;
        }
        const QStringList liste = Eintraege(LiesDatei(ordner[std::size_t(r)] + "/score.dat"));
        for (const QString& e : sicher)
            if (!liste.contains(e))
                verloren << e;
        // The list is the best ten of the old entries and the results it holds.
        QStringList erwartet;
        for (const QString& e : ergebnisse)
            if (liste.contains(e))
                erwartet << e;
        std::sort(erwartet.begin(), erwartet.end(), [](const QString& a, const QString& b) {
            return a.section('\t', 1).toInt() > b.section('\t', 1).toInt();
        });
        erwartet += alteEintraege;
        if (liste != erwartet.mid(0, C_HIGHSCORE_PLAETZE))
            falsch << liste.join(", ");
        QCOMPARE(Ordnerinhalt(ordner[std::size_t(r)]), QStringList{"score.dat"});
    }
    qInfo("%d of %d games warned; %d results of the others lost; %d of %d lists wrong", gewarnt,
          C_ORDNER * C_SPIELE, int(verloren.size()), int(falsch.size()), C_ORDNER);
    QVERIFY2(verloren.isEmpty(), qPrintable("lost: " + verloren.join(", ")));
    QVERIFY2(falsch.isEmpty(), qPrintable("wrong lists: " + falsch.join(" | ")));
}

// Another program holds the lock on such a list and does not let go: the game
// cannot know what that one writes, so it leaves the file alone and warns.
void TestAblageStoerungen::amOrtGesperrt()
{
    const QString o = QDir(m_ordner->path()).filePath("spiel");
    QVERIFY(QDir().mkdir(o));
    const Bytes vorher = DateiAus(Tabelle({{"Alt", 5}}));
    QVERIFY(SchreibeDatei(vorher, o + "/score.dat"));
    QCOMPARE(::chmod(Pfad(o + "/score.dat").constData(), 0666), 0);
    QCOMPARE(::chmod(Pfad(o).constData(), 0555), 0);
    const int sperre = ::open(Pfad(o + "/score.dat").constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(sperre >= 0);
    const auto freigeben = qScopeGuard([sperre] { ::close(sperre); });
    QCOMPARE(::flock(sperre, LOCK_EX), 0);
    Spiel s;
    Starte(s, {"ende", "Neu", "45"}, o, ::geteuid() == 0 ? C_NIEMAND : C_ICH);
    s.prozess->closeWriteChannel();
    QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
    QVERIFY(s.Gewarnt());
    QCOMPARE(LiesDatei(o + "/score.dat"), vorher);
}

void TestAblageStoerungen::lesefehler_data()
{
    QTest::addColumn<bool>("amOrt");   // in a folder the player may only read
    QTest::newRow("the list is replaced") << false;
    QTest::newRow("the list is written in place") << true;
}

// Reading the old list fails once during a save, after loading read it well:
// the file keeps its five entries and the player is warned.
void TestAblageStoerungen::lesefehler()
{
    QFETCH(bool, amOrt);
    const QString o = QDir(m_ordner->path()).filePath("spiel");
    QVERIFY(QDir().mkdir(o));
    const Bytes vorher = DateiAus(Tabelle({{"Eins", 50}, {"Zwei", 40}, {"Drei", 30}, {"Vier", 20}, {"Fuenf", 10}}));
    QVERIFY(SchreibeDatei(vorher, o + "/score.dat"));
    QCOMPARE(::chmod(Pfad(o + "/score.dat").constData(), 0666), 0);
    if (amOrt)
        QCOMPARE(::chmod(Pfad(o).constData(), 0555), 0);
    else
        QCOMPARE(::chmod(Pfad(o).constData(), 0777), 0);
    Spiel s;
    qputenv("WURF_LESEFEHLER_BEIM", "2");   // the first read after loading
    Starte(s, {"ende", "Neu", "45"}, o, amOrt && ::geteuid() == 0 ? C_NIEMAND : C_ICH, {LESEFEHLER});
    qunsetenv("WURF_LESEFEHLER_BEIM");
    s.prozess->closeWriteChannel();
    QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
    QCOMPARE(s.meldungen, std::vector<std::string>{speichern});
    QCOMPARE(LiesDatei(o + "/score.dat"), vorher);
    QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
}

void TestAblageStoerungen::keinPlatzFuerNeueDatei_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("the new file cannot be written") << "voll";
    QTest::newRow("a small file system filled up") << "tmpfs";
    QTest::newRow("the list is mounted, it cannot be replaced") << "eingehaengt";
}

// The owner's game cannot put a new file in the list's place: it writes into
// the list as a co-player's game does, and keeps all entries.
void TestAblageStoerungen::keinPlatzFuerNeueDatei()
{
    QFETCH(QString, wie);
    if (wie != "voll" && ::geteuid() != 0)
        QSKIP("this case mounts a file system, which only root may do");
    const QString o = QDir(m_ordner->path()).filePath("spiel");
    QVERIFY(QDir().mkdir(o));
    const Bytes vorher = DateiAus(Tabelle({{"Eins", 50}, {"Zwei", 40}, {"Drei", 30}}));
    QString liste = o + "/score.dat";
    QStringList vorladen;
    if (wie == "voll")
        vorladen << KEIN_PLATZ;
    if (wie == "tmpfs") {
        QCOMPARE(::mount("tmpfs", Pfad(o).constData(), "tmpfs", 0, "size=16k,mode=0777"), 0);
        m_einhaengungen.push_back(o);
    }
    QVERIFY(SchreibeDatei(vorher, liste));
    if (wie == "tmpfs") {   // fill the rest
        QFile fuell(o + "/fuellung");
        QVERIFY(fuell.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fuell.write(block) == block.size() && fuell.flush()) {
        }
        fuell.close();
        QFile probe(o + "/probe");
        QVERIFY(probe.open(QIODevice::WriteOnly));
        QVERIFY(!(probe.write("x", 1) == 1 && probe.flush()));   // the file system is full
        probe.close();
        QVERIFY(probe.remove());
    }
    if (wie == "eingehaengt") {
        // The list itself lives elsewhere and is mounted onto "score.dat".
        const QString woanders = QDir(m_ordner->path()).filePath("woanders.dat");
        QVERIFY(QFile::rename(liste, woanders));
        QVERIFY(SchreibeDatei({}, liste));
        QCOMPARE(::mount(Pfad(woanders).constData(), Pfad(liste).constData(), nullptr, MS_BIND, nullptr), 0);
        m_einhaengungen.push_back(liste);
    }
    struct stat st {};
    QCOMPARE(::stat(Pfad(liste).constData(), &st), 0);
    const ino_t knoten = st.st_ino;
    Spiel s;
    Starte(s, {"ende", "Neu", "45"}, o, C_ICH, vorladen);
    s.prozess->closeWriteChannel();
    QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
    QVERIFY(!s.Gewarnt());
    QCOMPARE(Eintraege(LiesDatei(liste)), (QStringList{"Eins\t50", "Neu\t45", "Zwei\t40", "Drei\t30"}));
    QCOMPARE(::stat(Pfad(liste).constData(), &st), 0);
    QCOMPARE(st.st_ino, knoten);
    QStringList inhalt = Ordnerinhalt(o);
    inhalt.removeOne("fuellung");
    QCOMPARE(inhalt, QStringList{"score.dat"});
}

void TestAblageStoerungen::zweiMaschinen_data()
{
    QTest::addColumn<bool>("ersteWoanders");    // the halted save runs on another machine
    QTest::addColumn<bool>("zweiteWoanders");   // the save that meets it runs on another machine
    QTest::newRow("both on this machine") << false << false;
    QTest::newRow("halted save on another machine") << true << false;
    QTest::newRow("meeting save on another machine") << false << true;
    QTest::newRow("each on a machine of its own") << true << true;
}

// A network folder without locks or an exchange of names, and a slow rename.
// A game's save halts just before it writes its new file; meanwhile another
// game saves. The halted save's new file stays, and once it goes on, both
// lists' entries are in the list without a warning.
void TestAblageStoerungen::zweiMaschinen()
{
    QFETCH(bool, ersteWoanders);
    QFETCH(bool, zweiteWoanders);
    if (ersteWoanders || zweiteWoanders) {
        const QString grund = OhneZweiteMaschine();
        if (!grund.isEmpty())
            QSKIP(qPrintable(grund));
    }
    const QString o = QDir(m_ordner->path()).filePath("netz");
    QVERIFY(QDir().mkdir(o));
    QVERIFY(SchreibeDatei(DateiAus(Tabelle({{"Alt", 5}})), o + "/score.dat"));

    Spiel erste;
    Starte(erste, {"ende-anhalten", "Erste", "70"}, o, C_ICH, {OHNE_TAUSCH}, ersteWoanders);
    QVERIFY2(erste.WarteAuf("angehalten"), erste.prozess->readAllStandardError().constData());
    QStringList neue = Ordnerinhalt(o).filter(QRegularExpression("^score\\.dat\\.neu\\."));
    QCOMPARE(neue.size(), 1);

    Spiel zweite;
    Starte(zweite, {"save"}, o, C_ICH, {OHNE_TAUSCH}, zweiteWoanders);
    QVERIFY2(zweite.Warte(), zweite.prozess->readAllStandardError().constData());
    QVERIFY(zweite.meldungen.empty());
    QVERIFY2(Ordnerinhalt(o).contains(neue.front()), "the halted save's new file was removed");

    erste.prozess->closeWriteChannel();
    QVERIFY2(erste.Warte(), erste.prozess->readAllStandardError().constData());
    QVERIFY(!erste.Gewarnt());
    QCOMPARE(Eintraege(LiesDatei(o + "/score.dat")), (QStringList{"Neu\t4711", "Erste\t70"}));
    QCOMPARE(Ordnerinhalt(o), QStringList{"score.dat"});
}

// Eight games end at once in each of several such folders, every other one on
// a machine of its own: every result whose game did not warn is in the list,
// and the list holds nothing else.
void TestAblageStoerungen::zweiMaschinenZugleich()
{
    const QString grund = OhneZweiteMaschine();
    if (!grund.isEmpty())
        QSKIP(qPrintable(grund));
    constexpr int C_SPIELE = 8;
    constexpr int C_ORDNER = 4;
    std::vector<QString> ordner;
    std::vector<std::unique_ptr<Spiel>> spiele;
    for (int r = 0; r < C_ORDNER; ++r) {
        const QString o = QDir(m_ordner->path()).filePath(QString("netz%1").arg(r));
        QVERIFY(QDir().mkdir(o));
        QVERIFY(SchreibeDatei(DateiAus(Tabelle({{"Alt", 2}, {"Uralt", 1}})), o + "/score.dat"));
        ordner.push_back(o);
        for (int g = 0; g < C_SPIELE; ++g) {
            spiele.push_back(std::make_unique<Spiel>());
            Starte(*spiele.back(), {"ende", QString("S%1").arg(g), QString::number(100 + g)}, o, C_ICH,
                   {OHNE_TAUSCH}, g % 2 == 0);
        }
    }
    for (auto& s : spiele)   // all games end now
        s->prozess->closeWriteChannel();
    int gewarnt = 0;
    int fehlend = 0;   // results missing in their list, the warned games' included
    QStringList verloren;
    for (int r = 0; r < C_ORDNER; ++r) {
        QStringList erlaubt{"Alt\t2", "Uralt\t1"};
        QStringList sicher = erlaubt;
        for (int g = 0; g < C_SPIELE; ++g) {
            Spiel& s = *spiele[std::size_t(r * C_SPIELE + g)];
            QVERIFY2(s.Warte(), s.prozess->readAllStandardError().constData());
            const QString e = QString("S%1\t%2").arg(g).arg(100 + g);
            erlaubt << e;
            if (s.Gewarnt())
                ++gewarnt;
            else
                sicher << e;
        }
        QStringList liste = Eintraege(LiesDatei(ordner[std::size_t(r)] + "/score.dat"));
        for (const QString& e : erlaubt)
            fehlend += liste.contains(e) ? 0 : 1;
        for (const QString& e : sicher)
            if (!liste.removeOne(e))
                verloren << e;
        for (const QString& e : erlaubt)
            liste.removeOne(e);
        QVERIFY2(liste.isEmpty(), qPrintable("unexpected: " + liste.join(", ")));
        QCOMPARE(Ordnerinhalt(ordner[std::size_t(r)]), QStringList{"score.dat"});
    }
    qInfo("%d of %d games warned; %d results of the others lost; %d of %d results missing in all", gewarnt,
          C_ORDNER * C_SPIELE, int(verloren.size()), fehlend, C_ORDNER * (C_SPIELE + 2));
    QVERIFY2(verloren.isEmpty(), qPrintable("lost: " + verloren.join(", ")));
}

QTEST_GUILESS_MAIN(TestAblageStoerungen)
#include "test_ablage_stoerungen.moc"

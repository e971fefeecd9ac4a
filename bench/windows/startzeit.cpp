// Start-up of the game against a bare Qt window of the same size with a menu
// bar: time from process start to the first paint of the main window, and peak
// memory. Run by hand: startzeit [runs]. The programs take turns, so all see
// the same machine state.
//
// A third program shows what any window with the main window's look must do
// before its first paint: the bare window with the main window's background
// picture and one line in each of the three faces that the main window shows
// at start. The game cannot start for less than that window does.
#include "erstesbild.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The main window's background, and a caption in each face it shows at
// start: the score card's bold and regular one and the player label's. False
// when the picture cannot be read: a window without it would measure nothing.
bool ZeigeBildUndSchriften(QWidget* mitte)
{
    const QImage hintergrund(QStringLiteral(WURFOLINO_HINTERGRUND));
    if (hintergrund.isNull())
        return false;
    auto* bild = new QLabel(mitte);
    bild->setPixmap(QPixmap::fromImage(hintergrund));
    bild->setGeometry(0, 0, 742, 504);
    struct Zeile {
        const char* familie;
        int pixel;
        bool fett;
        const char* text;
    };
    const Zeile zeilen[] = {
        {"Liberation Sans", 16, true, "Kleine Straße (30)"},
        {"Liberation Sans", 16, false, "0"},
        {"URW Gothic", 24, true, "Wurfolino..."},
    };
    int y = 24;
    for (const Zeile& zeile : zeilen) {
        QFont schrift(QString::fromLatin1(zeile.familie));
        schrift.setPixelSize(zeile.pixel);
        schrift.setBold(zeile.fett);
        auto* label = new QLabel(QString::fromUtf8(zeile.text), mitte);
        label->setFont(schrift);
        label->move(24, y);
        label->adjustSize();
        y += 32;
    }
    return true;
}

// The bare window: same client size, a menu bar with three entries, nothing
// else; with mitBild also the background and a line in each face.
int NacktesFenster(int argc, char** argv, bool mitBild)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("&Neues Spiel"));
    fenster.menuBar()->addAction(QStringLiteral("Highs&core"));
    fenster.menuBar()->addMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("&About"));
    auto* mitte = new QWidget;
    mitte->setFixedSize(742, 504);
    fenster.setCentralWidget(mitte);
    if (mitBild && !ZeigeBildUndSchriften(mitte)) {
        std::fprintf(stderr, "cannot read %s\n", WURFOLINO_HINTERGRUND);
        return 1; // no "gezeichnet": the measuring side stops
    }

    BeendeNachErstemBild();
    fenster.show();
    return app.exec();
}

struct Messung {
    double millisekunden = 0;
    // Processor time of the whole run, start to exit: less swayed by other
    // jobs on the machine than the time to the first paint.
    double cpuMillisekunden = 0;
    long maxKilobyte = 0;
};

double Millisekunden(const timeval& zeit)
{
    return double(zeit.tv_sec) * 1000.0 + double(zeit.tv_usec) / 1000.0;
}

// Starts the program in its folder, with one argument or none, and waits for
// its "gezeichnet" line.
Messung Miss(const std::string& programm, const std::string& ordner, const char* argument)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        std::exit(2);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> args{const_cast<char*>(programm.c_str())};
    if (argument != nullptr)
        args.push_back(const_cast<char*>(argument));
    args.push_back(nullptr);

    const std::string alt = get_current_dir_name();
    if (chdir(ordner.c_str()) != 0)
        std::exit(2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, args.data(), environ) != 0)
        std::exit(2);
    if (chdir(alt.c_str()) != 0)
        std::exit(2);
    close(rohr[1]);

    std::string gelesen;
    char puffer[256];
    Messung m;
    while (gelesen.find("gezeichnet") == std::string::npos) {
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        gelesen.append(puffer, std::size_t(n));
    }
    m.millisekunden = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    wait4(pid, &status, 0, &nutzung);
    posix_spawn_file_actions_destroy(&aktionen);
    if (gelesen.find("gezeichnet") == std::string::npos) {
        std::fprintf(stderr, "%s %s did not paint\n", programm.c_str(), argument != nullptr ? argument : "");
        std::exit(1);
    }
    m.maxKilobyte = nutzung.ru_maxrss;
    m.cpuMillisekunden = Millisekunden(nutzung.ru_utime) + Millisekunden(nutzung.ru_stime);
    return m;
}

template <class T>
T Median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// One program's runs.
struct Reihe {
    const char* name;
    std::string programm;
    const char* argument;
    std::vector<double> zeit, cpu;
    std::vector<long> speicher;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--nackt") == 0)
        return NacktesFenster(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--bild") == 0)
        return NacktesFenster(argc, argv, true);

    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("WURFOLINO_TEST_ERSTES_BILD", "1", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string spiel = WURFOLINO_PROGRAMM;
    const std::string spielOrdner = spiel.substr(0, spiel.rfind('/'));
    const std::string selbst = realpath("/proc/self/exe", nullptr);

    std::vector<Reihe> reihen{
        {"Wurfolino", spiel, nullptr, {}, {}, {}},
        {"bare window", selbst, "--nackt", {}, {}, {}},
        {"picture+font", selbst, "--bild", {}, {}, {}},
    };
    for (const Reihe& r : reihen) // warm the caches for all
        Miss(r.programm, spielOrdner, r.argument);
    for (int i = 0; i < laeufe; ++i) {
        for (Reihe& r : reihen) {
            const Messung m = Miss(r.programm, spielOrdner, r.argument);
            r.zeit.push_back(m.millisekunden);
            r.cpu.push_back(m.cpuMillisekunden);
            r.speicher.push_back(m.maxKilobyte);
        }
    }
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d runs each, medians\n", plattform.isEmpty() ? "default" : plattform.constData(), laeufe);
    std::printf("%-14s %12s %14s %12s\n", "", "first paint", "peak memory", "cpu time");
    for (const Reihe& r : reihen)
        std::printf("%-14s %9.1f ms %11ld KB %9.1f ms\n", r.name, Median(r.zeit), Median(r.speicher), Median(r.cpu));
    // Each program against the bare window.
    const Reihe& nackt = reihen[1];
    for (const Reihe* r : {&reihen[0], &reihen[2]}) {
        std::printf("%-14s %11.2fx %13.2fx %11.2fx\n", r == &reihen[0] ? "game/bare" : "picture/bare",
                    Median(r->zeit) / Median(nackt.zeit), double(Median(r->speicher)) / double(Median(nackt.speicher)),
                    Median(r->cpu) / Median(nackt.cpu));
    }
    return 0;
}

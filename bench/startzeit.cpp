// Start-up of the game against a bare Qt window of the same size with a menu
// bar: time from process start to the first paint of the main window, and peak
// memory. Run by hand: startzeit [runs]. The two programs take turns, so both
// see the same machine state.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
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

// Handed to posix_spawn below, so the variables that main sets reach the measured programs.
extern char** environ;

namespace {

// The bare window: same client size, a menu bar with three entries, nothing else.
int NacktesFenster(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("&Neues Spiel"));
    fenster.menuBar()->addAction(QStringLiteral("Highs&core"));
    fenster.menuBar()->addMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("&About"));
    auto* mitte = new QWidget;
    // The widget has no parent yet; the window takes ownership of it with setCentralWidget.
    mitte->setFixedSize(742, 504);
    fenster.setCentralWidget(mitte);

    struct Filter : QObject {
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // The filter sits on the application and sees the event before the widget handles it,
            // so nothing is drawn yet. The timer of 0 ms puts the message off until control is
            // back in the event loop, after this paint. The flag keeps later paints from reporting
            // again.
            if (e->type() == QEvent::Paint && !gemeldet) {
                gemeldet = true;
                QTimer::singleShot(0, qApp, [] {
                    std::printf("gezeichnet\n");
                    // Into a pipe stdout is buffered in full; without the flush the line would
                    // arrive only at exit, and the time would include the shutdown.
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return QObject::eventFilter(o, e);
        }
        bool gemeldet = false;
    } filter;
    app.installEventFilter(&filter);
    fenster.show();
    return app.exec();
}

struct Messung {
    double millisekunden = 0;
    // Processor time of the whole run, start to exit: less swayed by other
    // jobs on the machine than the time to the first paint.
    double cpuMillisekunden = 0;
    // Peak resident memory, which Linux reports in kilobytes.
    long maxKilobyte = 0;
};

double Millisekunden(const timeval& zeit)
{
    return double(zeit.tv_sec) * 1000.0 + double(zeit.tv_usec) / 1000.0;
}

// Starts the program in its folder and waits for its "gezeichnet" line.
Messung Miss(const std::string& programm, const std::string& ordner, bool nackt)
{
    int rohr[2];
    // Exit code 2 means that the measurement could not be set up, 1 that the program did not
    // paint.
    if (pipe(rohr) != 0)
        std::exit(2);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The entries point into programm without copying, and the list must end with a null pointer.
    std::vector<char*> args{const_cast<char*>(programm.c_str())};
    if (nackt)
        args.push_back(const_cast<char*>("--nackt"));
    args.push_back(nullptr);

    const std::string alt = get_current_dir_name();
    // The child inherits the working folder, so it is changed before the start and restored right
    // after. A relative program path would be looked up from the new folder.
    if (chdir(ordner.c_str()) != 0)
        std::exit(2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, args.data(), environ) != 0)
        std::exit(2);
    if (chdir(alt.c_str()) != 0)
        std::exit(2);
    // The parent must give up its writing end: otherwise read would wait forever for a child that
    // ended without its line, since the pipe would never report its end.
    close(rohr[1]);

    std::string gelesen;
    char puffer[256];
    Messung m;
    // The word may arrive split over two reads, as "gez" and "eichnet", so the search runs over
    // all that was gathered.
    while (gelesen.find("gezeichnet") == std::string::npos) {
        const ssize_t n = read(rohr[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        gelesen.append(puffer, std::size_t(n));
    }
    // The clock stops at the line, before the wait for the exit; the processor time below covers
    // the whole run.
    m.millisekunden = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    // wait4 gives the usage of this one child, where getrusage would lump all finished children
    // together.
    wait4(pid, &status, 0, &nutzung);
    posix_spawn_file_actions_destroy(&aktionen);
    if (gelesen.find("gezeichnet") == std::string::npos) {
        std::fprintf(stderr, "%s did not paint\n", programm.c_str());
        std::exit(1);
    }
    m.maxKilobyte = nutzung.ru_maxrss;
    m.cpuMillisekunden = Millisekunden(nutzung.ru_utime) + Millisekunden(nutzung.ru_stime);
    return m;
}

template <class T>
T Median(std::vector<T> werte)
{
    // Sorts its own copy. With an even count it takes the upper of the middle two: 1, 2, 3, 4
    // gives 3. The list must not be empty, which main ensures with at least one run.
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // The program starts itself with this argument as the bare window, so it must be checked
    // before the number of runs is read.
    if (argc > 1 && std::strcmp(argv[1], "--nackt") == 0)
        return NacktesFenster(argc, argv);

    // A text that is no number counts as 0 and is raised to one run.
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("WURFOLINO_TEST_ERSTES_BILD", "1", 1);
    // Without a display both programs draw offscreen; the final 0 keeps a platform that the user
    // has already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string spiel = WURFOLINO_PROGRAMM;
    const std::string spielOrdner = spiel.substr(0, spiel.rfind('/'));
    // An absolute path, so it still holds after Miss has changed the folder.
    const std::string selbst = realpath("/proc/self/exe", nullptr);

    std::vector<double> zeitSpiel, zeitNackt, cpuSpiel, cpuNackt;
    std::vector<long> speicherSpiel, speicherNackt;
    Miss(spiel, spielOrdner, false); // warm the caches for both
    Miss(selbst, spielOrdner, true);
    for (int i = 0; i < laeufe; ++i) {
        const Messung s = Miss(spiel, spielOrdner, false);
        const Messung n = Miss(selbst, spielOrdner, true);
        zeitSpiel.push_back(s.millisekunden);
        zeitNackt.push_back(n.millisekunden);
        cpuSpiel.push_back(s.cpuMillisekunden);
        cpuNackt.push_back(n.cpuMillisekunden);
        speicherSpiel.push_back(s.maxKilobyte);
        speicherNackt.push_back(n.maxKilobyte);
    }
    // Each column has its own median, so the figures in one row may stem from different runs.
    const double ts = Median(zeitSpiel), tn = Median(zeitNackt);
    const double cs = Median(cpuSpiel), cn = Median(cpuNackt);
    const long ms = Median(speicherSpiel), mn = Median(speicherNackt);
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d runs each, medians\n", plattform.isEmpty() ? "default" : plattform.constData(), laeufe);
    std::printf("%-12s %12s %14s %12s\n", "", "first paint", "peak memory", "cpu time");
    std::printf("%-12s %9.1f ms %11ld KB %9.1f ms\n", "Wurfolino", ts, ms, cs);
    std::printf("%-12s %9.1f ms %11ld KB %9.1f ms\n", "bare window", tn, mn, cn);
    // Above 1 the game needs more than the bare window: 300 ms against 200 ms prints 1.50x.
    std::printf("%-12s %11.2fx %13.2fx %11.2fx\n", "ratio", ts / tn, double(ms) / double(mn), cs / cn);
    return 0;
}

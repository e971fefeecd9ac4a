// The first showing of each dialog against a later one: from show() until the
// dialog has been painted, in a program that builds its windows as the game
// does. A dialog may leave work for its first showing, but not much: the first
// showing is to take at most 30 ms more than a later one. Each run is a fresh
// process, since only its first showing is a first one. Run by hand:
// dialogzeit [runs]. Takes the dice pictures of the source tree.
#include "about.h"
#include "highscore.h"
#include "main.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "wuerfelordner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double C_GRENZE_MS = 30.0;

// Notes the first paint of a window after it was shown.
class Maler : public QObject {
public:
    bool gemalt = false;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            gemalt = true;
        return QObject::eventFilter(ziel, ereignis);
    }
};

// Shows the dialog as exec() does, without its nested loop, and waits until
// it is painted; the time in ms, or a negative one when it never is.
double ZeigeUndMale(QDialog* dialog)
{
    Maler maler;
    dialog->installEventFilter(&maler);
    QElapsedTimer uhr;
    uhr.start();
    dialog->show();
    while (!maler.gemalt && uhr.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double ms = maler.gemalt ? double(uhr.nsecsElapsed()) / 1e6 : -1.0;
    dialog->removeEventFilter(&maler);
    dialog->hide();
    QCoreApplication::processEvents();
    return ms;
}

// One run: the four windows as at start, then each dialog shown twice.
// Writes one line per dialog: name, first and second showing in ms.
int EinLauf(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StarteSchriftsuche();
    QApplication app(argc, argv);
    InstalliereSchriften();
    QTemporaryDir ordner;
    if (!WechsleInWuerfelordner(ordner))
        return 1;

    TFrmMain haupt;
    TFrmNeuesSpiel neuesSpiel;
    TFrmHighscore highscore;
    TFrmAbout about;
    FrmMain = &haupt;
    haupt.show();
    if (!QTest::qWaitForWindowExposed(&haupt))
        return 1;
    const std::pair<const char*, QDialog*> dialoge[] = {
        {"Neues Spiel", &neuesSpiel}, {"Highscore", &highscore}, {"About", &about}};
    for (const auto& [name, dialog] : dialoge) {
        const double erst = ZeigeUndMale(dialog);
        const double dann = ZeigeUndMale(dialog);
        std::printf("%s;%f;%f\n", name, erst, dann);
    }
    FrmMain = nullptr;
    return 0;
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--einmal") == 0)
        return EinLauf(argc, argv);

    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string selbst = std::string(realpath("/proc/self/exe", nullptr)) + " --einmal 2>/dev/null";
    std::vector<std::string> reihenfolge;
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        FILE* lauf = popen(selbst.c_str(), "r");
        char zeile[256];
        while (lauf && std::fgets(zeile, sizeof zeile, lauf)) {
            char name[64];
            double erst = 0, dann = 0;
            if (std::sscanf(zeile, "%63[^;];%lf;%lf", name, &erst, &dann) != 3 || erst < 0 || dann < 0) {
                std::fprintf(stderr, "a dialog was not painted: %s", zeile);
                return 1;
            }
            if (!zeiten.count(name))
                reihenfolge.push_back(name);
            zeiten[name].first.push_back(erst);
            zeiten[name].second.push_back(dann);
        }
        if (!lauf || pclose(lauf) != 0) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
    }
    std::printf("%d runs, medians in ms, show() until painted\n", laeufe);
    std::printf("%-12s %10s %10s %10s\n", "", "first", "later", "more");
    bool gut = true;
    for (const std::string& name : reihenfolge) {
        const double erst = Median(zeiten[name].first), dann = Median(zeiten[name].second);
        std::printf("%-12s %10.1f %10.1f %10.1f\n", name.c_str(), erst, dann, erst - dann);
        gut &= erst - dann <= C_GRENZE_MS;
    }
    std::printf("first showing at most %.0f ms more: %s\n", C_GRENZE_MS, gut ? "yes" : "NO");
    return gut ? 0 : 1;
}

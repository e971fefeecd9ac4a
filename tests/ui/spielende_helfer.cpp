// One game that ends in the current folder through the main window's last
// entry, so that tests can end several games at once in separate processes.
//   spielende_helfer NAME PUNKTE [WARTEN]
// The player NAME fills the last entry of an otherwise full card and ends
// with PUNKTE in all. With WARTEN, the opening warning of the highscore file
// stays open until the file WARTEN appears; the helper writes WARTEN.offen
// once it is open. Every message shown goes to stdout, one a line.
#include "main.h"
#include "meldung.h"
#include "plattform.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// Waits for the test to let the warning be answered. The test lets it only
// after another game has ended, which a busy machine may take long for; the
// five minutes only keep a helper whose test died from waiting for ever.
void WarteAuf(const QString& datei)
{
    QFile(datei + QStringLiteral(".offen")).open(QIODevice::WriteOnly);
    for (int i = 0; i < 30000 && !QFile::exists(datei); ++i)
        QThread::msleep(10);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const std::string name = argv[1];
    const int punkte = std::atoi(argv[2]);
    const QString warten = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();

    Anwendung app(argc, argv);
    InstalliereSchriften();
    SetzeMeldungsFunktion([&warten](const std::string& text, MeldungsArt, Knoepfe) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        if (!warten.isEmpty() && text.rfind("LoadHighscore() - Fehler", 0) == 0)
            WarteAuf(warten);
        return Antwort::Ok;
    });

    TFrmMain fenster;
    fenster.AnzahlSpieler = 1;
    TSpieler& spieler = fenster.Spieler[0];
    spieler.Name = name;
    // Every entry but "Chance" is filled, "Abgezogen:" with the points that
    // five ones in "Chance" make up to the total asked for.
    bool chanceOffen = false;
    for (const TEintrag& e : Eintraege) {
        const std::string handler = e.Handler;
        if (handler == "LaChanceClick") {
            chanceOffen = true;
            continue;
        }
        spieler.Belegt[e.Flag] = 1;
        if (handler == "LaAbgezogenClick")
            spieler.Punkte[e.Slot] = punkte - 5;
    }
    if (!chanceOffen)
        return 3;
    fenster.Wurf.Wuerfel = {1, 1, 1, 1, 1};
    fenster.Wurf.AnzahlWuerfe = 1;
    fenster.LaChanceClick(fenster.LaChance);
    return fenster.LaSpieler->text() == QString::fromStdString(name) + QStringLiteral(" gewinnt!") ? 0 : 4;
}

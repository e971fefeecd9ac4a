// The game one entry before its end, for the screen reader test: Anna's card
// is full, Paul has only "Chance" open and it is his turn. The review at the
// end knows only the turns played here: Paul's last. Otherwise it is
// the game as it ships: the real message dialogs, the highscore list in the
// working folder, the dice pictures from there.
#include "about.h"
#include "analysefenster.h"
#include "highscore.h"
#include "main.h"
#include "meldungsdialog.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "ressourcen.h"
#include "zufall.h"

#include <cstring>
#include <ctime>

namespace {

// Fills every entry but those left open; the scores named go into their rows.
void FuelleKarte(TSpieler& spieler, const char* offen, std::initializer_list<std::pair<const char*, int>> punkte)
{
    for (const TEintrag& e : Eintraege) {
        if (e.Regel == nullptr || std::strcmp(e.Handler, offen) == 0)
            continue;
        spieler.Belegt[e.Flag] = 1;
        for (const auto& [handler, wert] : punkte)
            if (std::strcmp(e.Handler, handler) == 0)
                spieler.Punkte[e.Slot] = wert;
    }
}

} // namespace

int main(int argc, char** argv)
{
    SetzeZufallsStart(static_cast<std::uint32_t>(std::time(nullptr)));
    Anwendung app(argc, argv);
    LadeRessourcen();
    InstalliereSchriften();
    InstalliereMeldungsDialog();

    TFrmMain fenster;
    FrmMain = &fenster;
    TFrmNeuesSpiel neuesSpiel;
    FrmNeuesSpiel = &neuesSpiel;
    TFrmHighscore highscore;
    FrmHighscore = &highscore;
    TFrmAbout about;
    FrmAbout = &about;
    TFrmSpielanalyse spielanalyse;
    FrmSpielanalyse = &spielanalyse;

    fenster.AnzahlSpieler = 2;
    fenster.Spieler[0].Name = "Anna";
    fenster.Spieler[1].Name = "Paul";
    FuelleKarte(fenster.Spieler[0], "",
                {{"LaPentoloClick", 50}, {"LaGrosseStrasseClick", 40}, {"LaFullHouseClick", 25}});
    FuelleKarte(fenster.Spieler[1], "LaChanceClick", {{"LaKleineStrasseClick", 30}, {"LaFullHouseClick", 25}});
    fenster.AktuellerSpieler = 1;
    fenster.ZeigeSpielstand(fenster.Spieler[1]);
    fenster.LaName1->setText(QStringLiteral("Anna: 115"));
    fenster.LaName2->setText(QStringLiteral("Paul: 55"));
    fenster.BtnWuerfeln->setEnabled(true);
    fenster.show();
    const int ergebnis = QApplication::exec();
    FrmSpielanalyse = nullptr;
    FrmAbout = nullptr;
    FrmHighscore = nullptr;
    FrmNeuesSpiel = nullptr;
    FrmMain = nullptr;
    return ergebnis;
}

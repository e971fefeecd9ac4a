/*
 * Joins the silent file layer to the player: its functions return a code or false, and the code
 * here picks the warning and settles what the caller's list holds afterwards.
 */
#include "datei.h"
#include "ablage.h"
#include "meldung.h"
#include "pruefung.h"

#include <string>

namespace {

// anfang must end with the opening quote, as the file name and closing quote follow directly.
void ZeigeWarnung(const char* anfang)
{
    ZeigeMeldung(std::string(anfang) + HighscoreDatei + "' !!!", MeldungsArt::Warnung, Knoepfe::Ok);
}

void LeereListeWarnung(const char* anfang)
{
    ZeigeMeldung(std::string(anfang) + HighscoreDatei + "' !!!\nEine leere Highscoreliste wird erzeugt...",
        MeldungsArt::Warnung, Knoepfe::Ok);
}

const char* const C_SPEICHERN_WARNUNG = "SaveHighscore() - Fehler beim Öffnen der Highscore-Datei: '";

} // namespace

void LoadHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    // LiesListe zeroes hs before it looks for the file, so the failing cases only warn; nothing is
    // written to disk here.
    switch (LiesListe(*hs)) {
    case Lesen::Gelesen:
        break;
    case Lesen::Fehlt:
    case Lesen::NichtLesbar:
    case Lesen::KeineDatei:
    case Lesen::FremderLink:
    case Lesen::Lesefehler:
        LeereListeWarnung("LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: '");
        break;
    case Lesen::FalschePruefsumme:
        LeereListeWarnung("LoadHighscore() - Ungültige Checksumme in Highscore-Datei: '");
        break;
    }
}

// Warned after the folder's lock is gone, so other games need not wait for the player.
void SaveHighscore(THighscore* hs)
{
    PRUEFE(hs != NULL);
    if (!SchreibeTabelleAlsListe(*hs))
        ZeigeWarnung(C_SPEICHERN_WARNUNG);
}

void SpeichereErgebnisse(THighscore* hs, const THighscoreErgebnis* ergebnisse, int anzahl)
{
    PRUEFE(hs != NULL);
    // Kept apart from hs: a failed save may leave it unset or holding a read-back without the
    // results.
    THighscore gespeichert;
    if (TrageErgebnisseInListeEin(ergebnisse, anzahl, gespeichert)) {
        *hs = gespeichert;
        return;
    }
    for (int i = 0; i < anzahl; ++i)
        TrageHighscoreEin(hs, ergebnisse[i].Name, ergebnisse[i].Punkte);
    ZeigeWarnung(C_SPEICHERN_WARNUNG);
}

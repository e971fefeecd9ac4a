// Photographs the main window before the first game (also with the
// keyboard's frame on the line above the dice, and its two menus open), in a
// turn with the frame on "Chance", and each dialog, with a few results in the
// list, into PNG files packed as tightly as PNG allows: fotos FOLDER [SUFFIX].
// The files are named after the windows, with SUFFIX before ".png" (say
// "@200" for a run with QT_SCALE_FACTOR=2). The language is the
// environment's, as in the game. Run on the offscreen platform, the pictures
// depend only on the build and the fonts, so two builds can be compared file
// by file.
#include "about.h"
#include "alleinspiel.h"
#include "analysefenster.h"
#include "highscore.h"
#include "liste.h"
#include "meldung.h"
#include "datei.h"
#include "main.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "schriften.h"
#include "spielregeln.h"
#include "sprache.h"
#include "zufall.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

bool Speichere(QWidget* fenster, const QString& datei)
{
    fenster->show();
    QApplication::processEvents();
    const bool gut = fenster->grab().save(datei, nullptr, 0);
    fenster->hide();
    if (!gut)
        std::fprintf(stderr, "fotos: %s not written\n", qPrintable(datei));
    return gut;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: fotos FOLDER [SUFFIX]\n");
        return 2;
    }
    StarteSchriftsuche();
    QApplication app(argc, argv);
    // A caret that never blinks: the same picture whenever it is taken.
    QApplication::setCursorFlashTime(0);
    const QString ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(ziel);

    // The game reads its dice and its list from the working directory.
    QTemporaryDir ordner;
    const QString quellen = QStringLiteral(WURFOLINO_QUELLEN);
    for (const QString& bild : QDir(quellen + QStringLiteral("/dice")).entryList({QStringLiteral("*.bmp")}))
        QFile::copy(quellen + QStringLiteral("/dice/") + bild, ordner.filePath(bild));
    QDir::setCurrent(ordner.path());
    THighscore hs{};
    TrageHighscoreEin(&hs, "Anna", 412);
    TrageHighscoreEin(&hs, "Bert", 377);
    TrageHighscoreEin(&hs, "Clara", 351);
    SaveHighscore(&hs);

    InstalliereSchriften();
    InstalliereUebersetzung(QStringLiteral("wurfolino"));
    TFrmMain haupt;
    TFrmNeuesSpiel neuesSpiel;
    TFrmHighscore highscore;
    TFrmAbout about;
    TFrmSpielregeln regeln;

    const auto datei = [&](const char* name) {
        return ziel + QLatin1Char('/') + QLatin1String(name) + suffix + QStringLiteral(".png");
    };
    bool gut = Speichere(&haupt, datei("hauptfenster"));
    // The keyboard's frame, as Tab shows it, round the line above the dice.
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    haupt.LaSpieler->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!haupt.grab().save(datei("hauptfenster-fokus"), nullptr, 0)) {
        std::fprintf(stderr, "fotos: focus picture not written\n");
        gut = false;
    }
    // The two menus open, with their keys beside the items.
    for (QMenu* menue : {haupt.Spiel1, haupt.hilfe1}) {
        menue->popup(haupt.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        const QString name = QStringLiteral("menue-") + menue->objectName().toLower().remove(QLatin1Char('1'));
        const QString datei = ziel + QLatin1Char('/') + name + suffix + QStringLiteral(".png");
        gut = menue->grab().save(datei, nullptr, 0) && gut;
        menue->hide();
    }
    // A turn: Anna has rolled twice, holds two dice, and Tab has reached "Chance".
    FrmNeuesSpiel = &neuesSpiel;
    QTimer::singleShot(0, &neuesSpiel, [&neuesSpiel] {
        neuesSpiel.EdSp1->setText(QStringLiteral("Anna"));
        neuesSpiel.BtnSpielStarten->click();
    });
    haupt.NeuesSpiel1Click();
    FrmNeuesSpiel = nullptr;
    // Seeded, so that every run shows the same dice.
    SetzeZufallsStart(7);
    haupt.WurfPauseMs = 0;
    haupt.BtnWuerfeln->click();
    haupt.ChkWuerfel1->setChecked(true);
    haupt.ChkWuerfel2->setChecked(true);
    haupt.BtnWuerfeln->click();
    QApplication::setActiveWindow(&haupt);
    haupt.LaChance->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    gut = haupt.grab().save(datei("spiel-tastatur"), nullptr, 0) && gut;
    // The tip of that turn, its question answered "Ja", marked on the board.
    SetzeMeldungsFunktion([](const std::string&, MeldungsArt, Knoepfe) { return Antwort::Ja; });
    haupt.Tipp1Click();
    QApplication::processEvents();
    gut = haupt.grab().save(datei("tipp"), nullptr, 0) && gut;
    SetzeMeldungsFunktion(nullptr);
    haupt.hide();
    // The review of a seeded game played as an advanced player would.
    SetzeZufallsStart(11);
    const TSpielProtokoll partie = SpieleAllein([](const TSpieler& s, const TWurfStatus& w) {
        return ZugDerStufe(TStufe::Fortgeschritten, s, w);
    });
    TFrmSpielanalyse spielanalyse;
    spielanalyse.ZeigeSpiele({{QStringLiteral("Anna"), partie}});
    gut = Speichere(&spielanalyse, datei("spielanalyse")) && gut;
    gut = Speichere(&neuesSpiel, datei("neues-spiel")) && gut;
    gut = Speichere(&highscore, datei("highscore")) && gut;
    gut = Speichere(&about, datei("about")) && gut;
    gut = Speichere(&regeln, datei("spielregeln")) && gut;
    return gut ? 0 : 1;
}

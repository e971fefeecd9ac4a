// The main window: score card, dice, roll button and the player strip, with
// all game state in plain fields (TSpielTisch). The turn's rules are in the
// rules' spielzug; the card's display, what screen readers are told, the
// keyboard's ways and the computer's seats are units of their own.
#pragma once

#include "Type.h"
#include "berechne.h"
#include "computer.h"
#include "computersitze.h"
#include "klicklabel.h"
#include "analysefenster.h"
#include "spielzug.h"
#include "wuerfelbilder.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_main.h"
#endif

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <memory>

class BildMarke;
class TTastatur;
class TVorleser;

inline constexpr const char* C_PRODUKT = "Wurfolino";
inline constexpr const char* C_VERSION = "2004-02-26a (beta)";

class TFrmMain : public QMainWindow, public Ui::FrmMainLayout, public TSpielTisch {
    Q_OBJECT

public:
    // Throws Fehler when a dice picture is missing or broken.
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // --- Player records and totals (Spieler: the cards, from TSpielTisch) ---
    std::int32_t SummeOben(const TSpieler& s) const { return ::SummeOben(s); }
    std::int32_t BonusOben(std::int32_t summeOben) const { return ::BonusOben(summeOben); }
    std::int32_t SummeObenMitBonus(const TSpieler& s) const { return ::SummeObenMitBonus(s); }
    std::int32_t SummeUnten(const TSpieler& s) const { return ::SummeUnten(s); }
    std::int32_t SummeLinks(const TSpieler& s) const { return ::SummeLinks(s); }
    std::int32_t SummeRechts(const TSpieler& s) const { return ::SummeRechts(s); }
    std::int32_t SummeGesamt(const TSpieler& s) const { return ::SummeGesamt(s); }
    void SetzeSpielerZurueck(TSpieler& s) const { ::SetzeSpielerZurueck(s); }

    // --- Turn state: AnzahlSpieler, Wurf, AktuellerSpieler, HaltenErlaubt
    // and WarteAufWeiter, from TSpielTisch ---

    std::array<QPixmap, C_ANZAHL_BILDER> WuerfelBilder;

    // --- Score card display ---
    void ZeigeSpielstand(const TSpieler& s);
    void ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt);
    void MarkiereOffen(KlickLabel* label);
    void MarkiereBelegt(KlickLabel* label);

    // --- Menu commands ---
    void Highscore1Click();
    void About1Click();
    void BeendentAltF41Click();

    // --- Turn flow ---
    // How long a rolled die shows picture 0. Tests shorten it to keep whole
    // games quick; the game itself never changes it.
    int WurfPauseMs = 80;

    void NeuesSpiel1Click();
    void BtnWuerfelnClick();
    void Wuerfeln(TWurfStatus& wurf);
    void NachEintrag(TWurfStatus& wurf);
    void NaechsterSpieler();
    void SchalteEintraege(bool an);
    void LaBonusWuerfelClick(KlickLabel* sender);
    // Tells what just happened: a label beside the dice is named by was and
    // the text of LaSpieler, and takes the focus when the player used the
    // keyboard or a screen reader runs, so that it is read at once.
    void SageAn(const QString& was, bool vonTastatur);

    // --- Entries: thin handlers over the slot table ---
    void EintragenXer(KlickLabel* sender);
    void EintragenXerPasch(KlickLabel* sender);
    void LaFullHouseClick(KlickLabel* sender);
    void LaKleineStrasseClick(KlickLabel* sender);
    void LaGrosseStrasseClick(KlickLabel* sender);
    void LaPentoloClick(KlickLabel* sender);
    void LaChanceClick(KlickLabel* sender);
    void LaAbgezogenClick(KlickLabel* sender);
    void LaZufallszahlClick(KlickLabel* sender);
    void LaQuersummeClick(KlickLabel* sender);
    void LaGeradeZahlenClick(KlickLabel* sender);
    void La17und4Click(KlickLabel* sender);
    void LaUngeradeZahlenClick(KlickLabel* sender);

    // --- End of game ---
    void PruefeSpielende();
    void Spielende();

    // --- Computer seats and advice ---
    // Seats the computer plays, taken from the new game dialog with the names.
    std::array<bool, C_MAX_SPIELER> Computer{};
    // The level of each computer seat.
    std::array<TStufe, C_MAX_SPIELER> Stufen = LauterMeister();
    // Players who asked for a tip in this game: their result stays off the list.
    std::array<bool, C_MAX_SPIELER> Beraten{};
    // The pause before each step of a computer's turn. Tests shorten it.
    int ComputerPauseMs = 650;
    // Tests let the computer's turns speak and wait as for a screen reader.
    bool LeserVorgetaeuscht = false;
    QAction* Tipp1 = nullptr;
    // "Spiel" → "Spielanalyse": the review of the last finished game.
    QAction* Spielanalyse1 = nullptr;
    void Spielanalyse1Click();
    // Each person's turns of the game being played, and of the last one finished.
    const TSpielMitschrift& Mitschrift() const { return m_mitschrift; }
    const std::vector<TPersonenSpiel>& LetztesSpiel() const { return m_letztesSpiel; }
    // The tip's marks on the board, for tests.
    QList<QWidget*> TippMarken() const { return m_computer->TippMarken(); }
    bool WartetAufAnsage() const { return m_computer->WartetAufAnsage(); }
    void AnsageGehoert() { m_computer->AnsageGehoert(); }

    // The computer plays the current seat now (not while "Weiter" waits).
    bool ComputerAmZug() const;
    // A step of a computer's turn is pending.
    bool ComputerWartet() const;
    // One step of the computer's turn (or its "Weiter" among computers); the
    // timer calls it, tests may call it themselves.
    void ComputerZugSchritt();
    void Tipp1Click();

    // A click on die n holds it or lets it go, as its box does: only after
    // the first roll of the player's own turn.
    void KlickeWuerfel(int n);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    void VerbindeMenue();
    void VerbindeSpiel();
    // What screen readers are told, and the keyboard's ways through the window.
    std::unique_ptr<TVorleser> m_vorleser;
    TTastatur* m_tastatur = nullptr;
    // What the last entry was, for the end of the game to say it first.
    QString m_letzterEintrag;
    QString Endansage() const;

    // Entries that can be entered now are tab stops; with the dice rolled,
    // each tells screen readers what it would score.
    void ZeigeTabStoppsUndVorschau();
    // Shows text in LaSpieler and names the label by it alone.
    void ZeigeSpielerText(const QString& text);

    // The one step behind every entry handler; nullptr (no such row) is ignored.
    void Eintragen(const TEintrag* eintrag);
    void ZeigeVersuche();
    // Shows picture augen (0: no value) on die n and tells screen readers.
    void ZeigeWuerfelBild(int n, std::int32_t augen);
    // Marks die n as held while its box is ticked and it shows a value, and
    // names it so.
    void ZeigeGehalten(int n);
    // What each die shows now (0: no value), and the marks of the held ones.
    std::array<std::int32_t, C_ANZAHL_WUERFEL> m_gezeigt{};
    std::array<std::unique_ptr<BildMarke>, C_ANZAHL_WUERFEL> m_marken;

    // The last step of every entry: stores the score, ends the turn and says
    // what was entered.
    void TrageEin(const TEintrag& eintrag, std::int32_t punkte, const QString& ansage, bool vonTastatur);
    // Uses the current player's bonus die: one roll more.
    void NimmBonusWuerfel();

    // The computer's seats, which play through the window's own steps.
    class ComputerTischImFenster;
    std::unique_ptr<ComputerTischImFenster> m_computerTisch;
    TComputerSitze* m_computer = nullptr;
    TSpielMitschrift m_mitschrift;
    std::vector<TPersonenSpiel> m_letztesSpiel;
    void MerkeLetztesSpiel();
};

// The program's one main window.
extern TFrmMain* FrmMain;

// Seats the computer plays, its turns step by step on a timer, and the advice
// it gives a person ("Tipp"). The decisions come from the computer player;
// this unit only carries them out at the main window, slowly enough to
// follow, and says each step.
#pragma once

#include "berechne.h"
#include "computer.h"
#include "spielzug.h"
#include "tipp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QMainWindow;
class QTimer;
namespace Ui {
class FrmMainLayout;
}

// The steps of a turn as the main window carries them out for a person, and
// its status line: all that the computer's seats do at the window.
class TComputerTisch {
public:
    // Rolls the dice not held and shows them.
    virtual void Wuerfeln() = 0;
    virtual void NimmBonusWuerfel() = 0;
    virtual void TrageEin(const TEintrag& eintrag, std::int32_t punkte, const QString& ansage) = 0;
    // "Weiter", as the button passes the turn.
    virtual void Weiter() = 0;
    // Shows text in LaSpieler; SageAn says was and what LaSpieler shows.
    virtual void ZeigeSpielerText(const QString& text) = 0;
    virtual void SageAn(const QString& was) = 0;

protected:
    ~TComputerTisch() = default;
};

// Every seat at the strongest level, as the new game dialog starts them.
constexpr std::array<TStufe, C_MAX_SPIELER> LauterMeister()
{
    std::array<TStufe, C_MAX_SPIELER> stufen{};
    stufen.fill(TStufe::Meister);
    return stufen;
}

// Which seats the computer plays and at which level, who asked for a tip,
// and the pause before each step of a computer's turn; the window keeps
// them, tests set the pause.
struct TSitze {
    std::array<bool, C_MAX_SPIELER>& Computer;
    std::array<TStufe, C_MAX_SPIELER>& Stufen;
    std::array<bool, C_MAX_SPIELER>& Beraten;
    const int& PauseMs;
    // Tests take a screen reader as served without one running.
    const bool& LeserVorgetaeuscht;
};

class TComputerSitze : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TComputerSitze)

public:
    TComputerSitze(QMainWindow& fenster, Ui::FrmMainLayout& form, const TSpielTisch& tisch, TComputerTisch& zuege,
                   TSitze sitze);

    // "Spiel" → "Tipp", and T anywhere in the window.
    QAction* Tipp() const { return m_tipp; }

    // The seats of a new game; the computer's turn of the last one ends.
    void UebernimmSitze(const std::array<bool, C_MAX_SPIELER>& computer, const std::array<TStufe, C_MAX_SPIELER>& stufen,
                        int anzahl);
    // The computer plays the current seat now (not while "Weiter" waits).
    bool ComputerAmZug() const;
    // A step of a computer's turn is pending.
    bool ComputerWartet() const;
    // Plans the next step after every change of the table.
    void ComputerZugPlanen();
    void ComputerZugAnhalten();
    // One step of the computer's turn (or its "Weiter" among computers).
    void ComputerZugSchritt();
    void Tipp1Click();
    // A person's roll, hold or entry: refused while the computer plays;
    // otherwise a tip on show gives way to whose turn it is.
    bool DarfSpielerHandeln();
    // Takes the tip's marks off the board: the player acted.
    void LoescheTippMarken() { m_marken.Loesche(); }
    // The controls a tip on show marks.
    QList<QWidget*> TippMarken() const { return m_marken.Markiert(); }

    // While a screen reader is served, a computer's whole turn is said in
    // one line at its entry, and the next step waits until that line can
    // have been heard. Tests end the wait when they have seen it.
    bool WartetAufAnsage() const { return !m_ansageFrist.hasExpired(); }
    void AnsageGehoert() { m_ansageFrist = QDeadlineTimer(); }

private:
    void ComputerZugHalten();
    void ComputerZugWuerfeln();
    void ComputerZugEintragen();
    bool NurComputer() const;
    bool LeserBedient() const;
    // Shows text in LaSpieler and speaks it; while a screen reader is
    // served, keeps teil for the turn's one line instead.
    void ZeigeUndSage(const QString& text, const QString& teil);
    // The turn's one line for a screen reader, ending with its entry.
    QString ZugZeile(const QString& eintrag) const;
    // Asks before the first tip of a game whether to give it; true to give it.
    bool TippErlaubt(int spieler);
    void MarkiereTipp(const TComputerZug& zug);
    // The dice of the turn as the computer and the advice read them.
    TWurfStatus WurfFuerComputer() const;
    QString NameAmZug() const;

    QMainWindow& m_fenster;
    Ui::FrmMainLayout& m_form;
    const TSpielTisch& m_tisch;
    TComputerTisch& m_zuege;
    TSitze m_sitze;

    QTimer* m_takt = nullptr;
    QAction* m_tipp = nullptr;
    // The move being carried out, and whether its holds are shown yet.
    std::optional<TComputerZug> m_plan;
    bool m_haeltSchon = false;
    std::optional<T17und4Spiel> m_karten;
    // Set while a computer's step runs, so that the guards let it act.
    bool m_handelt = false;
    bool m_tippAngezeigt = false;
    TTippMarken m_marken;
    // What the computer did in this turn, for its one line, and when the
    // last such line can have been heard.
    QStringList m_zugTeile;
    QDeadlineTimer m_ansageFrist;
};

// The new game dialog: how many play, their names, and which seats the
// computer plays. It only collects them; the main window takes them after the
// dialog ends with OK.
#pragma once

#include "Type.h"
#include "computer.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_neuesspiel.h"
#endif

#include "festerdialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;

// A name is at most this many characters, all of them Windows-1252.
constexpr int C_MAX_NAMENSLAENGE = 15;

class TFrmNeuesSpiel : public FesterDialog, public Ui::FrmNeuesSpielLayout {
    Q_OBJECT

public:
    explicit TFrmNeuesSpiel(QWidget* parent = nullptr);
    ~TFrmNeuesSpiel() override;

    // Only the names are used. After a start with OK the first AnzahlSpieler
    // records hold the names typed; the others keep those of earlier starts.
    std::array<TSpieler, C_MAX_SPIELER> Spieler;
    std::int32_t AnzahlSpieler = 1;
    // Which of the first AnzahlSpieler seats the computer plays, taken with
    // the names; a seat is a person's unless its box is ticked.
    std::array<bool, C_MAX_SPIELER> Computer{};
    // The level each computer seat plays at, taken with the names.
    std::array<TStufe, C_MAX_SPIELER> Stufen{};

    void SpEdAnzahlUpClick();
    void SpEdAnzahlDownClick();
    void BtnSpielStartenClick();

    void ZeigeAnzahl(std::int32_t n);
    bool NamenVollstaendig() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormCreate();
    void FormShow();
    QLineEdit* NamensFeld(int nummer) const;
    QCheckBox* ComputerKaestchen(int nummer) const;
    QComboBox* StufenBox(int nummer) const;
    void ComputerGewaehlt(int nummer, bool computer);
};

// The program's one new game dialog.
extern TFrmNeuesSpiel* FrmNeuesSpiel;

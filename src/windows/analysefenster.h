// The review of a game ("Spielanalyse"): the turns of each person as the
// window records them while they are played, and the dialog that shows what
// each person's decisions cost against the computer's best play, turn by
// turn, with the three costliest in words. It changes nothing.
#pragma once

#include "alleinspiel.h"
#include "festerdialog.h"
#include "spielanalyse.h"
#include "spielzug.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class LeseListe;
class QLabel;
class QPushButton;
class QScrollArea;

// One person's game as the review needs it.
struct TPersonenSpiel {
    QString name;
    TSpielProtokoll protokoll;
};

// The turns of every seat of a game, in the bench's record, as they are played.
class TSpielMitschrift {
public:
    void Beginne();
    // A roll of the dice not held; halten counts only with haltenErlaubt.
    void Gewuerfelt(int spieler, const THalten& halten, bool haltenErlaubt,
                    const std::array<std::int32_t, C_ANZAHL_WUERFEL>& wuerfel);
    void BonusGenommen(int spieler);
    // summe: the card's total after the entry.
    void Eingetragen(int spieler, int eintrag, int punkte, int summe);
    const TSpielProtokoll& Protokoll(int spieler) const { return m_spiele[std::size_t(spieler)]; }

private:
    TZugProtokoll& Zug(int spieler);
    std::array<TSpielProtokoll, C_MAX_SPIELER> m_spiele;
    std::array<bool, C_MAX_SPIELER> m_offen{};
};

class TFrmSpielanalyse : public FesterDialog {
    Q_OBJECT

public:
    explicit TFrmSpielanalyse(QWidget* parent = nullptr);

    // Reviews the games and shows them; the first line gets the focus.
    void ZeigeSpiele(const std::vector<TPersonenSpiel>& spiele);

    // The lines of one person's review, as the list reads them.
    static QStringList Zeilen(const TPersonenSpiel& spiel, const TSpielAnalyse& analyse);

    LeseListe* Liste() const { return m_liste; }

    void setVisible(bool sichtbar) override;

private:
    QScrollArea* m_flaeche = nullptr;
    QWidget* m_text = nullptr;
    LeseListe* m_liste = nullptr;
    QPushButton* m_ok = nullptr;
};

// The program's one review dialog.
extern TFrmSpielanalyse* FrmSpielanalyse;

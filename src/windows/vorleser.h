// What screen readers are told in the main window: the names of the dice,
// their boxes and the card's numbers, what an open entry would score, and
// the news of each step, spoken by the label that gets the focus.
#pragma once

#include "Type.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
namespace Ui {
class FrmMainLayout;
}

// The tries as a screen reader says them, without brackets to read out.
QString VersucheGesprochen(std::int32_t uebrig);

class TVorleser {
    Q_DECLARE_TR_FUNCTIONS(TVorleser)

public:
    // Names every control of the window that needs more than its text.
    TVorleser(QWidget& fenster, Ui::FrmMainLayout& form);

    // Die n shows augen (0: no value), held or not: its picture and its
    // box say so.
    void SageWuerfel(int n, std::int32_t augen, bool gehalten);

    // Entries that can be entered now are tab stops; with the dice rolled
    // (eintragbar), each tells what it would score.
    void ZeigeTabStoppsUndVorschau(const TSpieler& spieler, const TWurfStatus& wurf, bool eintragbar);

    // Tells what just happened: a label beside the dice is named by was and
    // the text of LaSpieler, and takes the focus when the player used the
    // keyboard or a screen reader runs, so that it is read at once.
    void SageAn(const QString& was, bool vonTastatur, const TWurfStatus& wurf);

    // The dice as rolled, the held ones and the tries left.
    QString Wurfansage(const TWurfStatus& wurf) const;

    // The end of a game: the last entry, then every total, best first.
    static QString Endansage(const TSpieler* spieler, int anzahl, const QString& letzterEintrag);

private:
    QWidget& m_fenster;
    Ui::FrmMainLayout& m_form;
};

// What a tip says in words, with the dice named by face and by position, and
// the marks it sets on the board around what it advises until the player acts.
#pragma once

#include "computer.h"

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// The advice in one sentence: "Tipp: die beiden Fünfen behalten (Würfel 3
// und 4) und würfeln. Am Ende etwa 430 Punkte." eintragsName is the caption
// of the advised entry's row.
QString TippText(const TComputerZug& zug, const TWurfStatus& wurf, bool haltenErlaubt, const QString& eintragsName);

// Frames drawn over the controls a tip points at: the dice to keep, the
// entry to fill or the bonus die. They let every click through.
class TTippMarken {
public:
    void Zeige(const QList<QWidget*>& ziele);
    void Loesche();
    // The controls marked now, for the window's tests.
    QList<QWidget*> Markiert() const;

private:
    QList<QPointer<QWidget>> m_marken;
};

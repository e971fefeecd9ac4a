// The score card and the dice of the main window as its layout names them,
// and what the card shows: each entry open or used, and the totals.
#pragma once

#include "Type.h"

#include <QString>

#include <cstdint>

class KlickLabel;
class QCheckBox;
class QLabel;
class QWidget;

// The controls of an entry's row, a die, its hold box and a player's name in
// the strip, found in the window by their names in the layout.
KlickLabel* EintragsLabel(const QWidget* fenster, const TEintrag& eintrag);
QLabel* BeschriftungsLabel(const QWidget* fenster, const TEintrag& eintrag);
QLabel* WuerfelBild(const QWidget* fenster, int n);
QCheckBox* WuerfelKaestchen(const QWidget* fenster, int n);
KlickLabel* NamensLabel(const QWidget* fenster, int n);

// The caption of an entry's row, as the card shows it beside the entry,
// without its colon.
QString EintragsBeschriftung(const KlickLabel* label);

// An entry's value: "<eintragen>" in red while open ("<aktivieren>" for the
// bonus die), the points in blue once used (a dash for the bonus die).
void ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt);
void MarkiereOffen(KlickLabel* label);
void MarkiereBelegt(KlickLabel* label);

// Every entry and total of s on the window's card.
void ZeigeKarte(QWidget* fenster, const TSpieler& s);

/*
 * Finds the card's and dice's controls by object name and writes a player's state into them.
 * ZeigeKarte walks the entry table, passes each row through ZeigeEintrag, which hands over to one
 * of the two marking functions, and then fills in the totals. Nothing is cached here: names come
 * from the table or are built from a number, values from the player passed in.
 */
#include "karte.h"

#include "farben.h"
#include "kartentexte.h"
#include "klicklabel.h"
#include "plattform.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace {

bool IstBonusWuerfel(const KlickLabel* label)
{
    return label->objectName() == QLatin1String("LaBonusWuerfel");
}

} // namespace

KlickLabel* EintragsLabel(const QWidget* fenster, const TEintrag& eintrag)
{
    return FindeControl<KlickLabel>(fenster, QString::fromLatin1(eintrag.WertLabel));
}

QLabel* BeschriftungsLabel(const QWidget* fenster, const TEintrag& eintrag)
{
    return FindeControl<QLabel>(fenster, QString::fromLatin1(eintrag.BeschriftungsLabel));
}

QLabel* WuerfelBild(const QWidget* fenster, int n)
{
    // Dice count from 1, so n = 3 looks for "ImWuerfel3".
    return FindeControl<QLabel>(fenster, QStringLiteral("ImWuerfel") + QString::number(n));
}

QCheckBox* WuerfelKaestchen(const QWidget* fenster, int n)
{
    return FindeControl<QCheckBox>(fenster, QStringLiteral("ChkWuerfel") + QString::number(n));
}

KlickLabel* NamensLabel(const QWidget* fenster, int n)
{
    return FindeControl<KlickLabel>(fenster, QStringLiteral("LaName") + QString::number(n));
}

QString EintragsBeschriftung(const KlickLabel* label)
{
    // The way back from label to table row goes by object name; a label that no row names gets an
    // empty caption.
    const TEintrag* eintrag = EintragZuLabel(label->objectName().toStdString());
    const auto* beschriftung =
        eintrag ? FindeControl<QLabel>(label->window(), QString::fromLatin1(eintrag->BeschriftungsLabel)) : nullptr;
    return beschriftung ? OhneDoppelpunkt(beschriftung->text()) : QString();
}

void ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt)
{
    // The number must be written before the marking below: MarkiereOffen replaces it with the
    // prompt, while MarkiereBelegt lets it stand except for the bonus die.
    label->setText(QString::number(wert));
    label->setAccessibleDescription(belegt ? QCoreApplication::translate("Karte", "%1, belegt").arg(EintragsBeschriftung(label))
                                           : QCoreApplication::translate("Karte", "%1, offen").arg(EintragsBeschriftung(label)));
    if (belegt) {
        // Undoes the hand set while the entry was open.
        label->unsetCursor();
        MarkiereBelegt(label);
    } else {
        label->setCursor(Qt::PointingHandCursor);
        MarkiereOffen(label);
    }
}

void MarkiereOffen(KlickLabel* label)
{
    label->setText(IstBonusWuerfel(label) ? QCoreApplication::translate("Karte", "<aktivieren>")
                                          : QCoreApplication::translate("Karte", "<eintragen>"));
    label->setSchriftfarbe(clRed);
}

void MarkiereBelegt(KlickLabel* label)
{
    // The bonus die scores nothing, so a used one shows a dash, never a number.
    if (IstBonusWuerfel(label))
        label->setText(QStringLiteral("-"));
    label->setSchriftfarbe(clBlue);
}

void ZeigeKarte(QWidget* fenster, const TSpieler& s)
{
    for (const TEintrag& eintrag : Eintraege) {
        // A negative Slot means the entry keeps no points, so 0 stands in and Punkte is not
        // indexed; whether it is used comes from the separate index Flag.
        const std::int32_t wert = eintrag.Slot >= 0 ? s.Punkte[eintrag.Slot] : 0;
        ZeigeEintrag(EintragsLabel(fenster, eintrag), wert, s.Belegt[eintrag.Flag] != 0);
    }
    // BonusOben is worked out from the upper sum before any bonus is added.
    const std::pair<const char*, std::int32_t> summen[] = {
        {"LaBonusOben", BonusOben(SummeOben(s))}, {"LaSummeOben", SummeObenMitBonus(s)},
        {"LaSummeUnten", SummeUnten(s)},          {"LaSummeLinks", SummeLinks(s)},
        {"LaSummeRechts", SummeRechts(s)},        {"LaSummeGesamt", SummeGesamt(s)},
    };
    for (const auto& [name, summe] : summen)
        FindeControl<KlickLabel>(fenster, QString::fromLatin1(name))->setText(QString::number(summe));
}

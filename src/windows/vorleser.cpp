#include "vorleser.h"

#include "berechne.h"
#include "karte.h"
#include "kartentexte.h"
#include "plattform.h"
#include "spielzug.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_main.h"
#endif

#include <QAccessible>
#include <QCheckBox>

#include <algorithm>
#include <utility>

namespace {

// What an open entry would bring with the dice as they lie.
QString Vorschau(const TEintrag& e, const std::int32_t* wuerfel)
{
    if (e.Regel == nullptr)
        return TVorleser::tr("ein Wurf mehr");
    if (!PunkteVorherBekannt(e))
        return e.Regel == Spiele17und4 ? TVorleser::tr("Punkte erst nach dem Spiel gegen die Bank")
                                       : TVorleser::tr("Punkte erst beim Eintragen ausgelost");
    return TVorleser::tr("ergibt %1").arg(PunkteText(e.Regel(wuerfel)));
}

// A die's picture named by what it shows, and whether it is held.
QString WuerfelName(int n, std::int32_t augen, bool gehalten = false)
{
    const QString gezeigt = augen == 0 ? TVorleser::tr("Würfel %1: leer").arg(n)
                                       : TVorleser::tr("Würfel %1: %2").arg(n).arg(augen);
    return gehalten ? TVorleser::tr("%1, gehalten").arg(gezeigt) : gezeigt;
}

// A hold box named by its die and, while the die shows one, its face.
QString KaestchenName(int n, std::int32_t augen)
{
    if (augen == 0)
        return TVorleser::tr("Würfel %1 behalten").arg(n);
    return TVorleser::tr("Würfel %1: %2, behalten").arg(n).arg(augen);
}

} // namespace

QString VersucheGesprochen(std::int32_t uebrig)
{
    return TVorleser::tr("Versuche: %1.").arg(uebrig);
}

TVorleser::TVorleser(QWidget& fenster, Ui::FrmMainLayout& form)
    : m_fenster(fenster)
    , m_form(form)
{
    // Labels keep the text they show as their name; pictures, boxes and the
    // card's numbers get what a screen reader needs to tell them apart.
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        WuerfelBild(&m_fenster, n)->setAccessibleName(WuerfelName(n, 0));
        WuerfelKaestchen(&m_fenster, n)->setAccessibleName(KaestchenName(n, 0));
        WuerfelKaestchen(&m_fenster, n)->setAccessibleDescription(tr("Taste %1").arg(n));
    }
    m_form.BtnWuerfeln->setAccessibleDescription(tr("Taste W"));
    // Before the first game an entry is neither open nor used. Its caption
    // labels it too, so that a reader says the row with the focused entry.
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(&m_fenster, e);
        label->setAccessibleDescription(EintragsBeschriftung(label));
        BeschriftungsLabel(&m_fenster, e)->setBuddy(label);
    }
    const std::pair<KlickLabel*, KlickLabel*> summen[] = {
        {m_form.LaBonusOben, m_form.Label7},     {m_form.LaSummeOben, m_form.Laoo},
        {m_form.LaSummeUnten, m_form.Label15},   {m_form.LaSummeLinks, m_form.Label16},
        {m_form.LaSummeRechts, m_form.Label26},  {m_form.LaSummeGesamt, m_form.Label27},
    };
    for (const auto& [summe, beschriftung] : summen)
        summe->setAccessibleDescription(OhneDoppelpunkt(beschriftung->text()));
}

void TVorleser::SageWuerfel(int n, std::int32_t augen, bool gehalten)
{
    // What the picture shows, for those who cannot see it.
    WuerfelBild(&m_fenster, n)->setAccessibleName(WuerfelName(n, augen, gehalten));
    WuerfelKaestchen(&m_fenster, n)->setAccessibleName(KaestchenName(n, augen));
}

void TVorleser::ZeigeTabStoppsUndVorschau(const TSpieler& spieler, const TWurfStatus& wurf, bool eintragbar)
{
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(&m_fenster, e);
        const bool offen = spieler.Belegt[e.Flag] == 0;
        label->setFocusPolicy(offen && eintragbar ? Qt::TabFocus : Qt::NoFocus);
        const QString vorschau = offen && eintragbar ? Vorschau(e, wurf.Wuerfel.data()) : QString();
        if (offen) {
            // While it can be entered, the caption that labels it says row
            // and score; a description would only say them again.
            const QString beschreibung = vorschau.isEmpty()
                ? QCoreApplication::translate("Karte", "%1, offen").arg(EintragsBeschriftung(label))
                : QString();
            if (label->accessibleDescription() != beschreibung)
                label->setAccessibleDescription(beschreibung);
        }
        // A reader says the caption that labels the focused entry, and not
        // a label's description: the caption carries the score.
        QLabel* beschriftung = BeschriftungsLabel(&m_fenster, e);
        const QString name =
            vorschau.isEmpty() ? QString() : EintragsBeschriftung(label) + QStringLiteral(", ") + vorschau;
        if (beschriftung->accessibleName() != name)
            beschriftung->setAccessibleName(name);
    }
}

void TVorleser::SageAn(const QString& was, bool vonTastatur, const TWurfStatus& wurf)
{
    // A reader reads an object that gets the focus, but neither a new name
    // of the focused object nor the same object focused again. So the player
    // label speaks, and the tries label beside the button when the player
    // label has the focus already. Only the one that spoke is a tab stop.
    KlickLabel* spieler = m_form.LaSpieler;
    KlickLabel* versuche = m_form.LaVersuche;
    const bool ansagen = vonTastatur || QAccessible::isActive();
    KlickLabel* sprecher = ansagen && spieler->hasFocus() ? versuche : spieler;
    KlickLabel* anderer = sprecher == spieler ? versuche : spieler;

    QString name = was.isEmpty() ? spieler->text() : was + QLatin1Char(' ') + spieler->text();
    // The tries label says the tries it shows, once, and not at all at the
    // start of a turn, whose news implies all three.
    const QString uebrig = QString(versuche->text()).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (sprecher == versuche && wurf.AnzahlWuerfe > 0 && !name.contains(uebrig))
        name += QLatin1Char(' ') + versuche->text();
    sprecher->setAccessibleName(name == sprecher->text() ? QString() : name);
    sprecher->setFocusPolicy(Qt::TabFocus);
    if (ansagen)
        sprecher->setFocus(vonTastatur ? Qt::TabFocusReason : Qt::OtherFocusReason);
    if (!anderer->hasFocus()) {
        anderer->setFocusPolicy(Qt::NoFocus);
        if (!anderer->accessibleName().isEmpty())
            anderer->setAccessibleName(QString());
    }
}

QString TVorleser::Wurfansage(const TWurfStatus& wurf) const
{
    QStringList augen;
    QStringList behalten;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        augen << QString::number(wurf.Wuerfel[n - 1]);
        if (WuerfelKaestchen(&m_fenster, n)->isChecked())
            behalten << QString::number(n);
    }
    const QString gehalten = behalten.isEmpty() ? tr("Behalten: keiner.")
                                                : tr("Behalten: Würfel %1.").arg(behalten.join(QStringLiteral(", ")));
    return tr("Gewürfelt: %1.").arg(augen.join(QStringLiteral(", "))) + QLatin1Char(' ') + gehalten
        + QLatin1Char(' ') + VersucheGesprochen(3 - wurf.AnzahlWuerfe);
}

QString TVorleser::Endansage(const TSpieler* spieler, int anzahl, const QString& letzterEintrag)
{
    // Best first; of equal totals the earlier player, who wins then.
    QList<int> reihe;
    for (int i = 0; i < anzahl; ++i)
        reihe << i;
    std::stable_sort(reihe.begin(), reihe.end(),
                     [spieler](int a, int b) { return SummeGesamt(spieler[a]) > SummeGesamt(spieler[b]); });
    QStringList summen;
    for (int i : reihe)
        summen << AusAnsi(spieler[i].Name) + QLatin1Char(' ') + PunkteText(SummeGesamt(spieler[i]));
    QString ansage = letzterEintrag.isEmpty() ? QString() : letzterEintrag + QLatin1Char(' ');
    return ansage + tr("Spielende. Endstand: %1.").arg(summen.join(QStringLiteral(", ")));
}

// The computer's seats at the main window: see computersitze.h.
#include "computersitze.h"

#include "karte.h"
#include "kartentexte.h"
#include "meldung.h"
#include "plattform.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_main.h"
#endif

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <numeric>

namespace {

QString Liste(const std::vector<int>& zahlen)
{
    QStringList teile;
    for (int z : zahlen)
        teile << QString::number(z);
    return teile.join(QStringLiteral(", "));
}

int Summe(const std::vector<int>& zahlen)
{
    return std::accumulate(zahlen.begin(), zahlen.end(), 0);
}

// The card game in one line: the cards, the bank's, and what came of it.
QString KartenText(const T17und4Spiel& spiel)
{
    const int eigene = Summe(spiel.karten);
    QString text = TComputerSitze::tr("17+4: Karten %1 (%2)").arg(Liste(spiel.karten)).arg(eigene);
    if (spiel.bank.empty())
        return text + TComputerSitze::tr(", überboten: %1.").arg(PunkteText(spiel.punkte));
    const int bank = Summe(spiel.bank);
    text += TComputerSitze::tr(", Bank %1 (%2)").arg(Liste(spiel.bank)).arg(bank);
    const QString ausgang = bank > 21 ? TComputerSitze::tr("die Bank überbietet")
        : bank == eigene             ? TComputerSitze::tr("unentschieden")
                                     : TComputerSitze::tr("gewonnen");
    return text + QStringLiteral(", ") + ausgang + QStringLiteral(": ") + PunkteText(spiel.punkte) + QLatin1Char('.');
}

// The context of the turn's one line and the tip's question in the translation.
struct ZugWorte {
    Q_DECLARE_TR_FUNCTIONS(ZugWorte)
};

// Characters a screen reader speaks in a second at its usual rate (about
// 180 words a minute); a line's length over it is how long it takes to hear.
constexpr int C_ZEICHEN_PRO_SEKUNDE = 15;

} // namespace

TComputerSitze::TComputerSitze(QMainWindow& fenster, Ui::FrmMainLayout& form, const TSpielTisch& tisch,
                               TComputerTisch& zuege, TSitze sitze)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_form(form)
    , m_tisch(tisch)
    , m_zuege(zuege)
    , m_sitze(sitze)
{
    m_takt = new QTimer(&fenster);
    m_takt->setSingleShot(true);
    connect(m_takt, &QTimer::timeout, this, &TComputerSitze::ComputerZugSchritt);

    m_tipp = new QAction(tr("&Tipp"), &fenster);
    m_tipp->setObjectName(QStringLiteral("Tipp1"));
    // T works wherever the focus rests in the window.
    m_tipp->setShortcut(QKeySequence(Qt::Key_T));
    m_tipp->setShortcutContext(Qt::WindowShortcut);
    m_form.Spiel1->insertAction(m_form.N1, m_tipp);
    // Queued through the window, as the other commands that may open a dialog.
    connect(m_tipp, &QAction::triggered, &fenster, [this] { Tipp1Click(); }, Qt::QueuedConnection);
    // A hold, by click or key, is the player acting: the tip's marks go.
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        connect(WuerfelKaestchen(&fenster, n), &QCheckBox::toggled, this, [this] { LoescheTippMarken(); });
}

QString TComputerSitze::NameAmZug() const
{
    return AusAnsi(m_tisch.Spieler[m_tisch.AktuellerSpieler].Name);
}

void TComputerSitze::UebernimmSitze(const std::array<bool, C_MAX_SPIELER>& computer,
                                    const std::array<TStufe, C_MAX_SPIELER>& stufen, int anzahl)
{
    ComputerZugAnhalten();
    LoescheTippMarken();
    m_tippAngezeigt = false;
    AnsageGehoert();
    for (int i = 0; i < C_MAX_SPIELER; ++i)
        m_sitze.Computer[i] = i < anzahl && computer[i];
    m_sitze.Stufen = stufen;
    m_sitze.Beraten.fill(false);
}

bool TComputerSitze::ComputerAmZug() const
{
    const TSpielTisch& t = m_tisch;
    return t.AnzahlSpieler > 0 && t.AktuellerSpieler < t.AnzahlSpieler && m_sitze.Computer[t.AktuellerSpieler]
        && !t.WarteAufWeiter && !KarteVoll(t.Spieler[t.AktuellerSpieler]);
}

bool TComputerSitze::ComputerWartet() const
{
    return m_takt->isActive();
}

bool TComputerSitze::NurComputer() const
{
    for (int i = 0; i < m_tisch.AnzahlSpieler; ++i)
        if (!m_sitze.Computer[i])
            return false;
    return m_tisch.AnzahlSpieler > 0;
}

bool TComputerSitze::LeserBedient() const
{
    return QAccessible::isActive() || m_sitze.LeserVorgetaeuscht;
}

void TComputerSitze::ComputerZugAnhalten()
{
    m_takt->stop();
    m_plan.reset();
    m_karten.reset();
    m_haeltSchon = false;
    m_zugTeile.clear();
}

void TComputerSitze::ComputerZugPlanen()
{
    const bool computer = ComputerAmZug();
    // The person keeps the menu, but neither rolls nor holds for the computer.
    if (computer)
        m_form.BtnWuerfeln->setEnabled(false);
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        WuerfelKaestchen(&m_fenster, n)->setEnabled(!computer);

    // Computers among themselves press "Weiter" too, until the game is over.
    const bool weiter = m_tisch.WarteAufWeiter && NurComputer()
        && !AlleKartenVoll(m_tisch.Spieler.data(), m_tisch.AnzahlSpieler);
    if (computer || weiter)
        m_takt->start(m_sitze.PauseMs);
    else
        m_takt->stop();
}

TWurfStatus TComputerSitze::WurfFuerComputer() const
{
    // Before a turn's first roll the dice may still hold an earlier turn's or
    // game's values, which no roll may keep: the computer sees no dice then.
    TWurfStatus wurf = m_tisch.Wurf;
    if (!m_tisch.HaltenErlaubt)
        wurf.Wuerfel.fill(0);
    return wurf;
}

void TComputerSitze::ComputerZugSchritt()
{
    // Nothing happens behind an open dialog; the turn goes on once it is closed.
    if (QApplication::activeModalWidget() != nullptr || !m_fenster.isVisible()) {
        if (m_fenster.isVisible())
            m_takt->start(m_sitze.PauseMs);
        return;
    }
    // The last turn's line is still being spoken: nothing new until it is heard.
    if (WartetAufAnsage()) {
        m_takt->start(std::max<qint64>(m_sitze.PauseMs, m_ansageFrist.remainingTime()));
        return;
    }
    if (m_tisch.WarteAufWeiter) {
        if (NurComputer())
            m_zuege.Weiter();
        return;
    }
    if (!ComputerAmZug())
        return;
    m_handelt = true;
    const TSpieler& spieler = m_tisch.Spieler[m_tisch.AktuellerSpieler];
    if (!m_plan)
        m_plan = ZugDerStufe(m_sitze.Stufen[m_tisch.AktuellerSpieler], spieler, WurfFuerComputer());
    switch (m_plan->art) {
    case TComputerZug::Art::BonusWuerfel:
        // As for a person: once a game, and only after a roll.
        if (DarfBonusWuerfelNehmen(spieler, m_tisch.Wurf))
            m_zuege.NimmBonusWuerfel();
        m_plan->art = TComputerZug::Art::Wuerfeln;
        ZeigeUndSage(tr("%1 nimmt den Bonuswürfel.").arg(NameAmZug()), ZugWorte::tr("nimmt den Bonuswürfel"));
        break;
    case TComputerZug::Art::Wuerfeln:
        if (m_tisch.HaltenErlaubt && !m_haeltSchon)
            ComputerZugHalten();
        else
            ComputerZugWuerfeln();
        break;
    case TComputerZug::Art::Eintragen:
        ComputerZugEintragen();
        break;
    }
    m_handelt = false;
    ComputerZugPlanen();
}

void TComputerSitze::ComputerZugHalten()
{
    // The boxes tick as a person would tick them, before the roll.
    std::vector<int> behalten;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        const bool halten = m_plan->behalten[n - 1];
        WuerfelKaestchen(&m_fenster, n)->setChecked(halten);
        if (halten)
            behalten.push_back(m_tisch.Wurf.Wuerfel[n - 1]);
    }
    m_haeltSchon = true;
    const QString name = NameAmZug();
    ZeigeUndSage(behalten.empty() ? tr("%1 behält keinen Würfel.").arg(name)
                                    : tr("%1 behält: %2.").arg(name, Liste(behalten)),
                 behalten.empty() ? ZugWorte::tr("behält keinen") : ZugWorte::tr("behält %1").arg(Liste(behalten)));
}

void TComputerSitze::ComputerZugWuerfeln()
{
    m_zuege.Wuerfeln();
    m_plan.reset();
    m_haeltSchon = false;
    const std::vector<int> augen(m_tisch.Wurf.Wuerfel.begin(), m_tisch.Wurf.Wuerfel.end());
    ZeigeUndSage(tr("%1 würfelt: %2.").arg(NameAmZug(), Liste(augen)), ZugWorte::tr("würfelt %1").arg(Liste(augen)));
}

void TComputerSitze::ComputerZugEintragen()
{
    const TEintrag& eintrag = Eintraege[m_plan->eintrag];
    const QString name = NameAmZug();
    // The card game is a step of its own: its cards stand in the status line
    // for a while before the entry is made.
    if (eintrag.Regel == Spiele17und4 && !m_karten) {
        m_karten = Spiele17und4Mit(m_tisch.Wurf.Wuerfel.data(), zugrechner::Ziehe17und4);
        const QString karten = KartenText(*m_karten);
        ZeigeUndSage(tr("%1 spielt %2").arg(name, karten), ZugWorte::tr("spielt %1").arg(karten.chopped(1)));
        return;
    }
    const std::int32_t punkte = m_karten ? m_karten->punkte : eintrag.Regel(m_tisch.Wurf.Wuerfel.data());
    m_plan.reset();
    m_karten.reset();
    const QString was = OhneDoppelpunkt(BeschriftungsLabel(&m_fenster, eintrag)->text()) + QStringLiteral(": ")
        + PunkteText(punkte);
    if (!LeserBedient()) {
        m_zuege.TrageEin(eintrag, punkte,
                         tr("%1 trägt ein: %2: %3.")
                             .arg(name, OhneDoppelpunkt(BeschriftungsLabel(&m_fenster, eintrag)->text()),
                                  PunkteText(punkte)));
        return;
    }
    const QString zeile = ZugZeile(was);
    m_zugTeile.clear();
    m_zuege.TrageEin(eintrag, punkte, zeile);
    // The line and whose turn comes next, as the label speaks them.
    const qsizetype laenge = zeile.size() + 30;
    m_ansageFrist = QDeadlineTimer(laenge * 1000 / C_ZEICHEN_PRO_SEKUNDE);
}

QString TComputerSitze::ZugZeile(const QString& eintrag) const
{
    QStringList teile = m_zugTeile;
    teile << ZugWorte::tr("trägt ein: %1").arg(eintrag);
    return ZugWorte::tr("%1 %2.").arg(NameAmZug(), teile.join(QStringLiteral(", ")));
}

void TComputerSitze::ZeigeUndSage(const QString& text, const QString& teil)
{
    m_zuege.ZeigeSpielerText(text);
    // A screen reader hears the turn in one line at its end; each step
    // alone would outrun it.
    if (LeserBedient()) {
        m_zugTeile << teil;
        return;
    }
    m_zuege.SageAn(QString());
}

bool TComputerSitze::DarfSpielerHandeln()
{
    if (ComputerAmZug() && !m_handelt)
        return false;
    LoescheTippMarken();
    if (m_tippAngezeigt) {
        m_tippAngezeigt = false;
        m_zuege.ZeigeSpielerText(tr("%1 ist an der Reihe!").arg(NameAmZug()));
    }
    return true;
}

// --- Advice ------------------------------------------------------------------

bool TComputerSitze::TippErlaubt(int spieler)
{
    if (m_sitze.Beraten[spieler])
        return true;
    const QString frage = ZugWorte::tr("Einen Tipp geben? Mit einem Tipp zählt das Ergebnis von %1 in diesem Spiel "
                                       "nicht für die Highscoreliste.")
                              .arg(AusAnsi(m_tisch.Spieler[spieler].Name));
    if (ZeigeMeldung(NachAnsi(frage), MeldungsArt::Bestaetigung, Knoepfe::JaNein) != Antwort::Ja)
        return false;
    m_sitze.Beraten[spieler] = true;
    return true;
}

void TComputerSitze::MarkiereTipp(const TComputerZug& zug)
{
    QList<QWidget*> ziele;
    if (zug.art == TComputerZug::Art::Eintragen) {
        ziele << EintragsLabel(&m_fenster, Eintraege[std::size_t(zug.eintrag)]);
    } else {
        if (zug.art == TComputerZug::Art::BonusWuerfel)
            ziele << m_form.LaBonusWuerfel;
        if (m_tisch.HaltenErlaubt)
            for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
                if (zug.behalten[n - 1])
                    ziele << WuerfelBild(&m_fenster, n);
    }
    m_marken.Zeige(ziele);
}

void TComputerSitze::Tipp1Click()
{
    // Advice is for a person at the dice, between the start and the end of a turn.
    const TSpielTisch& t = m_tisch;
    const bool moeglich = t.AnzahlSpieler > 0 && !t.WarteAufWeiter && !m_sitze.Computer[t.AktuellerSpieler]
        && !KarteVoll(t.Spieler[t.AktuellerSpieler]);
    if (!moeglich) {
        m_zuege.SageAn(tr("Jetzt gibt es keinen Tipp."));
        return;
    }
    const int spieler = t.AktuellerSpieler;
    // "Nein" leaves everything as it was, the list included.
    if (!TippErlaubt(spieler))
        return;
    const TComputerZug zug = BesterZug(t.Spieler[spieler], WurfFuerComputer());
    const QString eintrag = zug.art == TComputerZug::Art::Eintragen
        ? OhneDoppelpunkt(BeschriftungsLabel(&m_fenster, Eintraege[std::size_t(zug.eintrag)])->text())
        : QString();
    m_zuege.ZeigeSpielerText(TippText(zug, t.Wurf, t.HaltenErlaubt, eintrag));
    MarkiereTipp(zug);
    m_tippAngezeigt = true;
    m_zuege.SageAn(QString());
}

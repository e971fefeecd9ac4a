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

// What an entry brings with these dice, where it is known before it is made.
QString EintragsPunkte(const TEintrag& e, const std::int32_t* wuerfel)
{
    if (!PunkteVorherBekannt(e))
        return QString();
    return QStringLiteral(" (") + PunkteText(e.Regel(wuerfel)) + QLatin1Char(')');
}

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
}

QString TComputerSitze::NameAmZug() const
{
    return AusAnsi(m_tisch.Spieler[m_tisch.AktuellerSpieler].Name);
}

void TComputerSitze::UebernimmSitze(const std::array<bool, C_MAX_SPIELER>& computer, int anzahl)
{
    ComputerZugAnhalten();
    for (int i = 0; i < C_MAX_SPIELER; ++i)
        m_sitze.Computer[i] = i < anzahl && computer[i];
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

void TComputerSitze::ComputerZugAnhalten()
{
    m_takt->stop();
    m_plan.reset();
    m_karten.reset();
    m_haeltSchon = false;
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
        m_plan = BesterZug(spieler, WurfFuerComputer());
    switch (m_plan->art) {
    case TComputerZug::Art::BonusWuerfel:
        // As for a person: once a game, and only after a roll.
        if (DarfBonusWuerfelNehmen(spieler, m_tisch.Wurf))
            m_zuege.NimmBonusWuerfel();
        m_plan->art = TComputerZug::Art::Wuerfeln;
        ZeigeUndSage(tr("%1 nimmt den Bonuswürfel.").arg(NameAmZug()));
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
                                    : tr("%1 behält: %2.").arg(name, Liste(behalten)));
}

void TComputerSitze::ComputerZugWuerfeln()
{
    m_zuege.Wuerfeln();
    m_plan.reset();
    m_haeltSchon = false;
    const std::vector<int> augen(m_tisch.Wurf.Wuerfel.begin(), m_tisch.Wurf.Wuerfel.end());
    ZeigeUndSage(tr("%1 würfelt: %2.").arg(NameAmZug(), Liste(augen)));
}

void TComputerSitze::ComputerZugEintragen()
{
    const TEintrag& eintrag = Eintraege[m_plan->eintrag];
    const QString name = NameAmZug();
    // The card game is a step of its own: its cards stand in the status line
    // for a while before the entry is made.
    if (eintrag.Regel == Spiele17und4 && !m_karten) {
        m_karten = Spiele17und4Mit(m_tisch.Wurf.Wuerfel.data(), zugrechner::Ziehe17und4);
        ZeigeUndSage(tr("%1 spielt %2").arg(name, KartenText(*m_karten)));
        return;
    }
    const std::int32_t punkte = m_karten ? m_karten->punkte : eintrag.Regel(m_tisch.Wurf.Wuerfel.data());
    m_plan.reset();
    m_karten.reset();
    m_zuege.TrageEin(eintrag, punkte,
                     tr("%1 trägt ein: %2: %3.")
                         .arg(name, OhneDoppelpunkt(BeschriftungsLabel(&m_fenster, eintrag)->text()),
                              PunkteText(punkte)));
}

void TComputerSitze::ZeigeUndSage(const QString& text)
{
    m_zuege.ZeigeSpielerText(text);
    m_zuege.SageAn(QString());
}

bool TComputerSitze::DarfSpielerHandeln()
{
    if (ComputerAmZug() && !m_handelt)
        return false;
    if (m_tippAngezeigt) {
        m_tippAngezeigt = false;
        m_zuege.ZeigeSpielerText(tr("%1 ist an der Reihe!").arg(NameAmZug()));
    }
    return true;
}

// --- Advice ------------------------------------------------------------------

QString TComputerSitze::TippText(const TComputerZug& zug) const
{
    QString rat;
    if (zug.art == TComputerZug::Art::Eintragen) {
        const TEintrag& e = Eintraege[zug.eintrag];
        rat = tr("%1 eintragen").arg(OhneDoppelpunkt(BeschriftungsLabel(&m_fenster, e)->text()))
            + EintragsPunkte(e, m_tisch.Wurf.Wuerfel.data());
    } else if (!m_tisch.HaltenErlaubt) {
        rat = tr("würfeln");
    } else {
        QStringList behalten;
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
            if (zug.behalten[n - 1])
                behalten << QString::number(n);
        rat = behalten.isEmpty() ? tr("keinen Würfel behalten und würfeln")
                                 : tr("Würfel %1 behalten und würfeln").arg(behalten.join(QStringLiteral(", ")));
        if (zug.art == TComputerZug::Art::BonusWuerfel)
            rat = tr("Bonuswürfel aktivieren, %1").arg(rat);
    }
    return tr("Tipp: %1. Am Ende etwa %2.").arg(rat, PunkteText(std::int32_t(std::lround(zug.erwartung))));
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
    if (!m_sitze.Beraten[spieler]) {
        m_sitze.Beraten[spieler] = true;
        ZeigeMeldung(NachAnsi(tr("Mit einem Tipp zählt das Ergebnis von %1 in diesem Spiel nicht für die Highscoreliste.")
                                  .arg(AusAnsi(t.Spieler[spieler].Name))),
                     MeldungsArt::Information, Knoepfe::Ok);
    }
    m_zuege.ZeigeSpielerText(TippText(BesterZug(t.Spieler[spieler], WurfFuerComputer())));
    m_tippAngezeigt = true;
    m_zuege.SageAn(QString());
}

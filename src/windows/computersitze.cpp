// Seats the computer plays, its turns step by step on a timer, and the advice
// it gives a person ("Tipp"). The decisions come from the rules' computer
// player; this file only carries them out in the window, slowly enough to
// follow, and says each step.
#include "main.h"

#include "meldung.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "karte.h"
#include "kartentexte.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace {

// LaSpieler never shrinks below this when a long text has to fit.
constexpr int C_KLEINSTE_SCHRIFT = 11;

QString Liste(const std::vector<int>& zahlen)
{
    QStringList teile;
    for (int z : zahlen)
        teile << QString::number(z);
    return teile.join(QStringLiteral(", "));
}

int Summe(const std::vector<int>& zahlen)
{
    int summe = 0;
    for (int z : zahlen)
        summe += z;
    return summe;
}

// The card game in one line: the cards, the bank's, and what came of it.
QString KartenText(const T17und4Spiel& spiel)
{
    const int eigene = Summe(spiel.karten);
    QString text = QStringLiteral("17+4: Karten %1 (%2)").arg(Liste(spiel.karten)).arg(eigene);
    if (spiel.bank.empty())
        return text + QStringLiteral(", überboten: ") + PunkteText(spiel.punkte) + QLatin1Char('.');
    const int bank = Summe(spiel.bank);
    text += QStringLiteral(", Bank %1 (%2)").arg(Liste(spiel.bank)).arg(bank);
    const QString ausgang = bank > 21 ? QStringLiteral("die Bank überbietet")
        : bank == eigene             ? QStringLiteral("unentschieden")
                                     : QStringLiteral("gewonnen");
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

void TFrmMain::ErstelleComputerUndTipp()
{
    ComputerTakt = new QTimer(this);
    ComputerTakt->setSingleShot(true);
    connect(ComputerTakt, &QTimer::timeout, this, &TFrmMain::ComputerZugSchritt);

    Tipp1 = new QAction(QStringLiteral("&Tipp"), this);
    Tipp1->setObjectName(QStringLiteral("Tipp1"));
    // T works wherever the focus rests in the window.
    Tipp1->setShortcut(QKeySequence(Qt::Key_T));
    Tipp1->setShortcutContext(Qt::WindowShortcut);
    Spiel1->insertAction(N1, Tipp1);
    // Queued, as the other commands that may open a dialog.
    connect(Tipp1, &QAction::triggered, this, &TFrmMain::Tipp1Click, Qt::QueuedConnection);
}

void TFrmMain::UebernimmSitze()
{
    ComputerZugAnhalten();
    for (int i = 0; i < C_MAX_SPIELER; ++i)
        Computer[i] = i < FrmNeuesSpiel->AnzahlSpieler && FrmNeuesSpiel->Computer[i];
    Beraten.fill(false);
}

bool TFrmMain::ComputerAmZug() const
{
    return AnzahlSpieler > 0 && AktuellerSpieler < AnzahlSpieler && Computer[AktuellerSpieler] && !WarteAufWeiter
        && !KarteVoll(Spieler[AktuellerSpieler]);
}

bool TFrmMain::ComputerWartet() const
{
    return ComputerTakt->isActive();
}

bool TFrmMain::NurComputer() const
{
    for (int i = 0; i < AnzahlSpieler; ++i)
        if (!Computer[i])
            return false;
    return AnzahlSpieler > 0;
}

void TFrmMain::ComputerZugAnhalten()
{
    ComputerTakt->stop();
    ComputerPlan.reset();
    ComputerKarten.reset();
    ComputerHaeltSchon = false;
}

void TFrmMain::closeEvent(QCloseEvent* ereignis)
{
    // A closed window plays on no more.
    ComputerZugAnhalten();
    QMainWindow::closeEvent(ereignis);
}

void TFrmMain::ComputerZugPlanen()
{
    const bool computer = ComputerAmZug();
    // The person keeps the menu, but neither rolls nor holds for the computer.
    if (computer)
        BtnWuerfeln->setEnabled(false);
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        WuerfelKaestchen(this, n)->setEnabled(!computer);

    // Computers among themselves press "Weiter" too, until the game is over.
    const bool weiter = WarteAufWeiter && NurComputer() && !AlleKartenVoll(Spieler.data(), AnzahlSpieler);
    if (computer || weiter)
        ComputerTakt->start(ComputerPauseMs);
    else
        ComputerTakt->stop();
}

TWurfStatus TFrmMain::WurfFuerComputer() const
{
    // Before a turn's first roll the dice may still hold an earlier turn's or
    // game's values, which no roll may keep: the computer sees no dice then.
    TWurfStatus wurf = Wurf;
    if (!HaltenErlaubt)
        wurf.Wuerfel.fill(0);
    return wurf;
}

void TFrmMain::ComputerZugSchritt()
{
    // Nothing happens behind an open dialog; the turn goes on once it is closed.
    if (QApplication::activeModalWidget() != nullptr || !isVisible()) {
        if (isVisible())
            ComputerTakt->start(ComputerPauseMs);
        return;
    }
    if (WarteAufWeiter) {
        if (NurComputer())
            BtnWuerfelnClick();
        return;
    }
    if (!ComputerAmZug())
        return;
    ComputerHandelt = true;
    if (!ComputerPlan)
        ComputerPlan = BesterZug(Spieler[AktuellerSpieler], WurfFuerComputer());
    switch (ComputerPlan->art) {
    case TComputerZug::Art::BonusWuerfel:
        // As for a person: once a game, and only after a roll.
        if (DarfBonusWuerfelNehmen(Spieler[AktuellerSpieler], Wurf))
            NimmBonusWuerfel();
        ComputerPlan->art = TComputerZug::Art::Wuerfeln;
        ComputerMeldet(AusAnsi(Spieler[AktuellerSpieler].Name) + QStringLiteral(" nimmt den Bonuswürfel."));
        break;
    case TComputerZug::Art::Wuerfeln:
        if (HaltenErlaubt && !ComputerHaeltSchon)
            ComputerZugHalten();
        else
            ComputerZugWuerfeln();
        break;
    case TComputerZug::Art::Eintragen:
        ComputerZugEintragen();
        break;
    }
    ComputerHandelt = false;
    ComputerZugPlanen();
}

void TFrmMain::ComputerZugHalten()
{
    // The boxes tick as a person would tick them, before the roll.
    std::vector<int> behalten;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        const bool halten = ComputerPlan->behalten[n - 1];
        WuerfelKaestchen(this, n)->setChecked(halten);
        if (halten)
            behalten.push_back(Wurf.Wuerfel[n - 1]);
    }
    ComputerHaeltSchon = true;
    const QString name = AusAnsi(Spieler[AktuellerSpieler].Name);
    ComputerMeldet(behalten.empty() ? name + QStringLiteral(" behält keinen Würfel.")
                                    : name + QStringLiteral(" behält: ") + Liste(behalten) + QLatin1Char('.'));
}

void TFrmMain::ComputerZugWuerfeln()
{
    Wuerfeln(Wurf);
    ComputerPlan.reset();
    ComputerHaeltSchon = false;
    ZeigeTabStoppsUndVorschau();
    const std::vector<int> augen(Wurf.Wuerfel.begin(), Wurf.Wuerfel.end());
    ComputerMeldet(AusAnsi(Spieler[AktuellerSpieler].Name) + QStringLiteral(" würfelt: ") + Liste(augen)
                   + QLatin1Char('.'));
}

void TFrmMain::ComputerZugEintragen()
{
    const TEintrag& eintrag = Eintraege[ComputerPlan->eintrag];
    const QString name = AusAnsi(Spieler[AktuellerSpieler].Name);
    // The card game is a step of its own: its cards stand in the status line
    // for a while before the entry is made.
    if (eintrag.Regel == Spiele17und4 && !ComputerKarten) {
        ComputerKarten = Spiele17und4Mit(Wurf.Wuerfel.data(), zugrechner::Ziehe17und4);
        ComputerMeldet(name + QStringLiteral(" spielt ") + KartenText(*ComputerKarten));
        return;
    }
    const std::int32_t punkte = ComputerKarten ? ComputerKarten->punkte : eintrag.Regel(Wurf.Wuerfel.data());
    ComputerPlan.reset();
    ComputerKarten.reset();
    TrageEin(eintrag, punkte,
             name + QStringLiteral(" trägt ein: ") + OhneDoppelpunkt(BeschriftungsLabel(this, eintrag)->text())
                 + QStringLiteral(": ") + PunkteText(punkte) + QLatin1Char('.'),
             false);
}

void TFrmMain::ComputerMeldet(const QString& text)
{
    ZeigeSpielerText(text);
    Melde(QString(), false);
}

bool TFrmMain::DarfSpielerHandeln()
{
    if (ComputerAmZug() && !ComputerHandelt)
        return false;
    if (TippAngezeigt) {
        TippAngezeigt = false;
        ZeigeSpielerText(AusAnsi(Spieler[AktuellerSpieler].Name) + QStringLiteral(" ist an der Reihe!"));
    }
    return true;
}

void TFrmMain::PasseSpielerSchriftAn()
{
    // The layout's size is the largest; a text too long for the room left of
    // the window's edge gets a smaller one.
    static const char* const C_GROESSE = "pixelSizeLayout";
    if (!LaSpieler->property(C_GROESSE).isValid())
        LaSpieler->setProperty(C_GROESSE, LaSpieler->font().pixelSize());
    const int platz = ImHintergrund->width() - LaSpieler->x() - 8;
    QFont schrift = LaSpieler->font();
    int groesse = LaSpieler->property(C_GROESSE).toInt();
    for (; groesse > C_KLEINSTE_SCHRIFT; --groesse) {
        schrift.setPixelSize(groesse);
        if (QFontMetrics(schrift).horizontalAdvance(LaSpieler->text()) <= platz)
            break;
    }
    schrift.setPixelSize(groesse);
    if (schrift != LaSpieler->font())
        LaSpieler->setFont(schrift);
}

// --- Advice ------------------------------------------------------------------

QString TFrmMain::TippText(const TComputerZug& zug) const
{
    QString rat;
    if (zug.art == TComputerZug::Art::Eintragen) {
        const TEintrag& e = Eintraege[zug.eintrag];
        rat = OhneDoppelpunkt(BeschriftungsLabel(this, e)->text()) + QStringLiteral(" eintragen") + EintragsPunkte(e, Wurf.Wuerfel.data());
    } else if (!HaltenErlaubt) {
        rat = QStringLiteral("würfeln");
    } else {
        QStringList behalten;
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
            if (zug.behalten[n - 1])
                behalten << QString::number(n);
        rat = behalten.isEmpty() ? QStringLiteral("keinen Würfel behalten und würfeln")
                                 : QStringLiteral("Würfel ") + behalten.join(QStringLiteral(", "))
                + QStringLiteral(" behalten und würfeln");
        if (zug.art == TComputerZug::Art::BonusWuerfel)
            rat = QStringLiteral("Bonuswürfel aktivieren, ") + rat;
    }
    return QStringLiteral("Tipp: ") + rat + QStringLiteral(". Am Ende etwa ")
        + PunkteText(std::int32_t(std::lround(zug.erwartung))) + QLatin1Char('.');
}

void TFrmMain::Tipp1Click()
{
    // Advice is for a person at the dice, between the start and the end of a turn.
    const bool moeglich = AnzahlSpieler > 0 && !WarteAufWeiter && !Computer[AktuellerSpieler]
        && !KarteVoll(Spieler[AktuellerSpieler]);
    if (!moeglich) {
        Melde(QStringLiteral("Jetzt gibt es keinen Tipp."), false);
        return;
    }
    const int spieler = AktuellerSpieler;
    if (!Beraten[spieler]) {
        Beraten[spieler] = true;
        ZeigeMeldung(NachAnsi(QStringLiteral("Mit einem Tipp zählt das Ergebnis von ")) + Spieler[spieler].Name
                         + NachAnsi(QStringLiteral(" in diesem Spiel nicht für die Highscoreliste.")),
                     MeldungsArt::Information, Knoepfe::Ok);
    }
    ZeigeSpielerText(TippText(BesterZug(Spieler[spieler], WurfFuerComputer())));
    TippAngezeigt = true;
    Melde(QString(), false);
}

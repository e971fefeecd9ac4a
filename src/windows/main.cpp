#include "main.h"

#include "about.h"
#include "bildmarke.h"
#include "datei.h"
#include "farben.h"
#include "festerdialog.h"
#include "highscore.h"
#include "karte.h"
#include "meldung.h"
#include "meldungsdialog.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "ressourcen.h"
#include "tastatur.h"
#include "vorleser.h"
#include "wuerfelbilder.h"
#include "kartentexte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

TFrmMain* FrmMain = nullptr;

namespace {

// The frame round a held die: the green of the player line, three pixels
// wide, plain on the white die and the wood alike.
const QColor C_HALTEFARBE{0, 128, 0};
constexpr int C_HALTEBREITE = 3;

// The entry that a click handler stands for; the shared handlers of the
// upper block and the two Pasch entries tell their entries by the tag.
const TEintrag* EintragFuerHandler(const char* handler, int tag = 0)
{
    for (const TEintrag& e : Eintraege)
        if (std::strcmp(e.Handler, handler) == 0 && e.Tag == tag)
            return &e;
    return nullptr;
}

QString Versuche(std::int32_t uebrig)
{
    return TFrmMain::tr("[Versuche: %1]").arg(uebrig);
}

// The caption of an entry's row, as the card shows it beside the entry. Read
// from the card rather than converted from the table: the start-up need not
// load a code page converter.
} // namespace

// The window's own steps of a turn, as the computer's seats take them.
class TFrmMain::ComputerTischImFenster : public TComputerTisch {
public:
    explicit ComputerTischImFenster(TFrmMain& fenster)
        : m_fenster(fenster)
    {
    }
    void Wuerfeln() override
    {
        m_fenster.Wuerfeln(m_fenster.Wurf);
        m_fenster.ZeigeTabStoppsUndVorschau();
    }
    void NimmBonusWuerfel() override { m_fenster.NimmBonusWuerfel(); }
    void TrageEin(const TEintrag& eintrag, std::int32_t punkte, const QString& ansage) override
    {
        m_fenster.TrageEin(eintrag, punkte, ansage, false);
    }
    void Weiter() override { m_fenster.BtnWuerfelnClick(); }
    void ZeigeSpielerText(const QString& text) override { m_fenster.ZeigeSpielerText(text); }
    void SageAn(const QString& was) override { m_fenster.SageAn(was, false); }

private:
    TFrmMain& m_fenster;
};

TFrmMain::TFrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    BaueFensterAuf(this);
    WendeBilderAn(this);

    // Fixed frame: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    centralwidget->setFixedSize(ImHintergrund->size());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Only the main window carries the game's icon; the dialogs' frames have none.
    setWindowIcon(Programmsymbol());

    // LaSpieler keeps its one size: a text too long for the room left of the
    // window's edge is cut, whole in its tooltip and for screen readers.
    LaSpieler->setGroessteBreite(ImHintergrund->width() - LaSpieler->x() - 8);
    WuerfelBilder = LadeWuerfelBilder(BrauchtDoppelteBilder(this));
    AktuellerSpieler = 0;
    // Qt paints every window double-buffered already.
    SetzeHinweisDauer(6000);

    VerbindeMenue();
    VerbindeSpiel();
    m_vorleser = std::make_unique<TVorleser>(*this, *this);
    m_computerTisch = std::make_unique<ComputerTischImFenster>(*this);
    m_computer =
        new TComputerSitze(*this, *this, *this, *m_computerTisch, TSitze{Computer, Stufen, Beraten, ComputerPauseMs, LeserVorgetaeuscht});
    Tipp1 = m_computer->Tipp();
    Spielanalyse1 = new QAction(TFrmSpielanalyse::tr("Spiel&analyse"), this);
    Spielanalyse1->setObjectName(QStringLiteral("Spielanalyse1"));
    Spielanalyse1->setEnabled(false);
    Spiel1->insertAction(N1, Spielanalyse1);
    connect(Spielanalyse1, &QAction::triggered, this, &TFrmMain::Spielanalyse1Click, Qt::QueuedConnection);
    m_tastatur = new TTastatur(*this, *this);
    m_tastatur->BeiGesperrtemWurf([this] {
        // A key that does nothing says why, where a reader hears it.
        if (AnzahlSpieler > 0 && !WarteAufWeiter && !DarfWuerfeln(Wurf) && !ComputerAmZug())
            SageAn(tr("Keine Würfe mehr: bitte eintragen."), true);
    });
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        m_marken[n - 1] = std::make_unique<BildMarke>(WuerfelBild(this, n), C_HALTEFARBE, C_HALTEBREITE);
        connect(WuerfelKaestchen(this, n), &QCheckBox::toggled, this, [this, n] { ZeigeGehalten(n); });
        WuerfelBild(this, n)->installEventFilter(this);
    }
    adjustSize();
    ZentriereAufBildschirm(this);
    FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::FormCreate()
{
    setWindowTitle(QString::fromLatin1(C_PRODUKT) + QStringLiteral(" <") + QString::fromLatin1(C_VERSION)
                   + QStringLiteral(">"));
}

void TFrmMain::VerbindeMenue()
{
    // Queued: a command run through a screen reader's action returns to the
    // reader before its modal dialog opens.
    connect(Highscore1, &QAction::triggered, this, &TFrmMain::Highscore1Click, Qt::QueuedConnection);
    connect(About1, &QAction::triggered, this, &TFrmMain::About1Click, Qt::QueuedConnection);
    connect(BeendentAltF41, &QAction::triggered, this, &TFrmMain::BeendentAltF41Click);
    connect(NeuesSpiel1, &QAction::triggered, this, &TFrmMain::NeuesSpiel1Click, Qt::QueuedConnection);
}

void TFrmMain::VerbindeSpiel()
{
    connect(BtnWuerfeln, &QPushButton::clicked, this, &TFrmMain::BtnWuerfelnClick);
    for (KlickLabel* label : {La1er, La2er, La3er, La4er, La5er, La6er})
        connect(label, &KlickLabel::clicked, this, &TFrmMain::EintragenXer);
    connect(La3erPasch, &KlickLabel::clicked, this, &TFrmMain::EintragenXerPasch);
    connect(La4erPasch, &KlickLabel::clicked, this, &TFrmMain::EintragenXerPasch);
    connect(LaFullHouse, &KlickLabel::clicked, this, &TFrmMain::LaFullHouseClick);
    connect(LaKleineStrasse, &KlickLabel::clicked, this, &TFrmMain::LaKleineStrasseClick);
    connect(LaGrosseStrasse, &KlickLabel::clicked, this, &TFrmMain::LaGrosseStrasseClick);
    connect(LaPentolo, &KlickLabel::clicked, this, &TFrmMain::LaPentoloClick);
    connect(LaChance, &KlickLabel::clicked, this, &TFrmMain::LaChanceClick);
    connect(LaAbgezogen, &KlickLabel::clicked, this, &TFrmMain::LaAbgezogenClick);
    connect(LaZufallszahl, &KlickLabel::clicked, this, &TFrmMain::LaZufallszahlClick);
    connect(LaQuersumme, &KlickLabel::clicked, this, &TFrmMain::LaQuersummeClick);
    connect(LaGeradeZahlen, &KlickLabel::clicked, this, &TFrmMain::LaGeradeZahlenClick);
    connect(La17und4, &KlickLabel::clicked, this, &TFrmMain::La17und4Click);
    connect(LaBonusWuerfel, &KlickLabel::clicked, this, &TFrmMain::LaBonusWuerfelClick);
    connect(LaUngeradeZahlen, &KlickLabel::clicked, this, &TFrmMain::LaUngeradeZahlenClick);
}

// The dialogs exist only in the running program; a window built alone (as in
// some tests) simply shows none.
void TFrmMain::Highscore1Click()
{
    if (FrmHighscore)
        FrmHighscore->exec();
}

void TFrmMain::About1Click()
{
    if (FrmAbout)
        FrmAbout->exec();
}

void TFrmMain::BeendentAltF41Click()
{
    close();
}

void TFrmMain::ZeigeSpielstand(const TSpieler& s)
{
    ZeigeSpielerText(tr("%1 ist an der Reihe!").arg(AusAnsi(s.Name)));

    ZeigeKarte(this, s);
    ZeigeTabStoppsUndVorschau();
}


void TFrmMain::ZeigeTabStoppsUndVorschau()
{
    const bool eintragbar = Wurf.AnzahlWuerfe > 0 && !WarteAufWeiter && AnzahlSpieler > 0 && !ComputerAmZug();
    m_vorleser->ZeigeTabStoppsUndVorschau(Spieler[AktuellerSpieler], Wurf, eintragbar);
}

void TFrmMain::ZeigeSpielerText(const QString& text)
{
    LaSpieler->setText(text);
    if (!LaSpieler->accessibleName().isEmpty())
        LaSpieler->setAccessibleName(QString());
}

void TFrmMain::SageAn(const QString& was, bool vonTastatur)
{
    m_vorleser->SageAn(was, vonTastatur, Wurf);
}

void TFrmMain::ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt)
{
    ::ZeigeEintrag(label, wert, belegt);
}

void TFrmMain::MarkiereOffen(KlickLabel* label)
{
    ::MarkiereOffen(label);
}

void TFrmMain::MarkiereBelegt(KlickLabel* label)
{
    ::MarkiereBelegt(label);
}

// --- Turn flow ---------------------------------------------------------------

void TFrmMain::ZeigeWuerfelBild(int n, std::int32_t augen)
{
    QLabel* bild = WuerfelBild(this, n);
    bild->setPixmap(WuerfelBilder[augen]);
    m_gezeigt[n - 1] = augen;
    ZeigeGehalten(n);
}

void TFrmMain::ZeigeGehalten(int n)
{
    const std::int32_t augen = m_gezeigt[n - 1];
    const bool gehalten = augen != 0 && WuerfelKaestchen(this, n)->isChecked();
    if (m_marken[n - 1])
        m_marken[n - 1]->setAn(gehalten);
    m_vorleser->SageWuerfel(n, augen, gehalten);
}

void TFrmMain::KlickeWuerfel(int n)
{
    if (AnzahlSpieler == 0 || !HaltenErlaubt || WarteAufWeiter || !m_computer->DarfSpielerHandeln())
        return;
    // click() as the box's own click: toggled and clicked, and no focus.
    WuerfelKaestchen(this, n)->click();
}

bool TFrmMain::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto typ = ereignis->type();
    if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonRelease || typ == QEvent::MouseButtonDblClick) {
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
            QLabel* bild = WuerfelBild(this, n);
            if (objekt != bild)
                continue;
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() != Qt::LeftButton)
                return false;
            // Released over the die, as a button's click.
            if (typ == QEvent::MouseButtonRelease && bild->rect().contains(maus->position().toPoint()))
                KlickeWuerfel(n);
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TFrmMain::ZeigeVersuche()
{
    LaVersuche->setText(Versuche(3 - Wurf.AnzahlWuerfe));
    if (!LaVersuche->accessibleName().isEmpty())
        LaVersuche->setAccessibleName(QString());
}

void TFrmMain::NeuesSpiel1Click()
{
    if (!FrmNeuesSpiel || FrmNeuesSpiel->exec() != QDialog::Accepted)
        return;
    m_computer->UebernimmSitze(FrmNeuesSpiel->Computer, FrmNeuesSpiel->Stufen, FrmNeuesSpiel->AnzahlSpieler);
    m_mitschrift.Beginne();

    AktuellerSpieler = 0;
    AnzahlSpieler = FrmNeuesSpiel->AnzahlSpieler;
    for (int i = 0; i < AnzahlSpieler; ++i) {
        Spieler[i].Name = FrmNeuesSpiel->Spieler[i].Name;
        SetzeSpielerZurueck(Spieler[i]);
        NamensLabel(this, i + 1)->setText(AusAnsi(Spieler[i].Name) + QStringLiteral(": 0"));
    }
    for (int n = AnzahlSpieler + 1; n <= C_MAX_SPIELER; ++n)
        NamensLabel(this, n)->setText(QString());
    ZeigeSpielstand(Spieler[0]);

    // Values and boxes stay: the first roll replaces all five and clears the boxes.
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        ZeigeWuerfelBild(n, 0);
    BtnWuerfeln->setEnabled(true);
    Wurf.AnzahlWuerfe = 0;
    ZeigeVersuche();
    HaltenErlaubt = false;

    WarteAufWeiter = false;
    BtnWuerfeln->setText(tr("Würfeln"));
    SchalteEintraege(true);
    // No entry can be scored before the first roll, whatever the last game left.
    ZeigeTabStoppsUndVorschau();
    SageAn(QString(), false);
    m_computer->ComputerZugPlanen();
}

void TFrmMain::BtnWuerfelnClick()
{
    // A click never gives the button the focus: with it, the key pressed it.
    const bool vonTastatur = m_tastatur->VonTastatur(BtnWuerfeln);
    if (WarteAufWeiter) {
        m_computer->LoescheTippMarken();
        WarteAufWeiter = false;
        BtnWuerfeln->setText(tr("Würfeln"));
        NaechsterSpieler();
        ZeigeSpielstand(Spieler[AktuellerSpieler]);
        SchalteEintraege(true);
        SageAn(QString(), vonTastatur);
        m_computer->ComputerZugPlanen();
        return;
    }
    if (!m_computer->DarfSpielerHandeln())
        return;
    Wuerfeln(Wurf);
    ZeigeTabStoppsUndVorschau();
    SageAn(m_vorleser->Wurfansage(Wurf), vonTastatur);
}

void TFrmMain::Wuerfeln(TWurfStatus& wurf)
{
    THalten halten{};
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        halten[n - 1] = WuerfelKaestchen(this, n)->isChecked();
    const bool haltenErlaubt = HaltenErlaubt;
    ::Wuerfle(wurf, halten, HaltenErlaubt, [this, &wurf](int i) {
        const int n = i + 1;
        WuerfelKaestchen(this, n)->setChecked(false);
        ZeigeWuerfelBild(n, 0);
        // Painted now and then a plain sleep: no event is handled in the
        // middle of a roll, so clicks wait in the queue, in their order,
        // until the roll is done.
        WuerfelBild(this, n)->repaint();
        if (WurfPauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(WurfPauseMs));
        ZeigeWuerfelBild(n, wurf.Wuerfel[i]);
    });
    m_mitschrift.Gewuerfelt(AktuellerSpieler, halten, haltenErlaubt, wurf.Wuerfel);
    ZeigeVersuche();
    if (!DarfWuerfeln(wurf))
        BtnWuerfeln->setEnabled(false);
}

void TFrmMain::NachEintrag(TWurfStatus& wurf)
{
    BeendeZug(wurf, HaltenErlaubt);
    ZeigeVersuche();
    BtnWuerfeln->setEnabled(true);
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        WuerfelKaestchen(this, n)->setChecked(false);
        ZeigeWuerfelBild(n, 0);
    }

    const TSpieler& spieler = Spieler[AktuellerSpieler];
    ZeigeSpielstand(spieler);
    NamensLabel(this, AktuellerSpieler + 1)
        ->setText(AusAnsi(spieler.Name) + QStringLiteral(": ") + QString::number(SummeGesamt(spieler)));

    PruefeSpielende();

    if (AnzahlSpieler >= 2) {
        SchalteEintraege(false);
        WarteAufWeiter = true;
        ZeigeSpielerText(tr("Nächster Spieler..."));
        BtnWuerfeln->setText(tr("Weiter"));
    }
}

void TFrmMain::NaechsterSpieler()
{
    AktuellerSpieler += 1;
    if (AktuellerSpieler >= AnzahlSpieler)
        AktuellerSpieler = 0;
    ZeigeSpielerText(tr("%1 ist an der Reihe!").arg(AusAnsi(Spieler[AktuellerSpieler].Name)));
}

void TFrmMain::SchalteEintraege(bool an)
{
    for (const TEintrag& e : Eintraege)
        EintragsLabel(this, e)->setEnabled(an);
}

void TFrmMain::LaBonusWuerfelClick(KlickLabel* /*sender*/)
{
    if (!DarfBonusWuerfelNehmen(Spieler[AktuellerSpieler], Wurf) || !m_computer->DarfSpielerHandeln())
        return;
    const bool vonTastatur = m_tastatur->VonTastatur(LaBonusWuerfel);
    NimmBonusWuerfel();
    SageAn(tr("Bonuswürfel aktiviert: ein Wurf mehr.") + QLatin1Char(' ') + VersucheGesprochen(3 - Wurf.AnzahlWuerfe),
          vonTastatur);
}

void TFrmMain::NimmBonusWuerfel()
{
    ::NimmBonusWuerfel(Spieler[AktuellerSpieler], Wurf);
    m_mitschrift.BonusGenommen(AktuellerSpieler);
    ZeigeVersuche();
    BtnWuerfeln->setEnabled(true);
    ZeigeEintrag(LaBonusWuerfel, 0, true);
    ZeigeTabStoppsUndVorschau();
}

// --- Entries -----------------------------------------------------------------

void TFrmMain::Eintragen(const TEintrag* eintrag)
{
    if (eintrag == nullptr || !DarfEintragen(Spieler[AktuellerSpieler], Wurf, *eintrag) || !m_computer->DarfSpielerHandeln())
        return;
    KlickLabel* label = EintragsLabel(this, *eintrag);
    const bool vonTastatur = m_tastatur->VonTastatur(label);
    // "17+4 Chance:" plays its card game in message dialogs right here.
    const std::int32_t punkte = eintrag->Regel(Wurf.Wuerfel.data());
    TrageEin(*eintrag, punkte,
             tr("%1: %2 eingetragen.").arg(EintragsBeschriftung(label), PunkteText(punkte)),
             vonTastatur);
}

void TFrmMain::TrageEin(const TEintrag& eintrag, std::int32_t punkte, const QString& ansage, bool vonTastatur)
{
    TrageInKarteEin(Spieler[AktuellerSpieler], eintrag, punkte);
    m_mitschrift.Eingetragen(AktuellerSpieler, int(&eintrag - Eintraege.data()), punkte,
                             SummeGesamt(Spieler[AktuellerSpieler]));
    m_letzterEintrag = ansage;
    NachEintrag(Wurf);
    // The end of the game has said the entry already, before its dialogs.
    SageAn(AlleKartenVoll(Spieler.data(), AnzahlSpieler) ? QString() : m_letzterEintrag, vonTastatur);
    m_letzterEintrag.clear();
}

void TFrmMain::EintragenXer(KlickLabel* sender)
{
    if (sender)
        Eintragen(EintragFuerHandler("EintragenXer", sender->Tag()));
}

void TFrmMain::EintragenXerPasch(KlickLabel* sender)
{
    if (sender)
        Eintragen(EintragFuerHandler("EintragenXerPasch", sender->Tag()));
}

void TFrmMain::LaFullHouseClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaFullHouseClick")); }
void TFrmMain::LaKleineStrasseClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaKleineStrasseClick")); }
void TFrmMain::LaGrosseStrasseClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaGrosseStrasseClick")); }
void TFrmMain::LaPentoloClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaPentoloClick")); }
void TFrmMain::LaChanceClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaChanceClick")); }
void TFrmMain::LaAbgezogenClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaAbgezogenClick")); }
void TFrmMain::LaZufallszahlClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaZufallszahlClick")); }
void TFrmMain::LaQuersummeClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaQuersummeClick")); }
void TFrmMain::LaGeradeZahlenClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaGeradeZahlenClick")); }
void TFrmMain::La17und4Click(KlickLabel*) { Eintragen(EintragFuerHandler("La17und4Click")); }
void TFrmMain::LaUngeradeZahlenClick(KlickLabel*) { Eintragen(EintragFuerHandler("LaUngeradeZahlenClick")); }

// --- End of game ---------------------------------------------------------------

void TFrmMain::PruefeSpielende()
{
    if (AlleKartenVoll(Spieler.data(), AnzahlSpieler))
        Spielende();
}

void TFrmMain::Spielende()
{
    const std::string& name = Spieler[Sieger(Spieler.data(), AnzahlSpieler)].Name;
    ZeigeSpielerText(tr("%1 gewinnt!").arg(AusAnsi(name)));

    // The first window of the end says it all to screen readers: the
    // congratulation with two or more players, else the list.
    if (AnzahlSpieler > 1) {
        SageVorDerNaechstenMeldung(Endansage());
        ZeigeMeldung(NachAnsi(tr("Herzlichen Glückwunsch!!!\n%1 gewinnt das Spiel!").arg(AusAnsi(name))),
                     MeldungsArt::Information, Knoepfe::Ok);
        SageVorDerNaechstenMeldung(QString());
    } else if (FrmHighscore) {
        FrmHighscore->SageVorDemZeigen(Endansage() + QLatin1Char(' ') + LaSpieler->text());
    }

    THighscore hs{};
    LoadHighscore(&hs);
    // Offered and saved in one go, against the list as the file holds it then:
    // another game may have ended in the same folder while a warning was open.
    // The list is for people playing on their own: computers and players
    // who asked for a tip stay off it.
    std::array<THighscoreErgebnis, C_MAX_SPIELER> ergebnisse{};
    int anzahl = 0;
    for (int i = 0; i < AnzahlSpieler; ++i)
        if (!Computer[i] && !Beraten[i])
            ergebnisse[anzahl++] = {Spieler[i].Name.c_str(), SummeGesamt(Spieler[i])};
    SpeichereErgebnisse(&hs, ergebnisse.data(), anzahl);

    // The dialog reads the file again and so shows the list just written.
    if (FrmHighscore)
        FrmHighscore->exec();

    // Then, for the people at the table, what their decisions cost.
    MerkeLetztesSpiel();
    if (!m_letztesSpiel.empty())
        Spielanalyse1Click();
}

void TFrmMain::MerkeLetztesSpiel()
{
    m_letztesSpiel.clear();
    for (int i = 0; i < AnzahlSpieler; ++i) {
        if (Computer[i])
            continue;
        TPersonenSpiel spiel{AusAnsi(Spieler[i].Name), m_mitschrift.Protokoll(i)};
        // The total as the card shows it, also for a card not filled turn by turn here.
        spiel.protokoll.summe = SummeGesamt(Spieler[i]);
        m_letztesSpiel.push_back(std::move(spiel));
    }
    Spielanalyse1->setEnabled(!m_letztesSpiel.empty());
}

void TFrmMain::Spielanalyse1Click()
{
    if (!FrmSpielanalyse || m_letztesSpiel.empty())
        return;
    FrmSpielanalyse->ZeigeSpiele(m_letztesSpiel);
    FrmSpielanalyse->exec();
}

QString TFrmMain::Endansage() const
{
    return TVorleser::Endansage(Spieler.data(), AnzahlSpieler, m_letzterEintrag);
}

// --- Computer seats and advice -----------------------------------------------

bool TFrmMain::ComputerAmZug() const
{
    return m_computer->ComputerAmZug();
}

bool TFrmMain::ComputerWartet() const
{
    return m_computer->ComputerWartet();
}

void TFrmMain::ComputerZugSchritt()
{
    m_computer->ComputerZugSchritt();
}

void TFrmMain::Tipp1Click()
{
    m_computer->Tipp1Click();
}

void TFrmMain::closeEvent(QCloseEvent* ereignis)
{
    // A closed window plays on no more.
    m_computer->ComputerZugAnhalten();
    QMainWindow::closeEvent(ereignis);
}

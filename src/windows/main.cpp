#include "main.h"

#include "about.h"
#include "datei.h"
#include "farben.h"
#include "festerdialog.h"
#include "highscore.h"
#include "meldung.h"
#include "meldungsdialog.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "ressourcen.h"
#include "kartentexte.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

TFrmMain* FrmMain = nullptr;

namespace {

// A die is 65 pixels a side, 130 on screens of double density; a picture far
// larger is refused before it is decoded.
constexpr int C_MAX_BILDSEITE = 512;

// A bitmap from the working directory with its bottom-left colour see-through,
// as the dice images draw them.
QPixmap LadeBitmap(const QString& datei)
{
    return MitTransparenz(LadeBitmapDatei(datei, C_MAX_BILDSEITE));
}

// The 200 % picture beside a die, checked as the 100 % one is and drawn at
// its logical size. It is optional: when it is missing, broken or not twice
// the size of the 100 % picture, the 100 % picture stays.
QPixmap LadeDoppelBitmap(const QString& datei, const QPixmap& einfach)
{
    try {
        QPixmap bild = LadeBitmap(DoppelName(datei));
        if (bild.size() == einfach.size() * 2) {
            bild.setDevicePixelRatio(2);
            return bild;
        }
    } catch (const Fehler&) {
    }
    return einfach;
}

// The entry that a click handler stands for; the shared handlers of the
// upper block and the two Pasch entries tell their entries by the tag.
const TEintrag* EintragFuerHandler(const char* handler, int tag = 0)
{
    for (const TEintrag& e : Eintraege)
        if (std::strcmp(e.Handler, handler) == 0 && e.Tag == tag)
            return &e;
    return nullptr;
}

// What an open entry would bring with the dice as they lie.
QString Vorschau(const TEintrag& e, const std::int32_t* wuerfel)
{
    if (e.Regel == nullptr)
        return QStringLiteral("ein Wurf mehr");
    if (!PunkteVorherBekannt(e))
        return e.Regel == Spiele17und4 ? QStringLiteral("Punkte erst nach dem Spiel gegen die Bank")
                                       : QStringLiteral("Punkte erst beim Eintragen ausgelost");
    return QStringLiteral("ergibt ") + PunkteText(e.Regel(wuerfel));
}

QString Versuche(std::int32_t uebrig)
{
    return QStringLiteral("[Versuche: ") + QString::number(uebrig) + QStringLiteral("]");
}

// The tries as a screen reader says them, without brackets to read out.
QString VersucheGesprochen(std::int32_t uebrig)
{
    return QStringLiteral("Versuche: ") + QString::number(uebrig) + QLatin1Char('.');
}

// A die's picture named by what it shows.
QString WuerfelName(int n, std::int32_t augen)
{
    return QStringLiteral("Würfel %1: ").arg(n) + (augen == 0 ? QStringLiteral("leer") : QString::number(augen));
}

// A hold box named by its die and, while the die shows one, its face.
QString KaestchenName(int n, std::int32_t augen)
{
    if (augen == 0)
        return QStringLiteral("Würfel %1 behalten").arg(n);
    return QStringLiteral("Würfel %1: %2, behalten").arg(n).arg(augen);
}

// The caption of an entry's row, as the card shows it beside the entry. Read
// from the card rather than converted from the table: the start-up need not
// load a code page converter.
QString EintragsBeschriftung(const KlickLabel* label)
{
    const TEintrag* eintrag = EintragZuLabel(label->objectName().toStdString());
    const auto* beschriftung =
        eintrag ? FindeControl<QLabel>(label->window(), QString::fromLatin1(eintrag->BeschriftungsLabel)) : nullptr;
    return beschriftung ? OhneDoppelpunkt(beschriftung->text()) : QString();
}

// Where an arrow key leads in a card whose open entries stand in two
// columns, each top to bottom; nowhere (nullptr) past a column's end.
KlickLabel* NaechstesFeld(const QList<KlickLabel*>& links, const QList<KlickLabel*>& rechts, KlickLabel* jetzt,
                          int taste)
{
    const bool inLinks = jetzt && links.contains(jetzt);
    const bool inRechts = jetzt && rechts.contains(jetzt);
    if (!inLinks && !inRechts) {
        // From outside the card: Right into the right column, the others
        // into the left; Up at the bottom, the others at the top.
        const bool nachRechts = (taste == Qt::Key_Right && !rechts.isEmpty()) || links.isEmpty();
        const QList<KlickLabel*>& spalte = nachRechts ? rechts : links;
        if (spalte.isEmpty())
            return nullptr;
        return taste == Qt::Key_Up ? spalte.last() : spalte.first();
    }
    const QList<KlickLabel*>& eigene = inLinks ? links : rechts;
    const qsizetype i = eigene.indexOf(jetzt);
    if (taste == Qt::Key_Up)
        return i > 0 ? eigene[i - 1] : nullptr;
    if (taste == Qt::Key_Down)
        return i + 1 < eigene.size() ? eigene[i + 1] : nullptr;
    if ((taste == Qt::Key_Left) == inLinks)
        return nullptr;
    // Across: the nearest row of the other column, the upper one on a tie.
    KlickLabel* bestes = nullptr;
    for (KlickLabel* l : inLinks ? rechts : links)
        if (!bestes || std::abs(l->y() - jetzt->y()) < std::abs(bestes->y() - jetzt->y()))
            bestes = l;
    return bestes;
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    LadeRessourcen();
    BaueAus(this);
    WendePixelgroessenAn(this);
    WendeBilderAn(this);

    // Fixed frame: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    centralwidget->setFixedSize(ImHintergrund->size());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Only the main window carries the game's icon; the dialogs' frames have none.
    setWindowIcon(Programmsymbol());

    LadeWuerfelBilder();
    AktuellerSpieler = 0;
    // Qt paints every window double-buffered already.
    SetzeHinweisDauer(6000);

    VerbindeMenue();
    VerbindeSpiel();
    BeschrifteFuerVorleser();
    ErstelleComputerUndTipp();
    OrdneTabFolge();
    RichteTastenEin();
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

void TFrmMain::LadeWuerfelBilder()
{
    const bool doppelt = BrauchtDoppelteBilder(this);
    // In order, so that the first missing picture is the one reported.
    for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
        const QString datei = QString::number(i) + QStringLiteral(".bmp");
        WuerfelBilder[i] = LadeBitmap(datei);
        if (doppelt)
            WuerfelBilder[i] = LadeDoppelBitmap(datei, WuerfelBilder[i]);
    }
}

void TFrmMain::BeschrifteFuerVorleser()
{
    // Labels keep the text they show as their name; pictures, boxes and the
    // card's numbers get what a screen reader needs to tell them apart.
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        WuerfelBild(n)->setAccessibleName(WuerfelName(n, 0));
        WuerfelKaestchen(n)->setAccessibleName(KaestchenName(n, 0));
        WuerfelKaestchen(n)->setAccessibleDescription(QStringLiteral("Taste %1").arg(n));
    }
    BtnWuerfeln->setAccessibleDescription(QStringLiteral("Taste W"));
    // Before the first game an entry is neither open nor used. Its caption
    // labels it too, so that a reader says the row with the focused entry.
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(e);
        label->setAccessibleDescription(EintragsBeschriftung(label));
        BeschriftungsLabel(e)->setBuddy(label);
    }
    const std::pair<KlickLabel*, KlickLabel*> summen[] = {
        {LaBonusOben, Label7},   {LaSummeOben, Laoo},     {LaSummeUnten, Label15},
        {LaSummeLinks, Label16}, {LaSummeRechts, Label26}, {LaSummeGesamt, Label27},
    };
    for (const auto& [summe, beschriftung] : summen)
        summe->setAccessibleDescription(OhneDoppelpunkt(beschriftung->text()));
}

void TFrmMain::OrdneTabFolge()
{
    // Hold boxes, roll button, what just happened (one of two labels), then
    // the entries in card order: upper block, lower block, right column, the
    // card game, the bonus die. Entries are tab stops only while they can be
    // entered.
    QList<QWidget*> folge;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        folge << WuerfelKaestchen(n);
    folge << BtnWuerfeln << LaSpieler << LaVersuche;
    QList<QWidget*> ende;
    for (const TEintrag& e : Eintraege)
        (e.Regel == nullptr || e.Regel == Spiele17und4 ? ende : folge) << EintragsLabel(e);
    if (ende.size() == 2 && ende[0] == LaBonusWuerfel)
        std::swap(ende[0], ende[1]);
    folge << ende;
    for (qsizetype i = 0; i + 1 < folge.size(); ++i)
        QWidget::setTabOrder(folge[i], folge[i + 1]);
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        WuerfelKaestchen(n)->installEventFilter(this);
    LaSpieler->setFocusPolicy(Qt::TabFocus);
}

bool TFrmMain::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter toggles a hold box as Space does, as it presses every other control.
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        auto* kaestchen = qobject_cast<QCheckBox*>(objekt);
        if (kaestchen && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
            if (!taste->isAutoRepeat())
                kaestchen->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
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
    ZeigeSpielerText(AusAnsi(s.Name) + QStringLiteral(" ist an der Reihe!"));

    for (const TEintrag& eintrag : Eintraege) {
        KlickLabel* label = EintragsLabel(eintrag);
        const std::int32_t wert = eintrag.Slot >= 0 ? s.Punkte[eintrag.Slot] : 0;
        ZeigeEintrag(label, wert, s.Belegt[eintrag.Flag] != 0);
    }

    LaBonusOben->setText(QString::number(BonusOben(SummeOben(s))));
    LaSummeOben->setText(QString::number(SummeObenMitBonus(s)));
    LaSummeUnten->setText(QString::number(SummeUnten(s)));
    LaSummeLinks->setText(QString::number(SummeLinks(s)));
    LaSummeRechts->setText(QString::number(SummeRechts(s)));
    LaSummeGesamt->setText(QString::number(SummeGesamt(s)));
    ZeigeTabStoppsUndVorschau();
}

KlickLabel* TFrmMain::EintragsLabel(const TEintrag& eintrag) const
{
    return FindeControl<KlickLabel>(this, QString::fromLatin1(eintrag.WertLabel));
}

QLabel* TFrmMain::BeschriftungsLabel(const TEintrag& eintrag) const
{
    return FindeControl<QLabel>(this, QString::fromLatin1(eintrag.BeschriftungsLabel));
}

void TFrmMain::ZeigeTabStoppsUndVorschau()
{
    const TSpieler& spieler = Spieler[AktuellerSpieler];
    const bool gewuerfelt = Wurf.AnzahlWuerfe > 0 && !WarteAufWeiter && AnzahlSpieler > 0 && !ComputerAmZug();
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(e);
        const bool offen = spieler.Belegt[e.Flag] == 0;
        label->setFocusPolicy(offen && gewuerfelt ? Qt::TabFocus : Qt::NoFocus);
        const QString vorschau = offen && gewuerfelt ? Vorschau(e, Wurf.Wuerfel.data()) : QString();
        if (offen) {
            // While it can be entered, the caption that labels it says row
            // and score; a description would only say them again.
            const QString beschreibung = vorschau.isEmpty() ? EintragsBeschriftung(label) + QStringLiteral(", offen")
                                                            : QString();
            if (label->accessibleDescription() != beschreibung)
                label->setAccessibleDescription(beschreibung);
        }
        // A reader says the caption that labels the focused entry, and not
        // a label's description: the caption carries the score.
        QLabel* beschriftung = BeschriftungsLabel(e);
        const QString name =
            vorschau.isEmpty() ? QString() : EintragsBeschriftung(label) + QStringLiteral(", ") + vorschau;
        if (beschriftung->accessibleName() != name)
            beschriftung->setAccessibleName(name);
    }
}

void TFrmMain::ZeigeSpielerText(const QString& text)
{
    LaSpieler->setText(text);
    PasseSpielerSchriftAn();
    if (!LaSpieler->accessibleName().isEmpty())
        LaSpieler->setAccessibleName(QString());
}

void TFrmMain::Melde(const QString& was, bool vonTastatur)
{
    // A reader reads an object that gets the focus, but neither a new name
    // of the focused object nor the same object focused again. So the player
    // label speaks, and the tries label beside the button when the player
    // label has the focus already. Only the one that spoke is a tab stop.
    const bool ansagen = vonTastatur || QAccessible::isActive();
    KlickLabel* sprecher = ansagen && LaSpieler->hasFocus() ? LaVersuche : LaSpieler;
    KlickLabel* anderer = sprecher == LaSpieler ? LaVersuche : LaSpieler;

    QString name = was.isEmpty() ? LaSpieler->text() : was + QLatin1Char(' ') + LaSpieler->text();
    // The tries label says the tries it shows, once, and not at all at the
    // start of a turn, whose news implies all three.
    const QString versuche = QString(LaVersuche->text()).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (sprecher == LaVersuche && Wurf.AnzahlWuerfe > 0 && !name.contains(versuche))
        name += QLatin1Char(' ') + LaVersuche->text();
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

QString TFrmMain::Wurfansage() const
{
    QStringList augen;
    QStringList behalten;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        augen << QString::number(Wurf.Wuerfel[n - 1]);
        if (WuerfelKaestchen(n)->isChecked())
            behalten << QString::number(n);
    }
    return QStringLiteral("Gewürfelt: ") + augen.join(QStringLiteral(", ")) + QStringLiteral(". Behalten: ")
        + (behalten.isEmpty() ? QStringLiteral("keiner")
                              : QStringLiteral("Würfel ") + behalten.join(QStringLiteral(", ")))
        + QStringLiteral(". ") + VersucheGesprochen(3 - Wurf.AnzahlWuerfe);
}

void TFrmMain::ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt)
{
    label->setText(QString::number(wert));
    label->setAccessibleDescription(EintragsBeschriftung(label)
                                    + (belegt ? QStringLiteral(", belegt") : QStringLiteral(", offen")));
    if (belegt) {
        label->unsetCursor();
        MarkiereBelegt(label);
    } else {
        label->setCursor(Qt::PointingHandCursor);
        MarkiereOffen(label);
    }
}

void TFrmMain::MarkiereOffen(KlickLabel* label)
{
    label->setText(label == LaBonusWuerfel ? QStringLiteral("<aktivieren>") : QStringLiteral("<eintragen>"));
    label->setSchriftfarbe(clRed);
}

void TFrmMain::MarkiereBelegt(KlickLabel* label)
{
    // The bonus die scores nothing, so a used one shows a dash, never a number.
    if (label == LaBonusWuerfel)
        label->setText(QStringLiteral("-"));
    label->setSchriftfarbe(clBlue);
}

// --- Turn flow ---------------------------------------------------------------

QLabel* TFrmMain::WuerfelBild(int n) const
{
    return FindeControl<QLabel>(this, QStringLiteral("ImWuerfel") + QString::number(n));
}

QCheckBox* TFrmMain::WuerfelKaestchen(int n) const
{
    return FindeControl<QCheckBox>(this, QStringLiteral("ChkWuerfel") + QString::number(n));
}

void TFrmMain::ZeigeWuerfelBild(int n, std::int32_t augen)
{
    QLabel* bild = WuerfelBild(n);
    bild->setPixmap(WuerfelBilder[augen]);
    // What the picture shows, for those who cannot see it.
    bild->setAccessibleName(WuerfelName(n, augen));
    WuerfelKaestchen(n)->setAccessibleName(KaestchenName(n, augen));
}

KlickLabel* TFrmMain::NamensLabel(int n) const
{
    return FindeControl<KlickLabel>(this, QStringLiteral("LaName") + QString::number(n));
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
    UebernimmSitze();

    AktuellerSpieler = 0;
    AnzahlSpieler = FrmNeuesSpiel->AnzahlSpieler;
    for (int i = 0; i < AnzahlSpieler; ++i) {
        Spieler[i].Name = FrmNeuesSpiel->Spieler[i].Name;
        SetzeSpielerZurueck(Spieler[i]);
        NamensLabel(i + 1)->setText(AusAnsi(Spieler[i].Name) + QStringLiteral(": 0"));
    }
    for (int n = AnzahlSpieler + 1; n <= C_MAX_SPIELER; ++n)
        NamensLabel(n)->setText(QString());
    ZeigeSpielstand(Spieler[0]);

    // Values and boxes stay: the first roll replaces all five and clears the boxes.
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        ZeigeWuerfelBild(n, 0);
    BtnWuerfeln->setEnabled(true);
    Wurf.AnzahlWuerfe = 0;
    ZeigeVersuche();
    HaltenErlaubt = false;

    WarteAufWeiter = false;
    BtnWuerfeln->setText(QStringLiteral("Würfeln"));
    SchalteEintraege(true);
    // No entry can be scored before the first roll, whatever the last game left.
    ZeigeTabStoppsUndVorschau();
    Melde(QString(), false);
    ComputerZugPlanen();
}

void TFrmMain::BtnWuerfelnClick()
{
    // A click never gives the button the focus: with it, the key pressed it.
    const bool vonTastatur = VonTastatur(BtnWuerfeln);
    if (WarteAufWeiter) {
        WarteAufWeiter = false;
        BtnWuerfeln->setText(QStringLiteral("Würfeln"));
        NaechsterSpieler();
        ZeigeSpielstand(Spieler[AktuellerSpieler]);
        SchalteEintraege(true);
        Melde(QString(), vonTastatur);
        ComputerZugPlanen();
        return;
    }
    if (!DarfSpielerHandeln())
        return;
    Wuerfeln(Wurf);
    ZeigeTabStoppsUndVorschau();
    Melde(Wurfansage(), vonTastatur);
}

void TFrmMain::Wuerfeln(TWurfStatus& wurf)
{
    THalten halten{};
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        halten[n - 1] = WuerfelKaestchen(n)->isChecked();
    ::Wuerfle(wurf, halten, HaltenErlaubt, [this, &wurf](int i) {
        const int n = i + 1;
        WuerfelKaestchen(n)->setChecked(false);
        ZeigeWuerfelBild(n, 0);
        // Painted now and then a plain sleep: no event is handled in the
        // middle of a roll, so clicks wait in the queue, in their order,
        // until the roll is done.
        WuerfelBild(n)->repaint();
        if (WurfPauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(WurfPauseMs));
        ZeigeWuerfelBild(n, wurf.Wuerfel[i]);
    });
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
        WuerfelKaestchen(n)->setChecked(false);
        ZeigeWuerfelBild(n, 0);
    }

    const TSpieler& spieler = Spieler[AktuellerSpieler];
    ZeigeSpielstand(spieler);
    NamensLabel(AktuellerSpieler + 1)
        ->setText(AusAnsi(spieler.Name) + QStringLiteral(": ") + QString::number(SummeGesamt(spieler)));

    PruefeSpielende();

    if (AnzahlSpieler >= 2) {
        SchalteEintraege(false);
        WarteAufWeiter = true;
        ZeigeSpielerText(QStringLiteral("Nächster Spieler..."));
        BtnWuerfeln->setText(QStringLiteral("Weiter"));
    }
}

void TFrmMain::NaechsterSpieler()
{
    AktuellerSpieler += 1;
    if (AktuellerSpieler >= AnzahlSpieler)
        AktuellerSpieler = 0;
    ZeigeSpielerText(AusAnsi(Spieler[AktuellerSpieler].Name) + QStringLiteral(" ist an der Reihe!"));
}

void TFrmMain::SchalteEintraege(bool an)
{
    for (const TEintrag& e : Eintraege)
        EintragsLabel(e)->setEnabled(an);
}

void TFrmMain::LaBonusWuerfelClick(KlickLabel* /*sender*/)
{
    if (!DarfBonusWuerfelNehmen(Spieler[AktuellerSpieler], Wurf) || !DarfSpielerHandeln())
        return;
    const bool vonTastatur = VonTastatur(LaBonusWuerfel);
    NimmBonusWuerfel();
    Melde(QStringLiteral("Bonuswürfel aktiviert: ein Wurf mehr. ") + VersucheGesprochen(3 - Wurf.AnzahlWuerfe),
          vonTastatur);
}

void TFrmMain::NimmBonusWuerfel()
{
    ::NimmBonusWuerfel(Spieler[AktuellerSpieler], Wurf);
    ZeigeVersuche();
    BtnWuerfeln->setEnabled(true);
    ZeigeEintrag(LaBonusWuerfel, 0, true);
    ZeigeTabStoppsUndVorschau();
}

// --- Entries -----------------------------------------------------------------

void TFrmMain::Eintragen(const TEintrag* eintrag)
{
    if (eintrag == nullptr || !DarfEintragen(Spieler[AktuellerSpieler], Wurf, *eintrag) || !DarfSpielerHandeln())
        return;
    KlickLabel* label = EintragsLabel(*eintrag);
    const bool vonTastatur = VonTastatur(label);
    // "17+4 Chance:" plays its card game in message dialogs right here.
    const std::int32_t punkte = eintrag->Regel(Wurf.Wuerfel.data());
    TrageEin(*eintrag, punkte,
             EintragsBeschriftung(label) + QStringLiteral(": ") + PunkteText(punkte) + QStringLiteral(" eingetragen."),
             vonTastatur);
}

void TFrmMain::TrageEin(const TEintrag& eintrag, std::int32_t punkte, const QString& ansage, bool vonTastatur)
{
    TrageInKarteEin(Spieler[AktuellerSpieler], eintrag, punkte);
    m_letzterEintrag = ansage;
    NachEintrag(Wurf);
    // The end of the game has said the entry already, before its dialogs.
    Melde(AlleKartenVoll(Spieler.data(), AnzahlSpieler) ? QString() : m_letzterEintrag, vonTastatur);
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
    ZeigeSpielerText(AusAnsi(name) + QStringLiteral(" gewinnt!"));

    // The first window of the end says it all to screen readers: the
    // congratulation with two or more players, else the list.
    if (AnzahlSpieler > 1) {
        SageVorDerNaechstenMeldung(Endansage());
        ZeigeMeldung(NachAnsi(QStringLiteral("Herzlichen Glückwunsch!!!\n")) + name + " gewinnt das Spiel!",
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
}

QString TFrmMain::Endansage() const
{
    // Best first; of equal totals the earlier player, who wins then.
    QList<int> reihe;
    for (int i = 0; i < AnzahlSpieler; ++i)
        reihe << i;
    std::stable_sort(reihe.begin(), reihe.end(),
                     [this](int a, int b) { return SummeGesamt(Spieler[a]) > SummeGesamt(Spieler[b]); });
    QStringList summen;
    for (int i : reihe)
        summen << AusAnsi(Spieler[i].Name) + QLatin1Char(' ') + PunkteText(SummeGesamt(Spieler[i]));
    QString ansage = m_letzterEintrag.isEmpty() ? QString() : m_letzterEintrag + QLatin1Char(' ');
    return ansage + QStringLiteral("Spielende. Endstand: ") + summen.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// --- Quick keys ------------------------------------------------------------------

void TFrmMain::RichteTastenEin()
{
    // Window-wide: they work wherever the focus rests here, and not while a
    // dialog or a menu is open. T stays free for other commands.
    const auto taste = [this](QKeySequence folge, auto handlung) {
        connect(new QShortcut(folge, this), &QShortcut::activated, this, handlung);
    };
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        taste(QKeySequence(Qt::Key_0 + n), [this, n] { HalteTaste(n); });
    taste(QKeySequence(Qt::Key_W), [this] { WuerfelnTaste(); });
    for (int pfeil : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        taste(QKeySequence(pfeil), [this, pfeil] { PfeilTaste(pfeil); });
}

void TFrmMain::HalteTaste(int n)
{
    // Toggled first, then focused: a reader says the box once, as it is now.
    QCheckBox* kaestchen = WuerfelKaestchen(n);
    kaestchen->toggle();
    kaestchen->setFocus(Qt::ShortcutFocusReason);
}

void TFrmMain::WuerfelnTaste()
{
    if (!BtnWuerfeln->isEnabled())
        return;
    const QScopedValueRollback<bool> perTaste(m_perTaste, true);
    BtnWuerfeln->click();
}

void TFrmMain::PfeilTaste(int taste)
{
    // The entries that Tab reaches now, by column (left of the right
    // column's first row or not) and top to bottom.
    QList<KlickLabel*> links;
    QList<KlickLabel*> rechts;
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(e);
        if (label->isEnabled() && (label->focusPolicy() & Qt::TabFocus))
            (label->x() < LaAbgezogen->x() ? links : rechts) << label;
    }
    const auto vonOben = [](const KlickLabel* a, const KlickLabel* b) { return a->y() < b->y(); };
    std::sort(links.begin(), links.end(), vonOben);
    std::sort(rechts.begin(), rechts.end(), vonOben);

    KlickLabel* ziel = NaechstesFeld(links, rechts, qobject_cast<KlickLabel*>(focusWidget()), taste);
    if (ziel)
        ziel->setFocus(Qt::TabFocusReason);
}

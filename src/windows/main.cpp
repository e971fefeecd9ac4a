#include "main.h"

#include "plattform.h"
#include "ressourcen.h"

#include <QFile>
#include <QImage>
#include <QLayout>
#include <QScreen>

TFrmMain* FrmMain = nullptr;

namespace {

// A bitmap from the working directory with its bottom-left colour see-through,
// as the dice images draw them.
QPixmap LadeBitmap(const QString& datei)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(datei));
    QImage bild;
    if (!bild.load(&file, "BMP"))
        throw Fehler(QStringLiteral("Datei %1 ist kein gültiges Bild").arg(datei));
    return MitTransparenz(bild);
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent)
    : QMainWindow(parent)
{
    LadeRessourcen();
    setupUi(this);
    WendePixelgroessenAn(this);

    // Fixed frame: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    centralwidget->setFixedSize(ImHintergrund->size());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    LadeWuerfelBilder();
    AktuellerSpieler = 0;
    // Qt paints every window double-buffered already.
    SetzeHinweisDauer(6000);

    VerbindeMenue();
    Zentriere();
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
    // In order, so that the first missing picture is the one reported.
    for (int i = 0; i < C_ANZAHL_BILDER; ++i)
        WuerfelBilder[i] = LadeBitmap(QString::number(i) + QStringLiteral(".bmp"));
}

void TFrmMain::VerbindeMenue()
{
    connect(Highscore1, &QAction::triggered, this, &TFrmMain::Highscore1Click);
    connect(About1, &QAction::triggered, this, &TFrmMain::About1Click);
    connect(BeendentAltF41, &QAction::triggered, this, &TFrmMain::BeendentAltF41Click);
}

void TFrmMain::Zentriere()
{
    adjustSize();
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

void TFrmMain::Highscore1Click()
{
    // Shows FrmHighscore modally once that dialog is part of the program.
}

void TFrmMain::About1Click()
{
    // Shows FrmAbout modally once that dialog is part of the program.
}

void TFrmMain::BeendentAltF41Click()
{
    close();
}

void TFrmMain::ZeigeSpielstand(const TSpieler& s)
{
    LaSpieler->setText(AusAnsi(s.Name) + QStringLiteral(" ist an der Reihe!"));

    for (const TEintrag& eintrag : Eintraege) {
        auto* label = FindeControl<KlickLabel>(this, QString::fromLatin1(eintrag.WertLabel));
        const std::int32_t wert = eintrag.Slot >= 0 ? s.Punkte[eintrag.Slot] : 0;
        ZeigeEintrag(label, wert, s.Belegt[eintrag.Flag] != 0);
    }

    LaBonusOben->setText(QString::number(BonusOben(SummeOben(s))));
    LaSummeOben->setText(QString::number(SummeObenMitBonus(s)));
    LaSummeUnten->setText(QString::number(SummeUnten(s)));
    LaSummeLinks->setText(QString::number(SummeLinks(s)));
    LaSummeRechts->setText(QString::number(SummeRechts(s)));
    LaSummeGesamt->setText(QString::number(SummeGesamt(s)));
}

void TFrmMain::ZeigeEintrag(KlickLabel* label, std::int32_t wert, bool belegt)
{
    label->setText(QString::number(wert));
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
    label->setSchriftfarbe(QColor(255, 0, 0));
}

void TFrmMain::MarkiereBelegt(KlickLabel* label)
{
    // The bonus die scores nothing, so a used one shows a dash, never a number.
    if (label == LaBonusWuerfel)
        label->setText(QStringLiteral("-"));
    label->setSchriftfarbe(QColor(0, 0, 255));
}

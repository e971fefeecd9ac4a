#include "about.h"

#include "plattform.h"
#include "ressourcen.h"

#include <QKeyEvent>
#include <QScreen>
#include <QUrl>

TFrmAbout* FrmAbout = nullptr;

namespace {

const QColor clGreen(0, 128, 0);
const QColor clRed(255, 0, 0);

} // namespace

TFrmAbout::TFrmAbout(QWidget* parent)
    : QDialog(parent)
{
    LadeRessourcen();
    setupUi(this);
    WendePixelgroessenAn(this);

    // Fixed dialog frame with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Image1->size());

    for (KlickLabel* link : {Label8, Label10, Label16}) {
        connect(link, &KlickLabel::mausBetreten, this, &TFrmAbout::AboutMouseEnter);
        connect(link, &KlickLabel::mausVerlassen, this, &TFrmAbout::AboutMouseLeave);
        connect(link, &KlickLabel::clicked, this, &TFrmAbout::AboutLabelClick);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Zentriere();
    FormCreate();
}

void TFrmAbout::FormCreate()
{
    LaVersion->setText(QString::fromLatin1(C_ABOUT_VERSION));
}

void TFrmAbout::Zentriere()
{
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

void TFrmAbout::keyPressEvent(QKeyEvent* ereignis)
{
    // There is no cancel button, so Escape does not close the dialog.
    if (ereignis->matches(QKeySequence::Cancel)) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TFrmAbout::AboutMouseEnter(KlickLabel* sender)
{
    sender->setSchriftfarbe(clRed);
}

void TFrmAbout::AboutMouseLeave(KlickLabel* sender)
{
    sender->setSchriftfarbe(clGreen);
}

void TFrmAbout::AboutLabelClick(KlickLabel* sender)
{
    // The hint holds the target. Whether the desktop managed to open it is
    // not our concern: the dialog stays as it is either way.
    (void)OeffneLink(QUrl(sender->toolTip()));
}

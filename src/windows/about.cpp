#include "about.h"

#include "farben.h"
#include "plattform.h"
#include "ressourcen.h"

#include <QUrl>

TFrmAbout* FrmAbout = nullptr;

TFrmAbout::TFrmAbout(QWidget* parent)
    : FesterDialog(parent)
{
    LadeRessourcen();
    BaueAus(this);
    WendePixelgroessenAn(this);
    // The background is read when the dialog is first shown.

    Fixiere(Image1->size());

    for (KlickLabel* link : {Label8, Label10, Label16}) {
        connect(link, &KlickLabel::mausBetreten, this, &TFrmAbout::AboutMouseEnter);
        connect(link, &KlickLabel::mausVerlassen, this, &TFrmAbout::AboutMouseLeave);
        connect(link, &KlickLabel::clicked, this, &TFrmAbout::AboutLabelClick);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TFrmAbout::FormCreate()
{
    LaVersion->setText(QString::fromLatin1(C_ABOUT_VERSION));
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

#include "about.h"

#include "farben.h"
#include "plattform.h"
#include "ressourcen.h"

#include <QUrl>

#include <utility>

TFrmAbout* FrmAbout = nullptr;

TFrmAbout::TFrmAbout(QWidget* parent)
    : FesterDialog(parent)
{
    BaueFensterAuf(this);
    // The background is read when the dialog is first shown.

    Fixiere(Image1->size());

    for (KlickLabel* link : {Label8, Label10, Label16}) {
        connect(link, &KlickLabel::mausBetreten, this, &TFrmAbout::AboutMouseEnter);
        connect(link, &KlickLabel::mausVerlassen, this, &TFrmAbout::AboutMouseLeave);
        connect(link, &KlickLabel::clicked, this, &TFrmAbout::AboutLabelClick);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
    RichteFuerTastaturUndVorleserEin();
}

void TFrmAbout::FormCreate()
{
    LaVersion->setText(QString::fromLatin1(C_ABOUT_VERSION));
}

void TFrmAbout::RichteFuerTastaturUndVorleserEin()
{
    // Tab goes from OK through the links; each is named by its caption too.
    QWidget* vorher = BitBtn1;
    const std::pair<KlickLabel*, KlickLabel*> links[] = {{Label7, Label8}, {Label9, Label10}, {Label15, Label16}};
    for (const auto& [beschriftung, link] : links) {
        link->setFocusPolicy(Qt::TabFocus);
        beschriftung->setBuddy(link);
        QWidget::setTabOrder(vorher, link);
        vorher = link;
    }
    // Readers read a dialog's loose texts of three words or more as it
    // opens. So the short rows speak through the texts beside them, which
    // keep what they show at the start of their names.
    LaHighscoreTitel->setAccessibleName(tr("%1, Version %2").arg(LaHighscoreTitel->text(), LaVersion->text()));
    Label5->setAccessibleName(Label5->text() + QLatin1Char(' ') + Label6->text());
    Label11->setAccessibleName(Label11->text() + QLatin1Char(' ') + Label12->text());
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

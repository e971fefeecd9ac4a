#include "bildknopf.h"

#include "plattform.h"

#include <QIcon>

BildKnopf::BildKnopf(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void BildKnopf::setBild(const QString& pfad)
{
    m_bild = pfad;
    const QPixmap bild = MitTransparenz(QImage(pfad));
    setIcon(QIcon(bild));
    if (!bild.isNull())
        setIconSize(bild.size());
}

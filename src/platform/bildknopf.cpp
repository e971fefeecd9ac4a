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
    const QPixmap bild = MitTransparenz(LadeBild(pfad, this));
    setIcon(QIcon(bild));
    if (!bild.isNull())
        setIconSize(bild.deviceIndependentSize().toSize());
}

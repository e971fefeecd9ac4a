#include "bildknopf.h"

#include "plattform.h"

#include <QIcon>
#include <QKeyEvent>

BildKnopf::BildKnopf(QWidget* parent)
    : MitFokusRahmen<QPushButton>(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void BildKnopf::setBild(const QString& pfad)
{
    m_bild = pfad;
    const QPixmap bild = MitTransparenz(LadeBild(pfad, this));
    setIcon(QIcon(bild));
    if (!bild.isNull())
        setIconSize(bild.deviceIndependentSize().toSize());
}

void BildKnopf::keyPressEvent(QKeyEvent* ereignis)
{
    // Outside a dialog a push button ignores Enter; this one presses as with Space.
    if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && !ereignis->isAutoRepeat()) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(ereignis);
}


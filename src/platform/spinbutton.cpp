#include "spinbutton.h"

#include "plattform.h"

#include <QIcon>
#include <QToolButton>

namespace {

void SetzeBild(QToolButton* knopf, const QString& pfad)
{
    const QPixmap bild = MitTransparenz(LadeBild(pfad, knopf));
    knopf->setIcon(QIcon(bild));
    if (!bild.isNull())
        knopf->setIconSize(bild.deviceIndependentSize().toSize());
}

} // namespace

TCSpinButton::TCSpinButton(QWidget* parent)
    : QWidget(parent)
    , m_hoch(NeuerKnopf(QStringLiteral("Hoch")))
    , m_runter(NeuerKnopf(QStringLiteral("Runter")))
{
    setFocusPolicy(Qt::NoFocus);
    connect(m_hoch, &QToolButton::clicked, this, [this] { emit upClick(this); });
    connect(m_runter, &QToolButton::clicked, this, [this] { emit downClick(this); });
    Anordnen();
}

QToolButton* TCSpinButton::NeuerKnopf(const QString& name)
{
    auto* knopf = new QToolButton(this);
    knopf->setObjectName(name);
    // A click on an arrow must leave the focus where the player is typing.
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setAutoRepeat(true);
    knopf->setAutoRepeatDelay(C_ERSTE_WIEDERHOLUNG);
    knopf->setAutoRepeatInterval(C_WIEDERHOLUNG);
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return knopf;
}

void TCSpinButton::setBildHoch(const QString& pfad)
{
    m_bildHoch = pfad;
    SetzeBild(m_hoch, pfad);
}

void TCSpinButton::setBildRunter(const QString& pfad)
{
    m_bildRunter = pfad;
    SetzeBild(m_runter, pfad);
}

void TCSpinButton::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void TCSpinButton::Anordnen()
{
    // With an odd height the upper half gets the extra pixel.
    const int oben = (height() + 1) / 2;
    m_hoch->setGeometry(0, 0, width(), oben);
    m_runter->setGeometry(0, oben, width(), height() - oben);
}

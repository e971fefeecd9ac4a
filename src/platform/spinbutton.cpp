/*
 * Turns clicks and arrow keys on two stacked buttons into upClick and downClick, and presents each
 * arrow to screen readers as a spin box. No step changes the number here: the signals only ask for
 * it, and SetzeWert takes in the new number and range. PfeilZugang keeps no copy, but reads both
 * through Spin() when asked. The TCSpinButton constructor makes the arrows before it connects and
 * places them, and each arrow registers PfeilFabrik as it is built.
 */
#include "spinbutton.h"

#include "drueckzugang.h"
#include "plattform.h"
#include "zugangsfabrik.h"

#include <QAccessibleValueInterface>
#include <QIcon>
#include <QKeyEvent>

namespace {

void SetzeBild(QToolButton* knopf, const QString& pfad)
{
    const QPixmap bild = MitTransparenz(LadeBild(pfad, knopf));
    knopf->setIcon(QIcon(bild));
    // A picture that fails to load leaves an empty icon, but the icon size stays as it was instead
    // of becoming empty too.
    if (!bild.isNull())
        knopf->setIconSize(bild.deviceIndependentSize().toSize());
}

// An arrow as a spin box holding the number: a screen reader says the number
// when the arrow gets the focus and again whenever it changes, which it does
// not for a plain button.
class PfeilZugang : public DrueckbarerZugang, public QAccessibleValueInterface {
public:
    explicit PfeilZugang(PfeilKnopf* knopf)
        : DrueckbarerZugang(knopf, QAccessible::SpinBox)
    {
    }

    // The value interface is a second base class, so its address differs from that of the object.
    // The cast has to happen before the pointer becomes void*, or Qt would call through the wrong
    // table.
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = false;
        return zustand;
    }

    QVariant currentValue() const override { return Knopf()->Spin()->Wert(); }
    // A number set from outside is ignored, because it belongs to the owner of the spin button; it
    // changes only through the arrows.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Knopf()->Spin()->Maximum(); }
    QVariant minimumValue() const override { return Knopf()->Spin()->Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

protected:
    bool NimmtDruck() const override { return Knopf()->isEnabled(); }
    // Queued, so the click runs from the event loop after the accessibility call has returned. If
    // the arrow is destroyed before that, Qt drops the call.
    void Druecke() override { QMetaObject::invokeMethod(Knopf(), &QToolButton::click, Qt::QueuedConnection); }

private:
    PfeilKnopf* Knopf() const { return static_cast<PfeilKnopf*>(widget()); }
};

QAccessibleInterface* PfeilFabrik(const QString& klasse, QObject* objekt)
{
    auto* knopf = qobject_cast<PfeilKnopf*>(objekt);
    // Qt asks with the class name and then with those of the base classes; answering only to the
    // exact name leaves the others to other factories.
    if (knopf && klasse == QLatin1String(PfeilKnopf::staticMetaObject.className()))
        return new PfeilZugang(knopf);
    return nullptr;
}

} // namespace

PfeilKnopf::PfeilKnopf(TCSpinButton* spin)
    : MitFokusRahmen<QToolButton>(spin)
    , m_spin(spin)
{
    MeldeZugangsfabrikAn(PfeilFabrik);
    // A click on an arrow must leave the focus where the player is typing.
    setFocusPolicy(Qt::TabFocus);
}

void PfeilKnopf::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Up:
        // The key decides the direction, not the arrow that has the focus: Down on the upper arrow
        // still steps down.
        emit m_spin->upClick(m_spin);
        return;
    case Qt::Key_Down:
        emit m_spin->downClick(m_spin);
        return;
    default:
        QToolButton::keyPressEvent(ereignis);
    }
}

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

PfeilKnopf* TCSpinButton::NeuerKnopf(const QString& name)
{
    auto* knopf = new PfeilKnopf(this);
    knopf->setObjectName(name);
    knopf->setAutoRepeat(true);
    knopf->setAutoRepeatDelay(C_ERSTE_WIEDERHOLUNG);
    knopf->setAutoRepeatInterval(C_WIEDERHOLUNG);
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return knopf;
}

void TCSpinButton::SetzeWert(int wert, int minimum, int maximum)
{
    // The range is stored before the early return, so a new range with the same number takes
    // effect, though without an announcement.
    m_minimum = minimum;
    m_maximum = maximum;
    if (wert == m_wert)
        return;
    // Stored before the events go out, since a screen reader may answer them by asking
    // currentValue. Both arrows hold the number, so each gets its own event.
    m_wert = wert;
    for (QToolButton* knopf : {static_cast<QToolButton*>(m_hoch), static_cast<QToolButton*>(m_runter)}) {
        QAccessibleValueChangeEvent ereignis(knopf, wert);
        QAccessible::updateAccessibility(&ereignis);
    }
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
    // The lower arrow takes the rest, so no gap is left: a height of 25 gives 13 and 12.
    m_runter->setGeometry(0, oben, width(), height() - oben);
}

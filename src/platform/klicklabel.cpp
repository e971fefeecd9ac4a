#include "klicklabel.h"

#include "drueckzugang.h"
#include "plattform.h"
#include "zugangsfabrik.h"

#include <QDynamicPropertyChangeEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// Qt's own label interface is private to Qt; this one says the same of a
// KlickLabel and adds the press action.
class KlickLabelZugang : public DrueckbarerZugang {
public:
    explicit KlickLabelZugang(KlickLabel* label)
        : DrueckbarerZugang(label, QAccessible::StaticText)
    {
    }

    // A label that something listens to is there to be pressed, and says so.
    QAccessible::Role role() const override
    {
        if (Label()->Link())
            return QAccessible::Link;
        return Label()->HatHandler() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text art) const override
    {
        // As every label: named by the text it shows.
        if (art == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.linked = Label()->Link();
        return zustand;
    }

protected:
    bool NimmtDruck() const override { return Label()->NimmtKlicks(); }
    void Druecke() override { QMetaObject::invokeMethod(Label(), &KlickLabel::Klicke, Qt::QueuedConnection); }

private:
    KlickLabel* Label() const { return static_cast<KlickLabel*>(widget()); }
};

QAccessibleInterface* KlickLabelFabrik(const QString& klasse, QObject* objekt)
{
    auto* label = qobject_cast<KlickLabel*>(objekt);
    if (label && klasse == QLatin1String(KlickLabel::staticMetaObject.className()))
        return new KlickLabelZugang(label);
    return nullptr;
}

} // namespace

KlickLabel::KlickLabel(QWidget* parent)
    : MitFokusRahmen<QLabel>(parent)
{
    MeldeZugangsfabrikAn(KlickLabelFabrik);
    setTextFormat(Qt::PlainText);
}

QColor KlickLabel::Schriftfarbe() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void KlickLabel::setSchriftfarbe(const QColor& farbe)
{
    // Only the active and inactive groups: the disabled group keeps the
    // style's grey, so a disabled label looks disabled in any colour.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::WindowText, farbe);
    p.setColor(QPalette::Inactive, QPalette::WindowText, farbe);
    setPalette(p);
}

void KlickLabel::setHintergrund(const QColor& farbe)
{
    m_hintergrund = farbe;
    if (farbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, farbe);
        setPalette(p);
    }
    setAutoFillBackground(farbe.isValid());
}

void KlickLabel::setAutoSize(bool an)
{
    m_autoSize = an;
    if (an)
        PasseGroesseAn();
}

void KlickLabel::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_autoSize)
        PasseGroesseAn();
}

void KlickLabel::setGroessteBreite(int breite)
{
    m_groessteBreite = breite;
    if (m_autoSize)
        PasseGroesseAn();
}

bool KlickLabel::Abgeschnitten() const
{
    return m_groessteBreite > 0 && sizeHint().width() > width();
}

void KlickLabel::PasseGroesseAn()
{
    adjustSize();
    if (m_groessteBreite <= 0)
        return;
    if (width() > m_groessteBreite)
        resize(m_groessteBreite, height());
    const QString hinweis = Abgeschnitten() ? text() : QString();
    if (toolTip() != hinweis)
        setToolTip(hinweis);
}

void KlickLabel::paintEvent(QPaintEvent* ereignis)
{
    if (!Abgeschnitten()) {
        MitFokusRahmen<QLabel>::paintEvent(ereignis);
        return;
    }
    // One line in the label's own font, cut where the room ends.
    QPainter maler(this);
    const QRect flaeche = contentsRect();
    const QString gekuerzt = fontMetrics().elidedText(text(), Qt::ElideRight, flaeche.width());
    style()->drawItemText(&maler, flaeche, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), gekuerzt,
                          foregroundRole());
}

void KlickLabel::Klicke()
{
    if (isEnabled())
        emit clicked(this);
}

bool KlickLabel::NimmtKlicks() const
{
    return isEnabled() && HatHandler();
}

bool KlickLabel::HatHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&KlickLabel::clicked));
}

bool KlickLabel::event(QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::ToolTip:
        if (!toolTip().isEmpty() && HinweisDauer() >= 0) {
            const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
            QToolTip::showText(hilfe->globalPos(), toolTip(), this, QRect(), HinweisDauer());
            return true;
        }
        break;
    case QEvent::DynamicPropertyChange:
        // Take the pixel size as soon as the layout sets it, so that a label
        // sized to its text measures it in its real font only.
        if (static_cast<QDynamicPropertyChangeEvent*>(ereignis)->propertyName() == C_PIXELGROESSE)
            WendePixelgroesseAn(this);
        break;
    case QEvent::FontChange:
        // Fonts arrive after construction (pixel sizes from the layout).
        if (m_autoSize) {
            const bool ergebnis = QLabel::event(ereignis);
            PasseGroesseAn();
            return ergebnis;
        }
        break;
    default:
        break;
    }
    return QLabel::event(ereignis);
}

void KlickLabel::mousePressEvent(QMouseEvent* ereignis)
{
    m_gedrueckt = isEnabled() && ereignis->button() == Qt::LeftButton;
    QLabel::mousePressEvent(ereignis);
}

void KlickLabel::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // A click is a press and a release of the left button over the label.
    const bool klick = m_gedrueckt && isEnabled() && ereignis->button() == Qt::LeftButton
        && rect().contains(ereignis->position().toPoint());
    m_gedrueckt = false;
    QLabel::mouseReleaseEvent(ereignis);
    if (klick)
        Klicke();
}

void KlickLabel::enterEvent(QEnterEvent* ereignis)
{
    QLabel::enterEvent(ereignis);
    emit mausBetreten(this);
}

void KlickLabel::leaveEvent(QEvent* ereignis)
{
    QLabel::leaveEvent(ereignis);
    emit mausVerlassen(this);
}

void KlickLabel::keyPressEvent(QKeyEvent* ereignis)
{
    const int taste = ereignis->key();
    const bool druecken = taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter;
    if (druecken && hasFocus() && NimmtKlicks() && !ereignis->isAutoRepeat()) {
        Klicke();
        return;
    }
    QLabel::keyPressEvent(ereignis);
}

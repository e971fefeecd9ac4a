/*
 * Keeps a current line in a list of texts, moves it by keys and describes the list and its lines
 * to screen readers; of the list itself it paints only the focus frame. setZeilen holds one
 * LeseZeile object per text, and an object's place in m_objekte is its line number. The interfaces
 * look up text, place and state through that number when asked. Key presses go through ZeigeZeile,
 * which limits the target, emits the change and reports the new line to readers.
 */
#include "leseliste.h"

#include "fokusrahmen.h"
#include "zugangsfabrik.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

// One line: a plain object, so that Qt's cache of interfaces keeps its
// interface exactly as long as the line exists.
class LeseZeile : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

// Stores neither text nor number, so an interface that Qt has cached stays right after setZeilen
// changes the texts.
class ZeilenZugang : public QAccessibleObject {
public:
    explicit ZeilenZugang(LeseZeile* zeile)
        : QAccessibleObject(zeile)
    {
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Liste()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text art) const override
    {
        // While setZeilen reports a line's end, the texts are already replaced but the object is
        // still listed, so its number can lie past the last text; value() then gives an empty
        // string.
        return art == QAccessible::Name ? Liste()->Zeilen().value(Nummer()) : QString();
    }

    QRect rect() const override
    {
        const QRect band = Liste()->ZeilenRechteck(Nummer());
        return QRect(Liste()->mapToGlobal(band.topLeft()), band.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.readOnly = true;
        zustand.invisible = !Liste()->isVisible();
        zustand.focusable = Liste()->focusPolicy() != Qt::NoFocus;
        zustand.selectable = zustand.focusable;
        // The current line counts as selected even without the focus; focused also needs the list
        // to have it.
        zustand.selected = Nummer() == Liste()->AktuelleZeile();
        zustand.focused = zustand.selected && Liste()->hasFocus();
        return zustand;
    }

private:
    // The cast holds because setZeilen makes each line with the list as its parent.
    LeseListe* Liste() const { return static_cast<LeseListe*>(object()->parent()); }
    int Nummer() const { return Liste()->ZeilenNummer(object()); }
};

class ListenZugang : public QAccessibleWidget {
public:
    explicit ListenZugang(LeseListe* liste)
        : QAccessibleWidget(liste, QAccessible::List)
    {
    }

    int childCount() const override { return int(Liste()->Zeilen().size()); }

    QAccessibleInterface* child(int n) const override
    {
        QObject* zeile = Liste()->ZeilenObjekt(n);
        return zeile ? QAccessible::queryAccessibleInterface(zeile) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind ? Liste()->ZeilenNummer(kind->object()) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int n = 0; n < childCount(); ++n)
            if (child(n)->rect().contains(x, y))
                return child(n);
        return nullptr;
    }

private:
    LeseListe* Liste() const { return static_cast<LeseListe*>(widget()); }
};

// The exact class name must match as well as the type; null leaves the object to other factories.
QAccessibleInterface* LeseListenFabrik(const QString& klasse, QObject* objekt)
{
    if (auto* liste = qobject_cast<LeseListe*>(objekt); liste && klasse == QLatin1String("LeseListe"))
        return new ListenZugang(liste);
    if (auto* zeile = qobject_cast<LeseZeile*>(objekt); zeile && klasse == QLatin1String("LeseZeile"))
        return new ZeilenZugang(zeile);
    return nullptr;
}

void Melde(QObject* objekt, QAccessible::Event art)
{
    QAccessibleEvent ereignis(objekt, art);
    QAccessible::updateAccessibility(&ereignis);
}

} // namespace

LeseListe::LeseListe(QWidget* parent)
    : QWidget(parent)
{
    MeldeZugangsfabrikAn(LeseListenFabrik);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keys only: it lets every click through to what lies beneath.
    setFocusPolicy(Qt::TabFocus);
}

void LeseListe::setZeilen(const QStringList& zeilen)
{
    const QStringList alt = std::exchange(m_zeilen, zeilen);
    m_aktuell = std::min(m_aktuell, std::max(0, int(m_zeilen.size()) - 1));
    while (m_objekte.size() > std::size_t(m_zeilen.size())) {
        // Reported before the delete, since the event refers to the living object.
        Melde(m_objekte.back(), QAccessible::ObjectDestroyed);
        delete m_objekte.back();
        m_objekte.pop_back();
    }
    for (int n = 0; n < m_zeilen.size(); ++n) {
        if (std::size_t(n) == m_objekte.size()) {
            m_objekte.push_back(new LeseZeile(this));
            Melde(m_objekte.back(), QAccessible::ObjectCreated);
        } else if (alt.value(n) != m_zeilen.at(n)) {
            Melde(m_objekte[std::size_t(n)], QAccessible::NameChanged);
        }
    }
}

QRect LeseListe::ZeilenRechteck(int n) const
{
    const int hoehe = fontMetrics().lineSpacing();
    return QRect(0, n * hoehe, width(), hoehe);
}

QObject* LeseListe::ZeilenObjekt(int n) const
{
    return n >= 0 && std::size_t(n) < m_objekte.size() ? m_objekte[std::size_t(n)] : nullptr;
}

int LeseListe::ZeilenNummer(const QObject* zeile) const
{
    for (std::size_t n = 0; n < m_objekte.size(); ++n)
        if (m_objekte[n] == zeile)
            return int(n);
    return -1;
}

void LeseListe::ZeigeZeile(int n)
{
    // Of five lines, -1 becomes 0 and 5 becomes 4. The inner max keeps the upper bound from
    // falling below 0 on an empty list, which std::clamp does not allow.
    const int neu = std::clamp(n, 0, std::max(0, int(m_zeilen.size()) - 1));
    if (neu == m_aktuell)
        return;
    // Set before the signal and the report, as both lead to code that may read the current line.
    m_aktuell = neu;
    update();
    emit zeileGewechselt(neu);
    MeldeFokus();
}

void LeseListe::keyPressEvent(QKeyEvent* ereignis)
{
    const int letzte = int(m_zeilen.size()) - 1;
    // Targets may run one past either end; ZeigeZeile limits them.
    int ziel = -1;
    switch (ereignis->key()) {
    case Qt::Key_Up: ziel = m_aktuell - 1; break;
    case Qt::Key_Down: ziel = m_aktuell + 1; break;
    case Qt::Key_Home:
    case Qt::Key_PageUp: ziel = 0; break;
    case Qt::Key_End:
    case Qt::Key_PageDown: ziel = letzte; break;
    default:
        // Enter and Escape go on to the dialog.
        QWidget::keyPressEvent(ereignis);
        return;
    }
    // A navigation key brings up the frame however the focus came. The update below is needed
    // because ZeigeZeile returns early when the line stays the same, as with Up on the first.
    m_rahmen = true;
    ZeigeZeile(ziel);
    update();
}

void LeseListe::focusInEvent(QFocusEvent* ereignis)
{
    // A frame for the keyboard, but not for the focus a dialog gives its
    // list as it opens: the mouse player sees the list as before.
    m_rahmen = FokusVonTastatur(ereignis->reason()) && isActiveWindow();
    update();
    QWidget::focusInEvent(ereignis);
    // After Qt has told readers of the list itself, so that the line comes last.
    QMetaObject::invokeMethod(this, &LeseListe::MeldeFokus, Qt::QueuedConnection);
}

void LeseListe::focusOutEvent(QFocusEvent* ereignis)
{
    m_rahmen = false;
    update();
    QWidget::focusOutEvent(ereignis);
}

void LeseListe::paintEvent(QPaintEvent* /*ereignis*/)
{
    if (m_rahmen && hasFocus() && !m_zeilen.isEmpty())
        ZeichneFokusRahmen(this, ZeilenRechteck(m_aktuell));
}

void LeseListe::MeldeFokus()
{
    // The queued call from focusInEvent may run after the focus has left or the list was emptied;
    // then nothing is reported.
    if (QObject* zeile = ZeilenObjekt(m_aktuell); zeile && hasFocus())
        Melde(zeile, QAccessible::Focus);
}

#include "leseliste.moc"

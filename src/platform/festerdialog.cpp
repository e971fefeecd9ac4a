#include "festerdialog.h"

#include "zugangsfabrik.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>

namespace {

const char* const C_NUR_FUERS_AUGE = "nurFuersAuge";

bool IstNurFuersAuge(const QObject* objekt)
{
    return objekt->property(C_NUR_FUERS_AUGE).toBool();
}

// The dialog as screen readers see it: its controls as Qt lists them, less
// those that are there for the eye only. Asked afresh every time, so a control may be
// hidden after the interface was made.
class DialogZugang : public QAccessibleWidget {
public:
    explicit DialogZugang(QWidget* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
    }

    int childCount() const override { return int(Kinder().size()); }

    QAccessibleInterface* child(int n) const override
    {
        const QList<QWidget*> kinder = Kinder();
        return n >= 0 && n < kinder.size() ? QAccessible::queryAccessibleInterface(kinder.at(n)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind ? int(Kinder().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The topmost control first, as the eye sees them.
        const QList<QWidget*> kinder = Kinder();
        for (auto it = kinder.crbegin(); it != kinder.crend(); ++it) {
            QAccessibleInterface* kind = QAccessible::queryAccessibleInterface(*it);
            if (kind && (*it)->isVisible() && kind->rect().contains(x, y))
                return kind;
        }
        return nullptr;
    }

private:
    QList<QWidget*> Kinder() const
    {
        QList<QWidget*> kinder;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !IstNurFuersAuge(w)
                && !qobject_cast<QFocusFrame*>(w) && !qobject_cast<QMenu*>(w))
                kinder << w;
        return kinder;
    }
};

QAccessibleInterface* DialogFabrik(const QString& klasse, QObject* objekt)
{
    if (auto* dialog = qobject_cast<FesterDialog*>(objekt); dialog && klasse == QLatin1String("FesterDialog"))
        return new DialogZugang(dialog);
    return nullptr;
}

} // namespace

FesterDialog::FesterDialog(QWidget* parent)
    : QDialog(parent)
{
    MeldeZugangsfabrikAn(DialogFabrik);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void FesterDialog::Fixiere(const QSize& groesse)
{
    setFixedSize(groesse);
    ZentriereAufBildschirm(this);
}

void FesterDialog::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Cancel)) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void FesterDialog::showEvent(QShowEvent* ereignis)
{
    // Spontaneous show events come from the desktop (restoring the window),
    // not from a new showing.
    if (!ereignis->spontaneous())
        ZentriereAufBildschirm(this);
    QDialog::showEvent(ereignis);
}

void NurFuersAuge(QWidget* control)
{
    control->setProperty(C_NUR_FUERS_AUGE, true);
}

void ZentriereAufBildschirm(QWidget* fenster)
{
    // The frame is not known before the window is shown; the client area is
    // centred, which is close enough for a fixed window.
    if (const QScreen* bildschirm = fenster->screen())
        fenster->move(bildschirm->availableGeometry().center() - fenster->rect().center());
}

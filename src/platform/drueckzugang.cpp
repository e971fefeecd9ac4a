/*
 * Lists the press action first while the control takes a press, and checks that again before
 * queuing one.
 */
#include "drueckzugang.h"

QStringList DrueckbarerZugang::actionNames() const
{
    QStringList namen = QAccessibleWidget::actionNames();
    if (NimmtDruck())
        namen.prepend(pressAction());
    return namen;
}

void DrueckbarerZugang::doAction(const QString& aktion)
{
    if (aktion != pressAction())
        QAccessibleWidget::doAction(aktion);
    else if (NimmtDruck())
        Druecke();
}

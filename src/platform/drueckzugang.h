// The accessible side of a control that a screen reader can press.
#pragma once

#include <QAccessibleWidget>

// Offers the press action while the control takes a press. The press runs
// queued, as a click from the desktop does: the reader's call returns before
// any dialog that the press opens.
class DrueckbarerZugang : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;

protected:
    virtual bool NimmtDruck() const = 0;
    // Queues the press on the control, which checks again then whether it takes it.
    virtual void Druecke() = 0;
};

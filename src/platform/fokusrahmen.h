// The frame around the control that has the keyboard focus. It shows only
// while the focus came from the keyboard, so that a mouse player never sees
// one; the controls that take the focus track that themselves.
#pragma once

#include <QFocusEvent>
#include <QWidget>

// Whether a focus that arrived for this reason came from the keyboard.
inline bool FokusVonTastatur(Qt::FocusReason grund)
{
    return grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason;
}

// Drawn over the control after it has painted itself: two pixels wide, in a
// colour that stands out from the card, the buttons and the dialogs alike.
void ZeichneFokusRahmen(QWidget* w);
// The same around a part of the control, as the current line of a list.
void ZeichneFokusRahmen(QWidget* w, const QRect& wo);

// A control that shows the frame while it has the focus from the keyboard.
template <class Basis>
class MitFokusRahmen : public Basis {
public:
    using Basis::Basis;

protected:
    void focusInEvent(QFocusEvent* ereignis) override
    {
        m_rahmen = FokusVonTastatur(ereignis->reason());
        this->update();
        Basis::focusInEvent(ereignis);
    }

    void focusOutEvent(QFocusEvent* ereignis) override
    {
        m_rahmen = false;
        this->update();
        Basis::focusOutEvent(ereignis);
    }

    void paintEvent(QPaintEvent* ereignis) override
    {
        Basis::paintEvent(ereignis);
        if (m_rahmen && this->hasFocus())
            ZeichneFokusRahmen(this);
    }

private:
    bool m_rahmen = false;
};

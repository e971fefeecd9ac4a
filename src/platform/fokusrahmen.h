// The frame around the control that has the keyboard focus. It shows only
// while the focus came from the keyboard, so that a mouse player never sees
// one; the controls that take the focus track that themselves.
#pragma once

#include <QFocusEvent>
#include <QPointer>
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

// The same frame outside w, round its edge, drawn over what lies beside it:
// for a control whose text fills it, which a frame inside would cut. Lives
// until it is deleted, or w is; screen readers do not see it.
QWidget* NeuerRahmenAussen(QWidget* w);
// How far that frame reaches out of w on every side: its two pixels and a
// pixel of air between it and the text.
constexpr int C_RAHMEN_AUSSEN = 3;

// A control that shows the frame while it has the focus from the keyboard.
template <class Basis>
class MitFokusRahmen : public Basis {
public:
    using Basis::Basis;

protected:
    // Whether the frame goes round the control rather than inside its edge.
    virtual bool RahmenAussen() const { return false; }

    void focusInEvent(QFocusEvent* ereignis) override
    {
        m_rahmen = FokusVonTastatur(ereignis->reason());
        ZeigeRahmen();
        Basis::focusInEvent(ereignis);
    }

    void focusOutEvent(QFocusEvent* ereignis) override
    {
        m_rahmen = false;
        ZeigeRahmen();
        Basis::focusOutEvent(ereignis);
    }

    void paintEvent(QPaintEvent* ereignis) override
    {
        Basis::paintEvent(ereignis);
        if (m_rahmen && this->hasFocus() && !RahmenAussen())
            ZeichneFokusRahmen(this);
    }

private:
    void ZeigeRahmen()
    {
        const bool aussen = m_rahmen && RahmenAussen();
        if (aussen && !m_aussen)
            m_aussen = NeuerRahmenAussen(this);
        else if (!aussen && m_aussen)
            delete m_aussen.data();
        this->update();
    }

    bool m_rahmen = false;
    QPointer<QWidget> m_aussen;
};

// The frame around the control that has the keyboard focus. It shows only
// while the focus came from the keyboard, so that a mouse player never sees
// one; the controls that take the focus track that themselves.
#pragma once

#include "farben.h"

#include <QPainter>
#include <QWidget>

// Whether a focus that arrived for this reason came from the keyboard.
inline bool FokusVonTastatur(Qt::FocusReason grund)
{
    return grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason;
}

// Drawn over the control after it has painted itself: two pixels wide, in a
// colour that stands out from the card, the buttons and the dialogs alike.
inline void ZeichneFokusRahmen(QWidget* w)
{
    QPainter maler(w);
    maler.setPen(QPen(clFokus, 2));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

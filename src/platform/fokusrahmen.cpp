/*
 * Strokes the focus frame inside a rectangle, by default the control's whole area.
 */
#include "fokusrahmen.h"

#include "farben.h"

#include <QPainter>

void ZeichneFokusRahmen(QWidget* w)
{
    ZeichneFokusRahmen(w, w->rect());
}

void ZeichneFokusRahmen(QWidget* w, const QRect& wo)
{
    QPainter maler(w);
    maler.setPen(QPen(clFokus, 2));
    maler.setBrush(Qt::NoBrush);
    // The pen reaches one pixel to either side of its line, so the inset keeps it within wo.
    maler.drawRect(QRectF(wo).adjusted(1, 1, -1, -1));
}

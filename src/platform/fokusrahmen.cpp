#include "fokusrahmen.h"

#include "farben.h"

#include <QPainter>

void ZeichneFokusRahmen(QWidget* w)
{
    QPainter maler(w);
    maler.setPen(QPen(clFokus, 2));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

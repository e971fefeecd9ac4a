#include "bildflaeche.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Controls that fill their own background cut the region left to the picture
// into many rectangles. Under such a region the painter lists the covered
// spans of every line before it copies a pixel, close to a megabyte for a
// whole window; drawn one rectangle at a time, the picture is a plain copy.
// What this does not cover, QLabel draws itself.
class InTeilen : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* label = qobject_cast<QLabel*>(objekt);
        if (label == nullptr || ereignis->type() != QEvent::Paint)
            return false;
        const QPixmap bild = label->pixmap();
        if (bild.isNull() || label->hasScaledContents() || !label->isEnabled() || label->frameWidth() > 0)
            return false;
        QRect flaeche = label->contentsRect();
        const int rand = label->margin();
        flaeche.adjust(rand, rand, -rand, -rand);
        const int ausrichtung = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        QPainter maler(label);
        for (const QRect& teil : static_cast<QPaintEvent*>(ereignis)->region()) {
            maler.setClipRect(teil);
            label->style()->drawItemPixmap(&maler, flaeche, ausrichtung, bild);
        }
        return true;
    }
};

} // namespace

void MaleBildInTeilen(QLabel* label)
{
    static InTeilen filter;
    label->installEventFilter(&filter);
}

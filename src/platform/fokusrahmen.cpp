#include "fokusrahmen.h"

#include "farben.h"

#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>

namespace {

// The style's margins of a focus frame, whatever the style, made the game's.
class RahmenStil : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* w) const override
    {
        if (metrik == PM_FocusFrameHMargin || metrik == PM_FocusFrameVMargin)
            return C_RAHMEN_AUSSEN;
        return QProxyStyle::pixelMetric(metrik, option, w);
    }
};

// Qt's focus frame follows its control (moves, resizes, hides with it, and
// stays above it) and is left out of what screen readers see; it only needs
// the game's colour and reach.
class RahmenAussen : public QFocusFrame {
public:
    explicit RahmenAussen(QWidget* w)
        : QFocusFrame(w->parentWidget())
    {
        static RahmenStil* const stil = new RahmenStil;
        setStyle(stil);
        setWidget(w);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setPen(QPen(clFokus, 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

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

QWidget* NeuerRahmenAussen(QWidget* w)
{
    auto* rahmen = new RahmenAussen(w);
    return rahmen;
}

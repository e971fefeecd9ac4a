#include "bildmarke.h"

#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>

namespace {

// No margins: the frame lies exactly over its picture.
class OhneRand : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* w) const override
    {
        if (metrik == PM_FocusFrameHMargin || metrik == PM_FocusFrameVMargin)
            return 0;
        return QProxyStyle::pixelMetric(metrik, option, w);
    }
    // Above the picture, not under it as a focus frame may be.
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* w,
                  QStyleHintReturn* rueckgabe) const override
    {
        if (hinweis == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hinweis, option, w, rueckgabe);
    }
};

// Qt's focus frame already follows its widget, stays above it, passes the
// mouse through and is hidden from screen readers; it only paints the mark.
class Marke : public QFocusFrame {
public:
    Marke(QWidget* w, const QColor& farbe, int breite)
        : QFocusFrame(w->parentWidget())
        , m_farbe(farbe)
        , m_breite(breite)
    {
        static OhneRand* const stil = new OhneRand;
        setStyle(stil);
        setWidget(w);
    }
    bool an = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!an)
            return;
        // Four bars on whole logical pixels: sharp at every whole scale.
        QPainter maler(this);
        const int b = m_breite;
        const QRect r = rect();
        maler.fillRect(QRect(r.left(), r.top(), r.width(), b), m_farbe);
        maler.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), m_farbe);
        maler.fillRect(QRect(r.left(), r.top() + b, b, r.height() - 2 * b), m_farbe);
        maler.fillRect(QRect(r.right() - b + 1, r.top() + b, b, r.height() - 2 * b), m_farbe);
    }

private:
    QColor m_farbe;
    int m_breite;
};

} // namespace

BildMarke::BildMarke(QWidget* w, const QColor& farbe, int breite)
    : m_rahmen(new Marke(w, farbe, breite))
{
}

void BildMarke::setAn(bool an)
{
    if (m_an == an)
        return;
    m_an = an;
    static_cast<Marke*>(m_rahmen)->an = an;
    m_rahmen->update();
}

// A frame drawn over a picture to mark it (a held die, say), inside the
// picture's edge. It follows its picture, lets every click through to it and
// is left out of what screen readers see: the picture's name tells the mark.
#pragma once

#include <QColor>

class QWidget;

class BildMarke {
public:
    // Made over w, off; lives as long as w.
    BildMarke(QWidget* w, const QColor& farbe, int breite);

    void setAn(bool an);
    bool An() const { return m_an; }

private:
    QWidget* m_rahmen;
    bool m_an = false;
};

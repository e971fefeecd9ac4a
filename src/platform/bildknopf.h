// A push button that shows a small picture left of its caption, the picture's
// bottom-left colour transparent. Only Tab gives it the focus, never a click;
// focused, it presses with Space and Enter and shows a frame.
#pragma once

#include "fokusrahmen.h"

#include <QPushButton>

class BildKnopf : public MitFokusRahmen<QPushButton> {
    Q_OBJECT
    // File or resource path of the picture; set from the layout.
    Q_PROPERTY(QString Bild READ Bild WRITE setBild)

public:
    explicit BildKnopf(QWidget* parent = nullptr);

    QString Bild() const { return m_bild; }
    void setBild(const QString& pfad);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QString m_bild;
};

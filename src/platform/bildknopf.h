// A push button that shows a small picture left of its caption, the picture's
// bottom-left colour transparent. Only Tab gives it the focus, never a click;
// focused, it presses with Space and Enter and shows a frame.
#pragma once

#include <QPushButton>

class BildKnopf : public QPushButton {
    Q_OBJECT
    // File or resource path of the picture; set from the layout.
    Q_PROPERTY(QString Bild READ Bild WRITE setBild)

public:
    explicit BildKnopf(QWidget* parent = nullptr);

    QString Bild() const { return m_bild; }
    void setBild(const QString& pfad);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString m_bild;
    bool m_rahmen = false;
};

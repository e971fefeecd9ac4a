// A push button that never takes the keyboard focus and shows a small
// picture left of its caption, the picture's bottom-left colour transparent.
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

private:
    QString m_bild;
};

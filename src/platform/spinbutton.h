// The spin button of the new game dialog: two stacked arrow buttons, up in
// the upper half and down in the lower half. Holding one repeats its click,
// first after 400 ms and then every 100 ms. A click never gives an arrow the
// focus; Tab does, and then Up and Down step as the arrows do, Space presses
// the focused arrow and a frame shows it. Screen readers meet each arrow as a
// spin box that holds the number the dialog shows beside it.
#pragma once

#include "fokusrahmen.h"

#include <QString>
#include <QToolButton>
#include <QWidget>

class TCSpinButton;

// One arrow of the spin button.
class PfeilKnopf : public MitFokusRahmen<QToolButton> {
    Q_OBJECT

public:
    explicit PfeilKnopf(TCSpinButton* spin);

    TCSpinButton* Spin() const { return m_spin; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    TCSpinButton* m_spin;
};

class TCSpinButton : public QWidget {
    Q_OBJECT
    // File or resource paths of the arrow pictures; set from the layout. The
    // bottom-left colour of each picture is drawn transparent.
    Q_PROPERTY(QString BildHoch READ BildHoch WRITE setBildHoch)
    Q_PROPERTY(QString BildRunter READ BildRunter WRITE setBildRunter)

public:
    static constexpr int C_ERSTE_WIEDERHOLUNG = 400; // ms until the first repeat
    static constexpr int C_WIEDERHOLUNG = 100;       // ms between later repeats

    explicit TCSpinButton(QWidget* parent = nullptr);

    QString BildHoch() const { return m_bildHoch; }
    void setBildHoch(const QString& pfad);
    QString BildRunter() const { return m_bildRunter; }
    void setBildRunter(const QString& pfad);

    // The two halves, named "Hoch" and "Runter".
    QToolButton* KnopfHoch() const { return m_hoch; }
    QToolButton* KnopfRunter() const { return m_runter; }

    // The number that the arrows change, as its owner shows it, and its
    // range; only screen readers read it here. A new number is announced.
    int Wert() const { return m_wert; }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void SetzeWert(int wert, int minimum, int maximum);

signals:
    void upClick(TCSpinButton* sender);
    void downClick(TCSpinButton* sender);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    PfeilKnopf* NeuerKnopf(const QString& name);
    void Anordnen();

    PfeilKnopf* m_hoch;
    PfeilKnopf* m_runter;
    QString m_bildHoch;
    QString m_bildRunter;
    int m_wert = 0;
    int m_minimum = 0;
    int m_maximum = 0;
};

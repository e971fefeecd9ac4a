// The spin button of the new game dialog: two stacked arrow buttons, up in
// the upper half and down in the lower half. Holding one repeats its click,
// first after 400 ms and then every 100 ms. It never takes the keyboard focus.
#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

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

signals:
    void upClick(TCSpinButton* sender);
    void downClick(TCSpinButton* sender);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QToolButton* NeuerKnopf(const QString& name);
    void Anordnen();

    QToolButton* m_hoch;
    QToolButton* m_runter;
    QString m_bildHoch;
    QString m_bildRunter;
};

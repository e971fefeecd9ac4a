// Lines that a screen reader reads as a list, one item a line, laid over text
// that the eye reads in another shape (two columns side by side). The widget
// draws nothing but its focus frame and lets every click through; line n
// covers the n-th band of the widget's font. Tab reaches it; the arrows,
// Home and End move its current line, which a reader says.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class LeseListe : public QWidget {
    Q_OBJECT

public:
    explicit LeseListe(QWidget* parent = nullptr);

    QStringList Zeilen() const { return m_zeilen; }
    // Screen readers learn of every line that changed.
    void setZeilen(const QStringList& zeilen);

    // The band of line n, in the widget's coordinates.
    QRect ZeilenRechteck(int n) const;
    // The object that stands for line n; nullptr past the last line.
    QObject* ZeilenObjekt(int n) const;
    int ZeilenNummer(const QObject* zeile) const;

    int AktuelleZeile() const { return m_aktuell; }
    // Makes line n the current one (kept within the lines).
    void ZeigeZeile(int n);

signals:
    // The current line changed, so that a view around the list can follow it.
    void zeileGewechselt(int n);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // Tells readers that the current line has the focus.
    void MeldeFokus();

    QStringList m_zeilen;
    std::vector<QObject*> m_objekte;
    int m_aktuell = 0;
    bool m_rahmen = false;
};

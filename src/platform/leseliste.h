// Lines that a screen reader reads as a list, one item a line, laid over text
// that the eye reads in another shape (two columns side by side). The widget
// draws nothing and lets every click through; line n covers the n-th band of
// the widget's font.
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

private:
    QStringList m_zeilen;
    std::vector<QObject*> m_objekte;
};

// The pictures stored with the windows live in a static library; they are
// registered once before the first window is built.
#pragma once

#include "plattform.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

void LadeRessourcen();

// The game's icon in every size the desktop shows, each drawn for its size.
QIcon Programmsymbol();

// Reads what the main window's first paint needs of pictures (its background
// and the icon), while fontconfig starts on its own thread.
void LadeStartbilderVoraus();

// Takes a window's pixel size as soon as its layout sets it, before the
// layout builds the controls: these then measure their text in their real
// font only, never first in Qt's default size. Lives while setupUi runs.
class FruehePixelgroesse : public QObject {
public:
    explicit FruehePixelgroesse(QWidget* fenster);
    ~FruehePixelgroesse() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_fenster;
};

// Builds a window from its layout, its pixel size taken first.
template <class Fenster>
void BaueAus(Fenster* fenster)
{
    const FruehePixelgroesse frueh(fenster);
    fenster->setupUi(fenster);
}

// What every window of the game does first: its pictures registered, its
// controls built from the layout, and the pixel sizes of its fonts applied.
template <class Fenster>
void BaueFensterAuf(Fenster* fenster)
{
    LadeRessourcen();
    BaueAus(fenster);
    WendePixelgroessenAn(fenster);
}

// A hidden dialog's background: the layout names the picture in "Bild" as for
// plain labels, but it is read only when the dialog is first shown or someone
// asks for it, so that the dialogs built at start cost no decoding.
class Hintergrundbild : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Bild READ Bild WRITE setBild)

public:
    explicit Hintergrundbild(QWidget* parent = nullptr);

    QString Bild() const { return m_bild; }
    void setBild(const QString& pfad);

    // The picture as shown, read now if it has not been yet. Hides
    // QLabel::pixmap, which gives none before that.
    QPixmap pixmap() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Lade();

    QString m_bild;
    bool m_geladen = false;
};

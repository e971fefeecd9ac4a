// The small layer between the game's windows and Qt: single-byte text at the
// edge of the windows, fonts, pictures, the error box, links and control lookup.
// It knows nothing of the game.
#pragma once

#include "schriften.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>
#include <stdexcept>
#include <string>

// --- Windows-1252 text -------------------------------------------------------

QString AusAnsi(const std::string& text);
// Characters that Windows-1252 cannot hold become "?".
std::string NachAnsi(const QString& text);
bool IstAnsiDarstellbar(QChar zeichen);

// --- Errors -----------------------------------------------------------------

// The error that the error box reports; its message is UTF-8.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString& meldung);
    QString Meldung() const;
};

// Shows text in the error box: application title as caption, error icon, OK.
void ZeigeFehler(const QString& text);
// Replaces the error box (tests read its text); returns the one installed before.
// An empty function restores the real box.
using FehlerFunktion = std::function<void(const QString&)>;
FehlerFunktion SetzeFehlerFunktion(FehlerFunktion funktion);

// The application object: errors that escape an event handler go to the error
// box and the program keeps running.
class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// --- Fonts and hints ---------------------------------------------------------

// Layout files store point sizes only; our layouts carry the character height
// in pixels as the dynamic property "pixelSize", applied here after setupUi.
inline constexpr const char* C_PIXELGROESSE = "pixelSize";
void WendePixelgroessenAn(QWidget* fenster);
// The same for one control.
void WendePixelgroesseAn(QWidget* w);

// How long a hint stays visible, for every label of the platform.
void SetzeHinweisDauer(int millisekunden);
int HinweisDauer();

// --- Pictures ----------------------------------------------------------------

// A bitmap file of at most maxSeite pixels a side, read whole (never more
// than such a picture can need) and checked before it is decoded. Throws
// Fehler: "Datei <name> kann nicht geöffnet werden" when it is missing or no
// regular file (a FIFO or device would block or act on opening), "Datei
// <name> ist kein gültiges Bild" when it is cut off, too large, no bitmap or
// its pixel data does not set every pixel.
QImage LadeBitmapDatei(const QString& datei, int maxSeite);

// The picture with the colour of its bottom-left pixel drawn transparent; a
// 200 % picture keeps its device pixel ratio.
QPixmap MitTransparenz(const QImage& bild);

// Screens that draw more than one device pixel per logical one take the 200 %
// pictures, at 150 % too: Qt shrinks them more cleanly than it enlarges the
// 100 % ones. At 100 % the 200 % pictures are not even opened.
bool BrauchtDoppelteBilder(const QWidget* w);
// Qt's name for the 200 % picture: "dice/3.bmp" -> "dice/3@2x.bmp".
QString DoppelName(const QString& pfad);
// The picture at a file or resource path. Where the widget's screen needs it,
// its 200 % sibling, when there is one, with device pixel ratio 2 so that it
// keeps the logical size of the 100 % picture.
QImage LadeBild(const QString& pfad, const QWidget* fuer);

// The picture at a path as LadeBild reads it, one copy for every window that
// shows it.
QPixmap GeteiltesBild(const QString& pfad, const QWidget* fuer);

// Reads a picture into that shared copy before its window is made, for the
// screen the window will most likely open on.
void LadeBildVoraus(const QString& pfad);

// Plain labels of our layouts name their picture in the dynamic property
// "Bild", applied here after setupUi at the size the screen needs.
inline constexpr const char* C_BILD = "Bild";
void WendeBilderAn(QWidget* fenster);

// --- Controls ----------------------------------------------------------------

// A control of a window by its object name, or nullptr.
template <class T>
T* FindeControl(const QObject* fenster, const QString& name)
{
    return fenster->findChild<T*>(name);
}

// --- Links -------------------------------------------------------------------

// Opens a web address or "mailto:" link with the desktop's default program.
// The answer of the desktop is returned, and nobody has to look at it.
bool OeffneLink(const QUrl& ziel);
// Replaces the opener (tests record the links); returns the one before.
using LinkOeffner = std::function<bool(const QUrl&)>;
LinkOeffner SetzeLinkOeffner(LinkOeffner oeffner);

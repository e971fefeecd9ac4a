// The frame the game's dialogs share: fixed size, a title bar with only the
// close box, centred on the screen, and no cancel button, so Escape closes
// nothing while the close box and Alt+F4 still end the dialog without OK.
#pragma once

#include <QDialog>
#include <QSize>

class FesterDialog : public QDialog {
    Q_OBJECT

public:
    explicit FesterDialog(QWidget* parent = nullptr);

protected:
    // Fixes the dialog at its client size and centres it; call once the layout is built.
    void Fixiere(const QSize& groesse);
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Every showing, not only the first, puts the dialog in the middle.
    void showEvent(QShowEvent* ereignis) override;
};

// Hides a control of one of these dialogs from screen readers: for text that
// another control reads out in a better shape, so that nothing is read twice.
void NurFuersAuge(QWidget* control);

// Puts a window in the middle of the screen's free area.
void ZentriereAufBildschirm(QWidget* fenster);

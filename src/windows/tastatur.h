// Playing the main window by keyboard: the tab order, Enter on a hold box,
// and the quick keys that work wherever the focus rests in the window (1 to
// 5 hold a die, W rolls, the arrows walk the open entries).
#pragma once

#include <QObject>

class QMainWindow;
namespace Ui {
class FrmMainLayout;
}

class TTastatur : public QObject {
public:
    TTastatur(QMainWindow& fenster, Ui::FrmMainLayout& form);

    // 1 to 5 hold die n or let it go, and bring its box into focus.
    void HalteTaste(int n);
    // W rolls, or passes the turn while the button reads "Weiter".
    void WuerfelnTaste();
    // The arrows walk the entries that can be entered now: up and down in a
    // column, left and right to the nearest row of the other column.
    void PfeilTaste(int taste);

    // Whether the player acts by key: a quick key runs, or w has the focus
    // (a click never gives it).
    bool VonTastatur(const QWidget* w) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OrdneTabFolge();
    void RichteTastenEin();

    QMainWindow& m_fenster;
    Ui::FrmMainLayout& m_form;
    bool m_perTaste = false;
};

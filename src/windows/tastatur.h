// Playing the main window by keyboard: the tab order, Enter on a hold box,
// and the quick keys that work wherever the focus rests in the window (1 to
// 5 hold a die, W rolls, the arrows walk the open entries, a caption's first
// letter and Home and End jump to them).
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class KlickLabel;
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
    // A letter jumps to the open entries whose caption begins with it, the
    // next one on each press; Home and End to the first and last open entry.
    void BuchstabenTaste(QChar buchstabe);
    void AnfangEndeTaste(bool ende);
    // What W does when the roll button is disabled: the window says why.
    void BeiGesperrtemWurf(std::function<void()> handlung) { m_gesperrt = std::move(handlung); }

    // Whether the player acts by key: a quick key runs, or w has the focus
    // (a click never gives it).
    bool VonTastatur(const QWidget* w) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OrdneTabFolge();
    void RichteTastenEin();
    // The entries that Tab reaches now, in its order.
    QList<KlickLabel*> OffeneEintraege() const;

    QMainWindow& m_fenster;
    Ui::FrmMainLayout& m_form;
    bool m_perTaste = false;
    // Every entry in the order Tab reaches them.
    QList<KlickLabel*> m_eintraege;
    std::function<void()> m_gesperrt;
};

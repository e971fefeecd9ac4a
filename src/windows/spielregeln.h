// The rules window: what the man page says of the rules, of playing against
// the computer and of the keys, in the page's own words (taken from the page
// when the game is built), so that the two never tell different rules.
// OK, Enter and Escape close it.
#pragma once

// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_spielregeln.h"
#endif

#include <QDialog>
#include <QStringList>

#include <functional>

class QAction;

class TFrmSpielregeln : public QDialog, public Ui::FrmSpielregelnLayout {
    Q_OBJECT

public:
    explicit TFrmSpielregeln(QWidget* parent = nullptr);

    // The headings, terms and paragraphs shown, in order, without their
    // markup; read now if the window has not been shown yet.
    QStringList Absaetze();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // The text is read and set when it is first needed, not at the start.
    void ZeigeRegeln();
    QStringList m_absaetze;
    bool m_gezeigt = false;
};

// Lets a command show the rules window modally, as the other menu commands
// show their dialogs. The window comes from fenster, asked at each showing:
// the program builds it at the first, not at the start.
void ZeigeSpielregelnBei(QAction* befehl, std::function<TFrmSpielregeln*()> fenster);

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

class QAction;

class TFrmSpielregeln : public QDialog, public Ui::FrmSpielregelnLayout {
    Q_OBJECT

public:
    explicit TFrmSpielregeln(QWidget* parent = nullptr);

    // The headings, terms and paragraphs shown, in order, without their markup.
    QStringList Absaetze() const { return m_absaetze; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void ZeigeRegeln(const QString& datei);
    QStringList m_absaetze;
};

// The program's one rules window.
extern TFrmSpielregeln* FrmSpielregeln;

// Lets a command show the rules window, as the other menu commands show their dialogs.
void ZeigeSpielregelnBei(QAction* befehl);

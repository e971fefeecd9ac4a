// The highscore dialog: the ten best results, read afresh from "score.dat"
// every time the dialog is shown.
#pragma once

#include "datei.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_highscore.h"
#endif

#include "festerdialog.h"

#include <cstdint>
#include <string>

class TFrmHighscore : public FesterDialog, public Ui::FrmHighscoreLayout {
    Q_OBJECT

public:
    explicit TFrmHighscore(QWidget* parent = nullptr);

    // Loads the list and fills both columns; a warning about the file comes first.
    void ZeigeHighscore();

    // " 1" to " 9", then "10": the names of all ranks begin in one column.
    static std::string FormatRang(std::int32_t rang);
    // Exactly 15 characters: the name, cut or filled up with dots. Reads no
    // byte past the field, even when a damaged file left no zero byte in it.
    static std::string FormatName(const char (&name)[C_HIGHSCORE_NAMENSFELD]);

    // Runs FormShow before the dialog appears, so the list is fresh when it
    // does, and puts the focus on the list: a reader says its first place.
    void setVisible(bool sichtbar) override;

    // What screen readers say with the title at the next showing only, as
    // the end of a game without a congratulation says its totals.
    void SageVorDemZeigen(const QString& vorspann) { m_vorspann = vorspann; }

private:
    void FormShow();
    QString m_vorspann;
};

// The program's one highscore dialog.
extern TFrmHighscore* FrmHighscore;

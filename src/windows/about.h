// The About dialog: version and credits, with links handed to the desktop.
#pragma once

#include "klicklabel.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_about.h"
#endif

#include "festerdialog.h"

// The version that the About dialog names.
inline constexpr const char* C_ABOUT_VERSION = "2004-02-23b";

class TFrmAbout : public FesterDialog, public Ui::FrmAboutLayout {
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    // The three links share these handlers; the sender is the link label.
    void AboutMouseEnter(KlickLabel* sender);
    void AboutMouseLeave(KlickLabel* sender);
    void AboutLabelClick(KlickLabel* sender);

private:
    void FormCreate();
    void RichteFuerTastaturUndVorleserEin();
};

// The program's one About dialog.
extern TFrmAbout* FrmAbout;

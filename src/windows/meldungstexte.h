// The messages that the rules and the list's file write in German (the
// 17+4 questions and results, the list's warnings), in the language shown:
// their German texts are the sources of the translation, their numbers and
// the file's name go into it as they came.
#pragma once

#include <QCoreApplication>
#include <QString>

class TMeldungstexte {
    Q_DECLARE_TR_FUNCTIONS(TMeldungstexte)

public:
    // The text in the language shown; a text of no known form unchanged.
    static QString Uebersetze(const QString& deutsch);
};

// Installs Uebersetze into the message dialog.
void InstalliereMeldungsUebersetzung();

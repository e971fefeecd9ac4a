// The language of the texts: the source texts are the default, and a
// translation replaces them when the environment asks for its language.
#pragma once

#include <QString>

// The language the environment asks for, as gettext reads it: the first
// entry of LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, the first of them
// that is set and not empty. Gives the language part in lower case ("en"
// for "en_GB.UTF-8@euro"), or an empty text for none, "C" and "POSIX".
QString GewuenschteSprache();

// Installs the translation ":/i18n/BASIS_LANG.qm" for the language the
// environment asks for, where there is one; otherwise the source texts stay.
// Returns the language installed, or an empty text. Call it after
// QApplication and before the first window is built; a later call replaces
// what an earlier one installed.
QString InstalliereUebersetzung(const QString& basis);

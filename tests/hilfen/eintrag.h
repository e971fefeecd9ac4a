// The row of the card's slot table that a caption names, as the tests write
// captions in UTF-8.
#pragma once

#include "Type.h"
#include "ansi.h"

#include <QString>
#include <QtGlobal>

inline int EintragNachBeschriftung(const QString& beschriftung)
{
    for (int i = 0; i < C_ANZAHL_BELEGT; ++i)
        if (ausAnsi(Eintraege[i].Beschriftung) == beschriftung)
            return i;
    qFatal("no entry %s", qPrintable(beschriftung));
}

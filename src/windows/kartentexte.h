// Texts of the card as the window shows and says them: points with their unit, and captions without their colon.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

// A number of points with its unit: "1 Punkt", "-1 Punkt", "5 Punkte".
inline QString PunkteText(std::int32_t punkte)
{
    const QString form = punkte == 1 || punkte == -1 ? QCoreApplication::translate("Karte", "%1 Punkt")
                                                     : QCoreApplication::translate("Karte", "%1 Punkte");
    return form.arg(punkte);
}

// A caption as a screen reader says it before more words: without its colon.
inline QString OhneDoppelpunkt(QString text)
{
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

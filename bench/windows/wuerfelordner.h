// The benchmarks of the windows run where the game runs: in a folder that
// holds the dice pictures.
#pragma once

#include "main.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Copies the dice pictures into ordner and makes it the working folder.
inline bool WechsleInWuerfelordner(const QTemporaryDir& ordner)
{
    for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
        const QString name = QString::number(i) + QStringLiteral(".bmp");
        if (!QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + name, ordner.filePath(name)))
            return false;
    }
    return QDir::setCurrent(ordner.path());
}

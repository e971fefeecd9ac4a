// An icon made of one picture file per size.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <utility>

// Each file is read the first time its size is drawn, not when the icon is
// made: where nothing shows the icon, nothing is decoded. Sizes are square,
// in pixels. Sizes are chosen and scaled as for an icon of added files, and
// the other modes are made by the style from the normal picture.
QIcon SymbolAusDateien(const QList<std::pair<int, QString>>& dateien);

// What the window tests expect, written down once: the layouts' colours as
// red, green, blue (kept apart from the game's own constants, so a wrong
// constant there is caught here), and UTF-8 text for comparisons.
#pragma once

#include <QColor>
#include <QString>

namespace {

const QColor clMaroon(128, 0, 0);
const QColor clGreen(0, 128, 0);
const QColor clBlue(0, 0, 255);
const QColor clRed(255, 0, 0);
const QColor clNavy(0, 0, 128);
const QColor clBlack(0, 0, 0);
const QColor clCream(255, 251, 240);

[[maybe_unused]] QString U(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

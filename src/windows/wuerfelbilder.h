// The seven dice pictures, read from the working directory where they ship
// beside the program.
#pragma once

#include <QPixmap>

#include <array>

// Seven pictures: 1 to 6 are the faces, 0 a die without a value.
constexpr int C_ANZAHL_BILDER = 7;

// 0.bmp to 6.bmp, and where doppelt their 200 % versions in their place.
// Throws Fehler for the first 100 % picture that is missing or broken.
std::array<QPixmap, C_ANZAHL_BILDER> LadeWuerfelBilder(bool doppelt);

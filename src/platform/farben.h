// The fixed colours of the game's windows, by the names the layouts use.
#pragma once

#include <QColor>

inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clBlack{0, 0, 0};
inline const QColor clCream{255, 251, 240};
// The keyboard focus frame: dark blue-black, plain on cream, grey and red alike.
inline const QColor clFokus{0, 0, 64};

// A check box without a text of its own, named by a heading beside it: the
// game's focus frame shows where the keyboard is, as the style's frame would
// go round a text it does not have.
#pragma once

#include "fokusrahmen.h"

#include <QCheckBox>

class RahmenKaestchen : public MitFokusRahmen<QCheckBox> {
public:
    using MitFokusRahmen<QCheckBox>::MitFokusRahmen;
};

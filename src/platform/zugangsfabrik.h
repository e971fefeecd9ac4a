// Qt asks factories for the accessible interface of a widget; each of ours
// is registered once, when the first widget that needs it is built.
#pragma once

#include <QAccessible>

void MeldeZugangsfabrikAn(QAccessible::InterfaceFactory fabrik);

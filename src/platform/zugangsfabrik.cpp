/*
 * Remembers each factory already given to Qt, so that widget constructors may call this repeatedly
 * without installing duplicates.
 */
#include "zugangsfabrik.h"

#include <algorithm>
#include <vector>

void MeldeZugangsfabrikAn(QAccessible::InterfaceFactory fabrik)
{
    static std::vector<QAccessible::InterfaceFactory> angemeldet;
    if (std::find(angemeldet.begin(), angemeldet.end(), fabrik) != angemeldet.end())
        return;
    angemeldet.push_back(fabrik);
    QAccessible::installFactory(fabrik);
}

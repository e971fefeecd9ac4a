#include "ressourcen.h"

#include <QtGlobal>

void LadeRessourcen()
{
    // Registering twice is harmless, but once is enough.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(wurfolino);
        return true;
    }();
    (void)geladen;
}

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

QIcon Programmsymbol()
{
    LadeRessourcen();
    QIcon symbol;
    // With the size given, a picture is read only when a size is asked for.
    for (int groesse : {16, 24, 32, 48, 64, 96, 128, 256})
        symbol.addFile(QStringLiteral(":/wurfolino-%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}

/*
 * An application-wide event filter catches the first paint event of any object, prints one line
 * and ends the event loop.
 */
#include "erstesbild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

class ErstesBild : public QObject {
public:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            // The filter runs before the widget gets its paint event; the zero timer lets that
            // painting finish first.
            QTimer::singleShot(0, qApp, [] {
                std::printf("gezeichnet\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gemeldet = false;
};

} // namespace

void BeendeNachErstemBild()
{
    static ErstesBild erstesBild;
    qApp->installEventFilter(&erstesBild);
}

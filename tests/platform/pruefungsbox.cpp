// A program with the windows' error box installed whose rules fail a check:
// it answers the box and writes its caption and text to standard output.
#include "berechne.h"
#include "meldungsdialog.h"
#include "plattform.h"

#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wurfolino"));
    InstallierePruefungsAnzeige();
    QTimer::singleShot(0, [] {
        QTimer* warten = new QTimer(qApp);
        QObject::connect(warten, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            std::printf("%s|%s\n", box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData());
            std::fflush(stdout);
            box->accept();
        });
        warten->start(10);
        const std::int32_t w[] = {1, 2, 3, 4, 5};
        (void)BerechnePasch(w, 5);
    });
    return QApplication::exec();
}

// Program entry: seed the generator, build the windows, run the message loop.
#include "main.h"
#include "meldungsdialog.h"
#include "plattform.h"
#include "zufall.h"

#include <QImage>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// Test hooks, read from the environment and nowhere else: the error box
// writes to standard error instead of waiting for a click, and the main
// window can be photographed once it is on screen.
// Ends the program right after the main window's first paint; the start-up
// benchmark reads the line it writes.
class ErstesBild : public QObject {
public:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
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

void InstalliereTestHaken(TFrmMain* fenster)
{
    if (fenster != nullptr && qEnvironmentVariableIsSet("WURFOLINO_TEST_ERSTES_BILD")) {
        static ErstesBild erstesBild;
        qApp->installEventFilter(&erstesBild);
    }
    const QString foto = qEnvironmentVariable("WURFOLINO_TEST_FOTO");
    if (fenster == nullptr || foto.isEmpty())
        return;
    QTimer::singleShot(500, fenster, [fenster, foto] {
        fenster->grab().save(foto);
        fenster->close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    SetzeZufallsStart(static_cast<std::uint32_t>(std::time(nullptr)));
    Anwendung app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(C_PRODUKT));
    if (qEnvironmentVariableIsSet("WURFOLINO_TEST_FEHLER_AUF_STDERR")) {
        SetzeFehlerFunktion([](const QString& text) {
            std::fprintf(stderr, "Fehlerbox: %s\n", text.toUtf8().constData());
        });
    }

    try {
        InstalliereSchriften();
        InstalliereMeldungsDialog();

        const auto hauptfenster = std::make_unique<TFrmMain>();
        FrmMain = hauptfenster.get();
        // The dialogs are created here, hidden, in this order:
        // FrmNeuesSpiel, FrmHighscore, FrmAbout.

        InstalliereTestHaken(FrmMain);
        FrmMain->show();
        QApplication::exec();
        FrmMain = nullptr;
    } catch (const Fehler& fehler) {
        FrmMain = nullptr;
        ZeigeFehler(fehler.Meldung());
    } catch (...) {
        FrmMain = nullptr;
        ZeigeFehler(QString());
    }
    return 0;
}

// Program entry: seed the generator, build the windows, run the message loop.
#include "about.h"
#include "analysefenster.h"
#include "erstesbild.h"
#include "highscore.h"
#include "main.h"
#include "meldungstexte.h"
#include "meldungsdialog.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "ressourcen.h"
#include "spielregeln.h"
#include "sprache.h"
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
// Chooses "Spielregeln" as soon as the main window is up, writes the title
// and the first line of the rules window once it is open, and ends the
// program: the language and the rules as the program itself has them.
void LiesSpielregelnVor(TFrmMain* fenster)
{
    QTimer::singleShot(0, fenster, [fenster] { fenster->Spielregeln1->trigger(); });
    auto* wache = new QTimer(fenster);
    QObject::connect(wache, &QTimer::timeout, fenster, [wache] {
        auto* regeln = qobject_cast<TFrmSpielregeln*>(QApplication::activeModalWidget());
        if (regeln == nullptr)
            return;
        wache->stop();
        const QStringList absaetze = regeln->Absaetze();
        std::printf("%s\n%s\n", qPrintable(regeln->windowTitle()),
                    absaetze.isEmpty() ? "" : qPrintable(absaetze.first()));
        std::fflush(stdout);
        regeln->close();
        QCoreApplication::quit();
    });
    wache->start(10);
}

void InstalliereTestHaken(TFrmMain* fenster)
{
    if (fenster != nullptr && qEnvironmentVariableIsSet("WURFOLINO_TEST_SPIELREGELN"))
        LiesSpielregelnVor(fenster);
    // The start-up benchmark reads the line written after the first paint.
    if (fenster != nullptr && qEnvironmentVariableIsSet("WURFOLINO_TEST_ERSTES_BILD"))
        BeendeNachErstemBild();
    const QString foto = qEnvironmentVariable("WURFOLINO_TEST_FOTO");
    if (fenster == nullptr || foto.isEmpty())
        return;
    QTimer::singleShot(500, fenster, [fenster, foto] {
        fenster->grab().save(foto);
        fenster->close();
    });
}

// One window of the program, published through its global while it lives.
template <class T>
class GlobalesFenster {
public:
    explicit GlobalesFenster(T*& global)
        : m_global(global)
        , m_fenster(std::make_unique<T>())
    {
        m_global = m_fenster.get();
    }
    GlobalesFenster(const GlobalesFenster&) = delete;
    GlobalesFenster& operator=(const GlobalesFenster&) = delete;
    ~GlobalesFenster() { m_global = nullptr; }

private:
    T*& m_global;
    std::unique_ptr<T> m_fenster;
};

// The windows, built in this order, main window first: when one fails,
// none after it is made, and those made are taken down again in reverse.
struct Fenster {
    GlobalesFenster<TFrmMain> haupt{FrmMain};
    GlobalesFenster<TFrmNeuesSpiel> neuesSpiel{FrmNeuesSpiel};
    GlobalesFenster<TFrmHighscore> highscore{FrmHighscore};
    GlobalesFenster<TFrmAbout> about{FrmAbout};
    GlobalesFenster<TFrmSpielanalyse> spielanalyse{FrmSpielanalyse};
    // Built when a player first asks for the rules; gone before the others.
    std::unique_ptr<TFrmSpielregeln> spielregeln;
};

} // namespace

int main(int argc, char** argv)
{
    StarteSchriftsuche();
    SetzeZufallsStart(static_cast<std::uint32_t>(std::time(nullptr)));
    // The game has no command line: Qt sees the program's name only, so none
    // of its own options (-reverse, -style, ...) applies. The environment still does.
    char programm[] = "wurfolino";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programm, nullptr};
    int qtArgc = 1;
    Anwendung app(qtArgc, qtArgv);
    QApplication::setApplicationName(QString::fromLatin1(C_PRODUKT));
    // Before the first window: the layouts translate their texts as they are built.
    InstalliereUebersetzung(QStringLiteral("wurfolino"));
    // The desktop matches the window to its entry and shows the game's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Wurfolino"));
    LadeRessourcen();
    if (qEnvironmentVariableIsSet("WURFOLINO_TEST_FEHLER_AUF_STDERR")) {
        SetzeFehlerFunktion([](const QString& text) {
            std::fprintf(stderr, "Fehlerbox: %s\n", text.toUtf8().constData());
        });
    }

    try {
        LadeStartbilderVoraus();
        InstalliereSchriften();
        InstalliereMeldungsDialog();
        InstalliereMeldungsUebersetzung();
        InstallierePruefungsAnzeige();

        // The dialogs stay hidden until the main window shows them.
        Fenster fenster;
        ZeigeSpielregelnBei(FrmMain->Spielregeln1, [&fenster] {
            if (!fenster.spielregeln)
                fenster.spielregeln = std::make_unique<TFrmSpielregeln>();
            return fenster.spielregeln.get();
        });

        InstalliereTestHaken(FrmMain);
        FrmMain->show();
        QApplication::exec();
    } catch (const Fehler& fehler) {
        ZeigeFehler(fehler.Meldung());
    } catch (...) {
        ZeigeFehler(QString());
    }
    return 0;
}

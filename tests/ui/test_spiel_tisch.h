// A table to play at in tests: the main window and its three dialogs in a
// fresh working folder with the dice pictures, a scripted generator and
// scripted message dialogs. Everything is driven through the named controls.
#pragma once

#include "ansi.h"
#include "about.h"
#include "highscore.h"
#include "main.h"
#include "meldung.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "spinbutton.h"
#include "zufall.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct Meldung {
    QString text;
    MeldungsArt art;
};

inline bool operator==(const Meldung& a, const Meldung& b) { return a.text == b.text && a.art == b.art; }

namespace QTest {
template <>
inline char* toString(const Meldung& m)
{
    const char* art = m.art == MeldungsArt::Warnung ? "Warnung" : m.art == MeldungsArt::Information ? "Information" : "Bestaetigung";
    return qstrdup(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(art), m.text)));
}
} // namespace QTest

using Augen = std::array<int, C_ANZAHL_WUERFEL>;

class SpielTisch : public QObject {
protected:
    QString startOrdner;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<TFrmMain> fenster;
    std::unique_ptr<TFrmNeuesSpiel> neuesSpiel;
    std::unique_ptr<TFrmHighscore> highscore;
    std::unique_ptr<TFrmAbout> about;

    // Draws the generator hands out, in order; a draw beyond them is counted
    // as missing, so every test knows exactly how often the game drew.
    std::deque<std::int32_t> ziehungen;
    int fehlendeZiehungen = 0;
    std::function<void()> beimZiehen;

    // Every message shown, and the answers to questions ("Nein" when none is left).
    std::vector<Meldung> meldungen;
    std::deque<Antwort> antworten;

    void Aufbauen()
    {
        startOrdner = QDir::currentPath();
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
            const QString name = QString::number(i) + QStringLiteral(".bmp");
            QVERIFY(QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + name, ordner->filePath(name)));
        }
        QVERIFY(QDir::setCurrent(ordner->path()));

        ziehungen.clear();
        fehlendeZiehungen = 0;
        beimZiehen = nullptr;
        meldungen.clear();
        antworten.clear();
        SetzeZufallsQuelle([this]() -> std::int32_t {
            if (beimZiehen)
                beimZiehen();
            if (ziehungen.empty()) {
                ++fehlendeZiehungen;
                return 0;
            }
            const std::int32_t r = ziehungen.front();
            ziehungen.pop_front();
            return r;
        });
        SetzeMeldungsFunktion([this](const std::string& text, MeldungsArt art, Knoepfe knoepfe) {
            meldungen.push_back({ausAnsi(text), art});
            if (knoepfe == Knoepfe::Ok)
                return Antwort::Ok;
            if (antworten.empty())
                return Antwort::Nein;
            const Antwort a = antworten.front();
            antworten.pop_front();
            return a;
        });

        fenster = std::make_unique<TFrmMain>();
        FrmMain = fenster.get();
        neuesSpiel = std::make_unique<TFrmNeuesSpiel>();
        FrmNeuesSpiel = neuesSpiel.get();
        highscore = std::make_unique<TFrmHighscore>();
        FrmHighscore = highscore.get();
        about = std::make_unique<TFrmAbout>();
        FrmAbout = about.get();
        fenster->WurfPauseMs = 0;
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }

    void Abbauen()
    {
        FrmAbout = nullptr;
        FrmHighscore = nullptr;
        FrmNeuesSpiel = nullptr;
        FrmMain = nullptr;
        about.reset();
        highscore.reset();
        neuesSpiel.reset();
        fenster.reset();
        SetzeZufallsQuelle(nullptr);
        SetzeMeldungsFunktion(nullptr);
        QDir::setCurrent(startOrdner);
        ordner.reset();
    }

    template <class T = KlickLabel>
    T* Control(const QString& name)
    {
        T* w = FindeControl<T>(fenster.get(), name);
        if (!w)
            qWarning("control %s not found", qPrintable(name));
        return w;
    }
    KlickLabel* Label(const QString& name) { return Control<KlickLabel>(name); }
    QCheckBox* Kaestchen(int n) { return Control<QCheckBox>(QStringLiteral("ChkWuerfel%1").arg(n)); }
    QLabel* Bild(int n) { return Control<QLabel>(QStringLiteral("ImWuerfel%1").arg(n)); }
    KlickLabel* Name(int n) { return Label(QStringLiteral("LaName%1").arg(n)); }

    Augen Wuerfel() const
    {
        Augen a{};
        for (int i = 0; i < C_ANZAHL_WUERFEL; ++i)
            a[i] = fenster->Wurf.Wuerfel[i];
        return a;
    }

    // The picture a die shows: 0 to 6, or -1 for none or a foreign one.
    int BildNummer(int n)
    {
        const QPixmap bild = Bild(n)->pixmap();
        if (bild.isNull())
            return -1;
        for (int i = 0; i < C_ANZAHL_BILDER; ++i)
            if (bild.cacheKey() == fenster->WuerfelBilder[i].cacheKey())
                return i;
        return -1;
    }

    void Halte(std::initializer_list<int> wuerfel)
    {
        for (int n : wuerfel)
            Kaestchen(n)->setChecked(true);
    }

    // Starts a game through the new game dialog while it is modal. With no
    // names the dialog is closed without starting.
    void StarteSpiel(const QStringList& namen)
    {
        bool modal = false;
        QTimer::singleShot(0, neuesSpiel.get(), [this, &namen, &modal] {
            modal = QApplication::activeModalWidget() == neuesSpiel.get();
            for (int i = 1; i < namen.size(); ++i)
                QTest::mouseClick(neuesSpiel->SpEdAnzahl->KnopfHoch(), Qt::LeftButton);
            for (int i = 0; i < namen.size(); ++i)
                FindeControl<QLineEdit>(neuesSpiel.get(), QStringLiteral("EdSp%1").arg(i + 1))->setText(namen[i]);
            if (!namen.isEmpty())
                QTest::mouseClick(neuesSpiel->BtnSpielStarten, Qt::LeftButton);
            if (neuesSpiel->isVisible())
                neuesSpiel->close();
        });
        Waehle(fenster->NeuesSpiel1);
        QVERIFY(modal);
        QVERIFY(!neuesSpiel->isVisible());
    }

    // Chooses a menu command and runs the dialog that it opens after the
    // choice has returned.
    void Waehle(QAction* befehl)
    {
        befehl->trigger();
        QCoreApplication::sendPostedEvents(fenster.get(), QEvent::MetaCall);
    }

    // Clicks the roll button with the dice that the rolled dice are to show,
    // in die order; held dice take no draw.
    void Wuerfle(std::initializer_list<int> augen)
    {
        for (int a : augen)
            ziehungen.push_back(a - 1);
        QTest::mouseClick(fenster->BtnWuerfeln, Qt::LeftButton);
        QVERIFY2(ziehungen.empty() && fehlendeZiehungen == 0, "the roll drew other than scripted");
    }
    void Wuerfle(const Augen& augen) { Wuerfle({augen[0], augen[1], augen[2], augen[3], augen[4]}); }

    void Klicke(const QString& label) { QTest::mouseClick(Label(label), Qt::LeftButton); }
    void Klicke(const char* label) { Klicke(QString::fromLatin1(label)); }

    // Waits for a modal dialog (found as the active modal widget), lets blick()
    // look at it and closes it; *gesehen tells whether it came.
    template <class Dialog>
    void BeiModal(Dialog* dialog, std::function<void()> blick, bool* gesehen, int versuche = 500)
    {
        QTimer::singleShot(versuche == 500 ? 0 : 5, dialog, [this, dialog, blick, gesehen, versuche] {
            if (QApplication::activeModalWidget() != dialog) {
                if (versuche > 0)
                    BeiModal(dialog, blick, gesehen, versuche - 1);
                return;
            }
            *gesehen = true;
            if (blick)
                blick();
            dialog->close();
        });
    }

    // Everything that a player can see or that the game keeps, as text, so
    // that a comparison names what differs.
    QStringList Zustand()
    {
        QStringList z;
        for (const TSpieler& s : fenster->Spieler) {
            QString karte = AusAnsi(s.Name) + QLatin1Char('|');
            for (std::int32_t p : s.Punkte)
                karte += QString::number(p) + QLatin1Char(' ');
            for (std::uint8_t b : s.Belegt)
                karte += QString::number(b);
            z << karte;
        }
        z << QStringLiteral("Spieler %1/%2, halten %3, weiter %4")
                 .arg(fenster->AktuellerSpieler)
                 .arg(fenster->AnzahlSpieler)
                 .arg(fenster->HaltenErlaubt)
                 .arg(fenster->WarteAufWeiter);
        z << QStringLiteral("Wurf %1: %2 %3 %4 %5 %6")
                 .arg(fenster->Wurf.AnzahlWuerfe)
                 .arg(fenster->Wurf.Wuerfel[0])
                 .arg(fenster->Wurf.Wuerfel[1])
                 .arg(fenster->Wurf.Wuerfel[2])
                 .arg(fenster->Wurf.Wuerfel[3])
                 .arg(fenster->Wurf.Wuerfel[4]);
        for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
            z << QStringLiteral("Wuerfel %1: Bild %2, behalten %3").arg(n).arg(BildNummer(n)).arg(Kaestchen(n)->isChecked());
        z << QStringLiteral("Knopf %1 %2").arg(fenster->BtnWuerfeln->text()).arg(fenster->BtnWuerfeln->isEnabled());
        for (KlickLabel* l : fenster->findChildren<KlickLabel*>())
            z << QStringLiteral("%1: %2 %3 %4 %5")
                     .arg(l->objectName(), l->text(), l->Schriftfarbe().name())
                     .arg(l->isEnabled())
                     .arg(int(l->cursor().shape()));
        return z;
    }
};

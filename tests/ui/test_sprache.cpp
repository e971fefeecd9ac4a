// The language of the game: which one the environment asks for, German (the
// source) unchanged to the pixel for every locale but English, and English
// with no German word left in the dialogs and in what the layouts give the
// main window.
#include "about.h"
#include "datei.h"
#include "highscore.h"
#include "liste.h"
#include "main.h"
#include "meldungsdialog.h"
#include "meldungstexte.h"
#include "neuesspiel.h"
#include "plattform.h"
#include "schriften.h"
#include "spielregeln.h"
#include "spinbutton.h"
#include "sprache.h"
#include "vorleser.h"
#include "zufall.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const char* const C_VARIABLEN[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The environment of one case: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; an
// empty text unsets the variable.
void SetzeUmgebung(const QStringList& werte)
{
    for (int i = 0; i < 4; ++i) {
        const QString wert = i < werte.size() ? werte[i] : QString();
        if (wert.isEmpty())
            qunsetenv(C_VARIABLEN[i]);
        else
            qputenv(C_VARIABLEN[i], wert.toUtf8());
    }
}

// Everything a window shows or tells a screen reader, each text with the
// object it belongs to. Names and descriptions that the code gives the main
// window's controls are left out with mitZugang false.
QStringList Texte(QWidget* fenster, bool mitZugang)
{
    QStringList texte{fenster->objectName() + QStringLiteral(" title: ") + fenster->windowTitle()};
    const auto neu = [&texte](const QObject* o, const char* was, const QString& text) {
        if (!text.isEmpty())
            texte << o->objectName() + QLatin1Char(' ') + QLatin1String(was) + QStringLiteral(": ") + text;
    };
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : alle) {
        if (auto* label = qobject_cast<QLabel*>(w))
            neu(w, "text", label->text());
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            neu(w, "text", knopf->text());
        if (auto* gruppe = qobject_cast<QGroupBox*>(w))
            neu(w, "title", gruppe->title());
        if (auto* menue = qobject_cast<QMenu*>(w))
            neu(w, "title", menue->title());
        neu(w, "tip", w->toolTip());
        if (mitZugang) {
            neu(w, "name", w->accessibleName());
            neu(w, "description", w->accessibleDescription());
        }
    }
    for (QAction* befehl : fenster->findChildren<QAction*>())
        // The advice is the computer's command, made and named by its own code.
        if (mitZugang || befehl->objectName() != QLatin1String("Tipp1"))
            neu(befehl, "text", befehl->text());
    return texte;
}

// Words that only German has, of those the game uses ("links" is English
// too); with the umlauts and ß they find German in a text.
const QStringList C_DEUTSCH{
    "und", "der", "das", "mit", "für", "ein", "eine", "von", "wird", "sind", "Sie", "Ihren", "Ihrer", "alle", "aller",
    "Spiel", "Spiele", "Spieler", "Spielernamen", "Mitspieler", "Anzahl", "Neues", "starten", "Beenden",
    "Hilfe", "Spielregeln", "Würfel", "Würfeln", "behalten", "Versuche", "Summe", "oben", "unten", "rechts",
    "gesamt", "Pasch", "Straße", "Kleine", "Große", "Abgezogen", "Zufallszahl", "Quersumme",
    "Gerade", "Ungerade", "Zahlen", "Bonuswürfel", "Punkte", "Punkten", "Besten", "leer", "Mehr", "Weniger",
    "Platz", "Autor", "Programmierebene", "Besonderen", "Dank", "Grafiken", "diesem", "Programm",
    "Warnung", "Bestätigung", "Ja", "Nein", "Datei", "Einsen", "Zweien", "Dreien", "Vieren", "Sechsen",
    "Zeigt", "gewürfelt", "gewürfelten", "Tipp", "Taste", "Eingabe", "Leertaste", "Pfeil", "Strg",
    "Umschalt", "Pos1", "Bild", "Zug", "Eintrag", "Einträge", "Karte", "weiter",
};

QStringList DeutscheWoerter(const QStringList& texte)
{
    QStringList gefunden;
    const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    for (const QString& text : texte) {
        // What follows the object's name and kind.
        const QString inhalt = text.section(QStringLiteral(": "), 1);
        if (inhalt.contains(umlaut)) {
            gefunden << text;
            continue;
        }
        for (const QString& wort : inhalt.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
            if (C_DEUTSCH.contains(wort, Qt::CaseInsensitive)) {
                gefunden << text;
                break;
            }
    }
    return gefunden;
}

// A message box as QtMeldung shows it: its title and its buttons.
QStringList Meldungsbox(MeldungsArt art, Knoepfe knoepfe)
{
    QStringList gesehen;
    QTimer::singleShot(0, [&gesehen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gesehen << box->windowTitle();
            for (QAbstractButton* knopf : box->buttons())
                gesehen << knopf->text();
            box->close();
        }
    });
    QtMeldung("Anna", art, knoepfe);
    return gesehen;
}

} // namespace

class TestSprache : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    QString startOrdner;
    QStringList deutsch;
    QList<QImage> deutscheBilder;

    struct Fenster {
        TFrmMain haupt;
        TFrmNeuesSpiel neuesSpiel;
        TFrmHighscore highscore;
        TFrmAbout about;
        TFrmSpielregeln regeln;
        QList<QWidget*> alle() { return {&haupt, &neuesSpiel, &highscore, &about, &regeln}; }
    };

    // Every text of every window, as the environment's language gives them.
    static QStringList AlleTexte(Fenster& f)
    {
        QStringList texte = Texte(&f.haupt, false);
        for (QWidget* dialog : {static_cast<QWidget*>(&f.neuesSpiel), static_cast<QWidget*>(&f.highscore),
                                static_cast<QWidget*>(&f.about), static_cast<QWidget*>(&f.regeln)})
            texte << Texte(dialog, true);
        f.highscore.ZeigeHighscore();
        for (const QString& zeile : f.highscore.LiHighscore->Zeilen())
            texte << QStringLiteral("LiHighscore line: ") + zeile;
        for (const QString& absatz : f.regeln.Absaetze())
            texte << QStringLiteral("TxRegeln paragraph: ") + absatz;
        for (const QString& text : Meldungsbox(MeldungsArt::Warnung, Knoepfe::Ok))
            texte << QStringLiteral("message: ") + text;
        for (const QString& text : Meldungsbox(MeldungsArt::Bestaetigung, Knoepfe::JaNein))
            texte << QStringLiteral("question: ") + text;
        texte << Spielverlauf(f);
        return texte;
    }

    // A game of two, seeded, through its first roll, a held die, a tip, the
    // card game, "Weiter", the bonus die and a drawn entry: after each step
    // every text the main window shows or tells screen readers, and each
    // message box on the way; then the end's words and the warning of a
    // damaged list.
    static QStringList Spielverlauf(Fenster& f)
    {
        QStringList texte;
        QTimer boxen;
        QObject::connect(&boxen, &QTimer::timeout, [&texte] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte << QStringLiteral("box: ") + box->text();
                box->defaultButton()->click();
            }
        });
        boxen.start(1);
        SetzeZufallsStart(3);
        FrmNeuesSpiel = &f.neuesSpiel;
        QTimer::singleShot(0, &f.neuesSpiel, [&f] {
            QTest::mouseClick(f.neuesSpiel.SpEdAnzahl->KnopfHoch(), Qt::LeftButton);
            f.neuesSpiel.findChild<QLineEdit*>(QStringLiteral("EdSp1"))->setText(QStringLiteral("Anna"));
            f.neuesSpiel.findChild<QLineEdit*>(QStringLiteral("EdSp2"))->setText(QStringLiteral("Bert"));
            QTest::mouseClick(f.neuesSpiel.BtnSpielStarten, Qt::LeftButton);
        });
        f.haupt.NeuesSpiel1Click();
        FrmNeuesSpiel = nullptr;
        f.haupt.WurfPauseMs = 0;
        TFrmMain& h = f.haupt;
        const std::function<void()> schritte[] = {
            [] {},
            [&h] { h.BtnWuerfeln->click(); },
            [&h] { h.KlickeWuerfel(1); },
            [&h] { h.Tipp1Click(); },
            [&h] {
                h.BtnWuerfeln->click();
                h.BtnWuerfeln->click();
            },
            [&h] { h.La17und4->Klicke(); },
            [&h] { h.BtnWuerfeln->click(); },
            [&h] {
                h.BtnWuerfeln->click();
                h.LaBonusWuerfel->Klicke();
            },
            [&h] {
                h.BtnWuerfeln->click();
                h.LaZufallszahl->Klicke();
            },
        };
        for (const auto& schritt : schritte) {
            schritt();
            texte << Texte(&h, true);
        }
        texte << QStringLiteral("end: ") + TVorleser::Endansage(h.Spieler.data(), 2, QString());

        QTemporaryDir kaputt;
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(kaputt.path());
        QFile liste(QStringLiteral("score.dat"));
        if (liste.open(QIODevice::WriteOnly))
            liste.write(QByteArray(204, 'x'));
        liste.close();
        THighscore hs{};
        LoadHighscore(&hs);
        QDir::setCurrent(vorher);
        QCoreApplication::processEvents();
        return texte;
    }

    static QList<QImage> Bilder(Fenster& f)
    {
        QList<QImage> bilder;
        for (QWidget* w : f.alle())
            bilder << w->grab().toImage();
        return bilder;
    }

private slots:
    void initTestCase()
    {
        InstalliereSchriften();
        InstalliereMeldungsDialog();
        InstalliereMeldungsUebersetzung();
        // The main window reads its dice, the list its file, in the working folder.
        QVERIFY(ordner.isValid());
        for (int i = 0; i < C_ANZAHL_BILDER; ++i) {
            const QString name = QString::number(i) + QStringLiteral(".bmp");
            QVERIFY(QFile::copy(QStringLiteral(WURFOLINO_QUELLEN "/dice/") + name, ordner.filePath(name)));
        }
        startOrdner = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner.path()));
        THighscore hs{};
        TrageHighscoreEin(&hs, "Anna", 412);
        SaveHighscore(&hs);

        // The source texts, with no translation installed at all.
        SetzeUmgebung({});
        QCOMPARE(InstalliereUebersetzung(QStringLiteral("wurfolino")), QString());
        Fenster f;
        deutsch = AlleTexte(f);
        deutscheBilder = Bilder(f);
        QVERIFY(deutsch.contains(QStringLiteral("FrmNeuesSpiel title: Neues Spiel starten:")));
    }

    void cleanupTestCase()
    {
        SetzeUmgebung({QStringLiteral("de")});
        InstalliereUebersetzung(QStringLiteral("wurfolino"));
        QDir::setCurrent(startOrdner);
    }

    void gewuenschteSprache_data()
    {
        QTest::addColumn<QStringList>("umgebung"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QString>("sprache");
        QTest::newRow("nothing set") << QStringList{} << QString();
        QTest::newRow("LANG English") << QStringList{"", "", "", "en_US.UTF-8"} << "en";
        QTest::newRow("LANG German") << QStringList{"", "", "", "de_DE.UTF-8"} << "de";
        QTest::newRow("LANG C") << QStringList{"", "", "", "C.UTF-8"} << QString();
        QTest::newRow("LANG POSIX") << QStringList{"", "", "", "POSIX"} << QString();
        QTest::newRow("upper case") << QStringList{"", "", "", "EN_us"} << "en";
        QTest::newRow("territory, codeset, modifier") << QStringList{"", "en_IE.UTF-8@euro", "", ""} << "en";
        QTest::newRow("LANGUAGE before LANG") << QStringList{"en_GB:de", "", "", "de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE's first entry only") << QStringList{"de:en", "", "", "en_US.UTF-8"} << "de";
        QTest::newRow("LANGUAGE under the C locale") << QStringList{"en", "", "", "C"} << "en";
        QTest::newRow("LANGUAGE without a first entry") << QStringList{":en", "", "", "de_DE"} << "de";
        QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"", "de_AT", "en_US", "en_US"} << "de";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"", "", "en_US", "de_DE"} << "en";
    }

    void gewuenschteSprache()
    {
        QFETCH(QStringList, umgebung);
        QFETCH(QString, sprache);
        SetzeUmgebung(umgebung);
        QCOMPARE(GewuenschteSprache(), sprache);
    }

    // German stays the source: every text and every pixel as without a translation.
    void deutschWieOhneUebersetzung_data()
    {
        QTest::addColumn<QStringList>("umgebung");
        QTest::newRow("nothing set") << QStringList{};
        QTest::newRow("German") << QStringList{"", "", "", "de_DE.UTF-8"};
        QTest::newRow("French") << QStringList{"", "", "", "fr_FR.UTF-8"};
        QTest::newRow("C") << QStringList{"", "", "", "C.UTF-8"};
        QTest::newRow("LANGUAGE German before English") << QStringList{"de:en", "", "", "en_US.UTF-8"};
    }

    void deutschWieOhneUebersetzung()
    {
        QFETCH(QStringList, umgebung);
        SetzeUmgebung(umgebung);
        QCOMPARE(InstalliereUebersetzung(QStringLiteral("wurfolino")), QString());
        Fenster f;
        QCOMPARE(AlleTexte(f), deutsch);
        const QList<QImage> bilder = Bilder(f);
        for (int i = 0; i < bilder.size(); ++i)
            QVERIFY2(bilder[i] == deutscheBilder[i], qPrintable(f.alle()[i]->objectName()));
    }

    void englischOhneDeutschesWort_data()
    {
        QTest::addColumn<QStringList>("umgebung");
        QTest::newRow("LANGUAGE") << QStringList{"en", "", "", "de_DE.UTF-8"};
        QTest::newRow("LANG") << QStringList{"", "", "", "en_US.UTF-8"};
    }

    void englischOhneDeutschesWort()
    {
        QFETCH(QStringList, umgebung);
        SetzeUmgebung(umgebung);
        QCOMPARE(InstalliereUebersetzung(QStringLiteral("wurfolino")), QStringLiteral("en"));
        Fenster f;
        const QStringList englisch = AlleTexte(f);
        QCOMPARE(DeutscheWoerter(englisch), QStringList());
        // The same objects speak, each in English.
        QCOMPARE(englisch.size(), deutsch.size());
        QVERIFY(englisch.contains(QStringLiteral("FrmNeuesSpiel title: Start a new game:")));
        QVERIFY(englisch.contains(QStringLiteral("TxRegeln paragraph: RULES")));
        QVERIFY(englisch.contains(QStringLiteral("question: &Yes")));
        // The game's own lines, its screen readers' and its messages.
        for (const char* text : {"LaSpieler text: Next player...", "BtnWuerfeln text: Next", "ImWuerfel1 name: Die 1: 6, held",
                                 "box: You went over 21 and get no points!",
                                 "LaSpieler name: Bonus die activated: one more roll. Tries: 3. Bert's turn!"})
            QVERIFY2(englisch.contains(QString::fromUtf8(text)), text);
        QVERIFY(englisch.contains(
            QStringLiteral("box: LoadHighscore() - Invalid checksum in the high score file: 'score.dat' !!!\n"
                           "An empty high score list is made...")));
        // The list's file is the same in either language: only its reading differs.
        QVERIFY(englisch.contains(QStringLiteral("LiHighscore line: 2. empty")));
        SetzeUmgebung({QStringLiteral("de")});
        QCOMPARE(InstalliereUebersetzung(QStringLiteral("wurfolino")), QString());
    }

    // The check of German words finds the German texts: it can fail.
    void deutschWirdGefunden()
    {
        const QStringList gefunden = DeutscheWoerter(deutsch);
        QVERIFY(gefunden.contains(QStringLiteral("FrmNeuesSpiel title: Neues Spiel starten:")));
        QVERIFY(gefunden.contains(QStringLiteral("LiHighscore line: 2. leer")));
        QVERIFY(gefunden.contains(QStringLiteral("LaSpieler text: Nächster Spieler...")));
        QVERIFY(gefunden.contains(QStringLiteral("box: Sie haben überboten und bekommen keine Punkte!")));
        QVERIFY(gefunden.size() > deutsch.size() / 2);
    }
};

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    TestSprache test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sprache.moc"

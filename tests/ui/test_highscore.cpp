// The highscore dialog: its two columns from "score.dat", read afresh at every
// showing, the file's warnings before the list, and how the dialog closes.
#include "farbwerte.h"
#include "highscore.h"
#include "meldung.h"
#include "plattform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The rules speak Windows-1252; the test is written in UTF-8.
std::string ansi(const char* utf8)
{
    return NachAnsi(QString::fromUtf8(utf8));
}

const std::string C_OEFFNEN = ansi("LoadHighscore() - Fehler beim Öffnen der Highscore-Datei: 'score.dat' !!!\n"
                                   "Eine leere Highscoreliste wird erzeugt...");
const std::string C_CHECKSUMME = ansi("LoadHighscore() - Ungültige Checksumme in Highscore-Datei: 'score.dat' !!!\n"
                                      "Eine leere Highscoreliste wird erzeugt...");

// Writes the table as it stands, in this order, without offering it entry by entry.
void SpeichereTabelle(const std::vector<std::pair<const char*, std::int32_t>>& eintraege)
{
    THighscore hs{};
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const std::string name = ansi(eintraege[i].first);
        std::strncpy(hs.Namen[i], name.c_str(), C_HIGHSCORE_NAMENSFELD - 1);
        hs.Punktzahlen[i] = eintraege[i].second;
    }
    SaveHighscore(&hs);
}

// The ten lines of a column; each line ends with a line break.
QStringList Zeilen(const QLabel* label)
{
    QStringList zeilen = label->text().split(QLatin1Char('\n'));
    if (zeilen.size() != C_HIGHSCORE_PLAETZE + 1 || !zeilen.last().isEmpty())
        return {QStringLiteral("not ten lines: ") + label->text()};
    zeilen.removeLast();
    return zeilen;
}

QStringList LeereListe()
{
    QStringList zeilen;
    for (int r = 1; r <= C_HIGHSCORE_PLAETZE; ++r)
        zeilen << QStringLiteral("%1. .................").arg(r, 2);
    return zeilen;
}

} // namespace

class TestHighscore : public QObject {
    Q_OBJECT

    // What the dialog looked like when a warning came.
    struct Meldung {
        std::string text;
        MeldungsArt art;
        bool dialogSichtbar;
        QString liste;
    };

    QString startOrdner;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<TFrmHighscore> dialog;
    std::vector<Meldung> meldungen;

    // Shows the dialog modally, lets check() look at it and presses OK.
    int ZeigeModal(const std::function<void()>& check = {})
    {
        QTimer::singleShot(0, dialog.get(), [this, check] {
            if (check)
                check();
            dialog->BtnOk->click();
        });
        return dialog->exec();
    }

private slots:
    void initTestCase()
    {
        startOrdner = QDir::currentPath();
        InstalliereSchriften();
    }

    void init()
    {
        // Each case in a folder of its own: "score.dat" lives in the working directory.
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        QVERIFY(QDir::setCurrent(ordner->path()));
        meldungen.clear();
        SetzeMeldungsFunktion([this](const std::string& text, MeldungsArt art, Knoepfe) {
            meldungen.push_back({text, art, dialog && dialog->isVisible(),
                                 dialog ? dialog->LaHighscore->text() : QString()});
            return Antwort::Ok;
        });
        dialog = std::make_unique<TFrmHighscore>();
    }

    void cleanup()
    {
        dialog.reset();
        SetzeMeldungsFunktion({});
        QVERIFY(QDir::setCurrent(startOrdner));
        ordner.reset();
    }

    void fenster()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Highscore"));
        QCOMPARE(dialog->size(), QSize(483, 472));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog->LaHighscoreTitel->text(), QStringLiteral("Die 10 Besten..."));
        QCOMPARE(dialog->LaHighscoreTitel->font().family(), QStringLiteral("Impact"));
        QCOMPARE(dialog->LaHighscoreTitel->font().pixelSize(), 37);
        QCOMPARE(dialog->LaHighscoreTitel->Schriftfarbe(), QColor(0, 0, 128));
        // The title stays whole and centred, whatever width its font gives it.
        QCOMPARE(dialog->LaHighscoreTitel->size(), dialog->LaHighscoreTitel->sizeHint());
        QVERIFY(qAbs(dialog->LaHighscoreTitel->geometry().center().x() - 241) <= 1);
        QVERIFY(dialog->BtnOk->isDefault());
        QCOMPARE(dialog->BtnOk->geometry(), QRect(181, 424, 121, 33));
    }

    void spaltenStehenNebeneinander()
    {
        // Same font and the same top: line r of the scores stands beside line r of the names.
        KlickLabel* namen = dialog->LaHighscore;
        KlickLabel* punkte = dialog->LaPunkte;
        QCOMPARE(namen->geometry(), QRect(56, 112, 273, 265));
        QCOMPARE(punkte->geometry(), QRect(336, 112, 89, 265));
        QCOMPARE(namen->font(), punkte->font());
        QCOMPARE(namen->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(namen->font().pixelSize(), 21);
        QVERIFY(namen->font().bold());
        for (KlickLabel* spalte : {namen, punkte}) {
            QCOMPARE(spalte->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(spalte->Schriftfarbe(), QColor(0, 128, 0));
            QCOMPARE(spalte->textFormat(), Qt::PlainText);
            QCOMPARE(spalte->margin(), 0);
            QVERIFY(!spalte->autoFillBackground());
        }
        // Ten lines of 21 characters and their line breaks fit the fixed size.
        const QFontMetrics fm(namen->font());
        QVERIFY(fm.horizontalAdvance(QString(21, QLatin1Char('.'))) <= namen->width());
        QVERIFY(fm.lineSpacing() * C_HIGHSCORE_PLAETZE <= namen->height());
    }

    void zeilenDerListe()
    {
        SpeichereTabelle({
            {"Anna", 1234},
            {"Maximilian Groß", 987},   // 15 characters: no dot of its own
            {"<b>Fett</b>", 650},       // markup is shown as typed
            {"Jürgen", 543},
            {"", 0},
            {"Fünf Freunde", 321},
            {"Xaver", 210},
            {"Zoë", 99},
            {"Neun", 12},
            {"Zehn", -45},              // a negative total keeps its sign
        });
        const QStringList namen = {
            U(" 1. Anna............."),
            U(" 2. Maximilian Groß.."),
            U(" 3. <b>Fett</b>......"),
            U(" 4. Jürgen..........."),
            U(" 5. ................."),
            U(" 6. Fünf Freunde....."),
            U(" 7. Xaver............"),
            U(" 8. Zoë.............."),
            U(" 9. Neun............."),
            U("10. Zehn............."),
        };
        const QStringList punkte = {"1234", "987", "650", "543", "0", "321", "210", "99", "12", "-45"};

        dialog->show();
        QVERIFY(meldungen.empty());
        QCOMPARE(Zeilen(dialog->LaHighscore), namen);
        QCOMPARE(Zeilen(dialog->LaPunkte), punkte);
        for (const QString& zeile : namen)
            QCOMPARE(zeile.size(), 21);
    }

    // A file with a valid checksum and a line feed in a name: the names stay
    // beside their scores, and the file keeps its bytes.
    void steuerzeichenImNamen()
    {
        SpeichereTabelle({{"An\nna", 300}, {"Bert", 200}});
        QFile datei(QStringLiteral("score.dat"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();

        dialog->show();
        QVERIFY(meldungen.empty());
        QCOMPARE(Zeilen(dialog->LaHighscore).mid(0, 3),
                 (QStringList{U(" 1. An?na............"), U(" 2. Bert............."), U(" 3. .................")}));
        QCOMPARE(Zeilen(dialog->LaPunkte).mid(0, 3), (QStringList{"300", "200", "0"}));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
    }

    void formatRang_data()
    {
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << " 1";
        QTest::newRow("9") << 9 << " 9";
        QTest::newRow("10") << 10 << "10";
    }

    void formatRang()
    {
        QFETCH(int, rang);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TFrmHighscore::FormatRang(rang)), text);
    }

    void formatName_data()
    {
        QTest::addColumn<QByteArray>("feld");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray() << QByteArray("...............");
        QTest::newRow("short") << QByteArray("Anna") << QByteArray("Anna...........");
        QTest::newRow("15 characters") << QByteArray("ABCDEFGHIJKLMNO") << QByteArray("ABCDEFGHIJKLMNO");
        // Only a damaged file leaves a field without its zero byte.
        QTest::newRow("no zero byte") << QByteArray(16, 'Q') << QByteArray(15, 'Q');
        // The bytes after the zero byte carry no meaning.
        QTest::newRow("rest after zero") << QByteArray("Bo\0XYZ", 6) << QByteArray("Bo.............");
        // Control bytes come only from a crafted file and must not break the lines.
        QTest::newRow("line feed") << QByteArray("An\nna") << QByteArray("An?na..........");
        QTest::newRow("CR, tab, DEL") << QByteArray("a\rb\tc\x7f") << QByteArray("a?b?c?.........");
        QTest::newRow("undefined in the code page") << QByteArray("x\x81y") << QByteArray("x?y............");
    }

    void formatName()
    {
        QFETCH(QByteArray, feld);
        QFETCH(QByteArray, text);
        // A field of its own, so that a read past its end is noticed.
        char name[C_HIGHSCORE_NAMENSFELD] = {};
        std::memcpy(name, feld.constData(), std::size_t(feld.size()));
        QCOMPARE(QByteArray::fromStdString(TFrmHighscore::FormatName(name)), text);
    }

    void fehlendeDatei()
    {
        // A list from an earlier showing is still on the labels when the warning comes.
        SpeichereTabelle({{"Anna", 100}});
        dialog->show();
        dialog->accept();
        QVERIFY(QFile::remove(QStringLiteral("score.dat")));

        QCOMPARE(ZeigeModal(), int(QDialog::Accepted));
        QCOMPARE(meldungen.size(), std::size_t(1));
        QCOMPARE(meldungen[0].text, C_OEFFNEN);
        QCOMPARE(meldungen[0].art, MeldungsArt::Warnung);
        QVERIFY(!meldungen[0].dialogSichtbar);
        QVERIFY(meldungen[0].liste.startsWith(QStringLiteral(" 1. Anna")));
        QCOMPARE(Zeilen(dialog->LaHighscore), LeereListe());
        QCOMPARE(Zeilen(dialog->LaPunkte), QStringList(C_HIGHSCORE_PLAETZE, QStringLiteral("0")));
        // Showing the list creates no file.
        QVERIFY(!QFile::exists(QStringLiteral("score.dat")));
    }

    void beschaedigteDatei()
    {
        SpeichereTabelle({{"Anna", 100}, {"Bernd", 50}});
        QFile datei(QStringLiteral("score.dat"));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QByteArray inhalt = datei.readAll();
        QCOMPARE(inhalt.size(), C_HIGHSCORE_DATEIGROESSE);
        inhalt[1] = char(inhalt[1] ^ 0x01);
        QVERIFY(datei.seek(0));
        QCOMPARE(datei.write(inhalt), qint64(inhalt.size()));
        datei.close();

        dialog->show();
        QCOMPARE(meldungen.size(), std::size_t(1));
        QCOMPARE(meldungen[0].text, C_CHECKSUMME);
        QVERIFY(!meldungen[0].dialogSichtbar);
        QCOMPARE(Zeilen(dialog->LaHighscore), LeereListe());
        QCOMPARE(Zeilen(dialog->LaPunkte), QStringList(C_HIGHSCORE_PLAETZE, QStringLiteral("0")));
    }

    void jedeAnzeigeLiestDieDatei()
    {
        SpeichereTabelle({{"Anna", 100}});
        QString erste;
        ZeigeModal([&] { erste = Zeilen(dialog->LaHighscore).value(0); });
        QCOMPARE(erste, QStringLiteral(" 1. Anna............."));

        SpeichereTabelle({{"Bernd", 200}, {"Anna", 100}});
        QStringList zweite;
        QStringList punkte;
        ZeigeModal([&] {
            zweite = Zeilen(dialog->LaHighscore);
            punkte = Zeilen(dialog->LaPunkte);
        });
        QCOMPARE(zweite.value(0), QStringLiteral(" 1. Bernd............"));
        QCOMPARE(zweite.value(1), QStringLiteral(" 2. Anna............."));
        QCOMPARE(punkte.mid(0, 3), QStringList({"200", "100", "0"}));
        QVERIFY(meldungen.empty());
    }

    void schliessen_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("offen");
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << false;
    }

    void schliessen()
    {
        QFETCH(int, taste);
        QFETCH(bool, offen);
        SpeichereTabelle({});
        bool nochOffen = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            QTest::keyClick(dialog.get(), Qt::Key(taste));
            nochOffen = dialog->isVisible();
            // The close box ends what a key left open.
            if (nochOffen)
                dialog->close();
        });
        const int ergebnis = dialog->exec();
        QCOMPARE(nochOffen, offen);
        QCOMPARE(ergebnis, offen ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(TestHighscore)
#include "test_highscore.moc"

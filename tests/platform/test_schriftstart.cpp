// The fonts as the game starts them: fontconfig's search begun before the
// application exists. The layouts' names must then reach the free fonts
// through fontconfig's further family names, with no substitute needed.
#include "plattform.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QtTest>

class TestSchriftstart : public QObject {
    Q_OBJECT

private slots:
    void layoutNamenTreffenDieFreienSchriften_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QString>("schnitt");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << "Liberation Sans" << "Regular";
        QTest::newRow("MS Sans Serif fett") << "MS Sans Serif" << true << "Liberation Sans" << "Bold";
        QTest::newRow("Arial fett") << "Arial" << true << "Liberation Sans" << "Bold";
        QTest::newRow("Courier New fett") << "Courier New" << true << "Liberation Mono" << "Bold";
        QTest::newRow("Century Gothic fett") << "Century Gothic" << true << "URW Gothic" << "Demi";
        QTest::newRow("Impact") << "Impact" << true << "Roboto Condensed" << "Bold";
    }

    void layoutNamenTreffenDieFreienSchriften()
    {
        QFETCH(QString, name);
        QFETCH(bool, fett);
        QFETCH(QString, familie);
        QFETCH(QString, schnitt);
        QVERIFY2(QFont::substitutes(name).isEmpty(), "found through fontconfig, not a substitute");
        QFont schrift(name);
        schrift.setPixelSize(16);
        schrift.setBold(fett);
        const QFontInfo info(schrift);
        // Qt names the foundry where a family comes from several.
        QCOMPARE(info.family().section(QStringLiteral(" ["), 0, 0), familie);
        QCOMPARE(info.styleName(), schnitt);
    }
};

int main(int argc, char** argv)
{
    StarteSchriftsuche();
    QApplication app(argc, argv);
    InstalliereSchriften();
    TestSchriftstart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_schriftstart.moc"

#include "test_spiel_tisch.h"
class TestSpielende : public SpielTisch {
    Q_OBJECT
private slots:
    void initTestCase() { InstalliereSchriften(); }
};
QTEST_MAIN(TestSpielende)
#include "test_spielende.moc"

#include "neuesspiel.h"

#include "plattform.h"
#include "ressourcen.h"
#include "spinbutton.h"
#include "zeilenzugang.h"
#include "zugangsfabrik.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QValidator>

TFrmNeuesSpiel* FrmNeuesSpiel = nullptr;

namespace {

// Keeps a name field to what a player record can hold: printable characters
// of Windows-1252, at most a given number of them. Refused characters are
// dropped from whatever arrives, typed, pasted or dropped, so a mixed text
// keeps its good characters. The limit is enforced here, after the filter,
// rather than by the field's own maximum length, which would cut a pasted
// text before the refused characters are taken out of it.
class NamensPruefer : public QValidator {
public:
    NamensPruefer(int laenge, QObject* parent)
        : QValidator(parent)
        , m_laenge(laenge)
    {
    }

    State validate(QString& text, int& pos) const override
    {
        QString gut;
        gut.reserve(text.size());
        int neuePos = pos;
        for (int i = 0; i < text.size(); ++i) {
            const QChar zeichen = text.at(i);
            if (zeichen.isPrint() && IstAnsiDarstellbar(zeichen))
                gut.append(zeichen);
            else if (i < pos)
                --neuePos;
        }
        // New text ends at the cursor; what does not fit is cut from its end,
        // as a full field drops the rest of a paste.
        const qsizetype zuviel = gut.size() - m_laenge;
        if (zuviel > 0) {
            const qsizetype ab = qMax<qsizetype>(0, neuePos - zuviel);
            gut.remove(ab, neuePos - ab);
            neuePos = int(ab);
            if (gut.size() > m_laenge)
                gut.truncate(m_laenge);
        }
        text = gut;
        pos = qMin(neuePos, int(text.size()));
        return Acceptable;
    }

private:
    int m_laenge;
};

// The name fields (EdSp1 to EdSp6) are read whole by screen readers; see
// ErstelleZeilenZugang. Chosen by name, which the form gives each field as
// it creates it, before anything asks for its interface.
QAccessibleInterface* NamensFeldZugang(const QString&, QObject* objekt)
{
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr || !feld->objectName().startsWith(QLatin1String("EdSp")))
        return nullptr;
    return ErstelleZeilenZugang(feld);
}

} // namespace

TFrmNeuesSpiel::TFrmNeuesSpiel(QWidget* parent)
    : FesterDialog(parent)
{
    MeldeZugangsfabrikAn(NamensFeldZugang);
    BaueFensterAuf(this);

    Fixiere(size());

    // The count sits on the button highlight colour of the desktop.
    LaAnzahl->setBackgroundRole(QPalette::Light);
    LaAnzahl->setAutoFillBackground(true);

    connect(SpEdAnzahl, &TCSpinButton::upClick, this, &TFrmNeuesSpiel::SpEdAnzahlUpClick);
    connect(SpEdAnzahl, &TCSpinButton::downClick, this, &TFrmNeuesSpiel::SpEdAnzahlDownClick);
    connect(BtnSpielStarten, &QPushButton::clicked, this, &TFrmNeuesSpiel::BtnSpielStartenClick);

    FormCreate();
}

TFrmNeuesSpiel::~TFrmNeuesSpiel() = default;

QLineEdit* TFrmNeuesSpiel::NamensFeld(int nummer) const
{
    return FindeControl<QLineEdit>(this, QStringLiteral("EdSp") + QString::number(nummer));
}

QCheckBox* TFrmNeuesSpiel::ComputerKaestchen(int nummer) const
{
    return FindeControl<QCheckBox>(this, QStringLiteral("ChkComputer") + QString::number(nummer));
}

QComboBox* TFrmNeuesSpiel::StufenBox(int nummer) const
{
    return FindeControl<QComboBox>(this, QStringLiteral("CbStufe") + QString::number(nummer));
}

// The name a computer seat starts with.
static QString ComputerName(int nummer)
{
    return TFrmNeuesSpiel::tr("Computer %1").arg(nummer);
}

void TFrmNeuesSpiel::ComputerGewaehlt(int nummer, bool computer)
{
    // A computer seat gets a name at once; the players may change it. Its
    // unchanged name goes again when the seat is a person's once more.
    QLineEdit* feld = NamensFeld(nummer);
    if (computer && feld->text().isEmpty())
        feld->setText(ComputerName(nummer));
    else if (!computer && feld->text() == ComputerName(nummer))
        feld->clear();
}

void TFrmNeuesSpiel::FormCreate()
{
    for (int n = 1; n <= C_MAX_SPIELER; ++n) {
        QLineEdit* feld = NamensFeld(n);
        feld->setValidator(new NamensPruefer(C_MAX_NAMENSLAENGE, feld));
        WaehleNachDemFokus(feld);
        // Named by its label, not by the group box around all six.
        auto* label = FindeControl<QLabel>(this, QStringLiteral("LaSp") + QString::number(n));
        label->setBuddy(feld);
        feld->setAccessibleName(label->text().remove(QLatin1Char(':')));
        // The box shows no text of its own: the column's heading says it.
        QCheckBox* computer = ComputerKaestchen(n);
        computer->setAccessibleName(tr("Spieler %1: Computer").arg(n));
        computer->setToolTip(tr("Den Platz von Spieler %1 spielt der Computer").arg(n));
        computer->setFocusPolicy(Qt::TabFocus);
        connect(computer, &QCheckBox::toggled, this, [this, n](bool an) { ComputerGewaehlt(n, an); });
        // The level, weakest first as the box lists it; a seat starts at the strongest.
        QComboBox* stufe = StufenBox(n);
        stufe->addItem(tr("Anfänger"), int(TStufe::Anfaenger));
        stufe->addItem(tr("Fortgeschritten"), int(TStufe::Fortgeschritten));
        stufe->addItem(tr("Meister"), int(TStufe::Meister));
        stufe->setAccessibleName(tr("Stärke Spieler %1").arg(n));
        // On this desktop a reader names a combo box by the label that is
        // its buddy, and then says neither its own name nor its value: the
        // hidden label says both, while the column's heading shows them.
        auto* name = new QLabel(stufe->parentWidget());
        name->setObjectName(QStringLiteral("LaStufe") + QString::number(n));
        name->setBuddy(stufe);
        name->hide();
        const auto benenne = [name, n, stufe] {
            name->setText(tr("Stärke Spieler %1: %2").arg(n).arg(stufe->currentText()));
        };
        connect(stufe, &QComboBox::currentTextChanged, name, benenne);
        stufe->setCurrentIndex(2);
        benenne();
        stufe->setFocusPolicy(Qt::TabFocus);
        stufe->setEnabled(false);
        connect(computer, &QCheckBox::toggled, this, [this, n] { ZeigeAnzahl(AnzahlSpieler); });
    }
    SpEdAnzahl->KnopfHoch()->setAccessibleName(tr("Mehr Spieler"));
    SpEdAnzahl->KnopfRunter()->setAccessibleName(tr("Weniger Spieler"));
    // The arrows come last, after the names and the start button.
    QWidget::setTabOrder(BtnSpielStarten, SpEdAnzahl->KnopfHoch());
    QWidget::setTabOrder(SpEdAnzahl->KnopfHoch(), SpEdAnzahl->KnopfRunter());
}

void TFrmNeuesSpiel::showEvent(QShowEvent* ereignis)
{
    // Spontaneous show events come from the desktop (restoring the window),
    // not from a new showing.
    if (!ereignis->spontaneous()) {
        FormShow();
        // Every showing starts in the first name field, the first tab stop.
        EdSp1->setFocus(Qt::TabFocusReason);
    }
    FesterDialog::showEvent(ereignis);
}

void TFrmNeuesSpiel::FormShow()
{
    AnzahlSpieler = 1;
    LaAnzahl->setText(QStringLiteral("1"));
    ZeigeAnzahl(1);
}

void TFrmNeuesSpiel::SpEdAnzahlUpClick()
{
    if (AnzahlSpieler >= C_MAX_SPIELER)
        AnzahlSpieler = C_MAX_SPIELER;
    else
        ++AnzahlSpieler;
    LaAnzahl->setText(QString::number(AnzahlSpieler));
    ZeigeAnzahl(AnzahlSpieler);
}

void TFrmNeuesSpiel::SpEdAnzahlDownClick()
{
    if (AnzahlSpieler <= 1)
        AnzahlSpieler = 1;
    else
        --AnzahlSpieler;
    LaAnzahl->setText(QString::number(AnzahlSpieler));
    ZeigeAnzahl(AnzahlSpieler);
}

void TFrmNeuesSpiel::ZeigeAnzahl(std::int32_t n)
{
    SpEdAnzahl->SetzeWert(n, 1, C_MAX_SPIELER);
    const QPalette system = QApplication::palette();
    for (int i = 1; i <= C_MAX_SPIELER; ++i) {
        const bool aktiv = i <= n;
        QLineEdit* feld = NamensFeld(i);
        feld->setEnabled(aktiv);
        // A disabled field keeps its text; only its background says it is off.
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, system.color(QPalette::Active, aktiv ? QPalette::Base : QPalette::Button));
        feld->setPalette(p);
        // Greyed by its disabled state; its colour stays.
        FindeControl<QWidget>(this, QStringLiteral("LaSp") + QString::number(i))->setEnabled(aktiv);
        ComputerKaestchen(i)->setEnabled(aktiv);
        // A person's seat has no level to choose.
        StufenBox(i)->setEnabled(aktiv && ComputerKaestchen(i)->isChecked());
    }
}

bool TFrmNeuesSpiel::NamenVollstaendig() const
{
    // Not trimmed: a name of blanks is a name.
    for (int i = 1; i <= AnzahlSpieler; ++i)
        if (NamensFeld(i)->text().isEmpty())
            return false;
    return true;
}

void TFrmNeuesSpiel::BtnSpielStartenClick()
{
    AnzahlSpieler = LaAnzahl->text().toInt();
    // A missing name keeps the dialog open, silently, with the focus where it is.
    if (!NamenVollstaendig())
        return;
    for (int i = 1; i <= AnzahlSpieler; ++i) {
        Spieler[i - 1].Name = NachAnsi(NamensFeld(i)->text());
        Computer[i - 1] = ComputerKaestchen(i)->isChecked();
        Stufen[i - 1] = TStufe(StufenBox(i)->currentData().toInt());
    }
    accept();
}

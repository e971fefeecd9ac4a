/*
 * Records the turns of each seat while a game is played and turns those records into a readable
 * review. A roll or the bonus die opens a turn's record on demand and the entry closes it; Beginne
 * clears everything before a new game. ZeigeSpiele then analyses each record, has Zeilen put it
 * into words, and gives the same lines to two stacked widgets, one that paints them and a list
 * above it. Both need the same font, position and size, or the lines no longer coincide.
 */
#include "analysefenster.h"

#include "leseliste.h"
#include "plattform.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

TFrmSpielanalyse* FrmSpielanalyse = nullptr;

// --- The record --------------------------------------------------------------

void TSpielMitschrift::Beginne()
{
    for (int i = 0; i < C_MAX_SPIELER; ++i)
        m_spiele[std::size_t(i)] = TSpielProtokoll{};
    // Has to be cleared together with the records: a flag left true would make Zug call back() on
    // an empty vector.
    m_offen.fill(false);
}

// Returns the seat's open turn, or appends a new one if the last was closed by an entry. The
// reference points into the vector, so it holds only until the seat's next turn is appended.
TZugProtokoll& TSpielMitschrift::Zug(int spieler)
{
    TSpielProtokoll& spiel = m_spiele[std::size_t(spieler)];
    if (!m_offen[std::size_t(spieler)]) {
        spiel.zuege.emplace_back();
        m_offen[std::size_t(spieler)] = true;
    }
    return spiel.zuege.back();
}

void TSpielMitschrift::Gewuerfelt(int spieler, const THalten& halten, bool haltenErlaubt,
                                  const std::array<std::int32_t, C_ANZAHL_WUERFEL>& wuerfel)
{
    TZugProtokoll& zug = Zug(spieler);
    // haltenErlaubt must be the value from before the roll, since Wuerfle sets it to true. A
    // turn's first roll has no hold, so behalten stays one shorter than wuerfe: behalten[0]
    // belongs to wuerfe[1].
    if (haltenErlaubt)
        zug.behalten.push_back(halten);
    std::array<int, C_ANZAHL_WUERFEL> augen{};
    for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
        augen[std::size_t(n)] = wuerfel[std::size_t(n)];
    zug.wuerfe.push_back(augen);
}

void TSpielMitschrift::BonusGenommen(int spieler)
{
    TZugProtokoll& zug = Zug(spieler);
    // Stores how many rolls came before the bonus die: taken after the third roll, it is 3.
    zug.bonus = int(zug.wuerfe.size());
}

void TSpielMitschrift::Eingetragen(int spieler, int eintrag, int punkte, int summe)
{
    TZugProtokoll& zug = Zug(spieler);
    zug.eintrag = eintrag;
    zug.punkte = punkte;
    m_spiele[std::size_t(spieler)].summe = summe;
    // Closes the turn, so the seat's next roll starts a new record.
    m_offen[std::size_t(spieler)] = false;
}

// --- The dialog --------------------------------------------------------------

namespace {

// Points to one decimal in the language's own way.
QString Dezimal(double punkte)
{
    // QString::number writes a dot in every locale; the translation of "," supplies the separator.
    // 12.34 becomes "12.3", then "12,3" where the comma is kept.
    return QString::number(punkte, 'f', 1).replace(QLatin1Char('.'), TFrmSpielanalyse::tr(","));
}

QString Augen(const std::array<int, C_ANZAHL_WUERFEL>& wuerfel)
{
    QStringList teile;
    for (int a : wuerfel)
        teile << QString::number(a);
    return teile.join(QStringLiteral(", "));
}

QString EintragsName(int eintrag)
{
    // The card's caption as the window shows it, in the window's language.
    const QByteArray quelle = AusAnsi(Eintraege[std::size_t(eintrag)].Beschriftung).toUtf8();
    // The lookup key is the UTF-8 source text within the main form's context. Without a
    // translation, translate returns the source text itself.
    QString name = QCoreApplication::translate("FrmMainLayout", quelle.constData());
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// A decision as a player would say it: "4er Pasch eintragen", "5, 5 behalten
// und würfeln".
QString WasGetan(const TComputerZug& zug, const std::array<int, C_ANZAHL_WUERFEL>& wuerfel, bool bonusVerschenkt)
{
    if (zug.art == TComputerZug::Art::Eintragen) {
        const QString eintragen = TFrmSpielanalyse::tr("%1 eintragen").arg(EintragsName(zug.eintrag));
        return bonusVerschenkt ? TFrmSpielanalyse::tr("den Bonuswürfel nehmen und %1").arg(eintragen) : eintragen;
    }
    QStringList behalten;
    for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
        if (zug.behalten[std::size_t(n)])
            behalten << QString::number(wuerfel[std::size_t(n)]);
    // Kept dice are named by value, picked by position: with 5, 2, 5, 1, 3 and the first and third
    // held, this gives "5, 5 behalten und würfeln".
    QString rat = behalten.isEmpty() ? TFrmSpielanalyse::tr("alle Würfel würfeln")
                                     : TFrmSpielanalyse::tr("%1 behalten und würfeln").arg(behalten.join(QStringLiteral(", ")));
    if (zug.art == TComputerZug::Art::BonusWuerfel)
        rat = TFrmSpielanalyse::tr("den Bonuswürfel nehmen, %1").arg(rat);
    return rat;
}

// The lines drawn for the eye, one to a band of the font as the list above
// them has it. Unlike a label it tells a screen reader nothing: the list
// reads the same lines one by one.
class ZeilenBild : public QWidget {
public:
    using QWidget::QWidget;
    // Only schedules a repaint; ZeigeSpiele has to set the size to fit the lines.
    void setZeilen(const QStringList& zeilen)
    {
        m_zeilen = zeilen;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setPen(palette().color(QPalette::WindowText));
        // Line n starts at n times the line spacing, the same measure from which ZeigeSpiele
        // computes the height.
        const int hoehe = fontMetrics().lineSpacing();
        for (int n = 0; n < m_zeilen.size(); ++n)
            maler.drawText(QRect(0, n * hoehe, width(), hoehe), Qt::AlignLeft | Qt::AlignVCenter, m_zeilen.at(n));
    }

private:
    QStringList m_zeilen;
};

} // namespace

QStringList TFrmSpielanalyse::Zeilen(const TPersonenSpiel& spiel, const TSpielAnalyse& analyse)
{
    QStringList zeilen;
    zeilen << tr("%1: %2 Punkte, etwa %3 Punkte verschenkt")
                  .arg(spiel.name)
                  .arg(spiel.protokoll.summe)
                  .arg(Dezimal(analyse.verlust));
    for (std::size_t z = 0; z < analyse.zuege.size() && z < spiel.protokoll.zuege.size(); ++z) {
        const TZugProtokoll& zug = spiel.protokoll.zuege[z];
        const double verlust = analyse.zuege[z].verlust;
        const QString eintrag = tr("%1: %2").arg(EintragsName(zug.eintrag)).arg(zug.punkte);
        // Below 0.05 the loss would round to "0,0", so 0.04 reads as nothing lost, while 0.06
        // shows as 0,1.
        zeilen << (verlust < 0.05 ? tr("Zug %1: %2, nichts verschenkt").arg(z + 1).arg(eintrag)
                                  : tr("Zug %1: %2, %3 Punkte verschenkt").arg(z + 1).arg(eintrag, Dezimal(verlust)));
    }
    const auto teuerste = TeuersteEntscheidungen(analyse, 3);
    if (teuerste.empty()) {
        zeilen << tr("Keine Entscheidung hat Punkte gekostet.");
        return zeilen;
    }
    zeilen << tr("Die teuersten Entscheidungen:");
    // z is the turn and e the decision within it, both counted from 0; z = 3 is shown as "Zug 4".
    for (const auto& [z, e] : teuerste) {
        const TEntscheidung& d = analyse.zuege[std::size_t(z)].entscheidungen[std::size_t(e)];
        zeilen << tr("Zug %1, %2. Wurf %3: %4; der Computer hätte: %5; etwa %6 Punkte")
                      .arg(z + 1)
                      .arg(d.wurf)
                      .arg(Augen(d.wuerfel), WasGetan(d.getan, d.wuerfel, d.bonusVerschenkt),
                           WasGetan(d.besser, d.wuerfel, false), Dezimal(d.verlust));
    }
    return zeilen;
}

TFrmSpielanalyse::TFrmSpielanalyse(QWidget* parent)
    : FesterDialog(parent)
{
    setObjectName(QStringLiteral("FrmSpielanalyse"));
    setWindowTitle(tr("Spielanalyse"));
    auto* spalte = new QVBoxLayout(this);
    auto* ueberschrift = new QLabel(tr("Was jede Entscheidung gegen das Spiel des Meisters gekostet hat:"), this);
    ueberschrift->setObjectName(QStringLiteral("LaSpielanalyseTitel"));
    spalte->addWidget(ueberschrift);

    m_flaeche = new QScrollArea(this);
    // Keeps the scroll area out of the Tab order, which runs from the list to OK.
    m_flaeche->setFocusPolicy(Qt::NoFocus);
    auto* innen = new QWidget;
    // Siblings stack in order of creation, so the picture must be made before the list that lies
    // over it.
    m_text = new ZeilenBild(innen);
    m_text->setObjectName(QStringLiteral("ImSpielanalyse"));
    m_text->move(4, 2);
    // The list lies over the text, line on line.
    m_liste = new LeseListe(innen);
    m_liste->setObjectName(QStringLiteral("LiSpielanalyse"));
    m_liste->setAccessibleName(tr("Spielanalyse"));
    m_liste->move(4, 2);
    m_flaeche->setWidget(innen);
    // ZeigeSpiele sizes the content itself; lines wider than the view then scroll instead of being
    // cut to its width.
    m_flaeche->setWidgetResizable(false);
    spalte->addWidget(m_flaeche, 1);
    connect(m_liste, &LeseListe::zeileGewechselt, this, [this](int n) {
        const QRect band = m_liste->ZeilenRechteck(n).translated(m_liste->pos());
        // The x given is near the line's left edge, so a long line scrolls to its beginning and
        // not to its middle. For a band at x = 4 that is 760 wide, it is 383 - 380 + 4 = 7. The
        // vertical margin of one band keeps the neighbouring lines in view.
        m_flaeche->ensureVisible(band.center().x() - band.width() / 2 + 4, band.center().y(), 0, band.height());
    });

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    spalte->addWidget(m_ok, 0, Qt::AlignHCenter);
    QWidget::setTabOrder(m_liste, m_ok);
    Fixiere(QSize(800, 460));
}

void TFrmSpielanalyse::ZeigeSpiele(const std::vector<TPersonenSpiel>& spiele)
{
    QStringList zeilen;
    for (const TPersonenSpiel& spiel : spiele)
        zeilen << Zeilen(spiel, AnalysiereSpiel(spiel.protokoll));
    // The header knows m_text only as a QWidget because ZeilenBild is local to this file; the
    // constructor creates nothing else there, so the cast holds.
    static_cast<ZeilenBild*>(m_text)->setZeilen(zeilen);
    m_liste->setFont(m_text->font());
    m_liste->setZeilen(zeilen);
    // 760 is the least width; the widest line plus 8 pixels can raise it. A line of 900 gives 908,
    // and the content widget becomes 916 with its margin of 4 on each side.
    int breite = 760;
    for (const QString& zeile : zeilen)
        breite = std::max(breite, m_text->fontMetrics().horizontalAdvance(zeile) + 8);
    const int hoehe = m_liste->fontMetrics().lineSpacing() * int(zeilen.size());
    m_liste->resize(breite, hoehe);
    m_text->resize(m_liste->size());
    m_flaeche->widget()->resize(m_liste->width() + 8, hoehe + 4);
    // Comes after the resizing, because a change of line scrolls the area and that needs the final
    // sizes.
    m_liste->ZeigeZeile(0);
}

void TFrmSpielanalyse::setVisible(bool sichtbar)
{
    // Only the step from hidden to shown goes back to the first line; showing an open dialog again
    // leaves the reader's place alone. The focus is set before the dialog appears, so it opens on
    // the list and not on OK.
    if (sichtbar && !isVisible()) {
        m_liste->ZeigeZeile(0);
        m_liste->setFocus(Qt::OtherFocusReason);
    }
    QDialog::setVisible(sichtbar);
}

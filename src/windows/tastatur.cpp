#include "tastatur.h"

#include "berechne.h"
#include "karte.h"
// Not for moc: the form may or may not be generated when moc runs.
#ifndef Q_MOC_RUN
#include "ui_main.h"
#endif

#include <QCheckBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QShortcut>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Where an arrow key leads in a card whose open entries stand in two
// columns, each top to bottom; nowhere (nullptr) past a column's end.
KlickLabel* NaechstesFeld(const QList<KlickLabel*>& links, const QList<KlickLabel*>& rechts, KlickLabel* jetzt,
                          int taste)
{
    const bool inLinks = jetzt && links.contains(jetzt);
    const bool inRechts = jetzt && rechts.contains(jetzt);
    if (!inLinks && !inRechts) {
        // From outside the card: Right into the right column, the others
        // into the left; Up at the bottom, the others at the top.
        const bool nachRechts = (taste == Qt::Key_Right && !rechts.isEmpty()) || links.isEmpty();
        const QList<KlickLabel*>& spalte = nachRechts ? rechts : links;
        if (spalte.isEmpty())
            return nullptr;
        return taste == Qt::Key_Up ? spalte.last() : spalte.first();
    }
    const QList<KlickLabel*>& eigene = inLinks ? links : rechts;
    const qsizetype i = eigene.indexOf(jetzt);
    if (taste == Qt::Key_Up)
        return i > 0 ? eigene[i - 1] : nullptr;
    if (taste == Qt::Key_Down)
        return i + 1 < eigene.size() ? eigene[i + 1] : nullptr;
    if ((taste == Qt::Key_Left) == inLinks)
        return nullptr;
    // Across: the nearest row of the other column, the upper one on a tie.
    KlickLabel* bestes = nullptr;
    for (KlickLabel* l : inLinks ? rechts : links)
        if (!bestes || std::abs(l->y() - jetzt->y()) < std::abs(bestes->y() - jetzt->y()))
            bestes = l;
    return bestes;
}

// The letter a caption is found by: the first of its first word that
// begins with a letter ("3er Pasch" by P), upper case; none for "1er".
QChar Anfangsbuchstabe(const QString& beschriftung)
{
    for (const QString& wort : beschriftung.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (wort[0].isLetter())
            return wort[0].toUpper();
    return QChar();
}

// Keys that mean something else in the window: W rolls, T asks for a tip.
bool TasteBelegt(QChar buchstabe)
{
    return buchstabe == QLatin1Char('W') || buchstabe == QLatin1Char('T');
}

} // namespace

TTastatur::TTastatur(QMainWindow& fenster, Ui::FrmMainLayout& form)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_form(form)
{
    OrdneTabFolge();
    RichteTastenEin();
}

bool TTastatur::VonTastatur(const QWidget* w) const
{
    return m_perTaste || w->hasFocus();
}

void TTastatur::OrdneTabFolge()
{
    // Hold boxes, roll button, what just happened (one of two labels), then
    // the entries in card order: upper block, lower block, right column, the
    // card game, the bonus die. Entries are tab stops only while they can be
    // entered.
    QList<QWidget*> folge;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        folge << WuerfelKaestchen(&m_fenster, n);
    folge << m_form.BtnWuerfeln << m_form.LaSpieler << m_form.LaVersuche;
    QList<QWidget*> ende;
    for (const TEintrag& e : Eintraege)
        (e.Regel == nullptr || e.Regel == Spiele17und4 ? ende : folge) << EintragsLabel(&m_fenster, e);
    if (ende.size() == 2 && ende[0] == m_form.LaBonusWuerfel)
        std::swap(ende[0], ende[1]);
    folge << ende;
    for (QWidget* w : folge)
        if (auto* eintrag = qobject_cast<KlickLabel*>(w); eintrag && eintrag != m_form.LaSpieler
                                                          && eintrag != m_form.LaVersuche)
            m_eintraege << eintrag;
    for (qsizetype i = 0; i + 1 < folge.size(); ++i)
        QWidget::setTabOrder(folge[i], folge[i + 1]);
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        WuerfelKaestchen(&m_fenster, n)->installEventFilter(this);
    m_form.LaSpieler->setFocusPolicy(Qt::TabFocus);
}

bool TTastatur::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter toggles a hold box as Space does, as it presses every other control.
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        auto* kaestchen = qobject_cast<QCheckBox*>(objekt);
        if (kaestchen && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
            if (!taste->isAutoRepeat())
                kaestchen->click();
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TTastatur::RichteTastenEin()
{
    // Window-wide: they work wherever the focus rests here, and not while a
    // dialog or a menu is open. T stays free for other commands.
    const auto taste = [this](QKeySequence folge, auto handlung) {
        connect(new QShortcut(folge, &m_fenster), &QShortcut::activated, this, handlung);
    };
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n)
        taste(QKeySequence(Qt::Key_0 + n), [this, n] { HalteTaste(n); });
    taste(QKeySequence(Qt::Key_W), [this] { WuerfelnTaste(); });
    for (int pfeil : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        taste(QKeySequence(pfeil), [this, pfeil] { PfeilTaste(pfeil); });
    taste(QKeySequence(Qt::Key_Home), [this] { AnfangEndeTaste(false); });
    taste(QKeySequence(Qt::Key_End), [this] { AnfangEndeTaste(true); });
    // Only the letters some caption begins with, in the language shown.
    QList<QChar> buchstaben;
    for (KlickLabel* eintrag : std::as_const(m_eintraege)) {
        const QChar b = Anfangsbuchstabe(EintragsBeschriftung(eintrag));
        if (b.unicode() >= 'A' && b.unicode() <= 'Z' && !TasteBelegt(b) && !buchstaben.contains(b))
            buchstaben << b;
    }
    for (QChar b : std::as_const(buchstaben))
        taste(QKeySequence(QString(b)), [this, b] { BuchstabenTaste(b); });
}

QList<KlickLabel*> TTastatur::OffeneEintraege() const
{
    QList<KlickLabel*> offen;
    for (KlickLabel* eintrag : m_eintraege)
        if (eintrag->isEnabled() && (eintrag->focusPolicy() & Qt::TabFocus))
            offen << eintrag;
    return offen;
}

void TTastatur::BuchstabenTaste(QChar buchstabe)
{
    QList<KlickLabel*> treffer;
    for (KlickLabel* eintrag : OffeneEintraege())
        if (Anfangsbuchstabe(EintragsBeschriftung(eintrag)) == buchstabe)
            treffer << eintrag;
    if (treffer.isEmpty())
        return;
    // From one of them to the next, round again after the last.
    const qsizetype i = treffer.indexOf(qobject_cast<KlickLabel*>(m_fenster.focusWidget()));
    treffer[(i + 1) % treffer.size()]->setFocus(Qt::TabFocusReason);
}

void TTastatur::AnfangEndeTaste(bool ende)
{
    const QList<KlickLabel*> offen = OffeneEintraege();
    if (!offen.isEmpty())
        (ende ? offen.last() : offen.first())->setFocus(Qt::TabFocusReason);
}

void TTastatur::HalteTaste(int n)
{
    // Toggled first, then focused: a reader says the box once, as it is now.
    QCheckBox* kaestchen = WuerfelKaestchen(&m_fenster, n);
    kaestchen->toggle();
    kaestchen->setFocus(Qt::ShortcutFocusReason);
}

void TTastatur::WuerfelnTaste()
{
    if (!m_form.BtnWuerfeln->isEnabled()) {
        if (m_gesperrt)
            m_gesperrt();
        return;
    }
    const QScopedValueRollback<bool> perTaste(m_perTaste, true);
    m_form.BtnWuerfeln->click();
}

void TTastatur::PfeilTaste(int taste)
{
    // The entries that Tab reaches now, by column (left of the right
    // column's first row or not) and top to bottom.
    QList<KlickLabel*> links;
    QList<KlickLabel*> rechts;
    for (const TEintrag& e : Eintraege) {
        KlickLabel* label = EintragsLabel(&m_fenster, e);
        if (label->isEnabled() && (label->focusPolicy() & Qt::TabFocus))
            (label->x() < m_form.LaAbgezogen->x() ? links : rechts) << label;
    }
    const auto vonOben = [](const KlickLabel* a, const KlickLabel* b) { return a->y() < b->y(); };
    std::sort(links.begin(), links.end(), vonOben);
    std::sort(rechts.begin(), rechts.end(), vonOben);

    KlickLabel* ziel = NaechstesFeld(links, rechts, qobject_cast<KlickLabel*>(m_fenster.focusWidget()), taste);
    if (ziel)
        ziel->setFocus(Qt::TabFocusReason);
}

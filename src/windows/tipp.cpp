/*
 * Puts a computer move into one sentence of advice and frames the controls it points at. TippText
 * picks the wording by the kind of move; for kept dice, Behalten groups them by face through
 * Augengruppe and joins the parts with Aufzaehlung. The marks are separate from the text:
 * TTippMarken creates one Marke per target and holds them through QPointer, since each frame
 * belongs to the target's parent widget and can vanish with it.
 */
#include "tipp.h"

#include "Type.h"
#include "spielzug.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

// The context of the tip's words in the translation.
struct TippWorte {
    Q_DECLARE_TR_FUNCTIONS(TippWorte)
};

// "a", "a und b", "a, b und c".
QString Aufzaehlung(const QStringList& teile)
{
    // An empty list gives an empty string here, so last() below is reached with two or more parts
    // only.
    if (teile.size() <= 1)
        return teile.value(0);
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + TippWorte::tr(" und ") + teile.last();
}

// The kept dice of one face: "die Fünf", "die beiden Fünfen", "die drei Fünfen".
QString Augengruppe(int augen, int anzahl)
{
    // The tables only mark the words for translation; tr() looks them up at each call, under the
    // same context name.
    static const char* const einzeln[] = {
        QT_TRANSLATE_NOOP("TippWorte", "die Eins"), QT_TRANSLATE_NOOP("TippWorte", "die Zwei"),
        QT_TRANSLATE_NOOP("TippWorte", "die Drei"), QT_TRANSLATE_NOOP("TippWorte", "die Vier"),
        QT_TRANSLATE_NOOP("TippWorte", "die Fünf"), QT_TRANSLATE_NOOP("TippWorte", "die Sechs"),
    };
    static const char* const mehrere[] = {
        QT_TRANSLATE_NOOP("TippWorte", "Einsen"), QT_TRANSLATE_NOOP("TippWorte", "Zweien"),
        QT_TRANSLATE_NOOP("TippWorte", "Dreien"), QT_TRANSLATE_NOOP("TippWorte", "Vieren"),
        QT_TRANSLATE_NOOP("TippWorte", "Fünfen"), QT_TRANSLATE_NOOP("TippWorte", "Sechsen"),
    };
    static const char* const wieviele[] = {
        QT_TRANSLATE_NOOP("TippWorte", "die beiden %1"), QT_TRANSLATE_NOOP("TippWorte", "die drei %1"),
        QT_TRANSLATE_NOOP("TippWorte", "die vier %1"), QT_TRANSLATE_NOOP("TippWorte", "alle fünf %1"),
    };
    if (anzahl == 1)
        return TippWorte::tr(einzeln[augen - 1]);
    // Two dice take the first form, five the last, so anzahl must be 2 to 5 here and augen 1 to 6.
    return TippWorte::tr(wieviele[anzahl - 2]).arg(TippWorte::tr(mehrere[augen - 1]));
}

// The dice to keep by face, in the order they lie, then by position.
QString Behalten(const TComputerZug& zug, const TWurfStatus& wurf)
{
    QList<int> augenFolge;
    std::array<int, 7> anzahl{};
    QStringList stellen;
    for (int n = 1; n <= C_ANZAHL_WUERFEL; ++n) {
        if (!zug.behalten[n - 1])
            continue;
        const int augen = wurf.Wuerfel[n - 1];
        // Counted by face, slot 0 unused; a face joins the order only at its first die. Keeping 5,
        // 2, 5 gives the order 5, 2 and "die beiden Fünfen und die Zwei".
        if (anzahl[augen]++ == 0)
            augenFolge << augen;
        stellen << QString::number(n);
    }
    if (stellen.isEmpty())
        return TippWorte::tr("keinen Würfel behalten und würfeln");
    QStringList gruppen;
    for (int augen : augenFolge)
        gruppen << Augengruppe(augen, anzahl[augen]);
    const QString wo = stellen.size() == 1 ? TippWorte::tr("Würfel %1").arg(stellen.first())
                                           : TippWorte::tr("Würfel %1", "several dice").arg(Aufzaehlung(stellen));
    return TippWorte::tr("%1 behalten (%2) und würfeln").arg(Aufzaehlung(gruppen), wo);
}

// A frame around a control, on top of it and its neighbours.
class Marke : public QWidget {
public:
    explicit Marke(QWidget* ziel)
        : QWidget(ziel->parentWidget())
        , m_ziel(ziel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(TippWorte::tr("Tipp: %1").arg(ziel->accessibleName().isEmpty() ? ziel->objectName() : ziel->accessibleName()));
        // The frame is a sibling of its target, so both share the parent's coordinates; it reaches
        // C_RAND pixels beyond the target on each side.
        setGeometry(ziel->geometry().adjusted(-C_RAND, -C_RAND, C_RAND, C_RAND));
        raise();
        // A child added to a parent already on screen stays hidden until shown.
        show();
    }
    QWidget* Ziel() const { return m_ziel; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        QPen stift(QColor(255, 196, 0), C_RAND);
        maler.setPen(stift);
        // The pen is centred on its path, so half its width inwards keeps the whole line inside
        // the widget.
        maler.drawRoundedRect(QRectF(rect()).adjusted(C_RAND / 2.0, C_RAND / 2.0, -C_RAND / 2.0, -C_RAND / 2.0), 4, 4);
    }

private:
    static constexpr int C_RAND = 3;
    // Becomes null when the target is destroyed first, and Ziel() then returns null.
    QPointer<QWidget> m_ziel;
};

} // namespace

QString TippText(const TComputerZug& zug, const TWurfStatus& wurf, bool haltenErlaubt, const QString& eintragsName)
{
    QString rat;
    if (zug.art == TComputerZug::Art::Eintragen) {
        const TEintrag& e = Eintraege[std::size_t(zug.eintrag)];
        rat = TippWorte::tr("%1 eintragen").arg(eintragsName);
        // The points are added only when they are known beforehand; otherwise the advice names the
        // entry alone.
        if (PunkteVorherBekannt(e)) {
            const int punkte = e.Regel(wurf.Wuerfel.data());
            rat += QStringLiteral(" (") + (punkte == 1 ? TippWorte::tr("1 Punkt") : TippWorte::tr("%1 Punkte").arg(punkte))
                + QLatin1Char(')');
        }
    } else if (!haltenErlaubt) {
        // Without holding, the dice marked in zug.behalten go unmentioned.
        rat = TippWorte::tr("würfeln");
    } else {
        rat = Behalten(zug, wurf);
        if (zug.art == TComputerZug::Art::BonusWuerfel)
            rat = TippWorte::tr("Bonuswürfel aktivieren, %1").arg(rat);
    }
    // Rounded before the wording is chosen, so 0.6 reads "1 Punkt" and 1.5 "2 Punkte".
    const long erwartung = std::lround(zug.erwartung);
    return TippWorte::tr("Tipp: %1. Am Ende etwa %2.")
        .arg(rat, erwartung == 1 ? TippWorte::tr("1 Punkt") : TippWorte::tr("%1 Punkte").arg(erwartung));
}

void TTippMarken::Zeige(const QList<QWidget*>& ziele)
{
    // The old marks go first, so a new tip replaces them instead of adding to them.
    Loesche();
    for (QWidget* ziel : ziele)
        m_marken << new Marke(ziel);
}

void TTippMarken::Loesche()
{
    // A mark already deleted with its parent reads as null here, and deleting null does nothing.
    for (const QPointer<QWidget>& marke : m_marken)
        delete marke.data();
    m_marken.clear();
}

QList<QWidget*> TTippMarken::Markiert() const
{
    QList<QWidget*> ziele;
    // The cast holds because Zeige puts nothing but Marke objects into the list.
    for (const QPointer<QWidget>& marke : m_marken)
        if (marke)
            ziele << static_cast<Marke*>(marke.data())->Ziel();
    return ziele;
}

/*
 * Picks one picture from a list of files for the size asked for, decodes it on first use and
 * shrinks it if it is too large. Painting goes through scaledPixmap to pixmap, which takes an
 * entry from Bester, fills its bild and fits the result with Passend. The decoded picture stays in
 * the entry at its full size, so later requests of other sizes scale from the original and not
 * from a scaled copy.
 */
#include "dateisymbol.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

struct Eintrag {
    QSize groesse;
    QString datei;
    QPixmap bild; // null until first drawn
};

int Flaeche(QSize s)
{
    return s.width() * s.height();
}

class DateiSymbol : public QIconEngine {
public:
    explicit DateiSymbol(QList<Eintrag> eintraege)
        : m_eintraege(std::move(eintraege))
    {
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        // Works from the declared size, so asking how large the icon would be decodes nothing.
        const Eintrag* e = Bester(groesse);
        return e ? Passend(e->groesse, groesse) : QSize();
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State) override
    {
        Eintrag* e = Bester(groesse);
        if (e == nullptr)
            return {};
        // A file that cannot be read leaves bild null, so the next draw tries it again and this
        // one returns a null pixmap.
        if (e->bild.isNull())
            e->bild = QPixmap::fromImage(QImageReader(e->datei).read());
        QPixmap bild = e->bild;
        const QSize ziel = Passend(bild.size(), groesse);
        if (!bild.isNull() && bild.size() != ziel)
            bild = bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (modus == QIcon::Normal || modus == QIcon::Active || bild.isNull())
            return bild;
        // Without a QApplication there is no style to ask, and the normal picture serves for the
        // other modes too.
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            return app->style()->generatedIconPixmap(modus, bild, &option);
        }
        return bild;
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        const qreal dpr = maler->device()->devicePixelRatio();
        maler->drawPixmap(rechteck, scaledPixmap(rechteck.size() * dpr, modus, zustand, dpr));
    }

    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        // The files are the normal pictures; the others are made from them.
        QList<QSize> groessen;
        if (modus == QIcon::Normal && zustand == QIcon::Off)
            for (const Eintrag& e : m_eintraege)
                groessen.append(e.groesse);
        return groessen;
    }

    // The copy takes along the pictures decoded so far; later ones are decoded by each engine for
    // itself.
    QIconEngine* clone() const override { return new DateiSymbol(m_eintraege); }
    QString key() const override { return QStringLiteral("DateiSymbol"); }
    bool isNull() override { return m_eintraege.isEmpty(); }

private:
    // The smallest picture at least as large as asked for, else the largest.
    Eintrag* Bester(QSize groesse)
    {
        const int gewuenscht = Flaeche(groesse);
        Eintrag* bester = nullptr;
        for (Eintrag& e : m_eintraege) {
            if (bester == nullptr) {
                bester = &e;
                continue;
            }
            const int a = Flaeche(bester->groesse);
            const int b = Flaeche(e.groesse);
            // Sizes are compared by area. With 16, 32 and 48 on offer and 24 wanted (576), 32
            // replaces 16 because 256 is too small, and 48 loses because 2304 is not below 1024.
            // With 64 wanted all are too small, so the largest, 48, wins. Of equal areas the first
            // stays.
            const bool besser = b >= gewuenscht ? (a < gewuenscht || b < a) : (a < gewuenscht && b > a);
            if (besser)
                bester = &e;
        }
        return bester;
    }

    // A picture larger than asked for is shrunk into the size asked for.
    static QSize Passend(QSize bild, QSize groesse)
    {
        // Never enlarges: 48x48 asked for at 32x16 becomes 16x16, but 16x16 asked for at 32x32
        // stays as it is.
        if (bild.width() > groesse.width() || bild.height() > groesse.height())
            bild.scale(groesse, Qt::KeepAspectRatio);
        return bild;
    }

    QList<Eintrag> m_eintraege;
};

} // namespace

QIcon SymbolAusDateien(const QList<std::pair<int, QString>>& dateien)
{
    QList<Eintrag> eintraege;
    for (const auto& [seite, datei] : dateien)
        eintraege.append({QSize(seite, seite), datei, {}});
    return QIcon(new DateiSymbol(std::move(eintraege)));
}

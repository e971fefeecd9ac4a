#include "ressourcen.h"

#include "plattform.h"

#include <QIconEngine>
#include <QPainter>
#include <QtGlobal>

namespace {

// Window lists and task bars show 16 to 64 pixels, 128 at 200 %; the larger
// sizes are for the desktop's menus, which take them from the icon theme.
constexpr int C_SYMBOLGROESSEN[] = {16, 24, 32, 48, 64, 96, 128};

// The icon's sizes are read when the first of them is drawn: a desktop asks
// for them as it shows the window's frame, a screen without one never does.
// Qt itself reads every size as soon as it is added.
class SymbolBeiBedarf : public QIconEngine {
public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Gelesen().pixmap(groesse, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        return Gelesen().pixmap(groesse, faktor, modus, zustand);
    }
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        Gelesen().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Gelesen().actualSize(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (int g : C_SYMBOLGROESSEN)
            groessen << QSize(g, g);
        return groessen;
    }
    QIconEngine* clone() const override { return new SymbolBeiBedarf(*this); }

private:
    const QIcon& Gelesen()
    {
        if (m_symbol.isNull()) {
            LadeRessourcen();
            for (int g : C_SYMBOLGROESSEN)
                m_symbol.addFile(QStringLiteral(":/wurfolino-%1.png").arg(g), QSize(g, g));
        }
        return m_symbol;
    }

    QIcon m_symbol;
};

} // namespace

void LadeRessourcen()
{
    // Registering twice is harmless, but once is enough.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(wurfolino);
        return true;
    }();
    (void)geladen;
}

QIcon Programmsymbol()
{
    // The program and its main window share one icon, read once.
    static const QIcon symbol(new SymbolBeiBedarf);
    return symbol;
}

Hintergrundbild::Hintergrundbild(QWidget* parent)
    : QLabel(parent)
{
}

void Hintergrundbild::setBild(const QString& pfad)
{
    m_bild = pfad;
    m_geladen = false;
    if (isVisible())
        Lade();
}

QPixmap Hintergrundbild::pixmap() const
{
    // Reading the picture changes what the label shows, never what it is.
    const_cast<Hintergrundbild*>(this)->Lade();
    return QLabel::pixmap();
}

void Hintergrundbild::showEvent(QShowEvent* ereignis)
{
    // Before the first paint of the dialog.
    Lade();
    QLabel::showEvent(ereignis);
}

void Hintergrundbild::Lade()
{
    if (m_geladen || m_bild.isEmpty())
        return;
    m_geladen = true;
    setPixmap(GeteiltesBild(m_bild, this));
}

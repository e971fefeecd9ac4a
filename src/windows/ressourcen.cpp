#include "ressourcen.h"

#include "bildflaeche.h"
#include "dateisymbol.h"
#include "plattform.h"

#include <QDynamicPropertyChangeEvent>
#include <QtGlobal>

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
    // Window lists and task bars show 16 to 64 pixels, 128 at 200 %; the
    // larger sizes are for the desktop's menus, which take them from the
    // installed icon theme. Each size is read when the desktop asks for it,
    // which not every desktop does.
    static const QIcon symbol = [] {
        LadeRessourcen();
        QList<std::pair<int, QString>> dateien;
        for (int groesse : {16, 24, 32, 48, 64, 96, 128})
            dateien.append({groesse, QStringLiteral(":/wurfolino-%1.png").arg(groesse)});
        return SymbolAusDateien(dateien);
    }();
    return symbol;
}

void LadeStartbilderVoraus()
{
    LadeRessourcen();
    // As main.ui names it; the window then finds it in the shared copy.
    LadeBildVoraus(QStringLiteral(":/hintergrund_main.jpg"));
}

FruehePixelgroesse::FruehePixelgroesse(QWidget* fenster)
    : m_fenster(fenster)
{
    m_fenster->installEventFilter(this);
}

FruehePixelgroesse::~FruehePixelgroesse()
{
    m_fenster->removeEventFilter(this);
}

bool FruehePixelgroesse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_fenster && ereignis->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(ereignis)->propertyName() == C_PIXELGROESSE)
        WendePixelgroesseAn(m_fenster);
    return QObject::eventFilter(objekt, ereignis);
}

Hintergrundbild::Hintergrundbild(QWidget* parent)
    : QLabel(parent)
{
    MaleBildInTeilen(this);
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

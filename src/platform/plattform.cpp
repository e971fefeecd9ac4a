#include "plattform.h"

#include "bildflaeche.h"
#include "bitmapkopf.h"
#include "regulaer.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QWidget>

#include <cstddef>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr const char* C_ANSI = "Windows-1252";

FehlerFunktion& Fehlerbox()
{
    static FehlerFunktion funktion;
    return funktion;
}

LinkOeffner& Oeffner()
{
    static LinkOeffner oeffner;
    return oeffner;
}

int& Hinweisdauer()
{
    static int dauer = -1; // -1: Qt's own timing
    return dauer;
}

// The most bytes a bitmap of maxSeite pixels a side can need, at 32 bits a
// pixel with the largest header and palette.
qint64 GroessteBitmapDatei(int maxSeite)
{
    return qint64(maxSeite) * maxSeite * 4 + 2048;
}

// Up to anzahl bytes, to the end of the file or its first error.
QByteArray LiesHoechstens(QFile& file, qint64 anzahl)
{
    QByteArray bytes(anzahl, Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen < anzahl) {
        const qint64 n = file.read(bytes.data() + gelesen, anzahl - gelesen);
        if (n <= 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    return bytes;
}

} // namespace

QString AusAnsi(const std::string& text)
{
    QStringDecoder decoder(C_ANSI);
    return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

std::string NachAnsi(const QString& text)
{
    QStringEncoder encoder(C_ANSI);
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

bool IstAnsiDarstellbar(QChar zeichen)
{
    // A character survives the round trip only if the code page holds it;
    // the converter itself would quietly write "?" instead.
    if (zeichen.isSurrogate())
        return false;
    const QString text(zeichen);
    const std::string bytes = NachAnsi(text);
    return bytes.size() == 1 && AusAnsi(bytes) == text;
}

Fehler::Fehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

QString Fehler::Meldung() const
{
    return QString::fromUtf8(what());
}

void ZeigeFehler(const QString& text)
{
    if (Fehlerbox()) {
        Fehlerbox()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

FehlerFunktion SetzeFehlerFunktion(FehlerFunktion funktion)
{
    return std::exchange(Fehlerbox(), std::move(funktion));
}

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const Fehler& f) {
        ZeigeFehler(f.Meldung());
    } catch (...) {
        ZeigeFehler(QString());
    }
    return false;
}

void WendePixelgroesseAn(QWidget* w)
{
    const QVariant groesse = w->property(C_PIXELGROESSE);
    if (!groesse.isValid())
        return;
    QFont schrift = w->font();
    schrift.setPixelSize(groesse.toInt());
    // Roboto Condensed stands in for Impact only in its bold cut; a
    // substitution names the family alone, so the weight is chosen here.
    if (schrift.family() == QLatin1String("Impact"))
        schrift.setWeight(QFont::Bold);
    w->setFont(schrift);
}

void WendePixelgroessenAn(QWidget* fenster)
{
    QList<QWidget*> widgets = fenster->findChildren<QWidget*>();
    widgets.prepend(fenster);
    for (QWidget* w : widgets)
        WendePixelgroesseAn(w);
}

void SetzeHinweisDauer(int millisekunden)
{
    Hinweisdauer() = millisekunden;
}

int HinweisDauer()
{
    return Hinweisdauer();
}

QImage LadeBitmapDatei(const QString& datei, int maxSeite)
{
    const int fd = OeffneRegulaereDatei(QFile::encodeName(datei).constData(), O_RDONLY);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        throw Fehler(QCoreApplication::translate("Fehler", "Datei %1 kann nicht geöffnet werden").arg(datei));
    }
    const auto keinBild = [&datei] {
        return Fehler(QCoreApplication::translate("Fehler", "Datei %1 ist kein gültiges Bild").arg(datei));
    };
    // One byte more than the limit at most, whatever size the file has or
    // comes to have while it is read: a byte beyond the limit refuses it.
    const qint64 grenze = GroessteBitmapDatei(maxSeite);
    QByteArray bytes = LiesHoechstens(file, grenze + 1);
    if (bytes.size() > grenze)
        throw keinBild();
    if (!IstGanzeBitmap(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()),
                        maxSeite))
        throw keinBild();
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "BMP");
    QImage bild;
    if (!leser.read(&bild))
        throw keinBild();
    return bild;
}

QPixmap MitTransparenz(const QImage& bild)
{
    if (bild.isNull())
        return {};
    QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb farbe = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (zeile[x] == farbe)
                zeile[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(argb);
}

bool BrauchtDoppelteBilder(const QWidget* w)
{
    return w->devicePixelRatioF() > 1.0;
}

QString DoppelName(const QString& pfad)
{
    // The suffix of the file name, never a dot in a folder's name.
    const qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    const qsizetype stelle = punkt > pfad.lastIndexOf(QLatin1Char('/')) ? punkt : pfad.size();
    return QString(pfad).insert(stelle, QStringLiteral("@2x"));
}

namespace {

struct Flaeche {
    void* anfang;
    std::size_t laenge;
};

// Memory for a large picture, taken from the system in one step. Pages that
// a decoder touches one at a time cost a fault each, and on some machines
// those faults take longer than the decoding; a small picture is left to
// QImage. Null where it is not worth it or the system refuses.
QImage LeereFlaeche(QSize groesse, QImage::Format format)
{
    if (groesse.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qsizetype zeile = (qsizetype(groesse.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t laenge = std::size_t(zeile) * std::size_t(groesse.height());
    // Beyond the reader's own limit it refuses the picture; no memory for that.
    const std::size_t grenze = std::size_t(QImageReader::allocationLimit()) * 1024 * 1024;
    if (laenge < 64 * 1024 || (grenze > 0 && laenge > grenze))
        return {};
    void* anfang = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (anfang == MAP_FAILED)
        return {};
    const auto freigeben = [](void* info) {
        const auto* f = static_cast<Flaeche*>(info);
        munmap(f->anfang, f->laenge);
        delete f;
    };
    return QImage(static_cast<uchar*>(anfang), groesse.width(), groesse.height(), zeile, format, freigeben,
                  new Flaeche{anfang, laenge});
}

// As QImage(pfad) reads it, into memory taken in one step where that helps:
// the reader fills a picture of its size and format instead of making one.
QImage LiesBild(const QString& pfad)
{
    QImageReader leser(pfad);
    QImage bild = LeereFlaeche(leser.size(), leser.imageFormat());
    if (!leser.read(&bild))
        return {};
    return bild;
}

QImage LadeBild(const QString& pfad, bool doppelt)
{
    if (doppelt) {
        QImage doppelt = LiesBild(DoppelName(pfad));
        if (!doppelt.isNull()) {
            doppelt.setDevicePixelRatio(2);
            return doppelt;
        }
    }
    return LiesBild(pfad);
}

// Windows that show the same background share one copy of it, as they did
// when the layouts loaded it by name; the 200 % pictures have a key of their own.
QPixmap GeteiltesBild(const QString& pfad, bool doppelt)
{
    const QString schluessel = (doppelt ? QStringLiteral("Bild@2x:") : QStringLiteral("Bild:")) + pfad;
    QPixmap bild;
    if (!QPixmapCache::find(schluessel, &bild)) {
        bild = QPixmap::fromImage(LadeBild(pfad, doppelt));
        QPixmapCache::insert(schluessel, bild);
    }
    return bild;
}

} // namespace

QImage LadeBild(const QString& pfad, const QWidget* fuer)
{
    return LadeBild(pfad, BrauchtDoppelteBilder(fuer));
}

QPixmap GeteiltesBild(const QString& pfad, const QWidget* fuer)
{
    return GeteiltesBild(pfad, BrauchtDoppelteBilder(fuer));
}

void LadeBildVoraus(const QString& pfad)
{
    // A window not made yet will be on the primary screen, as a rule; should
    // it open elsewhere, it reads the picture itself.
    const QScreen* schirm = QGuiApplication::primaryScreen();
    GeteiltesBild(pfad, schirm != nullptr && schirm->devicePixelRatio() > 1.0);
}

void WendeBilderAn(QWidget* fenster)
{
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        const QVariant pfad = label->property(C_BILD);
        if (pfad.isValid()) {
            label->setPixmap(GeteiltesBild(pfad.toString(), label));
            MaleBildInTeilen(label);
        }
    }
}

bool OeffneLink(const QUrl& ziel)
{
    if (Oeffner())
        return Oeffner()(ziel);
    return QDesktopServices::openUrl(ziel);
}

LinkOeffner SetzeLinkOeffner(LinkOeffner oeffner)
{
    return std::exchange(Oeffner(), std::move(oeffner));
}

/*
 * Shows a modal Qt message box for a Windows-1252 text and turns the button that closed it into an
 * Antwort. Two function-local statics carry state between calls: the translation stays until it is
 * replaced, while the spoken prefix is used up by the next box. Both therefore have to be set
 * before the message they are meant for. The two install functions at the end hand the dialog and
 * the display of failed checks to the seams.
 */
#include "meldungsdialog.h"

#include "plattform.h"
#include "pruefung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
// Returned by reference, so that one caller can set the text and QtMeldung can take it out. It is
// emptied before the box runs, so a message opened meanwhile does not say it again.
QString& Vorspann()
{
    static QString vorspann;
    return vorspann;
}

std::function<QString(const QString&)>& Uebersetzung()
{
    static std::function<QString(const QString&)> uebersetze;
    return uebersetze;
}
} // namespace

void SetzeMeldungsUebersetzung(std::function<QString(const QString&)> uebersetze)
{
    Uebersetzung() = std::move(uebersetze);
}

void SageVorDerNaechstenMeldung(const QString& vorspann)
{
    // A second call before the next message replaces the first text; the two are not joined.
    Vorspann() = vorspann;
}

Antwort QtMeldung(const std::string& text, MeldungsArt art, Knoepfe knoepfe)
{
    QMessageBox::Icon symbol = QMessageBox::Information;
    QString titel;
    switch (art) {
    case MeldungsArt::Warnung:
        symbol = QMessageBox::Warning;
        titel = QCoreApplication::translate("Meldung", "Warnung");
        break;
    case MeldungsArt::Information:
        symbol = QMessageBox::Information;
        titel = QCoreApplication::translate("Meldung", "Information");
        break;
    case MeldungsArt::Bestaetigung:
        symbol = QMessageBox::Question;
        titel = QCoreApplication::translate("Meldung", "Bestätigung");
        break;
    }

    // Calling an empty std::function would throw, hence the test. The translation receives decoded
    // text, not the Windows-1252 bytes.
    const QString inhalt = Uebersetzung() ? Uebersetzung()(AusAnsi(text)) : AusAnsi(text);
    QMessageBox box(symbol, titel, inhalt, QMessageBox::NoButton, QApplication::activeWindow());
    // By default Qt guesses the format, and a text that looks like markup would be rendered as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    // The text label keeps its text in its name, after what is to be said first.
    if (const QString vorspann = std::exchange(Vorspann(), QString()); !vorspann.isEmpty())
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(vorspann + QLatin1Char(' ') + box.text());
    QPushButton* ok = nullptr;
    QPushButton* ja = nullptr;
    QPushButton* nein = nullptr;
    if (knoepfe == Knoepfe::Ok) {
        ok = box.addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
    } else {
        ja = box.addButton(QCoreApplication::translate("Meldung", "&Ja"), QMessageBox::YesRole);
        nein = box.addButton(QCoreApplication::translate("Meldung", "&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
    }
    // The row of buttons passes its focus on to a button and would then report
    // the focus as its own too: screen readers would announce a nameless panel.
    if (auto* reihe = box.findChild<QDialogButtonBox*>())
        reihe->setFocusProxy(nullptr);
    box.exec();

    // Escape presses the one button or "Nein", as the old dialog did; any
    // other way out counts as cancelled.
    const auto* gedrueckt = box.clickedButton();
    // This test must come first: buttons that were not added are still null, so with Knoepfe::Ok a
    // null result would match ja and count as a yes.
    if (gedrueckt == nullptr)
        return Antwort::Abbruch;
    if (gedrueckt == ok)
        return Antwort::Ok;
    if (gedrueckt == ja)
        return Antwort::Ja;
    if (gedrueckt == nein)
        return Antwort::Nein;
    return Antwort::Abbruch;
}

void InstalliereMeldungsDialog()
{
    SetzeMeldungsFunktion(QtMeldung);
}

void InstallierePruefungsAnzeige()
{
    // The lambda only shows the box and returns once it is closed; it does not end the program
    // itself.
    SetzePruefungsFunktion([](const std::string& ausdruck, const std::string& quelle, int zeile) {
        ZeigeFehler(QCoreApplication::translate("Meldung",
                                                "Eine Prüfung der Spielregeln ist fehlgeschlagen:\n%1\n(%2, Zeile %3)\n\n"
                                                "Das Programm wird beendet.")
                        .arg(AusAnsi(ausdruck), AusAnsi(quelle))
                        .arg(zeile));
    });
}

/*
 * Recognises finished German messages by their exact wording and builds them anew from translated
 * templates. Uebersetze tries the fixed sentences first, then the card question, then the list's
 * warnings, and returns at the first match. It is static, so the message dialog can be given a
 * plain function pointer and no object has to exist.
 */
#include "meldungstexte.h"

#include "meldungsdialog.h"

#include <QRegularExpression>

QString TMeldungstexte::Uebersetze(const QString& deutsch)
{
    // The texts without a part of their own, as the rules write them.
    static const char* const feste[] = {
        QT_TR_NOOP("Sie haben überboten und bekommen keine Punkte!"),
        QT_TR_NOOP("Die Bank überbietet, Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!"),
        QT_TR_NOOP("Die Bank erzielt ein Unentschieden! Sie erhalten die Punkte Ihres Einsatzes!"),
        QT_TR_NOOP("Sie haben gewonnen und erhalten die doppelte Punktmenge Ihres Einsatzes!"),
    };
    // QT_TR_NOOP only marks the texts for translation; the lookup happens here at each call, so it
    // follows the translator installed then.
    for (const char* text : feste)
        if (deutsch == QString::fromUtf8(text))
            return tr(text);

    // The question of the card game, with the sum so far.
    static const QRegularExpression frage(QStringLiteral(
        "^Bisherige Summe: '(\\d+)'\nMöchten Sie eine weitere Karte ziehen\\?\n\\(Achtung: Sie dürfen 21 nicht überbieten!\\)$"));
    // The sum stays text throughout: '17' is captured as "17" and put in for %1.
    if (const auto treffer = frage.match(deutsch); treffer.hasMatch())
        return tr("Bisherige Summe: '%1'\nMöchten Sie eine weitere Karte ziehen?\n(Achtung: Sie dürfen 21 nicht überbieten!)")
            .arg(treffer.captured(1));

    // The list's warnings, with the file's name; the empty list's line may follow.
    static const QRegularExpression warnung(QStringLiteral(
        "^(LoadHighscore|SaveHighscore)\\(\\) - (Fehler beim Öffnen der|Ungültige Checksumme in) Highscore-Datei: '(.*)' !!!(\nEine leere Highscoreliste wird erzeugt\\.\\.\\.)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const auto treffer = warnung.match(deutsch); treffer.hasMatch()) {
        const QString funktion = treffer.captured(1);
        const QString datei = treffer.captured(3);
        // The pattern admits just two wordings, so the first word decides. Both values go in with
        // one arg call, so a %1 or %2 within the file name is not replaced in turn.
        QString text = treffer.captured(2).startsWith(QLatin1String("Fehler"))
            ? tr("%1() - Fehler beim Öffnen der Highscore-Datei: '%2' !!!").arg(funktion, datei)
            : tr("%1() - Ungültige Checksumme in Highscore-Datei: '%2' !!!").arg(funktion, datei);
        // Group 4 is empty when the optional line was absent.
        if (!treffer.captured(4).isEmpty())
            text += QLatin1Char('\n') + tr("Eine leere Highscoreliste wird erzeugt...");
        return text;
    }
    return deutsch;
}

void InstalliereMeldungsUebersetzung()
{
    SetzeMeldungsUebersetzung(&TMeldungstexte::Uebersetze);
}

/*
 * Picks a language from the environment and swaps the one static translator to match it.
 * InstalliereUebersetzung asks GewuenschteSprache, which cuts each setting down to its language
 * with Sprachteil.
 */
#include "sprache.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

namespace {

QString Sprachteil(QString eintrag)
{
    // language[_territory][.codeset][@modifier]
    const qsizetype ende = eintrag.indexOf(QRegularExpression(QStringLiteral("[_.@]")));
    if (ende >= 0)
        eintrag.truncate(ende);
    eintrag = eintrag.toLower();
    return eintrag == QLatin1String("c") || eintrag == QLatin1String("posix") ? QString() : eintrag;
}

} // namespace

QString GewuenschteSprache()
{
    const QString liste = qEnvironmentVariable("LANGUAGE");
    if (!liste.isEmpty()) {
        // An entry such as "C" gives an empty text here, and the search goes on with the variables
        // below.
        const QString erste = Sprachteil(liste.section(QLatin1Char(':'), 0, 0));
        if (!erste.isEmpty())
            return erste;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString wert = qEnvironmentVariable(variable);
        // The first variable set decides, even when it names no language: LC_ALL=C hides
        // LANG=de_DE.
        if (!wert.isEmpty())
            return Sprachteil(wert);
    }
    return QString();
}

QString InstalliereUebersetzung(const QString& basis)
{
    // Lives as long as the program: the windows translate through it. A
    // second call asks the environment again and replaces the first choice.
    static QTranslator uebersetzer;
    // Removed first, so that both early returns below leave the source texts in force.
    QCoreApplication::removeTranslator(&uebersetzer);
    const QString sprache = GewuenschteSprache();
    if (sprache.isEmpty())
        return QString();
    if (!uebersetzer.load(QStringLiteral(":/i18n/%1_%2.qm").arg(basis, sprache)))
        return QString();
    QCoreApplication::installTranslator(&uebersetzer);
    return sprache;
}

#include "spielregeln.h"

#include "festerdialog.h"
#include "plattform.h"
#include "ressourcen.h"

#include <QAction>
#include <QFile>
#include <QShowEvent>
#include <QTextCursor>

TFrmSpielregeln::TFrmSpielregeln(QWidget* parent)
    : QDialog(parent)
{
    LadeRessourcen();
    BaueAus(this);
    WendePixelgroessenAn(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    // Read-only, but with a caret: the arrows walk the text line by line,
    // and a screen reader reads the line they reach.
    TxRegeln->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    TxRegeln->setFocusPolicy(Qt::TabFocus);
    BtnOk->setFocusPolicy(Qt::TabFocus);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList TFrmSpielregeln::Absaetze()
{
    ZeigeRegeln();
    return m_absaetze;
}

void TFrmSpielregeln::ZeigeRegeln()
{
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    //: The rules as the man page of this language gives them, built into the game.
    const QString datei = tr(":/regeln/de.txt");
    QFile text(datei);
    if (!text.open(QIODevice::ReadOnly))
        throw Fehler(tr("Datei %1 kann nicht geöffnet werden").arg(datei));
    QString html;
    m_absaetze.clear();
    for (const QString& zeile : QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString art = zeile.section(QLatin1Char('\t'), 0, 0);
        const QString inhalt = zeile.section(QLatin1Char('\t'), 1);
        m_absaetze << inhalt;
        const QString sicher = inhalt.toHtmlEscaped();
        if (art == QLatin1String("SH"))
            html += QStringLiteral("<h2>%1</h2>").arg(sicher);
        else if (art == QLatin1String("SS"))
            html += QStringLiteral("<h3>%1</h3>").arg(sicher);
        else if (art == QLatin1String("TP"))
            html += QStringLiteral("<p style=\"margin-bottom:0\"><b>%1</b></p>").arg(sicher);
        else if (art == QLatin1String("IP"))
            html += QStringLiteral("<p style=\"margin-left:24px; margin-top:2px\">%1</p>").arg(sicher);
        else
            html += QStringLiteral("<p>%1</p>").arg(sicher);
    }
    TxRegeln->setHtml(html);
}

void TFrmSpielregeln::showEvent(QShowEvent* ereignis)
{
    // Spontaneous show events come from the desktop (restoring the window),
    // not from a new showing.
    if (!ereignis->spontaneous()) {
        ZeigeRegeln();
        ZentriereAufBildschirm(this);
        // Every showing starts at the top, with the text to read.
        TxRegeln->moveCursor(QTextCursor::Start);
        TxRegeln->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(ereignis);
}

void ZeigeSpielregelnBei(QAction* befehl, std::function<TFrmSpielregeln*()> fenster)
{
    // Queued on the command's window, as its other menu commands are: a
    // command run through a screen reader's action returns to the reader
    // before the window opens.
    QObject* empfaenger = befehl->parent() ? befehl->parent() : befehl;
    QObject::connect(
        befehl, &QAction::triggered, empfaenger,
        [fenster = std::move(fenster)] {
            if (TFrmSpielregeln* regeln = fenster())
                regeln->exec();
        },
        Qt::QueuedConnection);
}

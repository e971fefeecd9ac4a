#include "festerdialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

FesterDialog::FesterDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void FesterDialog::Fixiere(const QSize& groesse)
{
    setFixedSize(groesse);
    ZentriereAufBildschirm(this);
}

void FesterDialog::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Cancel)) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void FesterDialog::showEvent(QShowEvent* ereignis)
{
    // Spontaneous show events come from the desktop (restoring the window),
    // not from a new showing.
    if (!ereignis->spontaneous())
        ZentriereAufBildschirm(this);
    QDialog::showEvent(ereignis);
}

void ZentriereAufBildschirm(QWidget* fenster)
{
    // The frame is not known before the window is shown; the client area is
    // centred, which is close enough for a fixed window.
    if (const QScreen* bildschirm = fenster->screen())
        fenster->move(bildschirm->availableGeometry().center() - fenster->rect().center());
}

// A label that takes clicks and follows the mouse: the score card's entries,
// the player strip and the links of the About dialog. Its text is always
// plain, so a player's name shows exactly as typed. Screen readers see it as
// a label, a link, or a button when something listens to its clicks, named
// by its text, with a press action that clicks it whenever a click would do
// something. A label that takes the focus by Tab
// presses with Space and Enter as a click does, and shows a frame then.
#pragma once

#include "fokusrahmen.h"

#include <QColor>
#include <QLabel>

class KlickLabel : public MitFokusRahmen<QLabel> {
    Q_OBJECT
    // Labels that share one click handler tell themselves apart by their tag.
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    // Font colour; a disabled label still draws greyed.
    Q_PROPERTY(QColor Schriftfarbe READ Schriftfarbe WRITE setSchriftfarbe)
    // A valid colour makes the label an opaque box; an invalid one leaves it transparent.
    Q_PROPERTY(QColor Hintergrund READ Hintergrund WRITE setHintergrund)
    // Sized to its text: the label grows and shrinks with every new caption.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    // Tells screen readers that the label is a link.
    Q_PROPERTY(bool Link READ Link WRITE setLink)

public:
    explicit KlickLabel(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QColor Schriftfarbe() const;
    void setSchriftfarbe(const QColor& farbe);

    QColor Hintergrund() const { return m_hintergrund; }
    void setHintergrund(const QColor& farbe);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool an);

    bool Link() const { return m_link; }
    void setLink(bool an) { m_link = an; }

    // Replaces QLabel::setText so that the size follows the caption.
    void setText(const QString& text);

    // A label sized to its text grows no wider than breite (0: no limit); a
    // longer text is cut with an ellipsis, and its tooltip shows it whole.
    // text() and what screen readers hear stay the whole text.
    void setGroessteBreite(int breite);
    bool Abgeschnitten() const;

    // What a click of the left button does: nothing while disabled.
    void Klicke();
    // Whether a click does anything at all: enabled, with a handler.
    bool NimmtKlicks() const;
    // Whether something listens to its clicks.
    bool HatHandler() const;

signals:
    void clicked(KlickLabel* sender);
    void mausBetreten(KlickLabel* sender);
    void mausVerlassen(KlickLabel* sender);

protected:
    // A label's text runs to its edges (a caption sized to its text, a
    // line of 13 pixels): the frame goes round it, never through a letter.
    bool RahmenAussen() const override { return true; }
    bool event(QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // adjustSize within the widest width, and the tooltip of a cut text.
    void PasseGroesseAn();
    int m_groessteBreite = 0;
    int m_tag = 0;
    QColor m_hintergrund;
    bool m_autoSize = false;
    bool m_link = false;
    bool m_gedrueckt = false;
};

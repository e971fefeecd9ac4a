#include "zeilenzugang.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace {

class ZeilenZugang : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit ZeilenZugang(QLineEdit* feld)
        : QAccessibleWidget(feld, QAccessible::EditableText)
    {
    }

    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = Feld()->isReadOnly();
        zustand.editable = !Feld()->isReadOnly();
        zustand.selectableText = true;
        return zustand;
    }

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Value ? Feld()->text() : QAccessibleWidget::text(art);
    }

    // A value set from outside passes the field's check like a typed one.
    void setText(QAccessible::Text art, const QString& text) override
    {
        if (art != QAccessible::Value) {
            QAccessibleWidget::setText(art, text);
            return;
        }
        QString neu = text;
        int pos = 0;
        if (Feld()->validator() && Feld()->validator()->validate(neu, pos) != QValidator::Acceptable)
            return;
        Feld()->setText(neu);
    }

    // --- Text ---
    void selection(int nummer, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (nummer != 0 || !Feld()->hasSelectedText())
            return;
        *anfang = Feld()->selectionStart();
        *ende = Feld()->selectionEnd();
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int nummer) override
    {
        if (nummer == 0)
            Feld()->deselect();
    }
    void setSelection(int nummer, int anfang, int ende) override
    {
        if (nummer == 0)
            Feld()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int position) override { Feld()->setCursorPosition(position); }
    QString text(int anfang, int ende) const override
    {
        if (anfang < 0 || ende < anfang)
            return QString();
        return Feld()->text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return int(Feld()->text().size()); }

    // Where a character stands, for text as the field shows it from its
    // start (a name is never wider than its field).
    QRect characterRect(int stelle) const override
    {
        const QString zeichen = text(stelle, stelle + 1);
        if (zeichen.isEmpty())
            return QRect();
        const QFontMetrics metrik(Feld()->font());
        const QRect inhalt = Feld()->contentsRect().marginsRemoved(Feld()->textMargins());
        const int x = inhalt.left() + metrik.horizontalAdvance(Feld()->text().left(stelle));
        const int y = inhalt.top() + (inhalt.height() - metrik.height()) / 2;
        return QRect(Feld()->mapToGlobal(QPoint(x, y)), QSize(metrik.horizontalAdvance(zeichen), metrik.height()));
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int, int ende) override { Feld()->setCursorPosition(ende); }

    // The whole text is one run without attributes.
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return QString();
    }

    // --- Editing, through the field's own check like typing ---
    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, QString()); }
    void insertText(int stelle, const QString& text) override { replaceText(stelle, stelle, text); }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        if (Feld()->isReadOnly())
            return;
        if (anfang < ende) {
            Feld()->setSelection(anfang, ende - anfang);
        } else {
            Feld()->deselect();
            Feld()->setCursorPosition(anfang);
        }
        Feld()->insert(text);
    }
};

// A line edit reached by Tab selects its text while it takes the focus,
// and the toolkit tells of the focus only afterwards: a screen reader hears
// a selection in a field it has not announced yet, reads the name, and reads
// it again with the field. So the field takes the focus without selecting,
// and selects right after, once the focus has been told: the screen reader
// then finds the selection as part of the field it announces, and the
// selection event that follows changes nothing for it.
class AuswahlNachDemFokus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::FocusIn || !WaehltAus(*static_cast<QFocusEvent*>(ereignis)))
            return false;
        auto* feld = static_cast<QLineEdit*>(objekt);
        QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(feld, &ohneAuswahl);
        // As the line edit does: a selection the field still has stays.
        QTimer::singleShot(0, feld, [feld] {
            if (feld->hasFocus() && !feld->hasSelectedText())
                feld->selectAll();
        });
        return true;
    }

private:
    // The reasons on which a line edit selects its whole text.
    static bool WaehltAus(const QFocusEvent& ereignis)
    {
        return ereignis.reason() == Qt::TabFocusReason || ereignis.reason() == Qt::BacktabFocusReason
            || ereignis.reason() == Qt::ShortcutFocusReason;
    }
};

} // namespace

QAccessibleInterface* ErstelleZeilenZugang(QLineEdit* feld)
{
    return new ZeilenZugang(feld);
}

void WaehleNachDemFokus(QLineEdit* feld)
{
    feld->installEventFilter(new AuswahlNachDemFokus(feld));
}

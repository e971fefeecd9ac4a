// What a screen reader is told about a one-line text field of the game.
#pragma once

class QAccessibleInterface;
class QLineEdit;

// The field's accessible interface, made by the game instead of the toolkit:
// the same text, caret, selection and editing, but the text is told as one
// run without attributes. The toolkit tells each character as an empty run
// (start and end at the character itself), and a screen reader that joins
// those runs then reads the field one character short ("Ann" for "Anna").
QAccessibleInterface* ErstelleZeilenZugang(QLineEdit* feld);

// On Tab the field selects its text only once its focus has been told to a
// screen reader, so that the name is read once (see AuswahlNachDemFokus).
void WaehleNachDemFokus(QLineEdit* feld);

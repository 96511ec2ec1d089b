#pragma once
// What a screen reader is told of a widget beyond what Qt tells it by itself.
//
// Every write of a name or a description is an event to the screen reader, the same
// text again included; it works through each one. The writers below write a change only.
//
// A screen reader on Qt's bridge does not always hear a box's value when the box takes
// the focus: a line box whose caret stands at its end loses its last letter ("alic" for
// "alice"), and a combo box is read by its caption alone. What it does read on arrival
// is the description, so the value rides there, kept up to date as it changes. A
// password box's text is never spoken: its description says only whether it is filled.
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

void setAccessibleNameIfChanged(QWidget& widget, const QString& name);
void setAccessibleDescriptionIfChanged(QWidget& widget, const QString& description);

// The description of a box holding `value`, after which the box's own description
// (`about`, what the box is for) follows. A password box says "filled" or "empty".
QString describedValue(const QString& value, const QString& about);
QString describedPassword(bool filled, const QString& about);

// The box carries its value in its description from now on, before what its
// description says now, and its first arrival is heard like the later ones.
void speakValueOf(QLineEdit& box);
void speakValueOf(QComboBox& box);
// So do the line boxes and the combo boxes that show a list's entry under `window`
// (an editable combo box is read with its text already). A box made later is not seen.
void speakValuesOfBoxes(QWidget& window);

// A read-only pane that the arrow keys read line by line: the caret moves through it
// and a screen reader says the line it stands on; Tab still leaves it.
void makeReadablePane(QPlainTextEdit& pane);
void makeReadablePane(QTextEdit& pane);

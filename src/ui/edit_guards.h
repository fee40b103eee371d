// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards that keep the input devices from changing a stored value the user did not mean to change.
#include <functional>

class QComboBox;
class QLineEdit;

// The list takes the mouse wheel only after the user has clicked it, while it keeps the focus; until
// then a turn of the wheel over it scrolls whatever lies beneath (the table, the window), as it would
// over a label. The wheel no longer hands the list the focus either (Qt::StrongFocus). Install it
// after the list has been made editable or not.
void Wheel_Needs_Click(QComboBox *list);

// A comma typed or pasted into the box becomes the decimal point (446,5 -> 446.5), so that the box
// shows what will be stored; the box stays marked as changed by the user. With `when`, only while
// when() holds (a box that also takes other texts). Key filters and validators of the box must let
// the comma through.
void Decimal_Comma(QLineEdit *box, std::function<bool()> when = {});

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards that keep the input devices from changing a stored value the user did not mean to change.
#include <functional>

#include <QString>

class QComboBox;
class QLineEdit;
class QObject;

// What is typed but not yet committed. An editor window registers how it commits a value the user
// typed but has not yet taken; Commit_Pending_Edits() runs every registered commit, in the order the
// editors registered, exactly as leaving the field would. A registration ends when its editor is
// destroyed. Whatever takes the image as it stands (read, write, open, save, export, import, print,
// undo, redo, exit) calls Commit_Pending_Edits() first, so that nothing the screen shows as typed is
// left out; no caller needs to know which windows are open.
// step, when given, names the undo step that the editor's commit would make now, or gives the empty
// text while the editor holds nothing to commit.
void On_Commit_Pending(QObject *editor, std::function<void()> commit, std::function<QString()> step = {});
void Commit_Pending_Edits();
// The name of the step Commit_Pending_Edits() would make last, or the empty text: what Undo takes
// back while something is being typed.
QString Pending_Step_Name();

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

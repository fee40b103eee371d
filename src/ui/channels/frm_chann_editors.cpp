// SPDX-License-Identifier: GPL-3.0-or-later
// Channel table: the in-place editors over the grid (open, place, hide), their keys and focus, and leaving a cell.
#include "frm_chann.h"

#include "chann_flag_guard.h"
#include "chann_record.h"
#include "key_ascii.h"

#include "core/codecs.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using Chann_Record::Cell_Step;
using Chann_Record::Store_Name;

void frm_chann::Show_Editor()
{
    const int r = Cur_Row();
    const int c = Cur_Col();
    Edit_Row = r;
    Edit_Col = c;
    Old_Text = Cell(r, c);
    if (r < 1 || r > Chann_Count)
        return;

    const auto open_text = [this, r, c] {
        // Back on a cell whose editor holds an uncommitted change (it was scrolled away): the
        // change is shown again, not replaced by the cell's text.
        const bool pending = r == Open_Row && c == Open_Col && Text_Edit->isModified();
        Open_Row = r;
        Open_Col = c;
        Text_Edit->setGeometry(MSF_chann->visualItemRect(MSF_chann->item(r, c)));
        Text_Edit->show();
        if (!pending) {
            Open_Text = Cell(r, c);
            Text_Edit->setText(Cell(r, c));
            // Typing replaces the value, as in any spreadsheet; the key rules count what would remain.
            Text_Edit->selectAll();
        }
        Text_Edit->setFocus();
    };

    if (c == 1 || c == 2) {
        Hide_Editor(Combo_edit);
        open_text();
        return;
    }
    if (Cell(r, 1).trimmed().isEmpty())
        return;   // an empty channel has nothing to choose or name yet

    if (c >= 3 && c <= 6) {
        Hide_Editor(Text_Edit);
        Open_Row = r;
        Open_Col = c;
        Open_Text = Cell(r, c);
        const QRect cell = MSF_chann->visualItemRect(MSF_chann->item(r, c));
        Combo_edit->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Height);
        Combo_edit->show();
        Combo_edit->setEditText(Cell(r, c));
        Combo_edit->setFocus();
        // The position of an item is its code: tone entry, power code or bandwidth bit.
        const int kind = c <= 4 ? 1 : c - 3;   // 1 tones, 2 power, 3 bandwidth
        if (Combo_Kind != kind) {
            Combo_edit->clear();
            Combo_edit->addItems(kind == 1 ? Tone_Items : kind == 2 ? Power_Items : Bw_Items);
            Combo_Kind = kind;
        }
        // The list starts at the shown value, so the arrow keys step on from there.
        const int at = Combo_edit->findText(Cell(r, c).trimmed(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (at >= 0)
            Combo_edit->setCurrentIndex(at);
        Combo_edit->setEditText(Cell(r, c));
        Old_Text = Combo_edit->currentText();
    } else if (c == 7) {
        Hide_Editor(Combo_edit);
        open_text();
    }
}

void frm_chann::Place_Editors()
{
    if (Open_Row < 1 || Open_Col < 0)
        return;
    const QRect cell = MSF_chann->visualItemRect(MSF_chann->item(Open_Row, Open_Col));
    if (!Text_Edit->isHidden())
        Text_Edit->setGeometry(cell);
    if (!Combo_edit->isHidden())
        Combo_edit->setGeometry(cell.x(), cell.y(), cell.width(), Combo_Height);
}

void frm_chann::Hide_Editor(QWidget *editor)
{
    // A focused widget that is hidden hands the focus on to the next one, and the grid takes that
    // as Tab, a move to the next cell. The focus goes back to the grid first.
    Flag_Guard busy(Busy);
    if (editor->hasFocus())
        MSF_chann->setFocus();
    editor->hide();
}

void frm_chann::Close_Editors()
{
    const int row = Open_Row;
    Hide_Editor(Text_Edit);
    Hide_Editor(Combo_edit);
    Text_Edit->setText(QString());   // not clear(): that would count as a change of the user's
    Combo_edit->setEditText(QString());
    Open_Row = -1;
    Open_Col = -1;
    Open_Text.clear();
    // Whatever the editor showed last (a pick already stored, a text refused or dropped), the cell
    // now shows what the image holds.
    Fill_Chann_Row(row);
}

void frm_chann::Move_Cell(int row, int col)
{
    MSF_chann->setCurrentCell(row, col);
}

bool frm_chann::Text_Pending() const
{
    // A change of the user's, typed or pasted, and not undone; showing the cell's text is none.
    return Open_Row >= 1 && Open_Row <= Chann_Count && (Open_Col == 1 || Open_Col == 2 || Open_Col == 7)
           && Text_Edit->isModified();
}

void frm_chann::Settle_Text_Edit(int col)
{
    if (Open_Row < 1 || Open_Col != col)
        return;
    Text_Edit->setText(Cell(Open_Row, col));   // no longer a change of the user's
    Open_Text = Cell(Open_Row, col);
}

void frm_chann::Commit_Pending()
{
    // Before a save, a write or a read: a value typed into the grid and not yet committed (no Enter,
    // the editor open or scrolled out of view) goes into the image as leaving its cell would store
    // it. An editor the user has not changed holds nothing to store.
    if (Closed || !Text_Pending())
        return;
    Flag_Guard busy(Busy);
    const int r = Open_Row;
    const int c = Open_Col;
    if (c == 1 || c == 2) {
        Edit_Row = r;
        Edit_Col = c;
        Cur_Chann = Integer(r);
        if (c == 1)
            Commit_Rx(Text_Edit->text(), r);
        else
            Commit_Tx(Text_Edit->text(), r);
        Settle_Text_Edit(c);
    } else {
        // A name is put into the cell and stored as typed; the row is not redrawn.
        Set_Cell(r, 7, Text_Edit->text());
        Store_Name(Text_Edit->text(), r);
        Text_Edit->setModified(false);
        Open_Text = Cell(r, 7);
        Announce_Change(Cell_Step(r, 7));
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void frm_chann::MSF_chann_LeaveCell(int row, int col)
{
    Flag_Guard busy(Busy);
    Edit_Row = row;
    Edit_Col = col;
    Cur_Chann = Integer(row);
    Hide_Editor(Text_Edit);
    // Only a change the user made is committed: looking at a cell, or walking through it with the
    // arrow keys, stores nothing and warns of nothing.
    const bool changed = Text_Edit->isModified();
    if (row == Open_Row && col == Open_Col && row >= 1 && row <= Chann_Count) {
        switch (col) {
        case 1:
            if (changed)
                Commit_Rx(Text_Edit->text(), row);
            break;
        case 2:
            if (changed)
                Commit_Tx(Text_Edit->text(), row);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            // The image already holds the selection; closing the editor draws it into the cell.
            break;
        case 7:
            if (changed)
                Commit_Name(Text_Edit->text(), row);
            break;
        default: break;
        }
    }
    Close_Editors();
}

void frm_chann::MSF_chann_Click()
{
    Show_Editor();
    const int r = Cur_Row();
    if (r >= 1 && r <= Chann_Count)
        Cur_Chann = Integer(r);
    Set_Caption();
}

void frm_chann::Cell_Reached()
{
    const int r = Cur_Row();
    if (r >= 1 && r <= Chann_Count)
        Cur_Chann = Integer(r);
    Set_Caption();
}

void frm_chann::MSF_chann_Scroll()
{
    // Scrolling puts the text editor away without storing it; the drop-down stays over its cell.
    Hide_Editor(Text_Edit);
}

void frm_chann::Text_Edit_KeyPress(int &KeyAscii)
{
    Edit_Row = Cur_Row();
    Edit_Col = Cur_Col();

    // A typed character replaces the selection, so the limits count what would stay of the text.
    QString kept = Text_Edit->text();
    if (KeyAscii != 8 && KeyAscii != 13 && Text_Edit->hasSelectedText())
        kept.remove(Text_Edit->selectionStart(), Text_Edit->selectedText().size());
    const int L = int(kept.trimmed().size());

    if (KeyAscii != 8 && L > 9) {
        KeyAscii = 0;
        return;
    }
    if (Edit_Col == 7 && KeyAscii != 8 && KeyAscii != 13 && L > 4) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != 13)
        return;

    KeyAscii = 0;
    const int r = Cur_Row();
    const int c = Cur_Col();
    Edit_Row = r;
    Edit_Col = c;
    Hide_Editor(Text_Edit);
    switch (c) {
    case 1:
        Cur_Chann = Integer(r);
        Commit_Rx(Text_Edit->text(), r);
        Text_Edit->setText(Cell(r, 1));
        Open_Row = Open_Col = -1;   // stored: leaving the cell has nothing more to store
        Move_Cell(r, 2);
        Show_Editor();
        break;
    case 2:
        Cur_Chann = Integer(r);
        Commit_Tx(Text_Edit->text(), r);
        Text_Edit->setText(Cell(r, 2));
        Open_Row = Open_Col = -1;
        if (Cell(r, 1).trimmed().isEmpty() && Cell(r, 2).trimmed().isEmpty())
            Move_Cell(r <= Chann_Count - 1 ? r + 1 : r, 1);   // nothing to set here: next channel
        else
            Move_Cell(r, 3);
        Show_Editor();
        break;
    case 7:
        // Enter stores what the editor shows, changed or not; then the row changes.
        Commit_Name(Text_Edit->text(), r);
        Open_Row = Open_Col = -1;
        Move_Cell(r < Chann_Count ? r + 1 : r, 1);
        Hide_Editor(Combo_edit);
        Show_Editor();
        break;
    default:
        break;
    }
}

void frm_chann::Text_Edit_LostFocus()
{
    // While the write dialog is open, a frequency still being typed reaches the image before it is
    // sent. Otherwise the edit waits for the cell to be left.
    if (Write_Open == 0 || Busy)
        return;
    const int r = Cur_Row();
    const int c = Cur_Col();
    if (r != Open_Row || c != Open_Col || !Text_Edit->isModified())
        return;
    Flag_Guard busy(Busy);
    Edit_Row = r;
    Edit_Col = c;
    Cur_Chann = Integer(r);
    if (c == 1) {
        Commit_Rx(Text_Edit->text(), r);
        Text_Edit->setModified(false);   // stored: leaving the cell stores it no second time
        Hide_Editor(Text_Edit);
    } else if (c == 2) {
        Commit_Tx(Text_Edit->text(), r);
        Text_Edit->setModified(false);
        Hide_Editor(Text_Edit);
    }
}

void frm_chann::Combo_edit_GotFocus()
{
    Old_Text = Combo_edit->currentText();
}

void frm_chann::Combo_edit_Change()
{
    // Typed text is undone at once: only a choice from the list changes the value.
    if (!Combo_edit->isHidden()) {
        Combo_edit->setFocus();
        Combo_edit->setEditText(Old_Text);
    }
}

void frm_chann::Combo_edit_Click(int index)
{
    Old_Text = Combo_edit->currentText();
    const int r = Cur_Row();
    const int c = Cur_Col();
    Edit_Row = r;
    Edit_Col = c;
    if (r < 1 || r > Chann_Count || index < 0 || Radio_Data[r][Ch_Rx] == 0xFF)
        return;   // a channel deleted meanwhile gets nothing written into its empty record
    Integer *b = Radio_Data[r];
    switch (c) {
    case 3:
    case 4: {
        int type, idx;
        Cov_Tone2Code(index, type, idx);
        const int at = c == 3 ? Rec::Decode.byte : Rec::Encode.byte;
        b[at] = Integer(type);
        b[at + 1] = Integer(idx);
        break;
    }
    case 5:
        if (index < Rec::Power.Items())
            Put_Field(r, Rec::Power, index);
        break;
    case 6:
        Put_Field(r, Rec::Wide, index > 0 ? 1 : 0);
        break;
    default:
        return;
    }
    Announce_Change(Cell_Step(r, c));
}

void frm_chann::Combo_edit_KeyPress(int &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    if (Edit_Col >= 3 && Edit_Col <= 6) {
        Move_Cell(Cur_Row(), Cur_Col() + 1);
        Show_Editor();
    }
}

bool frm_chann::Editor_Key(QKeyEvent *key)
{
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        // Escape drops what is being typed: the cell keeps its value. A second Escape closes the window.
        Close_Editors();
        MSF_chann->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab leaves the grid, and what was typed is taken as leaving the cell would take it.
        Commit_Pending();
        Close_Editors();
        MSF_chann->setFocus(Qt::OtherFocusReason);
        focusNextPrevChild(key->key() == Qt::Key_Tab);
        return true;
    }
    return false;
}

bool frm_chann::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Text_Edit || watched == Combo_edit) && event->type() == QEvent::KeyPress
        && Editor_Key(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == Text_Edit) {
        if (event->type() == QEvent::KeyPress) {
            int k = Key_Ascii(static_cast<QKeyEvent *>(event));
            if (k != 0) {
                Text_Edit_KeyPress(k);
                if (k == 0)
                    return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                Text_Edit_LostFocus();
        }
    } else if (watched == Combo_edit) {
        if (event->type() == QEvent::KeyPress) {
            int k = Key_Ascii(static_cast<QKeyEvent *>(event));
            if (k == 13) {
                Combo_edit_KeyPress(k);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            Combo_edit_GotFocus();
        }
    } else if (watched == MSF_chann->viewport() && event->type() == QEvent::Resize) {
        Place_Editors();
    }
    return QWidget::eventFilter(watched, event);
}

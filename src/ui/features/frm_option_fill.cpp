// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's controls map onto the bytes of the image: what a fill shows, what a store writes.
#include "frm_option.h"

#include "core/checks.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/chann_freq.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "core/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

int frm_option::Cell(int block, int byte)
{
    return Radio_Data[block][byte] & 0xFF;
}

// ---------------------------------------------------------------------------------------------
// Filling

void frm_option::Put_List(QComboBox *list, int value)
{
    // A stored value past the end of the list shows as its last item (as the printed plan shows it);
    // looking stores nothing, and the write sends the value as that item.
    const int last = list->count() - 1;
    if (last < 0)
        return;
    if (value > last)
        value = last;
    list->setCurrentIndex(value);
    // Undo text typed into an editable list: it was never stored.
    if (list->isEditable() && list->currentText() != list->itemText(value))
        list->setEditText(list->itemText(value));
}

void frm_option::Put_Tone(QComboBox *list, QCheckBox *inv, int type, int index)
{
    // A pair that stands for no entry of its own (00 FF shows the last CTCSS tone) stays as stored.
    const int entry = Cov_Code2Tone(type, index);
    if (entry < 0)
        return;   // a type the radio does not know: the list keeps what it shows
    list->setCurrentIndex(entry);
    inv->setChecked(type == 2);
}

void frm_option::Load_Options()
{
    ++Fill_Depth;

    // 1. working range: the boxes show what the range block holds; it becomes the band when it is
    // one (a block that decodes to no band, as an erased radio's, leaves the band in force)
    int low, high;
    Get_Range(low, high);
    Recompute_Band();
    Text_pvfo_d0->setText(QString::number(low));
    Text_pvfo_d1->setText(QString::number(high));

    // 2. every list and check box that shows a setting or switch of the core's tables
    for (const Control &c : Control_Table) {
        QWidget *w = Widget_Of(this, c);
        if (const Setting *s = std::get_if<Setting>(&c.field))
            Put_List(qobject_cast<QComboBox *>(w), Setting_Field(*s));
        else if (const Switch *b = std::get_if<Switch>(&c.field); b && qobject_cast<QCheckBox *>(w))
            qobject_cast<QCheckBox *>(w)->setChecked(Switch_On(*b));
        else if (const Field_Def *d = Def_Of(c.field); d && d->Items() == 0 && qobject_cast<QCheckBox *>(w))
            // The VOX inhibit among them: cleared by the write, not by looking, it shows as stored.
            qobject_cast<QCheckBox *>(w)->setChecked(Field_On(d->block, *d));
    }

    // 3. work mode (only channel mode, below, keeps it on channels)
    if (Field_Value(Opt::Chann_Mode))
        Option_chann->setChecked(true);
    else
        Option_freq->setChecked(true);

    // 4. password and power-on message
    Text_Pon_PWD->setText(Pon_Password());
    Text_Pon_PWD->setEnabled(Check_Pon_PWD->isChecked());
    Text_Pon_Msg->setText(Pon_Message());
    Text_Pon_Msg->setEnabled(Combo_Pon_Mode->currentIndex() == 2);

    // 5. frequency-mode record
    Shown_Rx = Freq_At(Vfo::Rx.block, Vfo::Rx.byte);
    Text_RX_Freq->setText(Shown_Rx);
    const bool no_offset = Chann_Freq::Empty_At(Vfo::Offset.block, Vfo::Offset.byte);
    Text_Offset_Freq->setText(no_offset ? QString() : Freq_At(Vfo::Offset.block, Vfo::Offset.byte));
    Put_Tone(Combo_Decode, Check_DNI, Cell(Vfo::Decode.block, Vfo::Decode.byte),
             Cell(Vfo::Decode.block, Vfo::Decode.byte + 1));
    Put_Tone(Combo_Encode, Check_ENI, Cell(Vfo::Encode.block, Vfo::Encode.byte),
             Cell(Vfo::Encode.block, Vfo::Encode.byte + 1));

    // 6. only channel mode holds the work mode on channels
    const bool only = Switch_On(Switch::Only_Chann);
    if (only)
        Option_chann->setChecked(true);
    Option_chann->setEnabled(!only);
    Option_freq->setEnabled(!only);

    // 7. Bit 0 of byte 10 is no setting of this window: it stays as stored until a write clears it.
    --Fill_Depth;
}

void frm_option::Warn_Duplex()
{
    if (Check_Vfo_Shift() == 0) {
        Duplex_Told.clear();
        return;
    }
    // Once for each record: an activation, an undo or a redo that shows the same one again is no
    // news.
    QByteArray record;
    for (int i = 0; i < Block_Bytes; ++i)
        record += char(Cell(Vfo_Block, i));
    if (record == Duplex_Told)
        return;
    Duplex_Told = record;
    Prompt(tr("Over the range of TX frequency ."));
}

// ---------------------------------------------------------------------------------------------
// Storing

void frm_option::Store_Tone(int index, int byte, QCheckBox *inv)
{
    if (index < 0)
        return;
    int type, code;
    Cov_Tone2Code(index, type, code);
    Radio_Data[Vfo::Decode.block][byte] = Integer(type);
    Radio_Data[Vfo::Decode.block][byte + 1] = Integer(code);
    inv->setChecked(index > Tone_DcsN_Last);
}

void frm_option::Store_Offset(const QString &text)
{
    Cov_Freq2Bcd(text);
    for (int i = 0; i < 4; ++i)
        Radio_Data[Vfo::Offset.block][Vfo::Offset.byte + i] = Freq_Bcd[3 - i];
}

void frm_option::Save_Freq_Range()
{
    // Whole megahertz: a fraction is dropped, and a leading zero ("0400") cannot shift the digits.
    const auto whole = [](const QLineEdit *box) {
        return qBound(0, int(std::floor(Val(box->text().trimmed()))), 999);
    };
    Put_Range(whole(Text_pvfo_d0), whole(Text_pvfo_d1));
    Load_Options();
    // The limits the user set are the band, as they are; the band panel shows it.
    int low, high;
    Get_Range(low, high);
    Set_Band(low, high);
}

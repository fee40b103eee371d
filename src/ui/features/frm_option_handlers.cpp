// SPDX-License-Identifier: GPL-3.0-or-later
// What each control does when the user types, picks or leaves it, and the undo step it makes.
#include "frm_option.h"

#include "core/checks.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "core/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

enum class Typed { Other, Backspace, Enter, Char };

// What a key press types, in the sense of the boxes' key rules. Shortcuts (Ctrl+C and the like) and
// keys without a character (arrows, Delete, Home) type nothing and always pass.
Typed Classify(const QKeyEvent *key, QChar *ch)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Typed::Other;
    if (key->key() == Qt::Key_Backspace)
        return Typed::Backspace;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return Typed::Enter;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return Typed::Other;
    *ch = text.at(0);
    return Typed::Char;
}

bool Is_Digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The part of a box's text that a typed character keeps: a selection is replaced by the key, so the
// length rules count what stays around it.
QString Kept_Text(const QLineEdit *box)
{
    QString t = box->text();
    if (box->hasSelectedText())
        t.remove(box->selectionStart(), box->selectedText().size());
    return t.trimmed();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// General settings

void frm_option::Combo_Sql_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Sql, index);
}

void frm_option::Combo_TOT_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::TOT, index);
}

void frm_option::Combo_APO_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::APO, index);
}

void frm_option::Combo_Lamp_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Lamp, index);
}

void frm_option::Combo_Mdf_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Mdf, index);
}

void frm_option::Combo_Scan_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Scan, index);
}

void frm_option::Combo_KL_Mode_Click(int index)
{
    // Bit 7 is the model dialog's "Receive Enabled"; the mode owns the bits below it.
    if (index >= 0)
        Store_Setting(Setting::KL_Mode, index);
}

void frm_option::Combo_VOX_lever_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::VOX_Level, index);
}

void frm_option::Combo_VOX_Delay_Time_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::VOX_Delay, index);
}

void frm_option::Check_FM_STRX_Click(bool checked)
{
    Set_Switch(Switch::FM_STRX, checked);
}

void frm_option::Check_Save_Click(bool checked)
{
    Set_Switch(Switch::Save, checked);
}

void frm_option::Check_Beep_Click(bool checked)
{
    Set_Switch(Switch::Beep, checked);
}

void frm_option::Check_Menu_Click(bool checked)
{
    // The radio stores "menu set-up not allowed"; the table knows the bit is inverted.
    Set_Switch(Switch::Menu, checked);
}

void frm_option::Check_ROGER_Click(bool checked)
{
    Set_Switch(Switch::Roger, checked);
}

void frm_option::Check_VOX_ReceStop_Click(bool checked)
{
    Put_Field_On(Opt::Vox_Rece_Stop.block, Opt::Vox_Rece_Stop, checked);
}

bool frm_option::List_KeyPress(QKeyEvent *key)
{
    // Lists are chosen from, never typed into; the arrow keys still move through them.
    QChar ch;
    const Typed t = Classify(key, &ch);
    return t != Typed::Char && t != Typed::Backspace;
}

// ---------------------------------------------------------------------------------------------
// Work mode, frequency mode and working range

void frm_option::Option_chann_Click(bool checked)
{
    if (checked)
        Put_Field(Opt::Chann_Mode.block, Opt::Chann_Mode, 1);
}

void frm_option::Option_freq_Click(bool checked)
{
    if (checked)
        Put_Field(Opt::Chann_Mode.block, Opt::Chann_Mode, 0);
}

void frm_option::Check_Only_Chann_Click(bool checked)
{
    if (checked) {
        Option_chann->setChecked(true);
        Option_freq->setChecked(false);
    }
    Option_chann->setEnabled(!checked);
    Option_freq->setEnabled(!checked);
    Set_Switch(Switch::Only_Chann, checked);
}

void frm_option::Combo_Decode_Click(int index)
{
    Store_Tone(index, Vfo::Decode.byte, Check_DNI);
}

void frm_option::Combo_Encode_Click(int index)
{
    Store_Tone(index, Vfo::Encode.byte, Check_ENI);
}

void frm_option::Combo_Step_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Vfo_Step, index);
}

void frm_option::Combo_TXP_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Vfo_Power, index);
}

void frm_option::Combo_WN_Click(int index)
{
    if (index >= 0)
        Store_Setting(Setting::Vfo_Wide, index);
}

void frm_option::Check_TxStop_Click(bool checked)
{
    Set_Switch(Switch::Vfo_TxStop, checked);
}

void frm_option::Check_VOX_SW_Click(bool checked)
{
    Set_Switch(Switch::Vfo_VOX, checked);
}

void frm_option::Check_Bcl_Click(bool checked)
{
    Set_Switch(Switch::Vfo_Bcl, checked);
}

bool frm_option::Check_Tx()
{
    // Judged in the 10 Hz steps that are stored, so 464.99 + 5.01 is 470 and outside.
    const long long r = qMax(0LL, Freq_Steps(Text_RX_Freq->text()));
    const long long o = qMax(0LL, Freq_Steps(Text_Offset_Freq->text()));
    long long tx = r;
    if (Combo_Sft_d->currentIndex() == 1)
        tx = r + o;
    else if (Combo_Sft_d->currentIndex() == 2)
        tx = r - o;
    if (!In_Band_Steps(tx)) {
        Prompt(tr("Over the range of TX frequency ."));
        Combo_Sft_d->setCurrentIndex(0);
        return true;
    }
    return false;
}

void frm_option::Combo_Sft_d_Click(int index)
{
    if (index < 0)
        return;
    Store_Setting(Setting::Vfo_Shift, index);
    if (index == 1 || index == 2)
        Check_Tx();
    Load_Options();
}

bool frm_option::Text_RX_Freq_KeyPress(QKeyEvent *key)
{
    QChar ch;
    switch (Classify(key, &ch)) {
    case Typed::Other:
    case Typed::Backspace:
        return true;
    case Typed::Enter:
        return false;
    case Typed::Char:
        break;
    }
    const QString kept = Kept_Text(Text_RX_Freq);
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return !kept.isEmpty();
    return Is_Digit(ch) && kept.size() <= 8;
}

void frm_option::Text_RX_Freq_Change()
{
    if (Fill_Depth > 0)
        return;
    if (Text_RX_Freq->text().size() > 9) {
        Prompt(tr("Over the range of RX frequency ."));
        Text_RX_Freq->clear();
        Refocus(Text_RX_Freq);
    }
}

void frm_option::Text_RX_Freq_LostFocus(bool forced)
{
    const QString typed = Text_RX_Freq->text();
    // Passing through the box without changing it stores nothing and keeps the direction.
    if (!forced && typed == Shown_Rx)
        return;
    // The band judges the frequency that will be stored, read once from the text.
    const long long steps = Freq_Steps(typed);
    if (typed.size() < 10 && In_Band_Steps(steps)) {
        // A new receive frequency starts without a shift; the reset refills the window, so the
        // typed text was taken first.
        Combo_Sft_d->setCurrentIndex(0);
        Store_Setting(Setting::Vfo_Shift, 0);
        Put_Steps(steps, Vfo::Rx.block, Vfo::Rx.byte);
        Load_Options();
    } else {
        Prompt(tr("Over the range of RX frequency ."));
        Refocus(Text_RX_Freq);
    }
}

bool frm_option::Text_Offset_Freq_KeyPress(QKeyEvent *key)
{
    QChar ch;
    switch (Classify(key, &ch)) {
    case Typed::Other:
    case Typed::Backspace:
    case Typed::Enter:
        return true;
    case Typed::Char:
        break;
    }
    const QString kept = Kept_Text(Text_Offset_Freq);
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return !kept.isEmpty() && !kept.contains(QLatin1Char('.'));
    return Is_Digit(ch) && kept.size() <= 7;
}

void frm_option::Text_Offset_Freq_Change()
{
    // A fill only shows what is stored; checking it against the direction still shown from before
    // could reset a direction the image holds.
    if (Fill_Depth > 0)
        return;
    const QString typed = Text_Offset_Freq->text();
    if (Val(typed) >= 70) {
        Prompt(tr("Over the range of Offset frequency ."));
        Text_Offset_Freq->clear();
        return;
    }
    if (Combo_Sft_d->currentIndex() < 0)
        return;
    if (typed.trimmed().isEmpty()) {
        for (int i = 0; i < Vfo::Offset.size; ++i)
            Radio_Data[Vfo::Offset.block][Vfo::Offset.byte + i] = 0xFF;
        return;
    }
    Check_Tx();
    Store_Offset(typed);
    // A direction reset refilled the box with the old offset; show the one that was stored, still
    // the user's change (leaving the box completes it).
    if (Text_Offset_Freq->text() != typed) {
        Text_Offset_Freq->setText(typed);
        Text_Offset_Freq->setModified(true);
    }
}

void frm_option::Text_Offset_Freq_LostFocus()
{
    const QString typed = Text_Offset_Freq->text();
    if (typed.size() > 8 || Val(typed) > 69.9875) {
        Prompt(tr("Over the range of Offset frequency ."));
        Text_Offset_Freq->clear();
        return;
    }
    Check_Tx();
    Store_Offset(typed);   // an empty box is a zero offset
    Load_Options();
}

bool frm_option::Text_Range_KeyPress(QKeyEvent *key)
{
    QChar ch;
    switch (Classify(key, &ch)) {
    case Typed::Other:
    case Typed::Backspace:
    case Typed::Enter:
        return true;
    case Typed::Char:
        break;
    }
    return ch == QLatin1Char('.') || ch == QLatin1Char(',') || Is_Digit(ch);
}

void frm_option::Text_pvfo_d0_LostFocus()
{
    // The band of this window follows the model alone.
    const double lowest = Model_Index == 1 ? 136 : 400;
    const double from = Val(Text_pvfo_d0->text());
    const double to = Val(Text_pvfo_d1->text());
    if (from < lowest) {
        Prompt(tr("frequency of lower limit can't less than the lowest of work frequency. "),
               tr("Operate Prompt"));
        Text_pvfo_d0->setText(Num_Trim(lowest));
        Refocus(Text_pvfo_d0);
    } else if (to < from) {
        Prompt(tr("frequency of lower limit can't more than frequency of upper limit."),
               tr("Operate Prompt"));
        Text_pvfo_d0->setText(Text_pvfo_d1->text());
        Refocus(Text_pvfo_d0);
    }
    Save_Freq_Range();
    Recheck_Ranges();
}

void frm_option::Text_pvfo_d1_LostFocus()
{
    const double highest = Model_Index == 1 ? 174 : 470;
    const double from = Val(Text_pvfo_d0->text());
    const double to = Val(Text_pvfo_d1->text());
    if (to > highest) {
        Prompt(tr("frequency of upper limit can't more than the highest of work frequency. "),
               tr("Operate Prompt"));
        Text_pvfo_d1->setText(Num_Trim(highest));
        Refocus(Text_pvfo_d1);
    } else if (from > to) {
        Prompt(tr("frequency of upper limit can't less than frequency of lower limit."),
               tr("Operate Prompt"));
        Text_pvfo_d1->setText(Text_pvfo_d0->text());
        Refocus(Text_pvfo_d1);
    }
    Save_Freq_Range();
    Recheck_Ranges();
}

void frm_option::Recheck_Ranges()
{
    if (Check_Vfo_Range() > 0) {
        Prompt(Vfo_Range_Text());
        return;
    }
    const int n = Check_Chann_Range();
    if (n > 0)
        Prompt(Chann_Range_Text(n));
}

// ---------------------------------------------------------------------------------------------
// Power-on display and password

void frm_option::Combo_Pon_Mode_Click(int index)
{
    if (index < 0)
        return;
    Text_Pon_Msg->setEnabled(false);
    Store_Setting(Setting::Pon_Mode, index);
    if (index == 2)
        Text_Pon_Msg->setEnabled(true);
}

bool frm_option::Text_Pon_Msg_KeyPress(QKeyEvent *key)
{
    QChar ch;
    switch (Classify(key, &ch)) {
    case Typed::Other:
    case Typed::Backspace:
        return true;
    case Typed::Enter:
        return false;
    case Typed::Char:
        break;
    }
    if (Kept_Text(Text_Pon_Msg).size() > 4)
        return false;
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) {
        Text_Pon_Msg->insert(ch.toUpper());
        return false;
    }
    return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || Is_Digit(ch) || ch == QLatin1Char('-')
           || ch == QLatin1Char('_') || ch == QLatin1Char('*');
}

void frm_option::Text_Pon_Msg_Change()
{
    if (Fill_Depth > 0)
        return;
    const Field_Def &f = Opt::Pon_Message;
    const QString text = Text_Pon_Msg->text().trimmed();
    for (int i = 0; i < f.size; ++i)
        Radio_Data[f.block][f.byte + i] = i < text.size() ? Integer(Cov_Char2Code(text.mid(i, 1))) : Integer(0xFF);
}

void frm_option::Check_Pon_PWD_Click(bool checked)
{
    // A click on the box first takes the focus from the password box; a PIN that is not four digits
    // is refused there and the focus goes back. Still holding the focus with such a PIN means the
    // click was refused with it, so it must not untick the box and leave the short PIN behind.
    if (!checked && Fill_Depth == 0 && Text_Pon_PWD->hasFocus() && Text_Pon_PWD->text().size() != 4) {
        const QSignalBlocker keep(Check_Pon_PWD);
        Check_Pon_PWD->setChecked(true);
        return;
    }
    Set_Switch(Switch::Pon_PWD, checked);
    Text_Pon_PWD->setEnabled(checked);
}

bool frm_option::Text_Pon_PWD_KeyPress(QKeyEvent *key)
{
    QChar ch;
    switch (Classify(key, &ch)) {
    case Typed::Other:
    case Typed::Backspace:
        return true;
    case Typed::Enter:
        return false;
    case Typed::Char:
        break;
    }
    return Is_Digit(ch) && Kept_Text(Text_Pon_PWD).size() <= 3;
}

void frm_option::Text_Pon_PWD_Change()
{
    if (Fill_Depth > 0)
        return;
    const Field_Def &f = Opt::Pon_Password;
    const QString text = Text_Pon_PWD->text().trimmed();
    for (int i = 0; i < f.size; ++i)
        Radio_Data[f.block][f.byte + i] = i < text.size() && Is_Digit(text.at(i))
                                              ? Integer(Cov_Char2Code(text.mid(i, 1)))
                                              : Integer(0xFF);
}

void frm_option::Text_Pon_PWD_LostFocus()
{
    if (!Text_Pon_PWD->isEnabled())
        return;
    if (Text_Pon_PWD->text().size() != 4) {
        // The title reads the same in both languages.
        Prompt(tr("Password length is 4 digit."), QStringLiteral("Operate Prompt"));
        Refocus(Text_Pon_PWD);
    }
}

// ---------------------------------------------------------------------------------------------
// Focus, keys and undo steps

void frm_option::Refocus(QLineEdit *box)
{
    if (Committing)
        return;   // taken for a save or write: the focus stays where the user is
    ++Leave_Depth;
    box->setFocus(Qt::OtherFocusReason);
    --Leave_Depth;
}

bool frm_option::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Loaded && !Closing
            && Leave_Depth == 0) {
            // Enter is a deliberate act: the box's value is taken as if it were left, changed or not.
            ++Leave_Depth;
            const bool taken = Leave_Box(watched, true);
            --Leave_Depth;
            if (taken)
                return true;
        }
        bool keep = true;
        if (watched == Text_RX_Freq)
            keep = Text_RX_Freq_KeyPress(key);
        else if (watched == Text_Offset_Freq)
            keep = Text_Offset_Freq_KeyPress(key);
        else if (watched == Text_pvfo_d0 || watched == Text_pvfo_d1)
            keep = Text_Range_KeyPress(key);
        else if (watched == Text_Pon_Msg)
            keep = Text_Pon_Msg_KeyPress(key);
        else if (watched == Text_Pon_PWD)
            keep = Text_Pon_PWD_KeyPress(key);
        else if (Typed_Lists.contains(qobject_cast<QComboBox *>(watched)))
            keep = List_KeyPress(key);
        if (!keep)
            return true;
    } else if (event->type() == QEvent::FocusOut && Loaded && !Closing && Leave_Depth == 0) {
        // Leaving a box means moving to another control; the window losing the focus to a message
        // box, a popup or another program is not leaving it.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A box left as it was shown stores nothing and warns of nothing.
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box
            && box->isModified()) {
            ++Leave_Depth;
            if (!Leave_Box(watched, false) && watched == Text_Pon_PWD)
                Text_Pon_PWD_LostFocus();
            --Leave_Depth;
        }
        // A box that stores at each key has stored already (its text, rewritten as typed, may no
        // longer count as changed): leaving it names the step of what was typed in it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box
            && Typed_Boxes().contains(box))
            Announce_Typed(box);
    }
    return QWidget::eventFilter(watched, event);
}

bool frm_option::Leave_Box(QObject *box, bool forced)
{
    ++Handling;
    const bool taken = Take_Box(box, forced);
    --Handling;
    if (taken)
        Announce(box);
    return taken;
}

bool frm_option::Take_Box(QObject *box, bool forced)
{
    if (box == Text_RX_Freq)
        Text_RX_Freq_LostFocus(forced);
    else if (box == Text_Offset_Freq)
        Text_Offset_Freq_LostFocus();
    else if (box == Text_pvfo_d0)
        Text_pvfo_d0_LostFocus();
    else if (box == Text_pvfo_d1)
        Text_pvfo_d1_LostFocus();
    else
        return false;
    return true;
}

QList<QLineEdit *> frm_option::Typed_Boxes() const
{
    return {Text_Offset_Freq, Text_Pon_Msg, Text_Pon_PWD};
}

QString frm_option::Step_Name(QObject *control) const
{
    QString name;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        name = button->text();
    else if (auto *label = qobject_cast<QLabel *>(Step_Labels.value(control)))
        name = label->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(Step_Labels.value(control)))
        name = frame->title();
    name.remove(QLatin1Char('&'));
    return tr("option %1").arg(name.trimmed());
}

QString frm_option::Pending_Step() const
{
    // Commit_Pending takes the frequency boxes being typed, then the boxes that store at each key and
    // have not yet named their step: the last one pending is the step Undo takes back.
    if (!Loaded || Closing || Fill_Depth > 0 || Leave_Depth > 0)
        return QString();
    QString last;
    for (QLineEdit *e : {Text_RX_Freq, Text_Offset_Freq, Text_pvfo_d0, Text_pvfo_d1})
        if (e->isModified())
            last = Step_Name(e);
    for (QLineEdit *box : Typed_Boxes())
        if (Typed_Unnamed.contains(box))
            last = Step_Name(box);
    return last;
}

void frm_option::Announce(QObject *control)
{
    // A fill only shows the image, and a handler's own changes go with the control it serves.
    if (!Loaded || Closing || Fill_Depth > 0 || Handling > 0)
        return;
    Typed_Unnamed.remove(control);   // what was typed in it goes with this step
    Image_Changed(this, Step_Name(control));
}

void frm_option::Announce_Typed(QLineEdit *box)
{
    // Only typing in the box makes its step: passing through it names nothing, or the step would
    // carry, under this box's name, whatever another window has stored without naming it yet.
    if (Typed_Unnamed.contains(box))
        Announce(box);
}

void frm_option::Commit_Pending()
{
    // A value typed but not yet taken goes in as leaving its box would take it. One the box refuses
    // has had its warning; the box then shows what the image holds, so it is not warned of again.
    if (!Loaded || Closing || Fill_Depth > 0 || Leave_Depth > 0)
        return;
    ++Leave_Depth;
    Committing = true;
    bool refused = false;
    for (QLineEdit *e : {Text_RX_Freq, Text_Offset_Freq, Text_pvfo_d0, Text_pvfo_d1}) {
        if (!e->isModified())
            continue;
        Leave_Box(e, false);
        refused = refused || e->isModified();
    }
    Committing = false;
    if (refused)
        Load_Options();
    for (QLineEdit *box : Typed_Boxes())
        Announce_Typed(box);
    --Leave_Depth;
}

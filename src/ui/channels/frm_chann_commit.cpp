// SPDX-License-Identifier: GPL-3.0-or-later
// Channel table: the commit rules that turn a typed frequency or name into the channel's image bytes.
#include "frm_chann.h"

#include "chann_flag_guard.h"
#include "chann_record.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/prompt.h"

#include <QLineEdit>

using namespace Chann_Freq;
using namespace Chann_Record;

long long frm_chann::Checked_Freq_Steps(const QString &t, const QString &warning, QString &s)
{
    // A value outside the band is replaced by the lower band limit, after the warning. The band is
    // judged on the value that will be stored, and the completed text must read back as that value
    // (blanks counted into its length, an exponent or a leading zero would make it another).
    long long steps = -1;
    if (In_Band_Steps(Freq_Steps(t))) {
        s = Normalize_Freq_Text(t);
        steps = Typed_Steps(s);
    }
    if (!In_Band_Steps(steps)) {
        Prompt(warning);
        s = Band_Low_Text();
        Text_Edit->setText(s);
        steps = Band_Low_Steps();
    }
    return steps;
}

void frm_chann::Commit_Rx(const QString &text, int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    Flag_Guard busy(Busy);
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));   // a decimal comma is a decimal point
    const QString warning = tr("Over the range of receive frequency .");
    if (!In_Band_Steps(Freq_Steps(t)) && t.trimmed().isEmpty()) {
        // A blank receive frequency deletes the channel; its name stays for a later channel.
        Set_Cell(n, 1, QString());
        Set_Cell(n, 2, QString());
        Clear_Chann(n);
        Announce_Change(Cell_Step(n, 1));
        return;
    }
    QString s;
    const long long rx = Checked_Freq_Steps(t, warning, s);
    Set_Cell(n, 1, s);

    if (Radio_Data[n][Ch_Rx] == 0xFF) {
        Put_Steps(rx, n, Ch_Rx);
        for (int i = Ch_Offset; i < Ch_Offset + 4; ++i)
            Radio_Data[n][i] = 0x00;
        Set_Chann_Default(n);
    } else {
        // The channel keeps its transmit frequency, not its offset.
        const long long tx = Tx_Steps(n);
        Put_Steps(rx, n, Ch_Rx);
        Put_Steps(tx, n, Ch_Offset);
        Set_Shift(n);
    }
    Fill_Chann_Row(n);
    Announce_Change(Cell_Step(n, 1));
}

void frm_chann::Commit_Tx(const QString &text, int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    Flag_Guard busy(Busy);
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (Cell(n, 1).trimmed().isEmpty() && !t.trimmed().isEmpty()) {
        Prompt(tr("Please input the receive frequency in advance."));
        Text_Edit->clear();
        return;
    }
    const QString warning = tr("Over the range of transmit frequency .");
    if (!In_Band_Steps(Freq_Steps(t)) && t.trimmed().isEmpty()) {
        // A blank transmit frequency makes transmit equal receive again.
        Clear_Shift(n);
        Fill_Chann_Row(n);
        Announce_Change(Cell_Step(n, 2));
        return;
    }
    QString s;
    const long long tx = Checked_Freq_Steps(t, warning, s);
    Set_Cell(n, 2, s);
    Put_Steps(tx, n, Ch_Offset);
    Set_Shift(n);
    Fill_Chann_Row(n);
    Announce_Change(Cell_Step(n, 2));
}

void frm_chann::Commit_Name(const QString &t, int n)
{
    Store_Name(t, n);
    Fill_Chann_Row(n);
    Announce_Change(Cell_Step(n, 7));
}

void frm_chann::Announce_Change(const QString &step)
{
    Image_Changed(this, step);
}

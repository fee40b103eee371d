// SPDX-License-Identifier: GPL-3.0-or-later
// Channel table: the commit rules that turn a typed frequency or name into the channel's image bytes.
#include "frm_chann.h"

#include "chann_flag_guard.h"
#include "core/chann_freq.h"

#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/prompt.h"

#include <QLineEdit>

using namespace Chann_Freq;

QString frm_chann::Normalize_Freq_Text(const QString &t)
{
    const double v = Val(t);
    QString s = t;
    int width;
    if (v >= 100) {
        if (s.size() == 3)
            s += QStringLiteral(".0");
        width = 9;
    } else {
        if (s.size() == 2)
            s += QStringLiteral(".0");
        width = 8;
    }
    while (s.size() < width)
        s += QLatin1Char('0');
    return s;
}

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

void frm_chann::Set_Shift(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    // Worked in whole 10 Hz steps, so the offset is exactly the difference of the two frequencies.
    const long long rx = Steps_At(n, Ch_Rx);
    const long long tx = Steps_At(n, Ch_Offset);
    Integer &flags = Radio_Data[n][Ch_Power];
    if (rx == tx) {
        for (int i = Ch_Offset; i < Ch_Offset + 4; ++i)
            Radio_Data[n][i] = 0x00;
        flags = Integer(flags & 0x3F);
        return;
    }
    flags = Integer((flags & 0x3F) | (tx > rx ? 0x40 : 0x80));
    Put_Steps(tx > rx ? tx - rx : rx - tx, n, Ch_Offset);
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
        for (int i = Ch_Offset; i < Ch_Offset + 4; ++i)
            Radio_Data[n][i] = 0x00;
        Radio_Data[n][Ch_Power] = Integer(Radio_Data[n][Ch_Power] & 0x3F);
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

void frm_chann::Store_Name(const QString &text, int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    for (int i = 0; i < 640; ++i)
        Name_Buf[i] = Integer(Name_Byte(i));
    const QString s = text.trimmed();
    const int base = (n - 1) * Name_Len;
    for (int k = 0; k < Name_Len; ++k)
        Name_Buf[base + k] = 0xFF;
    for (int k = 0; k < qMin(int(s.size()), Name_Len); ++k)
        Name_Buf[base + k] = Integer(Cov_Char2Code(s.mid(k, 1)) & 0xFF);
    for (int i = 0; i < 640; ++i)
        Set_Name_Byte(i, Name_Buf[i]);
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

QString frm_chann::Cell_Step(int n, int col)
{
    // The undo step of a cell commit: "channel 5 receive frequency".
    static const char *const columns[] = {
        "", QT_TR_NOOP("receive frequency"), QT_TR_NOOP("transmit frequency"), QT_TR_NOOP("decode tone"),
        QT_TR_NOOP("encode tone"), QT_TR_NOOP("power"), QT_TR_NOOP("bandwidth"), QT_TR_NOOP("name")};
    return tr("channel %1 %2").arg(n).arg(col >= 1 && col <= 7 ? tr(columns[col]) : QString());
}

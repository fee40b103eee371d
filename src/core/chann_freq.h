// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frequency arithmetic shared by the channel windows, the plan and the setting words. Frequencies are
// worked in whole 10 Hz steps, the image's resolution, so sums and differences are exact.
#include "codecs.h"
#include "fields.h"
#include "globals.h"
#include "models.h"

#include <QString>

namespace Chann_Freq {

// Count of 10 Hz steps in the four frequency bytes at Radio_Data(block, byte), least significant
// byte first. Nibbles are taken as they are, as the display takes them.
inline long long Steps_At(int block, int byte)
{
    quint8 bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = quint8(Radio_Data[block][byte + i] & 0xFF);
    return Steps_Of(bytes);
}

// True when the four frequency bytes at Radio_Data(block, byte) are all 0xFF: no frequency.
inline bool Empty_At(int block, int byte)
{
    for (int i = 0; i < 4; ++i)
        if ((Radio_Data[block][byte + i] & 0xFF) != 0xFF)
            return false;
    return true;
}

// Transmit frequency of a record's 16 bytes in steps: receive, plus or minus the offset as its shift
// says (3 counts as no shift).
inline long long Tx_Steps(const quint8 *rec)
{
    const long long rx = Steps_Of(rec + Rec::Rx.byte);
    const long long off = Steps_Of(rec + Rec::Offset.byte);
    const int d = Field_Value(rec, Rec::Shift);
    return d == 1 ? rx + off : d == 2 ? rx - off : rx;
}

// The same for the record in block `block` of Radio_Data.
inline long long Tx_Steps(int block)
{
    return Tx_Steps(Record_At(block).data());
}

// A transmit frequency as the windows show it: shortest decimal form completed to 9 characters
// (467.0125 -> 467.01250, 145 -> 145.00000, -5 -> -5.000000).
inline QString Tx_Display_Text(long long steps)
{
    const long long a = steps < 0 ? -steps : steps;
    QString s = (steps < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100000);
    if (a % 100000 != 0) {
        QString frac = QStringLiteral("%1").arg(a % 100000, 5, 10, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        s += QLatin1Char('.') + frac;
    }
    if (s.size() < 9) {
        if (!s.contains(QLatin1Char('.')))
            s += QLatin1Char('.');
        while (s.size() < 9)
            s += QLatin1Char('0');
    }
    return s;
}

// The text Put_Freq would encode for s (trimmed, "145" -> "145.", padded to 9 characters).
inline QString Put_Form(QString s)
{
    s = s.trimmed();
    if (s.size() >= 1 && s.size() <= 3)
        s += QLatin1Char('.');
    while (s.size() < 9)
        s += QLatin1Char('0');
    return s;
}

// The lower band limit as the replacement text of a refused frequency: 400.00000. Five decimals
// whatever the limit's digits, so a one-digit limit is never completed into millions.
inline QString Band_Low_Text()
{
    return QString::number(Band_Low, 'f', 5);
}

// The 10 Hz steps that storing the completed frequency text s puts into the image, when s also reads
// as that value; otherwise -1. A text with blanks counted into its length, an exponent or a leading
// zero is completed into another number than it reads as.
inline long long Typed_Steps(const QString &s)
{
    const long long stored = Freq_Steps(Put_Form(s));
    return stored >= 0 && Freq_Steps(s) == stored ? stored : -1;
}

// True when a completed frequency text reads as an in-band value and is stored as that value.
inline bool Storable(const QString &s)
{
    const long long steps = Typed_Steps(s);
    return steps >= 0 && In_Band_Steps(steps);
}

// The lower band limit in steps, what a refused frequency becomes.
inline long long Band_Low_Steps()
{
    return Band_Steps(Band_Low);
}

} // namespace Chann_Freq

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chann_record.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"

#include <QCoreApplication>

using namespace Chann_Freq;

namespace Chann_Record {

// Only a bare two- or three-digit integer gets ".0"; every text is then padded with zeros to 8
// characters below 100 MHz or 9 from 100 up, and a longer text is never cut. For example, "145"
// becomes "145.0" and then "145.00000", and "145.5" becomes "145.50000".
QString Normalize_Freq_Text(const QString &t)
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

// Direction 1 means transmit above receive and 2 below; the offset stored is the distance. For
// example, rx 14500000 and tx 14460000 steps give direction 2 and offset 40000, which is 400 kHz.
// A channel number outside 1..Chann_Count is ignored.
void Set_Shift(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    // Worked in whole 10 Hz steps, so the offset is exactly the difference of the two frequencies.
    const long long rx = Steps_At(n, Ch_Rx);
    const long long tx = Steps_At(n, Ch_Offset);
    if (rx == tx) {
        Clear_Shift(n);
        return;
    }
    Put_Field(n, Rec::Shift, tx > rx ? 1 : 2);
    Put_Steps(tx > rx ? tx - rx : rx - tx, n, Rec::Offset.byte);
}

void Clear_Shift(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    // Every byte of the offset field is zeroed before the direction is reset.
    for (int i = 0; i < Rec::Offset.size; ++i)
        Radio_Data[n][Rec::Offset.byte + i] = 0x00;
    Put_Field(n, Rec::Shift, 0);
}

void Set_Chann_Default(int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    // Fixed values for bytes 8..15, copied as they stand.
    static const int defaults[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        Radio_Data[n][8 + i] = Integer(defaults[i]);
}

void Store_Name(const QString &text, int n)
{
    if (n < 1 || n > Chann_Count)
        return;
    // The whole 640-byte name area goes through Name_Buf, so the names of the other channels are
    // written back unchanged.
    for (int i = 0; i < 640; ++i)
        Name_Buf[i] = Integer(Name_Byte(i));
    const QString s = text.trimmed();
    // For example, channel 3 owns name bytes 10..14.
    const int base = (n - 1) * Name_Len;
    for (int k = 0; k < Name_Len; ++k)
        Name_Buf[base + k] = 0xFF;
    // Text beyond Name_Len characters is dropped; each character's code is masked to one byte.
    for (int k = 0; k < qMin(int(s.size()), Name_Len); ++k)
        Name_Buf[base + k] = Integer(Cov_Char2Code(s.mid(k, 1)) & 0xFF);
    for (int i = 0; i < 640; ++i)
        Set_Name_Byte(i, Name_Buf[i]);
}

QString Cell_Step(int n, int col)
{
    // Named in the table's words (its translation context), whichever window made the change.
    static const char *const columns[] = {
        "", QT_TRANSLATE_NOOP("frm_chann", "receive frequency"), QT_TRANSLATE_NOOP("frm_chann", "transmit frequency"),
        QT_TRANSLATE_NOOP("frm_chann", "decode tone"), QT_TRANSLATE_NOOP("frm_chann", "encode tone"),
        QT_TRANSLATE_NOOP("frm_chann", "power"), QT_TRANSLATE_NOOP("frm_chann", "bandwidth"),
        QT_TRANSLATE_NOOP("frm_chann", "name")};
    // Entry 0 is empty so col indexes the list directly; a col outside 1..7 leaves the column word
    // empty.
    const QString column = col >= 1 && col <= 7 ? QCoreApplication::translate("frm_chann", columns[col]) : QString();
    return QCoreApplication::translate("frm_chann", "channel %1 %2").arg(n).arg(column);
}

} // namespace Chann_Record

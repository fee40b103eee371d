// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading and writing the CSV channel lists share: column names, frequencies as whole 10 Hz
// steps, tone texts and names. Only the CSV code uses this (and the command line, to escape what it
// echoes of a list).
#include "core/fields.h"

#include <QCoreApplication>
#include <QString>

// Translation context of every CSV message.
class Csv
{
    Q_DECLARE_TR_FUNCTIONS(Csv)
};

namespace Csv_Fields {

// A text from the file as a message may echo it: control characters written as escapes (\n, \t,
// \x00), so that a NUL cuts nothing off and a line end starts no new line of messages.
QString Escaped(const QString &text);
// A field's value as a message echoes it: escaped, and cut after Shown_Length characters with "…".
constexpr int Shown_Length = 40;
QString Shown(const QString &value);

extern const char *const Ours_Columns[12];
extern const char *const Inter_Columns[17];

// Bits of a record a row sets: its fields' bits, none of bits 3..5 of byte 12, bits 0..3 of byte 13
// or the unused bytes 14 and 15, which no editor of the program touches either.
constexpr quint8 Carried_Power = Rec::Power.Stored_Mask() | Rec::Scan.Stored_Mask() | Rec::Shift.Stored_Mask();
constexpr quint8 Carried_Flags_Ours =
    Rec::Tx_Stop.Stored_Mask() | Rec::Wide.Stored_Mask() | Rec::Vox.Stored_Mask() | Rec::Bcl.Stored_Mask();
// transmit inhibit and bandwidth; no VOX, no BCL
constexpr quint8 Carried_Flags_Inter = Rec::Tx_Stop.Stored_Mask() | Rec::Wide.Stored_Mask();
static_assert(Rec::Power.byte == Rec::Scan.byte && Rec::Scan.byte == Rec::Shift.byte, "one byte of switches");
static_assert(Rec::Tx_Stop.byte == Rec::Wide.byte && Rec::Wide.byte == Rec::Vox.byte && Rec::Vox.byte == Rec::Bcl.byte,
              "one byte of flags");

// 446.00625, or with six decimals 446.006250 as the interchange files write them.
QString Mhz_Text(long long steps, bool six = false);
// A frequency in MHz below 1000: digits, an optional point and decimals; nothing else. It is rounded to the
// nearest 10 Hz; cut tells whether that moved it by a millionth of a MHz (1 Hz) or more. Less is
// no change: it is how a spreadsheet writes a number's binary value in full (460.64499999999998
// for 460.645).
bool Parse_Mhz(const QString &text, long long &steps, bool &cut);
// The steps as the shortest text that reads back to them: 460.645, 446.00625, 439.1.
QString Mhz_Shortest(long long steps);
// The radio tunes in steps of 5 and 6.25 kHz (and their multiples). A frequency off those steps that
// is a step rounded to the decimals it is written with (446.0063 or 446.006 for 446.00625, as a
// spreadsheet shows a number to four or three decimals) gives that step, and true. A frequency on a
// step, or too far from one to be a rounding of it (433.1234), gives false. text is one Parse_Mhz
// takes.
bool Snap_Mhz(const QString &text, long long &steps);

// "OFF", "100.0", "D023N", "D023I": the tone as the lists show it.
QString Tone_Text(int entry);
inline bool Is_Ctcss(int e)
{
    return e >= 1 && e <= 50;
}
inline bool Is_Dcs(int e)
{
    return e >= 51 && e <= 264;
}
inline bool Inverted(int e)
{
    return e >= 158;
}
// The three octal digits of a DCS entry ("023").
QString Dcs_Digits(int e);
// Entry of a CTCSS tone in Hz; false when the text is no number, entry -1 when the radio lacks it.
bool Parse_Ctcss(const QString &text, int &entry);
// Entry of a DCS code given by its octal digits; false when the text is no code, -1 when lacking.
bool Parse_Dcs(const QString &text, bool inverted, int &entry);

} // namespace Csv_Fields

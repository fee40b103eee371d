// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a channel record that both channel windows apply: the table and the edit dialog store
// names, shifts and a new channel's defaults the same way, and name their undo steps alike. Nothing
// here draws; the window that calls redraws what it shows.
#include <QString>

namespace Chann_Record {

// A typed frequency completed to the grid's form: 145 -> 145.00000, 70 -> 70.00000.
QString Normalize_Freq_Text(const QString &t);

// Turns the absolute transmit frequency just stored in bytes 4..7 of channel n into a shift
// direction (bits 6..7 of byte 12) and an offset.
void Set_Shift(int n);

// Makes channel n transmit on its receive frequency again: no offset, no shift direction.
void Clear_Shift(int n);

// Writes bytes 8..15 of channel n's record as a new channel has them; bytes 0..7 stay.
void Set_Chann_Default(int n);

// Writes the 5-byte name of channel n through Name_Buf: five 0xFF, then the first five characters
// of the trimmed text as name codes.
void Store_Name(const QString &text, int n);

// The undo step's name of a change to channel n's column col (1..7): "channel 5 receive frequency".
QString Cell_Step(int n, int col);

} // namespace Chann_Record

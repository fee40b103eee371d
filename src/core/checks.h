// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Summary fields derived from the channels and the band checks run before the image goes to the radio.
#include <QString>

// Option-block byte 12 := number of the first fully used channel (0 when none).
void Set_First_Chann();
// Rewrites the identification block (212) and the used-channel bitmap (210).
void Build_Chann_Map();
// 1 when the frequency-mode record's receive or transmit frequency is outside the range block's band.
int Check_Vfo_Range();
// Number of the first channel in use (first byte not 0xFF) whose receive or transmit frequency is
// outside the band, or 0.
int Check_Chann_Range();

// The two messages of a failed check, in the current language.
QString Vfo_Range_Text();
QString Chann_Range_Text(int n);

// Brings each stored value that the windows can show only one way to that way, so that the radio gets
// what the windows show: the bits no window keeps (bit 4 of option byte 1, bit 0 of option byte 10)
// cleared, a list value past its list's end set to the last item, the tone pairs of the frequency
// mode and of the channels in use to the tone shown, channel mode when only channel mode is on, and
// a broadcast preset past 108.0 MHz to the empty preset 0xFF. Opening a window changes nothing; a write
// and a verify apply this. Without settings only the channels are brought so (a write of the channels
// alone keeps the radio's own settings as the radio has them).
void Normalize_Shown_Values(bool settings = true);
// 1 when the frequency-mode record shifts its transmit frequency (plus or minus) outside the band in
// force (Band_Low <= tx < Band_High), as the optional features window judges a duplex choice.
int Check_Vfo_Shift();
QString Vfo_Shift_Text();

// Runs the checks of a write in their order: clears bit 4 of option byte 1, brings the shown values to
// what the windows show (the settings only when settings is true), derives the first channel, the
// identification and the bitmap, then checks the frequency-mode record (its duplex shift only with
// settings) and the channels. A failed check shows its message and gives false; the derived fields
// stay changed either way.
bool Prepare_Write(bool settings = true);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows show for values stored in the image: channel names, broadcast presets, the
// power-on texts and the positions of the optional features' lists and boxes. The editing windows and
// the printed channel plan read the image through these, so a value is shown the same way everywhere.
#include <QString>

// True when channel n (1..128) holds a receive frequency (byte 0 is not 0xFF).
bool Chann_Used(int n);
// Channel n's name: its five codes in the names region, codes without a character (0xFF) left out.
QString Chann_Name(int n);
// Channel n's transmit power code: 0 low, 1 middle, 2 high (3 is stored by no editor).
int Chann_Power(int n);
// Channel n's bandwidth bit: true wide, false narrow.
bool Chann_Wide(int n);
// The four per-channel switches of the channel edit dialog, as its boxes show them.
enum class Chann_Switch { Scan, VOX, Bcl, TxStop };
bool Chann_Switch_On(int n, Chann_Switch s);
// Ticks or clears one of them; the other bits of the byte stay.
void Set_Chann_Switch(int n, Chann_Switch s, bool on);

constexpr int Fm_Last_Step = 210;   // 108.0 MHz; a stored step above it is an empty preset
// Stored step of broadcast preset p (0..24), where Fm_Preset_Block and Fm_Preset_Byte place it.
int Fm_Preset_Step(int preset);
// The preset's frequency text ("88.1", "100.0"), or the empty text for an empty preset.
QString Fm_Preset_Text(int preset);

// Power-on message (up to five characters) and the password digits as stored.
QString Pon_Message();
QString Pon_Password();

// The list settings of the optional features window, each a field of one image byte.
enum class Setting {
    Sql, Scan, Mdf, Lamp, Pon_Mode, TOT, APO, VOX_Level, VOX_Delay, KL_Mode,   // option block
    Vfo_Shift, Vfo_Power, Vfo_Step, Vfo_Wide                                  // frequency mode
};
// The stored field as it is (it may lie past the end of its list).
int Setting_Field(Setting s);
// Number of items in the setting's list.
int Setting_Items(Setting s);
// The list item the stored field shows: a field past the end of the list shows the last item.
int Setting_Index(Setting s);
// Stores a list index into the setting's field; the other bits of its byte stay.
void Store_Setting(Setting s, int index);

// The check boxes and work-mode buttons of the optional features window, as ticked on screen.
enum class Switch {
    Menu,   // "Manual set-up": stored inverted, a clear bit means the radio's menu is allowed
    Roger, FM_STRX, Save, Beep, Pon_PWD,
    Chann_Mode, Only_Chann,
    Vfo_TxStop, Vfo_VOX, Vfo_Bcl
};
bool Switch_On(Switch s);
// Ticks or clears a box (stored inverted where the box is); the other bits of its byte stay.
void Set_Switch(Switch s, bool on);

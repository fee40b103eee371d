// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "chann_freq.h"
#include "codecs.h"
#include "decode.h"
#include "fields.h"
#include "globals.h"
#include "image.h"
#include "models.h"
#include "prompt.h"

#include <QCoreApplication>
#include <cmath>

namespace {

bool Fully_Used(int n)
{
    for (int i = 0; i < 4; ++i)
        if (Radio_Data[n][i] == 0xFF)
            return false;
    return true;
}

// A channel whose first byte is 0xFF is empty, as every window shows it and the radio takes it,
// whatever the rest of its record holds; it is not checked.
bool Not_Empty(int n)
{
    return Radio_Data[n][0] != 0xFF;
}

// True when the block's receive frequency or the transmit frequency derived from it lies outside
// low..high, comparing whole megahertz.
bool Out_Of_Range(int block, int low, int high)
{
    const double r = Val(Freq_At(block, Ch_Rx));
    if (std::floor(r) < low || std::floor(r) > high)
        return true;
    const double o = Val(Freq_At(block, Rec::Offset.byte));
    double t = r;
    switch (Field_Value(block, Rec::Shift)) {
    case 1: t = r + o; break;
    case 2: t = r - o; break;
    default: break;
    }
    return std::floor(t) < low || std::floor(t) > high;
}

// A tone pair as the tone it shows: a kind the radio knows with an index past its list shows, and
// becomes, the list's last tone; an index or kind 0xFF shows, and becomes, OFF (FF FF). A kind no
// list has stays as stored.
void Settle_Tone(int block, int byte)
{
    const int entry = Cov_Code2Tone(Radio_Data[block][byte] & 0xFF, Radio_Data[block][byte + 1] & 0xFF);
    if (entry < 0)
        return;
    int type, index;
    Cov_Tone2Code(entry, type, index);
    Radio_Data[block][byte] = Integer(type);
    Radio_Data[block][byte + 1] = Integer(index);
}

} // namespace

void Normalize_Shown_Values(bool settings)
{
    for (int n = 1; n <= Chann_Count; ++n) {
        if (!Not_Empty(n))
            continue;
        Settle_Tone(n, Rec::Decode.byte);
        Settle_Tone(n, Rec::Encode.byte);
    }
    if (!settings)
        return;
    for (const Field_Def *f : Shown_Settings()) {
        const int shown = f->shown == Shown_As::Cleared ? 0 : Field_Index(f->block, *f);
        if (Field_Value(*f) != shown)
            Put_Field(f->block, *f, shown);
    }
    if (Switch_On(Switch::Only_Chann))
        Set_Switch(Switch::Chann_Mode, true);
    Settle_Tone(Vfo::Decode.block, Vfo::Decode.byte);
    Settle_Tone(Vfo::Encode.block, Vfo::Encode.byte);
    for (int p = 0; p < Fm_Count; ++p) {
        if (Fm_Preset_Step(p) > Fm_Last_Step)
            Radio_Data[Fm_Preset_Block(p)][Fm_Preset_Byte(p)] = 0xFF;
    }
}

int Check_Vfo_Shift()
{
    // The direction as the duplex list shows it (both bits set show, and are sent, as minus); an
    // offset of four 0xFF is the empty offset box, no offset.
    const int d = Setting_Index(Setting::Vfo_Shift);
    if (d != 1 && d != 2)
        return 0;
    const long long rx = Chann_Freq::Steps_At(Vfo::Rx.block, Vfo::Rx.byte);
    const long long off = Chann_Freq::Empty_At(Vfo::Offset.block, Vfo::Offset.byte)
                              ? 0
                              : Chann_Freq::Steps_At(Vfo::Offset.block, Vfo::Offset.byte);
    return In_Band_Steps(d == 1 ? rx + off : rx - off) ? 0 : 1;
}

QString Vfo_Shift_Text()
{
    return QCoreApplication::translate("RangeCheck", "Over the range of TX frequency .");
}

void Set_First_Chann()
{
    Put_Field(Opt::First_Chann.block, Opt::First_Chann, 0);
    for (int n = 1; n <= Chann_Count; ++n) {
        if (Fully_Used(n)) {
            Put_Field(Opt::First_Chann.block, Opt::First_Chann, n);
            break;
        }
    }
}

void Build_Chann_Map()
{
    static const char ident[8] = {'Z', 'R', ' ', '3', '3', '3', '2', 0x02};
    for (int i = 0; i < 16; ++i)
        Radio_Data[Ident_Block][i] = 0xFF;
    for (int i = 0; i < 8; ++i)
        Radio_Data[Ident_Block][i] = ident[i];

    for (int i = 0; i < 16; ++i)
        Radio_Data[Map_Block][i] = 0xFF;
    for (int n = 1; n <= Chann_Count; ++n)
        if (Fully_Used(n))
            Radio_Data[Map_Block][(n - 1) / 8] &= Integer(~(1 << ((n - 1) % 8)) & 0xFF);
}

int Check_Vfo_Range()
{
    int low, high;
    Get_Range(low, high);
    return Out_Of_Range(Vfo_Block, low, high) ? 1 : 0;
}

int Check_Chann_Range()
{
    int low, high;
    Get_Range(low, high);
    for (int n = 1; n <= Chann_Count; ++n)
        if (Not_Empty(n) && Out_Of_Range(n, low, high))
            return n;
    return 0;
}

QString Vfo_Range_Text()
{
    return QCoreApplication::translate(
        "RangeCheck",
        "Receiving or transmitting frequency that frequency Mode out of frequency limitation range ");
}

QString Chann_Range_Text(int n)
{
    //: %1 is the channel number; keep one blank on each side of it
    return QCoreApplication::translate(
               "RangeCheck",
               "Channel %1 that Receiving or transmitting frequency  out of frequency limitation range ")
        .arg(Num_Trim(n));
}

bool Prepare_Write(bool settings)
{
    Put_Field_On(Opt::Vox_Rece_Stop.block, Opt::Vox_Rece_Stop, false);
    Normalize_Shown_Values(settings);
    Set_First_Chann();
    Build_Chann_Map();
    if (Check_Vfo_Range() > 0) {
        Prompt(Vfo_Range_Text());
        return false;
    }
    if (settings && Check_Vfo_Shift() > 0) {
        Prompt(Vfo_Shift_Text());
        return false;
    }
    const int n = Check_Chann_Range();
    if (n > 0) {
        Prompt(Chann_Range_Text(n));
        return false;
    }
    return true;
}

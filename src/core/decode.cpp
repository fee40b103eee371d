// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode.h"

#include "codecs.h"
#include "globals.h"
#include "image.h"

namespace {

int Cell(int block, int byte)
{
    return Radio_Data[block][byte] & 0xFF;
}

struct Field
{
    int block;
    int byte;
    int shift;
    int mask;    // after the shift
    int items;
};

Field Field_Of(Setting s)
{
    switch (s) {
    case Setting::Sql: return {Option_Block, 0, 0, 0xFF, 10};
    case Setting::Scan: return {Option_Block, 1, 0, 0x03, 3};
    case Setting::Mdf: return {Option_Block, 1, 7, 0x01, 2};
    case Setting::Lamp: return {Option_Block, 2, 0, 0x03, 3};
    case Setting::Pon_Mode: return {Option_Block, 2, 4, 0x03, 3};
    case Setting::TOT: return {Option_Block, 3, 0, 0xFF, 8};
    case Setting::APO: return {Option_Block, 4, 0, 0xFF, 16};
    case Setting::VOX_Level: return {Option_Block, 5, 0, 0xFF, 8};
    case Setting::VOX_Delay: return {Option_Block, 6, 0, 0xFF, 4};
    // bit 7 of this byte is the model dialog's "Receive Enabled"
    case Setting::KL_Mode: return {Option_Block, 7, 0, 0x7F, 4};
    case Setting::Vfo_Shift: return {Vfo_Block, 12, 6, 0x03, 3};
    case Setting::Vfo_Power: return {Vfo_Block, 12, 0, 0x03, 3};
    case Setting::Vfo_Step: return {Vfo_Block, 13, 0, 0x07, 8};
    case Setting::Vfo_Wide: return {Vfo_Block, 13, 5, 0x01, 2};
    }
    return {Option_Block, 0, 0, 0, 1};
}

} // namespace

bool Chann_Used(int n)
{
    return n >= 1 && n <= Chann_Count && Cell(n, Ch_Rx) != 0xFF;
}

QString Chann_Name(int n)
{
    QString name;
    if (n < 1 || n > Chann_Count)
        return name;
    const int base = (n - 1) * Name_Len;
    for (int k = 0; k < Name_Len; ++k)
        name += Cov_Code2Char(Name_Byte(base + k));
    return name;
}

int Chann_Power(int n)
{
    return Cell(n, Ch_Power) & 0x03;
}

bool Chann_Wide(int n)
{
    return Cell(n, Ch_Flags) & 0x20;
}

bool Chann_Switch_On(int n, Chann_Switch s)
{
    switch (s) {
    case Chann_Switch::Scan: return (Cell(n, Ch_Power) & 0x04) == 0;   // a set bit leaves it out
    case Chann_Switch::VOX: return Cell(n, Ch_Flags) & 0x40;
    case Chann_Switch::Bcl: return Cell(n, Ch_Flags) & 0x80;
    case Chann_Switch::TxStop: return Cell(n, Ch_Flags) & 0x10;
    }
    return false;
}

int Fm_Preset_Step(int preset)
{
    if (preset < 0 || preset >= Fm_Count)
        return 0xFF;
    return preset < 16 ? Cell(Fm_Block, preset) : Cell(Fm_Block + 1, preset - 16);
}

QString Fm_Preset_Text(int preset)
{
    const int step = Fm_Preset_Step(preset);
    return step > Fm_Last_Step ? QString() : Cov_Fm2Str(step);
}

QString Pon_Message()
{
    QString msg;
    for (int i = 4; i <= 8; ++i)
        msg += Cov_Code2Char(Cell(PowerOn_Block, i));
    return msg;
}

QString Pon_Password()
{
    // A stored value of 10 or more is no digit and shows nothing.
    QString pwd;
    for (int i = 0; i < 4; ++i)
        if (Cell(PowerOn_Block, i) < 10)
            pwd += QChar(QLatin1Char(char('0' + Cell(PowerOn_Block, i))));
    return pwd;
}

int Setting_Field(Setting s)
{
    const Field f = Field_Of(s);
    return (Cell(f.block, f.byte) >> f.shift) & f.mask;
}

int Setting_Items(Setting s)
{
    return Field_Of(s).items;
}

int Setting_Index(Setting s)
{
    return qMin(Setting_Field(s), Setting_Items(s) - 1);
}

void Store_Setting(Setting s, int index)
{
    const Field f = Field_Of(s);
    const int kept = Cell(f.block, f.byte) & ~(f.mask << f.shift);
    Radio_Data[f.block][f.byte] = Integer((kept | ((index & f.mask) << f.shift)) & 0xFF);
}

bool Switch_On(Switch s)
{
    switch (s) {
    case Switch::Menu: return (Cell(Option_Block, 1) & 0x04) == 0;
    case Switch::Roger: return Cell(Option_Block, 1) & 0x08;
    case Switch::FM_STRX: return Cell(Option_Block, 1) & 0x20;
    case Switch::Save: return Cell(Option_Block, 1) & 0x40;
    case Switch::Beep: return Cell(Option_Block, 2) & 0x80;
    case Switch::Pon_PWD: return Cell(Option_Block, 2) & 0x08;
    // only channel mode selects channel mode whatever bit 6 says
    case Switch::Chann_Mode: return (Cell(Option_Block, 2) & 0x40) || (Cell(Option_Block, 10) & 0x08);
    case Switch::Only_Chann: return Cell(Option_Block, 10) & 0x08;
    case Switch::Vfo_TxStop: return Cell(Vfo_Block, 13) & 0x10;
    case Switch::Vfo_VOX: return Cell(Vfo_Block, 13) & 0x40;
    case Switch::Vfo_Bcl: return Cell(Vfo_Block, 13) & 0x80;
    }
    return false;
}

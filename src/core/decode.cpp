// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode.h"

#include "codecs.h"
#include "fields.h"
#include "globals.h"
#include "image.h"

namespace {

// The byte at Radio_Data[block][byte], masked to 0..255 whatever sign the element carries.
int Cell(int block, int byte)
{
    return Radio_Data[block][byte] & 0xFF;
}

} // namespace

bool Chann_Used(int n)
{
    // Channel n's record is block n. It is used when its first receive byte is not 0xFF, and a
    // number outside 1..Chann_Count is never used.
    return n >= 1 && n <= Chann_Count && Cell(n, Ch_Rx) != 0xFF;
}

QString Chann_Name(int n)
{
    if (n < 1 || n > Chann_Count)
        return QString();
    quint8 codes[Name_Len];
    // Each channel owns Name_Len consecutive name bytes, and channel 1 starts at Name_Byte(0).
    for (int k = 0; k < Name_Len; ++k)
        codes[k] = quint8(Name_Byte((n - 1) * Name_Len + k));
    return Name_Of(codes, Name_Len);
}

int Chann_Power(int n)
{
    return Field_Value(n, Rec::Power);
}

bool Chann_Wide(int n)
{
    return Field_Value(n, Rec::Wide);
}

bool Chann_Switch_On(int n, Chann_Switch s)
{
    return Field_On(n, Field_Of(s));
}

void Set_Chann_Switch(int n, Chann_Switch s, bool on)
{
    Put_Field_On(n, Field_Of(s), on);
}

int Fm_Preset_Step(int preset)
{
    // A preset number outside 0..Fm_Count-1 reads as 0xFF, the empty preset.
    if (preset < 0 || preset >= Fm_Count)
        return 0xFF;
    return Cell(Fm_Preset_Block(preset), Fm_Preset_Byte(preset));
}

QString Fm_Preset_Text(int preset)
{
    const int step = Fm_Preset_Step(preset);
    // A step past Fm_Last_Step, 0xFF among them, shows as the empty text.
    return step > Fm_Last_Step ? QString() : Cov_Fm2Str(step);
}

QString Pon_Message()
{
    const Record r = Record_At(Opt::Pon_Message.block);
    return Name_Of(r.data() + Opt::Pon_Message.byte, Opt::Pon_Message.size);
}

QString Pon_Password()
{
    // A stored value of 10 or more is no digit and shows nothing.
    const Field_Def &f = Opt::Pon_Password;
    QString pwd;
    // Each byte of the field holds one digit 0..9 of the password.
    for (int i = f.byte; i < f.byte + f.size; ++i)
        if (Cell(f.block, i) < 10)
            pwd += QChar(QLatin1Char(char('0' + Cell(f.block, i))));
    return pwd;
}

int Setting_Field(Setting s)
{
    return Field_Value(Field_Of(s));
}

int Setting_Items(Setting s)
{
    return Field_Of(s).Items();
}

int Setting_Index(Setting s)
{
    return Field_Index(Field_Of(s).block, Field_Of(s));
}

void Store_Setting(Setting s, int index)
{
    Put_Field(Field_Of(s).block, Field_Of(s), index);
}

bool Switch_On(Switch s)
{
    const Field_Def &f = Field_Of(s);
    // only channel mode selects channel mode whatever its own bit says
    if (s == Switch::Chann_Mode && Field_On(f.block, Opt::Only_Chann))
        return true;
    return Field_On(f.block, f);
}

void Set_Switch(Switch s, bool on)
{
    // Only the switch's own bit changes. While Only_Chann is set, Switch_On still reports channel
    // mode on after this clears it.
    Put_Field_On(Field_Of(s).block, Field_Of(s), on);
}

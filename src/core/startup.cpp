// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence: it fills the program's state from the parts that own each piece (the tone
// list from the codecs, the models and bands, the default image). Those parts read the state; none
// of them calls back into this unit.
#include "startup.h"

#include "codecs.h"
#include "globals.h"
#include "image.h"
#include "models.h"

#include <QCoreApplication>
#include <cstring>

void Set_About_Text()
{
    About_Title = QCoreApplication::translate("About", "Veltrona ZR271 series program software. ");
    About_Version = QCoreApplication::translate(
        "About", "Ver1.2\nCopyright (C) Veltrona Communication Co., Ltd. All rights reserved.");
    About_Desc = QCoreApplication::translate(
        "About", "This software is designed by Veltrona Communication Co., Ltd. for programming the "
             "ZR271 series two-way radios.");
    About_Warning = QCoreApplication::translate(
        "About", "Warning: this computer program is protected by copyright law and international "
             "treaties. Unauthorized reproduction or distribution of this program, or any portion "
             "of it, may result in severe civil and criminal penalties, and will be prosecuted to "
             "the maximum extent possible under the law.");
    About_Ok = QCoreApplication::translate("About", "Confirm");
    About_SysInfo = QCoreApplication::translate("About", "System Information(&S)...");
}

void Init_Globals()
{
    std::memset(Radio_Data, 0, sizeof Radio_Data);
    std::memset(Read_Buffer, 0, sizeof Read_Buffer);
    std::memset(Name_Buf, 0, sizeof Name_Buf);
    std::memset(Freq_Bcd, 0, sizeof Freq_Bcd);
    for (auto &s : Tone_List)
        s.clear();

    About_Open = Option_Open = Chann_Open = Setup_Open = Type_Open = 0;
    SaveChann_Open = OpenChann_Open = Read_Open = Write_Open = Test_Open = Adjust_Open = 0;
    Port_Error = 0;
    Cur_Chann = 0;

    Soft_Version = QStringLiteral("Ver1.2");
    Lang_Flag = 0;
    Set_About_Text();
    Port_No = 1;
    Model_Index = 0;
    Init_Tone_List();
    Init_Model_List();
    Init_Radio_Data();
}

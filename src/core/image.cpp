// SPDX-License-Identifier: GPL-3.0-or-later
#include "image.h"

#include "globals.h"
#include "models.h"
#include "prompt.h"

#include <QCoreApplication>

void Init_Radio_Data()
{
    for (int b = 0; b < Image_Blocks; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = 0xFF;

    // 462.01250 MHz, offset 10 MHz, no tones, high power, no shift, wide
    static const int vfo[14] = {0x50, 0x12, 0x20, 0x46, 0x00, 0x00, 0x00, 0x01,
                                0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20};
    for (int i = 0; i < 14; ++i)
        Radio_Data[Vfo_Block][i] = vfo[i];

    static const int range[4] = {0x00, 0x40, 0x00, 0x47};
    for (int i = 0; i < 4; ++i)
        Radio_Data[Range_Block][i] = range[i];

    static const int option[13] = {0x05, 0x71, 0x81, 0x03, 0x00, 0x04, 0x03,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int i = 0; i < 13; ++i)
        Radio_Data[Option_Block][i] = option[i];

    static const int hello[5] = {0x13, 0x10, 0x17, 0x17, 0x1A};   // HELLO in name codes
    for (int i = 0; i < 5; ++i)
        Radio_Data[PowerOn_Block][4 + i] = hello[i];

    for (int i = 0; i < 16; ++i)
        Radio_Data[Map_Block][i] = 0x00;

    static const char ident[8] = {'Z', 'R', ' ', '3', '3', '3', '2', 0x02};
    for (int i = 0; i < 8; ++i)
        Radio_Data[Ident_Block][i] = ident[i];

    Radio_Data[Power_Block][0] = 50;
    Radio_Data[Power_Block][1] = 100;
    Radio_Data[Power_Block][2] = 200;

    Recompute_Band();
}

int Name_Byte(int offset)
{
    if (offset < 0 || offset >= 640)
        return 0xFF;
    return Radio_Data[Name_Block + offset / Block_Bytes][offset % Block_Bytes];
}

void Set_Name_Byte(int offset, int value)
{
    if (offset < 0 || offset >= 640)
        return;
    Radio_Data[Name_Block + offset / Block_Bytes][offset % Block_Bytes] = Integer(value & 0xFF);
}

Image_Data Current_Image()
{
    Image_Data image{};
    for (int b = 0; b < Image_Blocks; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            image[std::size_t(b * Block_Bytes + i)] = quint8(Radio_Data[b][i] & 0xFF);
    return image;
}

bool Replace_Image(const Image_Data &image, const QString &step)
{
    for (int b = 0; b < Image_Blocks; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = Integer(image[std::size_t(b * Block_Bytes + i)]);

    // The new image carries its own band limits; a block that holds no band (an erased radio reads
    // all 0xFF, which would make 1665 MHz the only frequency) must not become the band.
    const bool sane = Recompute_Band();
    // The model goes with the band: a band that lies inside one model's band selects that model, so
    // the model dialog, the working-range checks and the printed plan agree with the band in force.
    QString note;
    if (!sane)
        note = QCoreApplication::translate("Image", "No valid band in the loaded data: the band stays %1-%2 MHZ")
                   .arg(Num_Trim(Band_Low), Num_Trim(Band_High));
    else if (!Model_From_Range())
        note = QCoreApplication::translate("Image", "The band %1-%2 MHZ of the loaded data fits no model: the model stays %3")
                   .arg(Num_Trim(Band_Low), Num_Trim(Band_High), Model_List[Model_Index == 1 ? 1 : 0]);
    Set_Status(2, note);
    emit Image_Notifier()->imageReplaced();
    emit Image_Notifier()->stepTaken(step);
    return sane;
}

Image_Signals *Image_Notifier()
{
    static Image_Signals *notifier = new Image_Signals;   // lives as long as the program
    return notifier;
}

void Image_Changed(QObject *source, const QString &step)
{
    emit Image_Notifier()->imageChanged(source);
    emit Image_Notifier()->stepTaken(step);
}

void Image_Stored()
{
    emit Image_Notifier()->imageStored();
}

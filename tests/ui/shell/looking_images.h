// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Images the windows are looked at with: one a VHF radio holds, and one with the odd bytes a file or
// a radio may bring (records no window writes, values past the end of a list, a shift out of band).
#include "core/image.h"

#include <QByteArray>
#include <QString>

namespace Looking {

inline void Set(Image_Data &img, int block, int byte, int value)
{
    img[size_t(block * Block_Bytes + byte)] = quint8(value);
}

inline void Set_Bytes(Image_Data &img, int block, int first, std::initializer_list<int> values)
{
    for (int v : values)
        Set(img, block, first++, v);
}

// A frequency in 10 Hz steps as the image holds it: eight BCD digits, the lowest two in the first byte.
inline void Set_Freq(Image_Data &img, int block, int first, long long steps)
{
    for (int i = 0; i < 4; ++i) {
        const int two = int(steps % 100);
        steps /= 100;
        Set(img, block, first + i, (two / 10) * 16 + two % 10);
    }
}

inline void Set_Name(Image_Data &img, int chann, std::initializer_list<int> codes)
{
    int k = (chann - 1) * Name_Len;
    for (int c : codes) {
        Set(img, Name_Block + k / Block_Bytes, k % Block_Bytes, c);
        ++k;
    }
}

// What a VHF radio holds: the range 136..174 MHz, the frequency mode on 145.5, three channels.
inline Image_Data Vhf_Image(Image_Data img)
{
    Set_Bytes(img, Range_Block, 0, {0x60, 0x13, 0x40, 0x17});
    Set_Freq(img, Vfo_Block, 0, 14550000);
    Set_Freq(img, Vfo_Block, 4, 60000);
    const int records[3][14] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20},
        {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 12, 0x01, 5, 0x42, 0x20},
        {0, 0, 0, 0, 0, 0, 0, 0, 0x02, 3, 0xFF, 0xFF, 0x81, 0x00},
    };
    const long long rx[3] = {14550000, 14652000, 14700000};
    for (int n = 1; n <= 3; ++n) {
        for (int i = 8; i < 14; ++i)
            Set(img, n, i, records[n - 1][i]);
        Set_Freq(img, n, Ch_Rx, rx[n - 1]);
        Set_Freq(img, n, Ch_Offset, n == 1 ? 0 : 60000);
    }
    Set_Name(img, 1, {12, 13, 1});
    Set_Name(img, 2, {29, 25, 16, 23});
    Set(img, Fm_Block, 0, 11);
    return img;
}

// Odd bytes every window must show as they are and leave alone.
inline Image_Data Odd_Image(Image_Data img)
{
    // channel 5: 446.00625 with a +30 MHz shift, transmitting outside 400..470
    Set_Freq(img, 5, Ch_Rx, 44600625);
    Set_Freq(img, 5, Ch_Offset, 3000000);
    Set_Bytes(img, 5, 8, {0xFF, 0xFF, 0xFF, 0xFF, 0x42, 0x20});
    Set_Name(img, 5, {12, 19, 5});
    // channel 7: empty by its first byte, the rest of the record set
    Set(img, 7, 0, 0xFF);
    for (int i = 1; i < Block_Bytes; ++i)
        Set(img, 7, i, 0x11);
    Set_Name(img, 7, {14, 15, 16, 17, 18});
    // channel 9: an unknown tone kind, a tone index off, power code 3, a code without a character
    Set_Freq(img, 9, Ch_Rx, 44000000);
    Set_Freq(img, 9, Ch_Offset, 0);
    Set_Bytes(img, 9, 8, {7, 3, 0, 0xFF, 0x03, 0x0F, 0x12, 0x34});
    Set_Name(img, 9, {12, 50, 13, 0xFF, 0xFF});
    // channel 10: both shift bits; channel 11: only the first receive byte set
    Set_Freq(img, 10, Ch_Rx, 43850000);
    Set_Freq(img, 10, Ch_Offset, 100000);
    Set_Bytes(img, 10, 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xC2, 0x20});
    Set_Bytes(img, 11, 0, {0x25, 0xFF, 0xFF, 0xFF});

    // option block: squelch 12, scan 3 with the VOX inhibit on, the password on, power-on mode 3,
    // frequency mode chosen with only channel mode on, bit 0 of byte 10, TOT 0xFF, key lock 5 with
    // "Receive Enabled"
    Set_Bytes(img, Option_Block, 0, {0x0C, 0x73, 0xB9, 0xFF, 0x10, 0x09, 0x04, 0x85});
    Set(img, Option_Block, 10, 0x09);
    // frequency mode: 465 MHz plus 5 MHz (outside the band), power code 3, a tone index off
    Set_Freq(img, Vfo_Block, 0, 46500000);
    Set_Freq(img, Vfo_Block, 4, 500000);
    Set_Bytes(img, Vfo_Block, 8, {0x00, 0xFF, 0x02, 0xFF, 0x43, 0x28});
    // a password of two digits, a message with a code without a character
    Set_Bytes(img, PowerOn_Block, 0, {1, 2, 0xFF, 0xFF, 12, 50, 13, 0xFF, 0xFF});
    // FM presets: one past the end of the band, 88.1 and 108.0; byte 9 of block 155 is no preset
    Set_Bytes(img, Fm_Block, 0, {0xE0, 11, 210});
    Set(img, Fm_Block + 1, 9, 0x33);
    // power levels
    Set_Bytes(img, Power_Block, 0, {0x50, 0x90, 0xC8, 0x02});
    return img;
}

inline QByteArray Bytes(const Image_Data &img)
{
    return QByteArray(reinterpret_cast<const char *>(img.data()), int(img.size()));
}

} // namespace Looking

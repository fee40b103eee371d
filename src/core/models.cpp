// SPDX-License-Identifier: GPL-3.0-or-later
#include "models.h"

#include "codecs.h"
#include "globals.h"
#include "image.h"
#include "prompt.h"

#include <cmath>

void Init_Model_List()
{
    static const char *const names[7] = {"Tavro UHF",   "Melik VHF",   "Sundra UHF1", "Sundra UHF2",
                                         "Sundra UHF3", "Sundra UHF4", "Sundra FULL"};
    static const int bands[7][2] = {{400, 470}, {136, 174}, {136, 175}, {244, 247},
                                    {350, 391}, {450, 521}, {100, 601}};
    for (int r = 0; r < 7; ++r) {
        Model_List[r] = QLatin1String(names[r]);
        Band_Table[r][0] = Integer(bands[r][0]);
        Band_Table[r][1] = Integer(bands[r][1]);
    }
    // An out-of-range Model_Index falls back to row 0 for the band, but Model_Index itself is left
    // as it is.
    const int row = (Model_Index >= 0 && Model_Index <= 6) ? Model_Index : 0;
    Band_Low = Band_Table[row][0];
    Band_High = Band_Table[row][1];
}

static int Decode_Limit(int units_byte, int high_byte)
{
    // Each limit is three BCD digits: hundreds and tens in the high byte's nibbles, units in the
    // units byte's upper nibble. Bytes 0x00, 0x47 give 470; an erased 0xFF, 0xFF gives 1665.
    return 100 * (high_byte / 16) + 10 * (high_byte % 16) + units_byte / 16;
}

void Get_Range(int &low, int &high)
{
    const Integer *r = Radio_Data[Range_Block];
    low = Decode_Limit(r[0] & 0xFF, r[1] & 0xFF);
    high = Decode_Limit(r[2] & 0xFF, r[3] & 0xFF);
}

void Range_Of(const QByteArray &image, int &low, int &high)
{
    // Reads the same four bytes as Get_Range, at offset 153*16 = 2448 of the flat image.
    const auto at = [&image](int i) { return int(quint8(image.at(Range_Block * Block_Bytes + i))); };
    low = Decode_Limit(at(0), at(1));
    high = Decode_Limit(at(2), at(3));
}

static void Encode_Limit(int limit, int &units_byte, int &high_byte)
{
    // Clamping keeps every digit within 0..9; 470 becomes units byte 0x00 and high byte 0x47.
    limit = qBound(0, limit, 999);
    const int hundreds = limit / 100;
    const int tens = (limit - 100 * hundreds) / 10;
    const int units = limit - 100 * hundreds - 10 * tens;
    units_byte = units * 16;
    high_byte = hundreds * 16 + tens;
}

void Put_Range(int low, int high)
{
    int a, b;
    Encode_Limit(low, a, b);
    Radio_Data[Range_Block][0] = Integer(a);
    Radio_Data[Range_Block][1] = Integer(b);
    Encode_Limit(high, a, b);
    Radio_Data[Range_Block][2] = Integer(a);
    Radio_Data[Range_Block][3] = Integer(b);
}

void Choose_Model(int row)
{
    Model_Index = Integer(row);
    // Set_Band takes the table's limits, and Put_Range then writes them into the range block so
    // the image and the band agree.
    Set_Band(Band_Table[row][0], Band_Table[row][1]);
    Put_Range(int(Band_Low), int(Band_High));
    Cov_Freq2Bcd(Num_Text(Band_Low) + QStringLiteral(".625"));
    // Freq_Bcd is copied in reverse order, its element 3 into the record's byte 0.
    Radio_Data[Vfo_Block][0] = Freq_Bcd[3];
    Radio_Data[Vfo_Block][1] = Freq_Bcd[2];
    Radio_Data[Vfo_Block][2] = Freq_Bcd[1];
    Radio_Data[Vfo_Block][3] = Freq_Bcd[0];
}

bool Range_Band(int &low, int &high)
{
    Get_Range(low, high);
    const Integer *r = Radio_Data[Range_Block];
    // Only the nibbles that Decode_Limit reads are checked; the low nibbles of bytes 0 and 2 may
    // hold anything.
    const int digits[6] = {(r[0] & 0xFF) / 16, (r[1] & 0xFF) / 16, (r[1] & 0xFF) % 16,
                           (r[2] & 0xFF) / 16, (r[3] & 0xFF) / 16, (r[3] & 0xFF) % 16};
    for (int d : digits)
        if (d > 9)
            return false;
    return low < high;
}

bool Recompute_Band()
{
    int low, high;
    const bool sane = Range_Band(low, high);
    if (sane) {
        Band_Low = low;
        Band_High = high;
    }
    // The panel is refreshed even when the block was rejected, so it always shows the band in
    // force.
    Show_Band();
    return sane;
}

int Range_Model(int low, int high)
{
    // Only the first two rows can be chosen in the model dialog; their bands do not overlap, so a
    // range lies inside at most one of them.
    for (int row = 0; row < 2; ++row)
        if (low >= Band_Table[row][0] && high <= Band_Table[row][1])
            return row;
    return -1;
}

bool Model_From_Range()
{
    int low, high;
    if (!Range_Band(low, high))
        return false;
    const int row = Range_Model(low, high);
    if (row < 0)
        return false;
    // Model_Index changes only after both the sanity check and the fit check pass.
    Model_Index = Integer(row);
    return true;
}

void Set_Band(double low, double high)
{
    Band_Low = low;
    Band_High = high;
    Show_Band();
}

void Show_Band()
{
    Set_Status(7, Band_Panel_Text());
}

long long Band_Steps(double mhz)
{
    // Rounds to whole steps; 470 MHz gives 47,000,000.
    return std::llround(mhz * 100000.0);
}

bool In_Band_Steps(long long steps)
{
    // The upper limit itself lies outside: with a 400-470 band, 47,000,000 steps fails while
    // 46,999,999 passes.
    return steps >= Band_Steps(Band_Low) && steps < Band_Steps(Band_High);
}

QString Band_Panel_Text()
{
    return Num_Text(Band_Low) + QStringLiteral("--") + Num_Text(Band_High) + QStringLiteral(" MHZ");
}

QString Band_Name(int row)
{
    // Any row other than 1, including rows 2 to 6, yields UHF.
    return row == 1 ? QStringLiteral("VHF") : QStringLiteral("UHF");
}

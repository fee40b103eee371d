// SPDX-License-Identifier: GPL-3.0-or-later
#include "globals.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

// Each cell holds one image byte in 16 bits; Record_At keeps only the low 8 bits when it reads a
// block.
Integer Radio_Data[301][33];
Integer Read_Buffer[301][71];
Integer Name_Buf[1001];

Integer Port_No = 1;
Integer Port_Error = 0;
Integer Model_Index = 0;
QString Model_List[7];
Integer Band_Table[7][2];
double Band_Low = 400;
double Band_High = 470;

QString Tone_List[301];
Integer Tone_Ctcss_Last = 50;
Integer Tone_DcsN_Last = 157;
Integer Tone_Last = 264;

quint8 Freq_Bcd[4];

Integer Lang_Flag = 0;
Integer Cur_Chann = 0;
QString Soft_Version = QStringLiteral("Ver1.2");

QString About_Title;
QString About_Version;
QString About_Desc;
QString About_Warning;
QString About_Ok;
QString About_SysInfo;

Integer About_Open = 0;
Integer Option_Open = 0;
Integer Chann_Open = 0;
Integer Setup_Open = 0;
Integer Type_Open = 0;
Integer SaveChann_Open = 0;
Integer OpenChann_Open = 0;
Integer Read_Open = 0;
Integer Write_Open = 0;
Integer Test_Open = 0;
Integer Adjust_Open = 0;

QString Num_Text(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral(" 0");
    // Zero, including -0.0, gives " 0", the same as any infinity or NaN above.
    if (v == 0)
        return QStringLiteral(" 0");
    // Up to 15 significant digits in the shortest form, taken of the magnitude so that the sign is
    // added once below; toUpper turns the exponent's e into E.
    QString s = QString::number(std::fabs(v), 'g', 15);
    s = s.toUpper();
    // "0.5" is shown ".5"; the exponent keeps two digits at least, as "1E-05"
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    // -0.25 becomes "-.25", 400 becomes " 400".
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

QString Num_Trim(double v)
{
    return Num_Text(v).trimmed();
}

double Val(const QString &text)
{
    // Scans by hand so that the number ends at the first character that cannot continue it: "
    // 12.5MHz" gives 12.5, "-.5" gives -0.5.
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString num;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        num += text[i++];
    int digits = 0;
    // isDigit also matches digits of other scripts; only ASCII ones are taken.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        num += text[i++];
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        num += text[i++];
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            num += text[i++];
            ++digits;
        }
    }
    // A sign or point with no digits, as "+." or "-", gives 0.
    if (digits == 0)
        return 0;
    // D is taken as an exponent mark like E; a mark with no digits after it is dropped, so "3e"
    // gives 3 and "2D3" gives 2000.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E')
                  || text[i] == QLatin1Char('d') || text[i] == QLatin1Char('D'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exp += text[j++];
        int expDigits = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            exp += text[j++];
            ++expDigits;
        }
        if (expDigits > 0)
            num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    // An exponent too large, as "1e999", gives 0 rather than infinity.
    if (!ok || !std::isfinite(v))
        return 0;
    return v;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
// Radio models, their bands and the range block (image block 153) that carries the band limits.
#include <QString>

// Fills Model_List and Band_Table and sets Band_Low/Band_High from row Model_Index.
void Init_Model_List();

// Band limits in whole MHz as the range block holds them.
void Get_Range(int &low, int &high);
// The same range as an image of 4096 bytes (a radio read, a file) holds it.
void Range_Of(const QByteArray &image, int &low, int &high);
// Stores whole-MHz limits in the range block (each clamped to 0..999 so every nibble is a digit).
void Put_Range(int low, int high);
// The limits of the range block when they form a sane band: every nibble that holds a digit of a
// limit is 0..9 and the lower limit lies below the upper. Otherwise false, and low/high are the
// decoded values all the same.
bool Range_Band(int &low, int &high);
// Band_Low/Band_High := the limits of the range block when they form a sane band; otherwise the band
// in force stays. Either way the status bar's band panel then shows the band in force. Returns
// whether the block held a sane band.
bool Recompute_Band();
// The model the user can choose (row 0 or 1) whose band holds low..high, or -1 when none does.
int Range_Model(int low, int high);
// Model_Index := the model whose band holds the range block's band, when the block holds a sane band
// that lies inside one model's band. Otherwise the model stays and the result is false.
bool Model_From_Range();
// Band_Low/Band_High := low/high, shown in the status bar's band panel. For limits the user chose
// (the model dialog, the working-range editor), which are taken as they are.
void Set_Band(double low, double high);
// The model of row 0 or 1 chosen for the image, as the model dialog chooses it: Model_Index, the band
// in force and the range block take the model's band, and the frequency-mode receive frequency
// moves to the band's lower limit + 0.625 MHz.
void Choose_Model(int row);
// Shows the band in force (Band_Low/Band_High) in the status bar's band panel.
void Show_Band();

// A band limit (whole MHz) as a count of 10 Hz steps.
long long Band_Steps(double mhz);
// A frequency of so many 10 Hz steps lies in the band in force when Band_Low <= it < Band_High.
// Range gates judge the steps that will be stored (Freq_Steps), never the typed text, which may
// round onto a limit when it is encoded.
bool In_Band_Steps(long long steps);

// Band as the status bar shows it: " 400-- 470 MHZ".
QString Band_Panel_Text();
// "UHF" for row 0, "VHF" for row 1.
QString Band_Name(int row);

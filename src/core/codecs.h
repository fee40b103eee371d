// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the image's stored forms (BCD frequencies, tone type/index pairs, name codes)
// and the texts the windows show and take.
#include <QString>

// Builds Tone_List (entries 0..264) and the three last-entry indices.
void Init_Tone_List();

// The largest count of 10 Hz steps the image's eight digits hold: 999.99999 MHz.
constexpr long long Max_Steps = 99999999;

// Reads a frequency text in MHz, once, into the count of 10 Hz steps the image stores for it: the
// text's leading number as Val() reads it, a comma taken as the decimal point ("446,5" is 446.5),
// digits below 10 Hz dropped (a hair below a step, as a computed difference gives, counts as the
// step). A text without a number reads as 0; a value below 0 or from 1000 MHz on gives -1. Range
// gates judge this count, and Cov_Freq2Bcd encodes it, so a gate and the encoder never disagree.
long long Freq_Steps(const QString &text);
// Stores a count of 10 Hz steps as four BCD bytes, least significant first, at
// Radio_Data(block, byte .. byte+3). A count outside 0 .. 99999999 (below 0, or 1000 MHz and more)
// stores 0, as Cov_Freq2Bcd does for such a value.
void Put_Steps(long long steps, int block, int byte);

// Encodes a frequency text in MHz into Freq_Bcd (most significant byte first) and returns its first
// byte. The text is read by Freq_Steps(); a text without a number, or a value outside 0 .. <1000 MHz,
// encodes as 0. Every stored nibble is a decimal digit.
int Cov_Freq2Bcd(const QString &text);
// The count of 10 Hz steps Cov_Freq2Bcd stores for the text (0 .. 99999999).
long long Cov_Freq2Steps(const QString &text);
// Decodes four image bytes (least significant first) into a frequency text such as "446.00625".
QString Cov_Bcd2Freq(int b0, int b1, int b2, int b3);
// Same, reading the four bytes at Radio_Data(block, byte .. byte+3).
QString Freq_At(int block, int byte);
// Normalizes the text (trimmed, "446" -> "446.00000"), encodes it and stores it least significant
// byte first at Radio_Data(block, byte .. byte+3). The caller's text becomes the normalized text.
void Put_Freq(QString &text, int block, int byte);

// ---- the same on plain bytes: a record's or an image's, not Radio_Data ----

// Four frequency bytes (least significant first) as a count of 10 Hz steps. Nibbles are taken as
// they are, as the display takes them.
long long Steps_Of(const quint8 *bytes);
// Stores a count of 10 Hz steps as four BCD bytes, least significant first; a count outside
// 0 .. 99999999 stores 0, as Put_Steps does in the image.
void Put_Steps(quint8 *bytes, long long steps);
// Tone list entry of the type/index pair at pair[0..1], -1 when the pair selects none.
int Tone_Entry(const quint8 *pair);
// Stores a tone list entry's type/index pair at pair[0..1].
void Put_Tone(quint8 *pair, int entry);
// A name as shown from its codes, codes without a character (0xFF) left out.
QString Name_Of(const quint8 *codes, int count);

// Text of the FM broadcast preset step n: 87.0 + 0.1 x n MHz ("87.0", "100.0").
QString Cov_Fm2Str(int n);

// Name character code of a one-character text (letters in either case); anything else gives 11.
int Cov_Char2Code(const QString &ch);
// One-character text of a name code 0..40; any other code gives the empty text.
QString Cov_Code2Char(int code);

// Tone list entry shown for a stored type/index pair, or -1 when the pair selects no entry.
int Cov_Code2Tone(int type, int index);
// Stored type/index pair of a tone list entry (0 gives 255/255).
void Cov_Tone2Code(int entry, int &type, int &index);

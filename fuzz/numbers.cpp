// SPDX-License-Identifier: GPL-3.0-or-later
// The number and frequency text readers against any text at all:
// - Val reads a finite number from anything;
// - the frequency encoder stores decimal digits only, and what it stored decodes to a text that
//   encodes to the very same bytes;
// - the completion the channel table checks (Put_Form) is the completion the encoder stores
//   (Put_Freq), and a text the range gate lets through stores a frequency inside the band;
// - any four bytes decode to a text whose value is their count of 10 Hz steps;
// - a step count's texts read back as that count.
#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/startup.h"
#include "fuzz_check.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Count of 10 Hz steps a four-byte frequency (least significant byte first) stands for, worked out
// here again so that the codec is checked against a second reading, not against itself.
long long Oracle_Steps(const quint8 (&b)[4])
{
    long long n = 0;
    for (int i = 3; i >= 0; --i) {
        n = n * 10 + b[i] / 16;
        n = n * 10 + b[i] % 16;
    }
    return n;
}

long long Text_Steps(const QString &text)
{
    return std::llround(Val(text) * 100000.0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Init_Globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const double v = Val(text);
    FUZZ_CHECK(std::isfinite(v));

    // the encoder: digits only, and decode-encode gives the same bytes
    const int first = Cov_Freq2Bcd(text);
    FUZZ_CHECK(first == Freq_Bcd[0]);
    quint8 stored[4] = {Freq_Bcd[3], Freq_Bcd[2], Freq_Bcd[1], Freq_Bcd[0]};   // as the image holds it
    for (quint8 b : stored)
        FUZZ_CHECK(b / 16 <= 9 && b % 16 <= 9);
    const QString shown = Cov_Bcd2Freq(stored[0], stored[1], stored[2], stored[3]);
    Cov_Freq2Bcd(shown);
    FUZZ_CHECK(Freq_Bcd[0] == stored[3] && Freq_Bcd[1] == stored[2] && Freq_Bcd[2] == stored[1]
               && Freq_Bcd[3] == stored[0]);
    FUZZ_CHECK(Text_Steps(shown) == Oracle_Steps(stored));

    // the completion checked is the completion stored; a text the gate takes stores an in-band value
    QString put = text;
    Put_Freq(put, -1, 0);   // no cell: only the completion and the encoding
    FUZZ_CHECK(put == Chann_Freq::Put_Form(text));
    if (Chann_Freq::Storable(text)) {
        quint8 in_band[4] = {Freq_Bcd[3], Freq_Bcd[2], Freq_Bcd[1], Freq_Bcd[0]};
        FUZZ_CHECK(In_Band_Steps(Oracle_Steps(in_band)));
    }

    // any four bytes, nibbles above 9 included, decode to their step count
    if (size >= 4) {
        const quint8 raw[4] = {data[0], data[1], data[2], data[3]};
        const QString t = Cov_Bcd2Freq(raw[0], raw[1], raw[2], raw[3]);
        FUZZ_CHECK(Text_Steps(t) == Oracle_Steps(raw));
    }

    // a step count's texts read back as the count
    if (size >= 8) {
        qint64 n = 0;
        std::memcpy(&n, data, sizeof n);
        n %= 1000000000000LL;   // up to ten million MHz: far beyond any sum of two frequencies
        FUZZ_CHECK(Text_Steps(Chann_Freq::Tx_Display_Text(n)) == n);
    }
    return 0;
}

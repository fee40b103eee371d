// SPDX-License-Identifier: GPL-3.0-or-later
// The channel-file reader against any bytes at all:
// - a text it accepts, written out again and read back, gives the very same image;
// - a text it refuses leaves the image exactly as it was, and says why;
// - the result does not depend on how the device hands the text over (in one piece or in small ones).
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/chann_file.h"
#include "fuzz_check.h"

#include <QBuffer>
#include <cstdint>
#include <cstring>

namespace {

// Hands its text over in pieces of a few bytes, as a pipe may.
class Piecewise : public QIODevice
{
public:
    Piecewise(const QByteArray &text, int piece) : text(text), piece(piece) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = qMin(qMin(max, qint64(piece)), qint64(text.size()) - pos);
        std::memcpy(out, text.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &text;
    int piece;
    qint64 pos = 0;
};

QByteArray Image()
{
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

// An image unlike anything a parse of a short text could give, so a partial replacement shows.
void Fill_Pattern()
{
    for (int b = 0; b < Image_Blocks; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = Integer((b * 7 + i * 13 + 1) % 256);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Init_Globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    Fill_Pattern();
    const QByteArray before = Image();
    QByteArray whole_text = text;
    QBuffer whole(&whole_text);
    whole.open(QIODevice::ReadOnly);
    const QString result = Read_Chann_File(whole, QStringLiteral("fuzz.chann"));
    const QByteArray after = Image();

    if (!result.isEmpty()) {
        FUZZ_CHECK(after == before);
    } else {
        // every cell holds a byte value, and saving then reading gives the same image
        for (int b = 0; b < Image_Blocks; ++b)
            for (int i = 0; i < Block_Bytes; ++i)
                FUZZ_CHECK(Radio_Data[b][i] >= 0 && Radio_Data[b][i] <= 255);
        QByteArray saved = Chann_File_Text();
        Fill_Pattern();
        QBuffer again(&saved);
        again.open(QIODevice::ReadOnly);
        FUZZ_CHECK(Read_Chann_File(again, QStringLiteral("fuzz.chann")).isEmpty());
        FUZZ_CHECK(Image() == after);
    }

    // the same text in pieces of 1 to 5 bytes reads the same
    Piecewise pieces(text, int(size % 5) + 1);
    pieces.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    quint8 values[Chann_File_Values];
    const QString piecewise_result = Parse_Chann_File(pieces, QStringLiteral("fuzz.chann"), values);
    FUZZ_CHECK(piecewise_result == result);
    if (result.isEmpty())   // the image now holds what the whole text gave
        for (int k = 0; k < Chann_File_Values; ++k)
            FUZZ_CHECK(values[k] == Radio_Data[k / Block_Bytes][k % Block_Bytes]);
    return 0;
}

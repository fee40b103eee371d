// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_format.h"

#include "core/chann_freq.h"
#include "core/checks.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "csv_fields.h"
#include "csv_text.h"
#include "safe_write.h"

#include <algorithm>

using namespace Csv_Fields;

Csv_Channel Csv_Channel_At(int n)
{
    Csv_Channel ch;
    ch.number = n;
    // A number outside 1..Chann_Count returns straight away, with only the number set by this
    // code.
    if (n < 1 || n > Chann_Count)
        return ch;
    for (int i = 0; i < 16; ++i) {
        ch.record[i] = quint8(Radio_Data[n][i]);
        // A carried mask of 0xFF marks every bit of the byte as given by this channel, so applying
        // it back would overwrite the whole of these bytes.
        ch.carried[i] = 0xFF;
    }
    for (int k = 0; k < Name_Len; ++k)
        ch.name[k] = quint8(Name_Byte((n - 1) * Name_Len + k));
    return ch;
}

QList<Csv_Channel> Csv_Used_Channels()
{
    QList<Csv_Channel> out;
    for (int n = 1; n <= Chann_Count; ++n)
        if ((Radio_Data[n][Ch_Rx] & 0xFF) != 0xFF)   // the channel table's test of an empty channel
            out.append(Csv_Channel_At(n));
    return out;
}

QStringList Csv_Header(Csv_Format format)
{
    QStringList h;
    if (format == Csv_Format::Ours)
        for (const char *c : Ours_Columns)
            h.append(QLatin1String(c));
    else
        for (const char *c : Inter_Columns)
            h.append(QLatin1String(c));
    return h;
}

QStringList Csv_Ours_Fields(const Csv_Channel &ch)
{
    const quint8 *rec = ch.record;
    // A stored power value of 3 has no name of its own and is written as High; Format_Csv adds a
    // note for it.
    static const char *const levels[4] = {"Low", "Mid", "High", "High"};
    const auto yes = [](bool b) {
        return b ? QStringLiteral("Yes") : QStringLiteral("No");
    };
    return {QString::number(ch.number),
            Mhz_Text(Steps_Of(rec + Rec::Rx.byte)),
            Mhz_Text(Chann_Freq::Tx_Steps(rec)),
            Tone_Text(Tone_Entry(rec + Rec::Decode.byte)),
            Tone_Text(Tone_Entry(rec + Rec::Encode.byte)),
            QLatin1String(levels[Field_Value(rec, Rec::Power)]),
            Field_Value(rec, Rec::Wide) ? QStringLiteral("Wide") : QStringLiteral("Narrow"),
            yes(Field_On(rec, Rec::Scan)),
            yes(Field_On(rec, Rec::Vox)),
            yes(Field_On(rec, Rec::Bcl)),
            yes(Field_On(rec, Rec::Tx_Stop)),
            Name_Of(ch.name, Name_Len)};
}

namespace {

// The interchange columns of a channel, in the order of Inter_Columns.
QStringList Inter_Fields(const Csv_Channel &ch, QStringList *notes)
{
    const quint8 *rec = ch.record;
    const long long rx = Steps_Of(rec + Rec::Rx.byte);
    const long long tx = Chann_Freq::Tx_Steps(rec);
    const int dir = Field_Value(rec, Rec::Shift);
    const bool stop = Field_On(rec, Rec::Tx_Stop);

    QString duplex, offset = Mhz_Text(0, true);
    // With transmit inhibited, the duplex is "off" and the offset stays zero, so the transmit
    // frequency is not written; the note records it.
    if (stop) {
        duplex = QStringLiteral("off");
        if (tx != rx && notes)
            notes->append(
                Csv::tr("Channel %1: transmit is inhibited, and the interchange columns keep no "
                        "transmit frequency for such a channel (%2 MHz).")
                    .arg(ch.number)
                    .arg(Mhz_Text(tx)));
    } else if (dir == 1 && tx != rx) {
        // Shift 1 writes "+" with offset tx - rx, and shift 2 writes "-" with rx - tx. Any other
        // shift value, or equal frequencies, leaves the duplex blank and the offset zero.
        duplex = QStringLiteral("+");
        offset = Mhz_Text(tx - rx, true);
    } else if (dir == 2 && tx != rx) {
        duplex = QStringLiteral("-");
        offset = Mhz_Text(rx - tx, true);
    }

    // A code outside the tone table (entry below 0) is treated as 0, no tone.
    const int enc = qMax(0, Tone_Entry(rec + Rec::Encode.byte));
    const int dec = qMax(0, Tone_Entry(rec + Rec::Decode.byte));
    QString tone, cross = QStringLiteral("Tone->Tone");
    // Unused tone columns still hold a value: 88.5 and code 023, polarity N.
    QString r_tone = QStringLiteral("88.5"), c_tone = QStringLiteral("88.5");
    QString code = QStringLiteral("023"), rx_code = QStringLiteral("023");
    QChar pol_tx = QLatin1Char('N'), pol_rx = QLatin1Char('N');
    if (Is_Ctcss(enc))
        r_tone = Tone_Text(enc);
    if (Is_Ctcss(dec))
        c_tone = Tone_Text(dec);
    if (Is_Dcs(enc)) {
        code = Dcs_Digits(enc);
        pol_tx = Inverted(enc) ? QLatin1Char('R') : QLatin1Char('N');
    }
    if (Is_Dcs(dec)) {
        rx_code = Dcs_Digits(dec);
        pol_rx = Inverted(dec) ? QLatin1Char('R') : QLatin1Char('N');
    }
    // The mode is chosen like this. Encode CTCSS with decode 0 gives Tone. Equal CTCSS gives TSQL.
    // Two DCS codes with equal digits give DTCS, with the polarities in the pair column. Anything
    // else is Cross, so DCS encode with no decode writes "DTCS->".
    if (enc == 0 && dec == 0) {
        // no tone
    } else if (Is_Ctcss(enc) && dec == 0) {
        tone = QStringLiteral("Tone");
    } else if (Is_Ctcss(enc) && enc == dec) {
        tone = QStringLiteral("TSQL");
        r_tone = c_tone;
    } else if (Is_Dcs(enc) && Is_Dcs(dec) && code == rx_code) {
        tone = QStringLiteral("DTCS");
    } else {
        tone = QStringLiteral("Cross");
        const auto side = [](int e) {
            return e == 0        ? QString()
                   : Is_Ctcss(e) ? QStringLiteral("Tone")
                                 : QStringLiteral("DTCS");
        };
        cross = side(enc) + QStringLiteral("->") + side(dec);
    }

    if (notes) {
        if (Tone_Entry(rec + Rec::Decode.byte) < 0)
            notes->append(
                Csv::tr(
                    "Channel %1: the stored decode tone is none of the tone table; written as OFF.")
                    .arg(ch.number));
        if (Tone_Entry(rec + Rec::Encode.byte) < 0)
            notes->append(
                Csv::tr(
                    "Channel %1: the stored encode tone is none of the tone table; written as OFF.")
                    .arg(ch.number));
        if (Field_On(rec, Rec::Vox))
            notes->append(
                Csv::tr("Channel %1: VOX is on, and the interchange columns have no place for it.")
                    .arg(ch.number));
        if (Field_On(rec, Rec::Bcl))
            notes->append(
                Csv::tr("Channel %1: BCL is on, and the interchange columns have no place for it.")
                    .arg(ch.number));
    }

    // The largest common channel step of both frequencies, for programs that check it.
    QString step = QStringLiteral("5.00");
    // Absolute values let the remainder test below work for negative step counts too.
    const long long a = rx < 0 ? -rx : rx;
    const long long b = tx < 0 ? -tx : tx;
    static const struct
    {
        long long steps;
        const char *text;
    } steps[] = {{2500, "25.00"}, {1250, "12.50"}, {1000, "10.00"},
                 {625, "6.25"},   {500, "5.00"},   {250, "2.50"}};
    // The steps are tried largest first, and the first that divides both frequencies wins. With rx
    // 500 and tx 1250, only 250 divides both, giving "2.50". When none divides, the step stays
    // "5.00".
    for (const auto &s : steps)
        if (a % s.steps == 0 && b % s.steps == 0) {
            step = QLatin1String(s.text);
            break;
        }

    static const char *const levels[4] = {"Low", "Mid", "High", "High"};
    // A channel left out of the scan gets "S" in the skip column.
    return {QString::number(ch.number),
            Name_Of(ch.name, Name_Len),
            Mhz_Text(rx, true),
            duplex,
            offset,
            tone,
            r_tone,
            c_tone,
            code,
            QString(pol_tx) + pol_rx,
            rx_code,
            cross,
            Field_Value(rec, Rec::Wide) ? QStringLiteral("FM") : QStringLiteral("NFM"),
            step,
            Field_On(rec, Rec::Scan) ? QString() : QStringLiteral("S"),
            QLatin1String(levels[Field_Value(rec, Rec::Power)]),
            QString()};
}

} // namespace

QString Format_Csv(const QList<Csv_Channel> &channels, Csv_Format format, QChar separator,
                   QStringList *notes)
{
    QString text = Csv_Join(Csv_Header(format), separator);
    for (const Csv_Channel &ch : channels) {
        // An empty channel is written as a row of its number alone, padded to the header's width;
        // reading that row back empties the channel.
        if (ch.record[0] == 0xFF) {
            QStringList fields(Csv_Header(format).size());
            fields[0] = QString::number(ch.number);
            text += Csv_Join(fields, separator);
            continue;
        }
        // The own-format tone notes are added here, while Inter_Fields adds its own notes; the
        // power-3 note below covers both formats.
        if (format == Csv_Format::Ours) {
            if (notes) {
                if (Tone_Entry(ch.record + Rec::Decode.byte) < 0)
                    notes->append(
                        Csv::tr("Channel %1: the stored decode tone is none of the tone table; "
                                "written as OFF.")
                            .arg(ch.number));
                if (Tone_Entry(ch.record + Rec::Encode.byte) < 0)
                    notes->append(
                        Csv::tr("Channel %1: the stored encode tone is none of the tone table; "
                                "written as OFF.")
                            .arg(ch.number));
            }
            text += Csv_Join(Csv_Ours_Fields(ch), separator);
        } else {
            text += Csv_Join(Inter_Fields(ch, notes), separator);
        }
        if (notes && Field_Value(ch.record, Rec::Power) == 3)
            notes->append(
                Csv::tr("Channel %1: the stored power level 3 is none of Low, Mid and High; "
                        "written as High.")
                    .arg(ch.number));
    }
    return text;
}

QString Write_Csv_File(const QString &path, Csv_Format format, QStringList *notes, int *count)
{
    const QList<Csv_Channel> channels = Csv_Used_Channels();
    // A file is always comma-separated UTF-8; count is the number of used channels, one row each.
    const QByteArray bytes = Format_Csv(channels, format, QLatin1Char(','), notes).toUtf8();
    if (count)
        *count = int(channels.size());
    return Write_File_Atomically(path, bytes);
}

namespace {

// A field the row gives with the meaning the channel already has keeps the channel's own bytes, so
// an untouched list brings back the very bytes it was made from, also in the forms a list cannot
// tell from plainer ones: shift bits 3, an offset with no shift, a tone code outside the table,
// power level 3.
void Keep_Same_Meaning(const quint8 *old, quint8 *v)
{
    // When both records give the same receive frequency, the old first four bytes are kept whole.
    if (Steps_Of(old + Rec::Rx.byte) == Steps_Of(v + Rec::Rx.byte))
        std::copy(old, old + 4, v);
    const int off = Rec::Offset.byte;
    // kept is the new record with the old offset and shift. If it yields the same transmit
    // frequency, the old form stays: an offset stored with shift 0 gives tx = rx either way, so it
    // survives.
    quint8 kept[16];
    std::copy(v, v + 16, kept);
    std::copy(old + off, old + off + Rec::Offset.size, kept + off);
    Put_Field(kept, Rec::Shift, Field_Value(old, Rec::Shift));
    if (Chann_Freq::Tx_Steps(kept) == Chann_Freq::Tx_Steps(v)) {
        std::copy(old + off, old + off + Rec::Offset.size, v + off);
        Put_Field(v, Rec::Shift, Field_Value(old, Rec::Shift));
    }
    // A tone code outside the table reads as 0 on both sides, so the old bytes are kept when the
    // row also says no tone.
    for (const int byte : {Rec::Decode.byte, Rec::Encode.byte})
        if (qMax(0, Tone_Entry(old + byte)) == qMax(0, Tone_Entry(v + byte))) {
            v[byte] = old[byte];
            v[byte + 1] = old[byte + 1];
        }
    // When the old and new power read as the same entry, the old stored value is kept, which keeps
    // a stored level 3.
    if (Field_Index(old, Rec::Power) == Field_Index(v, Rec::Power))
        Put_Field(v, Rec::Power, Field_Value(old, Rec::Power));
}

} // namespace

void Apply_Csv_Channels(const QList<Csv_Channel> &channels, bool replace_all)
{
    // Replacing wipes every block and name to 0xFF first, so channels absent from the list end up
    // empty, and each listed channel is then written as new.
    if (replace_all) {
        for (int n = 1; n <= Chann_Count; ++n)
            for (int i = 0; i < Block_Bytes; ++i)
                Radio_Data[n][i] = 0xFF;
        for (int k = 0; k < Chann_Count * Name_Len; ++k)
            Set_Name_Byte(k, 0xFF);
    }
    for (const Csv_Channel &ch : channels) {
        const int n = ch.number;
        if (n < 1 || n > Chann_Count)
            continue;
        // What the row does not set stays as the channel already there has it. A row of a number
        // alone empties the channel, whatever it held.
        const bool exists = (Radio_Data[n][Ch_Rx] & 0xFF) != 0xFF;
        const bool emptied = ch.record[Ch_Rx] == 0xFF;
        quint8 old[Block_Bytes], v[Block_Bytes];
        for (int i = 0; i < Block_Bytes; ++i) {
            old[i] = quint8(Radio_Data[n][i]);
            // Bits marked in carried come from the row and the rest from the old bytes. With
            // carried 0x0F, old 0xA5 and row 0x3C, the result is 0xA0 | 0x0C = 0xAC.
            v[i] = exists ? quint8((old[i] & ~ch.carried[i]) | (ch.record[i] & ch.carried[i]))
                          : ch.record[i];
        }
        // Keep_Same_Meaning is used only when a channel was there and the row does not empty it.
        if (exists && !emptied)
            Keep_Same_Meaning(old, v);
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[n][i] = v[i];
        // was is read after the block write, but names lie in their own area, so it still holds
        // the old name. The name is rewritten only when the shown name differs or the channel was
        // emptied, so unshown bytes survive.
        const Csv_Channel was = Csv_Channel_At(n);
        if (emptied || Name_Of(was.name, Name_Len) != Name_Of(ch.name, Name_Len))
            for (int k = 0; k < Name_Len; ++k)
                Set_Name_Byte((n - 1) * Name_Len + k, ch.name[k]);
    }
    // Both run once after all writes, so the first channel and the channel map reflect the final
    // table.
    Set_First_Chann();
    Build_Chann_Map();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV channel lists: what the two column sets hold, that a list read back gives the same bytes,
// and that every row the radio cannot take is named with its line and the reason.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/csv_format.h"

#include <QtTest>
#include <QTemporaryDir>

namespace {

// Tests the CSV channel-list code end to end. Format_Csv and Write_Csv_File turn channels of the
// global Radio_Data image into text, in either the twelve-column set of Ours_Head or the
// seventeen-column set of Inter_Head. Parse_Csv and Read_Csv_File turn text back into Csv_Channel
// records plus a list of problems, and Apply_Csv_Channels writes those records into the image,
// either over the listed channels only or replacing all of them. The anonymous-namespace helpers
// build records byte by byte, snapshot the channel and name regions, and print bytes as hex. Qt
// runs init(), and so Init_Globals, before each test function, and many expectations are exact
// record bytes that follow the layout Make_Channel writes.
const QByteArray Ours_Head = "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n";
// Both heads end in CR LF, as Format_Csv writes them; several tests compare exported text with
// these constants byte for byte.
const QByteArray Inter_Head = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                              "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";

// Band limits are in MHz; the refusal texts quote them, as in "(400 to 470 MHz)". Every other
// option keeps its default-constructed value.
Csv_Options Band(double low = 400, double high = 470)
{
    Csv_Options o;
    o.band_low = low;
    o.band_high = high;
    return o;
}

// The channel records and the names region: what an import may change.
QByteArray Channel_Bytes()
{
    // Channel numbers index Radio_Data directly, so blocks 1 to Chann_Count are the channels and
    // block 0 is not read. The name region follows, Name_Len codes per channel, so one QByteArray
    // comparison catches a change to any record or name.
    QByteArray out;
    for (int n = 1; n <= Chann_Count; ++n)
        for (int i = 0; i < Block_Bytes; ++i)
            out += char(Radio_Data[n][i]);
    for (int k = 0; k < Chann_Count * Name_Len; ++k)
        out += char(Name_Byte(k));
    return out;
}

QByteArray Image_Bytes()
{
    // A raw copy of the whole image, which only_or_replace uses to restore Radio_Data with memcpy
    // and to prove that untouched blocks stay equal.
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

// Each byte becomes two upper-case hex digits joined by spaces, e.g. {0x0c, 0x30} gives "0C 30",
// the form every expected record string uses.
QString Hex(const quint8 *b, int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("%1").arg(b[i], 2, 16, QLatin1Char('0')).toUpper();
    return s.join(QLatin1Char(' '));
}

// Writes steps as eight BCD digits over four bytes, lowest digit pair first, each byte with the
// higher digit in its upper nibble. For example, 44612500 gives the pairs 00, 25, 61, 44, printed
// as "00 25 61 44". Digits beyond the eighth are dropped, so 100000000 steps (1000 MHz at 10 Hz)
// cannot be stored.
void Put_Bcd(int n, int byte, long long steps)
{
    for (int i = 0; i < 4; ++i) {
        const int low = int(steps % 10);
        steps /= 10;
        const int high = int(steps % 10);
        steps /= 10;
        Radio_Data[n][byte + i] = Integer(high * 16 + low);
    }
}

void Put_Tone(int n, int byte, int entry)
{
    int type, index;
    // Cov_Tone2Code splits a tone-table entry into a type and an index, which occupy the two bytes
    // of the tone field.
    Cov_Tone2Code(entry, type, index);
    Radio_Data[n][byte] = Integer(type);
    Radio_Data[n][byte + 1] = Integer(index);
}

void Put_Name(int n, const QString &name)
{
    // Channel n's codes start at (n - 1) * Name_Len, so channel 1 starts at 0. Positions past the
    // end of the name are padded with 0xFF.
    for (int k = 0; k < Name_Len; ++k)
        Set_Name_Byte((n - 1) * Name_Len + k, k < name.size() ? Cov_Char2Code(name.mid(k, 1)) : 0xFF);
}

// A channel as the program's editors leave it: shift as direction and distance, unused bits clear.
void Make_Channel(int n, long long rx, int dir, long long off, int dec, int enc, int power,
                  bool skip, bool wide, bool vox, bool bcl, bool stop, const QString &name)
{
    // Bytes 0 to 3 hold the receive frequency in 10 Hz steps; 44000000 is 440.00000 MHz.
    Put_Bcd(n, 0, rx);
    // A simplex channel stores a zero offset, so no stale distance is left behind a shift of 0.
    Put_Bcd(n, 4, dir == 0 ? 0 : off);
    // Decode tone in bytes 8 and 9, encode tone in bytes 10 and 11.
    Put_Tone(n, 8, dec);
    Put_Tone(n, 10, enc);
    // Byte 12 holds power in bits 0 and 1, skip as 0x04 and the shift direction in bits 6 and 7,
    // with bits 3 to 5 clear. For example, power 2, no skip and direction 1 give 0x42, as in the
    // "plus" interchange row.
    Radio_Data[n][12] = Integer(power | (skip ? 4 : 0) | (dir << 6));
    // Byte 13: transmit stop 0x10, wide 0x20, VOX 0x40, BCL 0x80; the low nibble stays clear.
    Radio_Data[n][13] = Integer((stop ? 0x10 : 0) | (wide ? 0x20 : 0) | (vox ? 0x40 : 0) | (bcl ? 0x80 : 0));
    // Bytes 14 and 15 are left at 0xFF as the editors leave them; one_field_changed uses other
    // values there to see that an import keeps them.
    Radio_Data[n][14] = 0xFF;
    Radio_Data[n][15] = 0xFF;
    Put_Name(n, name);
}

void Clear_Channels()
{
    // Replacing all channels with an empty list empties every channel, so what a later Parse and
    // Apply produce cannot come from leftovers of the export.
    Apply_Csv_Channels({}, true);
}

QString Problems_Text(const Csv_Import &r)
{
    QStringList s;
    // One "line:kind:text" entry per problem, with the kind printed as its enum number, the form
    // the expected strings of locations_from_zero_data and rows_of_a_number_alone_data use.
    for (const Csv_Problem &p : r.problems)
        s << QStringLiteral("%1:%2:%3").arg(p.line).arg(int(p.kind)).arg(p.text);
    return s.join(QLatin1Char('\n'));
}

Csv_Import Parse(const QByteArray &text, const Csv_Options &o = Band())
{
    // The fixed file name "list.csv" is what every expected error message in file_errors_data
    // quotes.
    return Parse_Csv(text, o, QStringLiteral("list.csv"));
}

} // namespace

// Each private slot is a Qt test function; a slot named with _data fills the rows that its partner
// fetches with QFETCH, and the partner runs once per row.
class Test_Csv_Format : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so edits one test makes to Radio_Data do not reach the
    // next.
    void init() { Init_Globals(); }

    void round_trip_every_tone_data();
    void round_trip_every_tone();
    void interchange_keeps_what_it_cannot_hold();
    void one_field_changed_data();
    void one_field_changed();
    void tone_kinds_data();
    void tone_kinds();
    void interchange_rows_data();
    void interchange_rows();
    void ours_row();
    void refusals_data();
    void refusals();
    void changes_data();
    void changes();
    void text_forms_data();
    void text_forms();
    void file_errors_data();
    void file_errors();
    void locations_from_zero_data();
    void locations_from_zero();
    void power_in_watts_data();
    void power_in_watts();
    void numbered_from_a_channel();
    void rows_of_a_number_alone_data();
    void rows_of_a_number_alone();
    void only_or_replace();
    void write_file();
};

void Test_Csv_Format::round_trip_every_tone_data()
{
    // The format travels as an int so it can be QFETCHed and compared with the detected in.format.
    QTest::addColumn<int>("format");
    QTest::newRow("ours") << int(Csv_Format::Ours);
    QTest::newRow("interchange") << int(Csv_Format::Interchange);
}

// Three lists of 128 channels take every tone of the table as decode and as encode tone, with every
// power, bandwidth, shift and flag; each list goes out and back in, replacing all channels.
void Test_Csv_Format::round_trip_every_tone()
{
    // Each row runs the whole three-list loop in one column set.
    QFETCH(int, format);
    const auto fmt = Csv_Format(format);
    const bool ours = fmt == Csv_Format::Ours;
    // Every character here must survive export and import unchanged, since the loop requires an
    // empty problem list.
    const QString chars = QStringLiteral("0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*");
    QSet<int> decodes, encodes;
    // Three lists of Chann_Count channels give t from 0 to 383, more than the 265 table entries,
    // so each entry can appear as decode and as encode.
    for (int batch = 0; batch < 3; ++batch) {
        Init_Globals();
        for (int i = 1; i <= Chann_Count; ++i) {
            // t counts the channels of all three lists; the third list starts at t = 256.
            const int t = batch * 128 + i - 1;
            // t % 265 walks the entries 0 to 264 in order, so every entry is a decode tone once t
            // has passed 264.
            const int dec = t % 265;
            // 7 and 265 share no factor, so 7t + 11 also meets every entry within 265 consecutive
            // values of t.
            int enc = (t * 7 + 11) % 265;
            // the last list, once every tone has had its turn, pairs tones both ways: TSQL, DTCS
            if (t >= 265 && i % 5 == 0)
                enc = dec;
            if (t >= 265 && i % 11 == 0 && dec >= 51)
                enc = dec >= 158 ? dec - 107 : dec + 107;   // same code, other polarity
            decodes.insert(dec);
            encodes.insert(enc);
            // i % 3 gives simplex, then both shift directions in turn.
            const int dir = i % 3;
            // In the interchange set an inhibited transmit is written as Duplex off and loses its
            // offset, so only simplex channels may set it there if the bytes are to come back
            // equal.
            const bool stop = (i / 7) % 2 && (ours || dir == 0);
            QString name;
            // Name lengths run from 0 to 5; a length of 0 leaves all five codes at 0xFF.
            for (int k = 0; k < (i % 6); ++k)
                name += chars.at((t + k * 5) % chars.size());
            // In 10 Hz steps: 420 MHz plus 12.5 kHz per t, plus 6.25 kHz on odd channels. The
            // highest is t = 383 on an odd channel, 42479375, or 424.79375 MHz. Offsets run from
            // 5.00000 to 5.00750 MHz, so each transmit frequency stays inside the 400 to 470 MHz
            // band. VOX and BCL are set only for our own column set, which has columns for them.
            Make_Channel(i, 42000000 + t * 1250 + (i % 2) * 625, dir, 500000 + (i % 4) * 250, dec, enc,
                         i % 3, i % 2, (i / 2) % 2, ours && (i / 3) % 2, ours && (i / 5) % 2, stop, name);
        }
        // Snapshot of what the import must rebuild exactly.
        const QByteArray before = Channel_Bytes();
        const QByteArray text = Format_Csv(Csv_Used_Channels(), fmt).toUtf8();
        Clear_Channels();
        // The parse is given no format, so the check that follows proves that the header alone
        // identifies the column set.
        const Csv_Import in = Parse(text);
        QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
        QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
        QCOMPARE(int(in.format), format);
        QCOMPARE(in.channels.size(), Chann_Count);
        // Replacing all channels writes every channel of the list and nothing of what was there
        // before.
        Apply_Csv_Channels(in.channels, true);
        QCOMPARE(Channel_Bytes(), before);
        // Exporting a second time must give the same text, so export and import agree in both
        // directions.
        QCOMPARE(Format_Csv(Csv_Used_Channels(), fmt).toUtf8(), text);
    }
    // Across the three lists, every one of the 265 entries was used both as a decode tone and as
    // an encode tone.
    QCOMPARE(decodes.size(), 265);
    QCOMPARE(encodes.size(), 265);
}

// VOX and BCL have no interchange column, nor has the transmit frequency of a channel that may not
// transmit: export says so, and writing only the file's channels keeps them on the channel.
void Test_Csv_Format::interchange_keeps_what_it_cannot_hold()
{
    // Channel 3: 440 MHz, plus 5 MHz, no decode tone, entry 20 as encode tone, power 1, wide, with
    // VOX, BCL and transmit stop all set.
    Make_Channel(3, 44000000, 1, 500000, 0, 20, 1, false, true, true, true, true, "VB");
    Radio_Data[3][12] |= 0x38;   // bits no editor touches
    // A value in byte 14 other than the 0xFF that Make_Channel writes.
    Radio_Data[3][14] = 0x12;
    const QByteArray before = Channel_Bytes();
    QStringList notes;
    const QString text = Format_Csv(Csv_Used_Channels(), Csv_Format::Interchange, u',', &notes);
    // One note each for the transmit frequency lost to the inhibit, for VOX and for BCL, in that
    // order; the first names the lost 445.00000 MHz.
    QCOMPARE(notes.size(), 3);
    QVERIFY(notes.at(0).contains("transmit is inhibited"));
    QVERIFY(notes.at(0).contains("445.00000"));
    QVERIFY(notes.at(1).contains("VOX"));
    QVERIFY(notes.at(2).contains("BCL"));
    // The row says Duplex off with a zero offset, so the transmit frequency is not in the file.
    QVERIFY(text.contains("3,VB,440.000000,off,0.000000,Tone,"));

    const Csv_Import in = Parse(text.toUtf8());
    QVERIFY(in.problems.isEmpty());
    // false writes only the file's channels, merging into channel 3 as it stands.
    Apply_Csv_Channels(in.channels, false);
    // Transmit inhibited: a new channel would transmit on its receive frequency; the channel already
    // there keeps its offset and shift, and all the rest.
    QCOMPARE(Hex(in.channels.at(0).record, 16), "00 00 00 44 00 00 00 00 FF FF 00 13 01 30 FF FF");
    // Although the parsed record differs from channel 3, as the comparison above shows, the
    // channel region is unchanged, so the merge kept the offset, the shift, VOX, BCL, the
    // untouched bits and byte 14.
    QCOMPARE(Channel_Bytes(), before);
}

void Test_Csv_Format::one_field_changed_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("record");   // channel 3 afterwards
    QTest::addColumn<QString>("name");
    // Byte 12 0xFB is power 3 with shift bits 3 and bits 3 to 5 set; byte 13 0xEF has BCL, VOX and
    // wide set and transmit stop clear; the offset is 100000 steps, 1.00000 MHz.
    const QString was = "00 00 00 44 00 00 10 00 00 3C FF 03 FB EF 12 34";
    QTest::newRow("nothing") << "" << "" << was << "0C 30 0D FF 1F";
    // Changing one letter rewrites all five name codes, so the code outside the set is gone.
    QTest::newRow("name") << ",ABT" << ",ACT" << was << "0C 0E 1F FF FF";
    // still no shift: shift bits 3 and the offset stay
    QTest::newRow("receive") << ",440.00000,440.00000," << ",441.00000,441.00000,"
                             << "00 00 10 44 00 00 10 00 00 3C FF 03 FB EF 12 34" << "0C 30 0D FF 1F";
    // A transmit 0.6 MHz above receive becomes an offset of 60000 steps, "00 00 06 00", and the
    // shift bits become 1 (0x7B); every other bit of byte 12 stays.
    QTest::newRow("transmit") << ",440.00000,440.00000," << ",440.00000,440.60000,"
                              << "00 00 00 44 00 00 06 00 00 3C FF 03 7B EF 12 34" << "0C 30 0D FF 1F";
    // Low clears only the two power bits: 0xFB becomes 0xF8.
    QTest::newRow("power") << ",High," << ",Low," << "00 00 00 44 00 00 10 00 00 3C FF 03 F8 EF 12 34"
                           << "0C 30 0D FF 1F";
    // The encode bytes FF 03 survive although OFF was already shown for them.
    QTest::newRow("decode") << ",254.1,OFF," << ",OFF,OFF,"
                            << "00 00 00 44 00 00 10 00 FF FF FF 03 FB EF 12 34" << "0C 30 0D FF 1F";
    // Clearing VOX takes 0x40 from byte 13: 0xEF becomes 0xAF.
    QTest::newRow("VOX") << ",Wide,Yes,Yes,Yes,No," << ",Wide,Yes,No,Yes,No,"
                         << "00 00 00 44 00 00 10 00 00 3C FF 03 FB AF 12 34" << "0C 30 0D FF 1F";
}

// A channel in forms a list cannot tell from plainer ones (shift bits 3 over an offset, a tone index
// past the table, power 3, bits no editor touches, a name code outside the set): a list that
// changes one field changes only that field's bytes.
void Test_Csv_Format::one_field_changed()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, record);
    QFETCH(QString, name);
    // QByteArray::fromHex skips the spaces, giving the 16 bytes of the starting record.
    const QByteArray rec = QByteArray::fromHex("00 00 00 44 00 00 10 00 00 3c ff 03 fb ef 12 34");
    for (int i = 0; i < 16; ++i)
        Radio_Data[3][i] = Integer(quint8(rec.at(i)));
    const QByteArray codes = QByteArray::fromHex("0c 30 0d ff 1f");
    // 2 * Name_Len is the first name code of channel 3.
    for (int k = 0; k < Name_Len; ++k)
        Set_Name_Byte(2 * Name_Len + k, quint8(codes.at(k)));
    QString text = Format_Csv(Csv_Used_Channels(), Csv_Format::Ours);
    // Section 1 is the single data row after the header. Power 3 is shown as High and shift bits 3
    // as a transmit equal to receive, which is what makes the channel look plainer than it is.
    QCOMPARE(text.section("\r\n", 1, 1), "3,440.00000,440.00000,254.1,OFF,High,Wide,Yes,Yes,Yes,No,ABT");
    // Editing the text and not the record is what a user does in a spreadsheet.
    text.replace(from, to);
    const Csv_Import in = Parse(text.toUtf8());
    QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
    // Writing only the file's channels keeps what the row cannot express, provided the row's value
    // for it is unchanged.
    Apply_Csv_Channels(in.channels, false);
    QCOMPARE(Hex(Csv_Channel_At(3).record, 16), record);
    QCOMPARE(Hex(Csv_Channel_At(3).name, 5), name);
}

void Test_Csv_Format::tone_kinds_data()
{
    QTest::addColumn<int>("dec");
    QTest::addColumn<int>("enc");
    QTest::addColumn<QString>("ours");    // Decode,Encode
    QTest::addColumn<QString>("inter");   // Tone .. CrossMode
    // entries: 1 = 67.0, 13 = 100.0, 50 = 254.1, 52 = D023N, 157 = D754N, 159 = D023I, 264 = D754I
    QTest::newRow("none") << 0 << 0 << "OFF,OFF" << ",88.5,88.5,023,NN,023,Tone->Tone";
    QTest::newRow("encode CTCSS") << 0 << 13 << "OFF,100.0" << "Tone,100.0,88.5,023,NN,023,Tone->Tone";
    QTest::newRow("CTCSS both") << 50 << 50 << "254.1,254.1" << "TSQL,254.1,254.1,023,NN,023,Tone->Tone";
    // CrossMode reads encode, then decode: the encode tone 100.0 goes in rToneFreq and the decode
    // tone 67.0 in cToneFreq.
    QTest::newRow("CTCSS, two tones") << 1 << 13 << "67.0,100.0" << "Cross,100.0,67.0,023,NN,023,Tone->Tone";
    QTest::newRow("DCS normal both") << 52 << 52 << "D023N,D023N" << "DTCS,88.5,88.5,023,NN,023,Tone->Tone";
    QTest::newRow("DCS inverted both") << 264 << 264 << "D754I,D754I" << "DTCS,88.5,88.5,754,RR,754,Tone->Tone";
    // The first polarity letter belongs to the encode code and the second to the decode code, so
    // an inverted encode gives RN.
    QTest::newRow("DCS, encode inverted") << 52 << 159 << "D023N,D023I" << "DTCS,88.5,88.5,023,RN,023,Tone->Tone";
    QTest::newRow("DCS, decode inverted") << 159 << 52 << "D023I,D023N" << "DTCS,88.5,88.5,023,NR,023,Tone->Tone";
    // With two codes, DtcsCode holds the encode code and RxDtcsCode the decode code.
    QTest::newRow("DCS, two codes") << 264 << 52 << "D754I,D023N" << "Cross,88.5,88.5,023,NR,754,DTCS->DTCS";
    QTest::newRow("CTCSS out, DCS in") << 157 << 1 << "D754N,67.0" << "Cross,67.0,88.5,023,NN,754,Tone->DTCS";
    QTest::newRow("DCS out, CTCSS in") << 1 << 159 << "67.0,D023I" << "Cross,88.5,67.0,023,RN,023,DTCS->Tone";
    // A direction that has no tone is left empty on its side of the arrow.
    QTest::newRow("CTCSS in only") << 13 << 0 << "100.0,OFF" << "Cross,88.5,100.0,023,NN,023,->Tone";
    QTest::newRow("DCS in only") << 159 << 0 << "D023I,OFF" << "Cross,88.5,88.5,023,NR,023,->DTCS";
    QTest::newRow("DCS out only") << 0 << 157 << "OFF,D754N" << "Cross,88.5,88.5,754,NN,023,DTCS->";
}

// Each kind of tone and polarity, both ways, in both column sets.
void Test_Csv_Format::tone_kinds()
{
    QFETCH(int, dec);
    QFETCH(int, enc);
    QFETCH(QString, ours);
    QFETCH(QString, inter);
    // Channel 7 on 446.12500 MHz, simplex, power 2, wide, named T; only the tones vary between
    // rows.
    Make_Channel(7, 44612500, 0, 0, dec, enc, 2, false, true, false, false, false, "T");
    const QByteArray before = Channel_Bytes();

    const QString o = Format_Csv(Csv_Used_Channels(), Csv_Format::Ours);
    // Power 2 is written as High and an unset skip bit as Scan Yes.
    QCOMPARE(o, Ours_Head + "7,446.12500,446.12500," + ours + ",High,Wide,Yes,No,No,No,T\r\n");
    const QString i = Format_Csv(Csv_Used_Channels(), Csv_Format::Interchange);
    // Simplex leaves Duplex empty; TStep 25.00 and FM come from the frequency and the wide flag.
    QCOMPARE(i, Inter_Head + "7,T,446.125000,,0.000000," + inter + ",FM,25.00,,High,\r\n");

    // Both texts must parse back to the same bytes, so each column set carries every tone kind in
    // the table.
    for (const QString &text : {o, i}) {
        Clear_Channels();
        const Csv_Import in = Parse(text.toUtf8());
        QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
        Apply_Csv_Channels(in.channels, true);
        QCOMPARE(Channel_Bytes(), before);
    }
}

void Test_Csv_Format::interchange_rows_data()
{
    // The Comment column is added by the test; its text must not reach the record.
    QTest::addColumn<QByteArray>("row");       // after "1,N," up to the Comment column
    QTest::addColumn<QString>("record");
    // Duplex
    QTest::newRow("simplex") << QByteArray("446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High")
                             << "25 06 60 44 00 00 00 00 FF FF FF FF 02 20 FF FF";
    // 5.000000 MHz is 500000 steps, "00 00 50 00", and plus puts 1 in the shift bits (0x42).
    QTest::newRow("plus") << QByteArray("440.000000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High")
                          << "00 00 00 44 00 00 50 00 FF FF FF FF 42 20 FF FF";
    QTest::newRow("minus") << QByteArray("440.000000,-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High")
                           << "00 00 00 44 00 00 50 00 FF FF FF FF 82 20 FF FF";
    // A plus shift with a zero offset is stored as simplex.
    QTest::newRow("plus zero") << QByteArray("440.000000,+,0.000000,,,,,,,,FM,,,High")
                               << "00 00 00 44 00 00 00 00 FF FF FF FF 02 20 FF FF";
    // A split is turned into an offset and a direction: 445.5 minus 440 is 5.5 MHz, 550000 steps,
    // plus.
    QTest::newRow("split up") << QByteArray("440.000000,split,445.500000,,,,,,,,FM,,,High")
                              << "00 00 00 44 00 00 55 00 FF FF FF FF 42 20 FF FF";
    // 440 minus 430.0125 is 9.9875 MHz, 998750 steps, "50 87 99 00", minus (0x82).
    QTest::newRow("split down") << QByteArray("440.000000,split,430.012500,,,,,,,,FM,,,High")
                                << "00 00 00 44 50 87 99 00 FF FF FF FF 82 20 FF FF";
    // off drops the offset and sets transmit stop, 0x10 beside wide.
    QTest::newRow("off") << QByteArray("440.000000,off,5.000000,,,,,,,,FM,,,High")
                         << "00 00 00 44 00 00 00 00 FF FF FF FF 02 30 FF FF";
    // Tone and CrossMode
    QTest::newRow("Tone") << QByteArray("440.000000,,,Tone,67.0,254.1,754,RR,017,Tone->Tone,FM,,,High")
                          << "00 00 00 44 00 00 00 00 FF FF 00 00 02 20 FF FF";
    // TSQL puts cToneFreq in both tone fields and ignores rToneFreq, giving the same 00 31 as the
    // Cross rows' 254.1 decode.
    QTest::newRow("TSQL") << QByteArray("440.000000,,,TSQL,67.0,254.1,754,RR,017,Tone->Tone,FM,,,High")
                          << "00 00 00 44 00 00 00 00 00 31 00 31 02 20 FF FF";
    // DTCS uses DtcsCode for both directions, with the polarity letters setting them apart;
    // RxDtcsCode is ignored.
    QTest::newRow("DTCS") << QByteArray("440.000000,,,DTCS,67.0,254.1,754,RN,017,Tone->Tone,FM,,,High")
                          << "00 00 00 44 00 00 00 00 01 6A 02 6A 02 20 FF FF";
    // For Cross, CrossMode alone chooses which columns fill each side; the others are ignored.
    QTest::newRow("Tone->Tone") << QByteArray("440.000000,,,Cross,67.0,254.1,754,RR,017,Tone->Tone,FM,,,High")
                                << "00 00 00 44 00 00 00 00 00 31 00 00 02 20 FF FF";
    QTest::newRow("Tone->DTCS") << QByteArray("440.000000,,,Cross,67.0,254.1,754,RR,017,Tone->DTCS,FM,,,High")
                                << "00 00 00 44 00 00 00 00 02 00 00 00 02 20 FF FF";
    QTest::newRow("DTCS->Tone") << QByteArray("440.000000,,,Cross,67.0,254.1,754,RR,017,DTCS->Tone,FM,,,High")
                                << "00 00 00 44 00 00 00 00 00 31 02 6A 02 20 FF FF";
    // A side with no tone stays FF FF.
    QTest::newRow("->Tone") << QByteArray("440.000000,,,Cross,67.0,254.1,754,RR,017,->Tone,FM,,,High")
                            << "00 00 00 44 00 00 00 00 00 31 FF FF 02 20 FF FF";
    QTest::newRow("->DTCS") << QByteArray("440.000000,,,Cross,67.0,254.1,754,NR,017,->DTCS,FM,,,High")
                            << "00 00 00 44 00 00 00 00 02 00 FF FF 02 20 FF FF";
    QTest::newRow("DTCS->") << QByteArray("440.000000,,,Cross,67.0,254.1,754,RN,017,DTCS->,FM,,,High")
                            << "00 00 00 44 00 00 00 00 FF FF 02 6A 02 20 FF FF";
    QTest::newRow("DTCS->DTCS") << QByteArray("440.000000,,,Cross,67.0,254.1,754,NR,017,DTCS->DTCS,FM,,,High")
                                << "00 00 00 44 00 00 00 00 02 00 01 6A 02 20 FF FF";
    // Mode, Skip, Power
    QTest::newRow("NFM, skip, Low") << QByteArray("440.000000,,,,,,,,,,NFM,,S,Low")
                                    << "00 00 00 44 00 00 00 00 FF FF FF FF 04 00 FF FF";
    // P is not skip: byte 12 is only Mid, 0x01.
    QTest::newRow("priority, Mid") << QByteArray("440.000000,,,,,,,,,,FM,,P,Mid")
                                   << "00 00 00 44 00 00 00 00 FF FF FF FF 01 20 FF FF";
}

void Test_Csv_Format::interchange_rows()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, record);
    // Each row is given location 1 and the name N, and is followed by a comment.
    const Csv_Import in = Parse(Inter_Head + "1,N," + row + ",comment\r\n");
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
    QCOMPARE(in.format, Csv_Format::Interchange);
    QCOMPARE(in.channels.size(), 1);
    QCOMPARE(Hex(in.channels.at(0).record, 16), record);
    // The name N and four 0xFF pads; the comment does not leak into the name.
    QCOMPARE(Hex(in.channels.at(0).name, 5), "19 FF FF FF FF");
}

void Test_Csv_Format::ours_row()
{
    // Channel 128 is the last one allowed. 441.00625 is 5 MHz below receive, so byte 12 0x85 is
    // minus, skip and Mid; Scan No sets skip. Byte 13 0xD0 is BCL, VOX and transmit stop, with
    // Narrow leaving wide clear.
    const Csv_Import in = Parse(Ours_Head + "128,446.00625,441.00625,D023I,100.0,Mid,Narrow,No,Yes,Yes,Yes,ab-9\r\n");
    QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
    QCOMPARE(in.channels.size(), 1);
    QCOMPARE(in.channels.at(0).number, 128);
    QCOMPARE(Hex(in.channels.at(0).record, 16), "25 06 60 44 00 00 50 00 02 01 00 0C 85 D0 FF FF");
    QCOMPARE(Hex(in.channels.at(0).name, 5), "0C 0D 0A 09 FF");   // letters in either case
}

void Test_Csv_Format::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("taken");   // rows still taken

    // A row that is always taken, used to prove that one refusal does not stop the rows around it.
    const QByteArray good = "1,446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,A\r\n";
    QTest::newRow("receive out of band") << Ours_Head + good + "2,146.52000,146.52000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 3 << "the receive frequency 146.52000 MHz is out of band for the chosen model (400 to 470 MHz)" << 1;
    // The upper limit itself is out of band, as is anything below the lower one.
    QTest::newRow("upper band limit") << Ours_Head + "2,470.00000,460.00000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the receive frequency 470.00000 MHz is out of band" << 0;
    QTest::newRow("transmit out of band") << Ours_Head + "2,446.00000,399.99999,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the transmit frequency 399.99999 MHz is out of band" << 0;
    // A minus shift is checked on the transmit frequency it yields: 401 - 5 = 396 MHz.
    QTest::newRow("minus below band") << Inter_Head + "5,A,401.000000,-,5.000000,,,,,,,,FM,,,High,\r\n"
        << 2 << "the transmit frequency 396.00000 MHz is out of band" << 0;
    QTest::newRow("CTCSS tone lacking") << Ours_Head + "2,446.00000,446.00000,69.4,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the Decode column holds 69.4, a tone this radio lacks" << 0;
    QTest::newRow("DCS code lacking") << Inter_Head + "5,A,446.000000,,,DTCS,,,024,NN,,,FM,,,High,\r\n"
        << 2 << "the DtcsCode column holds 024, a tone this radio lacks" << 0;
    QTest::newRow("interchange CTCSS lacking") << Inter_Head + "5,A,446.000000,,,Tone,69.4,,,,,,FM,,,High,\r\n"
        << 2 << "the rToneFreq column holds 69.4, a tone this radio lacks" << 0;
    QTest::newRow("not a tone") << Ours_Head + "2,446.00000,446.00000,OFF,DX23N,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the Encode column holds \"DX23N\", which is not a tone" << 0;
    QTest::newRow("AM") << Inter_Head + "1,A,446.000000,,,,,,,,,,FM,,,High,\r\n2,B,446.000000,,,,,,,,,,AM,,,High,\r\n"
        << 3 << "the mode AM is not supported" << 1;
    QTest::newRow("DV") << Inter_Head + "2,B,446.000000,,,,,,,,,,DV,,,High,\r\n"
        << 2 << "the mode DV is not supported" << 0;
    QTest::newRow("location past 128") << Inter_Head + "129,B,446.000000,,,,,,,,,,FM,,,High,\r\n"
        << 2 << "Location 129 is past 128, the radio's last channel" << 0;
    QTest::newRow("channel 0") << Ours_Head + "0,446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "Channel 0 is no channel: channels are numbered 1 to 128" << 0;
    QTest::newRow("no channel number") << Ours_Head + "x,446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the Channel column holds \"x\", which is not a channel number" << 0;
    QTest::newRow("twice the same channel") << Ours_Head + good + "\r\n" + good
        << 4 << "channel 1 already came on line 2" << 1;
    QTest::newRow("no frequency") << Ours_Head + "3,446.0.0,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the RX MHz column holds \"446.0.0\", which is not a frequency in MHz" << 0;
    // From 1000 MHz on the image has no digits for a frequency; it was stored as another value
    QTest::newRow("1000 MHz") << Ours_Head + "3,1000.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,\r\n"
        << 2 << "the RX MHz column holds \"1000.00000\", which is not a frequency in MHz" << 0;
    // 999.999996 MHz rounds to 100000000 steps, one digit more than Put_Bcd's eight.
    QTest::newRow("rounds to 1000 MHz") << Inter_Head + "3,A,999.999996,,,,,,,,,,FM,,,High,\r\n"
        << 2 << "the Frequency column holds \"999.999996\", which is not a frequency in MHz" << 0;
    QTest::newRow("empty frequency") << Inter_Head + "3,A,,,,,,,,,,,FM,,,High,\r\n"
        << 2 << "the Frequency column is empty" << 0;
    QTest::newRow("power") << Ours_Head + "3,446.00000,446.00000,OFF,OFF,Max,Wide,Yes,No,No,No,\r\n"
        << 2 << "the Power column holds \"Max\"; it takes one of: High, Mid, Low" << 0;
    QTest::newRow("flag") << Ours_Head + "3,446.00000,446.00000,OFF,OFF,High,Wide,Yes,On,No,No,\r\n"
        << 2 << "the VOX column holds \"On\"; it takes one of: Yes, No" << 0;
    QTest::newRow("duplex") << Inter_Head + "3,A,446.000000,x,,,,,,,,,FM,,,High,\r\n"
        << 2 << "the Duplex column holds \"x\"" << 0;
    QTest::newRow("cross mode") << Inter_Head + "3,A,446.000000,,,Cross,,,,,,Tone->DCS,FM,,,High,\r\n"
        << 2 << "the CrossMode column holds \"Tone->DCS\"" << 0;
    QTest::newRow("polarity") << Inter_Head + "3,A,446.000000,,,DTCS,,,023,NI,,,FM,,,High,\r\n"
        << 2 << "the DtcsPolarity column holds \"NI\"" << 0;
    // Fields are counted from 1, so the Name column is field 12.
    QTest::newRow("text after a quote") << Ours_Head + "3,446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,\"AB\"C\r\n"
        << 2 << "text follows the closing quote of field 12" << 0;
}

// Every refused row is named by its line with the reason; the others are taken all the same.
void Test_Csv_Format::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QFETCH(int, taken);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(in.channels.size(), taken);
    // Each text is built to draw exactly one refusal; the match is on a part of the message.
    QCOMPARE(in.Refused_Count(), 1);
    bool found = false;
    for (const Csv_Problem &p : in.problems)
        found = found || (p.kind == Csv_Problem::Refused && p.line == line && p.text.contains(reason));
    QVERIFY2(found, qPrintable(Problems_Text(in)));
}

void Test_Csv_Format::changes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("freq");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("name_bytes");
    QTest::addColumn<QString>("freq_bytes");
    // Names are cut to five characters.
    QTest::newRow("long name") << QByteArray("REPEATER") << QByteArray("446.00000")
                               << "the name \"REPEATER\" is shortened to \"REPEA\": the radio shows 5 characters"
                               << "1D 10 1B 10 0C" << "00 00 60 44";
    // The full stop and the UTF-8 é become blanks, which take a code of their own unlike the FF
    // that pads past the end of the name.
    QTest::newRow("characters the radio lacks") << QByteArray("a.b\xC3\xA9") << QByteArray("446.00000")
        << "the name \"a.b\xC3\xA9\" holds characters the radio cannot show (.\xC3\xA9), stored as blanks: \"A B \""
        << "0C 0B 0D 0B FF" << "00 00 60 44";
    // 446.123456 MHz rounds to 44612346 steps, "46 23 61 44", and the rounding is reported.
    QTest::newRow("below 10 Hz") << QByteArray("A") << QByteArray("446.123456")
        << "the RX MHz column holds 446.123456; the radio keeps 10 Hz steps, so 446.12346 MHz is stored"
        << "0C FF FF FF FF" << "46 23 61 44";
}

// A row the radio can take only changed is taken, and the change is shown with its line.
void Test_Csv_Format::changes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, freq);
    QFETCH(QString, reason);
    QFETCH(QString, name_bytes);
    QFETCH(QString, freq_bytes);
    const Csv_Import in = Parse(Ours_Head + "\r\n9," + freq + ",,OFF,OFF,High,Wide,Yes,No,No,No," + name + "\r\n");
    QCOMPARE(in.channels.size(), 1);
    QCOMPARE(in.problems.size(), 1);
    QCOMPARE(in.problems.at(0).line, 3);
    QCOMPARE(in.problems.at(0).kind, Csv_Problem::Changed);
    QCOMPARE(in.problems.at(0).text, reason);
    QCOMPARE(Hex(in.channels.at(0).name, 5), name_bytes);
    // Only the four receive bytes are checked.
    QCOMPARE(Hex(in.channels.at(0).record, 4), freq_bytes);
}

void Test_Csv_Format::text_forms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("names");         // names of the channels taken, joined by |
    QTest::addColumn<int>("refused_line");      // 0: none refused
    const QByteArray row = "446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,";
    // LF line ends alone, and a last row with no line end, are both read.
    QTest::newRow("LF") << QByteArray(Ours_Head).replace("\r\n", "\n") + "1," + row + "A\n2," + row + "B" << "A|B" << 0;
    // A UTF-8 byte order mark before the header is skipped.
    QTest::newRow("CR LF, BOM") << "\xEF\xBB\xBF" + Ours_Head + "1," + row + "A\r\n" << "A" << 0;
    QTest::newRow("lone CR") << QByteArray(Ours_Head).replace("\r\n", "\r") + "1," + row + "A\r2," + row + "B\r" << "A|B" << 0;
    // A quoted comma stays in the name, where it becomes a blank; doubled quotes inside quotes
    // give one quote each, and those become blanks too, giving " Q ".
    QTest::newRow("quotes, comma in name") << Ours_Head + "\"1\"," + row + "\"A,B\"\r\n2," + row + "\"\"\"Q\"\"\"\r\n"
                                           << "A B| Q " << 0;
    // mid(10) drops the receive field of the row, which is replaced by a quoted one with blanks
    // around it; blanks outside quotes are dropped.
    QTest::newRow("blanks around quotes") << Ours_Head + "1, \"446.00000\" ," + QByteArray(row).mid(10) + "  \"A\"\r\n"
                                          << "A" << 0;
    QTest::newRow("blanks kept in quotes") << Ours_Head + "1," + row + "\" A \"\r\n" << " A " << 0;
    // Tabs replace every comma, in the header as well as in the row.
    QTest::newRow("tabs") << QByteArray(Ours_Head).replace(',', '\t') + "1\t" + QByteArray(row).replace(',', '\t') + "A\r\n"
                          << "A" << 0;
    QTest::newRow("line end inside quotes") << Inter_Head + "1,A,446.000000,,,,,,,,,,FM,,,High,\"two\r\nlines\"\r\n"
                                               "2,B,46.000000,,,,,,,,,,FM,,,High,\r\n"
                                            << "A" << 4;
    // Rows holding only separators, and blank rows, are skipped without a problem.
    QTest::newRow("empty rows and columns") << Inter_Head + ",,,,\r\n1,A,446.000000,,,,,,,,,,FM,,,High,\r\n\r\n"
                                            << "A" << 0;
    // Only Location and Frequency are needed, in any order; the unknown URCALL is ignored, and
    // 446.5 needs no trailing zeros.
    QTest::newRow("columns in another order, extra ones") << QByteArray("Frequency,URCALL,Location,Name\n446.5,X,3,C\n")
                                                          << "C" << 0;
}

void Test_Csv_Format::text_forms()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, names);
    QFETCH(int, refused_line);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QStringList got;
    for (const Csv_Channel &ch : in.channels) {
        QString s;
        for (int k = 0; k < Name_Len; ++k)
            s += Cov_Code2Char(ch.name[k]);
        got << s;
    }
    QCOMPARE(got.join('|'), names);
    if (refused_line == 0) {
        QVERIFY2(in.Refused_Count() == 0, qPrintable(Problems_Text(in)));
    } else {
        QCOMPARE(in.Refused_Count(), 1);
        QCOMPARE(in.problems.at(0).line, refused_line);
    }
}

void Test_Csv_Format::file_errors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QByteArray() << "The file list.csv is empty: it holds no header line.";
    // Rows of only blanks and separators count as no header at all.
    QTest::newRow("blank lines") << QByteArray("\r\n ,,\r\n") << "The file list.csv is empty: it holds no header line.";
    QTest::newRow("other columns") << QByteArray("a,b,c\r\n1,2,3\r\n")
        << "The file list.csv is not a channel list: its first line names neither the columns Channel and RX MHz nor Location and Frequency.";
    QTest::newRow("a channel file") << QByteArray(" 80  18  32 \r\n") << "The file list.csv is not a channel list";
    QTest::newRow("column missing") << QByteArray("Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,Name\r\n")
        << "The file list.csv lacks the column TX Stop.";
    // The open quote swallows the rest of the text, so the parse stops with a file error and no
    // rows.
    QTest::newRow("quote never closed") << Inter_Head + "1,\"A,446.000000\r\n2,B,446.000000\r\n"
        << "In the file list.csv the quote opened on line 2 is never closed.";
    // 0x81 is no character in UTF-8 nor in Windows-1252
    QTest::newRow("neither UTF-8 nor Windows-1252")
        << Inter_Head + "1,\xE9t\xE9\x81,446.000000\r\n"
        << "The file list.csv is not UTF-8 text, nor Windows-1252: byte 0xe9 on line 2 is no character; save it "
           "from the spreadsheet as CSV UTF-8.";
    QTest::newRow("UTF-8 cut short") << Inter_Head + "1,A,446.000000\r\n\r\n2,\xE4\xB8\x81\x9D\r\n"
        << "The file list.csv is not UTF-8 text, nor Windows-1252: byte 0x9d on line 4";
    // Nine bytes: the FF FE mark, three two-byte characters and a single byte left over.
    QTest::newRow("UTF-16 of an odd length") << QByteArray("\xFF\xFEL\0o\0c\0x", 9)
        << "The file list.csv starts as UTF-16 text but is not";
}

void Test_Csv_Format::file_errors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const Csv_Import in = Parse(text);
    // The expected texts may be prefixes, and any file error leaves no channels.
    QVERIFY2(in.error.startsWith(error), qPrintable(in.error));
    QVERIFY(in.channels.isEmpty());
}

void Test_Csv_Format::locations_from_zero_data()
{
    QTest::addColumn<QList<int>>("locations");
    // Sets o.first_location, which forces numbering from 0 or from 1 instead of judging from the
    // list.
    QTest::addColumn<int>("first");   // --first-location, -1 for none
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QString>("problems");
    // Kind 2 in this note, kind 0 in the refusals below, as Problems_Text prints them.
    const QString note = "2:2:Locations start at 0: Location 0 is channel 1, Location 1 is channel 2, and so on.";
    const QString zero = "2:0:Location 0 is no channel: channels are numbered 1 to 128";
    QTest::newRow("from 0") << QList<int>{0, 1, 127} << -1 << QList<int>{1, 2, 128} << note;
    QTest::newRow("from 1") << QList<int>{1, 2, 128} << -1 << QList<int>{1, 2, 128} << "";
    // 128 would not fit once moved: the 0 is a mistake, and nothing moves
    QTest::newRow("0 beside 128") << QList<int>{0, 1, 128} << -1 << QList<int>{1, 128} << zero;
    QTest::newRow("0 alone") << QList<int>{0} << -1 << QList<int>{1} << note;
    // Told that the list starts at 1, location 0 is refused and nothing moves.
    QTest::newRow("told from 1") << QList<int>{0, 1, 127} << 1 << QList<int>{1, 127} << zero;
    QTest::newRow("told from 0") << QList<int>{0, 1, 128} << 0 << QList<int>{1, 2}
                                 << "4:0:Location 128 is past 128, the radio's last channel";
    // Moved up even with no 0 present, and without a note.
    QTest::newRow("told from 0, none at 0") << QList<int>{1, 5} << 0 << QList<int>{2, 6} << "";
}

// Lists that number their memories from 0: moved up by one only when the whole list says so or the
// user does, and said in one line.
void Test_Csv_Format::locations_from_zero()
{
    QFETCH(QList<int>, locations);
    QFETCH(int, first);
    QFETCH(QList<int>, channels);
    QFETCH(QString, problems);
    // One row per location, all otherwise alike, so only the numbering can differ.
    QByteArray text = Inter_Head;
    for (int l : locations)
        text += QByteArray::number(l) + ",A,446.000000,,,,,,,,,,FM,,,High,\r\n";
    Csv_Options o = Band();
    o.first_location = first;
    const Csv_Import in = Parse(text, o);
    QCOMPARE(Problems_Text(in), problems);
    QList<int> got;
    for (const Csv_Channel &ch : in.channels)
        got << ch.number;
    QCOMPARE(got, channels);
}

void Test_Csv_Format::power_in_watts_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QList<int>>("levels");
    // Bare 446 is taken as MHz; the two rows differ only in the power written.
    QTest::newRow("all 0.5 W") << QByteArray("1,446,0.5W\n2,446,0.5W\n") << QList<int>{0, 0};
    QTest::newRow("all 1 W") << QByteArray("1,446,1.0W\n2,446,1.0W\n") << QList<int>{0, 0};
    QTest::newRow("0.5 W and 1 W") << QByteArray("1,446,0.5W\n2,446,1.0W\n3,446,1.0W\n") << QList<int>{0, 0, 0};
    QTest::newRow("all 5 W") << QByteArray("1,446,5.0W\n2,446,5W\n") << QList<int>{2, 2};
    // Levels by fixed limits: under 1.5 W gives 0, from 1.5 W to under 3.5 W gives 1, and from 3.5
    // W gives 2.
    QTest::newRow("limits") << QByteArray("1,446,0W\n2,446,1.49W\n3,446,1.5W\n4,446,3.49W\n5,446,3.5W\n6,446,50W\n")
                            << QList<int>{0, 0, 1, 1, 2, 2};
    // A bare 2 is read as watts, giving 1, and a level name is read as before.
    QTest::newRow("mixed with names") << QByteArray("1,446,5.0W\n2,446,1.0W\n3,446,2.5W\n4,446,Low\n5,446,2\n")
                                      << QList<int>{2, 0, 1, 0, 1};
}

// Watts map to the radio's levels by fixed limits, the same in every list.
void Test_Csv_Format::power_in_watts()
{
    QFETCH(QByteArray, rows);
    QFETCH(QList<int>, levels);
    // A header of only Location, Frequency and Power is enough to parse the interchange set.
    const Csv_Import in = Parse("Location,Frequency,Power\r\n" + rows);
    QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
    QCOMPARE(in.channels.size(), levels.size());
    // The power level is the two low bits of byte 12.
    for (int i = 0; i < levels.size(); ++i)
        QCOMPARE(in.channels.at(i).record[12] & 3, levels.at(i));
}

// What a paste at a row does: the rows go to that channel and on, whatever their own numbers.
void Test_Csv_Format::numbered_from_a_channel()
{
    Csv_Options o = Band();
    // Rows take channels 127, 128 and so on in file order, whatever their Location says.
    o.first_channel = 127;
    const Csv_Import in = Parse(Inter_Head + "5,A,446.000000\r\n9,B,446.000000\r\n1,C,446.000000\r\n", o);
    QCOMPARE(in.channels.size(), 2);
    QCOMPARE(in.channels.at(0).number, 127);
    QCOMPARE(in.channels.at(1).number, 128);
    QCOMPARE(in.problems.size(), 1);
    QCOMPARE(in.problems.at(0).line, 4);
    QVERIFY(in.problems.at(0).text.contains("channel 129, past 128"));
}

void Test_Csv_Format::rows_of_a_number_alone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("empty_rows");
    QTest::addColumn<QString>("result");   // channel 6 after the rows are written, or the refusal

    // A number followed by empty fields; the interchange row has fewer fields than the header and
    // is still read.
    const QByteArray ours = Ours_Head + "1,,,,,,,,,,,\r\n";
    const QByteArray inter = Inter_Head + "1,,\r\n";
    QTest::newRow("file, ours") << ours << false << "2:0:the RX MHz column is empty";
    QTest::newRow("file, interchange") << inter << false << "2:0:the Frequency column is empty";
    QTest::newRow("paste, ours") << ours << true << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
    QTest::newRow("paste, interchange") << inter << true << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
}

// A copied empty row is a number alone: pasted, it empties its channel, name and all; in a file
// such a row is refused as before.
void Test_Csv_Format::rows_of_a_number_alone()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, empty_rows);
    QFETCH(QString, result);
    // Channel 6 in use, so the test can see a paste empty it.
    Make_Channel(6, 44000000, 0, 0, 0, 0, 2, false, true, false, false, false, "SIX");
    Csv_Options o = Band();
    // The pasted row numbered 1 lands on channel 6.
    o.first_channel = 6;
    // Without empty_rows a number alone is refused as an empty frequency, as the file rows show.
    o.empty_rows = empty_rows;
    const Csv_Import in = Parse(text, o);
    if (!empty_rows) {
        QVERIFY(in.channels.isEmpty());
        QVERIFY2(Problems_Text(in).startsWith(result), qPrintable(Problems_Text(in)));
        return;
    }
    QVERIFY2(in.problems.isEmpty(), qPrintable(Problems_Text(in)));
    QCOMPARE(in.channels.size(), 1);
    Apply_Csv_Channels(in.channels, false);
    QCOMPARE(Hex(Csv_Channel_At(6).record, 16), result);
    QCOMPARE(Hex(Csv_Channel_At(6).name, 5), "FF FF FF FF FF");
    // After the only used channel is emptied, byte 12 of Option_Block is 0; only_or_replace sees 1
    // and 3 there with other channels in use.
    QCOMPARE(Radio_Data[Option_Block][12], Integer(0));
    // and it is what an empty channel is written as
    QCOMPARE(Format_Csv({Csv_Channel_At(6)}, in.format).section("\r\n", 1, 1),
             "6" + QString(Csv_Header(in.format).size() - 1, ','));
}

void Test_Csv_Format::only_or_replace()
{
    Make_Channel(1, 44000000, 0, 0, 0, 0, 2, false, true, false, false, false, "ONE");
    Make_Channel(5, 44100000, 0, 0, 0, 0, 2, false, true, false, false, false, "FIVE");
    // The name of channel 9 is set while its record stays empty, so the test can see which mode
    // keeps such a name.
    Put_Name(9, "NINE");   // a name whose channel is empty
    const Csv_Import in = Parse(Ours_Head + "5,446.00000,446.00000,OFF,OFF,Low,Narrow,Yes,No,No,No,\r\n"
                                            "3,447.00000,447.00000,OFF,OFF,High,Wide,Yes,No,No,No,T\r\n");
    QCOMPARE(in.channels.size(), 2);
    // Kept so that the image can be restored before the second mode runs.
    const QByteArray image = Image_Bytes();

    Apply_Csv_Channels(in.channels, false);
    // Writing only the file's channels leaves channel 1, not in the list, as it was.
    QCOMPARE(Csv_Channel_At(1).record[3], quint8(0x44));
    // Channel 5 is replaced whole by its row: 446.00000 MHz, Low, Narrow, no tones.
    QCOMPARE(Hex(Csv_Channel_At(5).record, 16), "00 00 60 44 00 00 00 00 FF FF FF FF 00 00 FF FF");
    // The empty Name field clears channel 5's name.
    QCOMPARE(Hex(Csv_Channel_At(5).name, 5), "FF FF FF FF FF");
    // The name with no channel is kept when only the file's channels are written.
    QCOMPARE(Hex(Csv_Channel_At(9).name, 5), "19 14 19 10 FF");
    // These two derived values differ between the modes: 1 and EA here, 3 and EB after replacing.
    QCOMPARE(Radio_Data[Option_Block][12], Integer(1));
    QCOMPARE(Hex(reinterpret_cast<const quint8 *>(QByteArray(1, char(Radio_Data[Map_Block][0])).constData()), 1), "EA");

    // Restores the image copied before the first apply.
    memcpy(Radio_Data, image.constData(), image.size());
    Apply_Csv_Channels(in.channels, true);
    // Replacing all empties channel 1, which the list does not hold.
    QCOMPARE(Radio_Data[1][0], Integer(0xFF));
    QCOMPARE(Hex(Csv_Channel_At(1).name, 5), "FF FF FF FF FF");
    // The name with no channel is cleared too.
    QCOMPARE(Hex(Csv_Channel_At(9).name, 5), "FF FF FF FF FF");
    QCOMPARE(Hex(Csv_Channel_At(3).name, 5), "1F FF FF FF FF");
    QCOMPARE(Radio_Data[Option_Block][12], Integer(3));
    QCOMPARE(Radio_Data[Map_Block][0], Integer(0xEB));
    // nothing outside the channels, names and derived fields
    for (int b = 0; b < Image_Blocks; ++b) {
        if ((b >= 1 && b <= 128) || (b >= Name_Block && b < Name_Block + 40) || b == Map_Block
            || b == Option_Block || b == Ident_Block)
            continue;
        for (int i = 0; i < Block_Bytes; ++i)
            QCOMPARE(Radio_Data[b][i], reinterpret_cast<const Integer(*)[33]>(image.constData())[b][i]);
    }
}

void Test_Csv_Format::write_file()
{
    QTemporaryDir dir;
    // Channel 2: 440 MHz, plus 5 MHz, entry 13 (100.0) as decode, entry 52 (D023N) as encode, Mid,
    // skip set, narrow.
    Make_Channel(2, 44000000, 1, 500000, 13, 52, 1, true, false, false, false, false, "RPT");
    const QString path = dir.filePath("out.csv");
    int count = -1;
    QStringList notes;
    // An empty return string means the file was written; count receives the number of channels
    // written.
    QCOMPARE(Write_Csv_File(path, Csv_Format::Ours, &notes, &count), QString());
    QCOMPARE(count, 1);
    // Our own column set holds every field, so export gives no notes.
    QVERIFY(notes.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skip is written as Scan No, and the transmit frequency as receive plus offset.
    QCOMPARE(f.readAll(), Ours_Head + "2,440.00000,445.00000,100.0,D023N,Mid,Narrow,No,No,No,No,RPT\r\n");
    f.close();

    // A folder that does not exist: a reason, and no file.
    const QString bad = dir.filePath("none/out.csv");
    // A missing folder gives a non-empty reason and leaves no file behind.
    QVERIFY(!Write_Csv_File(bad, Csv_Format::Interchange).isEmpty());
    QVERIFY(!QFile::exists(bad));
    const Csv_Import in = Read_Csv_File(bad, Band());
    // The read error names the path in native separators, then gives the reason it cannot be
    // opened.
    QVERIFY(in.error.startsWith("The file " + QDir::toNativeSeparators(bad) + " cannot be opened: "));
}

QTEST_GUILESS_MAIN(Test_Csv_Format)
#include "test_csv_format.moc"

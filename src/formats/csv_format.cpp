// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_format.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "csv_fields.h"
#include "csv_names.h"
#include "csv_reader.h"
#include "csv_text.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

using namespace Csv_Fields;

namespace {

// ---- reading ----


QString Takes(const QString &column, const QString &value, const QString &choices)
{
    // Builds the refusal for a column whose value is not among its choices. The value goes through
    // Shown, so a control character is escaped and a long value is cut to 40 characters with an
    // ellipsis.
    return Csv::tr("the %1 column holds \"%2\"; it takes one of: %3").arg(column, Shown(value), choices);
}

// A power level by its name in either format: 0 Low, 1 Mid, 2 High; -1 for anything else.
int Power_By_Name(const QString &p)
{
    // The index of each name is the stored level, so the lookup returns 2 for "high", "HIGH" or
    // "High" alike.
    static const char *const levels[3] = {"Low", "Mid", "High"};
    for (int i = 0; i < 3; ++i)
        if (p.compare(QLatin1String(levels[i]), Qt::CaseInsensitive) == 0)
            return i;
    // -1 is no refusal by itself: Ours_Row refuses on it, while Inter_Power goes on to read the
    // text as watts.
    return -1;
}

// A power in watts as one of the radio's levels (0 Low, 1 Mid, 2 High). The radio stores a level,
// not watts, so the limits are fixed ones that suit a handheld's usual low, mid and high (about 1,
// 2 to 3 and 4 to 5 W): the same watts give the same level in every list, whatever else it holds.
constexpr double Mid_From_Watts = 1.5;
constexpr double High_From_Watts = 3.5;
int Watts_Level(double w)
{
    // Mid starts at 1.5 W and High at 3.5 W, both inclusive: 1.0 W gives 0, 1.5 and 3.4 W give 1,
    // and 3.5 and 5 W give 2.
    return w >= High_From_Watts ? 2 : w >= Mid_From_Watts ? 1 : 0;
}

// The channel record of a row that passed its checks. flags are the bits of byte 13 the row sets;
// the shift is the distance to the transmit frequency, as the channel table stores it.
// The record's bytes 12 and 13 start clear: a row sets every bit it carries.
struct Row_Flags
{
    // Scan is on and the rest off. Inter_Row sets only scan, stop and wide, so its records get VOX
    // and BCL off. Ours_Row overwrites all four through Flag, which leaves a default in place only
    // when it refuses.
    bool scan = true, vox = false, bcl = false, stop = false;
    // 0 narrow, 1 wide, as Put_Field stores it in Rec::Wide.
    int wide = 0;
};

// Writes the fields into a record whose bytes 0..13 Row has set to 0, so any field not written
// here stays 0.
void Build_Record(quint8 *rec, long long rx, long long tx, int dec, int enc, int power, const Row_Flags &f)
{
    Put_Steps(rec + Rec::Rx.byte, rx);
    Put_Tone(rec + Rec::Decode.byte, dec);
    Put_Tone(rec + Rec::Encode.byte, enc);
    Put_Field(rec, Rec::Power, power);
    Put_Field_On(rec, Rec::Scan, f.scan);
    Put_Field_On(rec, Rec::Tx_Stop, f.stop);
    Put_Field(rec, Rec::Wide, f.wide);
    Put_Field_On(rec, Rec::Vox, f.vox);
    Put_Field_On(rec, Rec::Bcl, f.bcl);
    // For a simplex channel the shift and offset are not written and stay 0 from Row's clearing.
    if (tx != rx) {
        // Shift is 1 when transmit is above receive and 2 when below; the offset is the positive
        // distance. Example: rx 146.94000 (14694000 steps) and tx 146.34000 (14634000) give shift
        // 2 and offset 60000 steps, 0.6 MHz.
        Put_Field(rec, Rec::Shift, tx > rx ? 1 : 2);
        Put_Steps(rec + Rec::Offset.byte, tx > rx ? tx - rx : rx - tx);
    }
}

// Whole-MHz band limit as the messages show it.
QString Limit_Text(double v)
{
    return Num_Trim(v);
}


} // namespace

// Maps each header name, trimmed and lowercased, to its column. For a name given twice the first
// column wins, since later ones are not inserted. A header holding both column pairs is read as
// our own format because that test comes first, and only our own format is checked for all its
// columns.
bool Csv_Reader::Header(const QStringList &fields, Csv_Import &out, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i) {
        const QString key = fields.at(i).trimmed().toLower();
        if (!key.isEmpty() && !cols.contains(key))
            cols.insert(key, i);
    }
    if (Has("Channel") && Has("RX MHz")) {
        format = Csv_Format::Ours;
        // Our own columns are all written by the program; one missing means the file was cut.
        for (const char *c : Ours_Columns)
            if (!Has(c)) {
                out.error = Csv::tr("The file %1 lacks the column %2.").arg(name, QLatin1String(c));
                return false;
            }
    } else if (Has("Location") && Has("Frequency")) {
        format = Csv_Format::Interchange;
    } else {
        out.error =
            Csv::tr("The file %1 is not a channel list: its first line names neither the columns "
                    "Channel and RX MHz nor Location and Frequency.")
                .arg(name);
        return false;
    }
    // out.format is set only when the header is accepted; on failure out.error holds the reason.
    out.format = format;
    return true;
}

// Only an interchange file numbered by its own Location column, with no first_location of 0 or
// more chosen, needs the survey. Our own format and rows numbered from first_channel never do.
bool Csv_Reader::Surveying() const
{
    return format == Csv_Format::Interchange && opt.first_channel <= 0 && opt.first_location < 0;
}

// Keeps the lowest Location, with the line it stood on for the note, and the highest. A Location
// that is no whole number is passed over here; Number refuses that row later.
void Csv_Reader::Survey_Row(const Csv_Record &r)
{
    if (!Surveying())
        return;
    bool ok = false;
    const long long v = F(r, "Location").toLongLong(&ok);
    if (!ok)
        return;
    if (v < lowest) {
        lowest = v;
        lowest_line = r.line;
    }
    highest = std::max(highest, v);
}

// Decides shift, which Number adds to each Location, so this has to have run before rows are
// numbered for the shift to apply. first_location 0 always shifts by one and 1 never does; other
// values fall to the check below.
void Csv_Reader::Survey_End(Csv_Import &out)
{
    if (format != Csv_Format::Interchange || opt.first_channel > 0)
        return;
    if (opt.first_location == 0) {
        shift = 1;
        return;
    }
    if (opt.first_location == 1)
        return;
    // Some programmers number their memories from 0. A list is taken as one of theirs only when it
    // starts at 0 and all of it fits the radio once moved up by one; a single stray 0 in a list that
    // also uses 128 is a row to refuse, not a reason to move every channel.
    if (lowest == 0 && highest < Chann_Count) {
        shift = 1;
        out.problems.append({lowest_line, Csv_Problem::Note,
                             Csv::tr("Locations start at 0: Location 0 is channel 1, Location 1 is "
                                     "channel 2, and so on.")});
    }
}

// True when every field but the number column is blank and the reader met no error on the record;
// Row then clears the channel instead of reading the row. at is -1 when the column is absent, so
// then every field must be blank.
bool Csv_Reader::Number_Only(const Csv_Record &r) const
{
    const int at = cols.value(format == Csv_Format::Ours ? QStringLiteral("channel")
                                                           : QStringLiteral("location"),
                              -1);
    for (int i = 0; i < r.fields.size(); ++i)
        if (i != at && !r.fields.at(i).trimmed().isEmpty())
            return false;
    return r.error.isEmpty();
}

// With first_channel set, rows are numbered by their place in the list whatever their number
// column holds: first_channel 5 puts row index 3 on channel 8. A number past the last channel is
// refused but still returned; Row uses it only after checking the refusals.
int Csv_Reader::Number(const Csv_Record &r, int index, Row_Check &chk)
{
    if (opt.first_channel > 0) {
        const int n = opt.first_channel + index;
        if (n > Chann_Count)
            chk.Refuse(Csv::tr("the row would go to channel %1, past 128, the radio's last channel")
                           .arg(n));
        return n;
    }
    const char *column = format == Csv_Format::Ours ? "Channel" : "Location";
    const QString text = F(r, column);
    bool ok = false;
    // toLongLong takes only a whole number, so "12.0" or "12a" is refused here.
    const long long v = text.toLongLong(&ok);
    if (!ok) {
        chk.Refuse(text.isEmpty()
                       ? Csv::tr("the %1 column is empty").arg(QLatin1String(column))
                       : Csv::tr("the %1 column holds \"%2\", which is not a channel number")
                             .arg(QLatin1String(column), Shown(text)));
        return 0;
    }
    // shift is as Survey_End left it. With shift 1, Location 0 becomes channel 1 and Location 127
    // becomes channel 128.
    const long long n = v + shift;
    if (n > Chann_Count) {
        chk.Refuse(Csv::tr("%1 %2 is past 128, the radio's last channel")
                       .arg(QLatin1String(column), Shown(text)));
        return 0;
    }
    if (n < 1) {
        chk.Refuse(Csv::tr("%1 %2 is no channel: channels are numbered 1 to 128")
                       .arg(QLatin1String(column), Shown(text)));
        return 0;
    }
    return int(n);
}

// Turns a decimal comma into a point when that is the only reading. Text with no comma is passed
// on as it is. So is text holding any character other than digits, commas and points, which
// Parse_Mhz or the tone parsers then refuse. Returns false only after refusing a number that reads
// two ways.
bool Csv_Reader::Number_Text(const QString &column, const QString &text, QString &number, Row_Check &chk) const
{
    number = text;
    const int commas = int(text.count(QLatin1Char(',')));
    if (commas == 0)
        return true;
    // Only a number made of digits and marks can be read two ways; any other text is judged, and
    // refused, as it stands.
    const QString t = text.trimmed();
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return true;
    if (commas == 1 && !t.contains(QLatin1Char('.'))) {
        // With one comma and no point, "446,00625" becomes "446.00625". The untrimmed text is
        // used, and Parse_Mhz trims it.
        number = QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
        return true;
    }
    // 1.234,5 or 1,234.5 or 1,234,5: a thousands separator this list may or may not use. Guessing
    // would store a frequency a thousand times off, so the row is refused with both readings.
    QString as_comma = t;
    as_comma.remove(QLatin1Char('.'));
    const int last = int(as_comma.lastIndexOf(QLatin1Char(',')));
    as_comma = as_comma.left(last).remove(QLatin1Char(',')) + QLatin1Char('.') + as_comma.mid(last + 1);
    QString as_point = t;
    as_point.remove(QLatin1Char(','));
    chk.Refuse(Csv::tr("the %1 column holds \"%2\", which reads %3 with a decimal comma and %4 with a "
                       "decimal point; write it with one decimal mark and no thousands separator")
                   .arg(column, Shown(text), Shown(as_comma), Shown(as_point)));
    return false;
}

// Reads a frequency column into 10 Hz steps and notes any change to the value as stored. Each
// failure is refused once, with the message of the step that failed, and returns false so the
// caller builds no record.
bool Csv_Reader::Frequency(const QString &column, const QString &text, long long &steps, Row_Check &chk)
{
    bool cut = false;
    if (text.isEmpty()) {
        chk.Refuse(Csv::tr("the %1 column is empty").arg(column));
        return false;
    }
    QString number;
    if (!Number_Text(column, text, number, chk))
        return false;
    if (!Parse_Mhz(number, steps, cut)) {
        chk.Refuse(Csv::tr("the %1 column holds \"%2\", which is not a frequency in MHz")
                       .arg(column, Shown(text)));
        return false;
    }
    // A binary value written in full means the number it stands for: the snapping sees that
    // number as a program that writes the shortest form gives it (446.0063, not
    // 446.00630000000001), so both snap alike.
    const QString trimmed = number.trimmed();
    const int dot = trimmed.indexOf(QLatin1Char('.'));
    // noise marks a value with more than five decimals whose extra digits round to no change: the
    // full binary form a spreadsheet writes.
    const bool noise = !cut && dot >= 0 && trimmed.size() - dot - 1 > 5;
    // The snapping note takes precedence over the 10 Hz rounding note. Example
    // "446.00630000000001": Parse_Mhz gives 44600630 steps with cut false. Because of noise,
    // Snap_Mhz sees "446.0063", four decimals, whose allowed distance of 10000 units of 1e-8 MHz
    // covers the 5000 to the 6.25 kHz step 446.00625, so that step is stored. Given the full text,
    // its 14 decimals would allow no distance and nothing would snap.
    if (Snap_Mhz(noise ? Mhz_Shortest(steps) : number, steps))
        chk.changes.append(Csv::tr("the %1 column holds %2, between the radio's 5 and 6.25 kHz steps; "
                                   "the nearest step, %3 MHz, is stored")
                               .arg(column, Shown(text), Mhz_Text(steps)));
    else if (cut)
        chk.changes.append(
            Csv::tr("the %1 column holds %2; the radio keeps 10 Hz steps, so %3 MHz is stored")
                .arg(column, Shown(text), Mhz_Text(steps)));
    return true;
}

// An empty or unknown text is refused and leaves value as it was, so the caller's default stays;
// the case of the letters does not matter.
bool Csv_Reader::Flag(const Csv_Record &r, const char *column, bool &value, Row_Check &chk)
{
    // Spreadsheets write a yes or no as TRUE and FALSE (a check box), Y and N, or 1 and 0.
    static const char *const yes[] = {"Yes", "TRUE", "Y", "1"};
    static const char *const no[] = {"No", "FALSE", "N", "0"};
    const QString t = F(r, column);
    for (int i = 0; i < 4; ++i) {
        if (t.compare(QLatin1String(yes[i]), Qt::CaseInsensitive) == 0) {
            value = true;
            return true;
        }
        if (t.compare(QLatin1String(no[i]), Qt::CaseInsensitive) == 0) {
            value = false;
            return true;
        }
    }
    chk.Refuse(Takes(QLatin1String(column), t, QStringLiteral("Yes, No (or TRUE, FALSE, Y, N, 1, 0)")));
    return false;
}

// Returns 0 for no tone, the tone's entry, or -1 after a refusal. A DCS code is a text starting
// with D, three or more characters long and ending in N or I: "D023N" hands "023" to Parse_Dcs,
// inverted for I. Any other D text of that length leaves ok false and is refused. "DN", two
// characters long, goes to the CTCSS branch and is refused there as no number.
int Csv_Reader::Ours_Tone(const Csv_Record &r, const char *column, Row_Check &chk)
{
    const QString t = F(r, column);
    const QString col = QLatin1String(column);
    if (t.isEmpty() || t.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
        return 0;
    int entry = -1;
    bool ok = false;
    if (t.startsWith(QLatin1Char('D'), Qt::CaseInsensitive) && t.size() >= 3) {
        const QChar pol = t.at(t.size() - 1).toUpper();
        if (pol == QLatin1Char('N') || pol == QLatin1Char('I'))
            ok = Parse_Dcs(t.mid(1, t.size() - 2), pol == QLatin1Char('I'), entry);
    } else {
        QString number;
        // A number that Number_Text refuses returns at once, so the row gets that message and not
        // also "not a tone".
        if (!Number_Text(col, t, number, chk))
            return -1;
        ok = Parse_Ctcss(number, entry);
    }
    if (!ok) {
        chk.Refuse(Csv::tr("the %1 column holds \"%2\", which is not a tone").arg(col, Shown(t)));
        return -1;
    }
    // An entry of -1 from a parsed text is a tone the radio lacks; it is refused and returned as
    // -1.
    if (entry < 0)
        chk.Refuse(Csv::tr("the %1 column holds %2, a tone this radio lacks").arg(col, Shown(t)));
    return entry;
}

// Every column is read even after a refusal, so one pass lists all of a row's faults. The record
// is built only when the frequencies, tones, power and bandwidth are usable. A refused flag still
// leaves the row refused, because Row checks chk.refusals.
void Csv_Reader::Ours_Row(const Csv_Record &r, Csv_Channel &ch, Row_Check &chk)
{
    quint8 *rec = ch.record;
    long long rx = 0, tx = 0;
    const bool rx_ok = Frequency(QStringLiteral("RX MHz"), F(r, "RX MHz"), rx, chk);
    bool tx_ok = true;
    const QString tx_text = F(r, "TX MHz");
    if (tx_text.isEmpty())
        tx = rx;   // no transmit frequency: transmit on the receive frequency
    else
        tx_ok = Frequency(QStringLiteral("TX MHz"), tx_text, tx, chk);

    const int dec = Ours_Tone(r, "Decode", chk);
    const int enc = Ours_Tone(r, "Encode", chk);

    const QString p = F(r, "Power");
    const int power = Power_By_Name(p);
    if (power < 0)
        chk.Refuse(Takes(QStringLiteral("Power"), p, QStringLiteral("High, Mid, Low")));

    int wide = -1;
    const QString bw = F(r, "Bandwidth");
    if (bw.compare(QLatin1String("Wide"), Qt::CaseInsensitive) == 0)
        wide = 1;
    else if (bw.compare(QLatin1String("Narrow"), Qt::CaseInsensitive) == 0)
        wide = 0;
    else
        chk.Refuse(Takes(QStringLiteral("Bandwidth"), bw, QStringLiteral("Wide, Narrow")));

    Row_Flags flags;
    Flag(r, "Scan", flags.scan, chk);
    Flag(r, "VOX", flags.vox, chk);
    Flag(r, "BCL", flags.bcl, chk);
    Flag(r, "TX Stop", flags.stop, chk);

    if (!rx_ok || !tx_ok || dec < 0 || enc < 0 || power < 0 || wide < 0)
        return;
    flags.wide = wide;
    Build_Record(rec, rx, tx, dec, enc, power, flags);
    // Of the flag byte, only the four flag fields count as set by this row; the other bits of that
    // byte are not carried.
    ch.carried[Rec::Wide.byte] = Carried_Flags_Ours;
}

// Turns a tone parse result into an entry or a refusal. An empty column and an unreadable one get
// different messages, and a code the radio lacks is refused and returned as -1, as in Ours_Tone.
int Csv_Reader::Inter_Tone(const QString &column, const QString &text, bool parsed, int entry, Row_Check &chk)
{
    if (!parsed) {
        chk.Refuse(text.isEmpty() ? Csv::tr("the %1 column is empty").arg(column)
                                  : Csv::tr("the %1 column holds \"%2\", which is not a tone")
                                        .arg(column, Shown(text)));
        return -1;
    }
    if (entry < 0)
        chk.Refuse(Csv::tr("the %1 column holds %2, a tone this radio lacks").arg(column, Shown(text)));
    return entry;
}

// Reads a CTCSS frequency in Hz, accepting a decimal comma through Number_Text. An ambiguous
// number returns -1 after Number_Text's own refusal.
int Csv_Reader::Inter_Ctcss(const Csv_Record &r, const char *column, Row_Check &chk)
{
    const QString t = F(r, column);
    int entry = -1;
    QString number;
    if (!Number_Text(QLatin1String(column), t, number, chk))
        return -1;
    const bool parsed = Parse_Ctcss(number, entry);
    return Inter_Tone(QLatin1String(column), t, parsed, entry, chk);
}

int Csv_Reader::Inter_Dcs(const Csv_Record &r, const char *column, QChar polarity, Row_Check &chk)
{
    const QString t = F(r, column);
    int entry = -1;
    // The column holds bare octal digits, without the D and polarity letter of our own format; R
    // selects the inverted entry.
    const bool parsed = Parse_Dcs(t, polarity == QLatin1Char('R'), entry);
    return Inter_Tone(QLatin1String(column), t, parsed, entry, chk);
}

// The tone columns of an interchange row: the encode and decode tone entries, or -1 for a refusal.
void Csv_Reader::Inter_Tones(const Csv_Record &r, int &enc, int &dec, Row_Check &chk)
{
    // Polarity letters: transmit then receive, N normal, R inverted.
    QString pol = F(r, "DtcsPolarity").toUpper();
    // An empty polarity counts as normal both ways.
    if (pol.isEmpty())
        pol = QStringLiteral("NN");
    const QString tone = F(r, "Tone");
    const bool dcs_used =
        tone.compare(QLatin1String("DTCS"), Qt::CaseInsensitive) == 0
        || (tone.compare(QLatin1String("Cross"), Qt::CaseInsensitive) == 0
            && F(r, "CrossMode").contains(QLatin1String("DTCS"), Qt::CaseInsensitive));
    // Polarity is checked only when a DCS code is used, so a stray value beside a CTCSS tone is
    // ignored. After the refusal, pol becomes NN so the codes are still read and their own faults
    // listed too.
    if (dcs_used
        && (pol.size() != 2 || !QStringLiteral("NR").contains(pol.at(0))
            || !QStringLiteral("NR").contains(pol.at(1)))) {
        chk.Refuse(Takes(QStringLiteral("DtcsPolarity"), F(r, "DtcsPolarity"),
                         QStringLiteral("NN, NR, RN, RR")));
        pol = QStringLiteral("NN");
    }

    // An empty Tone column leaves enc and dec at the caller's 0, no tone either way. Tone sets
    // only the encode tone, from rToneFreq. TSQL uses cToneFreq both ways.
    if (tone.isEmpty()) {
    } else if (tone.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0) {
        enc = Inter_Ctcss(r, "rToneFreq", chk);
    } else if (tone.compare(QLatin1String("TSQL"), Qt::CaseInsensitive) == 0) {
        enc = dec = Inter_Ctcss(r, "cToneFreq", chk);
    } else if (tone.compare(QLatin1String("DTCS"), Qt::CaseInsensitive) == 0) {
        enc = Inter_Dcs(r, "DtcsCode", pol.at(0), chk);
        // DTCS uses one code both ways, with each direction's polarity letter. The decode side is
        // read only when the encode side passed, so a bad code is refused once.
        dec = enc < 0 ? -1 : Inter_Dcs(r, "DtcsCode", pol.at(1), chk);
    } else if (tone.compare(QLatin1String("Cross"), Qt::CaseInsensitive) == 0) {
        // CrossMode names the transmit kind, then the receive kind, around "->"; an empty side
        // means no tone that way and keeps 0. Example: "->Tone" leaves enc at 0 and reads dec from
        // cToneFreq. "DTCS->DTCS" reads DtcsCode for transmit and RxDtcsCode for receive.
        const QString cross = F(r, "CrossMode");
        const int arrow = cross.indexOf(QLatin1String("->"));
        const QString tx_kind = arrow < 0 ? QString() : cross.left(arrow).trimmed();
        const QString rx_kind = arrow < 0 ? QString() : cross.mid(arrow + 2).trimmed();
        const auto kind_ok = [](const QString &k) {
            return k.isEmpty() || k.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0
                   || k.compare(QLatin1String("DTCS"), Qt::CaseInsensitive) == 0;
        };
        if (arrow < 0 || !kind_ok(tx_kind) || !kind_ok(rx_kind)
            || (tx_kind.isEmpty() && rx_kind.isEmpty())) {
            chk.Refuse(Takes(QStringLiteral("CrossMode"), cross,
                             QStringLiteral("Tone->Tone, Tone->DTCS, DTCS->Tone, ->Tone, ->DTCS, "
                                            "DTCS->, DTCS->DTCS")));
            enc = dec = -1;
        } else {
            if (tx_kind.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0)
                enc = Inter_Ctcss(r, "rToneFreq", chk);
            else if (!tx_kind.isEmpty())
                enc = Inter_Dcs(r, "DtcsCode", pol.at(0), chk);
            if (rx_kind.compare(QLatin1String("Tone"), Qt::CaseInsensitive) == 0)
                dec = Inter_Ctcss(r, "cToneFreq", chk);
            else if (!rx_kind.isEmpty())
                dec = Inter_Dcs(r, "RxDtcsCode", pol.at(1), chk);
        }
    } else {
        chk.Refuse(Takes(QStringLiteral("Tone"), tone,
                         QStringLiteral("(empty), Tone, TSQL, DTCS, Cross")));
        enc = dec = -1;
    }
}

// The Power column of an interchange row: a level by name or by watts (2, High, when empty), -1 for a
// refusal.
int Csv_Reader::Inter_Power(const Csv_Record &r, Row_Check &chk)
{
    // Returns 0, 1 or 2, or -1 after a refusal. A name is tried first, then a number of watts with
    // an optional trailing W: "5.0W" gives 2, "0.5W" gives 0, and "2,5W" reads as 2.5 and gives 1.
    // A negative, infinite or unreadable number is refused.
    int power = 2;
    const QString p = F(r, "Power");
    if (!p.isEmpty()) {
        power = Power_By_Name(p);
        if (power < 0) {
            QString w = p;
            if (w.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
                w.chop(1);
            bool ok = false;
            QString number;
            const bool one_mark = Number_Text(QStringLiteral("Power"), w.trimmed(), number, chk);
            const double watts_value = number.toDouble(&ok);
            // When Number_Text refused an ambiguous number, the row already has its message, so
            // only -1 is set here.
            if (!one_mark)
                power = -1;
            else if (ok && std::isfinite(watts_value) && watts_value >= 0)
                power = Watts_Level(watts_value);
            else
                chk.Refuse(Takes(QStringLiteral("Power"), p,
                                 QStringLiteral("High, Mid, Low, a power in watts such as 5.0W")));
        }
    }

    return power;
}

void Csv_Reader::Inter_Row(const Csv_Record &r, Csv_Channel &ch, Row_Check &chk)
{
    quint8 *rec = ch.record;

    // An empty Mode or FM gives wide and NFM gives narrow. The transmit frequency follows Duplex:
    // + and - add or take away the Offset from the receive frequency. split reads Offset as the
    // transmit frequency itself. off keeps tx = rx and sets TX Stop.
    int wide = 1;
    const QString mode = F(r, "Mode");
    if (mode.compare(QLatin1String("NFM"), Qt::CaseInsensitive) == 0)
        wide = 0;
    else if (!mode.isEmpty() && mode.compare(QLatin1String("FM"), Qt::CaseInsensitive) != 0)
        chk.Refuse(
            Csv::tr("the mode %1 is not supported: this radio has FM (wide) and NFM (narrow) only")
                .arg(Shown(mode)));

    long long rx = 0, tx = 0;
    const bool rx_ok = Frequency(QStringLiteral("Frequency"), F(r, "Frequency"), rx, chk);
    // For empty, + and - Duplex the transmit frequency rests on the receive one, so it is usable
    // only when rx is.
    bool tx_ok = rx_ok;
    bool stop = false;
    const QString duplex = F(r, "Duplex");
    const QString offset_text = F(r, "Offset");
    // An empty Offset under + or - is 0, which gives a simplex channel; otherwise it is read like
    // a frequency. Example: Frequency 146.94, Duplex - and Offset 0.6 give tx 146.34.
    const auto offset = [&](long long &steps) {
        if (offset_text.isEmpty()) {
            steps = 0;
            return true;
        }
        return Frequency(QStringLiteral("Offset"), offset_text, steps, chk);
    };
    long long off = 0;
    if (duplex.isEmpty()) {
        tx = rx;
    } else if (duplex == QLatin1String("+")) {
        tx_ok = offset(off) && rx_ok;
        tx = rx + off;
    } else if (duplex == QLatin1String("-")) {
        tx_ok = offset(off) && rx_ok;
        tx = rx - off;
    } else if (duplex.compare(QLatin1String("split"), Qt::CaseInsensitive) == 0) {
        // With split, an empty Offset is refused as an empty column, since the transmit frequency
        // is then unknown.
        tx_ok = Frequency(QStringLiteral("Offset"), offset_text, tx, chk) && rx_ok;
    } else if (duplex.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
        tx = rx;
        stop = true;
    } else {
        tx_ok = false;
        chk.Refuse(
            Takes(QStringLiteral("Duplex"), duplex, QStringLiteral("(empty), +, -, split, off")));
    }

    int enc = 0, dec = 0;
    Inter_Tones(r, enc, dec, chk);

    bool scan = true;
    const QString skip = F(r, "Skip");
    if (skip.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        scan = false;
    else if (!skip.isEmpty() && skip.compare(QLatin1String("P"), Qt::CaseInsensitive) != 0)
        chk.Refuse(Takes(QStringLiteral("Skip"), skip, QStringLiteral("(empty), S, P")));

    const int power = Inter_Power(r, chk);

    // Unlike Ours_Row this also looks at chk.refusals, since a refused Mode or Skip leaves no -1
    // value to test.
    if (!rx_ok || !tx_ok || enc < 0 || dec < 0 || power < 0 || !chk.refusals.isEmpty())
        return;
    Row_Flags flags;
    flags.scan = scan;
    flags.stop = stop;
    flags.wide = wide ? 1 : 0;
    Build_Record(rec, rx, tx, dec, enc, power, flags);
    // Only the TX Stop and bandwidth bits of the flag byte count as set by the row; VOX and BCL
    // are not among them.
    ch.carried[Rec::Wide.byte] = Carried_Flags_Inter;
    if (stop) {
        // "off" says nothing of where the channel would transmit: a channel already there keeps
        // its offset and shift, so clearing TX Stop later gives back its transmit frequency.
        for (int i = 0; i < Rec::Offset.size; ++i)
            ch.carried[Rec::Offset.byte + i] = 0;
        ch.carried[Rec::Shift.byte] &= quint8(~Rec::Shift.Stored_Mask());
    }
}

// Counts a listed row against the limit and says whether it may be listed; an opt.listed_rows of 0
// or less means no limit. The caller passes the counter of refused rows or of changed rows, so
// each kind has its own limit. With a limit of 20, the 21st refused row is only counted.
bool Csv_Reader::Listed(int &listed) const
{
    if (opt.listed_rows > 0 && listed >= opt.listed_rows)
        return false;
    ++listed;
    return true;
}

// Reads one data row into a channel, or refuses it with every reason found. The record starts at 0
// in bytes 0..13 and 0xFF in bytes 14 and 15. carried marks every bit of bytes 0..13 as set by the
// row, except the switch byte, which is narrowed to Carried_Power. It marks none of bytes 14 and
// 15.
void Csv_Reader::Row(const Csv_Record &r, int index, Csv_Import &out)
{
    Row_Check chk;
    chk.line = r.line;
    Csv_Channel ch;
    ch.line = r.line;
    for (int i = 0; i < 16; ++i) {
        ch.record[i] = i >= 14 ? 0xFF : 0x00;
        ch.carried[i] = i >= 14 ? 0x00 : 0xFF;
    }
    ch.carried[Rec::Power.byte] = Carried_Power;

    // A fault the reader met in the record itself is the first refusal; the fields are still read
    // so that their faults are listed as well.
    if (!r.error.isEmpty())
        chk.Refuse(r.error);
    ch.number = Number(r, index, chk);
    // A row holding only its number clears the channel when opt.empty_rows is on; otherwise it is
    // read as usual and refused for its empty columns.
    const bool empty = opt.empty_rows && Number_Only(r);
    if (empty) {
        // Every byte and name code goes to 0xFF, whatever the channel there held.
        for (int i = 0; i < 16; ++i)
            ch.record[i] = ch.carried[i] = 0xFF;
        for (quint8 &c : ch.name)
            c = 0xFF;
    } else {
        if (format == Csv_Format::Ours)
            Ours_Row(r, ch, chk);
        else
            Inter_Row(r, ch, chk);
    }

    // The band is checked on what would be stored, once the frequencies have been read.
    if (chk.refusals.isEmpty() && !empty) {
        // The band limits in MHz become steps. The low limit is inside the band and the high one
        // outside: with 400 to 470 MHz, 400.00000 is taken and 470.00000 is refused.
        const long long low = std::llround(opt.band_low * 100000);
        const long long high = std::llround(opt.band_high * 100000);
        const long long rx = Steps_Of(ch.record + Rec::Rx.byte);
        // Both frequencies are read back from the built record, so the check sees the snapped and
        // rounded values that would be stored.
        const long long tx = Chann_Freq::Tx_Steps(ch.record);
        const QString band_low = Limit_Text(opt.band_low);
        const QString band_high = Limit_Text(opt.band_high);
        if (rx < low || rx >= high)
            chk.Refuse(Csv::tr("the receive frequency %1 MHz is out of band for the chosen model "
                               "(%2 to %3 MHz)")
                           .arg(Mhz_Text(rx), band_low, band_high));
        // a simplex channel out of band is one problem, not two
        if ((tx < low || tx >= high) && !(tx == rx && (rx < low || rx >= high)))
            chk.Refuse(Csv::tr("the transmit frequency %1 MHz is out of band for the chosen model "
                               "(%2 to %3 MHz)")
                           .arg(Mhz_Text(tx), band_low, band_high));
    }
    // The duplicate test runs only on a row otherwise accepted, and seen holds taken rows only.
    // After a refused row, a later row for the same channel can still be taken; once a row is
    // taken, it keeps the channel.
    if (chk.refusals.isEmpty() && ch.number > 0) {
        const auto earlier = seen.constFind(ch.number);
        if (earlier != seen.constEnd())
            chk.Refuse(
                Csv::tr("channel %1 already came on line %2").arg(ch.number).arg(earlier.value()));
    }

    // Every refused row is counted, and its reasons, escaped, are listed one problem each until
    // the listing limit is reached.
    if (!chk.refusals.isEmpty()) {
        ++out.refused_rows;
        if (!Listed(listed_refused)) {
            ++out.unlisted_refused;
            return;
        }
        for (const QString &why : std::as_const(chk.refusals))
            out.problems.append({r.line, Csv_Problem::Refused, Escaped(why)});
        return;
    }
    // The names and the changes of a row taken wait for the end of the list: a name that must be
    // shortened is shortened so that it stays apart from the others.
    seen.insert(ch.number, r.line);
    // out.channels and taken grow together, so an index into taken is the same index into
    // out.channels, which Finish relies on.
    out.channels.append(ch);
    // An empty row is marked not named: its name bytes stay 0xFF and it joins no name fitting.
    taken.append({chk.changes, F(r, "Name", false), !empty});
}

// Runs once every row is read. It gathers the names of the named rows and fits them together. It
// then writes each fitted name into its channel, adds the name notes to that row's changes, and
// lists the changes.
void Csv_Reader::Finish(Csv_Import &out)
{
    QStringList names;
    QList<int> named;   // index into out.channels of each of names
    for (int k = 0; k < taken.size(); ++k)
        if (taken.at(k).named) {
            names.append(taken.at(k).name);
            named.append(k);
        }
    // The loop below matches entry j of the result to named.at(j), the row the name came from.
    const QList<Csv_Name> fitted = Fit_Names(names);
    for (int j = 0; j < fitted.size(); ++j) {
        const Csv_Name &n = fitted.at(j);
        const int k = named.at(j);
        quint8 *name = out.channels[k].name;
        for (int i = 0; i < Name_Len; ++i)
            name[i] = i < n.stored.size() ? quint8(Cov_Char2Code(n.stored.mid(i, 1))) : 0xFF;
        const QString text = Shown(names.at(j));
        QStringList &changes = taken[k].changes;
        // Each name gets at most one note, covering shortening, characters the radio cannot show,
        // or both.
        if (n.shortened && n.unknown.isEmpty())
            changes.append(Csv::tr("the name \"%1\" is shortened to \"%2\": the radio shows 5 characters")
                               .arg(text, n.stored));
        else if (n.shortened)
            changes.append(Csv::tr("the name \"%1\" is shortened to \"%2\": the radio shows 5 characters, "
                                   "and not %3")
                               .arg(text, n.stored, Shown(n.unknown)));
        else if (!n.unknown.isEmpty())
            changes.append(Csv::tr("the name \"%1\" holds characters the radio cannot show (%2), stored as "
                                   "blanks: \"%3\"")
                               .arg(text, Shown(n.unknown), n.stored));
    }
    for (int k = 0; k < taken.size(); ++k) {
        const QStringList &changes = taken.at(k).changes;
        if (changes.isEmpty())
            continue;
        // changed_rows counts every row with changes, listed or not.
        ++out.changed_rows;
        if (!Listed(listed_changed)) {
            ++out.unlisted_changed;
            continue;
        }
        for (const QString &what : changes)
            out.problems.append({out.channels.at(k).line, Csv_Problem::Changed, Escaped(what)});
    }
    // taken is emptied so that a later call starts with no rows.
    taken.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting_words.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/models.h"

#include <QMap>

namespace {

// The words of the window that edits a value, so that a printed plan or a verify report uses the
// texts the user finds on screen.
QString Word(const char *context, const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate(context, text, comment).trimmed();
}

QString Pick(int index, const QStringList &items)
{
    return items.value(index, QString::number(index));
}

QString On_Off(bool on)
{
    return on ? Setting_Words::tr("On") : Setting_Words::tr("Off");
}

// The bits of channel n's record (bytes 0..15 of block n, then its five name bytes) that a field of
// Channel_Settings stands for, in that list's order.
struct Field_Bits
{
    quint8 record[Block_Bytes];
    bool name;
};

const Field_Bits Channel_Bits[] = {
    {{0xFF, 0xFF, 0xFF, 0xFF}, false},                                           // RX frequency
    {{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xC0}, false},             // TX frequency
    {{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, false},                               // decode
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, false},                         // encode
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03}, false},                         // power
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20}, false},                      // wide / narrow
    {{}, true},                                                                  // name
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04}, false},                         // scan
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}, false},                      // VOX
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}, false},                      // BCL
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10}, false},                      // TX stop
};

void Put_Image(const QByteArray &image)
{
    for (int a = 0; a < Image_Size && a < image.size(); ++a)
        Radio_Data[a / Block_Bytes][a % Block_Bytes] = Integer(quint8(image.at(a)));
}

// Takes the bits of mask at address a from the file's image into rest, so that what is already
// named is not named again by its part of memory.
void Settle(QByteArray &rest, const QByteArray &file, int a, quint8 mask)
{
    if (a >= rest.size() || a >= file.size())
        return;
    rest[a] = char((quint8(rest.at(a)) & ~mask) | (quint8(file.at(a)) & mask));
}

struct Side
{
    QList<Shown_Setting> options;
    QList<QList<Shown_Setting>> channels;   // [n - 1]
    QList<bool> used;
};

Side Words_Of(const QByteArray &image)
{
    Put_Image(image);
    Side s;
    for (const Setting_Group &g : Option_Groups())
        for (const Shown_Setting &o : g.settings)
            if (!o.label.isEmpty())
                s.options.append(o);
    for (int n = 1; n <= Chann_Count; ++n) {
        s.channels.append(Channel_Settings(n));
        s.used.append(Chann_Used(n));
    }
    return s;
}

QString Value_Text(const QString &v)
{
    return v.isEmpty() ? Setting_Words::tr("none") : v;
}

QString Field_Text(const Shown_Setting &file, const Shown_Setting &radio)
{
    return Setting_Words::tr("%1 (file %2, radio %3)").arg(file.label, Value_Text(file.value), Value_Text(radio.value));
}

QString Joined(const QStringList &items)
{
    return items.join(Setting_Words::tr(", ", "between the fields of one line"));
}

} // namespace

QString Tone_Word(int type, int index)
{
    const int entry = Cov_Code2Tone(type & 0xFF, index & 0xFF);
    if (entry < 0)
        return QString();   // a type the radio does not know shows nothing
    return entry == 0 ? Word("frm_chann", "OFF") : Tone_List[entry].trimmed();
}

QList<Setting_Group> Option_Groups()
{
    const auto opt = [](const char *text, const char *comment = nullptr) {
        return Word("frm_option", text, comment);
    };
    const auto counted = [&opt](int index) {   // 0 is "Off", the rest count minutes or hours
        return index == 0 ? opt("Off") : QString::number(index);
    };
    const QStringList steps = {QStringLiteral("5K"),  QStringLiteral("6.25K"), QStringLiteral("10K"),
                               QStringLiteral("12.5K"), QStringLiteral("25K"), QStringLiteral("37.5K"),
                               QStringLiteral("50K"), QStringLiteral("100K")};
    int low = 0, high = 0;
    Get_Range(low, high);
    bool no_offset = true;
    for (int i = 4; i <= 7; ++i)
        no_offset = no_offset && (Radio_Data[Vfo_Block][i] & 0xFF) == 0xFF;
    const Integer *vfo = Radio_Data[Vfo_Block];
    constexpr int O = Option_Block, V = Vfo_Block;

    return {
        {Setting_Words::tr("General"),
         {{opt("Squelch Level"), QString::number(Setting_Index(Setting::Sql)), O},
          {opt("Time Out Timer[Min]"), counted(Setting_Index(Setting::TOT)), O},
          {opt("APO[Hour]"), counted(Setting_Index(Setting::APO)), O},
          {opt("Back Light"),
           Pick(Setting_Index(Setting::Lamp), {opt("Off"), opt("Key", "back light"), opt("Cont")}), O},
          {opt("Channel Disp Way"),
           Pick(Setting_Index(Setting::Mdf), {opt("Frequncy", "channel display"), opt("Name")}), O},
          {opt("Scans"), Pick(Setting_Index(Setting::Scan), {opt("TO"), opt("CO"), opt("SE")}), O},
          {opt("KeyLock Mode"),
           Pick(Setting_Index(Setting::KL_Mode),
                {opt("Key&UPDN"), opt("PTTLock"), opt("Key", "key lock"), opt("ALL")}), O},
          {opt("Receiver When Radio Working"), On_Off(Switch_On(Switch::FM_STRX)), O},
          {opt("Save"), On_Off(Switch_On(Switch::Save)), O},
          {opt("Beep"), On_Off(Switch_On(Switch::Beep)), O},
          {opt("Manual set-up"), On_Off(Switch_On(Switch::Menu)), O},
          {opt("Roger"), On_Off(Switch_On(Switch::Roger)), O}}},
        {opt("VOX", "frame"),
         {{opt("VOV Gain Level"), QString::number(Setting_Index(Setting::VOX_Level) + 1), O},
          {opt("VOX Delay Time[S]"), QString::number(Setting_Index(Setting::VOX_Delay) + 1), O}}},
        {opt("Work Mode"),
         {{opt("Work Mode"),
           Switch_On(Switch::Chann_Mode) ? opt("Channel", "work mode") : opt("Frequncy", "work mode"), O},
          {opt("Only Channel Mode"), On_Off(Switch_On(Switch::Only_Chann)), O}}},
        {opt("Frequncy Mode"),
         {{opt("RX Frequncy(MHZ)"), Freq_At(V, 0), V},
          {opt("Duplex"), Pick(Setting_Index(Setting::Vfo_Shift), {opt("Off"), opt("Plus"), opt("Minus")}), V},
          {opt("Offset Frequncy(MHZ) "), no_offset ? QString() : Freq_At(V, 4), V},
          {opt("Decode"), Tone_Word(vfo[8], vfo[9]), V},
          {opt("Encode"), Tone_Word(vfo[10], vfo[11]), V},
          {opt("Step(KHZ)"), Pick(Setting_Index(Setting::Vfo_Step), steps), V},
          {opt("TX Power"), Pick(Setting_Index(Setting::Vfo_Power), {opt("Low"), opt("Mid"), opt("High")}), V},
          {opt("Wide / Narrow"), Pick(Setting_Index(Setting::Vfo_Wide), {opt("Narrow"), opt("Wide")}), V},
          {},   // the three switches share a row
          {opt("VOX", "switch"), On_Off(Switch_On(Switch::Vfo_VOX)), V},
          {opt("BCL"), On_Off(Switch_On(Switch::Vfo_Bcl)), V},
          {opt("TX Stop"), On_Off(Switch_On(Switch::Vfo_TxStop)), V}}},
        {opt("Frequncy Range"),
         {{opt("Frequncy Range"), QStringLiteral("%1 -- %2 MHZ").arg(low).arg(high), Range_Block}}},
        {opt("Power On"),
         {{opt("MsgMode"), Pick(Setting_Index(Setting::Pon_Mode), {opt("Off"), opt("DC"), opt("MSG")}), O},
          {opt("PowerOn MSG"), Pon_Message(), PowerOn_Block},
          {opt("Radio Password"), On_Off(Switch_On(Switch::Pon_PWD)), O}}},
    };
}

QList<Shown_Setting> Channel_Settings(int n)
{
    // The channel table's column heads, as it shows them.
    QStringList heads = Word("frm_chann",
                             "^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|"
                             "^ TX Power |^  W/N  |^  Name  ")
                            .split(QLatin1Char('|'));
    for (QString &h : heads)
        h = h.remove(QLatin1Char('^')).trimmed();
    const auto head = [&heads](int column) { return heads.value(column); };
    const Integer *b = Radio_Data[n];
    const QStringList power = {Word("frm_chann", "Low"), Word("frm_chann", "Mid"), Word("frm_chann", "High")};
    return {
        {head(1), Cov_Bcd2Freq(b[0] & 0xFF, b[1] & 0xFF, b[2] & 0xFF, b[3] & 0xFF), n},
        {head(2), Chann_Freq::Tx_Display_Text(Chann_Freq::Tx_Steps(n)), n},
        {head(3), Tone_Word(b[8], b[9]), n},
        {head(4), Tone_Word(b[10], b[11]), n},
        {head(5), Pick(Chann_Power(n), power), n},
        {head(6), Chann_Wide(n) ? Word("frm_chann", "Wide") : Word("frm_chann", "Narrow"), n},
        {head(7), Chann_Name(n), Name_Block},
        {Word("Form_Chann_Edit", "Scan Add"), On_Off(Chann_Switch_On(n, Chann_Switch::Scan)), n},
        {Word("Form_Chann_Edit", "VOX"), On_Off(Chann_Switch_On(n, Chann_Switch::VOX)), n},
        {Word("Form_Chann_Edit", "BCL"), On_Off(Chann_Switch_On(n, Chann_Switch::Bcl)), n},
        {Word("Form_Chann_Edit", "TX Stop"), On_Off(Chann_Switch_On(n, Chann_Switch::TxStop)), n},
    };
}

QStringList Describe_Setting_Differences(const QByteArray &file, const QByteArray &radio, int blocks)
{
    const int size = qMin(blocks * Block_Bytes, int(qMin(file.size(), radio.size())));
    if (file.left(size) == radio.left(size))
        return {};
    const Image_Data saved = Current_Image();
    const Side f = Words_Of(file);
    const Side r = Words_Of(radio);
    for (int a = 0; a < Image_Size; ++a)
        Radio_Data[a / Block_Bytes][a % Block_Bytes] = Integer(saved[std::size_t(a)]);

    QMap<int, QString> lines;   // by the address the part starts at
    QByteArray rest = radio;    // the radio's image with what is named taken from the file
    const int looked = size / Block_Bytes;

    // The optional features: each that differs with both values, on one line.
    QStringList options;
    int first = Image_Blocks;
    QList<int> named;
    for (int i = 0; i < f.options.size() && i < r.options.size(); ++i) {
        const Shown_Setting &o = f.options.at(i);
        if (o.block >= looked || o.value == r.options.at(i).value)
            continue;
        options.append(Field_Text(o, r.options.at(i)));
        first = qMin(first, o.block);
        if (!named.contains(o.block))
            named.append(o.block);
    }
    if (!options.isEmpty())
        lines.insert(first * Block_Bytes,
                     Setting_Words::tr("%1: %2").arg(Setting_Words::tr("Optional features"), Joined(options)));
    for (int b : std::as_const(named)) {
        // The power-on block holds the password's digits too: those stay to be named by themselves.
        const int from = b == PowerOn_Block ? 4 : 0;
        const int to = b == PowerOn_Block ? 9 : Block_Bytes;
        for (int i = from; i < to; ++i)
            Settle(rest, file, b * Block_Bytes + i, 0xFF);
    }

    // The channels: one held by one side only is said so; otherwise each field that differs.
    const int names = Name_Block * Block_Bytes;
    for (int n = 1; n <= Chann_Count && n < looked; ++n) {
        const int name_at = names + (n - 1) * Name_Len;
        const bool names_looked = name_at + Name_Len <= size;
        if (file.mid(n * Block_Bytes, Block_Bytes) == radio.mid(n * Block_Bytes, Block_Bytes)
            && (!names_looked || file.mid(name_at, Name_Len) == radio.mid(name_at, Name_Len)))
            continue;
        const int i = n - 1;
        const QString channel = Setting_Words::tr("Channel %1").arg(n);
        const auto settle_all = [&] {
            for (int k = 0; k < Block_Bytes; ++k)
                Settle(rest, file, n * Block_Bytes + k, 0xFF);
            if (names_looked)
                for (int k = 0; k < Name_Len; ++k)
                    Settle(rest, file, name_at + k, 0xFF);
        };
        if (f.used.at(i) != r.used.at(i)) {
            const QList<Shown_Setting> &held = f.used.at(i) ? f.channels.at(i) : r.channels.at(i);
            const QString what = QStringList{held.at(0).value, held.at(6).value}.join(QLatin1Char(' ')).trimmed();
            lines.insert(n * Block_Bytes, f.used.at(i)
                                              ? Setting_Words::tr("%1: only in the file (%2)").arg(channel, what)
                                              : Setting_Words::tr("%1: only in the radio (%2)").arg(channel, what));
            settle_all();
            continue;
        }
        if (!f.used.at(i))
            continue;   // bytes of an unused channel: named by the part of memory below
        QStringList fields;
        for (int k = 0; k < f.channels.at(i).size(); ++k) {
            const Shown_Setting &mine = f.channels.at(i).at(k);
            if (mine.value == r.channels.at(i).at(k).value || (Channel_Bits[k].name && !names_looked))
                continue;
            fields.append(Field_Text(mine, r.channels.at(i).at(k)));
            const Field_Bits &bits = Channel_Bits[k];
            for (int j = 0; j < Block_Bytes; ++j)
                Settle(rest, file, n * Block_Bytes + j, bits.record[j]);
            if (bits.name)
                for (int j = 0; j < Name_Len; ++j)
                    Settle(rest, file, name_at + j, 0xFF);
        }
        if (!fields.isEmpty())
            lines.insert(n * Block_Bytes, Setting_Words::tr("%1: %2").arg(channel, Joined(fields)));
    }

    // What is left is named by its part of memory, as before.
    for (int b = 0; b < looked; ++b) {
        if (rest.mid(b * Block_Bytes, Block_Bytes) == file.mid(b * Block_Bytes, Block_Bytes))
            continue;
        QByteArray one = file;
        one.replace(b * Block_Bytes, Block_Bytes, rest.mid(b * Block_Bytes, Block_Bytes));
        const QStringList found = Describe_Differences(file, one, looked);
        for (int j = 0; j < found.size(); ++j) {
            const QString &line = found.at(j);
            // A channel's own line already says what differs in its fields.
            bool known = false;
            for (const QString &l : std::as_const(lines))
                known = known || l == line;
            if (!known)
                lines.insert(b * Block_Bytes + 1 + j, line);
        }
    }
    return lines.values();
}

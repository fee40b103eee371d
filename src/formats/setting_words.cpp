// SPDX-License-Identifier: GPL-3.0-or-later
#include "setting_words.h"

#include "core/chann_freq.h"
#include "core/codecs.h"
#include "core/decode.h"
#include "core/fields.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/models.h"

#include <QMap>
#include <algorithm>

namespace {

// The words of the window that edits a value, so that a printed plan or a verify report uses the
// texts the user finds on screen.
QString Word(const char *context, const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate(context, text, comment).trimmed();
}

QString On_Off(bool on)
{
    return on ? Setting_Words::tr("On") : Setting_Words::tr("Off");
}

const quint8 *Block_In(const Image_Data &image, int block)
{
    return image.data() + std::size_t(block) * Block_Bytes;
}

// A field's value as the window that edits it shows it; a record field is read from `block`.
QString Shown_Value(const Image_Data &image, const Field_Def &f, int block = Any_Record)
{
    const quint8 *b = Block_In(image, f.block == Any_Record ? block : f.block);
    switch (f.kind) {
    case Field_Kind::Bits:
        if (f.Items() == 0)
            return On_Off(Field_On(b, f));
        return Field_Item(f, f.shown == Shown_As::Clamped ? Field_Index(b, f) : Field_Value(b, f));
    case Field_Kind::Freq:
        return Cov_Bcd2Freq(b[f.byte], b[f.byte + 1], b[f.byte + 2], b[f.byte + 3]);
    case Field_Kind::Tone:
        return Tone_Word(b[f.byte], b[f.byte + 1]);
    case Field_Kind::Name:
        return Name_Of(b + f.byte, f.size);
    case Field_Kind::Digits:
        break;
    }
    return QString();
}

Shown_Setting Shown(const Image_Data &image, const Field_Def &f, int block = Any_Record)
{
    Shown_Setting s;
    s.label = Field_Label(f);
    s.value = Shown_Value(image, f, block);
    s.block = f.block == Any_Record ? block : f.block;
    s.fields = {&f};
    if (f.kind == Field_Kind::Bits && f.Items() == 0)
        s.on = Field_On(Block_In(image, s.block), f) ? 1 : 0;
    return s;
}

// The bits of a record or block that the fields of a setting stand for, as a mask per byte.
void Add_Bits(const Field_Def &f, quint8 *record)
{
    if (f.kind == Field_Kind::Bits)
        record[f.byte] |= quint8(f.Stored_Mask());
    else
        for (int i = 0; i < f.size; ++i)
            record[f.byte + i] = 0xFF;
}

// A side of a comparison as an image: the bytes it has, the current image's past its end.
Image_Data Image_Of(const QByteArray &bytes)
{
    Image_Data image = Current_Image();
    for (int a = 0; a < int(image.size()) && a < bytes.size(); ++a)
        image[std::size_t(a)] = quint8(bytes.at(a));
    return image;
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

Side Words_Of(const QByteArray &bytes)
{
    const Image_Data image = Image_Of(bytes);
    Side s;
    for (const Setting_Group &g : Option_Groups(image))
        for (const Shown_Setting &o : g.settings)
            if (!o.label.isEmpty())
                s.options.append(o);
    for (int n = 1; n <= Chann_Count; ++n) {
        s.channels.append(Channel_Settings(n, image));
        s.used.append(Block_In(image, n)[Rec::Rx.byte] != 0xFF);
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

QList<Setting_Group> Option_Groups(const Image_Data &image)
{
    const auto opt = [](const char *text, const char *comment = nullptr) {
        return Word("frm_option", text, comment);
    };
    const auto one = [&image](const Field_Def &f) { return Shown(image, f); };
    const quint8 *options = Block_In(image, Option_Block);
    const quint8 *vfo = Block_In(image, Vfo_Block);

    // Channel mode shows whatever its bit says when only channel mode is on.
    Shown_Setting mode = one(Opt::Chann_Mode);
    mode.value = Field_Item(Opt::Chann_Mode, Field_On(options, Opt::Chann_Mode) || Field_On(options, Opt::Only_Chann));
    mode.fields.append(&Opt::Only_Chann);
    // An offset of four 0xFF is the empty offset box.
    Shown_Setting offset = one(Vfo::Offset);
    if (std::all_of(vfo + Vfo::Offset.byte, vfo + Vfo::Offset.byte + Vfo::Offset.size,
                    [](quint8 b) { return b == 0xFF; }))
        offset.value.clear();
    int low = 0, high = 0;
    Range_Of(QByteArray(reinterpret_cast<const char *>(image.data()), qsizetype(image.size())), low, high);
    Shown_Setting range = {opt("Frequncy Range"), QStringLiteral("%1 -- %2 MHZ").arg(low).arg(high), Range_Block, {}};

    QList<Shown_Setting> general = {one(Opt::Sql),     one(Opt::Tot),     one(Opt::Apo),  one(Opt::Lamp),
                                    one(Opt::Mdf),     one(Opt::Scan),    one(Opt::Kl_Mode),
                                    one(Opt::Fm_Strx), one(Opt::Save),    one(Opt::Beep), one(Opt::Menu),
                                    one(Opt::Roger)};
    // Any other switch or list of the optional features that a window shows follows them.
    static const QList<const Field_Def *> placed = {
        &Opt::Sql,  &Opt::Tot,  &Opt::Apo,   &Opt::Lamp,  &Opt::Mdf,       &Opt::Scan,       &Opt::Kl_Mode,
        &Opt::Fm_Strx, &Opt::Save, &Opt::Beep, &Opt::Menu, &Opt::Roger, &Opt::Vox_Level, &Opt::Vox_Delay,
        &Opt::Chann_Mode, &Opt::Only_Chann, &Opt::Pon_Mode, &Opt::Pon_Pwd};
    for (const Field_Def *f : Setting_Fields())
        if (f->block == Option_Block && f->kind == Field_Kind::Bits && f->label.context
            && qstrcmp(f->label.context, "frm_option") == 0 && f->shown != Shown_As::Cleared && !placed.contains(f))
            general.append(one(*f));

    return {
        {Setting_Words::tr("General"), general},
        {opt("VOX", "frame"), {one(Opt::Vox_Level), one(Opt::Vox_Delay)}},
        {opt("Work Mode"), {mode, one(Opt::Only_Chann)}},
        {opt("Frequncy Mode"),
         {one(Vfo::Rx), one(Vfo::Shift), offset, one(Vfo::Decode), one(Vfo::Encode), one(Vfo::Step), one(Vfo::Power),
          one(Vfo::Wide),
          {},   // the three switches share a row
          one(Vfo::Vox), one(Vfo::Bcl), one(Vfo::Tx_Stop)}},
        {opt("Frequncy Range"), {range}},
        {opt("Power On"), {one(Opt::Pon_Mode), one(Opt::Pon_Message), one(Opt::Pon_Pwd)}},
    };
}

QList<Shown_Setting> Channel_Settings(int n, const Image_Data &image)
{
    QList<Shown_Setting> out;
    for (const Field_Def *f : Rec::Channel_Fields) {
        if (f == &Rec::Name) {
            // The name lives in the names region, five codes a channel.
            Shown_Setting name = Shown(image, *f);
            name.value = Name_Of(Block_In(image, Name_Block) + (n - 1) * Name_Len, Name_Len);
            out.append(name);
        } else if (f == &Rec::Offset) {
            // The offset and the shift are shown as the transmit frequency they give.
            const QString head = Text_Of(Field_Build::Chann_Heads).split(QLatin1Char('|')).value(2);
            out.append({QString(head).remove(QLatin1Char('^')).trimmed(),
                        Chann_Freq::Tx_Display_Text(Chann_Freq::Tx_Steps(Block_In(image, n))), n,
                        {&Rec::Offset, &Rec::Shift}});
        } else {
            out.append(Shown(image, *f, n));
        }
    }
    return out;
}

QStringList Describe_Setting_Differences(const QByteArray &file, const QByteArray &radio, int blocks)
{
    const int size = qMin(blocks * Block_Bytes, int(qMin(file.size(), radio.size())));
    if (file.left(size) == radio.left(size))
        return {};
    const Side f = Words_Of(file);
    const Side r = Words_Of(radio);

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
            const bool name = mine.fields.contains(&Rec::Name);
            if (mine.value == r.channels.at(i).at(k).value || (name && !names_looked))
                continue;
            fields.append(Field_Text(mine, r.channels.at(i).at(k)));
            quint8 bits[Block_Bytes] = {};
            for (const Field_Def *d : mine.fields)
                if (d != &Rec::Name)
                    Add_Bits(*d, bits);
            for (int j = 0; j < Block_Bytes; ++j)
                Settle(rest, file, n * Block_Bytes + j, bits[j]);
            if (name)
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

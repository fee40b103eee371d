// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields.h"

#include "globals.h"

#include <QCoreApplication>

namespace {

// A record field (block Any_Record) is read from the block the caller names, so Rec::Power at
// block 5 is channel 5's; a field with its own block ignores the block given.
int Block_Of(int block, const Field_Def &f)
{
    return f.block == Any_Record ? block : f.block;
}

} // namespace

int Field_Index(const quint8 *bytes, const Field_Def &f)
{
    const int v = Field_Value(bytes, f);
    // A list field's index stops at its last item: Opt::Scan has three items, so a stored 3 shows
    // item 2. A field with no list (Items() is 0) gives its stored bits as they are.
    return f.Items() > 0 ? qMin(v, f.Items() - 1) : v;
}

Record Record_At(int block)
{
    Record r{};
    // Each 16-bit cell gives its low byte, so the byte-level helpers of fields.h can work on a
    // plain array.
    for (int i = 0; i < Block_Bytes; ++i)
        r[std::size_t(i)] = quint8(Radio_Data[block][i] & 0xFF);
    return r;
}

void Put_Record(int block, const Record &r)
{
    for (int i = 0; i < Block_Bytes; ++i)
        Radio_Data[block][i] = Integer(r[std::size_t(i)]);
}

int Field_Value(int block, const Field_Def &f)
{
    return Field_Value(Record_At(Block_Of(block, f)).data(), f);
}

void Put_Field(int block, const Field_Def &f, int value)
{
    const int b = Block_Of(block, f);
    Record r = Record_At(b);
    Put_Field(r.data(), f, value);
    // Only the field's own cell is written back, so the block's other cells keep their values as
    // they are.
    Radio_Data[b][f.byte] = Integer(r[std::size_t(f.byte)]);
}

bool Field_On(int block, const Field_Def &f)
{
    return Field_On(Record_At(Block_Of(block, f)).data(), f);
}

void Put_Field_On(int block, const Field_Def &f, bool on)
{
    // Ticking an inverted switch such as Opt::Menu stores 0.
    Put_Field(block, f, on != f.inverted ? 1 : 0);
}

int Field_Index(int block, const Field_Def &f)
{
    return Field_Index(Record_At(Block_Of(block, f)).data(), f);
}

QString Text_Of(const Text_Id &t)
{
    // No source gives the empty text; no context gives the text as written, as the step list's
    // "5K".
    if (!t.source)
        return QString();
    if (!t.context)
        return QString::fromLatin1(t.source);
    return QCoreApplication::translate(t.context, t.source, t.comment);
}

QString Field_Label(const Field_Def &f)
{
    const QString text = Text_Of(f.label);
    if (f.label_part < 0)
        return text.trimmed();
    // Untranslated, Rec::Power takes part 5 of the channel table's heads, "^ TX Power ", and shows
    // "TX Power"; a part past the last gives the empty text.
    return text.split(QLatin1Char('|')).value(f.label_part).remove(QLatin1Char('^')).trimmed();
}

QStringList Field_Items(const Field_Def &f)
{
    QStringList items;
    for (int i = 0; i < f.text_count; ++i)
        items.append(Text_Of(f.texts[std::size_t(i)]));
    // Texts come first, then the numbers: Opt::Tot lists "Off", then 1 to 7.
    for (int n = f.numbers_from; n <= f.numbers_to; ++n)
        items.append(QString::number(n));
    return items;
}

QString Field_Item(const Field_Def &f, int index)
{
    if (index >= 0 && index < f.text_count)
        return Text_Of(f.texts[std::size_t(index)]);
    // Past the texts the index counts into the numbers: Opt::Tot index 3 gives 1 + 3 - 1 = 3;
    // Opt::Sql index 12 lies past 9 and falls through to "12".
    const int n = f.numbers_from + index - f.text_count;
    if (index >= f.text_count && n <= f.numbers_to)
        return QString::number(n);
    return QString::number(index);
}

const Field_Def &Field_Of(Setting s)
{
    switch (s) {
    case Setting::Sql: return Opt::Sql;
    case Setting::Scan: return Opt::Scan;
    case Setting::Mdf: return Opt::Mdf;
    case Setting::Lamp: return Opt::Lamp;
    case Setting::Pon_Mode: return Opt::Pon_Mode;
    case Setting::TOT: return Opt::Tot;
    case Setting::APO: return Opt::Apo;
    case Setting::VOX_Level: return Opt::Vox_Level;
    case Setting::VOX_Delay: return Opt::Vox_Delay;
    case Setting::KL_Mode: return Opt::Kl_Mode;
    case Setting::Vfo_Shift: return Vfo::Shift;
    case Setting::Vfo_Power: return Vfo::Power;
    case Setting::Vfo_Step: return Vfo::Step;
    case Setting::Vfo_Wide: return Vfo::Wide;
    }
    // Reached only for a value outside the enumeration.
    return Opt::Sql;
}

const Field_Def &Field_Of(Switch s)
{
    switch (s) {
    case Switch::Menu: return Opt::Menu;
    case Switch::Roger: return Opt::Roger;
    case Switch::FM_STRX: return Opt::Fm_Strx;
    case Switch::Save: return Opt::Save;
    case Switch::Beep: return Opt::Beep;
    case Switch::Pon_PWD: return Opt::Pon_Pwd;
    case Switch::Chann_Mode: return Opt::Chann_Mode;
    case Switch::Only_Chann: return Opt::Only_Chann;
    case Switch::Vfo_TxStop: return Vfo::Tx_Stop;
    case Switch::Vfo_VOX: return Vfo::Vox;
    case Switch::Vfo_Bcl: return Vfo::Bcl;
    }
    return Opt::Menu;
}

const Field_Def &Field_Of(Chann_Switch s)
{
    switch (s) {
    case Chann_Switch::Scan: return Rec::Scan;
    case Chann_Switch::VOX: return Rec::Vox;
    case Chann_Switch::Bcl: return Rec::Bcl;
    case Chann_Switch::TxStop: return Rec::Tx_Stop;
    }
    return Rec::Scan;
}

QList<const Field_Def *> Shown_Settings()
{
    QList<const Field_Def *> out;
    for (const Field_Def *f : Setting_Fields())
        if (f->shown != Shown_As::Stored)
            out.append(f);
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio's memory map, one entry per field: where it lives (block, byte, bits), what kind of value
// it holds, the words a window shows for it (label and list items, translatable) and what a write
// makes of a value no window can show. Every window, the channel table, CSV, the printed plan and
// verify read and write a field through its entry here, so a field's bits are written down once.
//
// A channel record (channel n in block n) and the frequency-mode record (block 0) share one layout:
// the record fields below give it once, with no block; the frequency mode's settings take their
// layout from them.
#include "decode.h"
#include "image.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>

// A text of a window, kept untranslated here and translated where it is shown.
struct Text_Id
{
    const char *context = nullptr;   // nullptr: a text shown as written (a number, "5K")
    const char *source = nullptr;
    const char *comment = nullptr;
};

enum class Field_Kind {
    Bits,    // a bit or a group of bits of one byte: a switch or a list index
    Freq,    // four BCD bytes of 10 Hz steps, least significant first
    Tone,    // a type/index pair of the tone table
    Name,    // name codes
    Digits   // one digit 0..9 a byte
};

// What a write makes of a stored value that no window shows as it is.
enum class Shown_As {
    Stored,    // as it is
    Clamped,   // a list index past its list's end: the last item, as the list shows it
    Cleared    // bits no window keeps: cleared
};

constexpr int Any_Record = -1;   // the field of whichever record it is read from

struct Field_Def
{
    int block = Any_Record;
    int byte = 0;
    int shift = 0;
    int mask = 0xFF;   // after the shift
    Field_Kind kind = Field_Kind::Bits;
    int size = 1;            // bytes
    bool inverted = false;   // a one-bit switch stored inverted: a clear bit is "on"
    Text_Id label{};
    int label_part = -1;   // >= 0: the label is that '|'-separated part of the label text
    std::array<Text_Id, 8> texts{};
    int text_count = 0;
    int numbers_from = 0;   // after the texts, the numbers numbers_from .. numbers_to
    int numbers_to = -1;
    Shown_As shown = Shown_As::Stored;

    // Number of list items (a switch has two: off and on).
    constexpr int Items() const
    {
        return text_count + (numbers_to >= numbers_from ? numbers_to - numbers_from + 1 : 0);
    }
    // The byte's bits this field holds.
    constexpr int Stored_Mask() const
    {
        return (mask << shift) & 0xFF;
    }
    constexpr bool operator==(const Field_Def &o) const
    {
        return block == o.block && byte == o.byte && shift == o.shift && mask == o.mask && kind == o.kind;
    }
};

// ---- building entries (used by the table below) ----

namespace Field_Build {

inline constexpr Field_Def Bits(int block, int byte, int shift, int mask, Text_Id label,
                         std::initializer_list<Text_Id> items = {}, Shown_As shown = Shown_As::Clamped)
{
    Field_Def f;
    f.block = block;
    f.byte = byte;
    f.shift = shift;
    f.mask = mask;
    f.label = label;
    for (const Text_Id &t : items)
        f.texts[std::size_t(f.text_count++)] = t;
    f.shown = items.size() > 0 ? shown : Shown_As::Stored;
    return f;
}

inline constexpr Field_Def Switch_Bit(int block, int byte, int bit, Text_Id label, bool inverted = false)
{
    Field_Def f = Bits(block, byte, bit, 0x01, label);
    f.inverted = inverted;
    return f;
}

inline constexpr Field_Def Numbers(Field_Def f, int from, int to)
{
    f.numbers_from = from;
    f.numbers_to = to;
    f.shown = Shown_As::Clamped;
    return f;
}

inline constexpr Field_Def Bytes(int block, int byte, int size, Field_Kind kind, Text_Id label = {})
{
    Field_Def f;
    f.block = block;
    f.byte = byte;
    f.kind = kind;
    f.size = size;
    f.label = label;
    return f;
}

// A record field placed in a block, with the words of the window that shows it there.
inline constexpr Field_Def In_Block(Field_Def f, int block, Text_Id label, std::initializer_list<Text_Id> items = {})
{
    f.block = block;
    f.label = label;
    f.label_part = -1;
    if (items.size() > 0) {
        f.text_count = 0;
        for (const Text_Id &t : items)
            f.texts[std::size_t(f.text_count++)] = t;
        f.shown = Shown_As::Clamped;
    }
    return f;
}

inline constexpr Field_Def Label_Part(Field_Def f, int part)
{
    f.label_part = part;
    return f;
}

// The texts are written inside Qt's translation markers so that the translation tools find them
// here, in the window's context, though the window itself no longer spells them out.
struct Noop3
{
    const char *source;
    const char *comment;
};
inline constexpr Text_Id Chann_Text(const char *source)
{
    return {"frm_chann", source, nullptr};
}
inline constexpr Text_Id Edit_Text(const char *source)
{
    return {"Form_Chann_Edit", source, nullptr};
}
inline constexpr Text_Id Opt_Text(const char *source)
{
    return {"frm_option", source, nullptr};
}
inline constexpr Text_Id Opt_Text(Noop3 t)
{
    return {"frm_option", t.source, t.comment};
}
inline constexpr Text_Id Plain(const char *text)
{
    return {nullptr, text, nullptr};
}

// The channel table's column heads, one text; a channel field's label is its part.
inline constexpr Text_Id Chann_Heads = {"frm_chann",
                                 QT_TRANSLATE_NOOP("frm_chann",
                                                   "^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|"
                                                   "^CTCSS/DCS Enc|^ TX Power |^  W/N  |^  Name  "),
                                 nullptr};

} // namespace Field_Build

// ---- the fields of a record (a channel, or the frequency mode) ----

namespace Rec {
using namespace Field_Build;

inline constexpr Field_Def Rx = Label_Part(Bytes(Any_Record, Ch_Rx, 4, Field_Kind::Freq, Chann_Heads), 1);
inline constexpr Field_Def Offset = Bytes(Any_Record, Ch_Offset, 4, Field_Kind::Freq);
// Bits 6..7 of byte 12: 0 no shift, 1 plus the offset, 2 minus (3 counts as no shift).
inline constexpr Field_Def Shift = Bits(Any_Record, Ch_Power, 6, 0x03, {});
inline constexpr Field_Def Decode = Label_Part(Bytes(Any_Record, Ch_Decode, 2, Field_Kind::Tone, Chann_Heads), 3);
inline constexpr Field_Def Encode = Label_Part(Bytes(Any_Record, Ch_Encode, 2, Field_Kind::Tone, Chann_Heads), 4);
inline constexpr Field_Def Power = Label_Part(
    Bits(Any_Record, Ch_Power, 0, 0x03, Chann_Heads,
         {Chann_Text(QT_TRANSLATE_NOOP("frm_chann", "Low")), Chann_Text(QT_TRANSLATE_NOOP("frm_chann", "Mid")),
          Chann_Text(QT_TRANSLATE_NOOP("frm_chann", "High"))},
         Shown_As::Stored),   // a channel's code 3 is kept as it is
    5);
// A set bit leaves the channel out of the scan.
inline constexpr Field_Def Scan =
    Switch_Bit(Any_Record, Ch_Power, 2, Edit_Text(QT_TRANSLATE_NOOP("Form_Chann_Edit", "Scan Add")), true);
inline constexpr Field_Def Step = Bits(Any_Record, Ch_Flags, 0, 0x07, {});   // the frequency mode only
inline constexpr Field_Def Tx_Stop =
    Switch_Bit(Any_Record, Ch_Flags, 4, Edit_Text(QT_TRANSLATE_NOOP("Form_Chann_Edit", "TX Stop")));
inline constexpr Field_Def Wide = Label_Part(
    Bits(Any_Record, Ch_Flags, 5, 0x01, Chann_Heads,
         {Chann_Text(QT_TRANSLATE_NOOP("frm_chann", "Narrow")), Chann_Text(QT_TRANSLATE_NOOP("frm_chann", "Wide"))},
         Shown_As::Stored),
    6);
inline constexpr Field_Def Vox = Switch_Bit(Any_Record, Ch_Flags, 6, Edit_Text(QT_TRANSLATE_NOOP("Form_Chann_Edit", "VOX")));
inline constexpr Field_Def Bcl = Switch_Bit(Any_Record, Ch_Flags, 7, Edit_Text(QT_TRANSLATE_NOOP("Form_Chann_Edit", "BCL")));
// The channel's five name codes live in the names region, not in its record.
inline constexpr Field_Def Name = Label_Part(Bytes(Name_Block, 0, Name_Len, Field_Kind::Name, Chann_Heads), 7);

// In the channel table's order of columns, then the edit dialog's switches.
inline constexpr std::array<const Field_Def *, 11> Channel_Fields = {&Rx,   &Offset, &Decode, &Encode, &Power,  &Wide,
                                                              &Name, &Scan,   &Vox,    &Bcl,    &Tx_Stop};

} // namespace Rec

// ---- the optional features (block 208), the frequency mode (block 0), the power-on block (209) ----

namespace Opt {
using namespace Field_Build;

inline constexpr Field_Def Sql =
    Numbers(Bits(Option_Block, 0, 0, 0xFF, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Squelch Level"))), 0, 9);
inline constexpr Field_Def Scan =
    Bits(Option_Block, 1, 0, 0x03, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Scans")),
         {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "TO")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "CO")),
          Opt_Text(QT_TRANSLATE_NOOP("frm_option", "SE"))});
// "Manual set-up": stored inverted, a clear bit means the radio's menu is allowed.
inline constexpr Field_Def Menu =
    Switch_Bit(Option_Block, 1, 2, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Manual set-up")), true);
inline constexpr Field_Def Roger = Switch_Bit(Option_Block, 1, 3, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Roger")));
// The hidden "VOX Inhibit on Receive" box: no window shows it, so a write clears it.
inline constexpr Field_Def Vox_Rece_Stop = [] {
    Field_Def f = Switch_Bit(Option_Block, 1, 4, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "VOX Inhibit on Receive")));
    f.shown = Shown_As::Cleared;
    return f;
}();
inline constexpr Field_Def Fm_Strx =
    Switch_Bit(Option_Block, 1, 5, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Receiver When Radio Working")));
inline constexpr Field_Def Save = Switch_Bit(Option_Block, 1, 6, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Save")));
inline constexpr Field_Def Mdf =
    Bits(Option_Block, 1, 7, 0x01, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Channel Disp Way")),
         {Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "Frequncy", "channel display")),
          Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Name"))});
inline constexpr Field_Def Lamp = Bits(Option_Block, 2, 0, 0x03, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Back Light")),
                                {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Off")),
                                 Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "Key", "back light")),
                                 Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Cont"))});
inline constexpr Field_Def Pon_Pwd =
    Switch_Bit(Option_Block, 2, 3, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Radio Password")));
inline constexpr Field_Def Pon_Mode =
    Bits(Option_Block, 2, 4, 0x03, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "MsgMode")),
         {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Off")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "DC")),
          Opt_Text(QT_TRANSLATE_NOOP("frm_option", "MSG"))});
// Work mode: the bit is channel mode; only channel mode selects it whatever the bit says.
inline constexpr Field_Def Chann_Mode =
    Bits(Option_Block, 2, 6, 0x01, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Work Mode")),
         {Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "Frequncy", "work mode")),
          Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "Channel", "work mode"))},
         Shown_As::Stored);
inline constexpr Field_Def Beep = Switch_Bit(Option_Block, 2, 7, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Beep")));
inline constexpr Field_Def Tot =
    Numbers(Bits(Option_Block, 3, 0, 0xFF, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Time Out Timer[Min]")),
                 {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Off"))}),
            1, 7);
inline constexpr Field_Def Apo =
    Numbers(Bits(Option_Block, 4, 0, 0xFF, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "APO[Hour]")),
                 {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Off"))}),
            1, 15);
inline constexpr Field_Def Vox_Level =
    Numbers(Bits(Option_Block, 5, 0, 0xFF, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "VOV Gain Level"))), 1, 8);
inline constexpr Field_Def Vox_Delay =
    Numbers(Bits(Option_Block, 6, 0, 0xFF, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "VOX Delay Time[S]"))), 1, 4);
// Bit 7 of this byte is the model dialog's "Receive Enabled".
inline constexpr Field_Def Kl_Mode =
    Bits(Option_Block, 7, 0, 0x7F, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "KeyLock Mode")),
         {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Key&UPDN")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "PTTLock")),
          Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "Key", "key lock")),
          Opt_Text(QT_TRANSLATE_NOOP("frm_option", "ALL"))});
inline constexpr Field_Def Receive_Enabled =
    Switch_Bit(Option_Block, 7, 7, {"Form_type", QT_TRANSLATE_NOOP("Form_type", "Receive Enabled"), nullptr});
// Bit 0 of byte 10 is kept by no window: a write clears it.
inline constexpr Field_Def Reserved_10 = [] {
    Field_Def f = Switch_Bit(Option_Block, 10, 0, {});
    f.shown = Shown_As::Cleared;
    return f;
}();
inline constexpr Field_Def Only_Chann =
    Switch_Bit(Option_Block, 10, 3, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Only Channel Mode")));
// The number of the first fully used channel, derived by a write.
inline constexpr Field_Def First_Chann = Bits(Option_Block, 12, 0, 0xFF, {});

inline constexpr Field_Def Pon_Password =
    Bytes(PowerOn_Block, 0, 4, Field_Kind::Digits, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Password Pin")));
inline constexpr Field_Def Pon_Message =
    Bytes(PowerOn_Block, 4, Name_Len, Field_Kind::Name, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "PowerOn MSG")));

} // namespace Opt

namespace Vfo {
using namespace Field_Build;

inline constexpr Field_Def Rx = In_Block(Rec::Rx, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "RX Frequncy(MHZ)")));
inline constexpr Field_Def Offset =
    In_Block(Rec::Offset, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Offset Frequncy(MHZ) ")));
inline constexpr Field_Def Decode = In_Block(Rec::Decode, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Decode")));
inline constexpr Field_Def Encode = In_Block(Rec::Encode, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Encode")));
inline constexpr Field_Def Shift =
    In_Block(Rec::Shift, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Duplex")),
             {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Off")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Plus")),
              Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Minus"))});
inline constexpr Field_Def Step = In_Block(Rec::Step, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Step(KHZ)")),
                                    {Plain("5K"), Plain("6.25K"), Plain("10K"), Plain("12.5K"), Plain("25K"),
                                     Plain("37.5K"), Plain("50K"), Plain("100K")});
inline constexpr Field_Def Power =
    In_Block(Rec::Power, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "TX Power")),
             {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Low")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Mid")),
              Opt_Text(QT_TRANSLATE_NOOP("frm_option", "High"))});
inline constexpr Field_Def Wide = In_Block(
    Rec::Wide, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Wide / Narrow")),
    {Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Narrow")), Opt_Text(QT_TRANSLATE_NOOP("frm_option", "Wide"))});
inline constexpr Field_Def Tx_Stop = In_Block(Rec::Tx_Stop, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "TX Stop")));
inline constexpr Field_Def Vox = In_Block(Rec::Vox, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP3("frm_option", "VOX", "switch")));
inline constexpr Field_Def Bcl = In_Block(Rec::Bcl, Vfo_Block, Opt_Text(QT_TRANSLATE_NOOP("frm_option", "BCL")));

} // namespace Vfo

// Every field of the settings' blocks (the optional features, the frequency mode, the power-on block),
// in the table's order. A new setting is added here too: the write's normalization, the printed plan
// and verify find it here.
inline QList<const Field_Def *> Setting_Fields()
{
    return {&Opt::Sql,         &Opt::Scan,        &Opt::Menu,         &Opt::Roger,     &Opt::Vox_Rece_Stop,
            &Opt::Fm_Strx,     &Opt::Save,        &Opt::Mdf,          &Opt::Lamp,      &Opt::Pon_Pwd,
            &Opt::Pon_Mode,    &Opt::Chann_Mode,  &Opt::Beep,         &Opt::Tot,       &Opt::Apo,
            &Opt::Vox_Level,   &Opt::Vox_Delay,   &Opt::Kl_Mode,      &Opt::Receive_Enabled,
            &Opt::Reserved_10, &Opt::Only_Chann,  &Opt::First_Chann,  &Opt::Pon_Password,
            &Opt::Pon_Message, &Vfo::Rx,          &Vfo::Offset,       &Vfo::Decode,    &Vfo::Encode,
            &Vfo::Shift,       &Vfo::Step,        &Vfo::Power,        &Vfo::Wide,      &Vfo::Tx_Stop,
            &Vfo::Vox,         &Vfo::Bcl};
}

// ---- the broadcast presets ----

// Where preset p (0..24) is stored: one byte each, block 154 bytes 0..15, then block 155 bytes 0..8.
constexpr int Fm_Preset_Block(int preset)
{
    return Fm_Block + preset / Block_Bytes;
}
constexpr int Fm_Preset_Byte(int preset)
{
    return preset % Block_Bytes;
}

// ---- reading and writing a field ----

// The field's value in a record's or block's bytes (bytes[0] is the block's byte 0): the bits as
// stored (after the shift and the mask), not yet inverted.
constexpr int Field_Value(const quint8 *bytes, const Field_Def &f)
{
    return (bytes[f.byte] >> f.shift) & f.mask;
}
// Stores value into the field's bits; the other bits of the byte stay.
inline void Put_Field(quint8 *bytes, const Field_Def &f, int value)
{
    bytes[f.byte] = quint8((bytes[f.byte] & ~f.Stored_Mask()) | ((value & f.mask) << f.shift));
}
// A one-bit switch as ticked on screen (an inverted bit is on when clear).
constexpr bool Field_On(const quint8 *bytes, const Field_Def &f)
{
    return (Field_Value(bytes, f) != 0) != f.inverted;
}
inline void Put_Field_On(quint8 *bytes, const Field_Def &f, bool on)
{
    Put_Field(bytes, f, on != f.inverted ? 1 : 0);
}
// The list item a stored value shows: past the list's end, the last item.
int Field_Index(const quint8 *bytes, const Field_Def &f);

// The same on Radio_Data: a record field at the block given, a field of its own block at its block.
int Field_Value(int block, const Field_Def &f);
void Put_Field(int block, const Field_Def &f, int value);
bool Field_On(int block, const Field_Def &f);
void Put_Field_On(int block, const Field_Def &f, bool on);
int Field_Index(int block, const Field_Def &f);
// A field of its own block.
inline int Field_Value(const Field_Def &f)
{
    return Field_Value(f.block, f);
}

// The 16 bytes of block b of Radio_Data, and back.
using Record = std::array<quint8, Block_Bytes>;
Record Record_At(int block);
void Put_Record(int block, const Record &r);

// The field's label in the current language (trimmed), and its list items.
QString Field_Label(const Field_Def &f);
QStringList Field_Items(const Field_Def &f);
// The item shown for index, or the number itself when the list has no such item.
QString Field_Item(const Field_Def &f, int index);
QString Text_Of(const Text_Id &t);

// ---- the settings of the optional features window ----

const Field_Def &Field_Of(Setting s);
const Field_Def &Field_Of(Switch s);
const Field_Def &Field_Of(Chann_Switch s);

// Every field a write brings to what the windows show (Shown_As::Clamped or Cleared), in the settings'
// blocks.
QList<const Field_Def *> Shown_Settings();

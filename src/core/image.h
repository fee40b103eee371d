// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory image: block n holds the radio's memory at addresses n*16 .. n*16+15. 0xFF means "not set".
#include <QObject>
#include <QtGlobal>
#include <array>

constexpr int Image_Blocks = 256;   // blocks that carry data
constexpr int Block_Bytes = 16;     // bytes of a block that carry data
constexpr int Read_Blocks = 254;    // a read from the radio covers blocks 0..253
constexpr int Write_Blocks = 240;   // a write covers blocks 0..239
constexpr int Chann_Count = 128;

// Regions of the image.
constexpr int Vfo_Block = 0;          // frequency-mode record
constexpr int Range_Block = 153;      // band limits
constexpr int Fm_Block = 154;         // FM presets: 154 bytes 0..15, 155 bytes 0..8
constexpr int Fm_Count = 25;
constexpr int Name_Block = 160;       // names region 160..199, 5 codes per channel
constexpr int Name_Len = 5;
constexpr int Option_Block = 208;
constexpr int PowerOn_Block = 209;
constexpr int Map_Block = 210;        // used-channel bitmap
constexpr int Ident_Block = 212;
constexpr int Power_Block = 240;      // transmit power alignment

// Channel record byte numbers (channel n lives in block n).
constexpr int Ch_Rx = 0;
constexpr int Ch_Offset = 4;
constexpr int Ch_Decode = 8;
constexpr int Ch_Encode = 10;
constexpr int Ch_Power = 12;
constexpr int Ch_Flags = 13;

// Fills the image with the default image and recomputes Band_Low/Band_High from its range block.
void Init_Radio_Data();

// Byte of the names region at run offset i (0..639), i.e. channel n's name byte k is at (n-1)*5+k.
int Name_Byte(int offset);
void Set_Name_Byte(int offset, int value);

// ---------------------------------------------------------------------------------------------
// Replacing the image, and telling the windows
//
// Whatever brings a whole new image (a file opened, a completed read, an import, an undo) goes
// through Replace_Image(), so that the band limits always follow the image and every open editor
// drops what it showed of the old one. A window that changes part of the image in place calls
// Image_Changed() so that the other windows show the change at once.

// The data part of the image as plain bytes: block b byte i is at [b * Block_Bytes + i].
using Image_Data = std::array<quint8, Image_Blocks * Block_Bytes>;

// A copy of the data part of the current image (blocks 0..255, bytes 0..15).
Image_Data Current_Image();

// Replaces blocks 0..255, bytes 0..15, of the image with `image` (nothing else of Radio_Data is
// touched); to replace only some blocks, start from Current_Image(). Then:
// - Band_Low/Band_High := the limits of the new range block, as the model dialog computes them,
//   when they form a sane band (every digit 0..9, lower limit below upper). Otherwise the band in
//   force stays and the status bar says so once (panel 2); a sane band clears that panel.
// - Model_Index := the model whose band holds the new band (Model_From_Range). A sane band that fits
//   no model keeps the model, and the status bar says so once (panel 2).
// - The status bar's band panel (7) shows the band in force.
// - Image_Notifier() emits imageReplaced(), so every open editor closes or shows the new image.
// - Image_Notifier() emits stepTaken(step) last, so the change can be undone under that name.
// Returns true when the band was taken from the new image.
bool Replace_Image(const Image_Data &image, const QString &step = QString());

// The notifier the windows connect to. Signals are delivered at once (direct connections), on the
// user-interface thread, before the function that emits them returns.
class Image_Signals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The whole image was replaced (Replace_Image). An editor holding text of the old image must
    // close or show the new image; it must never commit what it showed before.
    void imageReplaced();
    // A window changed part of the image in place (Image_Changed). source is that window, which
    // already shows its change; the others redraw what they show of the image.
    void imageChanged(QObject *source);
    // Emitted after imageReplaced() or imageChanged(): the change is complete and step names it for
    // the Edit menu, translated and without the verb ("channel 5 receive frequency", "open file
    // radio.chann"). An empty step names nothing (an undo or redo restoring an image of its own).
    void stepTaken(const QString &step);
    // The image now matches a file or the radio (opened, saved, read, written): changes made from
    // here on are the unsaved ones.
    void imageStored();
};

Image_Signals *Image_Notifier();

// Emits imageChanged(source), then stepTaken(step).
void Image_Changed(QObject *source, const QString &step = QString());

// Emits imageStored(): called once the image has been opened from or saved to a channel file, read
// from or written to the radio.
void Image_Stored();

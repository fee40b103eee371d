// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image as plain bytes, and what differs between two images in words a user understands:
// "Channel 5: receive frequency, name" rather than block and byte numbers. Used to report what a
// verify read found and what a backup holds.
#include "image.h"

#include <QByteArray>
#include <QStringList>

constexpr int Image_Size = Image_Blocks * Block_Bytes;   // 4096 bytes: blocks 0..255

// Blocks 0..255 of Radio_Data as 4096 bytes, block by block.
QByteArray Image_Snapshot();

// One line per part of the radio whose bytes differ between expected and actual, looking at blocks
// 0 .. blocks-1 only, in address order; channels are reported once each with every field that
// differs. Both arrays hold at least blocks x 16 bytes. Empty when they agree.
QStringList Describe_Differences(const QByteArray &expected, const QByteArray &actual, int blocks);

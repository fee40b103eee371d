// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's image as the command line fills it: from a channel file or from bytes, and made
// ready to send by the preparation every write of the program runs.
#include <QByteArray>
#include <QString>

// The bytes (a whole image) into the program's image; the band follows the image's range block.
void Cli_Load_Image(const QByteArray &image);
// A channel file into the image, as the program's File > Open would put it there. False when the file
// cannot be read (said on standard error).
bool Cli_Load_File(const QString &path);
// Whether the image loaded from path is programmed for the model of row (0 UHF, 1 VHF); if not,
// says so.
bool Cli_Is_Model(const QString &path, int row);

// What the checks' verdict means to the caller of Cli_Prepared.
enum class Cli_Checks {
    Refuse,   // a write: a failed check says why and nothing is sent
    Ignore,   // a verify: what a write of the image leaves, whatever the checks find; nothing said
};

// The image in memory as a write sends it, prepared by the windows' own preparation (Prepare_Write):
// the shown values normalized (the settings only when settings is true), the first channel, the
// identification and the bitmap derived, then the band checks. Empty when a check refuses it.
QByteArray Cli_Prepared(bool settings, Cli_Checks checks);

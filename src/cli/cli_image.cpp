// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_image.h"

#include "cli_out.h"
#include "cli_text.h"
#include "core/checks.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/models.h"
#include "core/prompt.h"
#include "formats/chann_file.h"

#include <QDir>

void Cli_Load_Image(const QByteArray &image)
{
    for (int i = 0; i < Image_Size; ++i)
        Radio_Data[i / Block_Bytes][i % Block_Bytes] = Integer(quint8(image.at(i)));
    Recompute_Band();
}

bool Cli_Load_File(const QString &path)
{
    QByteArray image;
    const QString why = Load_Chann_File(path, image);
    if (!why.isEmpty()) {
        Cli_Err(why);
        return false;
    }
    Cli_Load_Image(image);
    return true;
}

bool Cli_Is_Model(const QString &path, int row)
{
    if (int(Band_Low) == Band_Table[row][0] && int(Band_High) == Band_Table[row][1])
        return true;
    Cli_Err(Cli::tr("%1 is programmed for %2 to %3 MHz, not for the %4 model (%5 to %6 MHz).")
                .arg(QDir::toNativeSeparators(path))
                .arg(int(Band_Low))
                .arg(int(Band_High))
                .arg(Model_List[row].trimmed())
                .arg(Band_Table[row][0])
                .arg(Band_Table[row][1]));
    return false;
}

QByteArray Cli_Prepared(bool settings, Cli_Checks checks)
{
    // A verify compares the radio with what a write of the file leaves there, and whether the file
    // would pass the checks is no concern of it: their message is not said.
    const bool quiet = checks == Cli_Checks::Ignore;
    const Prompt_Handler said = quiet ? Set_Prompt_Handler([](const Prompt_Message &) {}) : Prompt_Handler();
    const bool passed = Prepare_Write(settings);
    if (quiet)
        Set_Prompt_Handler(said);
    return passed || quiet ? Image_Snapshot() : QByteArray();
}

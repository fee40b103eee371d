// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli write`: a channel file into the radio, after the checks the program makes before
// writing; with --repeat one radio after another (cli_batch.cpp), with --backup or --channels-only
// after a read of the radio (cli_before.cpp).
#include "cli_command.h"
#include "cli_exit.h"
#include "cli_image.h"
#include "cli_out.h"
#include "cli_text.h"
#include "core/image_compare.h"

int Cli_Run_Write(const Cli_Call &call)
{
    if (call.Is_Set(Cli_Opt::Backup) && call.Is_Set(Cli_Opt::No_Backup))
        return Cli_Usage(Cli::tr("--backup and --no-backup cannot go together."));
    Cli_Settings s = call.job;
    s.start_up = Image_Snapshot();
    s.file = call.file;
    if (!Cli_Load_File(s.file))
        return Exit_Bad_File;
    if (call.model >= 0) {
        if (!Cli_Is_Model(s.file, call.model))
            return Exit_Bad_File;
        s.band_named = true;
    }
    s.image = Cli_Prepared(true, Cli_Checks::Refuse);
    if (s.image.isEmpty())
        return Exit_Bad_File;
    s.verify = call.Is_Set(Cli_Opt::Verify);
    s.repeat = call.Is_Set(Cli_Opt::Repeat);
    // A batch overwrites radio after radio, each with programming of its own that nobody may have
    // kept: each is backed up unless the user says otherwise. One write is the user's radio, read
    // before or not, as the user chooses.
    s.backup = call.Is_Set(Cli_Opt::Backup) || (s.repeat && !call.Is_Set(Cli_Opt::No_Backup));
    s.channels_only = call.Is_Set(Cli_Opt::Channels_Only);
    return Cli_Jobs(Cli_Jobs::Write, s).Run(call.ports);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli verify`: the radio read and compared with a channel file.
#include "cli_command.h"
#include "cli_exit.h"
#include "cli_image.h"

int Cli_Run_Verify(const Cli_Call &call)
{
    Cli_Settings s = call.job;
    s.file = call.file;
    if (!Cli_Load_File(s.file))
        return Exit_Bad_File;
    // The radio holds the file as a write leaves it: with the values as the windows show them and
    // the fields a write derives.
    s.image = Cli_Prepared(true, Cli_Checks::Ignore);
    return Cli_Jobs(Cli_Jobs::Verify, s).Run(call.ports);
}

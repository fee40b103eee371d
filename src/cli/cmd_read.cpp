// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli read`: the radio, or several at once, into channel files.
#include "cli_command.h"
#include "cli_out.h"
#include "cli_text.h"
#include "core/image_compare.h"

int Cli_Run_Read(const Cli_Call &call)
{
    if (!call.Is_Set(Cli_Opt::Output))
        return Cli_Usage(Cli::tr("read needs -o FILE.chann."));
    Cli_Settings s = call.job;
    s.output = call.Value(Cli_Opt::Output);
    // The blocks a read does not cover are the start-up image's.
    s.image = Image_Snapshot();
    return Cli_Jobs(Cli_Jobs::Read, s).Run(call.ports);
}

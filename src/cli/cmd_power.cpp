// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli power`: the transmit power alignment shown, or set (the job is cli_power.cpp).
#include "cli_command.h"
#include "cli_exit.h"
#include "cli_out.h"
#include "cli_text.h"
#include "core/image.h"
#include "formats/chann_file.h"

// Each of --low, --mid and --high given replaces one level of the job's settings, and the updated
// settings go to a power job on the call's ports.
int Cli_Run_Power(const Cli_Call &call)
{
    Cli_Settings s = call.job;
    // Level k of s.power follows this order: --low sets s.power[0], --mid s.power[1], --high
    // s.power[2].
    const Cli_Opt levels[3] = {Cli_Opt::Low, Cli_Opt::Mid, Cli_Opt::High};
    for (int k = 0; k < 3; ++k) {
        if (!call.Is_Set(levels[k]))
            continue;
        bool ok = false;
        const int v = call.Value(levels[k]).toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return Cli_Usage(Cli::tr("--%1 takes a number from 0 to 255.").arg(call.Option(levels[k]).names().constFirst()));
        s.power[k] = v;
    }
    if (call.Is_Set(Cli_Opt::Base)) {
        // A level still below 0 counts as not given, so --base is refused unless at least one
        // level was set above.
        if (s.power[0] < 0 && s.power[1] < 0 && s.power[2] < 0)
            return Cli_Usage(Cli::tr("power takes --base only with --low, --mid or --high."));
        QByteArray image;
        const QString why = Load_Chann_File(call.Value(Cli_Opt::Base), image);
        if (!why.isEmpty()) {
            Cli_Err(why);
            return Exit_Bad_File;
        }
        // Only the power block is taken from the base file, the Block_Bytes bytes starting at
        // Power_Block * Block_Bytes.
        s.power_block = image.mid(Power_Block * Block_Bytes, Block_Bytes);
    }
    return Cli_Jobs(Cli_Jobs::Power, s).Run(call.ports);
}

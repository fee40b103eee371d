// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli ports`: COM1..COM8 with the device each stands for, and the serial devices present.
#include "cli_command.h"
#include "cli_exit.h"

#include <cstdio>

int Cli_Run_Ports(const Cli_Call &)
{
    std::fprintf(stdout, "%s", qPrintable(Cli_Port_Listing()));
    return Exit_Done;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exit codes of radioprog-cli, the same for every subcommand, so a script can tell what went wrong.
enum Cli_Exit : int {
    Exit_Done = 0,          // everything asked for was done
    Exit_Usage = 1,         // the command line itself is wrong
    Exit_Port = 2,          // the port cannot be opened
    Exit_No_Answer = 3,     // the radio does not answer, or identifies as something else
    Exit_Midway = 4,        // the transfer started and failed before the end
    Exit_Bad_File = 5,      // a file cannot be read or written, or fails the checks before writing
    Exit_Differs = 6,       // verify found differences
    Exit_Interrupted = 130  // Ctrl+C or SIGTERM
};

// Of several results (one per port), the one a script must see: any failure beats success, and
// the larger code is the more specific one.
inline int Worst_Exit(int a, int b)
{
    return a > b ? a : b;
}

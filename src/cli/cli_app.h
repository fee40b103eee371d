// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: Run parses the arguments, looks the command up in the command table
// (cli_command.h) and runs it. Every command returns its exit code (cli_exit.h); messages go to
// standard error, results to standard output.
#include <QStringList>

class Cli_App
{
public:
    int Run(const QStringList &arguments);
};

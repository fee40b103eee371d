// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's subcommands. Each one returns its exit code (cli_exit.h); messages go to
// standard error, results to standard output.
#include <QStringList>

class Cli_App
{
public:
    int Run(const QStringList &arguments);
};

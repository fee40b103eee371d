// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help of the command line: the list of commands for `radioprog-cli --help`, and the help of one
// command for `radioprog-cli COMMAND --help`.
#include <QCommandLineOption>
#include <QList>
#include <QString>

struct Cli_Command;

// Every command with its synopsis, the port rule and the exit codes.
QString Cli_Commands_Help();
// One command's synopsis, what it does, and the options that apply to it; options holds every option,
// by Cli_Opt.
QString Cli_Command_Help(const Cli_Command &command, const QList<QCommandLineOption> &options);

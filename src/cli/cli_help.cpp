// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_help.h"

#include "cli_command.h"
#include "cli_text.h"

#include <QCommandLineParser>

// This is one fixed string, translated as a whole, and nothing derives it from the command table
// or from Cli_Exit. The listed codes 0 to 6 and 130 match cli_exit.h, so a change to either has to
// be repeated here by hand.
QString Cli_Commands_Help()
{
    return Cli::tr("Commands:\n"
              "  ports                          list COM1..COM8 and the serial devices present\n"
              "  read -o FILE.chann             read the radio into a channel file\n"
              "  write FILE.chann [--verify] [--repeat] [--model uhf|vhf]\n"
              "        [--backup | --no-backup] [--channels-only]\n"
              "                                 write a channel file into the radio\n"
              "  verify FILE.chann              compare the radio with a channel file\n"
              "  power [--low N] [--mid N] [--high N] [--base FILE.chann]\n"
              "                                 show or set the transmit power alignment\n"
              "  export-csv FILE.chann -o FILE.csv [--format ours|interchange]\n"
              "                                 the channels of a channel file as a CSV list\n"
              "  import-csv FILE.csv|- -o FILE.chann [--base FILE.chann | --model uhf|vhf] [--skip-bad]\n"
              "             [--first-location 0|1]\n"
              "                                 a CSV list into a channel file\n"
              "\n"
              "--port takes COM1..COM8 or a device path; read and write take it more than once\n"
              "to work on several radios at the same time.\n"
              "\n"
              "Exit codes: 0 done; 1 usage; 2 port cannot be opened; 3 radio does not answer or\n"
              "identifies wrongly; 4 transfer failed midway; 5 file unreadable or fails the checks\n"
              "before writing; 6 verify found differences; 130 interrupted.");
}

// A throwaway parser is built on each call, holding only this command's options, so the toolkit
// lays out just those lines.
QString Cli_Command_Help(const Cli_Command &command, const QList<QCommandLineOption> &options)
{
    // The toolkit's parser lays out the options; the first line, its generic usage, gives way to the
    // command's own.
    QCommandLineParser p;
    p.setApplicationDescription(Cli::tr(command.description));
    // addHelpOption adds --help, which is why Cli_Command_Help leaves it out of the option lists
    // in the command table.
    p.addHelpOption();
    // Walking Cli_Opt from 0 up to Count lists the options in enum order. --lang is always shown,
    // and --quiet is shown only for commands that take --port.
    for (int o = 0; o < int(Cli_Opt::Count); ++o) {
        // --quiet is taken by every command, but quietens only a transfer's progress.
        const bool shown = o == int(Cli_Opt::Lang) || command.Takes(Cli_Opt(o))
                           || (o == int(Cli_Opt::Quiet) && command.Takes(Cli_Opt::Port));
        if (shown)
            p.addOption(options.at(o));
    }
    // The first line of helpText is the toolkit's generic usage line, built from the application
    // name rather than the command.
    QString text = p.helpText();
    const qsizetype first_end = text.indexOf(QLatin1Char('\n'));
    // Everything through the first newline is removed. If the text has no newline, all of it is
    // removed, leaving only the lines added below.
    text.remove(0, first_end < 0 ? text.size() : first_end + 1);
    // The result starts with "Usage: " and the command's own synopsis, and ends with a pointer to
    // the top-level --help for the command list and exit codes.
    return Cli::tr("Usage: %1").arg(QLatin1String(command.synopsis)) + QLatin1Char('\n') + text
           + QLatin1Char('\n') + Cli::tr("The commands and exit codes: radioprog-cli --help") + QLatin1Char('\n');
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of radioprog-cli as one table: each command's name, the first lines of its help, the
// options that apply to it and the function that runs it. Cli_App::Run parses the command line once,
// looks the command up here, refuses the options of other commands and calls the command's function;
// each cmd_*.cpp holds one command.
#include "cli_jobs.h"
#include "cli_ports.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

// The options of the commands (cli_options.cpp), in the order a command's help lists them and the
// command line is checked for one that does not apply. --quiet and --lang, every command's, come last.
enum class Cli_Opt {
    Output, Format, Base, Skip_Bad, First_Location, Model, Verify, Repeat, Backup, No_Backup, Channels_Only,
    Log, Low, Mid, High, Port, Quiet, Lang,
    Count
};

// Every option, indexed by Cli_Opt, with its text in the language chosen.
QList<QCommandLineOption> Cli_Option_List();

// What a command's function gets: the command line as parsed, with what every command reads of it
// already checked.
struct Cli_Call
{
    Cli_Call(const QCommandLineParser &p, const QList<QCommandLineOption> &o, const QString &name)
        : parser(p), options(o), command(name)
    {
    }

    const QCommandLineParser &parser;
    const QList<QCommandLineOption> &options;   // by Cli_Opt
    QString command;
    QString file;        // the second argument: the channel file or the CSV list (empty: none)
    int model = -1;      // --model: 0 UHF, 1 VHF, -1 not given
    // The commands that talk to a radio: the ports named by --port (COM1 when none), and what every
    // one of their jobs takes (the log, the progress display).
    QList<Cli_Port> ports;
    Cli_Settings job;

    bool Is_Set(Cli_Opt o) const { return parser.isSet(options.at(int(o))); }
    QString Value(Cli_Opt o) const { return parser.value(options.at(int(o))); }
    QStringList Values(Cli_Opt o) const { return parser.values(options.at(int(o))); }
    const QCommandLineOption &Option(Cli_Opt o) const { return options.at(int(o)); }
};

struct Cli_Command
{
    const char *name;
    const char *synopsis;    // the first line of its help, after "Usage: "
    const char *description; // what it does, the first paragraph of its help (untranslated, context Cli)
    // The options that apply to it, in Cli_Opt order, besides --quiet, --lang and --help. With
    // --port it talks to a radio, and its help lists --quiet too.
    QList<Cli_Opt> options;
    bool takes_file;         // a second argument: the channel file or the CSV list
    bool several_ports;      // --port more than once
    int (*run)(const Cli_Call &call);   // its exit code (cli_exit.h)

    bool Takes(Cli_Opt o) const { return options.contains(o); }
};

// The command of that name, or null.
const Cli_Command *Cli_Find_Command(const QString &name);

// The functions of the commands, one file each (cmd_*.cpp).
int Cli_Run_Ports(const Cli_Call &call);
int Cli_Run_Read(const Cli_Call &call);
int Cli_Run_Write(const Cli_Call &call);
int Cli_Run_Verify(const Cli_Call &call);
int Cli_Run_Power(const Cli_Call &call);
int Cli_Run_Export_Csv(const Cli_Call &call);
int Cli_Run_Import_Csv(const Cli_Call &call);

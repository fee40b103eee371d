// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_app.h"

#include "cli_command.h"
#include "cli_exit.h"
#include "cli_help.h"
#include "cli_out.h"
#include "cli_text.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/prompt.h"
#include "core/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace {

// The language: --lang when given, else the system's (Chinese for any zh locale).
bool Choose_Language(const QString &lang)
{
    if (!lang.isEmpty() && lang != QLatin1String("en") && lang != QLatin1String("zh"))
        return false;
    const bool chinese = lang.isEmpty() ? QLocale::system().name().startsWith(QLatin1String("zh"))
                                        : lang == QLatin1String("zh");
    Lang_Flag = chinese ? True_Flag : False_Flag;
    Install_Language();
    return true;
}

// --lang as the parser will read it, found before the parser's texts are made so that the help
// speaks it too.
QString Lang_Argument(const QStringList &arguments)
{
    QString chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang") && i + 1 < arguments.size())
            chosen = arguments.at(++i);
        else if (a.startsWith(QLatin1String("--lang=")))
            chosen = a.mid(7);
    }
    return chosen;
}

// The parser of every command's options, laid out for the help of all commands (after --help and
// --version).
void Set_Up(QCommandLineParser &p, const QList<QCommandLineOption> &options)
{
    p.setApplicationDescription(Cli::tr("Reads, writes and verifies two-way radios over their programming "
                                        "cable.") + QStringLiteral("\n\n") + Cli_Commands_Help());
    using O = Cli_Opt;
    for (O o : {O::Port, O::Output, O::Model, O::Verify, O::Repeat, O::Backup, O::No_Backup, O::Channels_Only, O::Log,
                O::Low, O::Mid, O::High, O::Format, O::Base, O::Skip_Bad, O::First_Location, O::Lang, O::Quiet})
        p.addOption(options.at(int(o)));
    p.addPositionalArgument(Cli::tr("command", "the name of the first argument in the usage line"),
                            Cli::tr("ports, read, write, verify, power, export-csv or import-csv."));
    p.addPositionalArgument(Cli::tr("file", "the name of the second argument in the usage line"),
                            Cli::tr("The channel file (write, verify, export-csv) or CSV list (import-csv; - "
                                    "reads standard input)."),
                            Cli::tr("[FILE]", "the second argument as the usage line shows it"));
}

// What the command line says beyond the command's name, read into call and checked as every command
// needs it: no option of another command, its file, --model, and the ports and job settings of a
// command that talks to a radio. -1 when the command may run, else the exit code.
int Read_Call(const Cli_Command &command, const QStringList &args, Cli_Call &call)
{
    // Options that mean nothing to a command are refused rather than silently ignored, and left out
    // of its help. --quiet and --lang, last of all, every command takes.
    for (int o = 0; o < int(Cli_Opt::Quiet); ++o)
        if (call.Is_Set(Cli_Opt(o)) && !command.Takes(Cli_Opt(o)))
            return Cli_Usage(Cli::tr("--%1 does not apply to %2.").arg(call.options.at(o).names().constLast(), call.command));
    if (args.size() > (command.takes_file ? 2 : 1))
        return Cli_Usage(Cli::tr("Too many arguments."));
    if (command.takes_file && args.size() < 2)
        return Cli_Usage(Cli::tr("%1 needs a channel file.").arg(call.command));
    call.file = args.value(1);
    if (call.Is_Set(Cli_Opt::Model)) {
        const QString m = call.Value(Cli_Opt::Model).toLower();
        if (m != QLatin1String("uhf") && m != QLatin1String("vhf"))
            return Cli_Usage(Cli::tr("--model takes uhf or vhf."));
        call.model = m == QLatin1String("vhf") ? 1 : 0;
    }
    if (!command.Takes(Cli_Opt::Port))
        return -1;
    call.ports = Cli_Ports(call.Values(Cli_Opt::Port));
    if (call.ports.size() > 1 && !command.several_ports)
        return Cli_Usage(Cli::tr("%1 works on one port at a time.").arg(call.command));
    call.job.log = call.Value(Cli_Opt::Log);
    call.job.progress = call.Is_Set(Cli_Opt::Quiet) ? Cli_Progress::Quiet : Cli_Progress::Mode_For(stderr);
    // Messages of the core (the checks before writing) go to standard error.
    Set_Prompt_Handler([](const Prompt_Message &m) {
        Cli_Err(m.text.trimmed());
        if (!m.detail.isEmpty())
            Cli_Err(m.detail);
    });
    return -1;
}

} // namespace

int Cli_App::Run(const QStringList &arguments)
{
    Init_Globals();
    const bool lang_known = Choose_Language(Lang_Argument(arguments));

    const QList<QCommandLineOption> options = Cli_Option_List();
    QCommandLineParser p;
    const QCommandLineOption help = p.addHelpOption();
    const QCommandLineOption version = p.addVersionOption();
    Set_Up(p, options);

    const bool parsed = p.parse(arguments);
    if (!lang_known || !Choose_Language(p.value(options.at(int(Cli_Opt::Lang))))) {
        Cli_Err(Cli::tr("--lang takes en or zh."));
        return Exit_Usage;
    }
    if (!parsed)
        return Cli_Usage(p.errorText());
    const QStringList args = p.positionalArguments();
    const Cli_Command *command = Cli_Find_Command(args.value(0));
    if (p.isSet(help)) {
        // "radioprog-cli read --help": the help of that command alone.
        std::fprintf(stdout, "%s", qPrintable(command ? Cli_Command_Help(*command, options) : p.helpText()));
        return Exit_Done;
    }
    if (p.isSet(version)) {
        std::fprintf(stdout, "radioprog-cli %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return Exit_Done;
    }
    if (args.value(0).isEmpty())
        return Cli_Usage(Cli::tr("Say what to do: ports, read, write, verify, power, export-csv or import-csv."));
    if (!command)
        return Cli_Usage(Cli::tr("Unknown command \"%1\".").arg(args.value(0)));

    Cli_Call call(p, options, args.value(0));
    const int refused = Read_Call(*command, args, call);
    return refused >= 0 ? refused : command->run(call);
}

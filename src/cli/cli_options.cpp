// SPDX-License-Identifier: GPL-3.0-or-later
// The options of radioprog-cli with their texts. The commands each applies to are the command table's
// (cli_command.cpp); the texts name them for the help of all commands together.
#include "cli_command.h"
#include "cli_text.h"

namespace {

// Builds the option for one Cli_Opt: its names, its help text and, for an option that takes a
// value, the value's name shown in the help. An option built without a value name is a flag that
// is either set or not.
QCommandLineOption Option(Cli_Opt o)
{
    switch (o) {
    case Cli_Opt::Output:
        // The short and the long name are one option, so -o FILE and --output FILE are read alike.
        return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                  Cli::tr("File to write (read, export-csv, import-csv); - writes to standard output (export-csv, "
                                          "import-csv)."),
                                  QStringLiteral("FILE"));
    case Cli_Opt::Format:
        return QCommandLineOption(QStringLiteral("format"),
                                  Cli::tr("Columns of the CSV list: ours (default) or interchange (export-csv)."),
                                  QStringLiteral("ours|interchange"));
    // One option serves two commands, so its text describes what the file means to each of them.
    case Cli_Opt::Base:
        return QCommandLineOption(QStringLiteral("base"),
                                  Cli::tr("Channel file to start from. import-csv: the list is written into "
                                          "it and only the listed channels change (default the program's "
                                          "start-up image). power: block 240 comes from it instead of "
                                          "being read from the radio."),
                                  QStringLiteral("FILE"));
    case Cli_Opt::Skip_Bad:
        return QCommandLineOption(QStringLiteral("skip-bad"),
                                  Cli::tr("Leave out refused rows instead of writing nothing; with the others written "
                                          "the exit code is 0 (import-csv)."));
    // The value is restricted to 0 or 1 only by the text shown in the help.
    case Cli_Opt::First_Location:
        return QCommandLineOption(
            QStringLiteral("first-location"),
            Cli::tr("The Location of channel 1 in an interchange list (import-csv). Without it a list counts "
                    "from 0 only when its lowest Location is 0 and all of it fits channels 1..128 moved up "
                    "by one."),
            QStringLiteral("0|1"));
    case Cli_Opt::Model:
        return QCommandLineOption(QStringLiteral("model"),
                                  Cli::tr("write: refuse a file whose band is not this model's. import-csv: the band of "
                                          "the channel file made without --base; with --base, refuse a base "
                                          "of another band."),
                                  QStringLiteral("uhf|vhf"));
    case Cli_Opt::Verify:
        return QCommandLineOption(QStringLiteral("verify"), Cli::tr("Read the radio back after writing."));
    case Cli_Opt::Repeat:
        return QCommandLineOption(QStringLiteral("repeat"),
                                  Cli::tr("Write one radio after another until interrupted (write)."));
    // Backup and No_Backup are separate flags; per their texts, --repeat turns the backup on
    // unless --no-backup is given.
    case Cli_Opt::Backup:
        return QCommandLineOption(QStringLiteral("backup"),
                                  Cli::tr("Read the radio first and keep its memory as a backup (named by date, time "
                                          "and port) before writing (write; on by default with --repeat)."));
    case Cli_Opt::No_Backup:
        return QCommandLineOption(QStringLiteral("no-backup"),
                                  Cli::tr("Keep no backup before writing (write; turns off the backup of --repeat)."));
    case Cli_Opt::Channels_Only:
        return QCommandLineOption(QStringLiteral("channels-only"),
                                  Cli::tr("Write only the file's channels and their names; every other "
                                          "setting stays the radio's own (write)."));
    case Cli_Opt::Log:
        return QCommandLineOption(QStringLiteral("log"),
                                  Cli::tr("Add a line with the time to FILE for each radio's events: started, retries, "
                                          "backup, written, verified, failed (read, write, verify)."),
                                  QStringLiteral("FILE"));
    // Low, Mid and High each take a value named N, one per power level.
    case Cli_Opt::Low:
        return QCommandLineOption(QStringLiteral("low"), Cli::tr("Low power value 0..255 (power)."), QStringLiteral("N"));
    case Cli_Opt::Mid:
        return QCommandLineOption(QStringLiteral("mid"), Cli::tr("Mid power value 0..255 (power)."), QStringLiteral("N"));
    case Cli_Opt::High:
        return QCommandLineOption(QStringLiteral("high"), Cli::tr("High power value 0..255 (power)."), QStringLiteral("N"));
    // The text names COM1 as the port used when -p is absent.
    case Cli_Opt::Port:
        return QCommandLineOption({QStringLiteral("p"), QStringLiteral("port")},
                                  Cli::tr("Serial port: COM1..COM8 or a device path (default COM1)."),
                                  QStringLiteral("P"));
    case Cli_Opt::Quiet:
        return QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")}, Cli::tr("No progress display."));
    // Lang and Count break out of the switch and share the return below it.
    case Cli_Opt::Lang:
    case Cli_Opt::Count:
        break;
    }
    // Reached for Lang, giving --lang with the value en or zh. Reached for Count too, which the
    // list below never asks for.
    return QCommandLineOption(QStringLiteral("lang"), Cli::tr("Language of the messages: en or zh."),
                              QStringLiteral("en|zh"));
}

} // namespace

// Builds the list in the enum's order, from 0 up to but not including Count. The position of each
// option therefore equals int(Cli_Opt), which is how Cli_Command_Help finds an option by Cli_Opt.
// Inserting an enumerator shifts every later index with it.
QList<QCommandLineOption> Cli_Option_List()
{
    QList<QCommandLineOption> options;
    // Count is the number of options, not an option; the strict < keeps it out of the list.
    for (int o = 0; o < int(Cli_Opt::Count); ++o)
        options.append(Option(Cli_Opt(o)));
    return options;
}

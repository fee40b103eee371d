// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_command.h"

#include <QtGlobal>

namespace {

using O = Cli_Opt;

// The table is a function-local static, so it is built once on the first call and shared by every
// later call. Each entry holds, in order: the name, the synopsis, the untranslated description,
// the options in Cli_Opt order, whether it takes a file, whether it takes several --port options,
// and its run function.
const QList<Cli_Command> &Commands()
{
    // The descriptions are marked with QT_TRANSLATE_NOOP under the context "Cli", so they stay
    // untranslated here; Cli_Command_Help passes them to Cli::tr when it shows help. Of these
    // entries, only read and write set several_ports. Only write, verify, export-csv and
    // import-csv take a file.
    static const QList<Cli_Command> table = {
        {"ports", "radioprog-cli ports",
         QT_TRANSLATE_NOOP("Cli", "Lists COM1..COM8 with the device each stands for, and the serial devices present."),
         {}, false, false, Cli_Run_Ports},
        {"read", "radioprog-cli read -o FILE.chann [--port P]... [--log FILE] [--quiet]",
         QT_TRANSLATE_NOOP("Cli", "Reads the radio into a channel file. With several --port options it reads those radios "
                                  "at the same time, each into a file named after its port (radio-COM1.chann, ...). Every "
                                  "read is also kept as a backup."),
         {O::Output, O::Log, O::Port}, false, true, Cli_Run_Read},
        {"write",
         "radioprog-cli write FILE.chann [--port P]... [--verify] [--repeat] [--model uhf|vhf]\n"
         "                         [--backup | --no-backup] [--channels-only] [--log FILE] [--quiet]",
         QT_TRANSLATE_NOOP("Cli", "Writes a channel file into the radio, after the checks the program makes before "
                                  "writing."),
         {O::Model, O::Verify, O::Repeat, O::Backup, O::No_Backup, O::Channels_Only, O::Log, O::Port}, true, true,
         Cli_Run_Write},
        {"verify", "radioprog-cli verify FILE.chann [--port P] [--log FILE] [--quiet]",
         QT_TRANSLATE_NOOP("Cli", "Reads the radio and compares it with a channel file, naming every channel and setting "
                                  "that differs."),
         {O::Log, O::Port}, true, false, Cli_Run_Verify},
        {"power", "radioprog-cli power [--port P] [--low N] [--mid N] [--high N] [--base FILE.chann]",
         QT_TRANSLATE_NOOP("Cli", "Shows the transmit power alignment the radio reports, and sends it nothing. With "
                                  "--low, --mid or --high it sets those levels and keeps the rest of block 240."),
         {O::Base, O::Low, O::Mid, O::High, O::Port}, false, false, Cli_Run_Power},
        {"export-csv", "radioprog-cli export-csv FILE.chann -o FILE.csv|- [--format ours|interchange]",
         QT_TRANSLATE_NOOP("Cli", "Writes the used channels of a channel file as a CSV list."),
         {O::Output, O::Format}, true, false, Cli_Run_Export_Csv},
        {"import-csv",
         "radioprog-cli import-csv FILE.csv|- -o FILE.chann|- [--base FILE.chann | --model uhf|vhf]\n"
         "                         [--skip-bad] [--first-location 0|1]",
         QT_TRANSLATE_NOOP("Cli", "Checks every row of a CSV list and writes its channels into a channel file."),
         {O::Output, O::Base, O::Skip_Bad, O::First_Location, O::Model}, true, false, Cli_Run_Import_Csv},
    };
    // A reference to the static is returned, so the pointers that Cli_Find_Command hands out stay
    // valid for the rest of the program.
    return table;
}

} // namespace

const Cli_Command *Cli_Find_Command(const QString &name)
{
    // This is a linear scan with an exact, case-sensitive comparison against each entry's Latin-1
    // name: "write" finds the third entry, while "Write" or "wr" finds none.
    for (const Cli_Command &c : Commands())
        if (name == QLatin1String(c.name))
            return &c;
    // An unknown name gives null, and the caller has to check for it before using the result.
    return nullptr;
}

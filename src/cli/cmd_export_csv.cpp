// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli export-csv`: the used channels of a channel file as a CSV list.
#include "cli_command.h"
#include "cli_exit.h"
#include "cli_image.h"
#include "cli_out.h"
#include "cli_text.h"
#include "formats/csv_format.h"

#include <QDir>

namespace {

// The file is loaded first, and a failed load gives Exit_Bad_File. count comes from the list built
// here for "-", or from Write_Csv_File for a file, so the result line names what was written.
int Export_Csv(const QString &in, const QString &out, Csv_Format format)
{
    if (!Cli_Load_File(in))
        return Exit_Bad_File;
    QStringList notes;
    int count = 0;
    // "-" sends the list, comma-separated, as UTF-8 on standard output. A short write gives
    // Exit_Bad_File before any note is said.
    if (out == QLatin1String("-")) {
        const QList<Csv_Channel> channels = Csv_Used_Channels();
        count = int(channels.size());
        if (!Cli_To_Stdout(Format_Csv(channels, format, QLatin1Char(','), &notes).toUtf8()))
            return Exit_Bad_File;
    } else {
        const QString why = Write_Csv_File(out, format, &notes, &count);
        if (!why.isEmpty()) {
            Cli_Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
            return Exit_Bad_File;
        }
    }
    // What the columns could not hold is said, so nothing is lost unnoticed.
    for (const QString &n : std::as_const(notes))
        Cli_Err(n);
    Cli_Result(Cli::tr("%n channel(s) written to %1", nullptr, count).arg(Cli_Output_Name(out)), out);
    return Exit_Done;
}

} // namespace

// -o is checked before --format. An empty --format means ours; any value other than ours or
// interchange is a usage error, so "Ours" is refused.
int Cli_Run_Export_Csv(const Cli_Call &call)
{
    if (!Cli_Output_Taken(call))
        return Exit_Usage;
    const QString f = call.Value(Cli_Opt::Format);
    if (!f.isEmpty() && f != QLatin1String("ours") && f != QLatin1String("interchange"))
        return Cli_Usage(Cli::tr("--format takes ours or interchange."));
    return Export_Csv(call.file, call.Value(Cli_Opt::Output),
                      f == QLatin1String("interchange") ? Csv_Format::Interchange : Csv_Format::Ours);
}

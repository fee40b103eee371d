// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli import-csv`: a CSV list into a channel file, the base image with the listed channels
// written into it.
#include "cli_command.h"
#include "cli_exit.h"
#include "cli_image.h"
#include "cli_out.h"
#include "cli_text.h"
#include "core/globals.h"
#include "core/image_compare.h"
#include "core/models.h"
#include "formats/chann_file.h"
#include "formats/csv_fields.h"
#include "formats/csv_format.h"

#include <QDir>
#include <QFile>

using Csv_Fields::Escaped;

namespace {

// The list from the file in, or from standard input for "-": as another program's "-o -" makes
// it, through a pipe. False when standard input cannot be read (said).
bool Read_List(const QString &in, const Csv_Options &options, Csv_Import *list)
{
    if (in != QLatin1String("-")) {
        *list = Read_Csv_File(in, options);
        return true;
    }
    // One byte past the limit tells a list too large.
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        Cli_Err(Cli::tr("Standard input cannot be read."));
        return false;
    }
    const QByteArray bytes = input.read(options.max_bytes + 1);
    if (input.error() != QFileDevice::NoError) {
        Cli_Err(Cli::tr("Standard input cannot be read."));
        return false;
    }
    *list = Parse_Csv(bytes, options, Cli::tr("(standard input)"));
    return true;
}

// The refused rows first, then the rows taken with a change; past a limit each, the rest are
// counted.
void Tell_Problems(const Csv_Import &list, const QString &in)
{
    const QString shown_in = in == QLatin1String("-") ? Cli::tr("standard input") : Escaped(QDir::toNativeSeparators(in));
    for (const Csv_Problem &problem : list.problems)
        if (problem.kind == Csv_Problem::Refused)
            Cli_Err(Cli::tr("%1 line %2: %3").arg(shown_in).arg(problem.line).arg(problem.text));
    if (list.unlisted_refused > 0)
        Cli_Err(Cli::tr("... and %n more row(s) refused", nullptr, list.unlisted_refused));
    for (const Csv_Problem &problem : list.problems)
        if (problem.kind != Csv_Problem::Refused)
            Cli_Err(Cli::tr("%1 line %2: %3").arg(shown_in).arg(problem.line).arg(problem.text));
    if (list.unlisted_changed > 0)
        Cli_Err(Cli::tr("... and %n more row(s) taken with a change", nullptr, list.unlisted_changed));
}

// model (0 UHF, 1 VHF, -1 none) chooses the band of the start-up image, or is checked against the
// base's.
int Import_Csv(const QString &in, const QString &out, const QString &base, bool skip_bad, int first_location,
               int model)
{
    if (!base.isEmpty() && !Cli_Load_File(base))
        return Exit_Bad_File;
    if (model >= 0 && base.isEmpty())
        Choose_Model(model);
    else if (model >= 0 && !Cli_Is_Model(base, model))
        return Exit_Bad_File;
    Csv_Options options;
    // Frequencies are checked against the band of the image they go into.
    options.band_low = Band_Low;
    options.band_high = Band_High;
    options.first_location = first_location;
    Csv_Import list;
    if (!Read_List(in, options, &list))
        return Exit_Bad_File;
    if (!list.error.isEmpty()) {
        Cli_Err(list.error);
        return Exit_Bad_File;
    }
    Tell_Problems(list, in);
    // A list of which no row can be taken would write a channel file without its channels, which a
    // write then sends to a radio: nothing is written, with --skip-bad or without.
    if (list.channels.isEmpty()) {
        Cli_Err(list.Refused_Count() > 0
                    ? Cli::tr("No row can be taken (%n refused); nothing written.", nullptr, list.Refused_Count())
                    : Cli::tr("The list holds no channel rows; nothing written."));
        return Exit_Bad_File;
    }
    if (list.Refused_Count() > 0 && !skip_bad) {
        Cli_Err(Cli::tr("%n row(s) refused; nothing written (--skip-bad writes the others).", nullptr,
                        list.Refused_Count()));
        return Exit_Bad_File;
    }
    Apply_Csv_Channels(list.channels, false);
    if (out == QLatin1String("-")) {
        if (!Cli_To_Stdout(Chann_File_Text(Image_Snapshot())))
            return Exit_Bad_File;
    } else {
        const QString why = Write_Chann_File(out, Image_Snapshot());
        if (!why.isEmpty()) {
            Cli_Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
            return Exit_Bad_File;
        }
    }
    Cli_Result(Cli::tr("%n channel(s) written into %1", nullptr, int(list.channels.size())).arg(Cli_Output_Name(out)),
               out);
    // --skip-bad asked for the refused rows to be left out: the file is written as asked, so the
    // run succeeded; the rows are named above and counted here.
    if (list.Refused_Count() > 0)
        Cli_Err(Cli::tr("%n row(s) refused and left out (--skip-bad).", nullptr, list.Refused_Count()));
    return Exit_Done;
}

} // namespace

int Cli_Run_Import_Csv(const Cli_Call &call)
{
    if (!Cli_Output_Taken(call))
        return Exit_Usage;
    int first = -1;
    if (call.Is_Set(Cli_Opt::First_Location)) {
        const QString v = call.Value(Cli_Opt::First_Location);
        if (v != QLatin1String("0") && v != QLatin1String("1"))
            return Cli_Usage(Cli::tr("--first-location takes 0 or 1."));
        first = v.toInt();
    }
    return Import_Csv(call.file, call.Value(Cli_Opt::Output), call.Value(Cli_Opt::Base), call.Is_Set(Cli_Opt::Skip_Bad),
                      first, call.model);
}

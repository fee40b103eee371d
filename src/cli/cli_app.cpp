// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_app.h"
#include "core/startup.h"

#include "cli_exit.h"
#include "cli_help.h"
#include "cli_jobs.h"
#include "cli_ports.h"
#include "core/checks.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/language.h"
#include "core/models.h"
#include "core/prompt.h"
#include "formats/chann_file.h"
#include "formats/csv_fields.h"
#include "formats/csv_format.h"

#include <QCommandLineParser>
#include "cli_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <cstdio>

using Csv_Fields::Escaped;

namespace {

void Err(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

const QStringList Commands = {QStringLiteral("ports"),      QStringLiteral("read"),
                              QStringLiteral("write"),      QStringLiteral("verify"),
                              QStringLiteral("power"),      QStringLiteral("export-csv"),
                              QStringLiteral("import-csv")};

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

// A channel file into the image, as the program's File > Open would put it there.
bool Load_File(const QString &path)
{
    QByteArray image;
    const QString why = Load_Chann_File(path, image);
    if (!why.isEmpty()) {
        Err(why);
        return false;
    }
    for (int i = 0; i < Image_Size; ++i)
        Radio_Data[i / Block_Bytes][i % Block_Bytes] = Integer(quint8(image.at(i)));
    Recompute_Band();
    return true;
}

// Both paths name one file, however spelled: through a symbolic or a hard link, with "." or "..",
// or another case on a system that ignores it. A file not there yet is no other file.
bool Same_File(const QString &a, const QString &b)
{
#ifdef Q_OS_UNIX
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

// Data for standard output ("-o -"): written whole, or an error said.
bool To_Stdout(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        Err(Cli::tr("Standard output cannot be written."));
        return false;
    }
    return true;
}

// The output as the result line names it.
QString Output_Name(const QString &out)
{
    return out == QLatin1String("-") ? Cli::tr("standard output") : QDir::toNativeSeparators(out);
}

// The result line goes to standard output, unless that holds the data itself.
void Result(const QString &line, const QString &out)
{
    if (out == QLatin1String("-"))
        Err(line);
    else
        std::fprintf(stdout, "%s\n", qPrintable(line));
}

// Whether the image loaded from path is programmed for the model of row (0 UHF, 1 VHF); if not, says so.
bool Is_Model(const QString &path, int row)
{
    if (int(Band_Low) == Band_Table[row][0] && int(Band_High) == Band_Table[row][1])
        return true;
    Err(Cli::tr("%1 is programmed for %2 to %3 MHz, not for the %4 model (%5 to %6 MHz).")
            .arg(QDir::toNativeSeparators(path))
            .arg(int(Band_Low))
            .arg(int(Band_High))
            .arg(Model_List[row].trimmed())
            .arg(Band_Table[row][0])
            .arg(Band_Table[row][1]));
    return false;
}

// The used channels of a channel file as a CSV list.
int Export_Csv(const QString &in, const QString &out, Csv_Format format)
{
    if (!Load_File(in))
        return Exit_Bad_File;
    QStringList notes;
    int count = 0;
    if (out == QLatin1String("-")) {
        const QList<Csv_Channel> channels = Csv_Used_Channels();
        count = int(channels.size());
        if (!To_Stdout(Format_Csv(channels, format, QLatin1Char(','), &notes).toUtf8()))
            return Exit_Bad_File;
    } else {
        const QString why = Write_Csv_File(out, format, &notes, &count);
        if (!why.isEmpty()) {
            Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
            return Exit_Bad_File;
        }
    }
    // What the columns could not hold is said, so nothing is lost unnoticed.
    for (const QString &n : std::as_const(notes))
        Err(n);
    Result(Cli::tr("%n channel(s) written to %1", nullptr, count).arg(Output_Name(out)), out);
    return Exit_Done;
}

// A CSV list into a channel file: the base image with the listed channels written into it. model
// (0 UHF, 1 VHF, -1 none) chooses the band of the start-up image, or is checked against the base's.
int Import_Csv(const QString &in, const QString &out, const QString &base, bool skip_bad, int first_location,
               int model)
{
    if (!base.isEmpty() && !Load_File(base))
        return Exit_Bad_File;
    if (model >= 0 && base.isEmpty())
        Choose_Model(model);
    else if (model >= 0 && !Is_Model(base, model))
        return Exit_Bad_File;
    Csv_Options options;
    // Frequencies are checked against the band of the image they go into.
    options.band_low = Band_Low;
    options.band_high = Band_High;
    options.first_location = first_location;
    const bool from_stdin = in == QLatin1String("-");
    Csv_Import list;
    if (from_stdin) {
        // "-" is standard input, as "-o -" is standard output: a list made by another program
        // comes in through a pipe. One byte past the limit tells a list too large.
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            Err(Cli::tr("Standard input cannot be read."));
            return Exit_Bad_File;
        }
        const QByteArray bytes = input.read(options.max_bytes + 1);
        if (input.error() != QFileDevice::NoError) {
            Err(Cli::tr("Standard input cannot be read."));
            return Exit_Bad_File;
        }
        list = Parse_Csv(bytes, options, Cli::tr("(standard input)"));
    } else {
        list = Read_Csv_File(in, options);
    }
    if (!list.error.isEmpty()) {
        Err(list.error);
        return Exit_Bad_File;
    }
    const QString shown_in = from_stdin ? Cli::tr("standard input") : Escaped(QDir::toNativeSeparators(in));
    // The refused rows first, then the rows taken with a change; past a limit each, the rest are
    // counted.
    for (const Csv_Problem &problem : list.problems)
        if (problem.kind == Csv_Problem::Refused)
            Err(Cli::tr("%1 line %2: %3").arg(shown_in).arg(problem.line).arg(problem.text));
    if (list.unlisted_refused > 0)
        Err(Cli::tr("... and %n more row(s) refused", nullptr, list.unlisted_refused));
    for (const Csv_Problem &problem : list.problems)
        if (problem.kind != Csv_Problem::Refused)
            Err(Cli::tr("%1 line %2: %3").arg(shown_in).arg(problem.line).arg(problem.text));
    if (list.unlisted_changed > 0)
        Err(Cli::tr("... and %n more row(s) taken with a change", nullptr, list.unlisted_changed));
    // A list of which no row can be taken would write a channel file without its channels, which a
    // write then sends to a radio: nothing is written, with --skip-bad or without.
    if (list.channels.isEmpty()) {
        Err(list.Refused_Count() > 0
                ? Cli::tr("No row can be taken (%n refused); nothing written.", nullptr, list.Refused_Count())
                : Cli::tr("The list holds no channel rows; nothing written."));
        return Exit_Bad_File;
    }
    if (list.Refused_Count() > 0 && !skip_bad) {
        Err(Cli::tr("%n row(s) refused; nothing written (--skip-bad writes the others).", nullptr,
                    list.Refused_Count()));
        return Exit_Bad_File;
    }
    Apply_Csv_Channels(list.channels, false);
    if (out == QLatin1String("-")) {
        if (!To_Stdout(Chann_File_Text(Image_Snapshot())))
            return Exit_Bad_File;
    } else {
        const QString why = Write_Chann_File(out, Image_Snapshot());
        if (!why.isEmpty()) {
            Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
            return Exit_Bad_File;
        }
    }
    Result(Cli::tr("%n channel(s) written into %1", nullptr, int(list.channels.size())).arg(Output_Name(out)), out);
    // --skip-bad asked for the refused rows to be left out: the file is written as asked, so the
    // run succeeded; the rows are named above and counted here.
    if (list.Refused_Count() > 0)
        Err(Cli::tr("%n row(s) refused and left out (--skip-bad).", nullptr, list.Refused_Count()));
    return Exit_Done;
}

} // namespace

int Cli_App::Run(const QStringList &arguments)
{
    Init_Globals();

    // The language before any text is made, so that the help's texts speak it too: --lang as the
    // parser will read it below, else the system's.
    QString chosen_lang;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang") && i + 1 < arguments.size())
            chosen_lang = arguments.at(++i);
        else if (a.startsWith(QLatin1String("--lang=")))
            chosen_lang = a.mid(7);
    }
    const bool lang_known = Choose_Language(chosen_lang);

    QCommandLineParser p;
    p.setApplicationDescription(Cli::tr("Reads, writes and verifies two-way radios over their programming "
                                   "cable.") + QStringLiteral("\n\n") + Cli_Commands_Help());
    const QCommandLineOption help = p.addHelpOption();
    const QCommandLineOption version = p.addVersionOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  Cli::tr("Serial port: COM1..COM8 or a device path (default COM1)."),
                                  QStringLiteral("P"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Cli::tr("File to write (read, export-csv, import-csv); - writes to standard output (export-csv, "
                                            "import-csv)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    Cli::tr("Columns of the CSV list: ours (default) or interchange (export-csv)."),
                                    QStringLiteral("ours|interchange"));
    const QCommandLineOption base(QStringLiteral("base"),
                                  Cli::tr("Channel file to start from. import-csv: the list is written into "
                                          "it and only the listed channels change (default the program's "
                                          "start-up image). power: block 240 comes from it instead of "
                                          "being read from the radio."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption skip_bad(QStringLiteral("skip-bad"),
                                      Cli::tr("Leave out refused rows instead of writing nothing; with the others written "
                                              "the exit code is 0 (import-csv)."));
    const QCommandLineOption first_location(
        QStringLiteral("first-location"),
        Cli::tr("The Location of channel 1 in an interchange list (import-csv). Without it a list counts "
                "from 0 only when its lowest Location is 0 and all of it fits channels 1..128 moved up "
                "by one."),
        QStringLiteral("0|1"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   Cli::tr("write: refuse a file whose band is not this model's. import-csv: the band of "
                                           "the channel file made without --base; with --base, refuse a base "
                                           "of another band."),
                                   QStringLiteral("uhf|vhf"));
    const QCommandLineOption verify(QStringLiteral("verify"), Cli::tr("Read the radio back after writing."));
    const QCommandLineOption repeat(QStringLiteral("repeat"),
                                    Cli::tr("Write one radio after another until interrupted (write)."));
    const QCommandLineOption backup(QStringLiteral("backup"),
                                    Cli::tr("Read the radio first and keep its memory as a backup (named by date, time "
                                            "and port) before writing (write; on by default with --repeat)."));
    const QCommandLineOption no_backup(QStringLiteral("no-backup"),
                                       Cli::tr("Keep no backup before writing (write; turns off the backup of --repeat)."));
    const QCommandLineOption channels_only(QStringLiteral("channels-only"),
                                           Cli::tr("Write only the file's channels and their names; every other "
                                                   "setting stays the radio's own (write)."));
    const QCommandLineOption log(QStringLiteral("log"),
                                 Cli::tr("Add a line with the time to FILE for each radio's events: started, retries, "
                                         "backup, written, verified, failed (read, write, verify)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption low(QStringLiteral("low"), Cli::tr("Low power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption mid(QStringLiteral("mid"), Cli::tr("Mid power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption high(QStringLiteral("high"), Cli::tr("High power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption lang(QStringLiteral("lang"), Cli::tr("Language of the messages: en or zh."),
                                  QStringLiteral("en|zh"));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")}, Cli::tr("No progress display."));
    p.addOptions({port, output, model, verify, repeat, backup, no_backup, channels_only, log, low, mid, high, format, base, skip_bad, first_location,
                  lang, quiet});
    p.addPositionalArgument(Cli::tr("command", "the name of the first argument in the usage line"),
                            Cli::tr("ports, read, write, verify, power, export-csv or import-csv."));
    p.addPositionalArgument(Cli::tr("file", "the name of the second argument in the usage line"),
                            Cli::tr("The channel file (write, verify, export-csv) or CSV list (import-csv; - "
                                    "reads standard input)."),
                            Cli::tr("[FILE]", "the second argument as the usage line shows it"));

    const bool parsed = p.parse(arguments);
    if (!lang_known || !Choose_Language(p.value(lang))) {
        Err(Cli::tr("--lang takes en or zh."));
        return Exit_Usage;
    }
    if (!parsed) {
        Err(p.errorText());
        Err(Cli::tr("Try `radioprog-cli --help`."));
        return Exit_Usage;
    }
    // Options that mean nothing to a command are refused rather than silently ignored, and left out
    // of its help.
    const QList<QPair<QCommandLineOption, QStringList>> belongs = {
        {output, {QStringLiteral("read"), QStringLiteral("export-csv"), QStringLiteral("import-csv")}},
        {format, {QStringLiteral("export-csv")}},
        {base, {QStringLiteral("import-csv"), QStringLiteral("power")}},
        {skip_bad, {QStringLiteral("import-csv")}},
        {first_location, {QStringLiteral("import-csv")}},
        {model, {QStringLiteral("write"), QStringLiteral("import-csv")}},
        {verify, {QStringLiteral("write")}},
        {repeat, {QStringLiteral("write")}},
        {backup, {QStringLiteral("write")}},
        {no_backup, {QStringLiteral("write")}},
        {channels_only, {QStringLiteral("write")}},
        {log, {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("verify")}},
        {low, {QStringLiteral("power")}},
        {mid, {QStringLiteral("power")}},
        {high, {QStringLiteral("power")}},
        {port, {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("verify"), QStringLiteral("power")}},
    };
    if (p.isSet(help)) {
        // "radioprog-cli read --help": the help of that command alone.
        const QString command = p.positionalArguments().value(0);
        if (Commands.contains(command)) {
            QList<QCommandLineOption> options;
            for (const auto &[option, commands] : belongs)
                if (commands.contains(command))
                    options.append(option);
            // --quiet is taken by every command, but quietens only a transfer's progress.
            if (belongs.constLast().second.contains(command))   // the commands that take --port
                options.append(quiet);
            options.append(lang);
            std::fprintf(stdout, "%s", qPrintable(Cli_Command_Help(command, options)));
        } else {
            std::fprintf(stdout, "%s", qPrintable(p.helpText()));
        }
        return Exit_Done;
    }
    if (p.isSet(version)) {
        std::fprintf(stdout, "radioprog-cli %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return Exit_Done;
    }

    const QStringList args = p.positionalArguments();
    const QString command = args.value(0);
    const auto usage = [](const QString &why) {
        Err(why);
        Err(Cli::tr("Try `radioprog-cli --help`."));
        return int(Exit_Usage);
    };
    if (command.isEmpty())
        return usage(Cli::tr("Say what to do: ports, read, write, verify, power, export-csv or import-csv."));
    if (!Commands.contains(command))
        return usage(Cli::tr("Unknown command \"%1\".").arg(command));

    for (const auto &[option, commands] : belongs)
        if (p.isSet(option) && !commands.contains(command))
            return usage(Cli::tr("--%1 does not apply to %2.").arg(option.names().constLast(), command));

    const bool wants_file = command == QLatin1String("write") || command == QLatin1String("verify")
                            || command.endsWith(QLatin1String("-csv"));
    if (args.size() > (wants_file ? 2 : 1))
        return usage(Cli::tr("Too many arguments."));
    if (wants_file && args.size() < 2)
        return usage(Cli::tr("%1 needs a channel file.").arg(command));

    if (command == QLatin1String("ports")) {
        std::fprintf(stdout, "%s", qPrintable(Cli_Port_Listing()));
        return Exit_Done;
    }
    if (command.endsWith(QLatin1String("-csv"))) {
        if (!p.isSet(output))
            return usage(Cli::tr("%1 needs -o FILE.").arg(command));
        // Writing the output would replace the very file being read.
        if (p.value(output) != QLatin1String("-") && Same_File(args.at(1), p.value(output)))
            return usage(Cli::tr("-o %1 is the input file %2: name another file to write.")
                             .arg(QDir::toNativeSeparators(p.value(output)), QDir::toNativeSeparators(args.at(1))));
        if (command == QLatin1String("export-csv")) {
            const QString f = p.value(format);
            if (!f.isEmpty() && f != QLatin1String("ours") && f != QLatin1String("interchange"))
                return usage(Cli::tr("--format takes ours or interchange."));
            return Export_Csv(args.at(1), p.value(output),
                              f == QLatin1String("interchange") ? Csv_Format::Interchange : Csv_Format::Ours);
        }
        int first = -1;
        if (p.isSet(first_location)) {
            const QString v = p.value(first_location);
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                return usage(Cli::tr("--first-location takes 0 or 1."));
            first = v.toInt();
        }
        int chosen = -1;
        if (p.isSet(model)) {
            const QString m = p.value(model).toLower();
            if (m != QLatin1String("uhf") && m != QLatin1String("vhf"))
                return usage(Cli::tr("--model takes uhf or vhf."));
            chosen = m == QLatin1String("vhf") ? 1 : 0;
        }
        return Import_Csv(args.at(1), p.value(output), p.value(base), p.isSet(skip_bad), first, chosen);
    }

    const QList<Cli_Port> ports = Cli_Ports(p.values(port));
    if (ports.size() > 1 && command != QLatin1String("read") && command != QLatin1String("write"))
        return usage(Cli::tr("%1 works on one port at a time.").arg(command));

    Cli_Settings s;
    s.log = p.value(log);
    s.progress = p.isSet(quiet) ? Cli_Progress::Quiet : Cli_Progress::Mode_For(stderr);
    // Messages of the core (the checks before writing) go to standard error.
    Set_Prompt_Handler([](const Prompt_Message &m) {
        Err(m.text.trimmed());
        if (!m.detail.isEmpty())
            Err(m.detail);
    });

    Cli_Jobs::Kind kind = Cli_Jobs::Read;
    if (command == QLatin1String("read")) {
        if (!p.isSet(output))
            return usage(Cli::tr("read needs -o FILE.chann."));
        s.output = p.value(output);
        s.image = Image_Snapshot();
    } else if (command == QLatin1String("write")) {
        kind = Cli_Jobs::Write;
        if (p.isSet(backup) && p.isSet(no_backup))
            return usage(Cli::tr("--backup and --no-backup cannot go together."));
        s.start_up = Image_Snapshot();
        s.file = args.at(1);
        if (!Load_File(s.file))
            return Exit_Bad_File;
        if (p.isSet(model)) {
            const QString m = p.value(model).toLower();
            if (m != QLatin1String("uhf") && m != QLatin1String("vhf"))
                return usage(Cli::tr("--model takes uhf or vhf."));
            if (!Is_Model(s.file, m == QLatin1String("vhf") ? 1 : 0))
                return Exit_Bad_File;
            s.band_named = true;
        }
        if (!Prepare_Write())
            return Exit_Bad_File;
        s.image = Image_Snapshot();
        s.verify = p.isSet(verify);
        s.repeat = p.isSet(repeat);
        // A batch overwrites radio after radio, each with programming of its own that nobody may
        // have kept: each is backed up unless the user says otherwise. One write is the user's
        // radio, read before or not, as the user chooses.
        s.backup = p.isSet(backup) || (s.repeat && !p.isSet(no_backup));
        s.channels_only = p.isSet(channels_only);
    } else if (command == QLatin1String("verify")) {
        kind = Cli_Jobs::Verify;
        s.file = args.at(1);
        if (!Load_File(s.file))
            return Exit_Bad_File;
        // The radio holds the file as a write leaves it: with the values as the windows show them and
        // the fields a write derives.
        Normalize_Shown_Values();
        Set_First_Chann();
        Build_Chann_Map();
        s.image = Image_Snapshot();
    } else {
        kind = Cli_Jobs::Power;
        const QCommandLineOption *levels[3] = {&low, &mid, &high};
        for (int k = 0; k < 3; ++k) {
            if (!p.isSet(*levels[k]))
                continue;
            bool ok = false;
            const int v = p.value(*levels[k]).toInt(&ok);
            if (!ok || v < 0 || v > 255)
                return usage(Cli::tr("--%1 takes a number from 0 to 255.").arg(levels[k]->names().constFirst()));
            s.power[k] = v;
        }
        if (p.isSet(base)) {
            if (s.power[0] < 0 && s.power[1] < 0 && s.power[2] < 0)
                return usage(Cli::tr("power takes --base only with --low, --mid or --high."));
            QByteArray image;
            const QString why = Load_Chann_File(p.value(base), image);
            if (!why.isEmpty()) {
                Err(why);
                return Exit_Bad_File;
            }
            s.power_block = image.mid(Power_Block * Block_Bytes, Block_Bytes);
        }
    }
    return Cli_Jobs(kind, s).Run(ports);
}

#include "cli_app.h"

#include "cli_exit.h"
#include "cli_jobs.h"
#include "cli_ports.h"
#include "core/checks.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/language.h"
#include "core/models.h"
#include "core/prompt.h"
#include "files/chann_file.h"
#include "files/csv_format.h"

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

QString Command_Help()
{
    return Cli::tr("Commands:\n"
              "  ports                          list COM1..COM8 and the serial devices present\n"
              "  read -o FILE.chann             read the radio into a channel file\n"
              "  write FILE.chann [--verify] [--repeat] [--model uhf|vhf]\n"
              "                                 write a channel file into the radio\n"
              "  verify FILE.chann              compare the radio with a channel file\n"
              "  power [--low N] [--mid N] [--high N] [--base FILE.chann]\n"
              "                                 show or set the transmit power alignment\n"
              "  export-csv FILE.chann -o FILE.csv [--format ours|interchange]\n"
              "                                 the channels of a channel file as a CSV list\n"
              "  import-csv FILE.csv -o FILE.chann [--base FILE.chann] [--skip-bad] [--first-location 0|1]\n"
              "                                 a CSV list into a channel file\n"
              "\n"
              "--port takes COM1..COM8 or a device path; read and write take it more than once\n"
              "to work on several radios at the same time.\n"
              "\n"
              "Exit codes: 0 done; 1 usage; 2 port cannot be opened; 3 radio does not answer or\n"
              "identifies wrongly; 4 transfer failed midway; 5 file unreadable or fails the checks\n"
              "before writing; 6 verify found differences; 130 interrupted.");
}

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

// The used channels of a channel file as a CSV list.
int Export_Csv(const QString &in, const QString &out, Csv_Format format)
{
    if (!Load_File(in))
        return Exit_Bad_File;
    QStringList notes;
    int count = 0;
    const QString why = Write_Csv_File(out, format, &notes, &count);
    if (!why.isEmpty()) {
        Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
        return Exit_Bad_File;
    }
    // What the columns could not hold is said, so nothing is lost unnoticed.
    for (const QString &n : std::as_const(notes))
        Err(n);
    std::fprintf(stdout, "%s\n",
                 qPrintable(Cli::tr("%n channel(s) written to %1", nullptr, count)
                                .arg(QDir::toNativeSeparators(out))));
    return Exit_Done;
}

// A CSV list into a channel file: the base image with the listed channels written into it.
int Import_Csv(const QString &in, const QString &out, const QString &base, bool skip_bad, int first_location)
{
    if (!base.isEmpty() && !Load_File(base))
        return Exit_Bad_File;
    Csv_Options options;
    // Frequencies are checked against the band of the image they go into.
    options.band_low = Band_Low;
    options.band_high = Band_High;
    options.first_location = first_location;
    const Csv_Import list = Read_Csv_File(in, options);
    if (!list.error.isEmpty()) {
        Err(list.error);
        return Exit_Bad_File;
    }
    for (const Csv_Problem &problem : list.problems)
        Err(Cli::tr("%1 line %2: %3").arg(QDir::toNativeSeparators(in)).arg(problem.line).arg(problem.text));
    if (list.Refused_Count() > 0 && !skip_bad) {
        Err(Cli::tr("%n row(s) refused; nothing written (--skip-bad writes the others).", nullptr,
                    list.Refused_Count()));
        return Exit_Bad_File;
    }
    Apply_Csv_Channels(list.channels, false);
    const QString why = Write_Chann_File(out, Image_Snapshot());
    if (!why.isEmpty()) {
        Err(Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(out), why));
        return Exit_Bad_File;
    }
    std::fprintf(stdout, "%s\n",
                 qPrintable(Cli::tr("%n channel(s) written into %1", nullptr, int(list.channels.size()))
                                .arg(QDir::toNativeSeparators(out))));
    // Rows left out still make the result a failure a script can see.
    return list.Refused_Count() > 0 ? Exit_Bad_File : Exit_Done;
}

} // namespace

int Cli_App::Run(const QStringList &arguments)
{
    Init_Globals();

    QCommandLineParser p;
    p.setApplicationDescription(Cli::tr("Reads, writes and verifies two-way radios over their programming "
                                   "cable.") + QStringLiteral("\n\n") + Command_Help());
    const QCommandLineOption help = p.addHelpOption();
    const QCommandLineOption version = p.addVersionOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  Cli::tr("Serial port: COM1..COM8 or a device path (default COM1)."),
                                  QStringLiteral("P"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    Cli::tr("File to write (read, export-csv, import-csv)."),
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
                                      Cli::tr("Leave out refused rows instead of writing nothing (import-csv)."));
    const QCommandLineOption first_location(
        QStringLiteral("first-location"),
        Cli::tr("The Location of channel 1 in an interchange list (import-csv). Without it a list counts "
                "from 0 only when its lowest Location is 0 and all of it fits channels 1..128 moved up "
                "by one."),
        QStringLiteral("0|1"));
    const QCommandLineOption model(QStringLiteral("model"),
                                   Cli::tr("Refuse a file whose band is not this model's (write)."),
                                   QStringLiteral("uhf|vhf"));
    const QCommandLineOption verify(QStringLiteral("verify"), Cli::tr("Read the radio back after writing."));
    const QCommandLineOption repeat(QStringLiteral("repeat"),
                                    Cli::tr("Write one radio after another until interrupted (write)."));
    const QCommandLineOption low(QStringLiteral("low"), Cli::tr("Low power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption mid(QStringLiteral("mid"), Cli::tr("Mid power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption high(QStringLiteral("high"), Cli::tr("High power value 0..255 (power)."), QStringLiteral("N"));
    const QCommandLineOption lang(QStringLiteral("lang"), Cli::tr("Language of the messages: en or zh."),
                                  QStringLiteral("en|zh"));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")}, Cli::tr("No progress display."));
    p.addOptions({port, output, model, verify, repeat, low, mid, high, format, base, skip_bad, first_location,
                  lang, quiet});
    p.addPositionalArgument(QStringLiteral("command"),
                            Cli::tr("ports, read, write, verify, power, export-csv or import-csv."));
    p.addPositionalArgument(QStringLiteral("file"),
                            Cli::tr("The channel file (write, verify, export-csv) or CSV list (import-csv)."),
                            QStringLiteral("[FILE]"));

    const bool parsed = p.parse(arguments);
    // The language first, so that even a usage error speaks it.
    if (!Choose_Language(p.value(lang))) {
        Err(Cli::tr("--lang takes en or zh."));
        return Exit_Usage;
    }
    if (!parsed) {
        Err(p.errorText());
        Err(Cli::tr("Try `radioprog-cli --help`."));
        return Exit_Usage;
    }
    if (p.isSet(help)) {
        std::fprintf(stdout, "%s", qPrintable(p.helpText()));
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

    // Options that mean nothing to the command are refused rather than silently ignored.
    const QList<QPair<QCommandLineOption, QStringList>> belongs = {
        {output, {QStringLiteral("read"), QStringLiteral("export-csv"), QStringLiteral("import-csv")}},
        {format, {QStringLiteral("export-csv")}},
        {base, {QStringLiteral("import-csv"), QStringLiteral("power")}},
        {skip_bad, {QStringLiteral("import-csv")}},
        {first_location, {QStringLiteral("import-csv")}},
        {model, {QStringLiteral("write")}},
        {verify, {QStringLiteral("write")}},
        {repeat, {QStringLiteral("write")}},
        {low, {QStringLiteral("power")}},
        {mid, {QStringLiteral("power")}},
        {high, {QStringLiteral("power")}},
        {port, {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("verify"), QStringLiteral("power")}},
    };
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
        if (Same_File(args.at(1), p.value(output)))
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
        return Import_Csv(args.at(1), p.value(output), p.value(base), p.isSet(skip_bad), first);
    }

    const QList<Cli_Port> ports = Cli_Ports(p.values(port));
    if (ports.size() > 1 && command != QLatin1String("read") && command != QLatin1String("write"))
        return usage(Cli::tr("%1 works on one port at a time.").arg(command));

    Cli_Settings s;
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
        s.file = args.at(1);
        if (!Load_File(s.file))
            return Exit_Bad_File;
        if (p.isSet(model)) {
            const QString m = p.value(model).toLower();
            if (m != QLatin1String("uhf") && m != QLatin1String("vhf"))
                return usage(Cli::tr("--model takes uhf or vhf."));
            const int row = m == QLatin1String("vhf") ? 1 : 0;
            if (int(Band_Low) != Band_Table[row][0] || int(Band_High) != Band_Table[row][1]) {
                Err(Cli::tr("%1 is programmed for %2 to %3 MHz, not for the %4 model (%5 to %6 MHz).")
                        .arg(QDir::toNativeSeparators(s.file))
                        .arg(int(Band_Low))
                        .arg(int(Band_High))
                        .arg(Model_List[row].trimmed())
                        .arg(Band_Table[row][0])
                        .arg(Band_Table[row][1]));
                return Exit_Bad_File;
            }
        }
        if (!Prepare_Write())
            return Exit_Bad_File;
        s.image = Image_Snapshot();
        s.verify = p.isSet(verify);
        s.repeat = p.isSet(repeat);
    } else if (command == QLatin1String("verify")) {
        kind = Cli_Jobs::Verify;
        s.file = args.at(1);
        if (!Load_File(s.file))
            return Exit_Bad_File;
        // The radio holds the file as a write leaves it: with the fields a write derives.
        Radio_Data[Option_Block][1] &= Integer(~0x10 & 0xFF);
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

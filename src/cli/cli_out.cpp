// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_out.h"

#include "cli_command.h"
#include "cli_exit.h"
#include "cli_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <cstdio>

namespace {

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

} // namespace

void Cli_Err(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

int Cli_Usage(const QString &why)
{
    Cli_Err(why);
    Cli_Err(Cli::tr("Try `radioprog-cli --help`."));
    return Exit_Usage;
}

bool Cli_To_Stdout(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        Cli_Err(Cli::tr("Standard output cannot be written."));
        return false;
    }
    return true;
}

QString Cli_Output_Name(const QString &out)
{
    return out == QLatin1String("-") ? Cli::tr("standard output") : QDir::toNativeSeparators(out);
}

void Cli_Result(const QString &line, const QString &out)
{
    if (out == QLatin1String("-"))
        Cli_Err(line);
    else
        std::fprintf(stdout, "%s\n", qPrintable(line));
}

bool Cli_Output_Taken(const Cli_Call &call)
{
    if (!call.Is_Set(Cli_Opt::Output)) {
        Cli_Usage(Cli::tr("%1 needs -o FILE.").arg(call.command));
        return false;
    }
    // Writing the output would replace the very file being read.
    const QString out = call.Value(Cli_Opt::Output);
    if (out != QLatin1String("-") && Same_File(call.file, out)) {
        Cli_Usage(Cli::tr("-o %1 is the input file %2: name another file to write.")
                      .arg(QDir::toNativeSeparators(out), QDir::toNativeSeparators(call.file)));
        return false;
    }
    return true;
}

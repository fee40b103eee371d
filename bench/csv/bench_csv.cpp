// SPDX-License-Identifier: GPL-3.0-or-later
// CSV import benchmark: a header and N rows of just "1" (every row refused), N = 25k, 100k, 200k
// and 1M (a 2 MB file).
//
//   bench_csv                 makes the files, then for each runs a child of its own that reads and
//                             checks the file, and radioprog-cli import-csv on it; prints both times
//                             and peak memories
//   bench_csv --one FILE      (child) reads and checks FILE, prints "<ms> <peak kB>"
//
// Each measurement is a fresh process, so that the peak resident set (VmHWM) is that file's alone.
#include "core/globals.h"
#include "core/startup.h"
#include "formats/csv_format.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

long Vm_Hwm_Kb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int Run_One(const QString &path)
{
    Init_Globals();
    QElapsedTimer clock;
    clock.start();
    const Csv_Import in = Read_Csv_File(path, Csv_Options());
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("%.0f %ld %d\n", ms, Vm_Hwm_Kb(), in.Refused_Count());
    return 0;
}

// Runs program with args; its wall time in ms and its peak resident set in kB (from wait4).
bool Measure(const QString &program, const QStringList &args, double &ms, long &kb, QByteArray *out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted())
        return false;
    const qint64 pid = p.processId();
    // The child's own rusage: QProcess reaps it, so wait4 first, then let QProcess see the end.
    int status = 0;
    struct rusage use = {};
    if (::wait4(pid_t(pid), &status, 0, &use) < 0)
        return false;
    ms = clock.nsecsElapsed() / 1e6;
    kb = use.ru_maxrss;
    p.waitForFinished(1000);
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--one"))
        return Run_One(args.at(2));

    QTemporaryDir dir;
    std::printf("%9s %9s | %12s %12s | %12s %12s\n", "rows", "bytes", "parse ms", "parse kB",
                "cli ms", "cli kB");
    for (const int rows : {25000, 100000, 200000, 1000000}) {
        const QString path = dir.filePath(QStringLiteral("rows%1.csv").arg(rows));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("Location,Frequency\n");
        f.write(QByteArray("1\n").repeated(rows));
        f.close();

        double parse_ms = 0, cli_ms = 0;
        long parse_kb = 0, cli_kb = 0;
        QByteArray out;
        if (!Measure(app.applicationFilePath(), {QStringLiteral("--one"), path}, parse_ms, parse_kb, &out))
            return 1;
        // the child's own figure leaves out its start-up
        const QList<QByteArray> own = out.trimmed().split(' ');
        if (own.size() == 3) {
            parse_ms = own.at(0).toDouble();
            parse_kb = own.at(1).toLong();
        }
        if (!Measure(QStringLiteral(RADIOPROG_CLI_EXE),
                     {QStringLiteral("import-csv"), path, QStringLiteral("-o"),
                      dir.filePath(QStringLiteral("out.chann"))},
                     cli_ms, cli_kb, nullptr))
            return 1;
        std::printf("%9d %9lld | %12.0f %12ld | %12.0f %12ld\n", rows, QFileInfo(path).size(), parse_ms,
                    parse_kb, cli_ms, cli_kb);
        std::fflush(stdout);
    }
    return 0;
}

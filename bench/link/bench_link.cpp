// SPDX-License-Identifier: GPL-3.0-or-later
// Times full reads and writes against the simulated radio paced at 9600 bit/s and sets each beside
// the floor that the protocol itself sets: every frame waits 15 ms before it leaves, then the frame
// and its answer cross the wire at 9600 bit/s. Measured: the read and write dialogs, the command line
// reading and writing one radio, and the command line writing four radios at once (as a ratio to one).
//
// The radio runs in its own process, as a user's radio does, and notes when each frame reached it and
// when its answer went back (radiosim --timing). From those each block's time beyond its share of the
// floor is split into the radio's part (its answer left later than the wire allows) and the program's
// part (the next frame came later than 15 ms after the answer). A median near zero with a long 95th
// percentile is the machine's noise; a median well above zero is ours.
//
//   bench_link [--runs N]   repeats everything N times and ends with the median of each ratio
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/prompt.h"
#include "core/startup.h"
#include "formats/chann_file.h"
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "link/link_engine.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"
#include "radiosim.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Steady-clock nanoseconds, the clock radiosim's notes are on.
qint64 Now_Ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Wire time of n bytes at 9600 bit/s, 8N1, in milliseconds.
double Wire_Ms(int bytes)
{
    return bytes * radiosim::Byte_Time_Us / 1000.0;
}

// The enter-programming frame (8 bytes) and the identification reply (9) open every transfer.
double Enter_Floor_Ms()
{
    return Link_Times.send + Wire_Ms(8 + 9);
}

// A block's share of the floor: the send interval, its frame and its answer. The first frame carries
// the acknowledge of the identification in front.
double Block_Share_Ms(bool write, int block)
{
    const int frame = (write ? 20 : 4) + (block == 0 ? 1 : 0);
    return Link_Times.send + Wire_Ms(frame + (write ? 1 : 21));
}

// Read: 254 requests of 4 bytes and 254 replies of 21; write: 240 frames of 20 bytes, each
// acknowledged. The program has finished once the last answer is in.
double Floor_Ms(bool write)
{
    double ms = Enter_Floor_Ms();
    for (int b = 0; b < (write ? Write_Blocks : 254); ++b)
        ms += Block_Share_Ms(write, b);
    return ms;
}

// ---- the simulated radio in its own process ----------------------------------------------------------

struct Sim
{
    QProcess *process = nullptr;
    QString path;     // the pseudo-terminal the program opens
    QString timing;   // where it writes its notes when stopped
};

QString Radiosim_Path()
{
    return QStringLiteral(RADIOSIM_EXE);
}

bool Start_Sim(Sim &sim, const QString &dir, const QString &name, const QString &memory_file)
{
    sim.timing = QDir(dir).filePath(name + QStringLiteral(".timing"));
    QFile::remove(sim.timing);
    sim.process = new QProcess;
    sim.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args = {QStringLiteral("--pace"), QStringLiteral("--timing"), sim.timing};
    if (!memory_file.isEmpty()) {
        // A copy, because the radio saves its memory back into the file when it stops.
        const QString own = QDir(dir).filePath(name + QStringLiteral(".chann"));
        QFile::remove(own);
        QFile::copy(memory_file, own);
        args << QStringLiteral("--file") << own;
    }
    sim.process->start(Radiosim_Path(), args);
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    while (clock.elapsed() < 10000) {
        if (!sim.process->waitForReadyRead(1000) && sim.process->state() != QProcess::Running)
            break;
        out += sim.process->readAllStandardOutput();
        const int at = out.indexOf("RADIOPROG_COM1=");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            const int end = out.indexOf('\n', at);
            sim.path = QString::fromLocal8Bit(out.mid(at + 15, end - at - 15)).trimmed();
            return true;
        }
    }
    std::fprintf(stderr, "bench_link: %s did not start\n", qPrintable(Radiosim_Path()));
    return false;
}

std::vector<radiosim::Frame_Time> Stop_Sim(Sim &sim)
{
    std::vector<radiosim::Frame_Time> times;
    if (!sim.process)
        return times;
    sim.process->terminate();
    sim.process->waitForFinished(10000);
    delete sim.process;
    sim.process = nullptr;
    QFile f(sim.timing);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return times;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList w = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() != 5)
            continue;
        radiosim::Frame_Time t;
        t.kind = w[0].at(0).toLatin1();
        t.address = w[1].toInt();
        t.arrived = w[2].toLongLong();
        t.answer_due = w[3].toLongLong();
        t.answered = w[4].toLongLong();
        times.push_back(t);
    }
    return times;
}

// ---- what the notes say ---------------------------------------------------------------------------

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

struct Block_Split
{
    std::vector<double> beyond;    // the block's time beyond its share of the floor
    std::vector<double> program;   // of that: the next frame later than the send interval allows
    std::vector<double> radio;     // of that: the answer later than the wire allows
    qint64 first_arrived = 0;      // the enter-programming frame reached the radio
    qint64 last_answered = 0;      // the answer to the last block left the radio
};

// Each block from one frame's arrival to the next one's: blocks 0..n-2 (the last has no successor).
Block_Split Split(const std::vector<radiosim::Frame_Time> &times, bool write)
{
    Block_Split s;
    const char kind = write ? 'W' : 'R';
    std::vector<radiosim::Frame_Time> blocks;
    for (const radiosim::Frame_Time &t : times) {
        // A retry would start again: only the last attempt counts.
        if (t.kind == 'P') {
            s.first_arrived = t.arrived;
            blocks.clear();
        } else if (t.kind == kind) {
            blocks.push_back(t);
        }
    }
    if (!blocks.empty())
        s.last_answered = blocks.back().answered;
    for (std::size_t k = 0; k + 1 < blocks.size(); ++k) {
        const radiosim::Frame_Time &a = blocks[k];
        const radiosim::Frame_Time &b = blocks[k + 1];
        if (!a.answered)
            continue;
        s.beyond.push_back((b.arrived - a.arrived) / 1e6 - Block_Share_Ms(write, int(k)));
        s.program.push_back((b.arrived - a.answered) / 1e6 - Link_Times.send);
        s.radio.push_back((a.answered - a.answer_due) / 1e6);
    }
    return s;
}

QMap<QString, std::vector<double>> Ratios;

void Report(const QString &what, double ms, double floor_ms, const std::vector<radiosim::Frame_Time> &times,
            bool write, qint64 started_ns, qint64 ended_ns)
{
    const double ratio = ms / floor_ms;
    Ratios[what].push_back(ratio);
    std::printf("%-14s %9.1f ms   floor %9.1f ms   ratio %.4f\n", qPrintable(what), ms, floor_ms, ratio);
    const Block_Split s = Split(times, write);
    if (s.beyond.empty()) {
        std::printf("%-14s   (the radio's notes are missing)\n", "");
        std::fflush(stdout);
        return;
    }
    std::printf("%-14s   per block beyond its share, ms: median %6.3f  p95 %6.3f   "
                "program median %6.3f p95 %6.3f   radio median %6.3f p95 %6.3f\n",
                "", Percentile(s.beyond, 0.5), Percentile(s.beyond, 0.95), Percentile(s.program, 0.5),
                Percentile(s.program, 0.95), Percentile(s.radio, 0.5), Percentile(s.radio, 0.95));
    double sum = 0;
    for (double v : s.beyond)
        sum += v;
    // What every block pays is a steady overhead; what is left of the sum came in a few long waits.
    const double steady = Percentile(s.beyond, 0.5) * double(s.beyond.size());
    std::printf("%-14s   steady (median x blocks) %6.1f ms = %.2f%% of the floor; in longer waits %6.1f ms\n",
                "", steady, 100.0 * steady / floor_ms, sum - steady);
    // Before the enter-programming frame reached the radio (start-up, port, its 15 ms) and after the
    // last answer (saving, closing, exiting): what the blocks do not explain.
    const double before = (s.first_arrived - started_ns) / 1e6 - Link_Times.send;
    const double after = (ended_ns - s.last_answered) / 1e6;
    std::printf("%-14s   sum beyond %7.1f ms   before the first frame %6.1f ms   after the last answer "
                "%6.1f ms\n",
                "", sum, before, after);
    std::fflush(stdout);
}

template<class Pred> bool Run_Until(Pred done, int timeout_ms)
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeout_ms)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    return done();
}

// ---- the measurements -----------------------------------------------------------------------------

struct Files
{
    QString dir;
    QString radio;   // the radio's memory: varied bytes everywhere
    QString image;   // what is written: passes the checks before writing
    QByteArray bytes;   // ... and its bytes
};

bool Dialog_Read(const Files &f)
{
    Sim sim;
    if (!Start_Sim(sim, f.dir, QStringLiteral("dialog-read"), f.radio))
        return false;
    qputenv("RADIOPROG_COM1", sim.path.toLocal8Bit());
    QStringList messages;
    Set_Prompt_Handler([&](const Prompt_Message &m) { messages.append(m.text); });
    Form_Comm_Read *d = Form_Comm_Read::Open();
    qint64 started = 0, ended = 0;
    QObject::connect(d->findChild<Read_Transfer *>(), &Read_Transfer::Completed, d,
                     [&] { ended = Now_Ns(); });
    auto *button = d->findChild<QPushButton *>(QStringLiteral("Command_read"));
    started = Now_Ns();
    button->click();
    Run_Until([&] { return ended != 0 || messages.size() > 1; }, 60000);
    Run_Until([] { return Read_Open == 0; }, 3000);
    const auto times = Stop_Sim(sim);
    if (!ended) {
        std::fprintf(stderr, "bench_link: the read did not complete: %s\n",
                     qPrintable(messages.join(QLatin1String(" / "))));
        return false;
    }
    Report(QStringLiteral("dialog read"), (ended - started) / 1e6, Floor_Ms(false), times, false, started,
           ended);
    return true;
}

bool Dialog_Write(const Files &f)
{
    Sim sim;
    if (!Start_Sim(sim, f.dir, QStringLiteral("dialog-write"), f.radio))
        return false;
    qputenv("RADIOPROG_COM1", sim.path.toLocal8Bit());
    // The read before has replaced the image with the radio's bytes; write the prepared one.
    for (int i = 0; i < f.bytes.size(); ++i)
        Radio_Data[i / Block_Bytes][i % Block_Bytes] = Integer(quint8(f.bytes.at(i)));
    QStringList messages;
    Set_Prompt_Handler([&](const Prompt_Message &m) { messages.append(m.text); });
    Form_Comm_Write *d = Form_Comm_Write::Open();
    qint64 started = 0, ended = 0;
    QObject::connect(d->findChild<Write_Transfer *>(), &Write_Transfer::Completed, d,
                     [&] { ended = Now_Ns(); });
    auto *button = d->findChild<QPushButton *>(QStringLiteral("Command_Write"));
    started = Now_Ns();
    button->click();
    Run_Until([&] { return ended != 0 || !messages.isEmpty(); }, 60000);
    Run_Until([] { return Write_Open == 0; }, 3000);
    const auto times = Stop_Sim(sim);
    if (!ended) {
        std::fprintf(stderr, "bench_link: the write did not complete: %s\n",
                     qPrintable(messages.join(QLatin1String(" / "))));
        return false;
    }
    Report(QStringLiteral("dialog write"), (ended - started) / 1e6, Floor_Ms(true), times, true, started,
           ended);
    return true;
}

// Runs radioprog-cli against `radios` simulated radios at once; reports each radio's blocks and the
// whole command's time. Returns the command's time in ms, or a negative number on failure.
double Cli_Run(const Files &f, bool write, int radios, const QString &what)
{
    std::vector<Sim> sims;
    sims.resize(std::size_t(radios));
    QStringList args = {write ? QStringLiteral("write") : QStringLiteral("read")};
    if (write)
        args << f.image;
    else
        args << QStringLiteral("-o") << QDir(f.dir).filePath(QStringLiteral("cli-read.chann"));
    args << QStringLiteral("--quiet") << QStringLiteral("--lang") << QStringLiteral("en");
    for (int r = 0; r < radios; ++r) {
        if (!Start_Sim(sims[std::size_t(r)], f.dir, QStringLiteral("cli-%1").arg(r), f.radio))
            return -1;
        args << QStringLiteral("--port") << sims[std::size_t(r)].path;
    }
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The backups of a read go to a folder of the bench's own, never into the user's.
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(f.dir).filePath(QStringLiteral("data")));
    cli.setProcessEnvironment(env);
    cli.setProcessChannelMode(QProcess::ForwardedChannels);
    const qint64 started = Now_Ns();
    cli.start(QStringLiteral(RADIOPROG_CLI_EXE), args);
    const bool finished = cli.waitForFinished(120000);
    const qint64 ended = Now_Ns();
    std::vector<std::vector<radiosim::Frame_Time>> times;
    for (Sim &s : sims)
        times.push_back(Stop_Sim(s));
    if (!finished || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        std::fprintf(stderr, "bench_link: radioprog-cli %s failed (exit %d)\n", qPrintable(args.join(' ')),
                     cli.exitCode());
        return -1;
    }
    const double ms = (ended - started) / 1e6;
    for (int r = 0; r < radios; ++r)
        Report(radios > 1 ? QStringLiteral("%1 #%2").arg(what).arg(r + 1) : what, ms, Floor_Ms(write),
               times[std::size_t(r)], write, started, ended);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir tmp;
    // A completed read saves a backup: into the bench's own folder, never the user's.
    qputenv("XDG_DATA_HOME", QDir(tmp.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    int runs = 1;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = qMax(1, args.at(at + 1).toInt());

    Init_Globals();
    Files f;
    f.dir = tmp.path();
    // The radio holds varied bytes, so the replies are not all alike.
    QByteArray memory(4096, 0);
    for (int a = 0; a < memory.size(); ++a)
        memory[a] = char((a * 37 + 11) & 0xFF);
    f.radio = QDir(f.dir).filePath(QStringLiteral("radio.chann"));
    // What is written: the program's starting image, which passes the band checks, with every block
    // the checks do not look at filled so that the frames carry varied bytes.
    Init_Radio_Data();
    for (int b = 129; b < 240; ++b)
        if (b != Range_Block && b != Option_Block && b != Map_Block && b != Ident_Block)
            for (int i = 0; i < 16; ++i)
                Radio_Data[b][i] = Integer((b * 16 + i) * 13 % 256);
    f.image = QDir(f.dir).filePath(QStringLiteral("image.chann"));
    f.bytes = Image_Snapshot();
    if (!Write_Chann_File(f.radio, memory).isEmpty() || !Write_Chann_File(f.image, f.bytes).isEmpty()) {
        std::fprintf(stderr, "bench_link: cannot write into %s\n", qPrintable(f.dir));
        return 1;
    }

    int status = 0;
    for (int run = 0; run < runs; ++run) {
        if (!Dialog_Read(f) || !Dialog_Write(f))
            status = 1;
        if (Cli_Run(f, false, 1, QStringLiteral("cli read")) < 0)
            status = 1;
        const double one = Cli_Run(f, true, 1, QStringLiteral("cli write"));
        const double four = Cli_Run(f, true, 4, QStringLiteral("cli write x4"));
        if (one < 0 || four < 0) {
            status = 1;
        } else {
            Ratios[QStringLiteral("four to one")].push_back(four / one);
            std::printf("%-14s %9.1f ms   one alone %9.1f ms   ratio %.4f\n", "four radios", four, one,
                        four / one);
            std::fflush(stdout);
        }
    }
    if (runs > 1) {
        std::printf("== median of %d runs\n", runs);
        for (auto it = Ratios.cbegin(); it != Ratios.cend(); ++it)
            std::printf("%-14s ratio %.4f\n", qPrintable(it.key()), Percentile(it.value(), 0.5));
    }
    return status;
}

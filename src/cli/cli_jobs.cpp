#include "cli_jobs.h"

#include "cli_exit.h"
#include "cli_interrupt.h"
#include "cli_power.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "files/backup.h"
#include "files/chann_file.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"

#include "cli_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {


void Err(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

void Out(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

int Exit_For(Link_Failure why)
{
    switch (why) {
    case Link_Failure::Port:
        return Exit_Port;
    case Link_Failure::No_Answer:
        return Exit_No_Answer;
    case Link_Failure::Midway:
        break;
    }
    return Exit_Midway;
}

// Asks whether a radio answers on the port, and nothing more: it links and lets go at once.
class Ident_Probe : public Link_Transfer
{
public:
    using Link_Transfer::Link_Transfer;
    bool Start()
    {
        Link_->Retry_Left = 0;
        // One attempt every two seconds: a second for the answer, a second's pause.
        Link_->Retry_Pause = 1000;
        return Start_Engine(true, 1);
    }
};

} // namespace

struct Cli_Jobs::Job
{
    Cli_Port port;
    Link_Transfer *transfer = nullptr;
    Ident_Probe *probe = nullptr;
    Cli_Power *power = nullptr;
    Cli_Progress *progress = nullptr;
    bool ended = false;
    bool quiet_link = false;   // polling for the next radio: its silence is no news
    bool waiting = false;      // between radios, nothing half done
    int written = 0;           // radios written with --repeat
    QString Prefix() const { return port.label + QStringLiteral(": "); }
};

Cli_Jobs::Cli_Jobs(Kind kind, const Cli_Settings &settings, QObject *parent)
    : QObject(parent), kind_(kind), settings_(settings)
{
}

QString Cli_Jobs::Output_For(const QString &output, const Cli_Port &port, bool several)
{
    if (!several)
        return output;
    const QFileInfo info(output);
    QString tag = QFileInfo(port.label).fileName();   // /dev/ttyUSB0 -> ttyUSB0
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral("-") + tag + suffix);
}

int Cli_Jobs::Run(const QList<Cli_Port> &ports)
{
    several_ = ports.size() > 1;
    Cli_Interrupt interrupt;
    connect(&interrupt, &Cli_Interrupt::Interrupted, this, &Cli_Jobs::Interrupted);
    for (const Cli_Port &port : ports) {
        auto *job = new Job;
        job->port = port;
        // A bar redrawn in place makes sense for one transfer; several share the terminal as lines.
        const Cli_Progress::Mode mode = several_ && settings_.progress == Cli_Progress::Bar
                                            ? Cli_Progress::Lines
                                            : settings_.progress;
        job->progress = new Cli_Progress(mode, port.label);
        jobs_.append(job);
    }
    for (Job *job : std::as_const(jobs_)) {
        ++running_;
        Start(job);
    }
    if (running_ > 0) {
        // The last job to end stops the loop (Finish), so the command returns the moment its
        // transfers are done.
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    for (Job *job : std::as_const(jobs_)) {
        delete job->progress;
        delete job;
    }
    jobs_.clear();
    return worst_;
}

void Cli_Jobs::Finish(Job *job, int code, const QString &result)
{
    if (job->ended)
        return;
    job->ended = true;
    job->progress->Finish();
    if (!result.isEmpty())
        Out(result);
    worst_ = Worst_Exit(worst_, code);
    if (--running_ == 0 && loop_)
        loop_->quit();
}

void Cli_Jobs::Start(Job *job)
{
    if (job->port.device.isEmpty()) {
        Err(job->Prefix() + Cli::tr("%1 is not attached to any serial device. See `radioprog-cli ports`.")
                                .arg(job->port.label));
        Finish(job, Exit_Port);
        return;
    }
    switch (kind_) {
    case Read:
        Start_Read(job);
        break;
    case Write:
        Start_Write(job);
        break;
    case Verify:
        Start_Verify(job);
        break;
    case Power:
        Start_Power(job);
        break;
    }
}

// What every transfer of a job shares: its device, where its messages go, how a failure ends it.
static void Wire(Link_Transfer *t, const QString &device, const QString &prefix, const bool *quiet)
{
    t->Set_Device(device);
    t->Engine()->Tell = [prefix, quiet](const QString &text, const QString &detail) {
        if (*quiet)
            return;
        Err(prefix + text.trimmed());
        for (const QString &line : detail.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            Err(QStringLiteral("  ") + line);
    };
}

void Cli_Jobs::Start_Read(Job *job)
{
    auto *t = new Read_Transfer(this);
    job->transfer = t;
    Wire(t, job->port.device, job->Prefix(), &job->quiet_link);
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    connect(t, &Link_Transfer::Failed, this, [this, job](Link_Failure why) { Finish(job, Exit_For(why)); });
    connect(t, &Read_Transfer::Completed, this, [this, job, t] {
        // The file holds the radio's memory where it was read and the start-up image elsewhere
        // (the two blocks a read does not cover), as the program's own image would after a read.
        QByteArray image = settings_.image;
        image.replace(0, t->Memory().size(), t->Memory());
        const QString path = Output_For(settings_.output, job->port, several_);
        const QString why = Write_Chann_File(path, image);
        if (!why.isEmpty()) {
            Err(job->Prefix() + Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why));
            Finish(job, Exit_Bad_File);
            return;
        }
        QString backup;
        const QString no_backup = Save_Backup(image, &backup);
        if (!no_backup.isEmpty())
            Err(job->Prefix() + no_backup);
        Finish(job, Exit_Done, job->Prefix() + Cli::tr("read into %1").arg(QDir::toNativeSeparators(path)));
    });
    t->Start();
}

void Cli_Jobs::Start_Write(Job *job)
{
    auto *t = new Write_Transfer(this);
    job->transfer = t;
    t->Set_Verify(settings_.verify);
    Wire(t, job->port.device, job->Prefix(), &job->quiet_link);
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    // Polling for the next radio: once one answers, the write is a write like any other.
    connect(t->Engine(), &Link_Engine::First_Step, this, [job, t] {
        if (job->waiting) {
            job->waiting = false;
            job->quiet_link = false;
            t->Engine()->Retry_Left = 3;
            t->Engine()->Retry_Pause = -1;
            Err(job->Prefix() + Cli::tr("radio %1 answered, writing").arg(job->written + 1));
        }
    });
    connect(t, &Link_Transfer::Failed, this, [this, job](Link_Failure why) {
        if (job->waiting && why != Link_Failure::Port) {
            QTimer::singleShot(0, this, [this, job] { Poll_Next_Radio(job, true); });
            return;
        }
        Finish(job, Exit_For(why));
    });
    const auto written = [this, job](const QString &what) {
        if (!settings_.repeat) {
            Finish(job, Exit_Done, job->Prefix() + what);
            return;
        }
        ++job->written;
        job->progress->Finish();
        Out(job->Prefix() + what + QStringLiteral(" (%1)").arg(job->written));
        Err(job->Prefix() + Cli::tr("connect the next radio; Ctrl+C to stop"));
        Poll_Next_Radio(job, false);
    };
    connect(t, &Write_Transfer::Completed, this, [t, written] {
        if (!t->Verify())
            written(Cli::tr("written"));
    });
    connect(t, &Write_Transfer::Verified, this, [this, job, written](const QStringList &differences) {
        if (differences.isEmpty()) {
            written(Cli::tr("written and verified"));
            return;
        }
        for (const QString &d : differences)
            Out(job->Prefix() + Cli::tr("differs: %1").arg(d));
        Finish(job, Exit_Differs);
    });
    t->Start(settings_.image);
}

// With --repeat: first the radio just written must go away (a poll it does not answer), then the
// next one is written as soon as it answers, so the same radio is never written twice in a row.
void Cli_Jobs::Poll_Next_Radio(Job *job, bool gone)
{
    if (job->ended)
        return;
    job->waiting = true;
    job->quiet_link = true;
    if (!gone) {
        if (!job->probe) {
            job->probe = new Ident_Probe(this);
            Wire(job->probe, job->port.device, job->Prefix(), &job->quiet_link);
            connect(job->probe->Engine(), &Link_Engine::First_Step, this, [this, job] {
                // still the radio just written: let go and ask again in two seconds
                job->probe->Cancel();
                QTimer::singleShot(2000, this, [this, job] { Poll_Next_Radio(job, false); });
            });
            connect(job->probe, &Link_Transfer::Failed, this, [this, job](Link_Failure why) {
                if (why == Link_Failure::Port) {
                    // A USB cable unplugged with the radio vanishes with it; it comes back.
                    QTimer::singleShot(2000, this, [this, job] { Poll_Next_Radio(job, false); });
                    return;
                }
                Poll_Next_Radio(job, true);
            });
        }
        job->probe->Start();
        return;
    }
    auto *t = static_cast<Write_Transfer *>(job->transfer);
    if (!t->Start(settings_.image))
        QTimer::singleShot(2000, this, [this, job] { Poll_Next_Radio(job, true); });
    else {
        t->Engine()->Retry_Left = 0;
        t->Engine()->Retry_Pause = 1000;
    }
}

void Cli_Jobs::Start_Verify(Job *job)
{
    auto *t = new Read_Transfer(this, Write_Blocks);
    job->transfer = t;
    Wire(t, job->port.device, job->Prefix(), &job->quiet_link);
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    connect(t, &Link_Transfer::Failed, this, [this, job](Link_Failure why) { Finish(job, Exit_For(why)); });
    connect(t, &Read_Transfer::Completed, this, [this, job, t] {
        const QStringList differences = Describe_Differences(settings_.image, t->Memory(), Write_Blocks);
        if (differences.isEmpty()) {
            Finish(job, Exit_Done, job->Prefix() + Cli::tr("the radio holds %1").arg(settings_.file));
            return;
        }
        for (const QString &d : differences)
            Out(job->Prefix() + Cli::tr("differs: %1").arg(d));
        Finish(job, Exit_Differs);
    });
    t->Start();
}

void Cli_Jobs::Start_Power(Job *job)
{
    const auto wire = [job](Link_Transfer *t) { Wire(t, job->port.device, job->Prefix(), &job->quiet_link); };
    job->power = new Cli_Power(settings_.power, settings_.power_block, wire, this);
    connect(job->power, &Cli_Power::Failed, this, [this, job](Link_Failure why) { Finish(job, Exit_For(why)); });
    connect(job->power, &Cli_Power::Done, this,
            [this, job](const QString &levels) { Finish(job, Exit_Done, job->Prefix() + levels); });
    job->power->Start();
}

void Cli_Jobs::Interrupted()
{
    Err(Cli::tr("Interrupted: the transfer was stopped and the port closed."));
    for (Job *job : std::as_const(jobs_)) {
        if (job->ended)
            continue;
        const bool between_radios = job->waiting && job->written > 0;
        if (job->power)
            job->power->Stop();
        else if (job->transfer)
            job->transfer->Cancel();
        if (job->probe)
            job->probe->Cancel();
        if (between_radios)
            Finish(job, Exit_Done, job->Prefix() + Cli::tr("%n radio(s) written", nullptr, job->written));
        else
            Finish(job, Exit_Interrupted);
    }
}

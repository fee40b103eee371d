// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_jobs.h"

#include "cli_failure.h"
#include "cli_job.h"

#include "cli_exit.h"
#include "cli_interrupt.h"
#include "cli_power.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "formats/backup.h"
#include "formats/chann_file.h"
#include "formats/setting_words.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"

#include "cli_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>

#include <cstdio>

namespace {

// Why the file cannot go where it was asked, found before the radio is read rather than after.
QString Output_Problem(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return Cli::tr("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (info.isDir())
        return Cli::tr("it is a folder");
    if (info.exists() ? !info.isWritable() : !folder.isWritable())
        return Cli::tr("permission denied");
    return QString();
}

} // namespace

Cli_Jobs::Cli_Jobs(Kind kind, const Cli_Settings &settings, QObject *parent)
    : QObject(parent), kind_(kind), settings_(settings)
{
    // The link's intervals suit a real radio at 9600 bit/s. A setup (or a test) that knows its radio
    // answers at once or not at all may shorten them: the pause before a retry (the radio's own 5 s
    // suit a radio that is busy), the gap before each frame and the wait for an answer.
    const struct
    {
        const char *name;
        int Link_Timing::*field;
        int least;
    } settable[] = {
        {"RADIOPROG_RETRY_MS", &Link_Timing::retry, 0},
        {"RADIOPROG_SEND_MS", &Link_Timing::send, 0},
        {"RADIOPROG_RESPONSE_MS", &Link_Timing::response, 10},
    };
    for (const auto &s : settable) {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue(s.name, &ok);
        if (ok && ms >= s.least)
            Link_Times.*s.field = ms;
    }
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
    // A log that cannot be kept is found out before any radio is touched, not after a day's batch.
    if (!Open_Log())
        return Exit_Usage;
    // A batch keeps its backups together where no count removes them; old batches make room.
    if (kind_ == Write && settings_.repeat && settings_.backup) {
        batch_folder_ = New_Batch_Folder();
        Prune_Batch_Folders(batch_folder_);
    }
    Cli_Interrupt interrupt;
    connect(&interrupt, &Cli_Interrupt::Interrupted, this, &Cli_Jobs::Interrupted);
    for (const Cli_Port &port : ports) {
        auto *job = new Job;
        job->port = port;
        // On a terminal each port has its line, redrawn in place.
        job->progress = new Cli_Progress(settings_.progress, port.label);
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
    // Several radios: one table of them all, after the lines that came as they went.
    if ((several_ || (kind_ == Write && settings_.repeat)) && !rows_.isEmpty()) {
        std::fprintf(stdout, "\n%s", qPrintable(Table()));
        std::fflush(stdout);
    }
    return worst_;
}

void Cli_Jobs::Finish(Job *job, int code, const QString &result)
{
    if (job->ended)
        return;
    job->ended = true;
    job->progress->Finish();
    if (!result.isEmpty())
        Job_Out(result);
    // A batch has a row for each radio already; a port it never opened gets one too.
    const bool batch = kind_ == Write && settings_.repeat;
    if (!batch || (job->number == 0 && job->failed == 0 && code != Exit_Done && code != Exit_Interrupted))
        Record_Finish(job, code);
    worst_ = Worst_Exit(worst_, code);
    if (--running_ == 0 && loop_)
        loop_->quit();
}

void Cli_Jobs::Start(Job *job)
{
    if (job->port.device.isEmpty()) {
        const QString missing = Cli_Port_Missing(job->port);
        Job_Err(job->Prefix() + missing);
        Log(job, Cli::tr("failed: %1").arg(missing.section(QLatin1Char('\n'), 0, 0)));
        Finish(job, Exit_Port);
        return;
    }
    // A write logs its start itself: in a batch, each radio starts when it answers.
    if (kind_ != Write) {
        job->clock.start();
        Log(job, Cli::tr("started"));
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

void Cli_Jobs::Wire(Job *job, Link_Transfer *t)
{
    t->Set_Device(job->port.device);
    const QString prefix = job->Prefix();
    const bool *quiet = &job->quiet_link;
    t->Engine()->Set_Tell([job, prefix, quiet](const QString &text, const QString &detail) {
        if (*quiet)
            return;
        job->progress->Finish();
        Job_Err(prefix + text.trimmed());
        for (const QString &line : detail.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            Job_Err(QStringLiteral("  ") + line);
    });
    // A retry starts the transfer again from its first block: said, so the bar starting over is
    // no mystery.
    Link_Engine *engine = t->Engine();
    connect(engine, &Link_Engine::Retrying, this, [this, job, prefix, engine](int left) {
        if (job->quiet_link)
            return;
        job->progress->Restart();
        const QString where = engine->Stalled_Block() >= 0
                                  ? Cli::tr("no answer at block %1").arg(engine->Stalled_Block())
                                  : Cli::tr("no answer");
        const QString retry = Cli::tr("%1; trying again from the start (%n more attempt(s) after this one)", nullptr, left)
                                  .arg(where);
        Job_Err(prefix + retry);
        Log(job, retry);
    });
    // The pause before a retry is said once as it starts, so a wait of seconds is not taken for a
    // hang; the next pause is said again.
    auto told = std::make_shared<bool>(false);
    connect(engine, &Link_Engine::Retrying, this, [told] { *told = false; });
    connect(t, &Link_Transfer::Retry_Countdown, this, [job, prefix, told](int seconds, int retry, int retries) {
        if (job->quiet_link || *told)
            return;
        *told = true;
        job->progress->Finish();
        Job_Err(prefix + Retry_Countdown_Text(seconds, retry, retries));
    });
}

void Cli_Jobs::Start_Read(Job *job)
{
    const QString path = Output_For(settings_.output, job->port, several_);
    const QString problem = Output_Problem(path);
    if (!problem.isEmpty()) {
        Job_Err(job->Prefix() + Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), problem));
        Finish(job, Exit_Bad_File);
        return;
    }
    auto *t = new Read_Transfer(this);
    job->transfer = t;
    Wire(job, t);
    job->progress->Begin(Cli::tr("reading"));
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    connect(t, &Link_Transfer::Failed, this, [this, job, t](Link_Failure why) { Failed(job, t, why); });
    connect(t, &Read_Transfer::Completed, this, [this, job, t, path] {
        // The file holds the radio's memory where it was read and the start-up image elsewhere
        // (the two blocks a read does not cover), as the program's own image would after a read.
        QByteArray image = settings_.image;
        image.replace(0, t->Memory().size(), t->Memory());
        // The backup first: a read that cannot be saved where asked is not lost.
        QString backup;
        const QString no_backup = Save_Backup(image, &backup, job->port.label);
        if (!no_backup.isEmpty())
            Job_Err(job->Prefix() + no_backup);
        else
            job->backup = backup;
        const QString why = Write_Chann_File(path, image);
        if (!why.isEmpty()) {
            Job_Err(job->Prefix() + Cli::tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), why));
            if (no_backup.isEmpty())
                Job_Err(job->Prefix() + Cli::tr("What was read is kept in the backup %1.").arg(QDir::toNativeSeparators(backup)));
            else
                Job_Err(job->Prefix() + Cli::tr("What was read could not be kept anywhere: read the radio again."));
            Finish(job, Exit_Bad_File);
            return;
        }
        const QString done = Cli::tr("read into %1").arg(QDir::toNativeSeparators(path));
        Log(job, done);
        Finish(job, Exit_Done, job->Prefix() + done);
    });
    t->Start();
}

// A transfer that ended without success, alone (not a radio of a batch): the reason after the
// link's own message, and the exit code for it.
void Cli_Jobs::Failed(Job *job, Link_Transfer *t, Link_Failure why)
{
    const QString reason = Cli_Failure_Reason(t->Engine(), why);
    Log(job, Cli::tr("failed: %1").arg(reason));
    if (!Cli_Failure_Told(t->Engine(), why)) {
        job->progress->Finish();
        //: a reason that ends a message line, made a sentence of its own
        Job_Err(job->Prefix() + Cli::tr("%1.").arg(reason.left(1).toUpper() + reason.mid(1)));
    }
    Finish(job, Cli_Exit_For(why));
}

void Cli_Jobs::Start_Verify(Job *job)
{
    auto *t = new Read_Transfer(this, Write_Blocks);
    job->transfer = t;
    Wire(job, t);
    job->progress->Begin(Cli::tr("verifying"));
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    connect(t, &Link_Transfer::Failed, this, [this, job, t](Link_Failure why) { Failed(job, t, why); });
    connect(t, &Read_Transfer::Completed, this, [this, job, t] {
        const QStringList differences = Describe_Setting_Differences(settings_.image, t->Memory(), Write_Blocks);
        if (differences.isEmpty()) {
            const QString same = Cli::tr("the radio holds %1").arg(settings_.file);
            Log(job, same);
            Finish(job, Exit_Done, job->Prefix() + same);
            return;
        }
        for (const QString &d : differences) {
            Job_Out(job->Prefix() + Cli::tr("differs: %1").arg(d));
            Log(job, Cli::tr("differs: %1").arg(d));
        }
        Finish(job, Exit_Differs);
    });
    t->Start();
}

void Cli_Jobs::Start_Power(Job *job)
{
    // The transfer wired last is the one running, so the one whose failure is reported.
    const auto wire = [this, job](Link_Transfer *t) {
        Wire(job, t);
        job->transfer = t;
    };
    job->power = new Cli_Power(settings_.power, settings_.power_block, wire, this);
    connect(job->power, &Cli_Power::Failed, this, [this, job](Link_Failure why) { Failed(job, job->transfer, why); });
    connect(job->power, &Cli_Power::Done, this,
            [this, job](const QString &levels) { Finish(job, Exit_Done, job->Prefix() + levels); });
    job->power->Start();
}

void Cli_Jobs::Interrupted()
{
    Job_Err(Cli::tr("Interrupted: the transfer was stopped and the port closed."));
    for (Job *job : std::as_const(jobs_)) {
        if (job->ended)
            continue;
        const bool mid_radio = !job->waiting;
        if (job->power)
            job->power->Stop();
        else if (job->transfer)
            job->transfer->Cancel();
        if (job->before)
            job->before->Cancel();
        if (job->probe)
            job->probe->Cancel();
        job->progress->Finish();
        QString stopped = Cli::tr("stopped (Ctrl+C)");
        if (kind_ == Write && mid_radio && !job->reading_first) {
            const auto *t = static_cast<Write_Transfer *>(job->transfer);
            const QString half = Cli_Half_Written(t, job->backup);
            if (!half.isEmpty()) {
                Job_Err(job->Prefix() + half);
                // The log is read after the day's batch: it says what the radio now holds.
                stopped += QStringLiteral(", ")
                           + Cli::tr("half-written after %1 of %2 blocks").arg(t->Blocks_Written()).arg(Write_Blocks);
            }
        }
        if (mid_radio || !settings_.repeat)
            Log(job, stopped);
        // A batch ends with its tally; a radio stopped half-way counts as failed.
        if (kind_ == Write && settings_.repeat && (job->number > 0 || job->failed > 0)) {
            if (mid_radio) {
                ++job->failed;
                job->worst = Worst_Exit(job->worst, Exit_Interrupted);
                Record(job, Cli::tr("stopped"), QString());
            }
            Finish(job, job->worst, job->Prefix() + Batch_Summary(job));
        } else {
            Finish(job, Exit_Interrupted);
        }
    }
}

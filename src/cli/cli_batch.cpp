// SPDX-License-Identifier: GPL-3.0-or-later
// `radioprog-cli write`, alone or with --repeat: one radio after another on each port until the
// user stops the batch. A radio that fails is reported and the batch goes on with the next; the
// radio just done is let out of programming mode and must leave the cable (stop answering, or its
// port vanish) before the next radio that answers is written.
#include "cli_failure.h"
#include "cli_job.h"

#include "cli_exit.h"
#include "cli_text.h"
#include "core/image.h"
#include "formats/setting_words.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"

#include <QFile>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// How often a batch looks whether a radio has come or gone: every 2 s, or what RADIOPROG_LOOK_MS
// says for a radio that answers at once (the simulated one).
int Look_Ms()
{
    static const int ms = [] {
        bool ok = false;
        const int set = qEnvironmentVariableIntValue("RADIOPROG_LOOK_MS", &ok);
        return ok && set >= 20 ? set : 2000;
    }();
    return ms;
}

// The pause after a look that heard nothing, before the next: half the look, the other half being
// the wait for the answer.
int Poll_Pause_Ms()
{
    return Look_Ms() / 2;
}

} // namespace

// Asks whether the radio just done is still on the cable, then lets it go again at once with the
// end byte the power dialog sends, so it does not stay in programming mode. The port stays open
// between two looks: a cable pulled meanwhile is heard as the port's hang-up, even when the next
// radio is on it before the next look.
class Ident_Probe : public Link_Transfer
{
public:
    using Link_Transfer::Link_Transfer;
    bool Start()
    {
        Link_->Set_Retries(0, Poll_Pause_Ms());
        return Start_Engine(false, 1);
    }
    void Release()
    {
        Link_->Release();
        Link_->Write_Byte(0x62);
    }
};

namespace {

// Which device the port's name stands for now. A device unplugged and plugged in again, or the next
// radio's adapter taking the same name, is another device even when the name has not changed.
QByteArray Device_Identity(const QString &device)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return QByteArray();
    // A freed number is handed out again (ttyUSB0, pts/3), so the number alone does not tell; the
    // node is made anew, though, and its change time with it.
    return QByteArray::number(qulonglong(st.st_rdev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':'
           + QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
#else
    Q_UNUSED(device);
    return QByteArray();
#endif
}

} // namespace

void Cli_Jobs::Start_Write(Job *job)
{
    auto *t = new Write_Transfer(this);
    job->transfer = t;
    t->Set_Verify(settings_.verify);
    // The same words as the verify command: each differing field with the file's and the radio's value.
    t->Set_Describer(Describe_Setting_Differences);
    Wire(job, t);
    connect(t, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    // Waiting for a radio: once one answers, its write is a write like any other.
    connect(t->Engine(), &Link_Engine::First_Step, this, [this, job, t] {
        job->progress->Begin(Cli::tr("writing"));
        Radio_Answered(job, t);
    });
    connect(t, &Link_Transfer::Failed, this, [this, job, t](Link_Failure why) {
        if (Poll_Failed(job, why))
            return;
        // A write that went through and then failed in its read-back has its own reason.
        const bool read_back = t->Verify() && !t->Partly_Written() && t->Blocks_Written() == Write_Blocks;
        if (!settings_.repeat) {
            if (read_back) {
                Job_Err(job->Prefix() + Cli::tr("The radio was written, but reading it back failed."));
                Log(job, Cli::tr("failed: %1").arg(Cli::tr("the radio was written, but reading it back failed")));
                Finish(job, Cli_Exit_For(why));
                return;
            }
            const QString half = Cli_Half_Written(t, job->backup);
            Failed(job, t, why);
            if (!half.isEmpty())
                Job_Err(job->Prefix() + half);
            return;
        }
        const QString reason = read_back ? Cli::tr("the radio was written, but reading it back failed")
                                         : Cli_Failure_Reason(t->Engine(), why);
        Radio_Failed(job, Cli_Exit_For(why), reason, !read_back && Cli_Failure_Told(t->Engine(), why));
    });
    connect(t, &Write_Transfer::Verifying, this, [job] { job->progress->Begin(Cli::tr("verifying")); });
    connect(t, &Write_Transfer::Completed, this, [this, job, t] {
        if (!t->Verify())
            Radio_Written(job, Cli::tr("written"), false);
    });
    connect(t, &Write_Transfer::Verified, this, [this, job](const QStringList &differences) {
        if (differences.isEmpty()) {
            Radio_Written(job, Cli::tr("written and verified"), true);
            return;
        }
        for (const QString &d : differences)
            Job_Out(job->Prefix() + Cli::tr("differs: %1").arg(d));
        if (!settings_.repeat) {
            Log(job, Cli::tr("failed: %1").arg(Cli::tr("the radio differs from the file after writing")));
            Finish(job, Exit_Differs);
            return;
        }
        Radio_Failed(job, Exit_Differs, Cli::tr("the radio differs from the file after writing"), false);
    });
    // With a backup or only the channels to write, the radio is read first.
    const bool read_first = settings_.backup || settings_.channels_only;
    if (read_first)
        Start_Before(job);
    if (!settings_.repeat) {
        job->clock.start();
        Log(job, Cli::tr("started"));
        job->reading_first = read_first;
        if (read_first)
            job->before->Start();
        else
            t->Start(settings_.image);
        return;
    }
    // The first radio of a batch may take its time coming: it is waited for like any other.
    Job_Err(job->Prefix() + Cli::tr("connect the first radio; Ctrl+C to stop"));
    Await_Radio(job);
}

// The radio's first transfer (its write, or the read before it) heard the radio: a radio a batch
// was waiting for has come, and the transfer is now its own.
void Cli_Jobs::Radio_Answered(Job *job, Link_Transfer *t)
{
    if (!job->waiting)
        return;
    job->waiting = false;
    job->quiet_link = false;
    job->device_identity = Device_Identity(job->port.device);
    ++job->number;
    job->clock.start();
    job->backup.clear();
    t->Engine()->Set_Retries(3);
    Job_Err(job->Prefix() + (job->reading_first ? Cli::tr("radio %1 answered, reading it before writing")
                                                : Cli::tr("radio %1 answered, writing"))
                                .arg(job->number));
    Log(job, Cli::tr("started"));
}

// A failure while no radio is there yet is no radio's failure: the batch looks again. True when the
// failure was that.
bool Cli_Jobs::Poll_Failed(Job *job, Link_Failure why)
{
    if (!job->waiting)
        return false;
    // A port that will not open the very first time is the wrong port; later it is an adapter
    // unplugged with its radio, and it comes back.
    if (why == Link_Failure::Port && !job->port_seen) {
        Finish(job, Exit_Port);
        return true;
    }
    // Something answers that is not a supported radio: said once while it stays on the cable (it
    // is asked again at every look), in the output, the log and the summary, as a failed radio.
    const Link_Transfer *poll = job->before ? static_cast<Link_Transfer *>(job->before) : job->transfer;
    const bool foreign = why == Link_Failure::No_Answer && !poll->Engine()->Foreign_Reply().isEmpty();
    if (foreign && !job->foreign_told) {
        const QString reason = Cli_Failure_Reason(poll->Engine(), why);
        ++job->failed;
        job->worst = Worst_Exit(job->worst, Exit_No_Answer);
        Log(job, Cli::tr("failed: %1").arg(reason));
        Record(job, Cli::tr("failed"), QString(), false);
        Job_Out(job->Prefix() + Cli::tr("a radio was refused: %1").arg(reason));
    }
    job->foreign_told = foreign;
    QTimer::singleShot(why == Link_Failure::Port ? Look_Ms() : 0, this, [this, job] { Await_Radio(job); });
    return true;
}

// Polls for the next radio: its first transfer (the write, or the read before it), with no retries
// and a short pause, unheard while nothing answers; the first answer makes it the radio's
// (Radio_Answered).
void Cli_Jobs::Await_Radio(Job *job)
{
    if (job->ended)
        return;
    job->waiting = true;
    // Until the port has opened once, what it says about itself is worth hearing.
    job->quiet_link = job->port_seen;
    job->reading_first = job->before != nullptr;
    Link_Transfer *poll = job->transfer;
    if (job->before) {
        poll = job->before;
        if (!job->before->Start())
            return;   // Failed has said what happens next
    } else if (!static_cast<Write_Transfer *>(job->transfer)->Start(settings_.image)) {
        return;
    }
    job->port_seen = true;
    job->quiet_link = true;
    poll->Engine()->Set_Retries(0, Poll_Pause_Ms());
}

void Cli_Jobs::Radio_Written(Job *job, const QString &what, bool verified)
{
    if (!settings_.repeat) {
        Log(job, what);
        Finish(job, Exit_Done, job->Prefix() + what);
        return;
    }
    ++job->written;
    if (verified)
        ++job->verified;
    job->progress->Finish();
    Log(job, what);
    Record(job, Cli::tr("written"), !settings_.verify ? QString() : verified ? Cli::tr("same") : Cli::tr("differs"));
    Job_Out(job->Prefix() + what + QStringLiteral(" (%1)").arg(job->number));
    Await_Leaving(job);
}

// A radio of a batch failed: one line with its number, the port and the reason, and on to the
// next. gone: the radio has left already (its port vanished), no need to wait for it to go.
void Cli_Jobs::Radio_Failed(Job *job, int code, const QString &reason, bool gone)
{
    ++job->failed;
    job->worst = Worst_Exit(job->worst, code);
    job->progress->Finish();
    // While the radio was being read first, nothing was written to it (what the write says is of
    // the radio before).
    const QString half = job->reading_first
                             ? QString()
                             : Cli_Half_Written(static_cast<Write_Transfer *>(job->transfer), job->backup);
    QString logged = Cli::tr("failed: %1").arg(reason);
    if (!half.isEmpty()) {
        Job_Err(job->Prefix() + half);
        logged += QStringLiteral(", ")
                  + Cli::tr("half-written after %1 of %2 blocks")
                        .arg(static_cast<Write_Transfer *>(job->transfer)->Blocks_Written())
                        .arg(Write_Blocks);
    }
    Log(job, logged);
    Record(job, Cli::tr("failed"), code == Exit_Differs ? Cli::tr("differs") : QString());
    Job_Out(job->Prefix() + Cli::tr("radio %1 failed: %2").arg(job->number).arg(reason));
    if (gone) {
        Job_Err(job->Prefix() + Cli::tr("connect the next radio; Ctrl+C to stop"));
        QTimer::singleShot(0, this, [this, job] { Await_Radio(job); });
        return;
    }
    Await_Leaving(job);
}

// The radio just done must go before the next is written, so no radio is written twice in a row.
void Cli_Jobs::Await_Leaving(Job *job)
{
    job->waiting = true;
    job->leaving = true;
    job->quiet_link = true;
    Job_Err(job->Prefix() + Cli::tr("connect the next radio; Ctrl+C to stop"));
    if (!job->probe) {
        job->probe = new Ident_Probe(this);
        Wire(job, job->probe);
        connect(job->probe->Engine(), &Link_Engine::First_Step, this, [this, job] {
            static_cast<Ident_Probe *>(job->probe)->Release();
            // Another device under the same name: whoever answered, it is the next radio.
            if (Device_Identity(job->port.device) != job->device_identity) {
                job->leaving = false;
                job->probe->Cancel();
                QTimer::singleShot(0, this, [this, job] { Await_Radio(job); });
                return;
            }
            // Still there: look again later, watching the port meanwhile.
            QTimer::singleShot(Look_Ms(), this, [this, job] { Look_Again(job); });
        });
        // No answer, no port, or the port hung up between two looks: the radio has left.
        connect(job->probe, &Link_Transfer::Failed, this, [this, job] {
            job->leaving = false;
            job->probe->Cancel();
            QTimer::singleShot(0, this, [this, job] { Await_Radio(job); });
        });
    }
    Look_Again(job);
}

void Cli_Jobs::Look_Again(Job *job)
{
    if (job->ended || !job->leaving)
        return;
    static_cast<Ident_Probe *>(job->probe)->Start();
}

QString Cli_Jobs::Batch_Summary(const Job *job) const
{
    return Cli::tr("%n radio(s) written, %1 verified, %2 failed", nullptr, job->written)
        .arg(job->verified)
        .arg(job->failed);
}

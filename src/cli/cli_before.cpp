// SPDX-License-Identifier: GPL-3.0-or-later
// `write --backup` and `write --channels-only`: the radio is read before it is written. Its memory is
// kept as a backup, so its earlier programming can be put back; with --channels-only the file's
// channels are written into what the radio holds, so each radio of a fleet keeps its own settings.
#include "cli_failure.h"
#include "cli_job.h"

#include "cli_exit.h"
#include "cli_image.h"
#include "cli_text.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/models.h"
#include "formats/backup.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"

#include <QDir>

namespace {

// The radio's memory with the file's channels in it: blocks 1..128 and the names region are the
// file's, every other block is the radio's. The bitmap of used channels, the first used channel and
// the identification follow the new channels, as every write derives them. Empty when the channels
// do not fit the radio's own band (the check has said which channel).
QByteArray Channels_Into(const QByteArray &radio, const QByteArray &file)
{
    QByteArray image = radio;
    const int channels = Chann_Count * Block_Bytes;
    image.replace(1 * Block_Bytes, channels, file.mid(1 * Block_Bytes, channels));
    const int names = Chann_Count * Name_Len;
    image.replace(Name_Block * Block_Bytes, names, file.mid(Name_Block * Block_Bytes, names));
    // The band the channels are checked against is the radio's.
    Cli_Load_Image(image);
    // The radio's own settings stay as the radio has them; the file's channels go as shown.
    return Cli_Prepared(false, Cli_Checks::Refuse);
}

} // namespace

void Cli_Jobs::Start_Before(Job *job)
{
    auto *r = new Read_Transfer(this);
    job->before = r;
    Wire(job, r);
    connect(r, &Link_Transfer::Blocks, this, [job](int done, int total) { job->progress->Update(done, total); });
    connect(r->Engine(), &Link_Engine::First_Step, this, [this, job, r] {
        job->progress->Begin(Cli::tr("reading"));
        Radio_Answered(job, r);
    });
    connect(r, &Link_Transfer::Failed, this, [this, job, r](Link_Failure why) {
        if (Poll_Failed(job, why))
            return;
        if (!settings_.repeat) {
            Failed(job, r, why);
            return;
        }
        Radio_Failed(job, Cli_Exit_For(why), Cli_Failure_Reason(r->Engine(), why), Cli_Failure_Told(r->Engine(), why));
    });
    connect(r, &Read_Transfer::Completed, this, [this, job] { Before_Done(job); });
}

void Cli_Jobs::Before_Done(Job *job)
{
    job->progress->Finish();
    QByteArray radio = settings_.start_up;
    radio.replace(0, job->before->Memory().size(), job->before->Memory());
    if (settings_.backup) {
        QString path;
        const QString why = Save_Backup(radio, &path, job->port.label, batch_folder_);
        if (!why.isEmpty()) {
            Job_Err(job->Prefix() + why);
            Job_Err(job->Prefix() + Cli::tr("Nothing was written to the radio, as its programming could not be "
                                            "kept. To write it without a backup, add --no-backup."));
            Before_Failed(job, Exit_Bad_File, Cli::tr("its backup could not be saved"));
            return;
        }
        job->backup = path;
        const QString saved = Cli::tr("backup saved as %1").arg(QDir::toNativeSeparators(path));
        Job_Out(job->Prefix() + saved);
        Log(job, saved);
    }
    QByteArray image = settings_.image;
    // A full write carries the file's band limits: into a radio of the other band it would change
    // what the radio may transmit on. Only with --model has the user said that this is meant.
    if (!settings_.channels_only && !settings_.band_named) {
        int radio_low, radio_high, file_low, file_high;
        Range_Of(radio, radio_low, radio_high);
        Range_Of(image, file_low, file_high);
        const int radio_model = Range_Model(radio_low, radio_high);
        const int file_model = Range_Model(file_low, file_high);
        // A radio whose range block names no band of ours cannot be told apart; it is written as before.
        if (radio_model >= 0 && file_model >= 0 && radio_model != file_model) {
            Job_Err(job->Prefix()
                    + Cli::tr("%1 is programmed for %2 to %3 MHz, but this radio is programmed for %4 to %5 MHz: "
                              "nothing was written. To change the radio's band, add --model %6.")
                          .arg(QDir::toNativeSeparators(settings_.file))
                          .arg(file_low)
                          .arg(file_high)
                          .arg(radio_low)
                          .arg(radio_high)
                          .arg(file_model == 1 ? QStringLiteral("vhf") : QStringLiteral("uhf")));
            Before_Failed(job, Exit_Bad_File, Cli::tr("the file's band is not the radio's"));
            return;
        }
    }
    if (settings_.channels_only) {
        image = Channels_Into(radio, settings_.image);
        if (image.isEmpty()) {
            Job_Err(job->Prefix() + Cli::tr("Nothing was written to the radio."));
            Before_Failed(job, Exit_Bad_File, Cli::tr("the file's channels do not fit the radio's band"));
            return;
        }
    }
    job->reading_first = false;
    static_cast<Write_Transfer *>(job->transfer)->Start(image);
}

// The radio was read but is not written: nothing of it changed.
void Cli_Jobs::Before_Failed(Job *job, int code, const QString &reason)
{
    if (settings_.repeat) {
        Radio_Failed(job, code, reason, false);
        return;
    }
    Log(job, Cli::tr("failed: %1").arg(reason));
    Finish(job, code);
}

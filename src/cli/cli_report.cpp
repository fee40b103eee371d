// SPDX-License-Identifier: GPL-3.0-or-later
// What a run leaves behind for the one who ran it: a log of every radio's events, added to a file
// with the time of each, and at the end of a run on several ports or of a batch one table of the
// radios with their result, time, read-back and backup.
#include "cli_job.h"

#include "cli_exit.h"
#include "cli_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

// Columns a text takes on a terminal: Chinese characters take two.
int Columns(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                          || (u >= 0xFFE0 && u <= 0xFFE6);
        n += wide ? 2 : 1;
    }
    return n;
}

} // namespace

bool Cli_Jobs::Open_Log()
{
    if (settings_.log.isEmpty())
        return true;
    log_ = new QFile(settings_.log, this);
    // Added to, never replaced: a day's batches and the days before stay in one file. It names radios
    // and backups, so a new one is the user's alone; the mode of one the user made is theirs.
    if (!log_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Job_Err(Cli::tr("The log %1 cannot be opened: %2. No radio was touched.")
                    .arg(QDir::toNativeSeparators(settings_.log), log_->errorString()));
        delete log_;
        log_ = nullptr;
        return false;
    }
    return true;
}

void Cli_Jobs::Log(const Job *job, const QString &event)
{
    if (!log_)
        return;
    // The time with its offset from UTC, so logs of machines in other zones still line up.
    const QDateTime now = QDateTime::currentDateTime();
    QString line = now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate) + QLatin1Char(' ')
                   + job->port.label + QLatin1Char(' ');
    if (job->number > 0)
        line += Cli::tr("radio %1:").arg(job->number) + QLatin1Char(' ');
    line += event + QLatin1Char('\n');
    log_->write(line.toUtf8());
    // Each line reaches the disk as it happens: a log is read most after a run that went wrong.
    log_->flush();
}

void Cli_Jobs::Record(Job *job, const QString &result, const QString &verify, bool numbered)
{
    Row row;
    row.port = job->port.label;
    row.radio = numbered && job->number > 0 ? QString::number(job->number) : QStringLiteral("-");
    row.result = result;
    const qint64 s = job->clock.isValid() ? job->clock.elapsed() / 1000 : 0;
    row.time = numbered ? QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0')) : QStringLiteral("-");
    row.verify = verify.isEmpty() ? QStringLiteral("-") : verify;
    row.backup = !numbered || job->backup.isEmpty() ? QStringLiteral("-") : QDir::toNativeSeparators(job->backup);
    rows_.append(row);
}

// A transfer on its own (not a radio of a batch) has ended with code.
void Cli_Jobs::Record_Finish(Job *job, int code)
{
    QString result;
    QString verify;
    if (code == Exit_Done) {
        switch (kind_) {
        case Read: result = Cli::tr("read"); break;
        case Write: result = Cli::tr("written"); break;
        case Verify: result = Cli::tr("checked"); break;
        case Power: result = Cli::tr("done"); break;
        }
    } else {
        result = code == Exit_Interrupted ? Cli::tr("stopped") : Cli::tr("failed");
    }
    if (kind_ == Verify || (kind_ == Write && settings_.verify))
        verify = code == Exit_Done ? Cli::tr("same") : code == Exit_Differs ? Cli::tr("differs") : QString();
    Record(job, result, verify);
}

QString Cli_Jobs::Table() const
{
    QList<QStringList> lines;
    lines.append({Cli::tr("Port"), Cli::tr("Radio"), Cli::tr("Result"), Cli::tr("Time"), Cli::tr("Verify"),
                  Cli::tr("Backup")});
    for (const Row &r : rows_)
        lines.append({r.port, r.radio, r.result, r.time, r.verify, r.backup});
    QList<int> width(lines.first().size(), 0);
    for (const QStringList &l : std::as_const(lines))
        for (int c = 0; c < l.size(); ++c)
            width[c] = qMax(width[c], Columns(l.at(c)));
    QString out;
    for (const QStringList &l : std::as_const(lines)) {
        QString line;
        for (int c = 0; c < l.size(); ++c)
            line += c + 1 < l.size() ? l.at(c) + QString(width[c] + 2 - Columns(l.at(c)), QLatin1Char(' ')) : l.at(c);
        out += line + QLatin1Char('\n');
    }
    return out;
}

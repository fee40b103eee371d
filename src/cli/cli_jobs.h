// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfers the command line runs: one job per port, all in one event loop, each with its own
// messages, progress and result line, and an exit code per job.
#include "cli_ports.h"
#include "cli_progress.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class Link_Transfer;
enum class Link_Failure;
class QEventLoop;
class QFile;
class Cli_Interrupt;

struct Cli_Settings
{
    Cli_Progress::Mode progress = Cli_Progress::Lines;
    QString output;          // read: the file to write
    QString file;            // write, verify: the channel file
    QByteArray image;        // write: what goes to the radio; verify: what the radio should hold
    bool verify = false;     // write: read back afterwards
    bool repeat = false;     // write: one radio after another on the same port
    bool backup = false;     // write: read the radio and keep it as a backup before writing
    bool channels_only = false;   // write: only the file's channels; every other block stays the radio's
    bool band_named = false; // write: --model named the file's band, so a radio of another band takes it
    QByteArray start_up;     // write: the start-up image, for the blocks a read does not cover
    QString log;             // a file each radio's events are added to (empty: none)
    int power[3] = {-1, -1, -1};   // power: low, mid, high to set (-1: leave)
    QByteArray power_block;  // power: block 240 to start from (empty: read from the radio)
};

class Cli_Jobs : public QObject
{
    Q_OBJECT

public:
    enum Kind { Read, Write, Verify, Power };

    Cli_Jobs(Kind kind, const Cli_Settings &settings, QObject *parent = nullptr);

    // Runs one job per port until all have ended or the user interrupts; the worst exit code.
    int Run(const QList<Cli_Port> &ports);

    // The file a read on one of several ports goes to: the port's name before the suffix.
    static QString Output_For(const QString &output, const Cli_Port &port, bool several);

private:
    struct Job;
    void Start(Job *job);
    void Finish(Job *job, int code, const QString &result = QString());
    // What every transfer of a job shares: its device, where its messages go, its retries shown.
    void Wire(Job *job, Link_Transfer *t);
    void Start_Read(Job *job);
    void Start_Write(Job *job);
    void Start_Verify(Job *job);
    void Start_Power(Job *job);
    void Interrupted();
    void Failed(Job *job, Link_Transfer *t, Link_Failure why);

    // The log and the table of the radios at the end (cli_report.cpp).
    bool Open_Log();
    void Log(const Job *job, const QString &event);
    // One row of the table: a radio done, failed or stopped (result), its read-back (verify).
    // numbered: the row is of the radio the job counts now; else of one it did not take (no number,
    // time or backup of its own).
    void Record(Job *job, const QString &result, const QString &verify, bool numbered = true);
    void Record_Finish(Job *job, int code);
    QString Table() const;

    // The write of one radio, alone or in a --repeat batch (cli_batch.cpp).
    void Radio_Answered(Job *job, Link_Transfer *t);
    bool Poll_Failed(Job *job, Link_Failure why);
    void Radio_Written(Job *job, const QString &what, bool verified);
    void Radio_Failed(Job *job, int code, const QString &reason, bool gone);
    void Await_Radio(Job *job);
    void Await_Leaving(Job *job);
    void Look_Again(Job *job);
    QString Batch_Summary(const Job *job) const;

    // The read before a write, for its backup or its settings (cli_before.cpp).
    void Start_Before(Job *job);
    void Before_Done(Job *job);
    void Before_Failed(Job *job, int code, const QString &reason);

    Kind kind_;
    Cli_Settings settings_;
    QList<Job *> jobs_;
    int running_ = 0;
    QEventLoop *loop_ = nullptr;   // runs while jobs do
    int worst_ = 0;
    bool several_ = false;
    QString batch_folder_;   // a batch's own backup folder (empty: not a batch)
    QFile *log_ = nullptr;
    struct Row
    {
        QString port, radio, result, time, verify, backup;
    };
    QList<Row> rows_;
};

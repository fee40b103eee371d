// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One port's job inside Cli_Jobs: its transfers, its progress line and, with --repeat, the tally of
// the radios it has seen. Private to the files that run the jobs.
#include "cli_jobs.h"
#include "cli_progress.h"

#include <QElapsedTimer>

#include <cstdio>

class Cli_Power;
class Ident_Probe;
class Read_Transfer;

struct Cli_Jobs::Job
{
    Cli_Port port;
    Link_Transfer *transfer = nullptr;
    Link_Transfer *probe = nullptr; // --repeat (an Ident_Probe): is the radio just done still on the cable?
    Read_Transfer *before = nullptr;   // write --backup or --channels-only: the read before writing
    bool reading_first = false;        // that read is the radio's transfer now; nothing is written yet
    QElapsedTimer clock;               // since the radio (or the transfer) started
    QString backup;                    // the radio's backup, once saved
    Cli_Power *power = nullptr;
    Cli_Progress *progress = nullptr;
    bool ended = false;
    bool quiet_link = false;   // polling: a silent or absent radio is no news
    bool waiting = false;      // --repeat: between radios, nothing half done
    bool leaving = false;      // --repeat: the radio just done is still answering
    bool port_seen = false;    // --repeat: the port has opened once, so it is the right one
    QByteArray device_identity;   // --repeat: of the device the last radio answered on
    bool foreign_told = false; // --repeat: the radio on the cable was said to be no supported radio
    int number = 0;            // --repeat: radios that have answered; the one being written is this
    int written = 0;
    int verified = 0;
    int failed = 0;
    int worst = 0;             // the worst exit code of the radios done so far
    QString Prefix() const { return port.label + QStringLiteral(": "); }
};

// Results go to standard output, everything else (progress, messages) to standard error.
inline void Job_Err(const QString &line)
{
    Cli_Progress::Break_Line();
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

inline void Job_Out(const QString &line)
{
    Cli_Progress::Break_Line();
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

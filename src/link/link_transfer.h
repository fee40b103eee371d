// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transfer over the link: what a read, a write and a power adjustment share. It owns one link
// engine (its port, timers and link state) and reports what happens in signals, so a dialog shows
// it and the command line prints it; neither holds any protocol logic of its own.
//
// The transfers alive in the program are known here, and with them the phase of each port: a
// second transfer on a port that one of them holds is refused, naming the holder, and whoever
// must not cut a transfer off (Exit, a log-out, a dialog's Cancel) asks Busy(), which counts the
// pause before a retry in.
#include "link_engine.h"
#include "link_phase.h"

#include <QObject>
#include <QString>

class QTimer;

// How a transfer ended without success.
enum class Link_Failure {
    Port,        // the port could not be opened, or another transfer of this program holds it
    No_Answer,   // the radio never identified itself (silent, or something else answered)
    Midway,      // the radio answered, then the transfer broke off (time-outs, cable pulled)
};

class Link_Transfer : public QObject
{
    Q_OBJECT

public:
    explicit Link_Transfer(QObject *parent = nullptr);
    ~Link_Transfer() override;

    Link_Engine *Engine() const { return Link_; }
    // The device this transfer opens; empty (the default) means the device COM Port_No stands for.
    void Set_Device(const QString &device);
    // What the user calls whoever runs this transfer (a window's title), for the message that
    // refuses a second transfer on the same port.
    void Set_Holder_Name(const QString &name) { Holder_Name_ = name; }
    QString Holder_Name() const { return Holder_Name_; }

    // Where the transfer stands; Idle once it has completed, failed or been cancelled.
    virtual Link_Phase Phase() const;
    // Under way in any phase, the pause before a retry included.
    bool Busy() const { return Phase() != Link_Phase::Idle; }
    // Under way, or keeping its port open between exchanges (the power dialog's linked radio).
    bool Holds_Port() const;
    // Stops at once without a word: timers stopped, port closed, nothing more reported.
    virtual void Cancel();

    // True while any transfer of this program is under way. Quitting then would leave a radio
    // half-read or half-written, so the program stays until each has finished or failed.
    static bool Any_Busy();
    // The phase that decides for the whole program: the furthest from Idle of all transfers.
    static Link_Phase Program_Phase();
    // The transfer other than self that holds device (on any port when device is empty), or null.
    static const Link_Transfer *Holder_Of(const QString &device, const Link_Transfer *self = nullptr);
    // The refusal of a transfer started now because another of this program's transfers holds its
    // port; empty when the port is free of them.
    QString Port_Held_Text() const;
    // The message that refuses a transfer because holder has the port.
    static QString Held_Text(const Link_Transfer *holder, const QString &device);

signals:
    // The progress bar's value (0..100) and the label text, as the dialogs show them.
    void Progress(int value, const QString &label);
    // Blocks through so far of the transfer's total, for a progress line.
    void Blocks(int done, int total);
    // The retries are used up, the port could not be opened, or the port was lost. The user has
    // been told the reason through the engine's messages; the port is closed.
    void Failed(Link_Failure why);
    // An answer did not come and the transfer waits: once right away, then every second until the
    // pause ends. retry is the attempt that follows (1..retries), 0 when none follows.
    void Retry_Countdown(int seconds_left, int retry, int retries);

protected:
    // Starts the engine; false (and Failed(Port)) when the port cannot be opened or another
    // transfer of this program holds it.
    bool Start_Engine(bool write_mode, int block_end);
    // The label shown while the link comes up, shown again when a retry starts over.
    void Set_Connecting_Text(const QString &text) { Connecting_ = text; }

    Link_Engine *Link_;

private:
    void Engine_Failed();
    void Tell_Countdown();
    bool Answered_ = false;   // the radio identified itself during this transfer
    QString Holder_Name_;
    QString Connecting_;
    QTimer *Countdown_;
};

// The line a dialog or the command line shows while a transfer waits to try again.
QString Retry_Countdown_Text(int seconds_left, int retry, int retries);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transfer over the link: what a read, a write and a power adjustment share. It owns one link
// engine (its port, timers and link state) and reports what happens in signals, so a dialog shows
// it and the command line prints it; neither holds any protocol logic of its own.
#include "link_engine.h"

#include <QObject>
#include <QString>

// How a transfer ended without success.
enum class Link_Failure {
    Port,        // the port could not be opened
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
    virtual bool Busy() const;
    // Stops at once without a word: timers stopped, port closed, nothing more reported.
    virtual void Cancel();

    // True while any transfer of this program is under way. Quitting then would leave a radio
    // half-read or half-written, so the program stays until each has finished or failed.
    static bool Any_Busy();

signals:
    // The progress bar's value (0..100) and the label text, as the dialogs show them.
    void Progress(int value, const QString &label);
    // Blocks through so far of the transfer's total, for a progress line.
    void Blocks(int done, int total);
    // The retries are used up, the port could not be opened, or the port was lost. The user has
    // been told the reason through the engine's messages; the port is closed.
    void Failed(Link_Failure why);

protected:
    // Starts the engine; false (and Failed(Port)) when the port cannot be opened.
    bool Start_Engine(bool write_mode, int block_end);

    Link_Engine *Link_;

private:
    void Engine_Failed();
    bool Answered_ = false;   // the radio identified itself during this transfer
};

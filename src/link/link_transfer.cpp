// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_transfer.h"

#include "core/globals.h"
#include "port_map.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace {

// Each Link_Transfer adds itself in its constructor and removes itself in its destructor, so this
// list holds exactly the transfers alive now; it holds pointers only and owns none of them.
QList<const Link_Transfer *> &Live_Transfers()
{
    static QList<const Link_Transfer *> live;
    return live;
}

// How far from Idle a phase is, for the program's overall phase: a transfer moving bytes or
// about to outweighs one that waits.
int Weight(Link_Phase p)
{
    // Program_Phase keeps the heaviest phase: with one transfer Pausing (1) and another Waiting
    // (5), the program reports Waiting; Idle and any value not listed weigh 0.
    switch (p) {
    case Link_Phase::Idle:
        return 0;
    case Link_Phase::Pausing:
        return 1;
    case Link_Phase::Closing:
        return 2;
    case Link_Phase::Opening:
        return 3;
    case Link_Phase::Identifying:
        return 4;
    case Link_Phase::Waiting:
        return 5;
    case Link_Phase::Sending:
        return 6;
    }
    return 0;
}

} // namespace

QString Retry_Countdown_Text(int seconds_left, int retry, int retries)
{
    // Retry 0 is what Tell_Countdown passes when no retries are left, so the line says the
    // transfer gives up instead of naming an attempt.
    if (retry < 1)
        return QCoreApplication::translate("Link_Transfer", "No answer from the radio: giving up in %1 s")
            .arg(seconds_left);
    return QCoreApplication::translate("Link_Transfer", "No answer from the radio: trying again in %1 s (retry %2 of %3)")
        .arg(seconds_left)
        .arg(retry)
        .arg(retries);
}

Link_Transfer::Link_Transfer(QObject *parent)
    : QObject(parent), Link_(new Link_Engine(this)), Countdown_(new QTimer(this))
{
    Countdown_->setObjectName(QStringLiteral("Countdown"));
    Countdown_->setInterval(1000);
    // Answered_ is reset in Start_Engine and set on the engine's first step, which lets
    // Engine_Failed tell No_Answer from Midway.
    connect(Link_, &Link_Engine::First_Step, this, [this] { Answered_ = true; });
    connect(Link_, &Link_Engine::Link_Failed, this, &Link_Transfer::Engine_Failed);
    // The countdown is told once at once, then by the timer every second until Tell_Countdown
    // finds the pause over.
    connect(Link_, &Link_Engine::Pause_Started, this, [this] {
        Countdown_->start();
        Tell_Countdown();
    });
    connect(Countdown_, &QTimer::timeout, this, &Link_Transfer::Tell_Countdown);
    // A retry starts over from the first block: the label says the link is coming up again.
    connect(Link_, &Link_Engine::Retrying, this, [this] {
        Countdown_->stop();
        if (!Connecting_.isEmpty())
            emit Progress(0, Connecting_);
    });
    // From here on this transfer counts for Any_Busy, Program_Phase and Holder_Of.
    Live_Transfers().append(this);
}

Link_Transfer::~Link_Transfer()
{
    Live_Transfers().removeOne(this);
}

void Link_Transfer::Tell_Countdown()
{
    const int left_ms = Link_->Pause_Left_Ms();
    // Once the pause has ended, or the transfer was cancelled, the timer stops and nothing more is
    // emitted.
    if (Link_->Phase() != Link_Phase::Pausing) {
        Countdown_->stop();
        return;
    }
    // Rounds up, so 1500 ms shows 2 s and 1 ms shows 1 s.
    const int seconds = (left_ms + 999) / 1000;
    const int left = Link_->Retries_Left();
    const int total = Link_->Retry_Total();
    // The attempt that follows: with 3 retries in all, 3 left gives retry 1 and 1 left gives retry
    // 3; none left gives 0.
    emit Retry_Countdown(seconds, left > 0 ? total - left + 1 : 0, total);
}

bool Link_Transfer::Any_Busy()
{
    return Program_Phase() != Link_Phase::Idle;
}

Link_Phase Link_Transfer::Program_Phase()
{
    Link_Phase out = Link_Phase::Idle;
    for (const Link_Transfer *t : Live_Transfers()) {
        const Link_Phase p = t->Phase();
        // A strict comparison, so among equal weights the first transfer in the list decides.
        if (Weight(p) > Weight(out))
            out = p;
    }
    return out;
}

const Link_Transfer *Link_Transfer::Holder_Of(const QString &device, const Link_Transfer *self)
{
    for (const Link_Transfer *t : Live_Transfers()) {
        if (t == self || !t->Holds_Port())
            continue;
        // A transfer's own helpers (a write's read-back) are part of it, not a rival.
        if (self && (t->parent() == self || self->parent() == t))
            continue;
        // An empty device matches a holder on any port.
        if (device.isEmpty() || t->Link_->Target_Device() == device)
            return t;
    }
    return nullptr;
}

QString Link_Transfer::Held_Text(const Link_Transfer *holder, const QString &device)
{
    // Without a device the message names the COM number Port_No instead of a device path.
    const QString port = device.isEmpty() ? QStringLiteral("COM%1").arg(Port_No) : device;
    const QString name = holder->Holder_Name().isEmpty() ? QCoreApplication::translate("Link_Transfer", "another transfer")
                                                         : holder->Holder_Name();
    return QCoreApplication::translate("Link_Transfer",
                                       "%1 is in use by this program's window \"%2\". Wait until it has "
                                       "finished, or close that window, then try again.")
        .arg(port, name);
}

void Link_Transfer::Set_Device(const QString &device)
{
    Link_->Set_Device(device);
}

Link_Phase Link_Transfer::Phase() const
{
    return Link_->Phase();
}

bool Link_Transfer::Holds_Port() const
{
    return Busy() || Link_->Port_Open();
}

void Link_Transfer::Cancel()
{
    Countdown_->stop();
    Link_->Cancel();
}

QString Link_Transfer::Port_Held_Text() const
{
    const QString device = Link_->Target_Device();
    const Link_Transfer *holder = Holder_Of(device, this);
    // Holders are matched on the target device, but the message shows that device only when one
    // was set explicitly.
    return holder ? Held_Text(holder, Link_->Device().isEmpty() ? QString() : device) : QString();
}

bool Link_Transfer::Start_Engine(bool write_mode, int block_end)
{
    Answered_ = false;
    Link_->Clear_Failure();
    // The port of this program's own other window is not "in use by another program".
    const QString text = Port_Held_Text();
    if (!text.isEmpty()) {
        Port_Error = -1;
        // Tell may end with this transfer deleted; the guard emits Failed only while it still
        // exists.
        QPointer<Link_Transfer> alive(this);
        Link_->Tell(text);
        if (alive)
            emit Failed(Link_Failure::Port);
        return false;
    }
    if (!Link_->Start_Link(write_mode, block_end)) {
        emit Failed(Link_Failure::Port);
        return false;
    }
    return true;
}

void Link_Transfer::Engine_Failed()
{
    // Stopped first, so no countdown line follows the failure.
    Countdown_->stop();
    emit Failed(Answered_ ? Link_Failure::Midway : Link_Failure::No_Answer);
}

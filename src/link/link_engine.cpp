// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_engine.h"

#include "core/prompt.h"
#include "link_rx.h"
#include "low_latency.h"
#include "port_map.h"

#include <QFile>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>

#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

Link_Timing Link_Times;

namespace {

const quint8 Program_Frame[8] = {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D, 0x02};   // PROGRAM, 2

// Qt delivers a timer a little late, never early; the send timer wakes this much before the frame is
// due and the rest is slept exactly, so each frame leaves on time.
constexpr int Send_Lead_Ms = 1;

QTimer *Make_Timer(QObject *parent, const char *name)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

// A line for the message box's details that says what to do about a device the user may not open.
QString Group_Hint(const QString &device)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    if (::access(path.constData(), R_OK | W_OK) == 0 || errno != EACCES)
        return QString();
    // Joining the device's group helps only when that group may both read and write it, and joining
    // root is no advice to give: a device left to root alone (root:root 0600) needs the
    // administrator, whatever group the user is in.
    struct stat st;
    if (::stat(path.constData(), &st) == 0 && st.st_gid != 0
        && (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
        const struct group *g = ::getgrgid(st.st_gid);
        const QString group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
        return Link_Engine::tr("Only members of the group \"%1\", which owns %2, may use it. Add your user "
                               "to that group (sudo usermod -aG %1 $USER) and log in again.")
            .arg(group, device);
    }
    return Link_Engine::tr("No group that you could join may read and write %1. Ask the administrator of "
                           "this computer for access to it, for example a udev rule that gives such "
                           "devices to the group \"dialout\" with mode 0660.")
        .arg(device);
#else
    Q_UNUSED(device);
    return QString();
#endif
}

// True when the port was refused only because another program holds it: the user may read and
// write the device, yet the open failed for lack of permission (its lock or exclusive mode is taken).
bool Port_In_Use(const QString &device, QSerialPort::SerialPortError error)
{
#ifdef Q_OS_UNIX
    if (error != QSerialPort::PermissionError)
        return false;
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#else
    Q_UNUSED(device);
    return error == QSerialPort::PermissionError;
#endif
}

// True when the device file of a port that was open has disappeared (a USB adapter unplugged).
bool Device_Gone(const QString &device)
{
#ifdef Q_OS_UNIX
    return !device.isEmpty() && !QFile::exists(device);
#else
    Q_UNUSED(device);
    return false;
#endif
}

} // namespace

Link_Engine::Link_Engine(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Link_Engine"));
    MSC = new QSerialPort(this);
    MSC->setObjectName(QStringLiteral("MSC"));
    Timer1 = Make_Timer(this, "Timer1");
    Timer2 = Make_Timer(this, "Timer2");
    Timer3 = Make_Timer(this, "Timer3");
    Timer4 = Make_Timer(this, "Timer4");
    connect(MSC, &QSerialPort::readyRead, this, &Link_Engine::MSC_OnComm);
    connect(MSC, &QSerialPort::errorOccurred, this, &Link_Engine::MSC_OnError);
    connect(Timer1, &QTimer::timeout, this, &Link_Engine::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Link_Engine::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &Link_Engine::Timer3_Timer);
#ifdef Q_OS_LINUX
    // The rest of each send interval is slept to the microsecond (Timer1_Timer), but Linux lets a
    // sleep run up to 50 us long by default, which every frame of a transfer would pay. The slack
    // belongs to the thread, the one this engine runs on.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
}

Link_Engine::~Link_Engine()
{
    Stop_Timers();
    Timer4->stop();
    Close_Port();
}

QString Link_Engine::Busy_Start_Text()
{
    return tr("Read-write operating with transceiver .");
}

QString Link_Engine::Busy_Close_Text()
{
    return tr("Read-write operating，don't close the window. ,");
}

QString Link_Engine::Fault_Text()
{
    return tr("Communication fault.");
}

QString Link_Engine::Fail_Text()
{
    return tr("Fail connect with transceiver.");
}

QString Link_Engine::Lost_Text()
{
    return tr("The radio's cable was disconnected.");
}

bool Link_Engine::Port_Open() const
{
    return MSC->isOpen();
}

void Link_Engine::Stop_Timers()
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
}

void Link_Engine::Discard_Input()
{
    if (MSC->isOpen() && Acks_Due_ == 0)
        MSC->clear(QSerialPort::Input);
}

bool Link_Engine::Write_Byte(int value)
{
    if (!MSC->isOpen() || Lost_Pending)
        return false;
    const char c = char(value & 0xFF);
    if (MSC->write(&c, 1) != 1) {
        // Refused before it reached the port's buffer: the port can no longer carry bytes, and the
        // caller (ending a write, say) must not take the byte for sent.
        Lose_Port(MSC->errorString());
        return false;
    }
    MSC->flush();
    // A write that failed on its way out has reported itself through the port's error signal.
    return MSC->isOpen() && !Lost_Pending;
}

void Link_Engine::Close_Port()
{
    if (!MSC->isOpen())
        return;
    // Qt keeps unwritten bytes in its own buffer and drops them on close; the end bytes must go out.
    MSC->flush();
    MSC->close();
}

Link_Phase Link_Engine::Phase() const
{
    if (Lost_Pending)
        return Link_Phase::Closing;
    if (Opening_)
        return Link_Phase::Opening;
    // The time-out clears Busy for the pause, yet the transfer is not over: its retry comes.
    if (Timer3->isActive())
        return Link_Phase::Pausing;
    if (!Busy_)
        return Link_Phase::Idle;
    if (!Linked_)
        return Link_Phase::Identifying;
    return Tx_Done_ ? Link_Phase::Waiting : Link_Phase::Sending;
}

int Link_Engine::Pause_Left_Ms() const
{
    return Timer3->isActive() ? qMax(0, Timer3->remainingTime()) : 0;
}

QString Link_Engine::Target_Device() const
{
    if (MSC->isOpen())
        return Open_Device;
    return Device_.isEmpty() ? Port_Device(Port_No) : Device_;
}

void Link_Engine::Open_Port(bool write_mode)
{
    Port_Error = 0;
    Open_Result_ = 0;
    const QString device = Device_.isEmpty() ? Port_Device(Port_No) : Device_;
    QString detail;
    if (device.isEmpty()) {
        detail = tr("COM%1 is not attached to any serial device.").arg(Port_No);
    } else {
        MSC->setPortName(device);
        MSC->setBaudRate(QSerialPort::Baud9600);
        MSC->setDataBits(QSerialPort::Data8);
        MSC->setParity(QSerialPort::NoParity);
        MSC->setStopBits(QSerialPort::OneStop);
        MSC->setFlowControl(QSerialPort::NoFlowControl);
        MSC->setReadBufferSize(1024);
        Opening_ = true;
        const bool opened = MSC->open(QIODevice::ReadWrite);
        Opening_ = false;
        if (opened) {
            MSC->clearError();
            Lost_Pending = false;
            Open_Device = device;
            // Refused by most drivers (and by any pseudo-terminal): the link works without it.
            Request_Low_Latency(MSC->handle());
            MSC->clear(QSerialPort::Input);
            if (write_mode)
                MSC->clear(QSerialPort::Output);
            return;
        }
        // The system words a port held by another program as a permission or locking error; one
        // the user may open otherwise is simply busy, and that is what to say.
        const QString why = Port_In_Use(device, MSC->error())
                                ? tr("%1 is in use by another program. Close the other program (or its "
                                     "connection to the radio), then try again.")
                                      .arg(device)
                                : MSC->errorString();
        detail = Device_.isEmpty() ? tr("COM%1 is %2: %3").arg(Port_No).arg(device, why)
                                  : QStringLiteral("%1: %2").arg(device, why);
        const QString hint = Group_Hint(device);
        if (!hint.isEmpty())
            detail += QLatin1Char('\n') + hint;
    }
    Port_Error = -1;
    Open_Result_ = -1;
    Say(tr("Communication port is error, please setting right communication port . ！"), detail);
}

void Link_Engine::Say(const QString &text, const QString &detail)
{
    if (Tell_)
        Tell_(text, detail);
    else
        Prompt(text, QString(), detail);
}

bool Link_Engine::Start_Link(bool write_mode, int block_end)
{
    if (Busy_)
        return true;
    // A retry pause still pending from an earlier attempt must not restart this transfer.
    Timer3->stop();
    if (!MSC->isOpen()) {
        Open_Port(write_mode);
        if (Open_Result_ == -1)
            return false;
    } else {
        // The port is this engine's own, open from before: whatever another port's engine met
        // since says nothing about this one.
        Open_Result_ = 0;
    }
    Linked_ = False_Flag;
    Acks_Due_ = 0;
    Discard_Input();
    Tx_Frame_ = QByteArray(reinterpret_cast<const char *>(Program_Frame), sizeof Program_Frame);
    Write_Mode_ = write_mode ? True_Flag : False_Flag;
    Block_End_ = Integer(block_end);
    Block_No_ = 0;
    Busy_ = True_Flag;
    Send_Frame();
    return true;
}

void Link_Engine::Send(const QByteArray &frame)
{
    Tx_Frame_ = frame;
    Send_Frame();
}

void Link_Engine::Set_Retries(int left, int pause_ms)
{
    Retry_Left_ = Integer(left);
    Retry_Total_ = left;
    Retry_Pause_ = pause_ms;
}

void Link_Engine::Clear_Failure()
{
    Foreign_Reply_.clear();
    Stalled_Block_ = -1;
}

QByteArray Link_Engine::Reply() const
{
    return QByteArray(reinterpret_cast<const char *>(Rx_Buf_), Link_Rx::Block_Reply_Len);
}

void Link_Engine::Finish()
{
    Stop_Timers();
    Busy_ = False_Flag;
}

void Link_Engine::Release()
{
    Finish();
    Linked_ = False_Flag;
}

void Link_Engine::Cancel()
{
    Stop_Timers();
    Timer4->stop();
    Busy_ = False_Flag;
    Close_Port();
}

void Link_Engine::Send_Frame()
{
    Tx_Pos_ = 0;
    Tx_Done_ = False_Flag;
    Prepared.start();
    Timer1->start(qMax(0, Link_Times.send - Send_Lead_Ms));
}

void Link_Engine::Timer1_Timer()
{
    const qint64 left_ns = qint64(Link_Times.send) * 1000000 - Prepared.nsecsElapsed();
    if (left_ns > 0)
        std::this_thread::sleep_for(
            std::chrono::nanoseconds(qMin<qint64>(left_ns, qint64(Send_Lead_Ms) * 1000000)));
    // Anything that came in since the last answer was taken answers nothing we are about to ask:
    // surplus of a reply that trickled in late must not be read as the start of the next one.
    Discard_Input();
    for (; Tx_Pos_ < Tx_Frame_.size(); ++Tx_Pos_) {
        const char c = Tx_Frame_.at(Tx_Pos_);
        if (MSC->isOpen())
            MSC->write(&c, 1);
        Timer2->start(Link_Times.byte_wait);
    }
    if (MSC->isOpen())
        MSC->flush();
    Timer2->start(Link_Times.response);
    Timer1->stop();
    Tx_Done_ = True_Flag;
    if (Linked_ && Write_Mode_ && MSC->isOpen())
        ++Acks_Due_;
}

void Link_Engine::Timer2_Timer()
{
    if (Linked_) {
        Stalled_Block_ = Block_No_ - 1;
    } else if (MSC->isOpen()) {
        // Something answered, just not with the identifier (or not all of it).
        const QByteArray seen = MSC->peek(MSC->bytesAvailable());
        if (!seen.isEmpty())
            Foreign_Reply_ = seen;
    }
    Timer2->stop();
    Timer1->stop();
    Timer3->start(Retry_Pause_ >= 0 ? Retry_Pause_ : Link_Times.retry);
    Close_Port();
    Busy_ = False_Flag;
    emit Pause_Started();
}

void Link_Engine::Timer3_Timer()
{
    Stop_Timers();
    if (Retry_Left_ < 1) {
        QPointer<Link_Engine> alive(this);
        Say(Fail_Text());
        if (alive)
            emit Link_Failed();
        return;
    }
    --Retry_Left_;
    QPointer<Link_Engine> alive(this);
    emit Retrying(Retry_Left_);
    if (!alive)
        return;
    const bool started = Start_Link(Write_Mode_ != 0, Block_End_);
    // The cable may have gone during the pause: the port message has been shown, and the transfer
    // has failed as surely as if the retries had run out.
    if (alive && !started)
        emit Link_Failed();
}

void Link_Engine::MSC_OnComm()
{
    QPointer<Link_Engine> alive(this);
    while (alive && MSC->isOpen() && !Lost_Pending) {
        const QByteArray waiting = MSC->peek(MSC->bytesAvailable());
        Link_Rx::Rx_Context context;
        context.linked = Linked_ != 0;
        context.write_mode = Write_Mode_ != 0;
        context.need_power = Need_Power_;
        context.acks_due = Acks_Due_;
        const Link_Rx::Rx_Step step = Link_Rx::Next_Step(context, waiting);
        if (step.kind == Link_Rx::Rx_Kind::Wait)
            return;
        MSC->skip(step.taken);
        if (step.flush)
            MSC->clear(QSerialPort::Input);

        switch (step.kind) {
        case Link_Rx::Rx_Kind::Wait:
            return;
        case Link_Rx::Rx_Kind::Drop:
            Rx_Buf_[0] = quint8(waiting.front());
            break;
        case Link_Rx::Rx_Kind::Acknowledged:
            Rx_Buf_[0] = quint8(waiting.front());
            --Acks_Due_;
            // A newer frame that has also left keeps its own time-out running.
            if (Acks_Due_ == 0)
                Timer2->stop();
            emit Next_Step();
            break;
        case Link_Rx::Rx_Kind::Block:
            Timer2->stop();
            for (int i = 0; i < Link_Rx::Block_Reply_Len; ++i)
                Rx_Buf_[i] = quint8(waiting.at(i));
            Write_Byte(0x06);
            if (alive && !Lost_Pending)
                emit Next_Step();
            return;
        case Link_Rx::Rx_Kind::Identified:
            Identified(waiting, step.ident_start);
            return;
        case Link_Rx::Rx_Kind::Refused:
            Foreign_Reply_ = waiting.left(step.taken);
            // Not this radio: the response time-out takes its course.
            return;
        }
    }
}

void Link_Engine::Identified(const QByteArray &reply, int start)
{
    // The identifier moves to index 0 and the power values to 5, 6 and 7. Only bytes of this reply
    // are copied; the power dialog has made sure its three are among them.
    for (int k = 0; k < 21 && start + k < reply.size(); ++k)
        Rx_Buf_[k] = quint8(reply.at(start + k));
    Linked_ = True_Flag;
    Timer2->stop();
    Timer3->stop();
    emit First_Step();
}

void Link_Engine::MSC_OnError(QSerialPort::SerialPortError error)
{
    // Only a port that can no longer carry bytes ends the link; other reports change nothing.
    if (error != QSerialPort::ReadError && error != QSerialPort::WriteError
        && error != QSerialPort::ResourceError)
        return;
    // A device that has gone ends in a plain end-of-file, and the port's text then describes
    // whatever the system said last, which is unrelated; the vanished device is the reason.
    if (Device_Gone(Open_Device))
        Lose_Port(tr("the device is no longer present"));
    else
        Lose_Port(MSC->errorString());
}

void Link_Engine::Lose_Port(const QString &reason)
{
    if (!MSC->isOpen() || Lost_Pending)
        return;
    // A vanished device reports its error again at every turn of the event loop for as long as the
    // port stays open. Nothing more is sent or timed from here on; the port is closed, and the user
    // told, once the port's own call that raised the error has returned.
    Lost_Pending = true;
    Lost_Reason = reason;
    Stop_Timers();
    QMetaObject::invokeMethod(this, &Link_Engine::Port_Lost, Qt::QueuedConnection);
}

void Link_Engine::Port_Lost()
{
    if (!Lost_Pending)
        return;
    Stop_Timers();
    Busy_ = False_Flag;
    Linked_ = False_Flag;
    Acks_Due_ = 0;
    const QString device = Open_Device;
    // Nothing still buffered can reach a vanished device, so no flush.
    if (MSC->isOpen())
        MSC->close();
    QString detail = Device_.isEmpty() ? tr("COM%1 is %2: %3").arg(Port_No).arg(device, Lost_Reason)
                                      : QStringLiteral("%1: %2").arg(device, Lost_Reason);
    detail += QLatin1Char('\n') + tr("Connect the cable again, then try once more.");
    QPointer<Link_Engine> alive(this);
    Say(Lost_Text(), detail);
    if (!alive)
        return;
    Lost_Pending = false;
    emit Link_Failed();
}

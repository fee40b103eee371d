// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link to the radio over its programming cable, shared by the read, write and power dialogs.
// Each open dialog owns one engine: its own serial port, its four timers and its link state. The
// engine runs the part every transfer has in common (opening the port, the enter-programming frame,
// the identification, sending frames, the response time-out and the retries) and hands the dialog the
// steps that differ through First_Step (the radio has identified itself) and Next_Step (an
// acknowledge or a block reply has arrived).
#include "core/globals.h"
#include "link_phase.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <QObject>
#include <QSerialPort>

class QTimer;

// The link's intervals in milliseconds, all in one place.
struct Link_Timing
{
    int send = 15;          // a prepared frame leaves this long after it was prepared
    int byte_wait = 2000;   // guard while a frame is being handed to the port
    int response = 1000;    // an answer is due this long after a frame's last byte
    int retry = 5000;       // pause after a time-out before the link starts again
    int read_close = 200;   // the read dialog looks whether it may close this often
    int write_close = 500;  // the write dialog closes this long after completion
    int watchdog = 500;     // the power dialog checks the link this often
};
extern Link_Timing Link_Times;

class Link_Engine : public QObject
{
    Q_OBJECT

public:
    explicit Link_Engine(QObject *parent = nullptr);
    ~Link_Engine() override;

    // The port and the timers, for whoever must watch them (the tests); the link alone runs them.
    QSerialPort *Port() const { return MSC; }
    const QTimer *Send_Timer() const { return Timer1; }
    const QTimer *Response_Timer() const { return Timer2; }
    const QTimer *Retry_Timer() const { return Timer3; }
    // The dialog's own timer (its close timer or watchdog), stopped with the link when it is cancelled.
    QTimer *Dialog_Timer() const { return Timer4; }

    // The link state, read only: the link keeps it. Busy is the link's own flag, cleared for the
    // pause before a retry; whoever guards a transfer asks Phase(), which counts that pause in.
    bool Busy() const { return Busy_ != 0; }
    Link_Phase Phase() const;
    // The attempts after this one that the transfer may still make, and how many it had; during a
    // pause, the retry that follows it is number Retry_Total() - Retries_Left() + 1.
    int Retry_Total() const { return Retry_Total_; }
    // Time left of the pause before a retry, in ms; 0 when no pause runs.
    int Pause_Left_Ms() const;
    // The last attempt of this engine to open its port: 0 when it opened (or the engine has not
    // tried yet), -1 when it failed. Each port keeps its own; the global Port_Error is the single
    // port the windows show.
    int Open_Result() const { return Open_Result_; }
    // The device the engine has open, or would open next.
    QString Target_Device() const;
    bool Linked() const { return Linked_ != 0; }
    // The block after the one whose frame went last (a transfer's own count), and where it ends.
    int Block_No() const { return Block_No_; }
    int Block_End() const { return Block_End_; }
    int Retries_Left() const { return Retry_Left_; }
    // The frame last prepared has left whole.
    bool Tx_Done() const { return Tx_Done_ != 0; }
    int Acks_Due() const { return Acks_Due_; }
    // The latest answer: a block reply as it came, or the identification from its identifier on.
    // Never cleared: bytes past what the latest answer brought keep older contents.
    QByteArray Reply() const;
    QString Device() const { return Device_; }
    // What the link saw when it gave up, so a message can say what to do about it. Cleared by
    // Clear_Failure when a transfer starts (not on its retries).
    // A reply to the enter-programming frame that carried no identifier; empty when none came.
    QByteArray Foreign_Reply() const { return Foreign_Reply_; }
    // The block whose answer did not come after the radio had identified itself; -1 when it never did.
    int Stalled_Block() const { return Stalled_Block_; }

    // The device to open; empty means the device that COM Port_No stands for.
    void Set_Device(const QString &device) { Device_ = device; }
    // Where the link's messages go; unset, they are shown through Prompt(). The command line sends
    // them to standard error with the port's name in front.
    using Teller = std::function<void(const QString &text, const QString &detail)>;
    void Set_Tell(Teller tell) { Tell_ = std::move(tell); }
    // The attempts left after a time-out, and the pause before each in ms; a pause below 0 is the
    // link's usual one. The command line polls for the next radio with a short one.
    void Set_Retries(int left, int pause_ms = -1);
    // The power dialog takes the radio's power values from the identification reply: accept the
    // reply only once the three bytes after the identifier have arrived too.
    void Set_Need_Power(bool on) { Need_Power_ = on; }
    // Tells the user text as the link's own messages are told (a message box, or the command line's
    // standard error).
    void Tell(const QString &text, const QString &detail = QString()) { Say(text, detail); }
    // Forgets what the link saw when it last gave up.
    void Clear_Failure();

    // Opens the port when it is closed (a failure shows the port message and sets Port_Error and
    // Open_Result), then sends the enter-programming frame. Does nothing while a transfer is running.
    // False when the port could not be opened.
    bool Start_Link(bool write_mode, int block_end);
    // Sends frame after the send interval. A frame prepared before and not yet gone is replaced.
    void Send(const QByteArray &frame);
    // The block the transfer is at, as Block_No() gives it back.
    void Set_Block(int block_no) { Block_No_ = Integer(block_no); }
    // The transfer is over for now: the send, response and retry timers stop and the link is free,
    // still linked (the power dialog's radio stays in programming mode until it is let go).
    void Finish();
    // Finishes and forgets the radio: nothing is sent to it until it has identified itself again.
    void Release();
    // Throws away whatever the radio has sent that has not been read yet, unless an acknowledge of a
    // frame that has left is still due: that answer counts whenever it comes.
    void Discard_Input();
    // Writes one byte at once, outside the send timer (acknowledges and end bytes). False when the
    // byte did not reach the port; the lost port is then reported as any other.
    bool Write_Byte(int value);
    bool Port_Open() const;
    // The port has failed and the user is being told; Link_Failed follows.
    bool Port_Lost_Pending() const { return Lost_Pending; }
    // Closes the port if it is open, after handing it what is still to be written.
    void Close_Port();
    // Stops the send, response and retry timers.
    void Stop_Timers();
    // Stops at once without a word: timers (the dialog's too) stopped, not busy, port closed.
    void Cancel();

    // Texts the link dialogs share, in the current language.
    static QString Busy_Start_Text();
    static QString Busy_Close_Text();
    static QString Fault_Text();
    static QString Fail_Text();
    static QString Lost_Text();

signals:
    void First_Step();
    void Next_Step();
    // The transfer has ended without success and the user has been told why: the retries are used
    // up, a retry could not open the port, or the port was lost (the cable pulled). The port is
    // closed and the timers are stopped.
    void Link_Failed();
    // A time-out is followed by another attempt from the start; left attempts remain after it.
    void Retrying(int left);
    // An answer did not come: the pause before the next attempt (or before giving up, when no
    // retry is left) has begun.
    void Pause_Started();

private slots:
    void MSC_OnComm();
    void MSC_OnError(QSerialPort::SerialPortError error);
    void Port_Lost();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

private:
    void Send_Frame();
    void Open_Port(bool write_mode);
    void Identified(const QByteArray &reply, int start);
    void Lose_Port(const QString &reason);
    void Say(const QString &text, const QString &detail = QString());

    QSerialPort *MSC;
    QTimer *Timer1;   // send
    QTimer *Timer2;   // response time-out
    QTimer *Timer3;   // retry pause
    QTimer *Timer4;   // the dialog's own: close timer or watchdog

    // Link state.
    QByteArray Tx_Frame_;
    Integer Tx_Pos_ = 0;
    Integer Tx_Done_ = False_Flag;
    quint8 Rx_Buf_[2001] = {};   // never cleared: bytes past the latest reception keep older contents
    Integer Linked_ = False_Flag;
    Integer Write_Mode_ = False_Flag;
    Integer Busy_ = False_Flag;
    Integer Block_No_ = 0;
    Integer Block_End_ = 0;
    Integer Retry_Left_ = 0;
    int Retry_Total_ = 0;
    int Open_Result_ = 0;
    bool Opening_ = false;
    // Frames that have left in write mode and whose acknowledge has not come yet. A frame prepared
    // while an earlier one is still unanswered does not make that earlier answer worthless.
    int Acks_Due_ = 0;
    bool Need_Power_ = false;
    QString Device_;
    int Retry_Pause_ = -1;
    Teller Tell_;
    QByteArray Foreign_Reply_;
    int Stalled_Block_ = -1;

    QElapsedTimer Prepared;   // when the frame in Tx_Frame_ was handed to Send_Frame
    bool Lost_Pending = false;
    QString Open_Device;
    QString Lost_Reason;
};

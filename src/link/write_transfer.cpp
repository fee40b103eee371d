// SPDX-License-Identifier: GPL-3.0-or-later
#include "write_transfer.h"

#include "core/checks.h"
#include "core/image_compare.h"
#include "read_transfer.h"

#include <QCoreApplication>
#include <QTimer>

Write_Transfer::Write_Transfer(QObject *parent)
    : Link_Transfer(parent), Back_Timer_(new QTimer(this))
{
    Back_Timer_->setSingleShot(true);
    connect(Back_Timer_, &QTimer::timeout, this, [this] {
        if (Back_)
            Back_->Start();
    });
    connect(Link_, &Link_Engine::First_Step, this, &Write_Transfer::First_Step);
    connect(Link_, &Link_Engine::Next_Step, this, &Write_Transfer::Next_Step);
}

bool Write_Transfer::Prepare()
{
    return Prepare_Write();
}

Link_Phase Write_Transfer::Phase() const
{
    const Link_Phase own = Link_Transfer::Phase();
    if (own != Link_Phase::Idle)
        return own;
    // The radio is restarting before it is read back: the write has not finished yet.
    if (Back_Timer_->isActive())
        return Link_Phase::Pausing;
    return Back_ ? Back_->Phase() : Link_Phase::Idle;
}

bool Write_Transfer::Start(const QByteArray &image)
{
    if (Busy())
        return false;
    Image_ = image;
    Acked_ = 0;
    Touched_ = false;
    Done_ = false;
    Link_->Set_Retries(3);
    Set_Connecting_Text(QCoreApplication::translate("Form_Comm_Write", "Connecting with transceiver. "));
    if (!Start_Engine(true, Write_Blocks))
        return false;
    emit Progress(0, QCoreApplication::translate("Form_Comm_Write", "Connecting with transceiver. "));
    return true;
}

void Write_Transfer::Cancel()
{
    Link_Transfer::Cancel();
    Back_Timer_->stop();
    if (Back_)
        Back_->Cancel();
}

// The write frame for the block: its header, then its bytes of the image.
QByteArray Write_Transfer::Block_Frame(int block) const
{
    const char head[4] = {0x57, char(block / 16), char((block * 16) % 256), 0x10};
    return QByteArray(head, sizeof head) + Image_.mid(block * Block_Bytes, Block_Bytes);
}

void Write_Transfer::First_Step()
{
    // The acknowledge of the identification rides in front of the frame for block 0.
    Link_->Set_Block(1);
    // From here on the radio may take blocks: a retry rewrites them, it does not undo them.
    Touched_ = true;
    Link_->Discard_Input();
    Link_->Send(char(0x06) + Block_Frame(0));
}

void Write_Transfer::Next_Step()
{
    Link_Engine *L = Link_;
    if (L->Block_No() < L->Block_End()) {
        // The send interval runs from the moment the frame is ready, so the frame goes first and
        // the progress (texts, a window's redraw) is reported while it waits, not before.
        const int acknowledged = L->Block_No();
        Acked_ = qMax(Acked_, acknowledged);
        L->Set_Block(acknowledged + 1);
        L->Send(Block_Frame(acknowledged));
        emit Blocks(acknowledged, L->Block_End());
        emit Progress(acknowledged * 100 / L->Block_End(),
                      QCoreApplication::translate("Form_Comm_Write", "Writing  %1  Data Block")
                          .arg(acknowledged - 1));
        return;
    }

    L->Finish();
    Acked_ = Write_Blocks;
    // Without its end byte the radio stays in programming mode: that is no completed write, and the
    // engine reports the lost port.
    if (!L->Write_Byte(0x45))
        return;
    L->Close_Port();
    Done_ = true;
    emit Blocks(Write_Blocks, Write_Blocks);
    emit Completed();
    if (!Verify_)
        return;

    // The read-back is a read of the written blocks on the same port, after the radio has left
    // programming mode.
    if (!Back_) {
        Back_ = new Read_Transfer(this, Write_Blocks);
        connect(Back_, &Read_Transfer::Progress, this, &Write_Transfer::Progress);
        connect(Back_, &Read_Transfer::Blocks, this, &Write_Transfer::Blocks);
        connect(Back_, &Read_Transfer::Completed, this, &Write_Transfer::Read_Back_Done);
        connect(Back_, &Read_Transfer::Failed, this, &Write_Transfer::Failed);
        connect(Back_, &Read_Transfer::Retry_Countdown, this, &Write_Transfer::Retry_Countdown);
    }
    Back_->Set_Device(L->Device());
    Back_->Set_Holder_Name(Holder_Name());
    emit Verifying();
    // The radio restarts after the end-of-write byte; it is asked again once it has had the time a
    // write dialog gives it before closing.
    Back_Timer_->start(Link_Times.write_close);
}

void Write_Transfer::Read_Back_Done()
{
    emit Verified(Describe_ ? Describe_(Image_, Back_->Memory(), Write_Blocks)
                            : Describe_Differences(Image_, Back_->Memory(), Write_Blocks));
}

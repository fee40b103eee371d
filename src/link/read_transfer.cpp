// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_transfer.h"

#include <QCoreApplication>

Read_Transfer::Read_Transfer(QObject *parent, int blocks, int first)
    : Link_Transfer(parent), Blocks_(blocks), First_(first)
{
    connect(Link_, &Link_Engine::First_Step, this, &Read_Transfer::First_Step);
    connect(Link_, &Link_Engine::Next_Step, this, &Read_Transfer::Next_Step);
}

bool Read_Transfer::Start()
{
    if (Busy())
        return false;
    Link_->Retry_Left = 3;
    if (!Start_Engine(false, Blocks_))
        return false;
    emit Progress(0, QCoreApplication::translate("Form_Comm_Read", "Connecting with transceiver. "));
    return true;
}

void Read_Transfer::First_Step()
{
    // A retry starts again from the first block: whatever an earlier attempt gathered is dropped.
    Replies_ = QByteArray((Blocks_ - First_) * Block_Bytes, char(0xFF));
    // The acknowledge of the identification rides in front of the request for the first block.
    const int frame[5] = {0x06, 0x52, First_ / 16, (First_ * 16) % 256, 0x10};
    for (int i = 0; i < 5; ++i)
        Link_->Tx_Frame[i] = Integer(frame[i]);
    Link_->Tx_Len = 5;
    Link_->Block_No = Integer(First_ + 1);
    Link_->Discard_Input();
    Link_->Send_Frame();
}

void Read_Transfer::Next_Step()
{
    Link_Engine *L = Link_;
    // The reply to the request for block Block_No - 1; its header (bytes 0..4) is not looked at.
    const int block = L->Block_No - 1 - First_;
    for (int j = 0; j < Block_Bytes; ++j)
        Replies_[block * Block_Bytes + j] = char(L->Rx_Buf[5 + j]);

    if (L->Block_No < L->Block_End) {
        const int b = L->Block_No;
        L->Tx_Frame[0] = 0x52;
        L->Tx_Frame[1] = Integer(b / 16);
        L->Tx_Frame[2] = Integer((b * 16) % 256);
        L->Tx_Frame[3] = 0x10;
        L->Tx_Len = 4;
        L->Block_No = Integer(L->Block_No + 1);
        L->Send_Frame();
        emit Blocks(b - First_, Blocks_ - First_);
        emit Progress(L->Block_No * 100 / (L->Block_End + 1),
                      QCoreApplication::translate("Form_Comm_Read", "Reading %1 Data Block")
                          .arg(L->Block_No));
        return;
    }

    L->Stop_Timers();
    L->Busy = False_Flag;
    L->Close_Port();
    Memory_ = Replies_;
    emit Blocks(Blocks_ - First_, Blocks_ - First_);
    emit Progress(100, QCoreApplication::translate("Form_Comm_Read", "Read Data in gear. "));
    emit Completed();
}

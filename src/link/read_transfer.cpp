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
    Link_->Set_Retries(3);
    Set_Connecting_Text(QCoreApplication::translate("Form_Comm_Read", "Connecting with transceiver. "));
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
    const char frame[5] = {0x06, 0x52, char(First_ / 16), char((First_ * 16) % 256), 0x10};
    Link_->Set_Block(First_ + 1);
    Link_->Discard_Input();
    Link_->Send(QByteArray(frame, sizeof frame));
}

void Read_Transfer::Next_Step()
{
    Link_Engine *L = Link_;
    // The reply to the request for block Block_No - 1; its header (bytes 0..4) is not looked at.
    const int block = L->Block_No() - 1 - First_;
    Replies_.replace(block * Block_Bytes, Block_Bytes, L->Reply().mid(5, Block_Bytes));

    if (L->Block_No() < L->Block_End()) {
        const int b = L->Block_No();
        const char frame[4] = {0x52, char(b / 16), char((b * 16) % 256), 0x10};
        L->Set_Block(b + 1);
        L->Send(QByteArray(frame, sizeof frame));
        emit Blocks(b - First_, Blocks_ - First_);
        emit Progress(L->Block_No() * 100 / (L->Block_End() + 1),
                      QCoreApplication::translate("Form_Comm_Read", "Reading %1 Data Block")
                          .arg(L->Block_No()));
        return;
    }

    L->Finish();
    L->Close_Port();
    Memory_ = Replies_;
    emit Blocks(Blocks_ - First_, Blocks_ - First_);
    emit Progress(100, QCoreApplication::translate("Form_Comm_Read", "Read Data in gear. "));
    emit Completed();
}

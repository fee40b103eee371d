// SPDX-License-Identifier: GPL-3.0-or-later
#include "power_transfer.h"

#include "core/globals.h"
#include "core/image.h"

#include <QTimer>

namespace {
constexpr int End_Of_Adjust = 0x62;
constexpr int Power_Adjust_Mark = 241;   // Block_No while a power frame is outstanding
}

Power_Transfer::Power_Transfer(QObject *parent)
    : Link_Transfer(parent)
{
    connect(Link_, &Link_Engine::First_Step, this, [this] {
        const QByteArray reply = Link_->Reply();
        for (int k = 0; k < 3; ++k)
            Radio_Data[Power_Block][k] = Integer(quint8(reply.at(5 + k)));
        // Whoever shows the values takes them now; that is no movement to send back.
        Taking_Values_ = true;
        emit Linked_Up(Radio_Data[Power_Block][0], Radio_Data[Power_Block][1],
                       Radio_Data[Power_Block][2]);
        Taking_Values_ = false;
        Link_->Stop_Timers();
        if (!Hand_Back_) {
            Link_->Finish();
            emit Ready();
            return;
        }
        Send();
    });
    connect(Link_, &Link_Engine::Next_Step, this, [this] {
        // Every acknowledge completes its exchange; the link stays up for the next movement. A newer
        // frame, still to leave or not yet answered, keeps its timers.
        if (Link_->Block_No() >= Link_->Block_End() && Link_->Tx_Done() && Link_->Acks_Due() == 0)
            Link_->Finish();
        emit Acknowledged();
    });
}

bool Power_Transfer::Start()
{
    // The radio's values come with the identification: the reply counts only once they are in.
    Link_->Set_Need_Power(true);
    Link_->Set_Retries(0);
    return Start_Engine(true, 1);
}

void Power_Transfer::Send()
{
    QByteArray block;
    for (int i = 0; i < Block_Bytes; ++i)
        block += char(Radio_Data[Power_Block][i] & 0xFF);
    Send_Block(block);
}

void Power_Transfer::Send_Block(const QByteArray &block)
{
    if (!Link_->Linked() || Taking_Values_)
        return;
    // The acknowledge of the identification stays in front of every power frame.
    const QByteArray frame = QByteArray("\x06\x67\x0F\x00\x10", 5) + block.left(Block_Bytes);
    Link_->Set_Block(Power_Adjust_Mark);
    Link_->Discard_Input();
    Link_->Send(frame);
}

void Power_Transfer::End()
{
    Link_->Release();
    if (Link_->Port_Open()) {
        Link_->Write_Byte(End_Of_Adjust);
        Link_->Close_Port();
    }
}

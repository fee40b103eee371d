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
        Radio_Data[Power_Block][0] = Link_->Rx_Buf[5];
        Radio_Data[Power_Block][1] = Link_->Rx_Buf[6];
        Radio_Data[Power_Block][2] = Link_->Rx_Buf[7];
        // Whoever shows the values takes them now; that is no movement to send back.
        Link_->Linked = False_Flag;
        emit Linked_Up(Radio_Data[Power_Block][0], Radio_Data[Power_Block][1],
                       Radio_Data[Power_Block][2]);
        Link_->Linked = True_Flag;
        Link_->Timer2->stop();
        Link_->Timer3->stop();
        // The acknowledge of the identification stays in front of every power frame.
        Link_->Tx_Frame[0] = 0x06;
        if (!Hand_Back_) {
            Link_->Busy = False_Flag;
            emit Ready();
            return;
        }
        Send();
    });
    connect(Link_, &Link_Engine::Next_Step, this, [this] {
        // Every acknowledge completes its exchange; the link stays up for the next movement. A newer
        // frame, still to leave or not yet answered, keeps its timers.
        if (Link_->Block_No >= Link_->Block_End && Link_->Tx_Done && Link_->Acks_Due == 0) {
            Link_->Stop_Timers();
            Link_->Busy = False_Flag;
        }
        emit Acknowledged();
    });
}

bool Power_Transfer::Start()
{
    // The radio's values come with the identification: the reply counts only once they are in.
    Link_->Need_Power = true;
    Link_->Retry_Left = 0;
    return Start_Engine(true, 1);
}

void Power_Transfer::Send()
{
    if (!Link_->Linked)
        return;
    Integer *f = Link_->Tx_Frame;
    f[1] = 0x67;
    f[2] = 0x0F;
    f[3] = 0x00;
    f[4] = 0x10;
    for (int i = 0; i < Block_Bytes; ++i)
        f[5 + i] = Integer(Radio_Data[Power_Block][i] & 0xFF);
    Link_->Tx_Len = 21;
    Link_->Block_No = Power_Adjust_Mark;
    Link_->Discard_Input();
    Link_->Send_Frame();
}

void Power_Transfer::End()
{
    Link_->Stop_Timers();
    Link_->Busy = False_Flag;
    if (Link_->Port_Open()) {
        Link_->Write_Byte(End_Of_Adjust);
        Link_->Close_Port();
    }
}

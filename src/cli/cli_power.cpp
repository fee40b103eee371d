// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_power.h"

#include "cli_text.h"
#include "core/globals.h"
#include "core/image.h"
#include "link/power_transfer.h"
#include "link/read_transfer.h"

Cli_Power::Cli_Power(const int levels[3], const QByteArray &block,
                     std::function<void(Link_Transfer *)> wire, QObject *parent)
    : QObject(parent), Block_(block), Wire_(std::move(wire))
{
    for (int k = 0; k < 3; ++k)
        Levels_[k] = levels[k];
}

bool Cli_Power::Setting() const
{
    return Levels_[0] >= 0 || Levels_[1] >= 0 || Levels_[2] >= 0;
}

void Cli_Power::Start()
{
    if (!Setting() || Block_.size() == Block_Bytes) {
        Link();
        return;
    }
    // Bytes 3..15 of block 240 mean nothing to this program, and the radio's identification
    // carries only 0..2: a frame built from anything but the radio's own block would overwrite
    // them. So the block is read first, in a link of its own, as a read would.
    Read_ = new Read_Transfer(this, Power_Block + 1, Power_Block);
    Wire_(Read_);
    connect(Read_, &Link_Transfer::Failed, this, &Cli_Power::Failed);
    connect(Read_, &Read_Transfer::Completed, this, [this] {
        Block_ = Read_->Memory().left(Block_Bytes);
        Link();
    });
    Read_->Start();
}

void Cli_Power::Link()
{
    Power_ = new Power_Transfer(this);
    Power_->Set_Hand_Back(false);
    Wire_(Power_);
    if (Setting())
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[Power_Block][i] = Integer(quint8(Block_.at(i)));
    connect(Power_, &Link_Transfer::Failed, this, &Cli_Power::Failed);
    // The identification has put the radio's values into bytes 0..2: showing ends here, setting
    // sends one level after the other, each once the radio has acknowledged the one before.
    connect(Power_, &Power_Transfer::Ready, this, &Cli_Power::Next_Level);
    connect(Power_, &Power_Transfer::Acknowledged, this, &Cli_Power::Next_Level);
    Power_->Start();
}

void Cli_Power::Next_Level()
{
    while (++Level_ < 3 && Levels_[Level_] < 0) {
    }
    if (Level_ >= 3) {
        Power_->End();
        emit Done(Cli::tr("low %1, mid %2, high %3")
                      .arg(Radio_Data[Power_Block][0])
                      .arg(Radio_Data[Power_Block][1])
                      .arg(Radio_Data[Power_Block][2]));
        return;
    }
    Radio_Data[Power_Block][Level_] = Integer(Levels_[Level_]);
    // Byte 3 names the level being adjusted, as the power dialog sets it with each slider.
    Radio_Data[Power_Block][3] = Integer(Level_);
    Power_->Send();
}

void Cli_Power::Stop()
{
    if (Read_)
        Read_->Cancel();
    if (Power_)
        Power_->End();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_transfer.h"

#include <QList>
#include <QTimer>

namespace {

QList<const Link_Transfer *> &Live_Transfers()
{
    static QList<const Link_Transfer *> live;
    return live;
}

} // namespace

Link_Transfer::Link_Transfer(QObject *parent)
    : QObject(parent), Link_(new Link_Engine(this))
{
    connect(Link_, &Link_Engine::First_Step, this, [this] { Answered_ = true; });
    connect(Link_, &Link_Engine::Link_Failed, this, &Link_Transfer::Engine_Failed);
    Live_Transfers().append(this);
}

Link_Transfer::~Link_Transfer()
{
    Live_Transfers().removeOne(this);
}

bool Link_Transfer::Any_Busy()
{
    for (const Link_Transfer *t : Live_Transfers())
        if (t->Busy())
            return true;
    return false;
}

void Link_Transfer::Set_Device(const QString &device)
{
    Link_->Set_Device(device);
}

bool Link_Transfer::Busy() const
{
    return Link_->Busy();
}

void Link_Transfer::Cancel()
{
    Link_->Cancel();
}

bool Link_Transfer::Start_Engine(bool write_mode, int block_end)
{
    Answered_ = false;
    Link_->Clear_Failure();
    Link_->Start_Link(write_mode, block_end);
    if (Port_Error != 0) {
        emit Failed(Link_Failure::Port);
        return false;
    }
    return true;
}

void Link_Transfer::Engine_Failed()
{
    emit Failed(Answered_ ? Link_Failure::Midway : Link_Failure::No_Answer);
}

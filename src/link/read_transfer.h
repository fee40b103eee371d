// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads blocks first .. blocks-1 of the radio's memory (first is 0 but where one region alone is
// wanted): a read request per block, a 21-byte reply each, an acknowledge after each reply. The replies are gathered apart from the image; nothing of the
// image changes here, so a failed or abandoned read leaves it as it was.
#include "core/image.h"
#include "link_transfer.h"

#include <QByteArray>

class Read_Transfer : public Link_Transfer
{
    Q_OBJECT

public:
    explicit Read_Transfer(QObject *parent = nullptr, int blocks = Read_Blocks, int first = 0);

    // Starts the read with three retries. False when the port cannot be opened (Failed has been
    // emitted) or a transfer is running.
    bool Start();
    // (blocks - first) x 16 bytes, block first at the start, after Completed.
    QByteArray Memory() const { return Memory_; }
    int Block_Count() const { return Blocks_ - First_; }

signals:
    void Completed();

private:
    void First_Step();
    void Next_Step();

    int Blocks_;
    int First_;
    QByteArray Replies_;   // the data bytes of each reply, block by block, as they arrive
    QByteArray Memory_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `radioprog-cli power` on one port. Showing the levels links, prints the three values the radio
// gives with its identification and lets go: no power frame. Setting them sends block 240 as the
// radio holds it, with the asked levels changed, one frame per level as the power dialog's sliders
// would; the rest of the block is read from the radio first, or taken from a channel file.
#include "link/link_transfer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class Power_Transfer;
class Read_Transfer;

class Cli_Power : public QObject
{
    Q_OBJECT

public:
    // levels: low, mid, high to set (-1 leaves it). block: the 16 bytes of block 240 to start from
    // (empty: read them from the radio). wire prepares each transfer (device, messages).
    Cli_Power(const int levels[3], const QByteArray &block,
              std::function<void(Link_Transfer *)> wire, QObject *parent = nullptr);

    void Start();
    // Interrupted: the end byte when linked, the port closed, nothing more reported.
    void Stop();

signals:
    // result: the radio's levels as they now are.
    void Done(const QString &result);
    void Failed(Link_Failure why);

private:
    bool Setting() const;
    void Link();
    void Next_Level();

    int Levels_[3];
    QByteArray Block_;
    std::function<void(Link_Transfer *)> Wire_;
    Read_Transfer *Read_ = nullptr;
    Power_Transfer *Power_ = nullptr;
    int Level_ = -1;   // the level last sent (0 low, 1 mid, 2 high)
};

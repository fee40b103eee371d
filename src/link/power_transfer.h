// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live adjustment of the radio's three transmit-power alignment values (image block 240). The link
// comes up with the radio's own values, which go into block 240 and straight back to the radio in
// the first power frame (unless the hand-back is turned off); after that every Send() puts block
// 240 on the air, and End() tells the radio the adjustment is over.
#include "link_transfer.h"

class Power_Transfer : public Link_Transfer
{
    Q_OBJECT

public:
    explicit Power_Transfer(QObject *parent = nullptr);

    // Links to the radio (no retries: a radio that does not answer at once is not there). False
    // when the port cannot be opened (Failed has been emitted).
    bool Start();
    bool Linked() const { return Link_->Linked(); }
    // Off: once linked, nothing is sent until Send(). The dialog hands the radio its values back
    // the moment it links; the command line sends a frame only for a change it was asked for,
    // since the rest of the frame is what the radio already holds only when the caller knows it.
    void Set_Hand_Back(bool on) { Hand_Back_ = on; }
    // Sends image block 240 in a power frame when linked; a frame not yet gone is rebuilt, so only
    // the latest values leave.
    void Send();
    // Sends block (16 bytes, block 240's layout) in a power frame when linked: the power dialog's
    // frame carries the levels its sliders show, whatever the image holds meanwhile.
    void Send_Block(const QByteArray &block);
    // Ends the link: the radio is let go (the end-of-adjust byte when the port is open), then the
    // port closes.
    void End();

signals:
    // The radio has identified itself; block 240 bytes 0..2 now hold its values.
    void Linked_Up(int low, int mid, int high);
    // The radio has acknowledged a power frame.
    void Acknowledged();
    // Linked without a hand-back: the radio waits for a power frame or the end.
    void Ready();

private:
    bool Hand_Back_ = true;
    bool Taking_Values_ = false;   // the radio's own values are being shown: nothing to send
};

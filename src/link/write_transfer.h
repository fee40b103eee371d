// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes blocks 0..239 of an image into the radio: one write frame per block, each acknowledged,
// then the end-of-write byte. The image is taken whole when the write starts, so what is sent is
// what the checks passed, whatever happens to the image meanwhile. Optionally the written blocks
// are read back afterwards (the same frames and timers as a read) and compared with what was sent.
#include "core/image.h"
#include "link_transfer.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

class QTimer;
class Read_Transfer;

class Write_Transfer : public Link_Transfer
{
    Q_OBJECT

public:
    explicit Write_Transfer(QObject *parent = nullptr);

    // Runs the steps every write takes first, on the image in memory: the option bit cleared, the
    // first channel, identification and bitmap derived, then the band checks. A failed check has
    // shown its message and gives false.
    static bool Prepare();

    // Starts writing blocks 0..239 of image (at least 240 x 16 bytes) with three retries. False when
    // the port cannot be opened (Failed has been emitted) or a transfer is running.
    bool Start(const QByteArray &image);
    void Set_Verify(bool on) { Verify_ = on; }
    // How the read-back's differences are worded. By default by memory region; a caller that knows
    // the words of each setting (the formats layer does) names the fields with both values.
    using Describer = std::function<QStringList(const QByteArray &sent, const QByteArray &read_back, int blocks)>;
    void Set_Describer(Describer describe) { Describe_ = std::move(describe); }
    bool Verify() const { return Verify_; }
    void Cancel() override;
    // Also between the write's end and its read-back, and while the read-back runs.
    Link_Phase Phase() const override;

    // The image being written (after Start).
    QByteArray Sent() const { return Image_; }
    // The furthest the running or last write got: blocks the radio has acknowledged.
    int Blocks_Written() const { return Acked_; }
    // Write frames have reached the radio but the write has not completed (failed, stopped or still
    // running): the radio holds part of the new memory and part of its old one.
    bool Partly_Written() const { return Touched_ && !Done_; }

signals:
    // The radio has taken every block and the end-of-write byte has gone out; with verify on, the
    // read-back starts now.
    void Completed();
    // The read-back starts: the blocks reported from now on are those read back.
    void Verifying();
    // The read-back has ended: differences lists what differs in words, empty when all agree.
    void Verified(const QStringList &differences);

private:
    QByteArray Block_Frame(int block) const;
    void First_Step();
    void Next_Step();
    void Read_Back_Done();

    QByteArray Image_;
    bool Verify_ = false;
    Describer Describe_;
    int Acked_ = 0;
    bool Touched_ = false;
    bool Done_ = false;
    Read_Transfer *Back_ = nullptr;
    QTimer *Back_Timer_;   // the pause between the end of the write and its read-back
};

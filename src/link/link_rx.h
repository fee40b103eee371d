// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link makes of the bytes the radio has sent, as plain functions of those bytes: where the
// identification reply carries the radio's identifier, when a block reply is complete, which byte is
// an acknowledge. The link engine feeds them what is waiting in its port and does what they say; a
// test or a fuzzer can feed them any bytes without a port.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

namespace Link_Rx {

// The radio identifier ZR333.
extern const char Identifier[5];
constexpr int Ident_Len = 5;
// The identifier may start at most this far into the reply.
constexpr int Ident_Last_Start = 9;
// The identification is looked at once more than this many bytes are waiting.
constexpr int Ident_Min_Wait = 8;
// The stored low, mid and high power values follow the identifier.
constexpr int Power_Count = 3;
// A block reply: five header bytes and the sixteen bytes of the block.
constexpr int Block_Reply_Len = 21;
constexpr quint8 Ack = 0x06;

// Where the link stands, as far as reading the radio's bytes goes.
struct Rx_Context
{
    bool linked = false;       // the identification has been accepted
    bool write_mode = false;   // the radio answers frames with acknowledges, not block replies
    bool need_power = false;   // the identification is of use only with the three power values
    int acks_due = 0;          // frames that have left and await their acknowledge
};

enum class Rx_Kind {
    Wait,         // nothing to take yet: leave the bytes where they are until more arrive
    Drop,         // the bytes taken mean nothing
    Identified,   // an identification reply, identifier at ident_start
    Refused,      // a reply to the enter-programming frame without the identifier where it may be
    Block,        // a complete block reply: the first Block_Reply_Len bytes taken
    Acknowledged  // an acknowledge of a frame that has left
};

struct Rx_Step
{
    Rx_Kind kind = Rx_Kind::Wait;
    qsizetype taken = 0;    // bytes to remove from the front of what is waiting; the rest stays
                            // for the next step
    bool flush = false;     // and whatever else is still on its way answers nothing: throw it away
    int ident_start = -1;   // Identified: index of the identifier in the bytes taken
};

// What to do with the bytes waiting now (oldest first). Never reads past waiting, so whatever an
// earlier reception left elsewhere cannot take part.
Rx_Step Next_Step(const Rx_Context &context, QByteArrayView waiting);

// Runs a stream of bytes through Next_Step the way the engine does, updating the context as a
// transfer would (identified: linked; acknowledged: one acknowledge fewer due), until it waits for
// more. Returns every step but the final wait; what is left over is what the engine keeps waiting.
QList<Rx_Step> Run(Rx_Context &context, QByteArrayView bytes, qsizetype *left_over = nullptr);

} // namespace Link_Rx

// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_rx.h"

#include <cstring>

namespace Link_Rx {

const char Identifier[5] = {0x5A, 0x52, 0x33, 0x33, 0x33};

namespace {

Rx_Step Take_All(Rx_Kind kind, QByteArrayView waiting, int ident_start = -1)
{
    Rx_Step s;
    s.kind = kind;
    s.taken = waiting.size();
    s.flush = true;
    s.ident_start = ident_start;
    return s;
}

Rx_Step Identification(const Rx_Context &c, QByteArrayView waiting)
{
    const qsizetype n = waiting.size();
    if (n <= Ident_Min_Wait)
        return Rx_Step();
    int p = -1;
    for (int i = 0; i <= Ident_Last_Start && i + Ident_Len <= n; ++i)
        if (std::memcmp(waiting.data() + i, Identifier, Ident_Len) == 0) {
            p = i;
            break;
        }
    if (p < 0) {
        // The identifier may still arrive at a later start, as long as one is left.
        if (n < Ident_Last_Start + Ident_Len)
            return Rx_Step();
        return Take_All(Rx_Kind::Refused, waiting);
    }
    // An earlier start cannot complete later: every start before p is already whole and differs.
    const qsizetype need = p + Ident_Len + (c.need_power ? Power_Count : 0);
    if (n < need)
        return Rx_Step();   // the power values are still on their way
    return Take_All(Rx_Kind::Identified, waiting, p);
}

} // namespace

Rx_Step Next_Step(const Rx_Context &c, QByteArrayView waiting)
{
    if (!c.linked)
        return Identification(c, waiting);
    if (c.write_mode) {
        // Every byte counts as its own arrival, so an acknowledge right behind a stray byte is seen.
        if (waiting.isEmpty())
            return Rx_Step();
        Rx_Step s;
        s.taken = 1;
        s.kind = quint8(waiting.front()) == Ack && c.acks_due > 0 ? Rx_Kind::Acknowledged
                                                                 : Rx_Kind::Drop;
        return s;
    }
    // A block reply is taken whole or not at all; what came with it beyond its 21 bytes is surplus.
    if (waiting.size() < Block_Reply_Len)
        return Rx_Step();
    return Take_All(Rx_Kind::Block, waiting);
}

QList<Rx_Step> Run(Rx_Context &c, QByteArrayView bytes, qsizetype *left_over)
{
    QList<Rx_Step> steps;
    qsizetype at = 0;
    for (;;) {
        const Rx_Step s = Next_Step(c, bytes.sliced(at));
        if (s.kind == Rx_Kind::Wait || s.taken <= 0)
            break;
        steps.append(s);
        at += s.taken;
        if (s.kind == Rx_Kind::Identified)
            c.linked = true;
        else if (s.kind == Rx_Kind::Acknowledged)
            --c.acks_due;
    }
    if (left_over)
        *left_over = bytes.size() - at;
    return steps;
}

} // namespace Link_Rx

// SPDX-License-Identifier: GPL-3.0-or-later
// The link's receive rules against any bytes at all, at every stage of a read, a write and a power
// adjustment, handed over in pieces as a serial port delivers them:
// - a step looks at no byte beyond those waiting (each step gets a copy of exactly those bytes, so
//   the sanitizer sees any read past them), takes none when it waits and at least one otherwise,
//   never more than are waiting, and throws the rest away only when it has taken everything;
// - identifying, the reply is the first identifier starting at index 0..9 of the bytes received
//   since the last throw-away, whole, with its three power values among them when the power
//   adjustment needs those; a refusal comes only once every start up to 9 is whole and none holds
//   it; the link waits no longer than that;
// - linked, a read takes a block reply once its 21 bytes are in, from the front, and nothing
//   sooner; a write or power adjustment takes one byte at a time and counts an acknowledge only
//   while a frame that has left awaits one, so never more acknowledges than frames;
// - what is decided does not depend on how the bytes were split: the same bytes in shorter pieces
//   wait or decide the same, and bytes arriving behind them change nothing;
// - only an accepted identification links, only an acknowledge lowers the count due, and Run gives
//   the very steps the engine's loop gives on the same bytes in one piece.
//
// Input: byte 0 chooses the transfer and where it stands, byte 1 how the bytes are cut into
// pieces, byte 2 when the dialog sends its next frame; the rest is what the radio sends.
#include "core/image.h"
#include "fuzz_check.h"
#include "link/link_rx.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace Link_Rx;

namespace {

enum class Transfer { Read, Write, Power };

// A small generator, so the pieces and the dialog's frames follow from the input alone.
struct Dice
{
    std::uint32_t s;
    explicit Dice(std::uint8_t seed) : s(0x9E3779B9u ^ (std::uint32_t(seed) * 0x01000193u)) {}
    std::uint32_t Next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// The bytes waiting, copied into memory of exactly their size.
struct Exact
{
    std::unique_ptr<char[]> bytes;
    qsizetype size;
    explicit Exact(QByteArrayView v) : bytes(v.isEmpty() ? nullptr : new char[size_t(v.size())]), size(v.size())
    {
        if (size > 0)
            std::memcpy(bytes.get(), v.data(), size_t(size));
    }
    QByteArrayView View() const { return QByteArrayView(bytes.get(), size); }
};

Rx_Step Step_On(const Rx_Context &c, QByteArrayView waiting)
{
    const Exact copy(waiting);
    return Next_Step(c, copy.View());
}

bool Ident_At(QByteArrayView w, qsizetype p)
{
    return p + Ident_Len <= w.size() && std::memcmp(w.data() + p, Identifier, Ident_Len) == 0;
}

bool Same_Decision(const Rx_Step &a, const Rx_Step &b)
{
    return a.kind == b.kind && a.ident_start == b.ident_start;
}

// The rules every single step keeps, whatever the bytes.
void Check_Step(const Rx_Context &c, QByteArrayView w, const Rx_Step &s)
{
    const qsizetype n = w.size();
    if (s.kind == Rx_Kind::Wait) {
        FUZZ_CHECK(s.taken == 0 && !s.flush && s.ident_start == -1);
    } else {
        FUZZ_CHECK(s.taken >= 1 && s.taken <= n);
        // thrown away only what follows a step that took everything there was
        FUZZ_CHECK(!s.flush || s.taken == n);
    }
    if (s.kind != Rx_Kind::Identified)
        FUZZ_CHECK(s.ident_start == -1);

    if (!c.linked) {
        FUZZ_CHECK(s.kind == Rx_Kind::Wait || s.kind == Rx_Kind::Identified
                   || s.kind == Rx_Kind::Refused);
        // the first start 0..9 whose five bytes have all arrived and hold the identifier
        qsizetype first = -1;
        for (qsizetype p = 0; p <= Ident_Last_Start; ++p)
            if (Ident_At(w, p)) {
                first = p;
                break;
            }
        const qsizetype need = first + Ident_Len + (c.need_power ? Power_Count : 0);
        if (n <= Ident_Min_Wait) {
            FUZZ_CHECK(s.kind == Rx_Kind::Wait);
        } else if (first >= 0) {
            if (n >= need) {
                FUZZ_CHECK(s.kind == Rx_Kind::Identified && s.ident_start == first);
                FUZZ_CHECK(s.taken == n && s.flush);
            } else {
                FUZZ_CHECK(s.kind == Rx_Kind::Wait);   // the power values are still on their way
            }
        } else if (n >= Ident_Last_Start + Ident_Len) {
            FUZZ_CHECK(s.kind == Rx_Kind::Refused && s.taken == n && s.flush);
        } else {
            FUZZ_CHECK(s.kind == Rx_Kind::Wait);   // a later start may still complete
        }
    } else if (c.write_mode) {
        if (n == 0) {
            FUZZ_CHECK(s.kind == Rx_Kind::Wait);
        } else {
            FUZZ_CHECK(s.taken == 1 && !s.flush);
            const bool ack = quint8(w.front()) == Ack && c.acks_due > 0;
            FUZZ_CHECK(s.kind == (ack ? Rx_Kind::Acknowledged : Rx_Kind::Drop));
        }
    } else {
        if (n < Block_Reply_Len)
            FUZZ_CHECK(s.kind == Rx_Kind::Wait);
        else
            FUZZ_CHECK(s.kind == Rx_Kind::Block && s.taken == n && s.flush);
    }
}

// The same bytes cut shorter wait or decide the same; bytes behind them change nothing decided.
void Check_Split(const Rx_Context &c, QByteArrayView w, const Rx_Step &s, QByteArrayView later)
{
    if (s.kind == Rx_Kind::Wait)
        return;
    // every shorter piece up to 40 bytes, and the one a byte short of the whole
    for (qsizetype k = 0; k < w.size(); k = (k < 40 ? k + 1 : qMax(k + 1, w.size() - 1))) {
        const Rx_Step p = Step_On(c, w.first(k));
        FUZZ_CHECK(p.kind == Rx_Kind::Wait || Same_Decision(p, s));
    }
    if (!later.isEmpty()) {
        QByteArray more = w.toByteArray();
        more.append(later.first(qMin<qsizetype>(later.size(), 64)));
        const Rx_Step m = Step_On(c, more);
        FUZZ_CHECK(Same_Decision(m, s));
        FUZZ_CHECK(m.flush == s.flush);
        if (!s.flush)
            FUZZ_CHECK(m.taken == s.taken);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t stage = data[0];
    Dice pieces(data[1]);
    Dice dialog(data[2]);
    const QByteArrayView stream(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    const Transfer transfer = stage % 3 == 1 ? Transfer::Write
                              : stage % 3 == 2 ? Transfer::Power
                                               : Transfer::Read;
    Rx_Context c;
    c.write_mode = transfer != Transfer::Read;
    c.need_power = transfer == Transfer::Power;
    c.linked = (stage & 0x04) != 0;   // joined after the identification
    int frames_left = 0;              // frames that have left the port in write mode
    if (c.linked && c.write_mode) {
        c.acks_due = (stage >> 3) & 3;
        frames_left = c.acks_due;
    }
    const Rx_Context start = c;
    int frames_ready = 0;   // prepared by the dialog, not yet gone
    int acks = 0;
    int blocks = 0;
    bool done = false;

    // Pieces of 1 to max bytes; 0 hands everything over at once.
    static const int Max_Piece[8] = {0, 1, 2, 3, 5, 9, 21, 32};
    const int max_piece = Max_Piece[data[1] & 7];

    // What the port holds: the received bytes from base on, never anything older than a throw-away.
    QByteArray waiting;
    qsizetype base = 0;
    qsizetype received = 0;
    QList<Rx_Step> steps;
    bool one_piece = true;

    while (received < stream.size() && !done) {
        // A frame the dialog prepared leaves before the next piece; while no answer is due, what
        // came in meanwhile is thrown away as it leaves.
        if (frames_ready > 0 && c.linked && c.write_mode) {
            if (c.acks_due == 0) {
                waiting.clear();
                base = received;
                one_piece = false;
            }
            --frames_ready;
            ++c.acks_due;
            ++frames_left;
        }
        // A slider moved while linked: one more power frame on its way.
        if (transfer == Transfer::Power && c.linked && dialog.Next() % 4 == 0)
            ++frames_ready;

        const qsizetype rest = stream.size() - received;
        const qsizetype piece = max_piece == 0 ? rest
                                               : qMin(rest, qsizetype(1 + pieces.Next() % unsigned(max_piece)));
        if (received > 0)
            one_piece = false;
        waiting.append(stream.sliced(received, piece));
        received += piece;

        // The engine's loop: peek, step, take, throw away, act; until it waits for more.
        for (;;) {
            FUZZ_CHECK(base + waiting.size() == received);
            const Rx_Step s = Step_On(c, waiting);
            Check_Step(c, waiting, s);
            Check_Split(c, waiting, s, stream.sliced(received));
            if (s.kind == Rx_Kind::Wait)
                break;
            steps.append(s);
            const QByteArray was = waiting;
            waiting.remove(0, s.taken);
            base += s.taken;
            if (s.flush) {
                waiting.clear();
                base = received;
            }

            switch (s.kind) {
            case Rx_Kind::Wait:
            case Rx_Kind::Drop:
            case Rx_Kind::Refused:
                break;
            case Rx_Kind::Identified: {
                FUZZ_CHECK(!c.linked);
                // what the engine copies from the reply is of this reply
                const qsizetype p = s.ident_start;
                FUZZ_CHECK(Ident_At(was, p));
                if (c.need_power)
                    FUZZ_CHECK(p + Ident_Len + Power_Count <= was.size());
                c.linked = true;
                if (c.write_mode)
                    ++frames_ready;   // the first write or power frame
                break;
            }
            case Rx_Kind::Block:
                FUZZ_CHECK(c.linked && !c.write_mode && was.size() >= Block_Reply_Len);
                if (++blocks == Read_Blocks)
                    done = true;   // the read is complete and the port closes
                break;
            case Rx_Kind::Acknowledged:
                FUZZ_CHECK(c.linked && c.write_mode && quint8(was.front()) == Ack);
                FUZZ_CHECK(c.acks_due > 0);
                --c.acks_due;
                ++acks;
                FUZZ_CHECK(acks <= frames_left);
                if (transfer == Transfer::Write) {
                    if (acks == Write_Blocks)
                        done = true;   // the end-of-write byte goes out and the port closes
                    else
                        ++frames_ready;
                }
                break;
            }
            FUZZ_CHECK(c.acks_due >= 0 && c.acks_due + acks == frames_left);
            if (done)
                break;
        }
    }
    if (one_piece && frames_left == start.acks_due && !done) {
        // Nothing but the bytes themselves shaped the steps: Run must give the same ones.
        Rx_Context r = start;
        qsizetype left = -1;
        const Exact copy(stream);
        const QList<Rx_Step> run = Run(r, copy.View(), &left);
        FUZZ_CHECK(run.size() == steps.size());
        qsizetype taken = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            FUZZ_CHECK(Same_Decision(run[i], steps[i]) && run[i].taken == steps[i].taken);
            taken += run[i].taken;
        }
        FUZZ_CHECK(left >= 0 && taken + left == stream.size());
        FUZZ_CHECK(r.linked == c.linked && r.acks_due == c.acks_due);
        FUZZ_CHECK(Step_On(r, stream.sliced(taken)).kind == Rx_Kind::Wait);
    }
    return 0;
}

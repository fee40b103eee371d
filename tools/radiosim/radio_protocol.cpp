// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio's side of the programming protocol: taking the programmer's bytes apart into
// frames, and answering them (identification, read replies, stores, end bytes) with the faults it was
// told to commit; also the record of when each frame came and went.
#include "radiosim_state.h"

#include <algorithm>

namespace radiosim {

namespace {

const std::uint8_t Program_Frame[8] = {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D, 0x02};
const std::uint8_t Identifier[5] = {0x5A, 0x52, 0x33, 0x33, 0x33};   // ZR333
constexpr std::uint8_t Ack = 0x06;
constexpr std::uint8_t Stray = 0x15;
constexpr std::uint8_t Surplus = 0xEE;
constexpr int Power_Address = 0x0F00;

// A frame that stops half-way is forgotten after this long without a byte.
constexpr auto Frame_Gap = std::chrono::milliseconds(500);

// Consumes one use of a fault that applies to a block; true when the fault strikes now.
bool Strike(int fault_block, int &times, int block)
{
    if (fault_block < 0 || fault_block != block || times == 0)
        return false;
    if (times > 0)
        --times;
    return true;
}

} // namespace

void Radio::State::Take(const Timed &in)
{
    const std::uint8_t b = in.byte;
    const Clock::time_point t = in.due;
    frame_read_at = in.read_at;
    if (!frame.empty() && t - last_byte > Frame_Gap)
        frame.clear();
    last_byte = t;
    frame.push_back(b);
    Parse(t);
}

void Radio::State::Parse(Clock::time_point t)
{
    for (;;) {
        if (frame.empty())
            return;
        if (!programming) {
            // Outside programming mode only the enter-programming frame means anything.
            if (frame.size() > sizeof Program_Frame)
                frame.erase(frame.begin());
            if (frame.size() == sizeof Program_Frame
                && std::equal(frame.begin(), frame.end(), Program_Frame)) {
                frame.clear();
                Note('P', 0);
                Identify(t);
            }
            return;
        }
        std::size_t need = 1;
        switch (frame[0]) {
        case 'R':
            need = 4;
            break;
        case 'W':
        case 'g':
            need = 20;
            break;
        case 'P':
            need = sizeof Program_Frame;
            break;
        default:
            break;
        }
        if (frame.size() < need)
            return;
        const std::uint8_t kind = frame[0];
        const int address = need >= 4 ? frame[1] * 256 + frame[2] : 0;
        bool taken = true;
        switch (kind) {
        case Ack:
            break;
        case 'R':
            if (frame[3] == 0x10) {
                Note('R', address);
                Read_Request(address, t);
            }
            else
                taken = false;
            break;
        case 'W':
        case 'g':
            if (frame[3] == 0x10) {
                Note(char(kind), address);
                Store(address, frame.data() + 4, kind == 'g', t);
            } else
                taken = false;
            break;
        case 'E':
            Note('E', 0);
            End(true);
            break;
        case 'b':
            Note('b', 0);
            End(false);
            break;
        case 'P':
            if (std::equal(frame.begin(), frame.begin() + std::ptrdiff_t(need), Program_Frame)) {
                frame.erase(frame.begin(), frame.begin() + std::ptrdiff_t(need));
                Note('P', 0);
                Identify(t);
                continue;
            }
            taken = false;
            break;
        default:
            taken = false;
            break;
        }
        // A byte that starts no frame is line noise: skip it and look again from the next one.
        frame.erase(frame.begin(), frame.begin() + std::ptrdiff_t(taken ? need : 1));
    }
}

// The answer just queued belongs to the frame noted last: its last byte carries the record.
void Radio::State::Mark_Answer()
{
    if (!record_times || times.empty() || out_q.empty() || times.back().answer_due != 0)
        return;
    out_q.back().record = int(times.size()) - 1;
    times.back().answer_due = Ns(out_q.back().due);
}

void Radio::State::Note(char kind, int address)
{
    if (!record_times)
        return;
    Frame_Time f;
    f.kind = kind;
    f.address = address;
    f.arrived = Ns(frame_read_at);
    times.push_back(f);
}

void Radio::State::Identify(Clock::time_point t)
{
    programming = true;
    mark = consumed;
    if (Silent())
        return;
    std::vector<std::uint8_t> reply(std::size_t(std::max(0, faults.ident_offset)), 0x00);
    reply.insert(reply.end(), Identifier, Identifier + 5);
    if (faults.wrong_ident)
        reply[reply.size() - 1] = 0x34;
    reply.push_back(mem[Power_Address]);
    reply.push_back(mem[Power_Address + 1]);
    reply.push_back(mem[Power_Address + 2]);
    reply.push_back(0x00);
    if (faults.ident_length >= 0 && std::size_t(faults.ident_length) < reply.size())
        reply.resize(std::size_t(faults.ident_length));
    ++idents;
    Send(reply, t);
}

void Radio::State::Read_Request(int address, Clock::time_point t)
{
    if (Silent())
        return;
    const int block = address / 16;
    if (Strike(faults.drop_block, faults.drop_times, block))
        return;
    if (Unplug_At(block))
        return;
    std::vector<std::uint8_t> reply = {'R', std::uint8_t(address >> 8), std::uint8_t(address & 0xFF),
                                       0x10, 0x00};
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
        const int a = address + i;
        const std::uint8_t v = a < Memory_Size ? mem[std::size_t(a)] : 0xFF;
        sum += v;
        reply.push_back(v);
    }
    reply[4] = std::uint8_t(sum & 0xFF);
    if (Strike(faults.short_block, faults.short_times, block))
        reply.resize(std::size_t(std::clamp(faults.short_length, 0, 21)));
    else
        reply.insert(reply.end(), std::size_t(std::max(0, faults.extra_bytes)), Surplus);
    Send(reply, t);
}

void Radio::State::Store(int address, const std::uint8_t *data, bool power, Clock::time_point t)
{
    if (Silent())
        return;
    const int block = address / 16;
    if (Strike(faults.drop_block, faults.drop_times, block))
        return;
    if (power && address != Power_Address)
        return;
    for (int i = 0; i < 16; ++i)
        if (address + i < Memory_Size)
            mem[std::size_t(address + i)] = data[i];
    if (Unplug_At(block))
        return;
    std::vector<std::uint8_t> reply;
    if (faults.stray_before_ack)
        reply.push_back(Stray);
    reply.push_back(Strike(faults.stray_block, faults.stray_times, block) ? Stray : Ack);
    Send(reply, t);
}

// The cable comes out while the radio has the block but before its answer is on the wire. Had the
// answer gone out first, the programmer could take it and send its next byte (the end of a write)
// before the line goes dead, and whether it did would depend on thread timing.
bool Radio::State::Unplug_At(int block)
{
    if (block != faults.unplug_at_block)
        return false;
    unplug_when_sent = true;
    return true;
}

void Radio::State::End(bool write)
{
    programming = false;
    if (write)
        ++end_writes;
    else
        ++end_adjusts;
    if (on_end) {
        const Memory copy = mem;
        auto callback = on_end;
        mu.unlock();
        callback(copy);
        mu.lock();
    }
}

} // namespace radiosim

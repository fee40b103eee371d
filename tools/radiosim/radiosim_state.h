// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio's private state, shared by the files that make it up: radiosim.cpp (the public
// calls and the channel file), radio_cable.cpp (the pseudo-terminal and the thread's loop, with the
// pacing of bytes both ways) and radio_protocol.cpp (the radio's side of the programming protocol).
#include "radiosim.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace radiosim {

using Clock = std::chrono::steady_clock;

struct Timed
{
    std::uint8_t byte;
    Clock::time_point due;
    Clock::time_point read_at{};   // input: when it was read from the cable
    int record = -1;                // output: the last byte of the answer to this Frame_Time
};

inline std::int64_t Ns(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

inline void Set_Error(std::string *error, const std::string &text)
{
    if (error)
        *error = text;
}

struct Radio::State
{
    mutable std::mutex mu;
    Faults faults;
    Memory mem{};
    std::vector<std::uint8_t> log;
    std::size_t consumed = 0;     // bytes of log the radio has acted on
    std::size_t mark = 0;
    int idents = 0;
    int end_writes = 0;
    int end_adjusts = 0;
    int closes = 0;
    std::function<void(const Memory &)> on_end;
    bool record_times = false;
    std::vector<Frame_Time> times;
    Clock::time_point frame_read_at{};   // when the byte being parsed was read from the cable

    int master = -1;
    int slave = -1;
    int inot = -1;
    int wake[2] = {-1, -1};
    std::string path;        // the pseudo-terminal's own name, /dev/pts/N
    std::string link_dir;    // a private folder for the cable's name, made at the first start
    std::string link_path;   // what the programmer opens: a link to path while the cable is in
    int plugs = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> unplug_now{false};
    bool unplug_when_sent = false;

    // Radio side of the protocol; touched by the radio's thread only (under mu).
    bool programming = false;
    std::vector<std::uint8_t> frame;
    Clock::time_point last_byte{};
    std::deque<Timed> in_q;
    std::deque<Timed> out_q;
    Clock::time_point last_in{};
    Clock::time_point last_out{};

    void Loop();
    void Wake();
    void Close_Fds();
    void Program_Closed();
    void Take(const Timed &in);
    void Note(char kind, int address);
    void Mark_Answer();
    void Parse(Clock::time_point t);
    void Send(const std::vector<std::uint8_t> &bytes, Clock::time_point t);
    void Identify(Clock::time_point t);
    void Read_Request(int address, Clock::time_point t);
    void Store(int address, const std::uint8_t *data, bool power, Clock::time_point t);
    bool Unplug_At(int block);
    void End(bool write);
    void Flush_Output(Clock::time_point now);
    bool Silent() const { return faults.silent; }
};

} // namespace radiosim

// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio's public calls other than plugging the cable (state, faults, memory, the log of
// what the programmer sent) and the channel file the executable keeps the memory in.
#include "radiosim_state.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace radiosim {

// The memory starts as all 0xFF until set_memory replaces it; d holds the state that the radio's
// thread, once start() runs, shares with these calls under d->mu.
Radio::Radio()
    : d(new State)
{
    d->mem.fill(0xFF);
}

Radio::~Radio()
{
    // The thread is joined and the descriptors are closed before the directory goes; closing the
    // cable also unlinks the link inside it, which rmdir needs because it removes only an empty
    // directory.
    stop();
    if (!d->link_dir.empty())
        ::rmdir(d->link_dir.c_str());
}

bool Radio::running() const
{
    // stop() sets stopping before it joins, so during shutdown this already reports false although
    // the thread still exists.
    return d->thread.joinable() && !d->stopping;
}

std::string Radio::path() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    // Falls back to the pseudo-terminal's own name from openpty when mkdtemp or symlink gave no
    // private link.
    return d->link_path.empty() ? d->path : d->link_path;
}

Faults Radio::faults() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->faults;
}

void Radio::set_faults(const Faults &f)
{
    std::lock_guard<std::mutex> lock(d->mu);
    d->faults = f;
}

Memory Radio::memory() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->mem;
}

void Radio::set_memory(const Memory &m)
{
    std::lock_guard<std::mutex> lock(d->mu);
    d->mem = m;
}

int Radio::byte_at(int address) const
{
    // The bounds are checked before taking the lock; -1 can never be a stored byte, so callers can
    // tell an address outside memory from 0..255.
    if (address < 0 || address >= Memory_Size)
        return -1;
    std::lock_guard<std::mutex> lock(d->mu);
    return d->mem[std::size_t(address)];
}

std::vector<std::uint8_t> Radio::received() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->log;
}

std::size_t Radio::ident_mark() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->mark;
}

bool Radio::programming() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->programming;
}

int Radio::ident_count() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->idents;
}

int Radio::end_write_count() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->end_writes;
}

int Radio::end_adjust_count() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->end_adjusts;
}

int Radio::program_closes() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->closes;
}

void Radio::clear_log()
{
    std::lock_guard<std::mutex> lock(d->mu);
    // Bytes still waiting to be acted on stay, so the counters keep matching the log.
    const std::size_t keep = d->log.size() - d->consumed;
    d->log.erase(d->log.begin(), d->log.end() - std::ptrdiff_t(keep));
    d->consumed = 0;
    d->mark = 0;
    d->idents = 0;
    d->end_writes = 0;
    d->end_adjusts = 0;
    d->closes = 0;
}

void Radio::set_record_times(bool on)
{
    std::lock_guard<std::mutex> lock(d->mu);
    d->record_times = on;
}

std::vector<Frame_Time> Radio::frame_times() const
{
    std::lock_guard<std::mutex> lock(d->mu);
    return d->times;
}

void Radio::set_on_end(std::function<void(const Memory &)> callback)
{
    std::lock_guard<std::mutex> lock(d->mu);
    d->on_end = std::move(callback);
}

// ---- channel file --------------------------------------------------------------------------------

bool load_channel_file(const std::string &path, Memory &m, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Set_Error(error, path + ": " + std::strerror(errno));
        return false;
    }
    Memory out{};
    std::size_t count = 0;
    long value = -1;
    // Commits the number gathered so far; value -1 means no digit is pending, so a run of
    // separators adds nothing.
    auto finish = [&]() -> bool {
        if (value < 0)
            return true;
        if (value > 255) {
            Set_Error(error, path + ": value " + std::to_string(value) + " is not a byte");
            return false;
        }
        if (count >= out.size()) {
            Set_Error(error, path + ": more than 4096 values");
            return false;
        }
        out[count++] = std::uint8_t(value);
        value = -1;
        return true;
    };
    char c;
    while (in.get(c)) {
        if (c >= '0' && c <= '9') {
            // The value is capped so a long run of digits cannot overflow long, yet it stays above
            // 255 so that finish still rejects it; "256" fails the same way.
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 100000)
                value = 100000;
        } else if (c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t') {
            if (!finish())
                return false;
        } else {
            Set_Error(error, path + ": unexpected character in a channel file");
            return false;
        }
    }
    if (!finish())
        return false;
    // Fewer than 4096 values is an error as well, and m is assigned only at the very end, so on
    // any failure the caller's memory is left as it was.
    if (count != out.size()) {
        Set_Error(error, path + ": " + std::to_string(count) + " values instead of 4096");
        return false;
    }
    m = out;
    return true;
}

bool save_channel_file(const std::string &path, const Memory &m, std::string *error)
{
    std::ostringstream text;
    // One line per 16-byte block, ending in CRLF, with a space on both sides of each value;
    // load_channel_file treats all of these as separators, so the file reads back.
    for (int block = 0; block < 256; ++block) {
        for (int i = 0; i < 16; ++i)
            text << ' ' << int(m[std::size_t(block * 16 + i)]) << ' ';
        text << "\r\n";
    }
    // Written beside the target and renamed, so a crash never leaves half a radio on disk.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Set_Error(error, tmp + ": " + std::strerror(errno));
            return false;
        }
        out << text.str();
        out.flush();
        if (!out) {
            Set_Error(error, tmp + ": write failed");
            return false;
        }
    }
    // On POSIX, rename replaces the target in one step; if it fails, the temporary file is removed
    // so it is not left behind.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Set_Error(error, path + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace radiosim

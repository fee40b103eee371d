// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio's cable: the pseudo-terminal and the private name the programmer opens, the
// notice of the programmer's close, the wake pipe and the thread's poll loop, and the pacing of the
// bytes that cross it in both directions.
#include "radiosim_state.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace radiosim {

bool Radio::start(std::string *error)
{
    if (running())
        return true;
    int master = -1;
    int slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        Set_Error(error, std::string("openpty: ") + std::strerror(errno));
        return false;
    }
    // Raw both ways: no echo, no line editing, no character translation, 8 bits.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    tio.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);

    // The programmer's closing of the port is seen as a close of the slave path.
    const int inot = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inot >= 0)
        ::inotify_add_watch(inot, name, IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);

    int wake[2];
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        Set_Error(error, std::string("pipe: ") + std::strerror(errno));
        ::close(master);
        ::close(slave);
        if (inot >= 0)
            ::close(inot);
        return false;
    }

    // The programmer opens a name of its own that goes when the cable is pulled, as a USB adapter's
    // device does. The pseudo-terminal's number is free again once its master closes, and another
    // process may take it at once: opening /dev/pts/N after a pull could reach that other terminal.
    std::lock_guard<std::mutex> lock(d->mu);
    if (d->link_dir.empty()) {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/radiosim.XXXXXX";
        if (::mkdtemp(pattern.data()))
            d->link_dir = pattern;
    }
    d->link_path.clear();
    if (!d->link_dir.empty()) {
        const std::string link = d->link_dir + "/ttyRADIO" + std::to_string(d->plugs++);
        if (::symlink(name, link.c_str()) == 0)
            d->link_path = link;
    }
    d->master = master;
    d->slave = slave;
    d->inot = inot;
    d->wake[0] = wake[0];
    d->wake[1] = wake[1];
    d->path = name;
    d->stopping = false;
    d->unplug_now = false;
    d->unplug_when_sent = false;
    d->programming = false;
    d->frame.clear();
    d->in_q.clear();
    d->out_q.clear();
    d->thread = std::thread([s = d.get()] { s->Loop(); });
    return true;
}

void Radio::stop()
{
    if (!d->thread.joinable())
        return;
    d->stopping = true;
    d->Wake();
    d->thread.join();
    std::lock_guard<std::mutex> lock(d->mu);
    d->Close_Fds();
    for (int &fd : d->wake)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}

void Radio::unplug()
{
    d->unplug_now = true;
    d->Wake();
    // Return only once the cable is out, so the caller can rely on it.
    for (int i = 0; i < 1000; ++i) {
        {
            std::lock_guard<std::mutex> lock(d->mu);
            if (d->master < 0)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// ---- the radio's thread ---------------------------------------------------------------------------

void Radio::State::Wake()
{
    if (wake[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(wake[1], &c, 1);
    }
}

void Radio::State::Close_Fds()
{
    if (!link_path.empty())
        ::unlink(link_path.c_str());
    for (int *fd : {&master, &slave, &inot})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    in_q.clear();
    out_q.clear();
    frame.clear();
    programming = false;
}

void Radio::State::Loop()
{
    // Pacing at a byte per 1.04 ms needs wake-ups to the tenth of a millisecond.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::unique_lock<std::mutex> lock(mu);
    while (!stopping) {
        Clock::time_point deadline = Clock::time_point::max();
        if (!in_q.empty())
            deadline = std::min(deadline, in_q.front().due);
        if (!out_q.empty())
            deadline = std::min(deadline, out_q.front().due);

        pollfd fds[3] = {{wake[0], POLLIN, 0}, {master, POLLIN, 0}, {inot, POLLIN, 0}};
        timespec ts{};
        timespec *timeout = nullptr;
        if (deadline != Clock::time_point::max()) {
            const auto left = std::max(Clock::duration::zero(), deadline - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            ts.tv_sec = time_t(ns / 1000000000);
            ts.tv_nsec = long(ns % 1000000000);
            timeout = &ts;
        }
        lock.unlock();
        const int ready = ::ppoll(fds, 3, timeout, nullptr);
        lock.lock();
        if (stopping)
            break;
        if (ready < 0 && errno != EINTR)
            break;

        if (fds[0].revents & POLLIN) {
            char buf[64];
            while (::read(wake[0], buf, sizeof buf) > 0) {
            }
        }
        if (unplug_now) {
            unplug_now = false;
            Close_Fds();
            continue;
        }

        if (inot >= 0 && (fds[2].revents & POLLIN)) {
            alignas(inotify_event) char buf[4096];
            bool closed = false;
            ssize_t n;
            while ((n = ::read(inot, buf, sizeof buf)) > 0) {
                for (char *p = buf; p < buf + n;) {
                    const auto *ev = reinterpret_cast<const inotify_event *>(p);
                    if (ev->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE))
                        closed = true;
                    p += sizeof(inotify_event) + ev->len;
                }
            }
            if (closed)
                Program_Closed();
        }

        const Clock::time_point now = Clock::now();
        if (master >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            std::uint8_t buf[512];
            const ssize_t n = ::read(master, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                log.push_back(buf[i]);
                Clock::time_point due = now;
                if (faults.pace) {
                    // A byte is only there once its ten bits have crossed the wire.
                    due = std::max(now, last_in)
                          + std::chrono::microseconds(static_cast<long>(Byte_Time_Us));
                    last_in = due;
                }
                in_q.push_back({buf[i], due, now});
            }
        }

        const Clock::time_point t = Clock::now();
        while (!in_q.empty() && in_q.front().due <= t) {
            const Timed in = in_q.front();
            in_q.pop_front();
            ++consumed;
            Take(in);
        }
        Flush_Output(Clock::now());
    }
}

void Radio::State::Program_Closed()
{
    ++closes;
    if (slave < 0)
        return;
    // The port is exclusive while the programmer holds it; on a pseudo-terminal that mark outlives the
    // programmer's close, and a second opening by a normal user would then fail.
#ifdef TIOCNXCL
    ::ioctl(slave, TIOCNXCL);
#endif
    // What the programmer never read is gone, as on a real port; so is what was still on its way.
    ::tcflush(slave, TCIFLUSH);
    out_q.clear();
    frame.clear();
}

void Radio::State::Send(const std::vector<std::uint8_t> &bytes, Clock::time_point t)
{
    if (bytes.empty() || master < 0)
        return;
    Clock::time_point start = t + std::chrono::milliseconds(faults.delay_ms);
    if (!faults.pace) {
        for (std::uint8_t b : bytes)
            out_q.push_back({b, start});
        Mark_Answer();
        return;
    }
    const auto byte_time = std::chrono::nanoseconds(static_cast<long>(Byte_Time_Us * 1000.0));
    Clock::time_point due = std::max(start, last_out);
    for (std::uint8_t b : bytes) {
        due += byte_time;   // the byte has arrived once its stop bit is through
        out_q.push_back({b, due});
    }
    last_out = due;
    Mark_Answer();
}

void Radio::State::Flush_Output(Clock::time_point now)
{
    if (master < 0) {
        out_q.clear();
        return;
    }
    std::vector<std::uint8_t> ready;
    int answered = -1;
    while (!out_q.empty() && out_q.front().due <= now) {
        ready.push_back(out_q.front().byte);
        if (out_q.front().record >= 0)
            answered = out_q.front().record;
        out_q.pop_front();
    }
    if (!ready.empty()) {
        // The answer is noted as handed over just before the write: the programmer cannot have it
        // any earlier, while a clock read after the write may come late when this thread is
        // preempted between the two, and the frame that follows would then seem to leave early.
        if (answered >= 0 && std::size_t(answered) < times.size())
            times[std::size_t(answered)].answered = Ns(Clock::now());
        // One write for everything that is due, so an unpaced reply arrives in one piece.
        [[maybe_unused]] ssize_t n = ::write(master, ready.data(), ready.size());
    }
    if (unplug_when_sent && out_q.empty()) {
        unplug_when_sent = false;
        Close_Fds();
    }
}

} // namespace radiosim

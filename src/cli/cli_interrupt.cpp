// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_interrupt.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe that carries a signal to the event loop. The handler writes to index 1 and Woken reads
// index 0. Both stay -1 while no pipe is open. It lives at file scope, so there is one pipe for
// the whole process.
int Wake_Pipe[2] = {-1, -1};

extern "C" void On_Signal(int)
{
    // write() is safe in a signal handler; the event loop reads the byte.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(Wake_Pipe[1], &c, 1);
}

} // namespace

Cli_Interrupt::Cli_Interrupt(QObject *parent)
    : QObject(parent)
{
    // If no pipe can be made, no handler is installed and SIGINT and SIGTERM keep their default
    // action.
    if (::pipe(Wake_Pipe) != 0)
        return;
    ::fcntl(Wake_Pipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(Wake_Pipe[1], F_SETFL, O_NONBLOCK);
    // The notifier calls Woken from the event loop once the handler's byte is readable.
    auto *n = new QSocketNotifier(Wake_Pipe[0], QSocketNotifier::Read, this);
    connect(n, &QSocketNotifier::activated, this, &Cli_Interrupt::Woken);
    struct sigaction sa = {};
    sa.sa_handler = On_Signal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets calls cut short by the signal carry on rather than fail.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

Cli_Interrupt::~Cli_Interrupt()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    for (int &fd : Wake_Pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void Cli_Interrupt::Woken()
{
    char buf[16];
    // Every pending byte is drained, so several signals in a row wake Woken only once; the
    // non-blocking read ends the loop when the pipe is empty.
    while (::read(Wake_Pipe[0], buf, sizeof buf) > 0) {
    }
    // Interrupted is emitted at most once per object, whatever number of signals follow.
    if (raised_)
        return;
    raised_ = true;
    emit Interrupted();
}

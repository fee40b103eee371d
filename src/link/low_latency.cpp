// SPDX-License-Identifier: GPL-3.0-or-later
#include "low_latency.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

bool Request_Low_Latency(qintptr handle)
{
#ifdef Q_OS_LINUX
    if (handle < 0)
        return false;
    const int fd = int(handle);
    serial_struct ss{};
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0)
        return false;
    // Already set: nothing is written.
    if (ss.flags & ASYNC_LOW_LATENCY)
        return true;
    // The flags are read first and only this one is added, so the port's other settings stay as
    // they were.
    ss.flags |= ASYNC_LOW_LATENCY;
    return ::ioctl(fd, TIOCSSERIAL, &ss) == 0;
#else
    Q_UNUSED(handle);
    return false;
#endif
}

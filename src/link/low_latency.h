// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// USB serial adapters hold small replies back for up to their latency timer (16 ms by default on the
// most common family) before passing them on. The radio answers every block with one short reply, so
// that wait would be added to each of several hundred exchanges.
#include <QtGlobal>

// Asks the driver of an open serial port (its native handle) to pass received bytes on at once.
// True when the driver agreed or already works that way; false where it has no such setting
// (pseudo-terminals, most built-in ports, other systems), which is no fault: the link works the same,
// only slower on adapters that buffer.
bool Request_Low_Latency(qintptr handle);

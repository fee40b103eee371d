// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line says when a transfer fails: which of the ways a link ends without success
// it was, with the next step, in one line. The link's own message ("Fail connect with
// transceiver.") comes first; these lines follow it.
#include "link/link_transfer.h"

#include <QString>

class Write_Transfer;

// The exit code for a transfer that ended so.
int Cli_Exit_For(Link_Failure why);

// The reason, worded as the end of a sentence would continue it: a radio that never answered, one
// that answered as something else, one that stopped answering at a block, a lost cable.
QString Cli_Failure_Reason(const Link_Engine *engine, Link_Failure why);

// True when the link's own messages have said all there is (a port that would not open, a cable
// pulled): no reason line is added after them.
bool Cli_Failure_Told(const Link_Engine *engine, Link_Failure why);

// For a write that stopped part-way: how far it got, that the radio now holds part of the new
// programming, and what to do; where its earlier programming is kept when a backup was made. Empty
// when no block reached the radio.
QString Cli_Half_Written(const Write_Transfer *t, const QString &backup = QString());

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a transfer over the link stands. One answer for the whole program, per port: every guard
// (Cancel, Escape, a window's close, Exit, a log-out, the Read, Write and Power commands) asks the
// transfers for their phase rather than keeping a flag of its own, so the pause before a retry
// counts as part of the transfer everywhere at once.
#include <QString>

enum class Link_Phase {
    Idle,          // nothing under way (the power dialog may still hold its radio, linked and idle)
    Opening,       // the port is being opened
    Identifying,   // the enter-programming frame has gone; the radio has not identified itself yet
    Sending,       // a frame is prepared and about to leave
    Waiting,       // a frame has left; its answer is due
    Pausing,       // an answer did not come: the pause before the next attempt (or before the read-back)
    Closing,       // the port is being let go (a lost cable being reported)
};

// A short English name of the phase, for logs and test output.
QString Link_Phase_Name(Link_Phase phase);

// What a request to end the program (Exit, the main window's close, a desktop log-out) gets while a
// transfer is in this phase: a radio left in any phase but Idle holds part of a transfer.
enum class Quit_Answer { Allowed, Wait };
Quit_Answer Answer_To_Quit(Link_Phase phase);

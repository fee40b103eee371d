// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_phase.h"

QString Link_Phase_Name(Link_Phase phase)
{
    switch (phase) {
    case Link_Phase::Idle:
        return QStringLiteral("idle");
    case Link_Phase::Opening:
        return QStringLiteral("opening");
    case Link_Phase::Identifying:
        return QStringLiteral("identifying");
    case Link_Phase::Sending:
        return QStringLiteral("sending");
    case Link_Phase::Waiting:
        return QStringLiteral("waiting for an answer");
    case Link_Phase::Pausing:
        return QStringLiteral("pausing before a retry");
    case Link_Phase::Closing:
        return QStringLiteral("closing");
    }
    return QString();
}

Quit_Answer Answer_To_Quit(Link_Phase phase)
{
    // The pause before a retry is no rest: the retry that follows writes the radio again from its
    // first block, and a program gone by then leaves it half-written in programming mode.
    return phase == Link_Phase::Idle ? Quit_Answer::Allowed : Quit_Answer::Wait;
}

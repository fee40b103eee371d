// SPDX-License-Identifier: GPL-3.0-or-later
#include "chann_windows.h"

namespace Chann_Windows {

Chann_Signals *Notifier()
{
    static Chann_Signals *notifier = new Chann_Signals;   // lives as long as the program
    return notifier;
}

void Update_Caption()
{
    emit Notifier()->channelShown();
}

} // namespace Chann_Windows

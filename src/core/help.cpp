// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

namespace {
Help_Handler help_handler;
} // namespace

void Show_Help(const QString &page)
{
    // An empty handler means none is installed, and the request is dropped.
    if (help_handler)
        help_handler(page);
}

Help_Handler Set_Help_Handler(Help_Handler handler)
{
    // The caller gets the old handler back, so it can reinstall it later.
    Help_Handler old = std::move(help_handler);
    help_handler = std::move(handler);
    return old;
}

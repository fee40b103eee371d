// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help seam. A window asks for the help page about itself by the page's name (its class name,
// "index" for the start page); the main window installs the handler that shows the page in its help
// window. Without a handler (a window tested on its own, a command-line tool) nothing is shown.
#include <QString>
#include <functional>

using Help_Handler = std::function<void(const QString &page)>;

void Show_Help(const QString &page);
// Installs the handler and returns the previous one.
Help_Handler Set_Help_Handler(Help_Handler handler);

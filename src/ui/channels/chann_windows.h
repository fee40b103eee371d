// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel table and the channel edit dialog work on the same channels, yet neither includes the
// other's header. The dialog only announces which channel it shows: the table, when one is open,
// follows it in its caption, and the dialog needs to know nothing of it. The table's Edit button
// opens the dialog through Open_Edit(), which the dialog's own file defines: a call the linker
// resolves, so the program can never be built with a table whose button opens nothing.
#include <QObject>

class QWidget;

class Chann_Signals : public QObject
{
    Q_OBJECT

signals:
    // Cur_Chann now names the channel the edit dialog shows.
    void channelShown();
};

namespace Chann_Windows {

Chann_Signals *Notifier();

// Tells the windows that show Cur_Chann (the table's caption) that it changed.
void Update_Caption();

// Closes an open edit dialog and opens a fresh one on Cur_Chann. Defined with the dialog.
QWidget *Open_Edit();

} // namespace Chann_Windows

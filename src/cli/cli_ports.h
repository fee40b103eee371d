// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning what the user typed after --port into a device: COM1..COM8 as the program maps them, or
// a device path as it is.
#include <QString>
#include <QStringList>

struct Cli_Port
{
    QString label;    // what the user typed, shown in front of this port's messages ("COM1")
    QString device;   // the device opened; empty when a COM number stands for nothing
};

// The ports named by the --port values; COM1 (as in the program) when none was given.
QList<Cli_Port> Cli_Ports(const QStringList &values);

// What to say about a port that stands for no device: a COM number with nothing on it, or one past
// the program's COM1..COM8 (then with what each of those is).
QString Cli_Port_Missing(const Cli_Port &port);

// The listing of `radioprog-cli ports`.
QString Cli_Port_Listing();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's own texts share one translation context, Cli.
#include <QCoreApplication>

struct Cli
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// SPDX-License-Identifier: GPL-3.0-or-later
// radioprog-cli: the programmer for terminals and scripts. See `radioprog-cli --help`.
#include "cli_app.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    return Cli_App().Run(QCoreApplication::arguments());
}

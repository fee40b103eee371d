// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_ports.h"

#include "link/port_map.h"

#include "cli_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

// Each value is trimmed. A COM name, in any case, is labelled in upper case and mapped through
// Port_Device: " com3 " gives label "COM3" and the device of COM3, while "COM0" or a number past
// Port_Count gives an empty device. Anything else is both label and device, so "/dev/ttyUSB0" is
// opened as typed.
QList<Cli_Port> Cli_Ports(const QStringList &values)
{
    QStringList names = values;
    if (names.isEmpty())
        names.append(QStringLiteral("COM1"));
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Cli_Port> out;
    for (const QString &name : std::as_const(names)) {
        const auto m = com.match(name.trimmed());
        if (m.hasMatch()) {
            // A COM number past the program's eight stands for nothing; Start says which there are.
            const int n = m.captured(1).toInt();
            out.append({name.trimmed().toUpper(), n >= 1 && n <= Port_Count ? Port_Device(n) : QString()});
        } else {
            out.append({name.trimmed(), name.trimmed()});
        }
    }
    return out;
}

// The pattern needs upper case, as Cli_Ports labels COM names. A label that is no COM name counts
// as number 0 and gets the second message.
QString Cli_Port_Missing(const Cli_Port &port)
{
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"));
    const auto m = com.match(port.label);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    if (n >= 1 && n <= Port_Count)
        return Cli::tr("%1 is not attached to any serial device. See `radioprog-cli ports`.").arg(port.label);
    // Then one line per COM number with its device, so the user sees which ones stand for
    // something.
    QString out = Cli::tr("%1 is not one of this program's ports: it has COM1 to COM%2.").arg(port.label).arg(Port_Count);
    for (int k = 1; k <= Port_Count; ++k) {
        const QString device = Port_Device(k);
        out += QStringLiteral("\n  COM%1  %2").arg(k).arg(device.isEmpty() ? Cli::tr("not present") : device);
    }
    return out;
}

// Each COM number with its device or "not present", then every device Serial_Devices finds, or
// "none".
QString Cli_Port_Listing()
{
    QString out;
    for (int n = 1; n <= Port_Count; ++n) {
        const QString device = Port_Device(n);
        out += QStringLiteral("COM%1  %2\n")
                   .arg(n)
                   .arg(device.isEmpty() ? Cli::tr("not present") : device);
    }
    const QStringList devices = Serial_Devices();
    out += Cli::tr("Serial devices present:") + QLatin1Char('\n');
    if (devices.isEmpty())
        out += QStringLiteral("  ") + Cli::tr("none") + QLatin1Char('\n');
    for (const QString &d : devices)
        out += QStringLiteral("  ") + d + QLatin1Char('\n');
    return out;
}

#include "cli_ports.h"

#include "link/port_map.h"

#include "cli_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

QList<Cli_Port> Cli_Ports(const QStringList &values)
{
    QStringList names = values;
    if (names.isEmpty())
        names.append(QStringLiteral("COM1"));
    static const QRegularExpression com(QStringLiteral("^COM([1-8])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Cli_Port> out;
    for (const QString &name : std::as_const(names)) {
        const auto m = com.match(name.trimmed());
        if (m.hasMatch())
            out.append({name.trimmed().toUpper(), Port_Device(m.captured(1).toInt())});
        else
            out.append({name.trimmed(), name.trimmed()});
    }
    return out;
}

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

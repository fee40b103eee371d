// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"

#include "chann_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Prefix = QStringLiteral("radio-");
const QString Suffix = QStringLiteral(".chann");

} // namespace

QString Backup_Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/backups");
}

QString Save_Backup(const QByteArray &image, QString *path, const QString &port)
{
    const QString folder = Backup_Folder();
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return QCoreApplication::translate("Backup", "The backup folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(folder));

    // Names sort in time order, so the oldest are found without looking at file dates, which a
    // copy or a restore from elsewhere may have changed. Two reads in one second (a dealer with
    // several cables) get a number after the time.
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // The port after the time, so names still sort in time order: its last part (ttyUSB0 of
    // /dev/ttyUSB0), with anything a file name should not hold made a '_'.
    QString tag = QFileInfo(port).fileName();
    for (QChar &c : tag)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    if (!tag.isEmpty())
        stamp += QLatin1Char('_') + tag;
    QString name = Prefix + stamp + Suffix;
    for (int n = 2; dir.exists(name); ++n)
        name = Prefix + stamp + QStringLiteral("_%1").arg(n, 2, 10, QLatin1Char('0')) + Suffix;

    const QString file = dir.filePath(name);
    const QString why = Write_Chann_File(file, image);
    if (!why.isEmpty())
        return QCoreApplication::translate("Backup", "The backup %1 cannot be saved: %2")
            .arg(QDir::toNativeSeparators(file), why);
    if (path)
        *path = file;

    const QStringList all = dir.entryList({Prefix + QStringLiteral("*") + Suffix}, QDir::Files,
                                          QDir::Name);
    for (qsizetype i = 0; i + Backup_Keep < all.size(); ++i)
        dir.remove(all.at(i));
    return QString();
}

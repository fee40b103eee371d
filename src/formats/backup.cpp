// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"

#include "chann_file.h"
#include "safe_write.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Prefix = QStringLiteral("radio-");
const QString Suffix = QStringLiteral(".chann");
const QString Batch_Prefix = QStringLiteral("batch-");
const QString Stamp_Format = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

constexpr QFileDevice::Permissions Owner_Only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Owner_Folder = Owner_Only | QFileDevice::ExeOwner;

// Makes folder (and its parents) and gives it to the user alone; false when it cannot be made.
bool Make_Private_Folder(const QString &folder)
{
    if (!QDir(folder).mkpath(QStringLiteral(".")))
        return false;
    QFile::setPermissions(folder, Owner_Folder);
    return true;
}

qint64 Folder_Bytes(const QString &folder)
{
    qint64 n = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : files)
        n += f.size();
    return n;
}

} // namespace

QString New_Batch_Folder()
{
    return Batch_Prefix + QDateTime::currentDateTime().toString(Stamp_Format);
}

void Prune_Batch_Folders(const QString &current)
{
    QDir dir(Backup_Folder());
    // Names sort in time order, oldest first.
    QStringList batches = dir.entryList({Batch_Prefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    batches.removeAll(current);
    const QDateTime cut = QDateTime::currentDateTime().addDays(-Batch_Keep_Days);
    qint64 total = 0;
    QList<qint64> bytes;
    for (const QString &b : std::as_const(batches)) {
        bytes.append(Folder_Bytes(dir.filePath(b)));
        total += bytes.last();
    }
    for (qsizetype i = 0; i < batches.size(); ++i) {
        const QString &b = batches.at(i);
        const QDateTime made = QDateTime::fromString(b.mid(Batch_Prefix.size(), Stamp_Format.size()), Stamp_Format);
        const bool old = made.isValid() && made < cut;
        if (!old && total <= Batch_Keep_Bytes)
            continue;
        if (QDir(dir.filePath(b)).removeRecursively())
            total -= bytes.at(i);
    }
}

QString Backup_Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/backups");
}

QString Save_Backup(const QByteArray &image, QString *path, const QString &port, const QString &batch)
{
    QString folder = Backup_Folder();
    if (!Make_Private_Folder(folder))
        return QCoreApplication::translate("Backup", "The backup folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(folder));
    if (!batch.isEmpty()) {
        folder += QLatin1Char('/') + batch;
        if (!Make_Private_Folder(folder))
            return QCoreApplication::translate("Backup", "The backup folder %1 cannot be made.")
                .arg(QDir::toNativeSeparators(folder));
    }
    QDir dir(folder);

    // Names sort in time order, so the oldest are found without looking at file dates, which a
    // copy or a restore from elsewhere may have changed. Two reads in one second (a dealer with
    // several cables) get a number after the time.
    QString stamp = QDateTime::currentDateTime().toString(Stamp_Format);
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
    const QString why = Write_File_Atomically(file, Chann_File_Text(image), Owner_Only);
    if (!why.isEmpty())
        return QCoreApplication::translate("Backup", "The backup %1 cannot be saved: %2")
            .arg(QDir::toNativeSeparators(file), why);
    if (path)
        *path = file;
    if (!batch.isEmpty())
        return QString();

    const QStringList all = dir.entryList({Prefix + QStringLiteral("*") + Suffix}, QDir::Files,
                                          QDir::Name);
    for (qsizetype i = 0; i + Backup_Keep < all.size(); ++i)
        dir.remove(all.at(i));
    return QString();
}

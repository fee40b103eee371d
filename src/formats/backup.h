// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic backups: every completed read from a radio is also kept as a channel file in the
// user's data folder, so a radio can be put back the way it was even after its image was edited,
// saved over, or written. The newest Backup_Keep files are kept.
#include <QByteArray>
#include <QString>

constexpr int Backup_Keep = 50;

// The folder the backups go to: <AppDataLocation>/backups.
QString Backup_Folder();

// Saves the 4096-byte image as a new backup named by the date and time, and by the port when one is
// given (so a dealer with several cables tells whose radio each backup was), then removes the oldest
// backups beyond Backup_Keep. Returns an empty text on success, else why the backup could not be
// saved; *path receives the new file's path when it is given and the save succeeded.
QString Save_Backup(const QByteArray &image, QString *path = nullptr, const QString &port = QString());

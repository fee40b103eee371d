// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Automatic backups: every completed read from a radio is also kept as a channel file in the
// user's data folder, so a radio can be put back the way it was even after its image was edited,
// saved over, or written. The newest Backup_Keep files are kept. A batch of the command line keeps
// its radios' backups in a folder of its own, which the count does not touch: a dealer's batch
// names each backup in its summary and log, and must find them all there afterwards. Batch folders
// go only when they are old (Batch_Keep_Days) or when all of them together grow past
// Batch_Keep_Bytes, oldest first, and never the batch running.
//
// A backup holds the radio's whole memory, its power-on password included: the folders are the
// user's alone (0700) and each backup file too (0600).
#include <QByteArray>
#include <QString>

constexpr int Backup_Keep = 50;
constexpr int Batch_Keep_Days = 365;
constexpr qint64 Batch_Keep_Bytes = qint64(1) << 30;

// The folder the backups go to: <AppDataLocation>/backups.
QString Backup_Folder();

// Saves the 4096-byte image as a new backup named by the date and time, and by the port when one is
// given (so a dealer with several cables tells whose radio each backup was), then removes the oldest
// backups beyond Backup_Keep. Returns an empty text on success, else why the backup could not be
// saved; *path receives the new file's path when it is given and the save succeeded.
// With batch (a name from New_Batch_Folder), the backup goes into that batch's folder and nothing is
// removed.
QString Save_Backup(const QByteArray &image, QString *path = nullptr, const QString &port = QString(),
                    const QString &batch = QString());

// A name for the folder of a batch starting now ("batch-<date>_<time>"); the folder is made with
// the batch's first backup.
QString New_Batch_Folder();

// Removes the batch folders older than Batch_Keep_Days, then the oldest while all of them take
// more than Batch_Keep_Bytes; current (a name from New_Batch_Folder) is never removed.
void Prune_Batch_Folders(const QString &current);

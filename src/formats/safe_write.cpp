// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_write.h"

#include <QSaveFile>

QString Write_File_Atomically(const QString &path, const QByteArray &bytes, QFileDevice::Permissions perms)
{
    QSaveFile file(path);
    // Unbuffered, and flushed by hand before the commit: a write error that only surfaced when the
    // buffer was flushed inside commit() would go unnoticed and a cut-off file would replace the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (perms && !file.setPermissions(perms)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    // A short write is retried: the next attempt fails outright and so carries the system's reason
    // (disk full, file too large) instead of none.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        done += n;
    }
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_in_use.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString In_Use;
}

QString File_In_Use()
{
    return In_Use;
}

void Set_File_In_Use(const QString &path)
{
    // Stored absolute, so a relative path keeps naming the same file if the working folder
    // changes.
    In_Use = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QString Start_Folder(const QString &last)
{
    // The folder counts only while it still exists as a folder.
    if (!In_Use.isEmpty() && QFileInfo(QFileInfo(In_Use).absolutePath()).isDir())
        return QFileInfo(In_Use).absolutePath();
    return last.isEmpty() ? QDir::homePath() : last;
}

QString Name_Beside(const QString &suffix, const QString &fallback)
{
    if (In_Use.isEmpty())
        return fallback;
    // Only the last suffix is replaced: "radio.v2.chann" gives "radio.v2.csv".
    return QFileInfo(In_Use).completeBaseName() + QLatin1Char('.') + suffix;
}

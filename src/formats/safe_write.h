// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure never leaves a cut-off file in place of the old one.
#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file that replaces path only once everything is on disk.
// Returns an empty string on success, otherwise the system's reason (disk full, no permission, ...);
// the old file, if any, is then untouched.
QString Write_File_Atomically(const QString &path, const QByteArray &bytes);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure never leaves a cut-off file in place of the old one.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes bytes to path through a temporary file that replaces path only once everything is on disk.
// Returns an empty string on success, otherwise the system's reason (disk full, no permission, ...);
// the old file, if any, is then untouched.
// A file that did not exist is made with the system's default mode, or with perms when they are
// given (set before a byte is written, so the content is never readable by others meanwhile).
QString Write_File_Atomically(const QString &path, const QByteArray &bytes,
                              QFileDevice::Permissions perms = QFileDevice::Permissions());

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cases about permissions (a folder the user may not write, a file or port the user may not open)
// prove nothing when the tests run as root, as they do in CI: root may do all of it. Such a case
// starts with
//
//     if (Ran_Unprivileged())
//         return;
//
// As root, that runs the current test function (and data row) again in a copy of this test program
// dropped to the unprivileged user "nobody", and takes that run's result as the case's own. As any
// other user it returns false and the case runs here.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

inline bool Ran_Unprivileged()
{
    if (::geteuid() != 0)
        return false;

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        QTest::qFail("setpriv (util-linux) is needed to run this case as an unprivileged user",
                     __FILE__, __LINE__);
        return true;
    }

    // A copy in a fresh folder that everyone may enter: the build folder may be closed to nobody.
    QTemporaryDir dir;
    if (!dir.isValid()
        || !QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                  | QFileDevice::ExeGroup)) {
        QTest::qFail("no temporary folder for the unprivileged run", __FILE__, __LINE__);
        return true;
    }
    const QString program = dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program)) {
        QTest::qFail("cannot copy the test program for the unprivileged run", __FILE__, __LINE__);
        return true;
    }

    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        test += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // root's runtime folder and home are not nobody's; Qt makes its own runtime folder in /tmp
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("HOME"), dir.path());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                         QStringLiteral("--clear-groups"), QStringLiteral("--"), program, test});
    const bool finished = child.waitForFinished(240000);
    const QByteArray output = child.readAll();
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("the case failed when run as nobody:\n")
                                + QString::fromLocal8Bit(output)),
                     __FILE__, __LINE__);
        return true;
    }
    // A case the unprivileged run skipped was not tested either.
    if (output.contains("SKIP   :")) {
        QTest::qFail(qPrintable(QStringLiteral("the case was skipped when run as nobody:\n")
                                + QString::fromLocal8Bit(output)),
                     __FILE__, __LINE__);
        return true;
    }
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic backups: each completed read is kept in the user's data folder, newest fifty kept.
#include "core/globals.h"
#include "core/image_compare.h"
#include "core/startup.h"
#include "formats/backup.h"
#include "formats/chann_file.h"

#include <QtTest>
#include <QDir>
#include <QStandardPaths>

class Test_Backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps the test's backups out of the real user's data folder.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("radioprog-test-backup"));
    }
    void init()
    {
        Init_Globals();
        QDir(Backup_Folder()).removeRecursively();
    }
    void cleanupTestCase() { QDir(Backup_Folder()).removeRecursively(); }

    void saves_the_image_it_is_given()
    {
        QByteArray image = Image_Snapshot();
        image[5 * 16] = 0x25;
        QString path;
        QCOMPARE(Save_Backup(image, &path), QString());
        QVERIFY(path.startsWith(Backup_Folder() + QLatin1Char('/')));
        QVERIFY(path.endsWith(QStringLiteral(".chann")));
        QByteArray back;
        QCOMPARE(Load_Chann_File(path, back), QString());
        QCOMPARE(back, image);
        // the image in memory is not what was saved, and was not touched
        QCOMPARE(Radio_Data[5][0], Integer(0xFF));
    }

    void keeps_the_newest()
    {
        QDir dir(Backup_Folder());
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        // Older backups, named as earlier runs named them.
        for (int i = 0; i < Backup_Keep + 5; ++i) {
            QFile f(dir.filePath(QStringLiteral("radio-2020-01-01_00-00-%1.chann").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile other(dir.filePath(QStringLiteral("mine.chann")));   // not ours: left alone
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        QString first, second;
        QCOMPARE(Save_Backup(Image_Snapshot(), &first), QString());
        QCOMPARE(Save_Backup(Image_Snapshot(), &second), QString());
        QVERIFY(first != second);
        const QStringList left = dir.entryList({QStringLiteral("radio-*.chann")}, QDir::Files, QDir::Name);
        QCOMPARE(left.size(), Backup_Keep);
        QVERIFY(left.contains(QFileInfo(first).fileName()));
        QCOMPARE(left.last(), QFileInfo(second).fileName());
        QVERIFY(!left.contains(QStringLiteral("radio-2020-01-01_00-00-06.chann")));
        QVERIFY(left.contains(QStringLiteral("radio-2020-01-01_00-00-07.chann")));
        QVERIFY(dir.exists(QStringLiteral("mine.chann")));
    }

    void unwritable_folder_says_why()
    {
        // A file where the folder should be: no privilege gets past that, root included.
        const QString folder = Backup_Folder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString why = Save_Backup(Image_Snapshot());
        QFile::remove(folder);
        QVERIFY2(why.contains(QDir::toNativeSeparators(folder)), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(Test_Backup)
#include "test_backup.moc"

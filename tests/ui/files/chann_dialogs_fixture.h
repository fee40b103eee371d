// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the channel-file dialog tests: image and file helpers, and driving the open and save dialogs.
#pragma once

#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "ui/files/Form_open_chann.h"
#include "ui/files/Form_save_chann.h"
#include "formats/chann_file.h"
#include "ui/channels/frm_chann.h"
#include "core/codecs.h"
#include "core/models.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "unprivileged.h"
#include "ui/host.h"

#include <QtTest>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

inline QByteArray Image_Bytes()
{
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

inline QByteArray Read_All(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Write_All(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Some channels, names and options, so a loaded file visibly differs from the default image.
inline void Edit_Image()
{
    for (int b = 1; b <= 20; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = Integer((b * 16 + i) % 256);
    for (int i = 0; i < 16; ++i)
        Radio_Data[Name_Block][i] = Integer(i + 10);
    Radio_Data[Option_Block][3] = 0x07;
}

// Clicks a cell of the channel table's grid, as a user does.
inline void Click_Cell(int r, int c)
{
    frm_chann *table = Host::Find<frm_chann>();
    QVERIFY(table);
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    grid->scrollToItem(grid->item(r, c));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, c)).center());
}

inline QString Cell(int r, int c)
{
    frm_chann *table = Host::Find<frm_chann>();
    return table ? table->findChild<QTableWidget *>("MSF_chann")->item(r, c)->text() : QString();
}

// Channel n as the table shows it, from 10 Hz steps: simplex, tones off, high power, wide.
inline void Put_Channel(int n, long long steps)
{
    QString text = QString::number(steps / 100000) + "." + QString::number(steps % 100000).rightJustified(5, '0');
    Put_Freq(text, n, 0);
    const int rest[12] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 12; ++i)
        Radio_Data[n][4 + i] = Integer(rest[i]);
}

inline QList<int> File_Values(const QString &path, int from, int count)
{
    QFile f(path);
    quint8 values[Chann_File_Values];
    if (!f.open(QIODevice::ReadOnly) || !Parse_Chann_File(f, path, values).isEmpty())
        return {};
    return QList<int>(values + from, values + from + count);
}

class Chann_Dialogs_Fixture : protected Main_Window_Fixture
{
protected:
    // Each test starts with a fresh main window, a message recorder and an empty folder of its
    // own, and ends in English with all three gone. False when the folder cannot be made.
    bool Set_Up();
    void Tear_Down();
    enum Kind { Open_Kind, Save_Kind };
    QWidget *Open_Dialog(int kind);
    QWidget *Find_Dialog(int kind) const;
    template<class T> T *C(QWidget *d, const char *name) { return d->findChild<T *>(name); }
    void Go_To(QWidget *d, const QString &folder);
    void Type_Name(QWidget *d, const QString &name);
    void Confirm(QWidget *d);
    // Frames in the client area that are empty or hold a file dialog.
    int Dialog_Frames() const;

    QTemporaryDir *tmp = nullptr;
};

inline bool Chann_Dialogs_Fixture::Set_Up()
{
    tmp = new QTemporaryDir;
    return tmp->isValid() && Open_Main();
}

inline void Chann_Dialogs_Fixture::Tear_Down()
{
    Close_Main();
    delete tmp;
}

inline QWidget *Chann_Dialogs_Fixture::Open_Dialog(int kind)
{
    if (kind == Open_Kind)
        return Form_open_chann::Open();
    return Form_save_chann::Open();
}

inline QWidget *Chann_Dialogs_Fixture::Find_Dialog(int kind) const
{
    const char *name = kind == Open_Kind ? "Form_open_chann" : "Form_save_chann";
    const QList<QWidget *> all = w->Client()->findChildren<QWidget *>(name);
    for (QWidget *d : all)
        if (d->isVisible())
            return d;
    return nullptr;
}

// Picks the drive that holds the folder, then clicks the folder in the folder tree.
inline void Chann_Dialogs_Fixture::Go_To(QWidget *d, const QString &folder)
{
    auto *drive = C<QComboBox>(d, "Drive1");
    int best = -1;
    for (int i = 0; i < drive->count(); ++i) {
        const QString root = drive->itemData(i).toString();
        const bool under = root == "/" || folder == root || folder.startsWith(root + "/");
        if (under && (best < 0 || root.size() > drive->itemData(best).toString().size()))
            best = i;
    }
    QVERIFY(best >= 0);
    drive->setCurrentIndex(best);

    auto *tree = C<QTreeView>(d, "Dir1");
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(tree->model());
    auto *fs = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
    const QModelIndex at = proxy->mapFromSource(fs->index(folder));
    QVERIFY(at.isValid());
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(at).center());
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), folder);
}

inline void Chann_Dialogs_Fixture::Type_Name(QWidget *d, const QString &name)
{
    auto *text = C<QLineEdit>(d, "Text1");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, name);
    QCOMPARE(text->text(), name);
}

inline int Chann_Dialogs_Fixture::Dialog_Frames() const
{
    int n = 0;
    for (QMdiSubWindow *sub : w->Client()->subWindowList()) {
        const QWidget *in = sub->widget();
        if (!in || in->objectName() == "Form_open_chann" || in->objectName() == "Form_save_chann")
            ++n;
    }
    return n;
}

inline void Chann_Dialogs_Fixture::Confirm(QWidget *d)
{
    QTest::mouseClick(C<QPushButton>(d, "Command_enter"), Qt::LeftButton);
}

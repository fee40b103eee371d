// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs of the channel file, driven through their widgets inside the main window:
// texts, placement, browsing, file names, folders and cancelling (file contents and failures are in
// test_chann_dialogs_io.cpp).
#include "chann_dialogs_fixture.h"
#include "core/startup.h"
#include "shown_text.h"

// Each slot runs in a main window made fresh by init and removed by cleanup, with its own
// temporary folder for files.
class Test_Chann_Dialogs : public QObject, protected Chann_Dialogs_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void placement();
    void browse();
    void name_checks_data();
    void name_checks();
    void accepted_names_data();
    void accepted_names();
    void folder_removed_after_opening();
    void name_is_a_folder();
    void cancel_and_escape();
    void chinese_messages();
};

void Test_Chann_Dialogs::init()
{
    // Set_Up returns false when the folder cannot be made, which fails the test before it starts.
    QVERIFY(Set_Up());
}

void Test_Chann_Dialogs::cleanup()
{
    Tear_Down();
}

void Test_Chann_Dialogs::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");   // title, Label_drive, Label_Name, Command_enter, Command_Close
    QTest::newRow("open, English") << int(Open_Kind) << false
                                   << QStringList{"Open Channcle File", "Drive:", "Open File:", "Confirm", "Cancel"};
    QTest::newRow("save, English") << int(Save_Kind) << false
                                   << QStringList{"Save Channel File", "Drive:", "Save File:", "Confirm", "Cancel"};
    QTest::newRow("open, Chinese") << int(Open_Kind) << true
                                   << QStringList{"打开信道参数文件", "驱动器：", "打开文件名：", "确  定", "取  消"};
    QTest::newRow("save, Chinese") << int(Save_Kind) << true
                                   << QStringList{"保存信道参数文件", "驱动器：", "保存文件名：", "确  定", "取  消"};
}

void Test_Chann_Dialogs::texts()
{
    QFETCH(int, kind);
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    if (chinese) {
        // Setting Lang_Flag to -1 and calling Install_Language switches to the Chinese texts.
        // Tear_Down in cleanup returns to English.
        Lang_Flag = -1;
        Install_Language();
    }
    // The flag is held by reference, so later checks read it as it changes: 0 while the dialog is
    // closed and -1 while it is shown.
    const Integer &flag = kind == Open_Kind ? OpenChann_Open : SaveChann_Open;
    QCOMPARE(int(flag), 0);
    Open_Dialog(kind);
    Open_Dialog(kind);   // a second command shows one fresh window
    QCOMPARE(w->Client()->findChildren<QWidget *>(kind == Open_Kind ? "Form_open_chann" : "Form_save_chann").size(), 1);
    QWidget *d = Find_Dialog(kind);
    QVERIFY(d);
    QCOMPARE(int(flag), -1);
    QCOMPARE(d->windowTitle(), texts[0]);
    QCOMPARE(Shown_Text(C<QLabel>(d, "Label_drive")->text()), texts[1]);
    QCOMPARE(Shown_Text(C<QLabel>(d, "Label_Name")->text()), texts[2]);
    QCOMPARE(Shown_Text(C<QPushButton>(d, "Command_enter")->text()), texts[3]);
    QCOMPARE(Shown_Text(C<QPushButton>(d, "Command_Close")->text()), texts[4]);
    // The name box starts with the pattern *.chann, which name_checks treats as a name with a bad
    // character.
    QCOMPARE(C<QLineEdit>(d, "Text1")->text(), QString("*.chann"));

    QTest::mouseClick(C<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QVERIFY(!Find_Dialog(kind));
    QCOMPARE(int(flag), 0);
    // QTRY polls while events run, because the empty frame may go only after the dialog has
    // closed.
    QTRY_COMPARE(Dialog_Frames(), 0);   // no empty frame is left behind
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::placement()
{
    for (int kind : {Open_Kind, Save_Kind}) {
        QWidget *d = Open_Dialog(kind);
        auto *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget());
        QVERIFY(sub);
        const QSize main = w->frameGeometry().size();
        const QSize inner = w->Client()->size();
        // The frame is the main window's width divided by 1.5 and its height divided by 1.3,
        // centred across the client area and placed at its top. For example, a 900-pixel-wide
        // window gives a width of 600, and a client area 880 wide puts x at 140. Off by one is
        // allowed for integer rounding.
        QVERIFY(qAbs(sub->width() - int(main.width() / 1.5)) <= 1);
        QVERIFY(qAbs(sub->height() - int(main.height() / 1.3)) <= 1);
        QVERIFY(qAbs(sub->x() - (inner.width() - sub->width()) / 2) <= 1);
        QCOMPARE(sub->y(), 0);
    }
}

void Test_Chann_Dialogs::browse()
{
    const QString dir = tmp->path();
    // Only names ending in .chann, in either case, are listed. notes.txt, c.chann.bak and the file
    // inside sub are not.
    Write_All(dir + "/b.chann", "x");
    Write_All(dir + "/A.CHANN", "x");
    Write_All(dir + "/notes.txt", "x");
    Write_All(dir + "/c.chann.bak", "x");
    QDir(dir).mkdir("sub");
    Write_All(dir + "/sub/inner.chann", "x");

    QWidget *d = Open_Dialog(Open_Kind);
    auto *drive = C<QComboBox>(d, "Drive1");
    QVERIFY(drive->count() >= 2);
    // Home is the first drive, and the root appears later in the list.
    QCOMPARE(drive->itemData(0).toString(), QDir::homePath());
    QVERIFY(drive->findData("/") > 0);

    Go_To(d, dir);
    auto *files = C<QListWidget>(d, "File1");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    QCOMPARE(names, QStringList({"A.CHANN", "b.chann"}));

    // Item 1 is b.chann after sorting, and clicking it copies its name into the name box.
    QListWidgetItem *item = files->item(1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(item).center());
    QCOMPARE(C<QLineEdit>(d, "Text1")->text(), QString("b.chann"));

    // Going into sub lists only that folder's own file.
    Go_To(d, dir + "/sub");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QString("inner.chann"));

    // another drive starts at its root
    QCOMPARE(drive->currentData().toString(), QString("/"));
    // Item 0 moves the tree to the home path, and the root item moves it to /.
    drive->setCurrentIndex(0);
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), QDir::homePath());
    drive->setCurrentIndex(drive->findData("/"));
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), QString("/"));
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::name_checks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The texts are written exactly as the program shows them, trailing spaces and full-width mark
    // included, because messages are compared whole.
    const QString open_bad = "Open the file name of channel parameter is nullity ";
    const QString open_suffix = "Nullity file suffix name of channel parameter.";
    const QString save_bad = "Store the file name of channel parameter need is nullity. ";
    const QString save_suffix = "Advice don't modify file suffix name of system default ！";
    // A name with *, #, $, a backslash or a slash gets the bad-name message even when its suffix
    // is also wrong, as with my#file.txt. Any other name without a .chann suffix in a single case
    // gets the suffix message: .Chann, a trailing .bak, no dot, an empty name, or a blank after
    // the dot.
    const struct
    {
        const char *name;
        bool bad_char;
    } cases[] = {
        {"*.chann", true},     {"my#file.chann", true}, {"my#file.txt", true}, {"a$b.chann", true},
        {"a\\b.chann", true},  {"sub/radio.chann", true}, {"radio.Chann", false}, {"radio.txt", false},
        {"radio.chann.bak", false}, {"chann", false},   {"", false},          {"radio. chann", false},
    };
    // Each case yields one open row and one save row, each with the message for its kind.
    for (const auto &c : cases) {
        QTest::addRow("open %s", c.name) << int(Open_Kind) << QString(c.name)
                                         << (c.bad_char ? open_bad : open_suffix);
        QTest::addRow("save %s", c.name) << int(Save_Kind) << QString(c.name)
                                         << (c.bad_char ? save_bad : save_suffix);
    }
}

void Test_Chann_Dialogs::name_checks()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // files the open dialog could read if it got so far
    QDir(tmp->path()).mkdir("sub");
    // These files match some of the refused names, so a refusal cannot come from a missing file.
    for (const char *f : {"radio.Chann", "radio.txt", "sub/radio.chann", "radio.chann.bak"})
        Write_All(tmp->filePath(f), Chann_File_Text());
    Edit_Image();
    // With an edited image, any load would show in the bytes, and the folder listing shows that a
    // save wrote nothing.
    const QByteArray before = Image_Bytes();
    const QStringList files = QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden);

    QWidget *d = Open_Dialog(kind);
    Go_To(d, tmp->path());
    // *.chann is the box's starting text, so it is confirmed as it stands.
    if (name != "*.chann")
        Type_Name(d, name);
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({message}));
    // The dialog stays open for another try.
    QCOMPARE(Find_Dialog(kind), d);
    QCOMPARE(Image_Bytes(), before);
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden), files);
}

void Test_Chann_Dialogs::accepted_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::newRow("lower case") << "radio.chann" << "radio.chann";
    QTest::newRow("upper case") << "radio.CHANN" << "radio.CHANN";
    // Blanks around the name are dropped before saving, and .chann on its own counts as a name.
    QTest::newRow("blanks around") << "  my radio.chann  " << "my radio.chann";
    QTest::newRow("suffix alone") << ".chann" << ".chann";
}

void Test_Chann_Dialogs::accepted_names()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    Edit_Image();
    const QByteArray edited = Image_Bytes();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, typed);
    // Enter in the name box confirms as the button does
    QTest::keyClick(C<QLineEdit>(d, "Text1"), Qt::Key_Return);
    QCOMPARE(rec->texts(), QStringList({"Complete storing channel parameter."}));
    QCOMPARE(Read_All(tmp->filePath(file)), Chann_File_Text());

    // After Init_Globals, the image matches the edited bytes at the end only through the load.
    Init_Globals();
    rec->clear();
    d = Open_Dialog(Open_Kind);
    // There is no Go_To here: the open dialog finds the file only if it starts in the folder the
    // save used.
    Type_Name(d, typed);
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QCOMPARE(Image_Bytes(), edited);
}

void Test_Chann_Dialogs::folder_removed_after_opening()
{
    const QString gone = tmp->filePath("usb");
    QVERIFY(QDir().mkdir(gone));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, gone);
    // The folder is removed after the tree has shown it, so the save meets a path that no longer
    // exists.
    QVERIFY(QDir(gone).removeRecursively());
    Type_Name(d, "radio.chann");
    Confirm(d);
    // The failure message names the full path and the system's reason. The dialog stays open and
    // the folder is not made again.
    QCOMPARE(rec->texts(), QStringList({"The file " + gone + "/radio.chann could not be saved: No such "
                                        "file or directory\nNothing was written: a file of that name is "
                                        "as it was."}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
    QVERIFY(!QFileInfo::exists(gone));
}

void Test_Chann_Dialogs::name_is_a_folder()
{
    // A folder takes the file's name, so the save cannot open it as a file.
    QVERIFY(QDir(tmp->path()).mkdir("radio.chann"));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts()[0].startsWith("The file " + tmp->filePath("radio.chann") + " could not be saved: "),
             qPrintable(rec->texts()[0]));
    QCOMPARE(Find_Dialog(Save_Kind), d);
    QVERIFY(QFileInfo(tmp->filePath("radio.chann")).isDir());
    // After the failure the folder is the only entry, so no other file is left beside it.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
}

void Test_Chann_Dialogs::cancel_and_escape()
{
    Write_All(tmp->filePath("radio.chann"), QByteArray("1 2 3"));
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    // Cancel closes the save dialog even with a name typed, and nothing is written.
    QTest::mouseClick(C<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QVERIFY(!Find_Dialog(Save_Kind));

    d = Open_Dialog(Open_Kind);
    Type_Name(d, "radio.chann");
    // Escape in the name box closes the open dialog and sets its flag back to 0, and the file
    // keeps its contents.
    QTest::keyClick(C<QLineEdit>(d, "Text1"), Qt::Key_Escape);
    QVERIFY(!Find_Dialog(Open_Kind));
    QCOMPARE(int(OpenChann_Open), 0);
    QCOMPARE(Read_All(tmp->filePath("radio.chann")), QByteArray("1 2 3"));
    QTRY_COMPARE(Dialog_Frames(), 0);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Dialogs::chinese_messages()
{
    Lang_Flag = -1;
    Install_Language();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    // Three tries in one dialog: a bad character, a wrong-case suffix, then a good name that
    // saves. All three messages carry the same title.
    Type_Name(d, "a#b.chann");
    Confirm(d);
    Type_Name(d, "radio.Chann");
    Confirm(d);
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"保存信道参数所需要的文件名无效 ", "建议不要修改系统默认的文件后缀名！",
                                        "信道参数保存完毕 ！"}));
    QCOMPARE(rec->titles(), QStringList({"操作提示", "操作提示", "操作提示"}));

    QByteArray text = Chann_File_Text();
    text.replace(text.indexOf("255", text.indexOf("\r\n")), 3, "300");   // on line 2
    Write_All(tmp->filePath("bad.chann"), text);
    rec->clear();
    d = Open_Dialog(Open_Kind);
    // One open dialog takes all four names. It stays open after each refusal and after the failed
    // load, and the last name loads the file saved above.
    for (const char *name : {"a/b.chann", "radio.txt", "bad.chann", "radio.chann"}) {
        Type_Name(d, name);
        Confirm(d);
    }
    QCOMPARE(rec->texts(), QStringList({"打开信道参数文件名无效 ", "无效的信道参数文件后缀名！",
                                        "文件 " + tmp->filePath("bad.chann") + " 的第 2 行是 300，不是 0 到 255 之间的整数。\n"
                                        "未调入任何数据，信道参数保持原样。",
                                        "信道参数从文件调入成功 ！"}));
}

QTEST_MAIN(Test_Chann_Dialogs)
#include "test_chann_dialogs.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs of the channel file inside the main window: what is saved and opened,
// other file layouts, bad files, disk and permission failures, and pending edits.
#include "chann_dialogs_fixture.h"
#include "core/startup.h"
#include "ui/files/file_in_use.h"

// Qt Test runs each private slot as a test, with init before and cleanup after it; a slot whose
// name ends in _data supplies the rows that the slot of the same name without it fetches.
class Test_Chann_Dialogs_Io : public QObject, protected Chann_Dialogs_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void save_right_after_start_then_open();
    void other_layouts_open_the_same_data();
    void other_layouts_open_the_same();
    void more_than_a_channel_file();
    void bad_files_data();
    void bad_files();
    void disk_full_keeps_old_file();
    void save_into_read_only_folder();
    void open_unreadable_file();
    // a file named on the command line, or handed over by a file manager
    void open_named_file_data();
    void open_named_file();

    // the image the user sees is the image in force, and what is typed is what is saved
    void open_replaces_what_editors_show_data();
    void open_replaces_what_editors_show();
    void opened_band_selects_the_model_data();
    void opened_band_selects_the_model();
    void save_takes_pending_edits_data();
    void save_takes_pending_edits();
};

void Test_Chann_Dialogs_Io::init()
{
    // Set_Up must return true. Otherwise QVERIFY fails here and the test function is not run.
    QVERIFY(Set_Up());
}

void Test_Chann_Dialogs_Io::cleanup()
{
    // A save or an open makes its file the one in use, as the first test checks. Clearing it stops
    // a path from this test's temporary folder from steering the dialogs of the next test.
    Set_File_In_Use(QString());
    Tear_Down();
}

// Saves the image as it stands right after start-up, edits it, then opens the saved file again.
// Checks the saved text, the prompts, the file in use and where the open dialog starts.
void Test_Chann_Dialogs_Io::save_right_after_start_then_open()
{
    const QByteArray start = Image_Bytes();
    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    // Whole lists are compared, so this also proves that no warning came before the success text.
    QCOMPARE(rec->texts(), QStringList({"Complete storing channel parameter."}));
    QCOMPARE(rec->titles(), QStringList({"Operate prompt"}));
    QVERIFY(!Find_Dialog(Save_Kind));
    // After a successful save this reads 0. After a failed open, bad_files expects OpenChann_Open
    // to be -1.
    QCOMPARE(int(SaveChann_Open), 0);

    const QByteArray file = Read_All(tmp->filePath("radio.chann"));
    // Each number is written with one space before and one after it, so neighbours show two spaces
    // between them. The line ends in CR LF.
    QCOMPARE(file.left(file.indexOf('\n') + 1),
             QByteArray(" 80  18  32  70  0  0  0  1  255  255  255  255  2  32  255  255 \r\n"));
    // 256 lines of 16 numbers give 256 × 16 = 4096, the count that the bad-file and joined-file
    // messages use.
    QCOMPARE(file.count("\r\n"), 256);
    // Saving reads the image and must not change it.
    QCOMPARE(Image_Bytes(), start);
    // the saved file is the one in use: the other file dialogs start beside it
    QCOMPARE(File_In_Use(), QFileInfo(tmp->filePath("radio.chann")).absoluteFilePath());

    Edit_Image();
    // The file in use is cleared here, so the folder checked below can only come from what the
    // save itself kept.
    Set_File_In_Use(QString());
    rec->clear();
    d = Open_Dialog(Open_Kind);
    // the folder of the save is where the next dialog starts, on the drive that holds it
    QCOMPARE(static_cast<Chann_Dialog *>(d)->Dir1_Path(), tmp->path());
    QCOMPARE(C<QComboBox>(d, "Drive1")->currentData().toString(), QString("/"));
    auto *tree = C<QTreeView>(d, "Dir1");
    QCOMPARE(tree->currentIndex().data().toString(), QFileInfo(tmp->path()).fileName());
    // The temporary folder is selected by its last name, while the root index stays invalid. The
    // tree is therefore not rooted at that folder.
    QCOMPARE(tree->rootIndex(), QModelIndex());
    auto *files = C<QListWidget>(d, "File1");
    // radio.chann is the only entry in the folder. Clicking its centre selects it, and Confirm
    // opens the selection with no name typed.
    QCOMPARE(files->count(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    // Opening makes the file the one in use again.
    QCOMPARE(File_In_Use(), QFileInfo(tmp->filePath("radio.chann")).absoluteFilePath());
    QVERIFY(!Find_Dialog(Open_Kind));
    QCOMPARE(int(OpenChann_Open), 0);
    // The edit is gone: the image equals the start state, which is what the file holds.
    QCOMPARE(Image_Bytes(), start);
    // The check is retried while events are processed, because the dialog's frames may go only
    // after the event loop has run.
    QTRY_COMPARE(Dialog_Frames(), 0);
}

// Both rows hold the same numbers as a normal channel file, and each must load into the same
// image.
void Test_Chann_Dialogs_Io::other_layouts_open_the_same_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("commas") << "commas";
    QTest::newRow("one line") << "one line";
}

void Test_Chann_Dialogs_Io::other_layouts_open_the_same()
{
    QFETCH(QString, layout);
    Edit_Image();
    const QByteArray edited = Image_Bytes();
    QByteArray text = Chann_File_Text();
    // "commas" turns each two-space gap into a comma and removes the single spaces left, so " 80
    // 18 … 255 \r\n" becomes "80,18,…,255\r\n". "one line" turns every CR LF into a space, leaving
    // all 4096 numbers on a single line.
    if (layout == "commas")
        text = text.replace("  ", ",").replace(" ", "");
    else
        text = text.replace("\r\n", " ");
    // The comma layout keeps its 256 line ends, and the one-line layout has none left.
    QCOMPARE(text.count('\n'), 0 + (layout == "commas" ? 256 : 0));
    Write_All(tmp->filePath("other.chann"), text);

    // The globals are reset, so the edited bytes can only come back from the file.
    Init_Globals();
    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    auto *files = C<QListWidget>(d, "File1");
    QCOMPARE(files->count(), 1);
    // a double click opens the file at once
    const QPoint at = files->visualItemRect(files->item(0)).center();
    // The single click selects the item. The double click at the same point then opens the file
    // without Confirm being called.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QCOMPARE(Image_Bytes(), edited);
}

void Test_Chann_Dialogs_Io::more_than_a_channel_file()
{
    // Two files joined: the first opens, and the success message says that the rest was not read.
    Edit_Image();
    const QByteArray edited = Image_Bytes();
    const QByteArray text = Chann_File_Text();
    Write_All(tmp->filePath("joined.chann"), text + text);
    Init_Globals();
    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "joined.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file.\n\nThe file goes on after "
                                        "its 4096 numbers, from line 257; that part was not read."}));
    // The image equals the first copy: only its 4096 numbers were read.
    QCOMPARE(Image_Bytes(), edited);
}

void Test_Chann_Dialogs_Io::bad_files_data()
{
    QTest::addColumn<QByteArray>("content");
    // bad_files fills in %1 with arg(path) before comparing.
    QTest::addColumn<QString>("message");   // %1 stands for the file's path
    const QByteArray good = Chann_File_Text();
    int line_200 = 0;
    for (int k = 0; k < 199; ++k)
        line_200 = good.indexOf("\r\n", line_200) + 2;
    // The length is given explicitly because the literal holds NUL bytes, which would otherwise
    // end it early.
    QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
    QByteArray word = good;
    word.replace(good.indexOf("255", line_200), 3, "OFF");
    QByteArray big = good;
    big.replace(good.indexOf("255", line_200), 3, "256");
    QByteArray negative = good;
    negative.replace(good.indexOf(" 0 "), 3, " -1 ");

    QTest::newRow("empty") << QByteArray()
                           << "The file %1 is empty: a channel file holds 4096 numbers.";
    QTest::newRow("truncated") << good.left(line_200 + 20)
                               << "The file %1 ends at line 200 after 3188 of the 4096 numbers.";
    QTest::newRow("4095 numbers") << good.left(good.lastIndexOf("255")).trimmed()
                                  << "The file %1 ends at line 256 after 4095 of the 4096 numbers.";
    QTest::newRow("binary") << binary
                            << "Line 1 of the file %1 holds \"?PNG\", which is not a number.";
    QTest::newRow("256") << big
                         << "Line 200 of the file %1 holds 256, which is not a whole number from 0 to 255.";
    QTest::newRow("-1") << negative
                        << "Line 1 of the file %1 holds -1, which is not a whole number from 0 to 255.";
    QTest::newRow("word") << word << "Line 200 of the file %1 holds \"OFF\", which is not a number.";
    // "no file" is a marker: bad_files writes nothing for it, so the open meets a missing file.
    // The text after the colon is the system's error string.
    QTest::newRow("missing") << QByteArray("no file")
                             << "The file %1 cannot be opened: No such file or directory";
}

void Test_Chann_Dialogs_Io::bad_files()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = tmp->filePath("bad.chann");
    // For the marker row no file is written at all.
    if (content != "no file")
        Write_All(path, content);
    Edit_Image();
    const QByteArray before = Image_Bytes();

    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "bad.chann");
    Confirm(d);
    // Every failure adds, on a new line, the note that nothing was loaded. The image must also
    // equal its state before the open.
    QCOMPARE(rec->texts(), QStringList({message.arg(path) + "\nNothing was loaded: the channel data are as they were."}));
    QCOMPARE(rec->titles(), QStringList({"Operate prompt"}));
    QCOMPARE(Image_Bytes(), before);
    // The same dialog stays open, so another file can be picked.
    QCOMPARE(Find_Dialog(Open_Kind), d);
    QCOMPARE(int(OpenChann_Open), -1);
}

void Test_Chann_Dialogs_Io::disk_full_keeps_old_file()
{
    // The process may write no more than 4000 bytes to a file: the disk "fills up" mid-file.
    const QString path = tmp->filePath("radio.chann");
    const QByteArray old = Chann_File_Text();
    Write_All(path, old);
    Edit_Image();

    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    // Lowers the soft file-size limit to 4000 bytes. SIGXFSZ is ignored, so a write past the limit
    // fails with "File too large" instead of ending the test process.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    Confirm(d);
    // The limit and the signal handler are restored right after Confirm, before any QCOMPARE. A
    // failing check returns from the function and would otherwise leave them in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    QCOMPARE(rec->texts(), QStringList({"The file " + path + " could not be saved: File too large\n"
                                        "Nothing was written: a file of that name is as it was."}));
    // The old file is unchanged, and the folder, hidden entries included, holds only radio.chann:
    // no partial or extra file is left beside it.
    QCOMPARE(Read_All(path), old);
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
}

void Test_Chann_Dialogs_Io::save_into_read_only_folder()
{
    // When Ran_Unprivileged() returns true, the test ends here and passes without checking
    // anything.
    if (Ran_Unprivileged())
        return;
    const QString folder = tmp->filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/radio.chann";
    const QByteArray old = Chann_File_Text();
    Write_All(path, old);
    // The owner may read and enter the folder but may not create, remove or rename entries in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Edit_Image();

    QWidget *d = Open_Dialog(Save_Kind);
    Go_To(d, folder);
    Type_Name(d, "radio.chann");
    Confirm(d);
    // Write permission is restored before any check, so a failing check cannot leave a folder that
    // teardown is unable to clear.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Only the start and end of the message are fixed. The system's reason in the middle is not
    // pinned.
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts()[0].startsWith("The file " + path + " could not be saved: "), qPrintable(rec->texts()[0]));
    QVERIFY2(rec->texts()[0].endsWith("\nNothing was written: a file of that name is as it was."),
             qPrintable(rec->texts()[0]));
    QCOMPARE(Read_All(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"radio.chann"}));
    QCOMPARE(Find_Dialog(Save_Kind), d);
}

void Test_Chann_Dialogs_Io::open_unreadable_file()
{
    if (Ran_Unprivileged())
        return;
    const QString path = tmp->filePath("radio.chann");
    Write_All(path, Chann_File_Text());
    // Only write permission is left, so opening the file for reading fails with "Permission
    // denied".
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    Edit_Image();
    const QByteArray before = Image_Bytes();

    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "radio.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"The file " + path + " cannot be opened: Permission denied\n"
                                        "Nothing was loaded: the channel data are as they were."}));
    QCOMPARE(Image_Bytes(), before);
    QCOMPARE(Find_Dialog(Open_Kind), d);
}

void Test_Chann_Dialogs_Io::open_named_file_data()
{
    // An empty content stands for a real channel file written from the image holding 440 MHz.
    QTest::addColumn<QByteArray>("content");   // "no file": none is written
    QTest::addColumn<QString>("message");      // %1 stands for the file's path
    const QString kept = "\nNothing was loaded: the channel data are as they were.";
    QTest::newRow("good") << QByteArray() << "Succeed fold the channel parameter from file.";
    QTest::newRow("missing") << QByteArray("no file")
                             << "The file %1 cannot be opened: No such file or directory" + kept;
    QTest::newRow("bad") << QByteArray("OFF")
                         << "Line 1 of the file %1 holds \"OFF\", which is not a number." + kept;
}

void Test_Chann_Dialogs_Io::open_named_file()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // The "good" row is the only one with empty content.
    const bool good = content.isEmpty();
    // the file holds channel 5 at 440 MHz, the window shows it at 445.5 MHz
    const QString path = tmp->filePath("radio.chann");
    // Frequencies count in units of 10 Hz: 44000000 shows as "440.00000" and 44550000 as
    // "445.50000". The file gets 440 MHz, the window then 445.5 MHz, so a good open must visibly
    // move channel 5.
    Put_Channel(5, 44000000);
    const QByteArray in_file = Image_Bytes();
    if (good)
        Write_All(path, Chann_File_Text());
    else if (content != "no file")
        Write_All(path, content);
    Put_Channel(5, 44550000);
    // Opens the channel editor, so Cell can read channel 5's receive frequency from its table.
    w->Menu_Item("Channel_edit")->trigger();
    QCOMPARE(Cell(5, 1), QString("445.50000"));
    const QByteArray shown = Image_Bytes();

    // Open_File is called with a path and no dialog. It returns true only when the file loads.
    QCOMPARE(Form_open_chann::Open_File(path), good);
    QCOMPARE(rec->texts(), QStringList({message.arg(path)}));
    QCOMPARE(rec->titles(), QStringList({"Operate prompt"}));
    // A failed open leaves the image as shown. A good one gives the file's bytes.
    QCOMPARE(Image_Bytes(), good ? in_file : shown);
    QCOMPARE(Cell(5, 1), QString(good ? "440.00000" : "445.50000"));
    // no dialog is left behind to close
    QVERIFY(!Find_Dialog(Open_Kind));
    QCOMPARE(Dialog_Frames(), 0);
}

void Test_Chann_Dialogs_Io::open_replaces_what_editors_show_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("band");     // the band panel afterwards
    QTest::addColumn<QString>("state");    // the state panel afterwards
    QTest::addColumn<QString>("rx");       // channel 5 in the table afterwards

    // For the erased row the band and state checks come from the data. The empty rx is the cell
    // text expected for channel 5.
    QTest::newRow("UHF file") << "uhf" << " 400-- 470 MHZ" << "" << "440.00000";
    QTest::newRow("VHF file") << "vhf" << " 136-- 174 MHZ" << "" << "146.50000";
    QTest::newRow("erased radio, all 0xFF") << "erased" << " 400-- 470 MHZ"
                                            << "No valid band in the loaded data: the band stays 400-470 MHZ" << "";
}

void Test_Chann_Dialogs_Io::open_replaces_what_editors_show()
{
    QFETCH(QString, file);
    QFETCH(QString, band);
    QFETCH(QString, state);
    QFETCH(QString, rx);

    // the file: channel 5 renamed and moved, the band of its model
    const QByteArray start = Image_Bytes();
    if (file == "erased") {
        // 256 blocks of 16 bytes, all 4096 set to 0xFF.
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 16; ++i)
                Radio_Data[b][i] = 0xFF;
    } else {
        Put_Channel(5, file == "vhf" ? 14650000 : 44000000);
        Put_Range(file == "vhf" ? 136 : 400, file == "vhf" ? 174 : 470);
        // Bytes 20 to 24 are channel 5's name: (5 − 1) × 5 = 20. Three character codes are
        // followed by 0xFF filler for the last two bytes.
        for (int k = 0; k < 5; ++k)
            Set_Name_Byte(20 + k, k < 3 ? 35 + k : 0xFF);   // XYZ
    }
    const QString path = tmp->filePath("other.chann");
    QCOMPARE(Write_Chann_File(path), QString());
    std::memcpy(Radio_Data, start.constData(), sizeof Radio_Data);

    // on screen: channel 5 at 445.5 named ABC, the user looking at its receive frequency and name
    Put_Channel(5, 44550000);
    for (int k = 0; k < 5; ++k)
        Set_Name_Byte(20 + k, k < 3 ? 12 + k : 0xFF);
    w->Menu_Item("Channel_edit")->trigger();
    // Clicking the name and then the receive cell leaves channel 5 under edit, with the old texts
    // on screen.
    Click_Cell(5, 7);
    Click_Cell(5, 1);
    QCOMPARE(Cell(5, 1), QString("445.50000"));

    // The menu item is used instead of Open_Dialog, so the dialog is reached as the user reaches
    // it.
    w->Menu_Item("File_Open")->trigger();
    QWidget *d = Find_Dialog(Open_Kind);
    QVERIFY(d);
    Go_To(d, tmp->path());
    Type_Name(d, "other.chann");
    Confirm(d);
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    const QByteArray loaded = Image_Bytes();

    // one click elsewhere in the table stores nothing of what it showed before
    Click_Cell(9, 0);
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(Image_Bytes() == loaded);
    QCOMPARE(Cell(5, 1), rx);
    QCOMPARE(w->Panel(7)->text(), band);
    QCOMPARE(w->Panel(2)->text(), state);
    // Band_Low must agree with the band panel's text as Val reads it.
    QCOMPARE(Band_Low, Val(band));
}

void Test_Chann_Dialogs_Io::opened_band_selects_the_model_data()
{
    QTest::addColumn<int>("start");      // model in force before the file is opened
    QTest::addColumn<int>("low");        // the file's band
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("model");  // what the model dialog shows afterwards
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("state");  // the state panel afterwards
    QTest::addColumn<QString>("from");   // a lower limit typed into the working range afterwards
    QTest::addColumn<QString>("range");  // the range block afterwards

    QTest::newRow("VHF file, UHF model") << 0 << 136 << 174 << "Melik VHF" << "VHF 136 -- 174 MHZ" << ""
                                         << "140" << "00 14 40 17";
    QTest::newRow("UHF file, VHF model") << 1 << 400 << 470 << "Tavro UHF" << "UHF 400 -- 470 MHZ" << ""
                                         << "404" << "40 40 00 47";
    // The typed 145 gives 50 14, and the file's top of 148 stays as 80 14.
    QTest::newRow("part of the VHF band") << 0 << 144 << 148 << "Melik VHF" << "VHF 144 -- 148 MHZ" << ""
                                          << "145" << "50 14 80 14";
    // No model fits 136 to 470, so the model stays the one in force. The typed 404 is checked
    // against that model's range.
    QTest::newRow("band of no model") << 0 << 136 << 470 << "Tavro UHF" << "UHF 136 -- 470 MHZ"
                                      << "The band 136-470 MHZ of the loaded data fits no model: the model stays Tavro UHF"
                                      << "404" << "40 40 00 47";
}

// The model follows the band a file brings, and so do the model dialog and the working-range checks.
void Test_Chann_Dialogs_Io::opened_band_selects_the_model()
{
    QFETCH(int, start);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(QString, state);
    QFETCH(QString, from);
    QFETCH(QString, range);
    const QByteArray before = Image_Bytes();
    Put_Range(low, high);
    // One below the top plus a half, so the VFO lies inside every range typed later: 174 gives
    // "173.5" and 148 gives "147.5".
    QString vfo = QString::number(high - 1) + ".5";   // inside the working range typed below
    Put_Freq(vfo, Vfo_Block, 0);
    const QString path = tmp->filePath("band.chann");
    QCOMPARE(Write_Chann_File(path), QString());
    // Restores the image as it was before the band was written.
    std::memcpy(Radio_Data, before.constData(), sizeof Radio_Data);
    // Start 1 picks the second model through the type dialog, then waits until the form is gone.
    if (start == 1) {
        w->Menu_Item("proc_type")->trigger();
        QWidget *type = w->Client()->findChild<QWidget *>("Form_type");
        C<QComboBox>(type, "Combo_type")->setCurrentIndex(1);
        Confirm(type);
        QTRY_VERIFY(!w->Client()->findChild<QWidget *>("Form_type"));
    }

    QWidget *d = Open_Dialog(Open_Kind);
    Go_To(d, tmp->path());
    Type_Name(d, "band.chann");
    Confirm(d);
    // said once: the file's message alone is a box, the model's is in the state panel
    QCOMPARE(rec->texts(), QStringList({"Succeed fold the channel parameter from file."}));
    QCOMPARE(w->Panel(2)->text(), state);
    QCOMPARE(Band_Low, double(low));
    QCOMPARE(Band_High, double(high));

    w->Menu_Item("proc_type")->trigger();
    QWidget *type = w->Client()->findChild<QWidget *>("Form_type");
    QVERIFY(type);
    QCOMPARE(C<QComboBox>(type, "Combo_type")->currentText(), model);
    QCOMPARE(C<QLabel>(type, "Label_band")->text(), band);
    QTest::mouseClick(C<QPushButton>(type, "Command_Cancel"), Qt::LeftButton);

    w->Menu_Item("Optional_edit")->trigger();
    QWidget *options = w->Client()->findChild<QWidget *>("frm_option");
    QVERIFY(options);
    auto *box = C<QLineEdit>(options, "Text_pvfo_d0");
    // The typed lower limit is stored on Return. The prompt list staying at one text shows that
    // the working-range check accepted it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, from);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(rec->texts().join(" | "), QString("Succeed fold the channel parameter from file."));
    QCOMPARE(box->text(), from);
    QStringList bytes;
    // The first four bytes of Range_Block, each as two hex digits.
    for (int i = 0; i < 4; ++i)
        bytes << QString::asprintf("%02X", Radio_Data[Range_Block][i] & 0xFF);
    QCOMPARE(bytes.join(' '), range);
}

void Test_Chann_Dialogs_Io::save_takes_pending_edits_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<bool>("late");        // typed while the save dialog is already open
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("bytes");  // channel 3's bytes 0..7 in the file, or its name bytes

    // Writes each value as four BCD bytes, lowest two digits first: 44750000 gives 00, 00, 75 and
    // 44, that is 0, 0, 117 and 68. Receive comes first, then offset.
    const auto freq = [](long long rx, long long off) {
        QList<int> out;
        for (long long v : {rx, off})
            for (int i = 0; i < 4; ++i) {
                const int lo = int(v % 10), hi = int(v / 10 % 10);
                v /= 100;
                out.append(hi * 16 + lo);
            }
        return out;
    };
    QTest::newRow("receive, editor open") << 1 << "447.5" << false << false << QStringList{}
                                          << freq(44750000, 150000);
    QTest::newRow("transmit, scrolled out of view") << 2 << "449" << true << false << QStringList{}
                                                    << freq(44600000, 300000);
    QTest::newRow("receive out of band") << 1 << "480" << false << false
                                         << QStringList{"Over the range of receive frequency ."}
                                         << freq(40000000, 4600000);
    QTest::newRow("name, scrolled out of view") << 7 << "rpt" << true << false << QStringList{}
                                                << QList<int>{29, 27, 31, 0xFF, 0xFF};
    QTest::newRow("receive typed with the dialog open") << 1 << "441" << false << true << QStringList{}
                                                        << freq(44100000, 500000);
}

void Test_Chann_Dialogs_Io::save_takes_pending_edits()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, scrolled);
    QFETCH(bool, late);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, bytes);
    Put_Channel(3, 44600000);
    // The window must be active so the keys typed later reach the focus widget.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->Menu_Item("Channel_edit")->trigger();
    frm_chann *table = Host::Find<frm_chann>();
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");

    QWidget *d = nullptr;
    // In the late case the save dialog is opened first. The table's subwindow is then made active
    // again, so the cell can be edited while the dialog is up.
    if (late) {
        w->Menu_Item("File_save")->trigger();
        d = Find_Dialog(Save_Kind);
        w->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(table->parentWidget()));
    }
    Click_Cell(3, col);
    // The keys go to whatever holds focus after the click, the editor of the clicked cell.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (scrolled) {
        // Paging down moves channel 3's row out of view while its editor still holds the typed
        // text.
        grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
    if (!late) {
        w->Menu_Item("File_save")->trigger();
        d = Find_Dialog(Save_Kind);
    }
    QVERIFY(d);
    Go_To(d, tmp->path());
    Type_Name(d, "typed.chann");
    Confirm(d);
    // Any warning comes before the success text, in that order.
    QCOMPARE(rec->texts(), warnings + QStringList{"Complete storing channel parameter."});
    const QString path = tmp->filePath("typed.chann");
    // Name bytes start at Name_Block × 16 + 10, since (3 − 1) × 5 = 10. Frequency bytes start at 3
    // × 16, block 3, and span 8 bytes.
    QCOMPARE(File_Values(path, col == 7 ? Name_Block * 16 + 10 : 3 * 16, col == 7 ? 5 : 8), bytes);
}

QTEST_MAIN(Test_Chann_Dialogs_Io)
#include "test_chann_dialogs_io.moc"

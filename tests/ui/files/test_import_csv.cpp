// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's CSV commands, driven through the menu, the file dialog and the import preview.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "ui/files/Form_Import_Csv.h"
#include "ui/files/file_in_use.h"
#include "formats/chann_file.h"
#include "core/models.h"
#include "formats/csv_format.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"

#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

const QByteArray Inter_Head = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                              "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n";

QByteArray Image_Bytes()
{
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

QString Record_Hex(int n)
{
    QStringList s;
    for (int i = 0; i < Block_Bytes; ++i)
        s << QStringLiteral("%1").arg(Radio_Data[n][i], 2, 16, QLatin1Char('0')).toUpper();
    return s.join(' ');
}

QString Name_At(int n)
{
    QString s;
    for (int k = 0; k < Name_Len; ++k)
        s += Cov_Code2Char(Name_Byte((n - 1) * Name_Len + k));
    return s;
}

void Write_All(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A channel the way the table makes one: 446.00625 MHz, no tones, high, wide, named.
void Make_Channel(int n, const char *name, int flags = 0x20)
{
    QString f = QStringLiteral("446.00625");
    Put_Freq(f, n, 0);
    for (int i = 4; i < 8; ++i)
        Radio_Data[n][i] = 0;
    const int rest[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, flags, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        Radio_Data[n][8 + i] = Integer(rest[i]);
    for (int k = 0; k < Name_Len; ++k)
        Set_Name_Byte((n - 1) * Name_Len + k, k < int(strlen(name)) ? Cov_Char2Code(QString(name[k])) : 0xFF);
}

} // namespace

class Test_Import_Csv : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menu_texts_data();
    void menu_texts();
    void export_through_menu_data();
    void export_through_menu();
    void export_tells_what_is_not_in_the_file();
    void export_fails_into_missing_folder();
    void dialogs_start_beside_the_file_in_use();
    void import_only_the_file_channels();
    void import_replace_all();
    void cancel_and_escape_change_nothing_data();
    void cancel_and_escape_change_nothing();
    void malformed_file_changes_nothing_data();
    void malformed_file_changes_nothing();
    void nothing_to_write();
    void preview_of_another_image_data();
    void preview_of_another_image();
    void locations_from_zero();
    void chinese_preview();
    void a_spreadsheet_list_of_many_bad_rows();

private:
    QFileDialog *Pick(const char *item, const char *dialog);
    Form_Import_Csv *Import_File(const QString &path);
    // Looks up a child widget of `d` by object name and type; it gives null when none matches, so
    // the caller's next dereference is where a wrong name shows up.
    template<class T> T *C(QWidget *d, const char *name) { return d->findChild<T *>(name); }

    // Owned by the test class and made anew in init for every test function; files written under
    // it are removed when cleanup deletes it.
    QTemporaryDir *tmp = nullptr;
};

void Test_Import_Csv::init()
{
    // A fresh temporary folder and a fresh main window for each test keep one test's channels,
    // files and messages out of the next. A failed QVERIFY here stops the test before its body
    // runs.
    tmp = new QTemporaryDir;
    QVERIFY(tmp->isValid());
    QVERIFY(Open_Main());
}

void Test_Import_Csv::cleanup()
{
    // Clearing the file in use comes first, so that the folder set by
    // dialogs_start_beside_the_file_in_use does not become the starting folder of a later test's
    // dialogs. Deleting the folder object removes everything written under it.
    Set_File_In_Use(QString());
    Close_Main();
    delete tmp;
}

// Chooses the menu item and returns the file dialog it opened, which waits without blocking.
QFileDialog *Test_Import_Csv::Pick(const char *item, const char *dialog)
{
    // Null when the menu has no item of that name, so callers can QVERIFY the result instead of
    // crashing on a bad name.
    QAction *a = w->Menu_Item(item);
    if (!a)
        return nullptr;
    // Triggering runs the menu slot at once. The dialog it shows is already a child of the main
    // window when findChild runs next.
    a->trigger();
    auto *d = w->findChild<QFileDialog *>(dialog);
    // A dialog found but hidden counts as not opened, so a hidden leftover of that name is not
    // handed back as if the item had just shown it.
    if (d && !d->isVisible())
        return nullptr;
    return d;
}

Form_Import_Csv *Test_Import_Csv::Import_File(const QString &path)
{
    QFileDialog *d = Pick("File_ImportCsv", "Dialog_Import_Csv");
    if (!d)
        return nullptr;
    // Setting the file and then calling accept mirrors what a user's pick does. The import command
    // sees only the path the dialog reports.
    d->selectFile(path);
    static_cast<QDialog *>(d)->accept();   // as the dialog's own button does
    Form_Import_Csv *f = nullptr;
    // Polls for the preview up to 50 times with 10 ms waits, about half a second in all.
    // Processing events first lets the window that accept queues appear.
    for (int i = 0; i < 50 && !f; ++i) {
        QCoreApplication::processEvents();
        f = w->Client()->findChild<Form_Import_Csv *>("Form_Import_Csv");
        // A recorded message with no preview means the import stopped with an error, so the loop
        // ends early and returns null. The malformed-file tests rely on that null.
        if (!f && !rec->messages.isEmpty())
            break;
        if (!f)
            QTest::qWait(10);
    }
    return f;
}

void Test_Import_Csv::menu_texts_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("export_text");
    QTest::addColumn<QString>("import_text");
    QTest::newRow("English") << false << "Export CSV..." << "Import CSV...";
    QTest::newRow("Chinese") << true << "导出 CSV..." << "导入 CSV...";
}

void Test_Import_Csv::menu_texts()
{
    QFETCH(bool, chinese);
    QFETCH(QString, export_text);
    QFETCH(QString, import_text);
    // The language is switched before the texts are read, so the same checks cover both
    // translations.
    if (chinese)
        w->Language_chn_Click();
    // The ampersand marks the keyboard mnemonic and is not part of the shown text, so it is
    // removed before comparing.
    QCOMPARE(w->Menu_Item("File_ExportCsv")->text().remove('&'), export_text);
    QCOMPARE(w->Menu_Item("File_ImportCsv")->text().remove('&'), import_text);
    QStringList file;
    for (QAction *a : w->findChild<QMenu *>("File")->actions())
        file << a->objectName();
    // Fixes where the CSV items sit in the File menu: export after Save As, import before Exit.
    QVERIFY(file.indexOf("File_ExportCsv") > file.indexOf("File_saveas"));
    QVERIFY(file.indexOf("File_ImportCsv") < file.indexOf("File_exit"));
}

void Test_Import_Csv::export_through_menu_data()
{
    // Index into the dialog's two name filters. Row one leaves the default, and its expected
    // header shows that the default is this program's own column set.
    QTest::addColumn<int>("filter");   // -1: leave the dialog's choice
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("ours by default") << -1
        << QByteArray("Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n")
        << QByteArray("5,446.00625,446.00625,OFF,OFF,High,Wide,Yes,No,No,No,\"A,B\"\r\n");
    // Filter 1 is the interchange layout. Its header must match Inter_Head byte for byte, CRLF
    // endings included.
    QTest::newRow("interchange") << 1 << Inter_Head
        << QByteArray("5,\"A,B\",446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,\r\n");
}

// The channel table's name commit puts "A,B" in as A, blank, B: the comma is not in the set.
void Test_Import_Csv::export_through_menu()
{
    QFETCH(int, filter);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, row);
    // The channel gets its name with a blank in place of the comma, as the table would store
    // "A,B". The expected rows below are adjusted to match.
    Make_Channel(5, "A B");
    QFileDialog *d = Pick("File_ExportCsv", "Dialog_Export_Csv");
    QVERIFY(d);
    // Either form of modality is accepted, since a dialog can be modal through setModal or through
    // its window modality.
    QVERIFY(d->isModal() || d->windowModality() != Qt::NonModal);
    QCOMPARE(d->nameFilters().size(), 2);
    if (filter >= 0)
        d->selectNameFilter(d->nameFilters().at(filter));
    const QString path = tmp->filePath("list.csv");
    d->selectFile(path);
    static_cast<QDialog *>(d)->accept();   // as the dialog's own button does
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The data rows were written with the quoted "A,B". They are rewritten to A B because the
    // stored name has no comma, so the file holds it unquoted.
    QCOMPARE(f.readAll(), head + QByteArray(row).replace("\"A,B\"", "A B"));
    // Exactly one message. It gives the path in the platform's native separators and the count of
    // written channels, here 1.
    QCOMPARE(rec->texts(), QStringList{"Channels written to " + QDir::toNativeSeparators(path) + ": 1."});
}

void Test_Import_Csv::export_tells_what_is_not_in_the_file()
{
    // Flags 0x60 add VOX to the default 0x20, as the note says. The interchange layout has no
    // column for VOX, so the export must report it.
    Make_Channel(2, "V", 0x60);   // VOX on
    QFileDialog *d = Pick("File_ExportCsv", "Dialog_Export_Csv");
    QVERIFY(d);
    d->selectNameFilter(d->nameFilters().at(1));
    d->selectFile(tmp->filePath("inter.csv"));
    static_cast<QDialog *>(d)->accept();   // as the dialog's own button does
    // One message only: the success report and the note about what the file lacks come together,
    // not as two boxes.
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(rec->texts().at(0).contains(
        "Not in the file:\nChannel 2: VOX is on, and the interchange columns have no place for it."));
}

void Test_Import_Csv::export_fails_into_missing_folder()
{
    Make_Channel(1, "X");
    QFileDialog *d = Pick("File_ExportCsv", "Dialog_Export_Csv");
    QVERIFY(d);
    // The dialog itself would refuse a folder that does not exist; one that vanishes while it is
    // open is what reaches the writer.
    QDir(tmp->path()).mkdir("gone");
    const QString path = tmp->filePath("gone/list.csv");
    d->selectFile(path);
    QDir(tmp->path()).rmdir("gone");
    // Emitting fileSelected hands the now-missing folder's path to the export slot directly.
    // accept would let the dialog look at the path again first.
    emit d->fileSelected(path);
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(rec->texts().at(0).startsWith("The file " + QDir::toNativeSeparators(path) + " could not be saved: "));
    // A failed save must leave no partial file behind.
    QVERIFY(!QFile::exists(path));
}

// An interchange list from elsewhere, with simplex, duplex, split, CTCSS, DCS and cross rows and one
// row the radio cannot take, written over only the channels it names.
// With a channel file in use, Export CSV and Import CSV start in its folder; the export is named
// after it.
void Test_Import_Csv::dialogs_start_beside_the_file_in_use()
{
    QVERIFY(QDir(tmp->path()).mkpath("radios"));
    const QString folder = tmp->filePath("radios");
    // The file in use need not exist. Only its folder and base name are used to place and name the
    // dialogs.
    Set_File_In_Use(QDir(folder).filePath("club.chann"));
    QFileDialog *d = Pick("File_ExportCsv", "Dialog_Export_Csv");
    QVERIFY(d);
    // Both sides are made canonical so that a temporary folder reached through a symbolic link
    // still compares equal.
    QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(folder).canonicalPath());
    // The suggested export name takes the base name of the file in use: club.chann gives club.csv.
    QCOMPARE(QFileInfo(d->selectedFiles().value(0)).fileName(), QString("club.csv"));
    d->reject();
    // The rejected dialog disappears only after events are processed. QTRY_VERIFY keeps processing
    // them until it has gone, so the next Pick starts from a clean window.
    QTRY_VERIFY(!w->findChild<QFileDialog *>("Dialog_Export_Csv"));
    d = Pick("File_ImportCsv", "Dialog_Import_Csv");
    QVERIFY(d);
    QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(folder).canonicalPath());
    d->reject();
}

void Test_Import_Csv::import_only_the_file_channels()
{
    Make_Channel(1, "KEEP");
    Make_Channel(3, "OLD", 0x20 | 0x40);   // VOX: no interchange column, so it stays
    const QString path = tmp->filePath("repeaters.csv");
    // The file begins with a UTF-8 byte order mark, which the import must pass over to recognise
    // the interchange header.
    Write_All(path, "\xEF\xBB\xBF" + Inter_Head
                        + "3,Simplex,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,High,\r\n"
                          "4,\"Rpt,1\",439.000000,-,5.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,12.50,S,Low,\r\n"
                          "5,Split,440.000000,split,445.500000,DTCS,88.5,88.5,754,RN,023,Tone->Tone,FM,5.00,,Mid,\r\n"
                          "6,Cross,441.000000,+,1.000000,Cross,67.0,88.5,023,NN,754,Tone->DTCS,FM,5.00,,High,\r\n"
                          "7,AM,441.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,High,\r\n");
    const QByteArray before = Image_Bytes();
    const QString first = Record_Hex(1);
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    // Opening the preview must not touch the image. Changes happen only when a button is chosen.
    QCOMPARE(Image_Bytes(), before);   // nothing before the choice

    auto *channels = C<QTableWidget>(f, "Grid_Channels");
    // Five data rows and four channels: Location 7 uses mode AM, which the radio lacks, so it is
    // refused.
    QCOMPARE(channels->rowCount(), 4);
    QCOMPARE(channels->item(1, 1)->text(), QString("4"));
    // The second row is Location 4: 439 MHz with duplex "-" and offset 5, so the value here is 439
    // - 5 = 434.00000.
    QCOMPARE(channels->item(1, 3)->text(), QString("434.00000"));
    // The name Rpt,1 comes out in upper case, with the comma, which the radio cannot show, turned
    // into a blank.
    QCOMPARE(channels->item(1, 12)->text(), QString("RPT 1"));
    auto *problems = C<QTableWidget>(f, "Grid_Problems");
    // the refusal first, then the changes
    QCOMPARE(problems->rowCount(), 3);
    QCOMPARE(problems->item(0, 0)->text(), QString("6"));
    QCOMPARE(problems->item(0, 1)->text(), QString("refused"));
    QVERIFY(problems->item(0, 2)->text().startsWith("the mode AM is not supported"));
    QCOMPARE(problems->item(1, 0)->text(), QString("2"));
    QCOMPARE(problems->item(1, 1)->text(), QString("changed"));
    // The radio shows 5 characters, so Simplex is cut to SIMPL. The row is a change, not a
    // refusal.
    QCOMPARE(problems->item(1, 2)->text(), QString("the name \"Simplex\" is shortened to \"SIMPL\": the radio shows 5 characters"));
    QCOMPARE(problems->item(2, 0)->text(), QString("3"));
    QCOMPARE(problems->item(2, 2)->text(),
             QString("the name \"Rpt,1\" holds characters the radio cannot show (,), stored as blanks: \"RPT 1\""));
    QCOMPARE(Shown_Text(C<QLabel>(f, "Label_Problems")->text()), QString("Rows refused or changed: 1 refused, 2 changed"));
    QVERIFY(C<QLabel>(f, "Label_File")->text().contains("interchange columns"));

    // Only the channels the file names are written. Channels 1, 2 and any other location outside 3
    // to 6 are left as they were.
    QTest::mouseClick(C<QPushButton>(f, "Command_Only"), Qt::LeftButton);
    // Channel 1 is not in the file, so its record and its name must come through unchanged.
    QCOMPARE(Record_Hex(1), first);
    QCOMPARE(Name_At(1), QString("KEEP"));
    QCOMPARE(Record_Hex(3), QString("25 06 60 44 00 00 00 00 FF FF FF FF 02 40 FF FF"));
    QCOMPARE(Name_At(3), QString("SIMPL"));
    QCOMPARE(Record_Hex(4), QString("00 00 90 43 00 00 50 00 00 0C 00 0C 84 20 FF FF"));
    QCOMPARE(Record_Hex(5), QString("00 00 00 44 00 00 55 00 01 6A 02 6A 41 20 FF FF"));
    QCOMPARE(Record_Hex(6), QString("00 00 10 44 00 00 10 00 01 6A 00 00 42 20 FF FF"));
    // Location 7 was refused, so its first byte keeps the 0xFF it had before.
    QCOMPARE(Radio_Data[7][0], Integer(0xFF));
    QCOMPARE(Radio_Data[Option_Block][12], Integer(1));
    QCOMPARE(Radio_Data[Map_Block][0], Integer(0xC2));
    // A single message reports the import and names the file it came from.
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY(rec->texts().at(0).contains("repeaters.csv"));
    // After a successful write the preview closes itself. QTRY_VERIFY waits for the close to take
    // effect.
    QTRY_VERIFY(!w->Client()->findChild<Form_Import_Csv *>("Form_Import_Csv"));
}

void Test_Import_Csv::import_replace_all()
{
    Make_Channel(1, "GONE");
    Make_Channel(9, "GONE");
    const QString path = tmp->filePath("ours.csv");
    // Lines end in LF alone here, and the import accepts that as readily as CRLF.
    Write_All(path, "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\n"
                    "9,440.00000,445.00000,D023I,67.0,Low,Narrow,No,Yes,Yes,Yes,nine\n");
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    // The header is recognised as this program's own columns, and every value fits, so no problem
    // rows are listed.
    QVERIFY(C<QLabel>(f, "Label_File")->text().contains("this program's columns"));
    QCOMPARE(C<QTableWidget>(f, "Grid_Problems")->rowCount(), 0);
    // Replace clears every channel the file does not name. Channel 1, present before, is cleared.
    QTest::mouseClick(C<QPushButton>(f, "Command_Replace"), Qt::LeftButton);
    QCOMPARE(Radio_Data[1][0], Integer(0xFF));
    QCOMPARE(Name_At(1), QString());
    QCOMPARE(Record_Hex(9), QString("00 00 00 44 00 00 50 00 02 01 00 00 44 D0 FF FF"));
    QCOMPARE(Name_At(9), QString("NINE"));
    QCOMPARE(Radio_Data[Option_Block][12], Integer(9));
    QCOMPARE(rec->texts().size(), 1);
    // The channel table comes back to the front and shows the new channels.
    auto *grid = w->Client()->findChild<QTableWidget *>("MSF_chann");
    QVERIFY(grid);
    // The table refreshes through events, so QTRY_COMPARE waits until row 9 shows the imported
    // name.
    QTRY_COMPARE(grid->item(9, 7)->text(), QString("NINE"));
    QCOMPARE(grid->item(1, 1)->text(), QString());
}

void Test_Import_Csv::cancel_and_escape_change_nothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void Test_Import_Csv::cancel_and_escape_change_nothing()
{
    QFETCH(bool, escape);
    Make_Channel(1, "KEEP");
    const QString path = tmp->filePath("l.csv");
    // A row with only three of the interchange columns is still taken, so the preview opens and
    // can then be dismissed.
    Write_All(path, Inter_Head + "1,NEW,440.000000\r\n");
    const QByteArray before = Image_Bytes();
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    // Escape is sent to the Cancel button itself and the click goes to the same button, so both
    // paths close the same preview.
    if (escape)
        QTest::keyClick(C<QPushButton>(f, "Command_Cancel"), Qt::Key_Escape);
    else
        QTest::mouseClick(C<QPushButton>(f, "Command_Cancel"), Qt::LeftButton);
    QTRY_VERIFY(!w->Client()->findChild<Form_Import_Csv *>("Form_Import_Csv"));
    // Dismissing the preview leaves the image byte for byte as before and reports nothing.
    QCOMPARE(Image_Bytes(), before);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Import_Csv::malformed_file_changes_nothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("open quote") << Inter_Head + "1,\"NEW,440.000000\r\n" << "the quote opened on line 2 is never closed.";
    // No recognisable header row, so the text is not taken as a channel list at all.
    QTest::newRow("not a list") << QByteArray(" 80  18  32 \r\n") << "is not a channel list";
    // The name field holds an incomplete UTF-8 sequence, so the whole file is rejected as text.
    QTest::newRow("not UTF-8") << Inter_Head + "1,\xE9\x81,440.000000\r\n" << "is not UTF-8 text";
}

void Test_Import_Csv::malformed_file_changes_nothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Make_Channel(1, "KEEP");
    const QString path = tmp->filePath("bad.csv");
    Write_All(path, text);
    const QByteArray before = Image_Bytes();
    // An error message arrives instead of a preview, so Import_File gives null.
    QVERIFY(!Import_File(path));
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts().at(0).contains(message), qPrintable(rec->texts().at(0)));
    // Every rejection message ends with the same sentence telling the user the data were left
    // alone.
    QVERIFY(rec->texts().at(0).endsWith("Nothing was imported: the channel data are as they were."));
    QCOMPARE(Image_Bytes(), before);
}

void Test_Import_Csv::nothing_to_write()
{
    const QString path = tmp->filePath("none.csv");
    // Neither row can be taken: Location 200 is past channel 128, and 146.52 MHz lies outside the
    // 400 to 470 MHz band.
    Write_All(path, Inter_Head + "200,FAR,440.000000\r\n1,VHF,146.520000\r\n");
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    // Both rows are refused, so the channel list is empty and the two reasons fill the problem
    // list.
    QCOMPARE(C<QTableWidget>(f, "Grid_Channels")->rowCount(), 0);
    auto *problems = C<QTableWidget>(f, "Grid_Problems");
    QCOMPARE(problems->rowCount(), 2);
    QCOMPARE(problems->item(0, 2)->text(), QString("Location 200 is past 128, the radio's last channel"));
    QCOMPARE(problems->item(1, 2)->text(),
             QString("the receive frequency 146.52000 MHz is out of band for the chosen model (400 to 470 MHz)"));
    // With nothing to write, both write buttons are disabled. Cancel stays enabled so the preview
    // can still be closed.
    QVERIFY(!C<QPushButton>(f, "Command_Replace")->isEnabled());
    QVERIFY(!C<QPushButton>(f, "Command_Only")->isEnabled());
    QVERIFY(C<QPushButton>(f, "Command_Cancel")->isEnabled());
    // The window says why nothing can be written.
    auto *why = C<QLabel>(f, "Label_Nothing");
    QVERIFY(why->isVisible());
    QCOMPARE(why->text(), QString("No row of the file can be taken (see the reasons below): there is nothing to write."));
    // The disabled button's tooltip repeats the reason, so pointing at it explains why it cannot
    // be pressed.
    QCOMPARE(C<QPushButton>(f, "Command_Only")->toolTip(), why->text());

    // A header alone: nothing to write either, and the reason is another.
    const QString empty = tmp->filePath("empty.csv");
    // A file with only the header row has no rows to refuse. The reason differs from the case of
    // rows that were all refused.
    Write_All(empty, Inter_Head);
    f = Import_File(empty);
    QVERIFY(f);
    QVERIFY(!C<QPushButton>(f, "Command_Replace")->isEnabled());
    QCOMPARE(C<QLabel>(f, "Label_Nothing")->text(), QString("The file holds no channel rows: there is nothing to write."));

    // A list with a row to take shows no reason.
    const QString one = tmp->filePath("one.csv");
    Write_All(one, Inter_Head + "1,NEAR,440.000000\r\n");
    f = Import_File(one);
    QVERIFY(f);
    QVERIFY(C<QPushButton>(f, "Command_Only")->isEnabled());
    // Once one row can be taken, the write button is enabled and the reason label is hidden.
    QVERIFY(!C<QLabel>(f, "Label_Nothing")->isVisible());
}

void Test_Import_Csv::preview_of_another_image_data()
{
    QTest::addColumn<QString>("change");   // what happens to the image while the preview is open
    QTest::addColumn<QString>("band");     // the band the file is checked against again
    QTest::addColumn<int>("written");      // channels the second check would write
    // VHF: the loaded image uses 136 to 174 MHz, which no 446 MHz channel fits, so the second
    // check writes nothing.
    QTest::newRow("VHF file opened") << "vhf" << "136-174" << 0;
    // UHF: the loaded image keeps 400 to 470 MHz, so all six channels still fit and the second
    // choice writes them.
    QTest::newRow("UHF file opened") << "uhf" << "400-470" << 6;
    // The options form lowers the top of the band to 440 MHz, which puts every 446 MHz channel out
    // of range.
    QTest::newRow("working range narrowed") << "range" << "400-440" << 0;
}

// A preview checked against one image and band is not applied to another: the choice checks the file
// again and shows what it would write now; the next choice writes that.
void Test_Import_Csv::preview_of_another_image()
{
    QFETCH(QString, change);
    QFETCH(QString, band);
    QFETCH(int, written);
    const QString csv = tmp->filePath("uhf.csv");
    QByteArray text = "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\n";
    // Six channels 12.5 kHz apart: n = 1 gives 446.00625 and n = 6 gives 446.06875, each written
    // with five decimals in both frequency columns.
    for (int n = 1; n <= 6; ++n)
        text += QString("%1,%2,%2,OFF,OFF,High,Wide,Yes,No,No,No,U%1\n")
                    .arg(n)
                    .arg(446.00625 + (n - 1) * 0.0125, 0, 'f', 5)
                    .toUtf8();
    Write_All(csv, text);
    const QString chann = tmp->filePath("other.chann");
    // For the two file cases, another image is built and saved to other.chann, then the starting
    // bytes are copied back. The preview is thus opened against the original image, and the saved
    // file is loaded only once the preview is open.
    if (change != "range") {
        const QByteArray start = Image_Bytes();
        if (change == "vhf") {
            // Sets the range to VHF and puts the VFO frequency in that band, so the saved image is
            // consistent with a VHF radio.
            Put_Range(136, 174);
            QString vfo = "146.5";
            Put_Freq(vfo, Vfo_Block, 0);
        }
        // Channel 9 marks the saved image, so after loading it the test can see that Command_Only
        // kept it.
        Make_Channel(9, "OTHER");
        QCOMPARE(Write_Chann_File(chann), QString());
        std::memcpy(Radio_Data, start.constData(), sizeof Radio_Data);
    }

    Form_Import_Csv *f = Import_File(csv);
    QVERIFY(f);
    QCOMPARE(C<QTableWidget>(f, "Grid_Channels")->rowCount(), 6);
    if (change == "range") {
        // In the range case nothing is loaded. The change is made as a user would, through the
        // options form's upper-limit field.
        w->Menu_Item("Optional_edit")->trigger();
        QWidget *options = w->Client()->findChild<QWidget *>("frm_option");
        QVERIFY(options);
        auto *to = C<QLineEdit>(options, "Text_pvfo_d1");
        to->setFocus();
        to->selectAll();
        QTest::keyClicks(to, "440");
        QTest::keyClick(to, Qt::Key_Return);
        QCOMPARE(Band_High, 440.0);
    } else {
        QCOMPARE(Read_Chann_File(chann), QString());
    }
    // Messages from loading or editing are dropped, so the next checks see only the reply to the
    // choice.
    rec->clear();
    const QByteArray before = Image_Bytes();

    QTest::mouseClick(C<QPushButton>(f, "Command_Only"), Qt::LeftButton);
    // The first choice after a change writes nothing. It only checks the file again against the
    // image now in force.
    QVERIFY(Image_Bytes() == before);
    QCOMPARE(rec->texts(), QStringList{"The channel data changed while this preview was open. The file has been "
                                       "checked again against the band " + band
                                       + " MHZ: look at the new result, then choose again. Nothing was imported."});
    // The preview is rebuilt: channels that no longer fit move to the problem list, so the two
    // counts always add up to six.
    QCOMPARE(C<QTableWidget>(f, "Grid_Channels")->rowCount(), written);
    QCOMPARE(Shown_Text(C<QLabel>(f, "Label_Channels")->text()), QString("Channels to be written: %1").arg(written));
    QCOMPARE(C<QTableWidget>(f, "Grid_Problems")->rowCount(), 6 - written);
    QCOMPARE(C<QPushButton>(f, "Command_Only")->isEnabled(), written > 0);
    QCOMPARE(C<QPushButton>(f, "Command_Replace")->isEnabled(), written > 0);
    // When nothing fits any more, both write buttons stay disabled and there is no second choice
    // to make.
    if (written == 0)
        return;

    // Checked against the image in force, the choice is taken.
    rec->clear();
    // Nothing has changed since the re-check, so this time the choice is applied.
    QTest::mouseClick(C<QPushButton>(f, "Command_Only"), Qt::LeftButton);
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts().at(0).contains("were written"), qPrintable(rec->texts().at(0)));
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(Name_At(n), QString("U%1").arg(n));
    // Command_Only leaves channel 9, which came with the loaded file, untouched.
    QCOMPARE(Name_At(9), QString("OTHER"));
}

// A list numbered from 0 is said to be so in one line; the user may say otherwise, and the preview
// shows what the file then writes.
void Test_Import_Csv::locations_from_zero()
{
    const QString path = tmp->filePath("from0.csv");
    // Locations 0, 1 and 2. A list that starts at 0 is read by default as counting from 0.
    Write_All(path, Inter_Head + "0,ZERO,440.000000\r\n1,ONE,441.000000\r\n2,TWO,442.000000\r\n");
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    auto *combo = C<QComboBox>(f, "Combo_Location");
    QVERIFY(combo && combo->isVisible());
    QCOMPARE(combo->currentText(), QString("as the list shows"));
    QCOMPARE(Shown_Text(C<QLabel>(f, "Label_Location")->text()), QString("Locations count from:"));
    auto *channels = C<QTableWidget>(f, "Grid_Channels");
    auto *problems = C<QTableWidget>(f, "Grid_Problems");
    QCOMPARE(channels->rowCount(), 3);
    // Under the default reading, Location 0 is shown as channel 1.
    QCOMPARE(channels->item(0, 1)->text(), QString("1"));
    QCOMPARE(problems->rowCount(), 1);
    QCOMPARE(problems->item(0, 0)->text(), QString("2"));
    QCOMPARE(problems->item(0, 1)->text(), QString("note"));
    QCOMPARE(problems->item(0, 2)->text(),
             QString("Locations start at 0: Location 0 is channel 1, Location 1 is channel 2, and so on."));

    combo->setFocus();
    // Choosing 0 explicitly maps the rows the same way. The note is then dropped because the user
    // has settled the question.
    QTest::keyClick(combo, Qt::Key_Down);   // 0: the same channels, and nothing to note
    QCOMPARE(combo->currentText(), QString("0"));
    QCOMPARE(channels->rowCount(), 3);
    QCOMPARE(problems->rowCount(), 0);
    // Choosing 1 makes Location 0 name no channel: that row is refused, and Locations 1 and 2
    // become channels 1 and 2.
    QTest::keyClick(combo, Qt::Key_Down);   // 1: Location 0 is no channel
    QCOMPARE(channels->rowCount(), 2);
    QCOMPARE(channels->item(0, 1)->text(), QString("1"));
    QCOMPARE(channels->item(0, 12)->text(), QString("ONE"));
    QCOMPARE(problems->rowCount(), 1);
    QCOMPARE(problems->item(0, 1)->text(), QString("refused"));
    QCOMPARE(Shown_Text(C<QLabel>(f, "Label_Problems")->text()), QString("Rows refused or changed: 1 refused, 0 changed"));
    // Shown again with new counts, the labels keep a letter to reach their lists by.
    QVERIFY(!QKeySequence::mnemonic(C<QLabel>(f, "Label_Channels")->text()).isEmpty());
    QVERIFY(!QKeySequence::mnemonic(C<QLabel>(f, "Label_Problems")->text()).isEmpty());
    // A file opened meanwhile: the preview is checked again with the numbering the user chose.
    const QString chann = tmp->filePath("opened.chann");
    // Saving and reading a channel file marks the data as changed while the preview is open, so
    // the next choice is a re-check rather than a write.
    QCOMPARE(Write_Chann_File(chann), QString());
    QCOMPARE(Read_Chann_File(chann), QString());
    rec->clear();
    QTest::mouseClick(C<QPushButton>(f, "Command_Only"), Qt::LeftButton);
    QCOMPARE(rec->texts().size(), 1);
    QVERIFY2(rec->texts().first().startsWith("The channel data changed while this preview was open."),
             qPrintable(rec->texts().first()));
    // The re-check keeps the user's choice of 1 rather than going back to the default.
    QCOMPARE(combo->currentText(), QString("1"));
    QCOMPARE(channels->rowCount(), 2);
    QCOMPARE(channels->item(0, 12)->text(), QString("ONE"));
    QCOMPARE(problems->rowCount(), 1);
    // This second click writes with numbering 1: ONE goes to channel 1 and TWO to channel 2.
    QTest::mouseClick(C<QPushButton>(f, "Command_Only"), Qt::LeftButton);
    QCOMPARE(Name_At(1), QString("ONE"));
    QCOMPARE(Name_At(2), QString("TWO"));
    QTRY_VERIFY(!w->Client()->findChild<Form_Import_Csv *>("Form_Import_Csv"));

    // This program's own columns number channels from 1 and offer no choice.
    Write_All(path, "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n"
                    "1,446.00000,446.00000,OFF,OFF,High,Wide,Yes,No,No,No,A\r\n");
    f = Import_File(path);
    QVERIFY(f);
    QVERIFY(!C<QComboBox>(f, "Combo_Location")->isVisible());
}

void Test_Import_Csv::chinese_preview()
{
    w->Language_chn_Click();
    const QString path = tmp->filePath("zh.csv");
    // The seven-character name must be shortened to the radio's five characters, which gives one
    // changed row in the problem list.
    Write_All(path, Inter_Head + "1,ABCDEFG,440.000000\r\n");
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QString("导入 CSV"));
    QCOMPARE(C<QPushButton>(f, "Command_Replace")->text(), QString("替换全部信道"));
    QCOMPARE(C<QPushButton>(f, "Command_Only")->text(), QString("只写入文件中的信道"));
    QCOMPARE(C<QPushButton>(f, "Command_Cancel")->text(), QString("取消"));
    QCOMPARE(C<QLabel>(f, "Label_Location")->text(), QString("Location 起始编号："));
    QCOMPARE(C<QComboBox>(f, "Combo_Location")->itemText(0), QString("按列表判断"));
    QCOMPARE(C<QTableWidget>(f, "Grid_Problems")->item(0, 1)->text(), QString("已修改"));
    QVERIFY(C<QTableWidget>(f, "Grid_Problems")->item(0, 2)->text().contains("ABCDEFG"));
    // The problem text is translated: it still holds the file's name but no longer opens with the
    // English wording.
    QVERIFY(!C<QTableWidget>(f, "Grid_Problems")->item(0, 2)->text().startsWith("the name"));
}

// A list saved with semicolons and rounded frequencies, above a thousand bad rows: the preview
// takes it, lists the first hundred bad rows and counts the rest, then says which frequency went to
// the nearest step.
void Test_Import_Csv::a_spreadsheet_list_of_many_bad_rows()
{
    const QString path = tmp->filePath("many.csv");
    // Semicolons separate fields and the frequency uses a decimal comma. Then come 1000 rows
    // holding only a Location, and each of them is refused.
    Write_All(path, "Location;Name;Frequency\r\n1;PMR1;446,0063\r\n" + QByteArray("1\r\n").repeated(1000));
    Form_Import_Csv *f = Import_File(path);
    QVERIFY(f);
    auto *channels = C<QTableWidget>(f, "Grid_Channels");
    auto *problems = C<QTableWidget>(f, "Grid_Problems");
    QCOMPARE(channels->rowCount(), 1);
    // 446.0063 lies between 5 kHz and 6.25 kHz steps. The nearest step, 446.00625, is what the
    // preview shows and stores.
    QCOMPARE(channels->item(0, 2)->text(), QString("446.00625"));
    QCOMPARE(Shown_Text(C<QLabel>(f, "Label_Problems")->text()), QString("Rows refused or changed: 1000 refused, 1 changed"));
    // 102 rows: the first 100 refusals, one summary line for the rest, and the single change after
    // them.
    QCOMPARE(problems->rowCount(), 102);
    QCOMPARE(problems->item(0, 0)->text(), QString("3"));
    QCOMPARE(problems->item(0, 1)->text(), QString("refused"));
    QCOMPARE(problems->item(99, 0)->text(), QString("102"));
    // 1000 refused minus 100 listed leaves 900 counted in the summary line.
    QCOMPARE(problems->item(100, 2)->text(), QString("... and 900 more row(s) refused"));
    QCOMPARE(problems->item(101, 0)->text(), QString("2"));
    QCOMPARE(problems->item(101, 1)->text(), QString("changed"));
    QCOMPARE(problems->item(101, 2)->text(),
             QString("the Frequency column holds 446,0063, between the radio's 5 and 6.25 kHz steps; the nearest "
                     "step, 446.00625 MHz, is stored"));
}

// Builds the application object that the widgets need and runs every private slot as a test, each
// with its _data rows.
QTEST_MAIN(Test_Import_Csv)
#include "test_import_csv.moc"

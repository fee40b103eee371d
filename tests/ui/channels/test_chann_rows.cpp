// SPDX-License-Identifier: GPL-3.0-or-later
// Row operations of the channel table driven as a user does: rows picked on the channel-number
// column (click, Shift, Ctrl), the right-click menu and the keys; copy to and paste from the
// clipboard in our columns and the interchange columns; whole channels (record and name) moved by
// insert and delete; the used-channel map and first channel afterwards; one undo step for each.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "table_driver.h"
#include "ui/host.h"

#include <QtTest>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

using Slots = QList<int>;   // pairs: channel, the original channel expected there

class Test_Chann_Rows : public QObject
{
    Q_OBJECT

private slots:
    // Each test builds the channels it needs before it opens the table, so init opens nothing. The
    // recorder exists before any prompt can be raised. The spy counts every undo step from here
    // on. The clipboard is cleared so that text copied in one test never reaches a paste in the
    // next.
    void init();
    void cleanup();

    void row_operations_data();
    void row_operations();
    void copy_text();
    void paste_data();
    void paste();
    void paste_near_the_end_data();
    void paste_near_the_end();
    void paste_refused_text_data();
    void paste_refused_text();
    void paste_reports_bad_rows();
    void multi_row_copy_cut_paste();
    void editor_keeps_its_clipboard_keys();
    void pending_edit_goes_in_first();
    void chinese_menu();

private:
    static void Make(int n);
    static QList<int> Whole(int n);   // record and name codes of channel n
    static QList<int> Empty();
    static void Check_Summary();
    void Select(const QList<int> &rows);
    void Menu(int row, const char *action);
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // Table_Driver for the channel window; each test calls t.open() itself, after writing
    // Radio_Data, so the table is drawn from the channels as made.
    Table_Driver t;
    // Collects the texts of the prompts the window raises; the tests compare rec->texts() with the
    // exact messages expected, or require it to be empty.
    Prompt_Recorder *rec = nullptr;
    // Spy on Image_Signals::stepTaken: one entry per undo step, whose first argument is the step's
    // text, such as "paste channels 10-11".
    QSignalSpy *steps = nullptr;
};

void Test_Chann_Rows::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    steps = new QSignalSpy(Image_Notifier(), &Image_Signals::stepTaken);
    QGuiApplication::clipboard()->clear();
}

void Test_Chann_Rows::cleanup()
{
    // The spy is deleted and nulled, then the windows are closed while the recorder still exists,
    // and the recorder goes last.
    delete steps;
    steps = nullptr;
    Close_Table_Windows();
    delete rec;
}

// Channel n: receive 440 MHz + n x 12.5 kHz, a shift up by n x 10 kHz, a tone, a byte no editor
// touches (14 = n) and the name "CH" + n: every part of it tells which channel it was.
void Test_Chann_Rows::Make(int n)
{
    // Expect::Freq counts in 10 Hz units: 44000000 is 440.00000 MHz and each 1250 adds 12.5 kHz.
    // So n = 2 gives 44002500, shown as 440.02500. The offset n × 1000 for n = 5 is 5000, or 50
    // kHz.
    const QList<int> rx = Expect::Freq(44000000 + n * 1250);
    const QList<int> off = Expect::Freq(n * 1000);
    for (int i = 0; i < 4; ++i) {
        Radio_Data[n][i] = Integer(rx[i]);
        Radio_Data[n][4 + i] = Integer(off[i]);
    }
    // Bytes 8..15 of the record. Byte 14 = n survives a paste over the channel (see paste) and is
    // left out of the 14-byte comparisons in multi_row_copy_cut_paste. Byte 12 is 0x41, whose low
    // two bits are 1, the value the keys test reads as Mid.
    const int bytes[8] = {0xFF, 0xFF, 0, n % 50, 0x41, 0x20, n, 0xFF};
    for (int i = 0; i < 8; ++i)
        Radio_Data[n][8 + i] = Integer(bytes[i]);
    // C H, then the digits of n (codes 0..9 are the digits)
    Expect::Put_Name_Bytes(n, {14, 19, n / 100, n / 10 % 10, n % 10});
}

QList<int> Test_Chann_Rows::Whole(int n)
{
    // 16 record bytes followed by the name codes. Empty() has 21 entries, so a channel's name is 5
    // codes.
    return Expect::Block(n, 0, 16) + Expect::Name_Bytes(n);
}

QList<int> Test_Chann_Rows::Empty()
{
    // A cleared channel has every record byte and every name code at 0xFF.
    return QList<int>(21, 0xFF);
}

// The first channel (option byte 12) and the used-channel map (block 210: bit clear = used),
// worked out here from the channels as they now are.
void Test_Chann_Rows::Check_Summary()
{
    int first = 0;
    QList<int> map(16, 0xFF);
    // Walking down from 128 leaves first at the lowest used channel, or 0 if none is used. A
    // channel counts as used only when none of its four receive bytes is 0xFF. Channel 10 clears
    // bit 1 of map byte 1, since (10 - 1) / 8 = 1 and (10 - 1) % 8 = 1.
    for (int n = 128; n >= 1; --n) {
        bool used = true;
        for (int i = 0; i < 4; ++i)
            used = used && Radio_Data[n][i] != 0xFF;
        if (used) {
            first = n;
            map[(n - 1) / 8] &= ~(1 << ((n - 1) % 8));
        }
    }
    QCOMPARE(int(Radio_Data[208][12]), first);
    QCOMPARE(Expect::Block(210, 0, 16), map);
}

// The first row by a click on its number, the others by Ctrl+click, as a user picks rows.
void Test_Chann_Rows::Select(const QList<int> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        // Rows such as 128 lie outside the viewport until scrolled to, and the click lands at the
        // cell's rectangle in viewport coordinates.
        t.grid->scrollToItem(t.grid->item(rows[i], 0));
        QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          t.cell_rect(rows[i], 0).center());
    }
}

// Right-click on the channel number of row, then a click on the menu item.
void Test_Chann_Rows::Menu(int row, const char *action)
{
    t.grid->scrollToItem(t.grid->item(row, 0));
    const QPoint at = t.cell_rect(row, 0).center();
    // The right click moves the table's current cell. QTest's mouse click raises no context-menu
    // event of its own, so one is sent to the viewport at the same point to open the menu.
    QTest::mouseClick(t.grid->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, t.grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(t.grid->viewport(), &event);
    // The menu and its actions are found by object name, so the data rows name menu items as
    // "Rows_Insert" and so on, whatever text the language gives them.
    auto *menu = t.w->findChild<QMenu *>(QStringLiteral("Menu_Rows"));
    QVERIFY(menu);
    // The menu must be shown before its action geometry is valid for the click.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto *item = menu->findChild<QAction *>(QLatin1String(action));
    QVERIFY(item);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    // Waits for the menu to close before the caller checks the image and steps.
    QTRY_VERIFY(menu->isHidden());
}

void Test_Chann_Rows::Press(Qt::Key key, Qt::KeyboardModifiers mods)
{
    // The key has to reach the grid itself and not an open cell editor:
    // editor_keeps_its_clipboard_keys shows that an editor takes Ctrl+C, Ctrl+X, Ctrl+V and Delete
    // for its own text.
    QCOMPARE(Table_Driver::focus(), static_cast<QWidget *>(t.grid));
    Table_Driver::key(key, mods);
}

void Test_Chann_Rows::row_operations_data()
{
    QTest::addColumn<QList<int>>("used");     // channels made before
    QTest::addColumn<QList<int>>("rows");     // rows picked
    QTest::addColumn<QString>("how");         // key or menu item
    QTest::addColumn<Slots>("after");         // channel, original channel: every other one empty
    QTest::addColumn<QString>("step");        // the undo step, or the refusal

    // how == "Delete" means the Delete key, which clears the picked channels in place, as its step
    // text shows. The menu item Rows_Delete instead removes them and moves the later channels up.
    const QString del = "Delete";
    QTest::newRow("clear 1") << QList<int>{1, 2, 128} << QList<int>{1} << del << Slots{2, 2, 128, 128}
                             << "clear channel 1";
    QTest::newRow("clear middle") << QList<int>{63, 64, 65} << QList<int>{64} << "Rows_Clear"
                                  << Slots{63, 63, 65, 65} << "clear channel 64";
    QTest::newRow("clear 128") << QList<int>{127, 128} << QList<int>{128} << del << Slots{127, 127}
                               << "clear channel 128";
    QTest::newRow("clear several") << QList<int>{3, 4, 5, 9} << QList<int>{3, 4, 9} << del
                                   << Slots{5, 5} << "clear channels 3-4, 9";

    // Inserting before channel 1 moves 1→2, 2→3 and 5→6, and channel 1 is left empty.
    QTest::newRow("insert at 1") << QList<int>{1, 2, 5} << QList<int>{1} << "Rows_Insert"
                                 << Slots{2, 1, 3, 2, 6, 5} << "insert empty channel 1";
    QTest::newRow("insert middle") << QList<int>{63, 64, 100, 127} << QList<int>{64} << "Rows_Insert"
                                   << Slots{63, 63, 65, 64, 101, 100, 128, 127} << "insert empty channel 64";
    QTest::newRow("insert at 128, free") << QList<int>{1, 127} << QList<int>{128} << "Rows_Insert"
                                         << Slots{1, 1, 127, 127} << "insert empty channel 128";
    QTest::newRow("insert at 127") << QList<int>{127} << QList<int>{127} << "Rows_Insert"
                                   << Slots{128, 127} << "insert empty channel 127";
    // The empties go in before channels 3 and 5 as they were. The list becomes empty, 3, 4, empty,
    // 5, so 3→4, 4→5 and 5→7.
    QTest::newRow("insert before two") << QList<int>{3, 4, 5} << QList<int>{3, 5} << "Rows_Insert"
                                       << Slots{4, 3, 5, 4, 7, 5} << "insert empty channels 3, 5";
    const QString refused_128 =
        "No empty channel was inserted: channel 128 is in use and would be pushed past 128, the "
        "radio's last channel. Clear or delete a channel at the end of the list first.";
    QTest::newRow("insert at 1, 128 used") << QList<int>{1, 128} << QList<int>{1} << "Rows_Insert"
                                           << Slots{1, 1, 128, 128} << refused_128;
    QTest::newRow("insert at 128, used") << QList<int>{128} << QList<int>{128} << "Rows_Insert"
                                         << Slots{128, 128} << refused_128;
    // Two inserted rows push every later channel by two, so channel 127 would land on 129, and the
    // refusal names it.
    QTest::newRow("insert two, 127 used")
        << QList<int>{127} << QList<int>{1, 2} << "Rows_Insert" << Slots{127, 127}
        << "No empty channel was inserted: channel 127 is in use and would be pushed past 128, the "
           "radio's last channel. Clear or delete a channel at the end of the list first.";

    // Deleting channel 1 moves every later channel up one: 2→1 and 128→127, leaving 128 empty.
    QTest::newRow("delete 1") << QList<int>{1, 2, 128} << QList<int>{1} << "Rows_Delete"
                              << Slots{1, 2, 127, 128} << "delete channel 1";
    QTest::newRow("delete middle") << QList<int>{63, 64, 65, 128} << QList<int>{64} << "Rows_Delete"
                                   << Slots{63, 63, 64, 65, 127, 128} << "delete channel 64";
    QTest::newRow("delete 128") << QList<int>{127, 128} << QList<int>{128} << "Rows_Delete"
                                << Slots{127, 127} << "delete channel 128";
    // After rows 3 and 5 are removed, the remaining 4 and 6 close up to 3 and 4.
    QTest::newRow("delete several") << QList<int>{3, 4, 5, 6} << QList<int>{3, 5} << "Rows_Delete"
                                    << Slots{3, 4, 4, 6} << "delete channels 3, 5";
}

void Test_Chann_Rows::row_operations()
{
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, rows);
    QFETCH(QString, how);
    QFETCH(Slots, after);
    QFETCH(QString, step);

    // The whole record and name of each channel as made, keyed by its original number; Slots refer
    // back to these.
    QHash<int, QList<int>> before;
    for (int n : used) {
        Make(n);
        before.insert(n, Whole(n));
    }
    // Taken before the table opens, so a refusal is checked against the image exactly as the test
    // made it.
    const Expect::Image untouched = Expect::Snapshot();
    QVERIFY(t.open());
    Select(rows);
    if (how == "Delete")
        Press(Qt::Key_Delete);
    else
        Menu(rows.last(), how.toLatin1().constData());

    // Refusals are told from steps by their message prefix; each must leave the image, the prompts
    // and the steps as they were.
    const bool refused = step.startsWith("No empty");
    if (refused) {
        QCOMPARE(rec->texts(), QStringList{step});
        QCOMPARE(Expect::Snapshot(), untouched);
        QCOMPARE(steps->count(), 0);
        return;
    }
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->at(0).at(0).toString(), step);

    QHash<int, int> expect;
    // Slots turn into channel → original channel. Any channel not listed must be Empty().
    for (int i = 0; i + 1 < after.size(); i += 2)
        expect.insert(after[i], after[i + 1]);
    for (int n = 1; n <= 128; ++n) {
        const QList<int> want = expect.contains(n) ? before.value(expect.value(n)) : Empty();
        // QFAIL instead of QCOMPARE so that a failure names the channel.
        if (Whole(n) != want)
            QFAIL(qPrintable(QString("channel %1 holds the wrong channel").arg(n)));
        // the table shows it: a used row its frequency and name, an empty one nothing
        QCOMPARE(t.cell(n, 1).isEmpty(), !expect.contains(n));
        QCOMPARE(t.cell(n, 7).isEmpty(), !expect.contains(n));
    }
    Check_Summary();
}

void Test_Chann_Rows::copy_text()
{
    // channel 3: 446.00625, DCS 023 inverted decode, 100.0 encode, Mid, narrow, skipped, VOX,
    // BCL, transmit inhibited, named "AB 1"
    const QList<int> rx = Expect::Freq(44600625);
    // Channel 3's record is written byte by byte, with the field values listed in the comment
    // above.
    const QList<int> bytes3 = {rx[0], rx[1], rx[2], rx[3], 0, 0, 0, 0, 2, 1, 0, 12, 0x05, 0xD0, 0xFF, 0xFF};
    for (int i = 0; i < 16; ++i)
        Radio_Data[3][i] = Integer(bytes3[i]);
    Expect::Put_Name_Bytes(3, {12, 13, 11, 1, 0xFF});
    Make(5);   // 440.06250, up 50 kHz, no tones, Mid, wide, "CH005"
    // Make puts 0 and n % 50 in bytes 10 and 11. Both are set to 0xFF here, which the copy shows
    // as OFF for decode and encode.
    Radio_Data[5][10] = 0xFF;
    Radio_Data[5][11] = 0xFF;
    const Expect::Image before = Expect::Snapshot();
    QVERIFY(t.open());

    t.click(3, 0);
    // Click on 3, then Shift+click on 5, picks 3..5. The empty channel 4 is copied as its number
    // followed by eleven empty fields. Channel 5's TX is 440.06250 + 0.05 = 440.11250.
    QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, t.cell_rect(5, 0).center());
    Press(Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Channel\tRX MHz\tTX MHz\tDecode\tEncode\tPower\tBandwidth\tScan\tVOX\tBCL\tTX Stop\tName\r\n"
                     "3\t446.00625\t446.00625\tD023I\t100.0\tMid\tNarrow\tNo\tYes\tYes\tYes\tAB 1\r\n"
                     "4\t\t\t\t\t\t\t\t\t\t\t\r\n"
                     "5\t440.06250\t440.11250\tOFF\tOFF\tMid\tWide\tYes\tNo\tNo\tNo\tCH005\r\n"));
    // copying changes nothing and is no step
    QCOMPARE(Expect::Snapshot(), before);
    QCOMPARE(steps->count(), 0);
}

void Test_Chann_Rows::paste_data()
{
    // Every form carries the same two channels and must produce the same image in paste. The
    // Channel and Location values (1, 2; 0, 1; 7, 8) never decide where a row goes: the rows land
    // from channel 10 on, where the table's cursor is.
    QTest::addColumn<QString>("text");

    // Two channels, pasted at channel 10: 446.00625 simplex, high, wide, scanned, "AB";
    // 446.01875 up 5 MHz, low, narrow, not scanned, no name.
    const QString ours = "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n"
                         "1,446.00625,446.00625,OFF,OFF,High,Wide,Yes,No,No,No,AB\r\n"
                         "2,446.01875,451.01875,OFF,OFF,Low,Narrow,No,No,No,No,\r\n";
    const QString inter =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n"
        "0,AB,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,\r\n"
        "1,,446.018750,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,S,Low,\r\n";
    // tabs takes its string by value, so ours and inter themselves keep their commas.
    auto tabs = [](QString s) { return s.replace(',', '\t'); };
    auto rows_only = [](const QString &s) { return s.mid(s.indexOf('\n') + 1); };

    QTest::newRow("ours, comma") << ours;
    QTest::newRow("ours, tab") << tabs(ours);
    QTest::newRow("interchange, comma") << inter;
    QTest::newRow("interchange, tab") << tabs(inter);
    // what a spreadsheet puts on the clipboard when the user selects only the data rows
    QTest::newRow("spreadsheet rows, ours") << QString(tabs(rows_only(ours))).replace("\r\n", "\n");
    QTest::newRow("spreadsheet rows, interchange") << tabs(rows_only(inter));
    QTest::newRow("columns in another order")
        << "Frequency,Location,Name,Duplex,Offset,Mode,Skip,Power\n"
           "446.00625,7,AB,,,FM,,High\n446.01875,8,,+,5,NFM,S,Low\n";
}

void Test_Chann_Rows::paste()
{
    QFETCH(QString, text);
    // Channel 11 is overwritten by the second pasted row. Its byte 14 (11) stays in place, while
    // its name codes become all 0xFF because that row has no name.
    Make(11);   // pasted over: its settings go, its untouched bits stay
    QVERIFY(t.open());
    QGuiApplication::clipboard()->setText(text);
    t.click(10, 0);
    Press(Qt::Key_V, Qt::ControlModifier);

    QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join('\n')));
    const QList<int> a = Expect::Freq(44600625);
    const QList<int> b = Expect::Freq(44601875);
    // Freq(500000) is 5 MHz in the 10 Hz units, the duplex offset of the second row.
    const QList<int> five = Expect::Freq(500000);
    QCOMPARE(Expect::Block(10, 0, 16),
             (QList<int>{a[0], a[1], a[2], a[3], 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF}));
    QCOMPARE(Expect::Name_Bytes(10), (QList<int>{12, 13, 0xFF, 0xFF, 0xFF}));
    QCOMPARE(Expect::Block(11, 0, 16),
             (QList<int>{b[0], b[1], b[2], b[3], five[0], five[1], five[2], five[3], 0xFF, 0xFF, 0xFF, 0xFF,
                         0x44, 0x00, 11, 0xFF}));
    QCOMPARE(Expect::Name_Bytes(11), Empty().mid(0, 5));
    QCOMPARE(t.cell(10, 7), QString("AB"));
    QCOMPARE(t.cell(11, 2), QString("451.01875"));
    // The channels either side of the pasted range stay empty.
    for (int n : {9, 12})
        QCOMPARE(Expect::Block(n, 0, 16), Empty().mid(0, 16));
    Check_Summary();
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->at(0).at(0).toString(), QString("paste channels 10-11"));
}

void Test_Chann_Rows::paste_near_the_end_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");   // line of the first row that does not fit

    const QString rows = "1\t446.00625\t446.00625\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tA\r\n"
                         "2\t446.01875\t446.01875\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tB\r\n"
                         "3\t446.03125\t446.03125\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tC\r\n"
                         "4\t446.04375\t446.04375\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tD\r\n";
    QTest::newRow("with header")
        << "Channel\tRX MHz\tTX MHz\tDecode\tEncode\tPower\tBandwidth\tScan\tVOX\tBCL\tTX Stop\tName\r\n" + rows
        << 4;
    QTest::newRow("rows only") << rows << 3;
    QTest::newRow("rows only, blank lines above") << "\r\n\n" + rows << 5;
}

void Test_Chann_Rows::paste_near_the_end()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QVERIFY(t.open());
    QGuiApplication::clipboard()->setText(text);
    // Four rows pasted at 127 fill 127 and 128. The last two would go to 129 and 130, so they are
    // reported while the first two still go in as one step.
    t.click(127, 0);
    Menu(127, "Rows_Paste");

    QCOMPARE(t.cell(127, 7), QString("A"));
    QCOMPARE(t.cell(128, 7), QString("B"));
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->at(0).at(0).toString(), QString("paste channels 127-128"));
    QCOMPARE(rec->texts(),
             QStringList{QString("Pasted: channels 127-128. 2 rows of the clipboard text were not pasted.\n"
                                 "line %1: not pasted: the row would go to channel 129, past 128, the "
                                 "radio's last channel\n"
                                 "line %2: not pasted: the row would go to channel 130, past 128, the "
                                 "radio's last channel")
                             .arg(line)
                             .arg(line + 1)});
    Check_Summary();
}

void Test_Chann_Rows::paste_refused_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Every refusal message ends with this sentence; only the lead-in differs.
    const QString nothing = "\nNothing was pasted: the channels are as they were.";
    QTest::newRow("empty clipboard") << QString() << "The clipboard holds no text to paste." + nothing;
    QTest::newRow("a frequency") << "446.00625"
                                 << "The clipboard holds no channel rows. Paste takes rows copied from "
                                    "this table or from a spreadsheet: a header line naming the columns "
                                    "Channel and RX MHz (or Location and Frequency), or rows of the 12 "
                                    "columns Channel to Name (or of the 17 interchange columns) without "
                                    "one." + nothing;
    QTest::newRow("quote never closed")
        << "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\n"
           "1,446.00625,446.00625,OFF,OFF,High,Wide,Yes,No,No,No,\"AB\n"
        << "In the clipboard text the quote opened on line 2 is never closed." + nothing;
    QTest::newRow("quote never closed, rows only, blank line above")
        << "\n1\t446.00625\t446.00625\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\tA\n"
           "2\t446.00625\t446.00625\tOFF\tOFF\tHigh\tWide\tYes\tNo\tNo\tNo\t\"B\n"
        << "In the clipboard text the quote opened on line 3 is never closed." + nothing;
    QTest::newRow("header alone")
        << "Channel\tRX MHz\tTX MHz\tDecode\tEncode\tPower\tBandwidth\tScan\tVOX\tBCL\tTX Stop\tName\r\n"
        << "The clipboard text has a header line but no channel rows below it." + nothing;
    // Our own header names only three of its columns, and the first missing one, Decode, is named.
    QTest::newRow("our columns cut short")
        << "Channel,RX MHz,TX MHz\n1,446.00625,446.00625\n"
        << "The file (clipboard) lacks the column Decode." + nothing;
}

void Test_Chann_Rows::paste_refused_text()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Channel 4 holds a made channel at the paste point, so any write there would show in the
    // snapshot.
    Make(4);
    const Expect::Image before = Expect::Snapshot();
    QVERIFY(t.open());
    QGuiApplication::clipboard()->setText(text);
    t.click(4, 0);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rec->texts(), QStringList{message});
    QCOMPARE(Expect::Snapshot(), before);
    QCOMPARE(steps->count(), 0);
}

void Test_Chann_Rows::paste_reports_bad_rows()
{
    Make(21);
    const QList<int> kept = Whole(21);
    QVERIFY(t.open());
    QGuiApplication::clipboard()->setText(
        "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tMode\tPower\n"
        "1\tA\t446.00625\t\t\t\t\tFM\t5.0W\n"
        "2\tB\t146.52000\t\t\t\t\tFM\t5.0W\n"
        "3\tC\t446.03125\t\t\tTone\t100.0\tAM\t1.0W\n"
        "4\tLONGNAME\t446.04375\t\t\t\t\tNFM\t1.0W\n");
    t.click(20, 0);
    Press(Qt::Key_V, Qt::ControlModifier);

    // rows 1 and 4 go in; 2 and 3 are refused and their channels keep what they held
    QCOMPARE(t.cell(20, 7), QString("A"));
    QCOMPARE(Whole(21), kept);
    QVERIFY(Expect::Block(22, 0, 16) == Empty().mid(0, 16));
    // The name LONGNAME is cut to the 5 codes a channel holds; that row is reported as pasted with
    // a change.
    QCOMPARE(t.cell(23, 7), QString("LONGN"));
    QCOMPARE(steps->count(), 1);
    // The step text lists only the channels written, 20 and 23, not the refused 21 and 22.
    QCOMPARE(steps->at(0).at(0).toString(), QString("paste channels 20, 23"));
    QCOMPARE(rec->texts().size(), 1);
    const QStringList lines = rec->texts().first().split('\n');
    QCOMPARE(lines.value(0), QString("Pasted: channels 20, 23. 2 rows of the clipboard text were not pasted."));
    QVERIFY2(lines.value(1).startsWith("line 3: not pasted: the receive frequency 146.52000 MHz is out of band"),
             qPrintable(lines.value(1)));
    QVERIFY2(lines.value(2).startsWith("line 4: not pasted: the mode AM is not supported"), qPrintable(lines.value(2)));
    QVERIFY2(lines.value(3).startsWith("line 5: pasted with a change: "), qPrintable(lines.value(3)));
    QCOMPARE(lines.size(), 4);
    Check_Summary();
}

void Test_Chann_Rows::multi_row_copy_cut_paste()
{
    for (int n : {3, 4, 5, 8, 9})
        Make(n);
    QHash<int, QList<int>> before;
    for (int n : {3, 4, 5, 8})
        before.insert(n, Expect::Block(n, 0, 14) + Expect::Name_Bytes(n));
    QVERIFY(t.open());

    // click 3, Shift+click 5, Ctrl+click 8, then Ctrl+click 7 twice (on, off again)
    t.click(3, 0);
    QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, t.cell_rect(5, 0).center());
    // The second Ctrl+click on 7 takes it out of the pick again, leaving 3, 4, 5 and 8.
    for (int r : {8, 7, 7})
        QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, Qt::ControlModifier, t.cell_rect(r, 0).center());
    // a picked row shows as a whole row
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 8; ++c)
            QCOMPARE(t.grid->item(r, c)->isSelected(), r == 3 || r == 4 || r == 5 || r == 8);

    Press(Qt::Key_C, Qt::ControlModifier);
    // SkipEmptyParts drops the piece after the final CRLF, so the five lines are the header and
    // the four picked rows.
    const QStringList copied = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 5);
    QCOMPARE(copied.value(4).section('\t', 0, 0), QString("8"));
    QCOMPARE(steps->count(), 0);

    Press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts), copied);
    // A cut clears the picked channels in place: channel 9 is not moved up and keeps CH009.
    for (int n : {3, 4, 5, 8})
        QCOMPARE(Whole(n), Empty());
    QCOMPARE(t.cell(9, 7), QString("CH009"));
    QCOMPARE(steps->count(), 1);
    QCOMPARE(steps->at(0).at(0).toString(), QString("cut channels 3-5, 8"));
    Check_Summary();

    // pasted at 40: the four channels one after another, names with them
    t.click(40, 0);
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join('\n')));
    int at = 40;
    // The pasted rows go to consecutive channels from 40. The gap between 5 and 8 is not kept,
    // since 6 and 7 were not copied.
    for (int n : {3, 4, 5, 8}) {
        QCOMPARE(Expect::Block(at, 0, 14) + Expect::Name_Bytes(at), before.value(n));
        ++at;
    }
    QCOMPARE(steps->count(), 2);
    QCOMPARE(steps->at(1).at(0).toString(), QString("paste channels 40-43"));
    Check_Summary();

    // a copy with an empty row in it leaves the gap where it was, over a used channel too
    Make(60);
    t.click(40, 0);
    QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, t.cell_rect(42, 0).center());
    // The right click lands on a picked row, and the clear covers the whole pick 40..42.
    Menu(41, "Rows_Clear");
    QCOMPARE(steps->at(2).at(0).toString(), QString("clear channels 40-42"));
    QCOMPARE(steps->count(), 3);
    t.click(43, 0);
    // Shift+click upward from 43 to 38 picks 38..43. Pasted at 56, row k of the copy goes to 56 +
    // k - 1, so empty 42 lands on 60 and 43 on 61.
    QTest::mouseClick(t.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, t.cell_rect(38, 0).center());
    Press(Qt::Key_C, Qt::ControlModifier);   // 38..43: empty but for 43
    t.click(56, 0);
    Press(Qt::Key_V, Qt::ControlModifier);
    // Channel 61 was never made, so bytes 14 and 15 stay 0xFF between 43's first 14 bytes and its
    // name.
    QCOMPARE(Whole(61), Expect::Block(43, 0, 14) + QList<int>(2, 0xFF) + Expect::Name_Bytes(43));
    QCOMPARE(Whole(60), Empty());
    QCOMPARE(t.cell(60, 1), QString());
    QCOMPARE(steps->at(3).at(0).toString(), QString("paste channels 56-61"));
    Check_Summary();
}

void Test_Chann_Rows::editor_keeps_its_clipboard_keys()
{
    Make(2);
    const Expect::Image before = Expect::Snapshot();
    QVERIFY(t.open());
    // Set first so the checks below show the editor's own copy replaced it.
    QGuiApplication::clipboard()->setText("untouched");

    // the name editor of channel 2 holds the focus with its text selected
    t.click(2, 7);
    QCOMPARE(Table_Driver::focus(), static_cast<QWidget *>(t.text));
    Table_Driver::key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("CH002"));

    // so does the receive editor: cut, paste and Delete work on its text
    t.click(2, 1);
    QVERIFY(t.editing_text_at(2, 1));
    QCOMPARE(Table_Driver::focus(), static_cast<QWidget *>(t.text));
    Table_Driver::key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("440.02500"));
    // Cutting empties only the editor: the cell still shows the stored value, because nothing has
    // been committed.
    Table_Driver::key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(t.text->text(), QString());
    QCOMPARE(t.cell(2, 1), QString("440.02500"));
    Table_Driver::key(Qt::Key_V, Qt::ControlModifier);
    Table_Driver::key(Qt::Key_Home);
    // Home, then Delete, removes the leading 4 of the pasted text inside the editor. The table's
    // Delete, which clears channels, does not run.
    Table_Driver::key(Qt::Key_Delete);
    QCOMPARE(t.text->text(), QString("40.02500"));
    // the rows are as they were: nothing pasted, cut or cleared, no step
    QCOMPARE(Expect::Snapshot(), before);
    QCOMPARE(steps->count(), 0);
    QVERIFY(rec->texts().isEmpty());
    // Channel 3 stays empty, so the editor's Ctrl+V did not paste rows into the table.
    for (int c = 1; c < 8; ++c)
        QCOMPARE(t.cell(3, c), QString());
}

void Test_Chann_Rows::pending_edit_goes_in_first()
{
    Make(5);
    QVERIFY(t.open());
    t.click(5, 7);
    Table_Driver::type("ZZ");
    // scrolling puts the editor away with the typed name still pending; the grid has the focus
    t.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(t.text->isHidden());
    // The copy must first store the pending name. The clipboard row then ends with ZZ, and the
    // name codes of channel 5 change from CH005 to the two codes typed.
    Press(Qt::Key_C, Qt::ControlModifier);
    // the copy holds what the table showed as typed, and the name went into the image first
    QVERIFY2(QGuiApplication::clipboard()->text().endsWith("\tZZ\r\n"),
             qPrintable(QGuiApplication::clipboard()->text()));
    QCOMPARE(Expect::Name_Bytes(5), (QList<int>{37, 37, 0xFF, 0xFF, 0xFF}));
}

void Test_Chann_Rows::chinese_menu()
{
    // Set before Install_Language and before the table opens, so the window's actions are built
    // with the Chinese texts checked below.
    Lang_Flag = -1;
    Install_Language();
    QVERIFY(t.open());
    const QStringList names{"Rows_Copy", "Rows_Cut", "Rows_Paste", "Rows_Clear", "Rows_Insert", "Rows_Delete"};
    const QStringList texts{"复制", "剪切", "粘贴", "清除信道", "插入空信道", "删除并上移"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(t.w->findChild<QAction *>(names[i])->text(), texts[i]);
    // Made after the table opened, so Redraw_All is needed before row 6 shows a channel to pick.
    Make(6);
    t.w->Redraw_All();
    Select({6});
    Press(Qt::Key_Delete);
    // The step text follows the language too: the clear action's text followed by the channel
    // number.
    QCOMPARE(steps->at(0).at(0).toString(), QString("清除信道 6"));
}

QTEST_MAIN(Test_Chann_Rows)
#include "test_chann_rows.moc"

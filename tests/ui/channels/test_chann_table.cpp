// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table driven through its grid: drawing, the window's buttons and its life in the main
// window (the editors and keyboard entry are in test_chann_table_editors.cpp).
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/models.h"
#include "core/startup.h"
#include "ui/files/Form_open_chann.h"
#include "ui/files/Form_save_chann.h"
#include "prompt_recorder.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"
#include "table_driver.h"
#include "ui/host.h"

#include <QtTest>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

// Qt Test runs init before and cleanup after each private slot, so every test starts from freshly
// reset globals, a new recorder and a newly opened table driven through t.
class Test_Chann_Table : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loads_empty_table();
    void draws_rows_data();
    void draws_rows();
    void empty_channel_keeps_name();
    void buttons();
    void activation_redraws();
    void main_window_entry_points();
    void write_dialog_takes_pending_edits();
    void chinese_texts();

private:
    // Holds the table window w, its grid, the text editor and the drop-down; init reopens it for
    // each test, and the tests that build their own window replace these pointers by object name.
    Table_Driver t;
    // Collects the texts and titles of the prompts raised; an empty list is how the tests prove
    // that no warning appeared.
    Prompt_Recorder *rec = nullptr;
};

void Test_Chann_Table::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    QVERIFY(t.open());
}

void Test_Chann_Table::cleanup()
{
    // The windows are closed before the recorder is freed, so the next init opens a table of its
    // own.
    Close_Table_Windows();
    delete rec;
}

void Test_Chann_Table::loads_empty_table()
{
    // Chann_Open is -1 while the table is open and 0 once it is closed, as checked at the end of
    // this test.
    QCOMPARE(Chann_Open, Integer(-1));
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  1 ]"));
    // Row 0 repeats the headers and rows 1 to 128 are the channels, so the row number equals the
    // channel number.
    QCOMPARE(t.grid->rowCount(), 129);
    QCOMPARE(t.grid->columnCount(), 8);
    const QStringList heads{"Channel", "RX Frequency", "TX Frequency", "CTCSS/DCS Dec", "CTCSS/DCS Enc",
                            " TX Power ", "  W/N  ", "  Name  "};
    for (int c = 0; c < 8; ++c) {
        QCOMPARE(t.grid->horizontalHeaderItem(c)->text(), heads[c]);
        QCOMPARE(t.cell(0, c), heads[c]);
        // as wide as the header text at least
        QVERIFY(t.grid->columnWidth(c) >= t.grid->horizontalHeader()->fontMetrics().horizontalAdvance(heads[c]));
    }
    for (int n = 1; n <= 128; ++n) {
        QCOMPARE(t.cell(n, 0), QString::number(n));
        for (int c = 1; c < 8; ++c)
            QVERIFY(t.cell(n, c).isEmpty());
    }
    // The cursor starts on channel 1, column 0, with no editor shown, and Cur_Chann follows the
    // cursor's row.
    QCOMPARE(t.grid->currentRow(), 1);
    QCOMPARE(t.grid->currentColumn(), 0);
    QVERIFY(t.text->isHidden());
    QVERIFY(t.combo->isHidden());
    QCOMPARE(Cur_Chann, Integer(1));

    const QStringList buttons{"Command_Clear", "Command_Close", "Command_Edit", "Command_Help"};
    const QStringList captions{"Clear", "Close", "Channel Edit", "Help"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Shown_Text(t.w->findChild<QPushButton *>(buttons[i])->text()), captions[i]);

    t.w->close();
    QCOMPARE(Chann_Open, Integer(0));
}

void Test_Chann_Table::draws_rows_data()
{
    // draws_rows runs once per row added here, with byte 8/9 the decode tone type and index, 10/11
    // the encode pair, 12 the power in its low two bits with 0x40 for an upward and 0x80 for a
    // downward shift, and 13 holding 0x20 for wide.
    QTest::addColumn<QList<int>>("bytes");   // bytes 0..13 of channel 5
    QTest::addColumn<QStringList>("cells");  // columns 1..6

    QTest::newRow("plain") << QList<int>{0x25, 0x06, 0x60, 0x44, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20}
                           << QStringList{"446.00625", "446.00625", "OFF", "OFF", "High", "Wide"};
    // Bytes 4 to 7 give a 5 MHz offset added by 0x40, so 460.0125 becomes 465.0125; tone type 0
    // index 0 shows 67.0, type 1 index 0 shows D017N, and power code 1 shows Mid.
    QTest::newRow("plus shift") << QList<int>{0x50, 0x12, 0x00, 0x46, 0, 0, 0x50, 0, 0, 0, 1, 0, 0x41, 0x00}
                                << QStringList{"460.01250", "465.01250", "   67.0    ", "  D017N   ", "Mid", "Narrow"};
    // Type 2 shows the inverted code D017I, encode index 49 is the last CTCSS entry 254.1, and
    // 0x80 subtracts the 7.2 MHz offset: 438.5 - 7.2 = 431.3.
    QTest::newRow("minus shift, inverted dcs")
        << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0x72, 0x00, 2, 0, 0, 49, 0x80, 0x20}
        << QStringList{"438.50000", "431.30000", "D017I", "  254.1   ", "Low", "Wide"};
    // A CTCSS index of 0xFF or 60, both past the last entry, is drawn as that last entry.
    QTest::newRow("ctcss index off is last ctcss")
        << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0, 0, 0, 0xFF, 0, 60, 0x02, 0x20}
        << QStringList{"438.50000", "438.50000", "  254.1   ", "  254.1   ", "High", "Wide"};
    QTest::newRow("dcs index past the end, shift 3")
        << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0x50, 0, 1, 200, 2, 200, 0xC2, 0x20}
        << QStringList{"438.50000", "438.50000", " D754N   ", "D754I", "High", "Wide"};
    // A downward shift larger than the receive frequency is drawn as a negative transmit frequency
    // rather than being refused.
    QTest::newRow("below zero") << QList<int>{0, 0, 0, 0x05, 0, 0, 0, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x82, 0x20}
                                << QStringList{"50.00000", "-50.00000", "OFF", "OFF", "High", "Wide"};
    QTest::newRow("minus nothing") << QList<int>{0, 0, 0, 0x05, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x20}
                                   << QStringList{"50.00000", "50.000000", "OFF", "OFF", "Low", "Wide"};
    QTest::newRow("minus five") << QList<int>{0, 0, 0, 0, 0, 0, 0x50, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x82, 0x20}
                                << QStringList{"0.00000", "-5.000000", "OFF", "OFF", "High", "Wide"};
    QTest::newRow("trailing zero") << QList<int>{0x50, 0x12, 0x01, 0x46, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0}
                                   << QStringList{"460.11250", "460.11250", "OFF", "OFF", "High", "Narrow"};
}

void Test_Chann_Table::draws_rows()
{
    // Bytes not set from this row keep whatever Init_Globals left.
    QFETCH(QList<int>, bytes);
    QFETCH(QStringList, cells);
    for (int i = 0; i < bytes.size(); ++i)
        Radio_Data[5][i] = Integer(bytes[i]);
    // With the name table A=12, B=13, space=11, 0=0 and +=39, these codes draw as "AB 0+".
    Expect::Put_Name_Bytes(5, {12, 13, 11, 0, 39});
    t.w->Fill_Chann_Row(5);
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(t.cell(5, c), cells[c - 1]);
    QCOMPARE(t.cell(5, 7), QString("AB 0+"));

    // a tone pair of an unknown kind and a power code of 3 leave what the cells showed
    Radio_Data[5][8] = 7;
    Radio_Data[5][9] = 3;
    // The shift bits are kept and only the power code is forced to 3.
    Radio_Data[5][12] = Integer((Radio_Data[5][12] & ~3) | 3);
    t.w->Fill_Chann_Row(5);
    QCOMPARE(t.cell(5, 3), cells[2]);
    QCOMPARE(t.cell(5, 5), cells[4]);
}

void Test_Chann_Table::empty_channel_keeps_name()
{
    for (int i = 0; i < 16; ++i)
        Radio_Data[9][i] = 0x11;
    Radio_Data[9][0] = 0xFF;   // byte 0 alone marks the channel empty
    Expect::Put_Name_Bytes(9, {12, 13, 14, 0xFF, 0xFF});
    // Taken before drawing, so the comparison proves that drawing an empty channel writes nothing
    // back.
    const QList<int> record = Expect::Block(9, 0, 16);
    t.w->Fill_Chann_Row(9);
    QCOMPARE(Expect::Block(9, 0, 16), record);   // drawn empty, kept as it was
    for (int c = 1; c < 8; ++c)
        QVERIFY(t.cell(9, c).isEmpty());
    QCOMPARE(t.cell(9, 0), QString("9"));
    QCOMPARE(Expect::Name_Bytes(9), (QList<int>{12, 13, 14, 0xFF, 0xFF}));

    // the name shows again once the channel has a receive frequency
    t.click(9, 1);
    t.type("446.1");
    t.enter();
    QCOMPARE(t.cell(9, 7), QString("ABC"));
    // a channel typed into it is a new one: the old bytes are gone
    QCOMPARE(Expect::Block(9, 4, 12), (QList<int>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF}));
}

void Test_Chann_Table::buttons()
{
    t.click(1, 1);
    t.type("446.5");
    t.enter();
    t.click(1, 7);
    t.type("one");
    t.enter();
    // "450" is left typed in row 64 without Enter, so the snapshot below is taken with an edit
    // still pending.
    t.click(64, 1);
    t.type("450");
    const Expect::Image before = Expect::Snapshot();

    // Help does nothing
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Help"), Qt::LeftButton);
    QVERIFY(Expect::Snapshot() == before);

    // Channel Edit opens the dialog on the cursor's row
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Edit"), Qt::LeftButton);
    Form_Chann_Edit *dialog = Host::Find<Form_Chann_Edit>();
    QVERIFY(dialog);
    // Opening the dialog makes the cursor's row the current channel.
    QCOMPARE(Cur_Chann, Integer(64));
    QCOMPARE(dialog->findChild<QLineEdit *>("Text_CHN")->text(), QString("64"));
    // The dialog took the front, so the table is brought back before its buttons are clicked.
    QVERIFY(Activate(t.w));

    // Clear empties every channel and name at once and nothing else
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Clear"), Qt::LeftButton);
    // Clear asks for no confirmation.
    QVERIFY(rec->texts().isEmpty());
    QVERIFY(t.text->isHidden());
    QVERIFY(t.combo->isHidden());
    Expect::Image expected = before;
    // Blocks 1 to 128 are the channel records; names take 128 x 5 = 640 bytes, which is the 40
    // blocks from 160 to 199.
    for (int b = 1; b <= 128; ++b)
        expected[b] = QList<int>(16, 0xFF);
    for (int b = 160; b < 200; ++b)
        expected[b] = QList<int>(16, 0xFF);
    QVERIFY(Expect::Snapshot() == expected);
    QVERIFY(t.cell(1, 1).isEmpty());
    QVERIFY(t.cell(1, 7).isEmpty());
    QCOMPARE(t.cell(1, 0), QString("1"));

    // Close takes the edit dialog and the channel-file dialogs along
    Form_open_chann::Open();
    QVERIFY(Activate(t.w));
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    // Processes pending events so the closing windows are gone before Host::Find looks for them.
    QApplication::processEvents();
    QVERIFY(!Host::Find<frm_chann>());
    QVERIFY(!Host::Find<Form_Chann_Edit>());
    QVERIFY(!Host::Find<Form_open_chann>());
    QVERIFY(Expect::Snapshot() == expected);

    // The same check is repeated with the save dialog on a freshly opened table.
    QVERIFY(t.open());
    Form_save_chann::Open();
    QVERIFY(Activate(t.w));
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(!Host::Find<Form_save_chann>());
    QCOMPARE(Chann_Open, Integer(0));
}

void Test_Chann_Table::activation_redraws()
{
    // on its own the table redraws when its window is activated
    QWidget other;
    other.show();
    QVERIFY(Activate(&other));
    // Expect::Freq takes 10 Hz steps, so 44612500 is 446.125 MHz; the record is written behind the
    // table's back while another window is active.
    const QList<int> rx = Expect::Freq(44612500);
    for (int i = 0; i < 4; ++i)
        Radio_Data[77][i] = Integer(rx[i]);
    for (int i = 4; i < 8; ++i)
        Radio_Data[77][i] = 0;
    // Power code 1 draws as Mid and byte 13 without 0x20 as Narrow.
    Radio_Data[77][12] = 0x01;
    Radio_Data[77][13] = 0x00;
    QVERIFY(t.cell(77, 1).isEmpty());
    QVERIFY(Activate(t.w));
    QCOMPARE(t.cell(77, 1), QString("446.12500"));
    QCOMPARE(t.cell(77, 5), QString("Mid"));
    QCOMPARE(t.cell(77, 6), QString("Narrow"));
}

void Test_Chann_Table::main_window_entry_points()
{
    // The fixture's table is closed so that start-up creates its own inside the main window.
    Host::Close_Open<frm_chann>();
    MDImain main;
    main.MDIForm_Load();   // start-up opens the table with the default image
    frm_chann *table = Host::Find<frm_chann>();
    QVERIFY(table);
    QVERIFY(qobject_cast<QMdiSubWindow *>(table->parentWidget()));
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    for (int n = 1; n <= 128; ++n)
        QVERIFY(grid->item(n, 1)->text().isEmpty());
    QCOMPARE(Chann_Open, Integer(-1));

    // the toolbar key and the menu command each show a fresh table; guarded pointers, because a
    // new window may well be allocated where the closed one lived
    QPointer<frm_chann> first = table;
    main.Toolbar1_ButtonClick("edit_chann");
    QPointer<frm_chann> again = Host::Find<frm_chann>();
    QVERIFY(first.isNull());
    QVERIFY(again);
    main.Menu_Item("Channel_edit")->trigger();
    QVERIFY(again.isNull());
    QVERIFY(Host::Find<frm_chann>());

    // as a child window it redraws when it comes back to the front
    frm_chann *table_now = Host::Find<frm_chann>();
    QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(table_now->parentWidget());
    QTableWidget *g = table_now->findChild<QTableWidget *>("MSF_chann");
    QPushButton *edit = table_now->findChild<QPushButton *>("Command_Edit");
    // The edit dialog becomes the active child window, so re-activating the table's frame
    // afterwards counts as coming back to the front.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(main.Client()->activeSubWindow() != frame);
    const QList<int> rx = Expect::Freq(45000000);
    for (int i = 0; i < 4; ++i)
        Radio_Data[100][i] = Integer(rx[i]);
    for (int i = 4; i < 14; ++i)
        Radio_Data[100][i] = Integer(QList<int>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0x20}[i - 4]);
    main.Client()->setActiveSubWindow(frame);
    QCOMPARE(g->item(100, 1)->text(), QString("450.00000"));
    QCOMPARE(g->item(100, 3)->text(), QString("OFF"));

    // closing the table with its button closes the dialog with it
    QTest::mouseClick(table_now->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    QVERIFY(!Host::Find<frm_chann>());
    QVERIFY(!Host::Find<Form_Chann_Edit>());
}

void Test_Chann_Table::write_dialog_takes_pending_edits()
{
    Host::Close_Open<frm_chann>();
    MDImain main;
    main.MDIForm_Load();
    QVERIFY(Activate(&main));
    // The table came from start-up rather than t.open, so a local driver is wired to it by object
    // name.
    Table_Driver table;
    table.w = Host::Find<frm_chann>();
    table.grid = table.w->findChild<QTableWidget *>("MSF_chann");
    table.text = table.w->findChild<QLineEdit *>("Text_Edit");
    table.combo = table.w->findChild<QComboBox *>("Combo_edit");

    // a receive frequency being typed is stored when the write dialog opens and takes the focus
    table.click(3, 1);
    // Typed without Enter, so only opening the write dialog can store it.
    Table_Driver::type("446.5");
    main.Menu_Item("Prog_write")->trigger();
    // Write_Open is -1 while the write dialog is open and 0 after it closes.
    QCOMPARE(Write_Open, Integer(-1));
    QCOMPARE(Expect::Block(3, 0, 4), Expect::Freq(44650000));
    // The stored channel gets power code 2 and no shift bits.
    QCOMPARE(Radio_Data[3][12], Integer(0x02));
    // The write dialog is the active child window, so this closes it.
    main.Client()->closeActiveSubWindow();
    QCOMPARE(Write_Open, Integer(0));

    // so is a name being typed
    main.Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(table.w->parentWidget()));
    table.click(3, 7);
    Table_Driver::type("rpt");
    main.Menu_Item("Prog_write")->trigger();
    // "rpt" upper-cased maps to R=29, P=27, T=31, and the two unused slots stay 0xFF.
    QCOMPARE(Expect::Name_Bytes(3), (QList<int>{29, 27, 31, 0xFF, 0xFF}));
    main.Client()->closeActiveSubWindow();
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Table::chinese_texts()
{
    Host::Close_Open<frm_chann>();
    // The table is reopened after Install_Language so that its texts come from the newly chosen
    // language.
    Lang_Flag = -1;
    Install_Language();
    QVERIFY(t.open());
    QCOMPARE(t.w->windowTitle(), QString("信道参数编辑 [ 信道 -  1 ]"));
    const QStringList heads{"信道号", "接收频率(MHZ)", "发射频率(MHZ)", "QT/DQT解码", "QT/DQT编码",
                            "发射功率", "信道带宽", "信道名称"};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(t.grid->horizontalHeaderItem(c)->text(), heads[c]);
    const QStringList buttons{"Command_Clear", "Command_Close", "Command_Edit", "Command_Help"};
    const QStringList captions{"清除", "关闭", "信道编辑", "帮助"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t.w->findChild<QPushButton *>(buttons[i])->text(), captions[i]);

    t.click(1, 1);
    // 480 draws the receive-range warning and the following 490 the transmit-range warning, each
    // under the Chinese prompt title.
    t.type("480");
    t.enter();
    QCOMPARE(rec->texts(), QStringList{"接收频率超出范围 ！"});
    QCOMPARE(rec->titles(), QStringList{"操作提示"});
    t.type("490");
    t.enter();
    QCOMPARE(rec->texts().last(), QString("发射频率超出范围 ！"));
    // Drop-down cells use the translated words for off, high and wide.
    QCOMPARE(t.cell(1, 3), QString("关"));
    QCOMPARE(t.cell(1, 5), QString("高"));
    QCOMPARE(t.cell(1, 6), QString("宽带"));
    QVERIFY(t.choosing_at(1, 3));
    QCOMPARE(t.combo->itemText(0), QString("关"));
    t.click(1, 5);
    QCOMPARE(t.combo->itemText(0), QString("低"));
    QCOMPARE(t.combo->itemText(1), QString("中"));
    t.click(1, 6);
    QCOMPARE(t.combo->itemText(0), QString("窄带"));
    // A transmit frequency on row 2, which has no receive frequency, draws the warning asking for
    // the receive frequency first.
    t.click(2, 2);
    t.type("446");
    t.enter();
    QCOMPARE(rec->texts().last(), QString("请先输入接收频率 ！"));
}

// Generates the main function that builds the application and runs every slot of this class.
QTEST_MAIN(Test_Chann_Table)
#include "test_chann_table.moc"

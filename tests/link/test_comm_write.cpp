// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the radio through the write dialog, against the simulated radio on a pseudo-terminal.
#include "core/codecs.h"
#include "ui/link/Form_Comm_Write.h"
#include "link_fixture.h"
#include "shown_text.h"

#include <QCheckBox>

using namespace link_test;

// Tests that the write dialog sends the whole image to the simulated radio and handles refusals,
// verification and interrupted writes. Each test gets a fresh Radio_Fixture from init, fills the
// global image Radio_Data, opens the dialog with Open_Write, and presses its buttons by object
// name through Click. The checks then read back what the fake radio received and holds, the steps
// the dialog showed, and the prompts the fixture recorded. Every `_data` function supplies the
// rows for the test of the same name without that suffix.
class Test_Comm_Write : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void full_write();
    void failed_check_sends_nothing_data();
    void failed_check_sends_nothing();
    void every_press_clears_the_vox_bit();
    void busy_refusals_and_chinese_texts();
    void verify_after_writing_data();
    void verify_after_writing();
    void stopped_midway_says_the_radio_is_half_written_data();
    void stopped_midway_says_the_radio_is_half_written();

private:
    QWidget *Open_Write();
    void Click(const char *name);
    static void Put_Channel(int n, const char *rx);

    std::unique_ptr<Radio_Fixture> fx;
    // Set by Open_Write and read by Click, so Click works only after a dialog has been opened.
    QWidget *dialog = nullptr;
};

void Test_Comm_Write::init()
{
    fx = std::make_unique<Radio_Fixture>();
}

void Test_Comm_Write::cleanup()
{
    fx.reset();
}

QWidget *Test_Comm_Write::Open_Write()
{
    dialog = Form_Comm_Write::Open();
    return dialog;
}

// Finds the button by object name inside the last dialog opened and clicks it with the left mouse
// button.
void Test_Comm_Write::Click(const char *name)
{
    QTest::mouseClick(Control<QPushButton>(dialog, name), Qt::LeftButton);
}

// Sets channel n's receive frequency through Put_Freq and clears bytes 4 to 7 of its 16-byte row.
// Bytes 8 to 15 get a fixed tail, so the row does not depend on what an earlier test left in the
// image.
void Test_Comm_Write::Put_Channel(int n, const char *rx)
{
    QString text = QString::fromLatin1(rx);
    Put_Freq(text, n, Ch_Rx);
    for (int i = 4; i < 8; ++i)
        Radio_Data[n][i] = 0;
    const int rest[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        Radio_Data[n][8 + i] = Integer(rest[i]);
}

void Test_Comm_Write::full_write()
{
    // Kept so the addresses the write does not cover, from 240 * 16 upward, can be shown unchanged
    // at the end.
    const radiosim::Memory old_radio = Pattern_Memory(7);
    fx->radio->set_memory(old_radio);
    Put_Channel(1, "446.00625");
    Put_Channel(9, "438.50000");
    Radio_Data[208][1] = 0x71;   // bit 4 set: cleared before the write
    // Gives blocks 213 to 239 distinct bytes, so a byte that was dropped or moved would show up.
    // For example, block 213 at index 0 gets 3408 * 13 % 256 = 16.
    for (int b = 213; b < 240; ++b)
        for (int i = 0; i < 16; ++i)
            Radio_Data[b][i] = Integer((b * 16 + i) * 13 % 256);
    Radio_Data[240][0] = 77;     // the power block is not the write's

    QPointer<QWidget> d = Open_Write();
    QCOMPARE(Write_Open, True_Flag);
    QCOMPARE(d->windowTitle(), QString("Write Data to Radio"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Write")->text()), QString("Write"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Cancel")->text()), QString("Cancel"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Help")->text()), QString("Help"));
    auto *label = Control<QLabel>(d, "Label_tr_count");
    auto *bar = Control<QProgressBar>(d, "ProgressBar1");
    QVERIFY(label->text().isEmpty());

    // Records the label text, progress value and bar visibility at each step of the transfer.
    Step_Log log(d);
    Click("Command_Write");
    QCOMPARE(label->text(), QString("Connecting with transceiver. "));
    QCOMPARE(bar->value(), 0);
    // The pre-write steps have run.
    QCOMPARE(Radio_Data[208][1], Integer(0x61));
    QCOMPARE(Radio_Data[208][12], Integer(1));
    QCOMPARE(Radio_Data[210][0], Integer(0xFE));
    QCOMPARE(Radio_Data[210][1], Integer(0xFE));
    QCOMPARE(Radio_Data[212][0], Integer('Z'));

    LINK_WAIT(label->text() == "Complete writing Data ", 15000);
    // One step per block, 0 to 239. The step for block 238 already shows 99, and the completion
    // step keeps 99 rather than reaching 100.
    QCOMPARE(log.steps.size(), 240);
    QCOMPARE(log.steps.first().label, QString("Writing  0  Data Block"));
    QCOMPARE(log.steps.first().progress, 0);
    QVERIFY(log.steps.first().bar_visible);
    QCOMPARE(log.steps.at(238).label, QString("Writing  238  Data Block"));
    QCOMPARE(log.steps.at(238).progress, 99);
    QCOMPARE(log.steps.last().label, QString("Complete writing Data "));
    QCOMPARE(log.steps.last().progress, 99);

    // After the identification: 21 + 239 x 20 = 4801 bytes of frames, then the end-of-write byte.
    LINK_WAIT(fx->radio->end_write_count() == 1, 2000);
    // Takes the bytes the radio received from the identification onwards, so the enter-programming
    // frame is not counted.
    const Bytes sent = Ident_Onwards(*fx->radio);
    QCOMPARE(int(sent.size()), 4801 + 1);
    // The acknowledge 0x06 comes first. Each block then gets a 20-byte frame: 0x57, the high and
    // low address bytes, the length 0x10, and the 16 data bytes. That gives 1 + 240 * 20 = 4801
    // bytes, followed by the end byte 0x45.
    Bytes expect = {0x06};
    for (int b = 0; b < 240; ++b) {
        // Block 239 gives an address of 239 / 16 = 0x0E and 3824 % 256 = 0xF0.
        expect.insert(expect.end(), {0x57, std::uint8_t(b / 16), std::uint8_t((b * 16) % 256), 0x10});
        for (int i = 0; i < 16; ++i)
            expect.push_back(std::uint8_t(Radio_Data[b][i]));
    }
    expect.push_back(0x45);
    QCOMPARE(Hex(sent), Hex(expect));
    // The frame for block 17 begins 0x57 0x01 0x10 0x10.
    QCOMPARE(Hex(Bytes(sent.begin() + 21 + 16 * 20, sent.begin() + 21 + 16 * 20 + 4)),
             QByteArray("57 01 10 10"));

    const radiosim::Memory now = fx->radio->memory();
    for (int a = 0; a < 240 * 16; ++a)
        if (now[std::size_t(a)] != Radio_Data[a / 16][a % 16])
            QFAIL(qPrintable(QString("radio address %1 differs from the image").arg(a)));
    // Radio_Data[240] was set to 77 but is not sent, so the radio's bytes from 3840 on must match
    // its old memory.
    for (int a = 240 * 16; a < radiosim::Memory_Size; ++a)
        QCOMPARE(now[std::size_t(a)], old_radio[std::size_t(a)]);

    // No message; the dialog closes half a second after completion.
    QVERIFY(fx->prompts.texts().isEmpty());
    // Still open right after completion; it must then go away within 1.5 seconds.
    QVERIFY(!d.isNull());
    LINK_WAIT(d.isNull(), 1500);
    QCOMPARE(Write_Open, False_Flag);
}

void Test_Comm_Write::failed_check_sends_nothing_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("message");
    QTest::newRow("frequency mode") << 0
        << "Receiving or transmitting frequency that frequency Mode out of frequency limitation range ";
    QTest::newRow("channel 12") << 12
        << "Channel 12 that Receiving or transmitting frequency  out of frequency limitation range ";
}

void Test_Comm_Write::failed_check_sends_nothing()
{
    QFETCH(int, channel);
    QFETCH(QString, message);
    // Channel 12 starts in band, so in the frequency-mode row only channel 0 is out of range. In
    // the other row channel 12 is overwritten with 471.
    Put_Channel(12, "446.00000");
    // 471 MHz lies outside the default band 400..470.
    QString text = QStringLiteral("471.00000");
    Put_Freq(text, channel, Ch_Rx);

    QPointer<QWidget> d = Open_Write();
    Click("Command_Write");
    QCOMPARE(fx->prompts.texts(), QStringList({message}));
    QCOMPARE(fx->prompts.titles(), QStringList({"Operate prompt"}));
    QVERIFY(Control<QLabel>(d, "Label_tr_count")->text().isEmpty());
    // The check fails before the port is opened, so the link is neither open nor busy.
    QVERIFY(!Engine(d)->Port_Open());
    QVERIFY(!Engine(d)->Busy());
    // Waits 100 ms so that any late transmission would have reached the radio before its input is
    // checked.
    QTest::qWait(100);
    QVERIFY(fx->radio->received().empty());
    QCOMPARE(fx->radio->program_closes(), 0);
}

void Test_Comm_Write::every_press_clears_the_vox_bit()
{
    QString text = QStringLiteral("480");
    Put_Freq(text, 3, Ch_Rx);   // keeps the write from starting
    Radio_Data[208][1] = 0xFE;
    Open_Write();
    Click("Command_Write");
    // 0xFE loses bit 4 to become 0xEE, and 0x5A | 0x10 = 0x5A becomes 0x4A. The bit is cleared on
    // each press even though the frequency check then refuses the write, which gives two prompts.
    QCOMPARE(Radio_Data[208][1], Integer(0xEE));
    Radio_Data[208][1] = 0x5A | 0x10;
    Click("Command_Write");
    QCOMPARE(Radio_Data[208][1], Integer(0x4A));
    QCOMPARE(fx->prompts.texts().size(), 2);
}

void Test_Comm_Write::busy_refusals_and_chinese_texts()
{
    // With Lang_Flag at -1, Install_Language switches the shown texts to Chinese.
    Lang_Flag = -1;
    Install_Language();
    QPointer<QWidget> d = Open_Write();
    QCOMPARE(d->windowTitle(), QString("写数据到对讲机"));
    QCOMPARE(Control<QPushButton>(d, "Command_Write")->text(), QString("写入"));
    QCOMPARE(Control<QPushButton>(d, "Command_Cancel")->text(), QString("取消"));
    QCOMPARE(Control<QPushButton>(d, "Command_Help")->text(), QString("帮助"));

    Step_Log log(d);
    auto *label = Control<QLabel>(d, "Label_tr_count");
    Radio_Data[208][1] = 0x10;
    Click("Command_Write");
    QCOMPARE(label->text(), QString("正在与对讲机联络 ！"));
    LINK_WAIT(log.steps.size() >= 5, 3000);

    // Pressed again while the transfer runs: refused, and the image is not prepared again.
    Radio_Data[208][1] = 0x10;
    Click("Command_Write");
    Click("Command_Cancel");
    // Two prompts, one for the second Write press and one for Cancel, both refused while the
    // transfer runs.
    QCOMPARE(fx->prompts.texts(), QStringList({"正在与对讲机进行读写操作 ！", "正在进行读写操作,请勿关窗口 ！,"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示", "操作提示"}));
    QCOMPARE(Radio_Data[208][1], Integer(0x10));
    Radio_Data[208][1] = 0x00;
    QVERIFY(!d.isNull());

    // Cancel did not stop the transfer, so the dialog closes itself after completing.
    LINK_WAIT(d.isNull(), 15000);
    QCOMPARE(log.steps.first().label, QString("正在写入  0  数据块"));
    QCOMPARE(log.steps.at(238).label, QString("正在写入  238  数据块"));
    QCOMPARE(log.steps.last().label, QString("数据写入完毕 ！"));
    QCOMPARE(fx->prompts.texts().size(), 2);
}

void Test_Comm_Write::verify_after_writing_data()
{
    QTest::addColumn<int>("forgotten");   // the address the radio loses as the write ends, -1: none
    QTest::addColumn<QString>("line");    // how the message names it
    QTest::addColumn<int>("bits");        // the bits it loses there
    QTest::newRow("the radio keeps what was written") << -1 << QString() << 0;
    // Block 160 holds the names, and offset 3 * 5 is the one the message reports as channel 4's
    // name: 2560 + 15 = 2575.
    QTest::newRow("the radio forgets a name") << 160 * 16 + 3 * 5 << "Channel 4: name" << 0x5A;
    // 239 * 16 + 15 = 3839 is the last byte of the range written.
    QTest::newRow("the radio forgets the last block written") << 239 * 16 + 15 << "Memory block 239" << 0x5A;
    QTest::newRow("the radio drops a channel from the scan")
        << 4 * 16 + 12 << "Channel 4: Scan Add (file On, radio Off)" << 0x04;
}

void Test_Comm_Write::verify_after_writing()
{
    QFETCH(int, forgotten);
    QFETCH(QString, line);
    QFETCH(int, bits);
    // Shortens the pause between blocks and the dialog's close delay, since timing is not the
    // subject here.
    Link_Times.send = 2;
    Link_Times.write_close = 50;
    Put_Channel(4, "446.00625");
    if (forgotten >= 0) {
        // The radio loses the byte the moment the write ends, so the read-back finds it lost.
        radiosim::Radio *radio = fx->radio.get();
        // Runs when the end-of-write byte arrives. It flips the given bits in a copy of the
        // written memory and stores that copy, so the read-back differs at that one address.
        radio->set_on_end([radio, forgotten, bits](const radiosim::Memory &m) {
            radiosim::Memory lost = m;
            lost[std::size_t(forgotten)] ^= std::uint8_t(bits);
            radio->set_memory(lost);
        });
    }
    QPointer<QWidget> d = Open_Write();
    auto *check = Control<QCheckBox>(d, "Check_Verify");
    QCOMPARE(Shown_Text(check->text()), QString("Verify after writing"));
    // Off unless asked for: the write then behaves as it always did.
    QVERIFY(!check->isChecked());
    check->click();
    Click("Command_Write");
    auto *label = Control<QLabel>(d, "Label_tr_count");
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 15000);
    // The end-of-write byte was sent once, so the verification read came after a complete write.
    QCOMPARE(fx->radio->end_write_count(), 1);
    if (forgotten < 0) {
        QCOMPARE(fx->prompts.texts(), QStringList{"Verified: the radio holds what was written."});
        LINK_WAIT(d.isNull(), 1500);
        return;
    }
    QCOMPARE(fx->prompts.texts().size(), 1);
    // The differing item appears as a line of its own inside the message.
    QVERIFY2(fx->prompts.texts().first().contains("\n" + line + "\n"), qPrintable(fx->prompts.texts().first()));
    QCOMPARE(label->text(), QString("The radio differs from what was written."));
    // The dialog stays so the user can write again.
    QTest::qWait(300);
    QVERIFY(!d.isNull());
    QVERIFY(Control<QPushButton>(d, "Command_Write")->isEnabled());
}

void Test_Comm_Write::stopped_midway_says_the_radio_is_half_written_data()
{
    QTest::addColumn<bool>("closed");   // the user closes the window; else the cable is pulled
    QTest::newRow("cable pulled") << false;
    QTest::newRow("window closed (refused)") << true;
}

void Test_Comm_Write::stopped_midway_says_the_radio_is_half_written()
{
    QFETCH(bool, closed);
    Link_Times.send = 2;
    // Default faults for the window-closed row. The cable-pulled row unplugs the radio at block
    // 100.
    radiosim::Faults f;
    if (!closed)
        f.unplug_at_block = 100;
    fx->radio->set_faults(f);
    QPointer<QWidget> d = Open_Write();
    auto *label = Control<QLabel>(d, "Label_tr_count");
    Click("Command_Write");
    const QString half = "The radio now holds part of the new programming (100 of 240 blocks written). "
                         "Write again before using it.";
    if (closed) {
        // Closing right after block 99 was acknowledged is refused, as Cancel is: the write goes on
        // to its end byte and nothing is half-written.
        connect(Engine(d), &Link_Engine::Next_Step, d, [&d] {
            if (Engine(d)->Block_No() == 101)
                d->close();
        });
        LINK_WAIT(d.isNull(), 15000);
        QCOMPARE(fx->prompts.texts(), QStringList{Link_Engine::Busy_Close_Text()});
        QCOMPARE(fx->radio->end_write_count(), 1);
        return;
    }
    // The label's first line is the fault text, and the half-written notice follows after a
    // newline.
    LINK_WAIT(label->text().startsWith(Link_Engine::Fault_Text()), 15000);
    QCOMPARE(label->text(), Link_Engine::Fault_Text() + "\n" + half);
    // The texts the dialog always showed are there as before.
    QCOMPARE(fx->prompts.texts(), QStringList{Link_Engine::Lost_Text()});
}

QTEST_MAIN(Test_Comm_Write)
#include "test_comm_write.moc"

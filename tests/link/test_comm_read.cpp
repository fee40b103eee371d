// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the radio through the read dialog, against the simulated radio on a pseudo-terminal.
#include "ui/channels/frm_chann.h"
#include "core/models.h"
#include "formats/backup.h"
#include "formats/chann_file.h"
#include "ui/link/Form_Comm_Read.h"
#include "shown_text.h"

#include <QTableWidget>
#include "link_fixture.h"

using namespace link_test;

class Test_Comm_Read : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void full_read();
    void surplus_reply_bytes();
    void busy_refusals();
    void closing_mid_transfer_keeps_image();
    void chinese_texts();
    void read_replaces_what_editors_show();
    void backup_holds_what_the_radio_sent();

private:
    QWidget *Open_Read();
    void Click(const char *name);

    std::unique_ptr<Radio_Fixture> fx;
    QWidget *dialog = nullptr;
};

void Test_Comm_Read::init()
{
    fx = std::make_unique<Radio_Fixture>();
}

void Test_Comm_Read::cleanup()
{
    fx.reset();
}

QWidget *Test_Comm_Read::Open_Read()
{
    dialog = Form_Comm_Read::Open();
    return dialog;
}

void Test_Comm_Read::Click(const char *name)
{
    QTest::mouseClick(Control<QPushButton>(dialog, name), Qt::LeftButton);
}

void Test_Comm_Read::full_read()
{
    const radiosim::Memory mem = Pattern_Memory(1);
    fx->radio->set_memory(mem);
    Radio_Data[254][3] = 0x11;   // beyond the read: must stay
    Radio_Data[5][16] = 0x22;    // beyond the data bytes of a block: must stay

    QPointer<QWidget> d = Open_Read();
    QCOMPARE(Read_Open, True_Flag);
    QCOMPARE(d->windowTitle(), QString("Read Data From Radio"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_read")->text()), QString("Read"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Cancel")->text()), QString("Cancel"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Help")->text()), QString("Help"));
    auto *label = Control<QLabel>(d, "Label_tr_count");
    QVERIFY(label->text().isEmpty());

    Step_Log log(d);
    Click("Command_read");
    QCOMPARE(label->text(), QString("Connecting with transceiver. "));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);

    LINK_WAIT(fx->prompts.texts().size() == 1, 15000);
    QCOMPARE(fx->prompts.texts().first(), QString("Complete reading the data from transceiver."));
    QCOMPARE(fx->prompts.titles().first(), QString("Operate Prompt"));

    QCOMPARE(log.steps.size(), 254);
    QCOMPARE(log.steps.first().label, QString("Reading 2 Data Block"));
    QCOMPARE(log.steps.first().progress, 0);
    QVERIFY(log.steps.first().bar_visible);
    QCOMPARE(log.steps.at(252).label, QString("Reading 254 Data Block"));
    QCOMPARE(log.steps.at(252).progress, 99);
    QCOMPARE(log.steps.last().label, QString("Read Data in gear. "));
    QCOMPARE(log.steps.last().progress, 100);

    for (int a = 0; a < 4064; ++a)
        if (Radio_Data[a / 16][a % 16] != mem[std::size_t(a)])
            QFAIL(qPrintable(QString("address %1 differs").arg(a)));
    QCOMPARE(Radio_Data[254][3], Integer(0x11));
    QCOMPARE(Radio_Data[255][0], Integer(0xFF));
    QCOMPARE(Radio_Data[5][16], Integer(0x22));

    // The program's side after the identification: acknowledge and request for block 0, then an
    // acknowledge and a request for each further block, and the acknowledge of the last reply.
    Bytes expect = {0x06, 0x52, 0x00, 0x00, 0x10};
    for (int b = 1; b < 254; ++b)
        expect.insert(expect.end(),
                      {0x06, 0x52, std::uint8_t(b / 16), std::uint8_t((b * 16) % 256), 0x10});
    expect.push_back(0x06);
    QTRY_COMPARE(Hex(Ident_Onwards(*fx->radio)), Hex(expect));
    QCOMPARE(fx->radio->ident_count(), 1);

    // The dialog closes itself once the message is dismissed.
    QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), 1000);
    QCOMPARE(Read_Open, False_Flag);
    QVERIFY(fx->prompts.texts().size() == 1);
}

void Test_Comm_Read::surplus_reply_bytes()
{
    // Thirty bytes for every 21-byte reply: the first 21 count, the rest is thrown away.
    const radiosim::Memory mem = Pattern_Memory(2);
    fx->radio->set_memory(mem);
    radiosim::Faults f;
    f.extra_bytes = 9;
    fx->radio->set_faults(f);

    Open_Read();
    Click("Command_read");
    LINK_WAIT(fx->prompts.texts().size() == 1, 15000);
    QCOMPARE(fx->prompts.texts().first(), QString("Complete reading the data from transceiver."));
    for (int a = 0; a < 4064; ++a)
        if (Radio_Data[a / 16][a % 16] != mem[std::size_t(a)])
            QFAIL(qPrintable(QString("address %1 differs").arg(a)));
    QCOMPARE(fx->radio->ident_count(), 1);
}

void Test_Comm_Read::busy_refusals()
{
    fx->radio->set_memory(Pattern_Memory(3));
    QPointer<QWidget> d = Open_Read();
    Link_Engine *link = Engine(d);
    Click("Command_read");
    LINK_WAIT(link->Linked(), 2000);
    QVERIFY(link->Busy());

    Click("Command_read");
    Click("Command_Cancel");
    QCOMPARE(fx->prompts.texts(), QStringList({"Read-write operating with transceiver .",
                                               "Read-write operating，don't close the window. ,"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"Operate prompt", "Operate prompt"}));
    QVERIFY(!d.isNull());
    QVERIFY(d->isVisible());
    // The refusals did not disturb the transfer.
    fx->prompts.clear();
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 15000);
    QCOMPARE(fx->prompts.texts(), QStringList({"Complete reading the data from transceiver."}));
    QTRY_VERIFY(d.isNull());

    // When nothing runs, Cancel closes the dialog and the port.
    fx->prompts.clear();
    d = Open_Read();
    Click("Command_Cancel");
    QTRY_VERIFY(d.isNull());
    QCOMPARE(Read_Open, False_Flag);
    QVERIFY(fx->prompts.texts().isEmpty());
}

void Test_Comm_Read::closing_mid_transfer_keeps_image()
{
    const radiosim::Memory mem = Pattern_Memory(4);
    fx->radio->set_memory(mem);
    Radio_Data[30][7] = 0x5A;
    const radiosim::Memory before = Image_Memory();

    QPointer<QWidget> d = Open_Read();
    Link_Engine *link = Engine(d);
    Click("Command_read");
    LINK_WAIT(link->Block_No() > 100, 5000);
    // The window frame's close waits for the transfer, as Cancel does: the image is untouched so far
    // and the read goes on to its end.
    d->close();
    QVERIFY(!d.isNull() && d->isVisible());
    QCOMPARE(fx->prompts.texts(), QStringList{Link_Engine::Busy_Close_Text()});
    QVERIFY(Image_Memory() == before);
    LINK_WAIT(fx->prompts.texts().size() == 2, 10000);
    QCOMPARE(fx->prompts.texts().last(), QString("Complete reading the data from transceiver."));
    QTRY_VERIFY(d.isNull());
    QCOMPARE(Read_Open, False_Flag);
    QCOMPARE(int(Radio_Data[30][7]), int(mem[30 * 16 + 7]));
}

void Test_Comm_Read::chinese_texts()
{
    Lang_Flag = -1;
    Install_Language();
    fx->radio->set_memory(Pattern_Memory(5));
    QPointer<QWidget> d = Open_Read();
    QCOMPARE(d->windowTitle(), QString("从对讲机读取数据"));
    QCOMPARE(Control<QPushButton>(d, "Command_read")->text(), QString("读取"));
    QCOMPARE(Control<QPushButton>(d, "Command_Cancel")->text(), QString("取消"));
    QCOMPARE(Control<QPushButton>(d, "Command_Help")->text(), QString("帮助"));

    Step_Log log(d);
    Click("Command_read");
    auto *label = Control<QLabel>(d, "Label_tr_count");
    QCOMPARE(label->text(), QString("正在与对讲机联络 ！"));
    Click("Command_read");
    Click("Command_Cancel");
    QCOMPARE(fx->prompts.texts(), QStringList({"正在与对讲机进行读写操作 ！", "正在进行读写操作,请勿关窗口 ！,"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示", "操作提示"}));

    fx->prompts.clear();
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 15000);
    QCOMPARE(fx->prompts.texts(), QStringList({"从对讲机中读取数据完毕 ！"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示"}));
    QCOMPARE(log.steps.first().label, QString("正在读取 2 数据块"));
    QCOMPARE(log.steps.at(252).label, QString("正在读取 254 数据块"));
    QCOMPARE(log.steps.last().label, QString("数据读出正常 ！"));
}

void Test_Comm_Read::read_replaces_what_editors_show()
{
    // the radio holds channel 1 at 146.5 MHz and the VHF range
    radiosim::Memory mem{};
    mem.fill(0xFF);
    const std::uint8_t chann[16] = {0x00, 0x00, 0x65, 0x14, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    std::copy(std::begin(chann), std::end(chann), mem.begin() + 16);
    const std::uint8_t range[4] = {0x60, 0x13, 0x40, 0x17};
    std::copy(std::begin(range), std::end(range), mem.begin() + 153 * 16);
    fx->radio->set_memory(mem);

    // the table shows channel 1 at 445.5, the user looking at that cell
    const std::uint8_t old[16] = {0x00, 0x00, 0x55, 0x44, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 16; ++i)
        Radio_Data[1][i] = old[i];
    QPointer<frm_chann> table = frm_chann::Open();
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    const auto click = [grid](int r, int c) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, c)).center());
    };
    click(1, 1);
    QCOMPARE(grid->item(1, 1)->text(), QString("445.50000"));

    Open_Read();
    Click("Command_read");
    LINK_WAIT(fx->prompts.texts().size() == 1, 15000);

    // one click elsewhere in the table stores nothing of the old image
    table->activateWindow();
    click(2, 0);
    QCOMPARE(Radio_Data[1][2], Integer(0x65));
    QCOMPARE(Radio_Data[1][3], Integer(0x14));
    QCOMPARE(grid->item(1, 1)->text(), QString("146.50000"));
    QCOMPARE(fx->prompts.texts().size(), 1);
    // and the band is the radio's, with the model whose band it is
    QCOMPARE(Band_Low, 136.0);
    QCOMPARE(Band_High, 174.0);
    QCOMPARE(int(Model_Index), 1);
}

void Test_Comm_Read::backup_holds_what_the_radio_sent()
{
    Link_Times.send = 2;
    Link_Times.read_close = 20;
    QDir(Backup_Folder()).removeRecursively();
    // Channel 5's record starts with 0xFF, which reads as "no channel", yet its other bytes are set;
    // its name is set too. The radio may hold such a record, and the backup must keep it.
    radiosim::Memory mem = Pattern_Memory(6);
    mem[5 * 16] = 0xFF;
    for (int i = 1; i < 16; ++i)
        mem[std::size_t(5 * 16 + i)] = std::uint8_t(0x10 + i);
    fx->radio->set_memory(mem);
    const radiosim::Memory before = Image_Memory();

    // With the channel table open, as after start-up.
    QPointer<frm_chann> table = frm_chann::Open();
    QVERIFY(table);
    Open_Read();
    Click("Command_read");
    LINK_WAIT(fx->prompts.texts().size() == 1, 15000);
    QCOMPARE(fx->prompts.texts().first(), QString("Complete reading the data from transceiver."));

    const QStringList backups = QDir(Backup_Folder()).entryList({"*.chann"}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QByteArray saved;
    QCOMPARE(Load_Chann_File(QDir(Backup_Folder()).filePath(backups.first()), saved), QString());
    QCOMPARE(saved.size(), radiosim::Memory_Size);
    // The blocks the read covers are the radio's, byte for byte; the two past it are what the image
    // held before, as in the image itself.
    for (int a = 0; a < radiosim::Memory_Size; ++a) {
        const std::uint8_t expect = a < Read_Blocks * 16 ? mem[std::size_t(a)] : before[std::size_t(a)];
        if (std::uint8_t(saved.at(a)) != expect)
            QFAIL(qPrintable(QString("backup address %1 holds %2, the radio sent %3")
                                 .arg(a).arg(std::uint8_t(saved.at(a))).arg(expect)));
    }
}

QTEST_MAIN(Test_Comm_Read)
#include "test_comm_read.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Time-outs, retries and failures of the link, through the read and write dialogs against a simulated
// radio that misbehaves. The retry pause is shortened; the other intervals are the real ones, except
// where a test whose subject is not the timing shortens them too.
#include "ui/link/Form_Adjust_Txp.h"
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "link/write_transfer.h"
#include "link_fixture.h"

#include <QScrollBar>

using namespace link_test;

class Test_Link_Faults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void silent_radio();
    void identification_refused_data();
    void identification_refused();
    void recovered_read();
    void recovered_write();
    void start_during_pause_is_not_disturbed();
    void radio_unplugged_mid_read();
    void cable_pulled_data();
    void cable_pulled();
    void cable_pulled_while_message_shows();
    void cable_pulled_before_end_of_write();
    void cable_pulled_during_pause_data();
    void cable_pulled_during_pause();
    void short_identification_reply_data();
    void short_identification_reply();
    void no_second_transfer_before_closing_data();
    void no_second_transfer_before_closing();
    void failure_texts_in_chinese();
    void cable_pulled_in_chinese();

private:
    void Click(QWidget *d, const char *name)
    {
        QTest::mouseClick(Control<QPushButton>(d, name), Qt::LeftButton);
    }

    // Plugs a fresh cable in: the simulated radio on a new pseudo-terminal, keeping its memory.
    void Plug_In_Again()
    {
        fx->radio->stop();
        std::string error;
        QVERIFY2(fx->radio->start(&error), error.c_str());
        qputenv("RADIOPROG_COM1", QByteArray::fromStdString(fx->radio->path()));
    }

    std::unique_ptr<Radio_Fixture> fx;
};

namespace {

enum Dialog_Kind { Read_Dialog, Write_Dialog, Power_Dialog };

QWidget *Open_Dialog(int kind)
{
    switch (kind) {
    case Read_Dialog:
        return Form_Comm_Read::Open();
    case Write_Dialog:
        return Form_Comm_Write::Open();
    default:
        return Form_Adjust_Txp::Open();
    }
}

// The read or write dialog has completed its transfer and only waits to close.
bool Dialog_Done(QWidget *d)
{
    if (auto *r = qobject_cast<Form_Comm_Read *>(d))
        return r->Done();
    auto *w = qobject_cast<Form_Comm_Write *>(d);
    if (!w)
        qFatal("not a read or write dialog");
    return w->Done();
}

const char *Start_Button(int kind)
{
    return kind == Read_Dialog ? "Command_read" : "Command_Write";
}

} // namespace

void Test_Link_Faults::init()
{
    fx = std::make_unique<Radio_Fixture>();
    Link_Times.retry = 150;
}

void Test_Link_Faults::cleanup()
{
    fx.reset();
}

void Test_Link_Faults::silent_radio()
{
    radiosim::Faults f;
    f.silent = true;
    fx->radio->set_faults(f);
    fx->radio->set_memory(Pattern_Memory(11));
    const radiosim::Memory before = Image_Memory();

    QPointer<QWidget> d = Form_Comm_Read::Open();
    Link_Engine *link = Engine(d);
    QElapsedTimer clock;
    clock.start();
    Click(d, "Command_read");
    // Four attempts, each ended by the response time-out after the enter-programming frame, with
    // the retry pause between them.
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 8000);
    const qint64 took = clock.elapsed();
    const int attempt = Link_Times.send + Link_Times.response;
    QVERIFY2(took > 4 * attempt + 3 * Link_Times.retry - 50 && took < 4 * attempt + 3 * Link_Times.retry + 600,
             qPrintable(QString::number(took)));
    QCOMPARE(fx->prompts.texts(), QStringList({"Fail connect with transceiver."}));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);
    // (a write cut off part-way adds a line on what the radio now holds)
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text().section(QLatin1Char('\n'), 0, 0), QString("Communication fault."));
    // Each attempt sent the enter-programming frame and nothing else.
    QCOMPARE(int(fx->radio->received().size()), 4 * 8);
    QVERIFY(!link->Busy());
    QVERIFY(!link->Port_Open());
    QVERIFY(!d.isNull());
    QVERIFY(Image_Memory() == before);
    // The message comes once; the link stays idle until Read is pressed again.
    QTest::qWait(400);
    QCOMPARE(fx->prompts.texts().size(), 1);
    QCOMPARE(int(fx->radio->received().size()), 4 * 8);
}

void Test_Link_Faults::identification_refused_data()
{
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::newRow("wrong identifier") << true << 0 << -1;
    QTest::newRow("identifier at index 10") << false << 10 << -1;
    QTest::newRow("only 8 bytes of identification") << false << 0 << 8;
}

void Test_Link_Faults::identification_refused()
{
    QFETCH(bool, wrong);
    QFETCH(int, offset);
    QFETCH(int, length);
    radiosim::Faults f;
    f.wrong_ident = wrong;
    f.ident_offset = offset;
    f.ident_length = length;
    fx->radio->set_faults(f);

    QPointer<QWidget> d = Form_Comm_Read::Open();
    Link_Engine *link = Engine(d);
    QElapsedTimer clock;
    clock.start();
    Click(d, "Command_read");
    // Not accepted: no request follows, and the response time-out ends the attempt.
    LINK_WAIT(link->Retry_Timer()->isActive(), 2000);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= Link_Times.response && took < Link_Times.response + 300, qPrintable(QString::number(took)));
    QVERIFY(!link->Linked());
    QVERIFY(!link->Busy());
    QVERIFY(!link->Port_Open());
    QCOMPARE(Hex(fx->radio->received()), QByteArray("50 52 4f 47 52 41 4d 02"));
    // After the pause the next attempt starts, one retry fewer.
    LINK_WAIT(fx->radio->ident_count() == 2, 1000);
    QCOMPARE(link->Retries_Left(), 2);
    QVERIFY(fx->prompts.texts().isEmpty());
}

void Test_Link_Faults::recovered_read()
{
    // The reply for block 101 stops half-way: time-out, pause, and a new transfer from block 0.
    radiosim::Faults f;
    f.short_block = 101;
    fx->radio->set_faults(f);
    const radiosim::Memory mem = Pattern_Memory(12);
    fx->radio->set_memory(mem);
    const radiosim::Memory before = Image_Memory();

    QPointer<QWidget> d = Form_Comm_Read::Open();
    Link_Engine *link = Engine(d);
    Click(d, "Command_read");
    // The time-out: port closed, not busy, the pause running, the image untouched.
    LINK_WAIT(link->Retry_Timer()->isActive(), 8000);
    QVERIFY(!link->Busy());
    QVERIFY(!link->Port_Open());
    QCOMPARE(link->Retries_Left(), 3);
    QVERIFY(Image_Memory() == before);
    // The retry starts again from the enter-programming frame and block 0.
    LINK_WAIT(link->Linked() && link->Block_No() < 5, 2000);
    QCOMPARE(link->Retries_Left(), 2);
    QVERIFY(Image_Memory() == before);

    LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
    QCOMPARE(fx->prompts.texts(), QStringList({"Complete reading the data from transceiver."}));
    for (int a = 0; a < 4064; ++a)
        if (Radio_Data[a / 16][a % 16] != mem[std::size_t(a)])
            QFAIL(qPrintable(QString("address %1 differs").arg(a)));
    QCOMPARE(fx->radio->ident_count(), 2);
}

void Test_Link_Faults::recovered_write()
{
    // A stray byte in place of the acknowledge of block 50: dropped, and the time-out decides.
    radiosim::Faults f;
    f.stray_block = 50;
    fx->radio->set_faults(f);
    fx->radio->set_memory(Pattern_Memory(13));

    QPointer<QWidget> d = Form_Comm_Write::Open();
    Link_Engine *link = Engine(d);
    Click(d, "Command_Write");
    LINK_WAIT(link->Retry_Timer()->isActive(), 5000);
    QCOMPARE(link->Block_No(), 51);
    LINK_WAIT(link->Linked() && link->Block_No() < 5, 2000);
    QCOMPARE(link->Retries_Left(), 2);
    LINK_WAIT(Control<QLabel>(d, "Label_tr_count")->text() == "Complete writing Data ", 10000);
    LINK_WAIT(fx->radio->end_write_count() == 1, 1000);
    const radiosim::Memory now = fx->radio->memory();
    for (int a = 0; a < 240 * 16; ++a)
        QCOMPARE(int(now[std::size_t(a)]), int(Radio_Data[a / 16][a % 16]));
    QCOMPARE(fx->radio->ident_count(), 2);
    QVERIFY(fx->prompts.texts().isEmpty());
}

void Test_Link_Faults::start_during_pause_is_not_disturbed()
{
    Link_Times.retry = 500;   // time enough to press Read while pausing
    radiosim::Faults f;
    f.silent = true;
    fx->radio->set_faults(f);
    const radiosim::Memory mem = Pattern_Memory(14);
    fx->radio->set_memory(mem);

    QPointer<QWidget> d = Form_Comm_Read::Open();
    Link_Engine *link = Engine(d);
    Click(d, "Command_read");
    LINK_WAIT(link->Retry_Timer()->isActive(), 3000);
    // The pause is part of the transfer: Read is refused with the busy words, and the retry that
    // was due comes as it would have.
    fx->radio->set_faults(radiosim::Faults());
    Click(d, "Command_read");
    QCOMPARE(fx->prompts.texts(), QStringList{Link_Engine::Busy_Start_Text()});
    fx->prompts.clear();
    QVERIFY(link->Retry_Timer()->isActive());
    QCOMPARE(link->Retries_Left(), 3);
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
    QCOMPARE(fx->prompts.texts(), QStringList({"Complete reading the data from transceiver."}));
    // One identification: the retry that was due, the first attempt having gone unanswered. (The
    // window closes itself after a completed read, its link with it.)
    QCOMPARE(fx->radio->ident_count(), 1);
    QCOMPARE(int(Radio_Data[100][5]), int(mem[100 * 16 + 5]));
}

void Test_Link_Faults::radio_unplugged_mid_read()
{
    radiosim::Faults f;
    f.unplug_at_block = 50;
    fx->radio->set_faults(f);
    fx->radio->set_memory(Pattern_Memory(15));
    const radiosim::Memory before = Image_Memory();

    QPointer<QWidget> d = Form_Comm_Read::Open();
    Link_Engine *link = Engine(d);
    Click(d, "Command_read");
    // The vanished device is noticed at once, not after a time-out, a pause and a failed reopening.
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 5000);
    QCOMPARE(fx->prompts.texts(), QStringList({"The radio's cable was disconnected."}));
    QVERIFY(fx->prompts.messages.first().detail.contains(QString::fromStdString(fx->radio->path())));
    QVERIFY(!link->Busy());
    QVERIFY(!link->Port_Open());
    QCOMPARE(link->Retries_Left(), 3);   // a pulled cable is not retried
    QVERIFY(!link->Retry_Timer()->isActive());
    QCOMPARE(fx->radio->ident_count(), 1);
    QVERIFY(Image_Memory() == before);
    QTest::qWait(400);
    QCOMPARE(fx->prompts.texts().size(), 1);
    QVERIFY(!d.isNull());
}

void Test_Link_Faults::cable_pulled_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unplug_block");
    QTest::newRow("read, mid-transfer") << int(Read_Dialog) << 60;
    QTest::newRow("write, mid-transfer") << int(Write_Dialog) << 60;
    QTest::newRow("write, as the last block is stored") << int(Write_Dialog) << 239;
    QTest::newRow("power adjustment, linked and idle") << int(Power_Dialog) << -1;
}

void Test_Link_Faults::cable_pulled()
{
    QFETCH(int, kind);
    QFETCH(int, unplug_block);
    Link_Times.send = 2;   // where the cable is pulled matters, not how fast the blocks came
    radiosim::Faults f;
    f.unplug_at_block = unplug_block;
    fx->radio->set_faults(f);
    const radiosim::Memory radio_before = Pattern_Memory(16);
    fx->radio->set_memory(radio_before);
    for (int b = 0; b < 240; ++b)
        Radio_Data[b][15] = Integer(b);   // differs from the radio's memory

    QPointer<QWidget> d = Open_Dialog(kind);
    Link_Engine *link = Engine(d);
    long errors = 0;
    connect(link->Port(), &QSerialPort::errorOccurred, this, [&errors](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            ++errors;
    });
    if (kind == Power_Dialog) {
        LINK_WAIT(link->Linked() && !link->Busy(), 1000);
        fx->radio->unplug();
    } else {
        Click(d, Start_Button(kind));
    }
    // The image as the transfer starts (pressing Write prepares it).
    const radiosim::Memory image_before = Image_Memory();

    LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
    QCOMPARE(fx->prompts.texts(), QStringList({"The radio's cable was disconnected."}));
    // The system's own reason, and the device it concerns, are in the details.
    const QString detail = fx->prompts.messages.first().detail;
    QVERIFY2(detail.contains(QString::fromStdString(fx->radio->path())), qPrintable(detail));
    QVERIFY2(detail.contains("no longer present"), qPrintable(detail));
    // The port is closed and nothing keeps running: no timer, and no error reported over and over.
    QTest::qWait(300);
    QVERIFY(errors < 10);
    QCOMPARE(fx->prompts.texts().size(), 1);
    if (kind == Power_Dialog) {
        QVERIFY(d.isNull());
        QCOMPARE(Adjust_Open, False_Flag);
        return;
    }
    QVERIFY(!d.isNull());
    QVERIFY(!link->Port_Open());
    QVERIFY(!link->Busy());
    QVERIFY(!link->Send_Timer()->isActive());
    QVERIFY(!link->Response_Timer()->isActive());
    QVERIFY(!link->Retry_Timer()->isActive());
    // Nothing is lost: a failed read leaves the image alone, and a failed write is no success.
    QVERIFY(Image_Memory() == image_before);
    // (a write cut off part-way adds a line on what the radio now holds)
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text().section(QLatin1Char('\n'), 0, 0), QString("Communication fault."));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);
    QVERIFY(!Dialog_Done(d));
    QTest::qWait(Link_Times.write_close + 100);   // the write dialog's close delay would have run out
    QVERIFY(!d.isNull());

    // With the cable back, the same dialog starts again and completes.
    fx->radio->set_faults(radiosim::Faults());
    Plug_In_Again();
    QVERIFY(Control<QPushButton>(d, Start_Button(kind))->isEnabled());
    fx->prompts.clear();
    Click(d, Start_Button(kind));
    if (kind == Read_Dialog) {
        LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
        QCOMPARE(fx->prompts.texts(), QStringList({"Complete reading the data from transceiver."}));
        QCOMPARE(int(Radio_Data[100][15]), int(radio_before[100 * 16 + 15]));
    } else {
        LINK_WAIT(fx->radio->end_write_count() == 1, 10000);
        QCOMPARE(fx->radio->byte_at(100 * 16 + 15), 100);
        QVERIFY(fx->prompts.texts().isEmpty());
    }
}

void Test_Link_Faults::cable_pulled_while_message_shows()
{
    // A real message box runs its own event loop until the user dismisses it; the power dialog's
    // watchdog keeps ticking meanwhile and must not add a second message of its own.
    QStringList shown;
    const Prompt_Handler recorder = Set_Prompt_Handler([&shown](const Prompt_Message &m) {
        shown.append(m.text);
        Wait_For([] { return false; }, 1200);
    });
    QPointer<QWidget> d = Open_Dialog(Power_Dialog);
    Link_Engine *link = Engine(d);
    LINK_WAIT(link->Linked() && !link->Busy(), 1000);
    fx->radio->unplug();
    LINK_WAIT(d.isNull(), 5000);
    Set_Prompt_Handler(recorder);
    QCOMPARE(shown, QStringList({"The radio's cable was disconnected."}));
}

void Test_Link_Faults::cable_pulled_before_end_of_write()
{
    // The radio has acknowledged the last block, and the cable comes out before the program sends the
    // end-of-write byte. A radio left in programming mode has not been written: no completion.
    Link_Times.send = 2;
    Link_Times.write_close = 50;
    radiosim::Memory old_radio = Pattern_Memory(19);
    old_radio[239 * 16 + 15] = 0x00;
    fx->radio->set_memory(old_radio);
    Radio_Data[239][15] = 0x39;   // the last block's new byte
    QPointer<QWidget> d = Open_Dialog(Write_Dialog);
    Link_Engine *link = Engine(d);
    auto *transfer = d->findChild<Write_Transfer *>();
    QVERIFY(transfer);
    QSignalSpy completed(transfer, &Write_Transfer::Completed);
    QSignalSpy failed(transfer, &Write_Transfer::Failed);
    QSignalSpy stored(Image_Notifier(), &Image_Signals::imageStored);

    // The moment to hit lies between the acknowledge coming in and the program's answer to it. Once
    // the frame of block 239 has left (this runs right after the send timer's own handler), the
    // acknowledge is taken into the port's buffer with the port kept quiet, the cable is pulled, and
    // only then does the port announce the byte, as it would had the program been slow to get to it.
    QByteArray taken;
    bool pulled = false;
    connect(link->Send_Timer(), &QTimer::timeout, this, [&] {
        if (pulled || !link->Tx_Done() || link->Block_No() != link->Block_End())
            return;
        pulled = true;
        {
            const QSignalBlocker quiet(link->Port());
            link->Port()->waitForReadyRead(5000);
            taken = link->Port()->peek(link->Port()->bytesAvailable());
        }
        fx->radio->unplug();
        emit link->Port()->readyRead();
    });
    Click(d, "Command_Write");

    LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
    QVERIFY(pulled);
    QCOMPARE(taken.toHex(' '), QByteArray("06"));
    QCOMPARE(fx->prompts.texts(), QStringList({"The radio's cable was disconnected."}));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(int(failed.first().first().value<Link_Failure>()), int(Link_Failure::Midway));
    QCOMPARE(completed.count(), 0);
    // Every block reached the radio; the end byte did not.
    QCOMPARE(fx->radio->byte_at(239 * 16 + 15), 0x39);
    QCOMPARE(fx->radio->end_write_count(), 0);
    // The dialog shows a failed write and stays; the image is not taken as what the radio holds.
    // (a write cut off part-way adds a line on what the radio now holds)
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text().section(QLatin1Char('\n'), 0, 0), QString("Communication fault."));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);
    QVERIFY(Control<QPushButton>(d, "Command_Write")->isEnabled());
    QVERIFY(!Dialog_Done(d));
    QVERIFY(!link->Dialog_Timer()->isActive());
    QCOMPARE(stored.count(), 0);
    QVERIFY(!link->Port_Open());
    QVERIFY(!link->Busy());
    QVERIFY(!d.isNull());
}

void Test_Link_Faults::cable_pulled_during_pause_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("read") << int(Read_Dialog);
    QTest::newRow("write") << int(Write_Dialog);
}

void Test_Link_Faults::cable_pulled_during_pause()
{
    QFETCH(int, kind);
    Link_Times.retry = 500;   // time enough to pull the cable while pausing
    radiosim::Faults f;
    f.drop_block = 30;
    fx->radio->set_faults(f);
    fx->radio->set_memory(Pattern_Memory(17));

    QPointer<QWidget> d = Open_Dialog(kind);
    Link_Engine *link = Engine(d);
    Click(d, Start_Button(kind));
    const radiosim::Memory before = Image_Memory();
    LINK_WAIT(link->Retry_Timer()->isActive(), 5000);
    fx->radio->unplug();
    QVERIFY(link->Retry_Timer()->isActive());   // pulled while pausing, with the port closed
    // The retry cannot open the port: its message, and the dialog shows that the transfer failed.
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 3000);
    QCOMPARE(fx->prompts.texts(),
             QStringList({"Communication port is error, please setting right communication port . ！"}));
    // (a write cut off part-way adds a line on what the radio now holds)
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text().section(QLatin1Char('\n'), 0, 0), QString("Communication fault."));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);
    QVERIFY(Control<QPushButton>(d, Start_Button(kind))->isEnabled());
    QVERIFY(!link->Busy());
    QVERIFY(!link->Port_Open());
    QVERIFY(Image_Memory() == before);
}

void Test_Link_Faults::short_identification_reply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offset");
    for (int offset = 0; offset <= 4; ++offset) {
        QTest::addRow("read, identifier at %d of 9 bytes", offset) << int(Read_Dialog) << offset;
        QTest::addRow("write, identifier at %d of 9 bytes", offset) << int(Write_Dialog) << offset;
    }
}

void Test_Link_Faults::short_identification_reply()
{
    // Read and write need only the identifier: a 9-byte reply that holds it whole is enough.
    QFETCH(int, kind);
    QFETCH(int, offset);
    radiosim::Faults f;
    f.ident_offset = offset;
    f.ident_length = 9;
    fx->radio->set_faults(f);
    const radiosim::Memory mem = Pattern_Memory(18);
    fx->radio->set_memory(mem);

    QPointer<QWidget> d = Open_Dialog(kind);
    Link_Engine *link = Engine(d);
    Click(d, Start_Button(kind));
    LINK_WAIT(link->Linked(), 1000);
    if (kind == Read_Dialog) {
        LINK_WAIT(!fx->prompts.texts().isEmpty(), 10000);
        QCOMPARE(fx->prompts.texts(), QStringList({"Complete reading the data from transceiver."}));
        QCOMPARE(int(Radio_Data[7][3]), int(mem[7 * 16 + 3]));
    } else {
        LINK_WAIT(fx->radio->end_write_count() == 1, 10000);
        QVERIFY(fx->prompts.texts().isEmpty());
    }
    QCOMPARE(fx->radio->ident_count(), 1);
}

void Test_Link_Faults::no_second_transfer_before_closing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("read") << int(Read_Dialog);
    QTest::newRow("write") << int(Write_Dialog);
}

void Test_Link_Faults::no_second_transfer_before_closing()
{
    QFETCH(int, kind);
    Link_Times.read_close = 500;   // time enough to press the button again
    QPointer<QWidget> d = Open_Dialog(kind);
    Link_Engine *link = Engine(d);
    auto *start = Control<QPushButton>(d, Start_Button(kind));
    Click(d, Start_Button(kind));
    LINK_WAIT(Dialog_Done(d), 10000);
    const int sent = int(fx->radio->received().size());
    // Pressed again between completion and closing: nothing starts.
    QVERIFY(!start->isEnabled());
    Click(d, Start_Button(kind));
    start->click();
    QVERIFY(!link->Busy());
    LINK_WAIT(d.isNull(), 2000);
    QTest::qWait(100);
    QCOMPARE(int(fx->radio->received().size()), sent);
    QCOMPARE(fx->radio->ident_count(), 1);
    if (kind == Write_Dialog)
        QCOMPARE(fx->radio->end_write_count(), 1);
}

void Test_Link_Faults::failure_texts_in_chinese()
{
    Lang_Flag = -1;
    Install_Language();
    radiosim::Faults f;
    f.silent = true;
    fx->radio->set_faults(f);
    QPointer<QWidget> d = Form_Comm_Write::Open();
    Click(d, "Command_Write");
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 8000);
    QCOMPARE(fx->prompts.texts(), QStringList({"与对讲机联络失败 ！"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示"}));
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text(), QString("与对讲机通讯故障 ！"));
    QCOMPARE(Control<QProgressBar>(d, "ProgressBar1")->value(), 0);
}

void Test_Link_Faults::cable_pulled_in_chinese()
{
    Lang_Flag = -1;
    Install_Language();
    radiosim::Faults f;
    f.unplug_at_block = 5;
    fx->radio->set_faults(f);
    QPointer<QWidget> d = Form_Comm_Read::Open();
    Click(d, "Command_read");
    LINK_WAIT(!fx->prompts.texts().isEmpty(), 5000);
    QCOMPARE(fx->prompts.texts(), QStringList({"对讲机的写频线已断开。"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示"}));
    QVERIFY(fx->prompts.messages.first().detail.contains("该设备已不存在"));
    QCOMPARE(Control<QLabel>(d, "Label_tr_count")->text(), QString("与对讲机通讯故障 ！"));
}

QTEST_MAIN(Test_Link_Faults)
#include "test_link_faults.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The read, write and power transfers on their own, without any window, against the simulated
// radio on a pseudo-terminal: what the command line and the dialogs both stand on.
#include "core/checks.h"
#include "core/image_compare.h"
#include "link/power_transfer.h"
#include "link/read_transfer.h"
#include "link/write_transfer.h"
#include "link_fixture.h"

#include <QSignalSpy>

using namespace link_test;

class Test_Transfers : public QObject
{
    Q_OBJECT

private slots:
    void init() { fx = std::make_unique<Radio_Fixture>(); }
    void cleanup() { fx.reset(); }

    void read_leaves_the_image_alone();
    void write_sends_the_image_it_was_given();
    void verify_names_what_differs_data();
    void verify_names_what_differs();
    void power_shows_and_sets();
    void failure_kinds_data();
    void failure_kinds();
    void radio_notes_each_frame();

private:
    std::unique_ptr<Radio_Fixture> fx;
};

void Test_Transfers::read_leaves_the_image_alone()
{
    const radiosim::Memory m = Pattern_Memory(3);
    fx->radio->set_memory(m);
    const QByteArray before = Image_Snapshot();

    Read_Transfer t;
    t.Set_Device(QString::fromStdString(fx->radio->path()));
    QSignalSpy done(&t, &Read_Transfer::Completed);
    QSignalSpy blocks(&t, &Link_Transfer::Blocks);
    QVERIFY(t.Start());
    LINK_WAIT(done.size() == 1, 15000);

    const QByteArray read = t.Memory();
    QCOMPARE(read.size(), Read_Blocks * Block_Bytes);
    QCOMPARE(read, QByteArray(reinterpret_cast<const char *>(m.data()), read.size()));
    // The caller decides what becomes of what was read; the image is as it was.
    QCOMPARE(Image_Snapshot(), before);
    QCOMPARE(blocks.first(), QVariantList({1, Read_Blocks}));
    QCOMPARE(blocks.last(), QVariantList({Read_Blocks, Read_Blocks}));
    QVERIFY(!t.Engine()->Port_Open());
}

void Test_Transfers::write_sends_the_image_it_was_given()
{
    QVERIFY(Prepare_Write());
    QByteArray image = Image_Snapshot();
    image[7 * 16 + 3] = char(0x44);   // not in Radio_Data: the transfer sends what it was handed

    Write_Transfer t;
    t.Set_Device(QString::fromStdString(fx->radio->path()));
    QSignalSpy done(&t, &Write_Transfer::Completed);
    QVERIFY(t.Start(image));
    // The image changing during the write changes nothing of what goes out.
    Radio_Data[9][0] = 0x12;
    LINK_WAIT(done.size() == 1, 15000);

    const radiosim::Memory m = fx->radio->memory();
    for (int a = 0; a < Write_Blocks * Block_Bytes; ++a)
        QCOMPARE(int(m[std::size_t(a)]), int(quint8(image.at(a))));
    LINK_WAIT(fx->radio->end_write_count() == 1, 1000);
    QVERIFY(!t.Engine()->Port_Open());
}

void Test_Transfers::verify_names_what_differs_data()
{
    QTest::addColumn<QList<int>>("altered");   // radio addresses changed behind the write's back
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the radio keeps it") << QList<int>{} << QStringList{};
    QTest::newRow("a channel and a name")
        << QList<int>{5 * 16 + 8, 160 * 16 + 4 * 5 + 1}
        << QStringList{"Channel 5: decode tone, name"};
}

void Test_Transfers::verify_names_what_differs()
{
    QFETCH(QList<int>, altered);
    QFETCH(QStringList, expected);
    QVERIFY(Prepare_Write());
    Write_Transfer t;
    t.Set_Device(QString::fromStdString(fx->radio->path()));
    t.Set_Verify(true);
    // Between the write and the read-back the radio "forgets" some bytes, as a faulty one would.
    connect(&t, &Write_Transfer::Completed, this, [&] {
        radiosim::Memory m = fx->radio->memory();
        for (int a : altered)
            m[std::size_t(a)] ^= 0x21;
        fx->radio->set_memory(m);
    });
    QSignalSpy verified(&t, &Write_Transfer::Verified);
    QVERIFY(t.Start(Image_Snapshot()));
    QVERIFY(t.Busy());
    LINK_WAIT(verified.size() == 1, 30000);
    QCOMPARE(verified.first().first().toStringList(), expected);
    QVERIFY(!t.Busy());
    QCOMPARE(fx->radio->end_write_count(), 1);
}

void Test_Transfers::power_shows_and_sets()
{
    radiosim::Memory m = fx->radio->memory();
    m[0xF00] = 10;
    m[0xF01] = 20;
    m[0xF02] = 30;
    fx->radio->set_memory(m);

    Power_Transfer t;
    t.Set_Device(QString::fromStdString(fx->radio->path()));
    QSignalSpy up(&t, &Power_Transfer::Linked_Up);
    QSignalSpy acks(&t, &Power_Transfer::Acknowledged);
    QVERIFY(t.Start());
    LINK_WAIT(acks.size() == 1, 2000);
    QCOMPARE(up.first(), QVariantList({10, 20, 30}));
    QCOMPARE(Radio_Data[Power_Block][1], Integer(20));

    Radio_Data[Power_Block][1] = 99;
    Radio_Data[Power_Block][3] = 1;
    t.Send();
    LINK_WAIT(acks.size() == 2, 2000);
    QCOMPARE(fx->radio->byte_at(0xF01), 99);
    t.End();
    QVERIFY(!t.Engine()->Port_Open());
    LINK_WAIT(fx->radio->end_adjust_count() == 1, 1000);
}

void Test_Transfers::failure_kinds_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("no such device") << 0 << int(Link_Failure::Port);
    QTest::newRow("silent radio") << 1 << int(Link_Failure::No_Answer);
    QTest::newRow("stops answering midway") << 2 << int(Link_Failure::Midway);
}

void Test_Transfers::failure_kinds()
{
    QFETCH(int, fault);
    QFETCH(int, expected);
    Link_Times.retry = 100;   // the pause between attempts is not what is tested here
    radiosim::Faults f;
    if (fault == 1)
        f.silent = true;
    if (fault == 2) {
        f.drop_block = 20;
        f.drop_times = -1;
    }
    fx->radio->set_faults(f);

    Read_Transfer t;
    t.Set_Device(fault == 0 ? QStringLiteral("/dev/no-such-radio")
                            : QString::fromStdString(fx->radio->path()));
    QSignalSpy failed(&t, &Link_Transfer::Failed);
    QSignalSpy done(&t, &Read_Transfer::Completed);
    t.Start();
    LINK_WAIT(failed.size() == 1, 20000);
    QCOMPARE(int(failed.first().first().value<Link_Failure>()), expected);
    QCOMPARE(done.size(), 0);
    QVERIFY(!t.Engine()->Port_Open());
    // The message went where messages go; it named what failed.
    QCOMPARE(fx->prompts.texts().size(), 1);
}


// The link benchmark splits each block's time between the program and the radio from these notes.
void Test_Transfers::radio_notes_each_frame()
{
    fx->radio->set_record_times(true);
    QVERIFY(Prepare_Write());
    Write_Transfer t;
    t.Set_Device(QString::fromStdString(fx->radio->path()));
    QSignalSpy done(&t, &Write_Transfer::Completed);
    QVERIFY(t.Start(Image_Snapshot()));
    LINK_WAIT(done.size() == 1, 15000);
    LINK_WAIT(fx->radio->end_write_count() == 1, 1000);

    const std::vector<radiosim::Frame_Time> times = fx->radio->frame_times();
    QCOMPARE(int(times.size()), 1 + Write_Blocks + 1);
    QCOMPARE(times.front().kind, 'P');
    QCOMPARE(times.back().kind, 'E');
    QCOMPARE(times.back().answered, std::int64_t(0));   // the end byte is not answered
    for (int b = 0; b <= Write_Blocks; ++b) {
        const radiosim::Frame_Time &f = times[std::size_t(b)];
        if (b > 0) {
            QCOMPARE(f.kind, 'W');
            QCOMPARE(f.address, (b - 1) * 16);
            // No frame leaves before the send interval after the answer to the one before.
            QVERIFY(f.arrived - times[std::size_t(b - 1)].answered >= std::int64_t(Link_Times.send) * 1000000);
        }
        QVERIFY(f.answer_due >= f.arrived);
        QVERIFY(f.answered >= f.answer_due);
    }
}

QTEST_MAIN(Test_Transfers)
#include "test_transfers.moc"

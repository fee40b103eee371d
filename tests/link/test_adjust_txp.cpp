// SPDX-License-Identifier: GPL-3.0-or-later
// Live power adjustment through the power dialog, against the simulated radio on a pseudo-terminal.
#include "ui/link/Form_Adjust_Txp.h"
#include "ui/link/Form_Comm_Read.h"
#include "link_fixture.h"
#include "shown_text.h"
#include "ui/edit_guards.h"
#include "ui/image_history.h"

#include <QScrollBar>

using namespace link_test;

class Test_Adjust_Txp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void adjust_and_close();
    void identification_data();
    void identification();
    void ack_behind_a_stray_byte();
    void fast_drag_keeps_the_link();
    void missing_ack_closes_with_message();
    void port_that_cannot_open();
    void slider_without_link_sends_nothing();
    void sliders_show_the_radio_data();
    void sliders_show_the_radio();
    void read_while_open_names_the_window();
    void chinese_texts();

private:
    void Radio_Power(int low, int mid, int high);

    std::unique_ptr<Radio_Fixture> fx;
};

void Test_Adjust_Txp::init()
{
    fx = std::make_unique<Radio_Fixture>();
}

void Test_Adjust_Txp::cleanup()
{
    fx.reset();
}

void Test_Adjust_Txp::Radio_Power(int low, int mid, int high)
{
    radiosim::Memory m = Pattern_Memory(9);
    m[0xF00] = std::uint8_t(low);
    m[0xF01] = std::uint8_t(mid);
    m[0xF02] = std::uint8_t(high);
    fx->radio->set_memory(m);
}

static Bytes Power_Frame()
{
    Bytes f = {0x06, 0x67, 0x0F, 0x00, 0x10};
    for (int i = 0; i < 16; ++i)
        f.push_back(std::uint8_t(Radio_Data[240][i]));
    return f;
}

void Test_Adjust_Txp::adjust_and_close()
{
    Radio_Power(10, 20, 30);
    for (int i = 4; i < 16; ++i)
        Radio_Data[240][i] = Integer(i);   // sent along unchanged

    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    QCOMPARE(Adjust_Open, True_Flag);
    QCOMPARE(d->windowTitle(), QString("Power Adjust"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Close")->text()), QString("Close"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_Help")->text()), QString("Help"));
    QCOMPARE(Shown_Text(Control<QLabel>(d, "Label_Low")->text()), QString("Low Power"));
    QCOMPARE(Shown_Text(Control<QLabel>(d, "Label_Mid")->text()), QString("Mid Power"));
    QCOMPARE(Shown_Text(Control<QLabel>(d, "Label_High")->text()), QString("High Power"));
    auto *low = Control<QScrollBar>(d, "HScroll_L");
    auto *mid = Control<QScrollBar>(d, "HScroll_M");
    auto *high = Control<QScrollBar>(d, "HScroll_H");
    QCOMPARE(low->maximum(), 255);
    QCOMPARE(mid->minimum(), 0);
    Link_Engine *link = d->Link();

    LINK_WAIT(d && link->Linked() && !link->Busy(), 5000);
    QCOMPARE(low->value(), 10);
    QCOMPARE(mid->value(), 20);
    QCOMPARE(high->value(), 30);
    QCOMPARE(Control<QLabel>(d, "Label_L")->text(), QString("10"));
    QCOMPARE(Control<QLabel>(d, "Label_M")->text(), QString("20"));
    QCOMPARE(Control<QLabel>(d, "Label_H")->text(), QString("30"));
    QCOMPARE(Radio_Data[240][0], Integer(10));
    QCOMPARE(Radio_Data[240][1], Integer(20));
    QCOMPARE(Radio_Data[240][2], Integer(30));
    QCOMPARE(Radio_Data[240][3], Integer(2));   // the last slider that moved
    // The radio's own values go back in the first power frame.
    Bytes first = Power_Frame();
    QCOMPARE(Hex(Ident_Onwards(*fx->radio)), Hex(first));
    QCOMPARE(first[5], std::uint8_t(10));
    QCOMPARE(first[6], std::uint8_t(20));
    QCOMPARE(first[7], std::uint8_t(30));

    // The user moves the middle slider to 128: one power frame with byte 1 = 128 and byte 3 = 1.
    mid->setSliderPosition(128);
    QCOMPARE(Control<QLabel>(d, "Label_M")->text(), QString("128"));
    QCOMPARE(Radio_Data[240][1], Integer(128));
    QCOMPARE(Radio_Data[240][3], Integer(1));
    QCOMPARE(Pending_Step_Name(), QString("power adjust"));   // what Undo would take back now
    const Bytes second = Power_Frame();
    LINK_WAIT(fx->radio->byte_at(0xF01) == 128, 5000);
    Bytes expect = first;
    expect.insert(expect.end(), second.begin(), second.end());
    QCOMPARE(Hex(Ident_Onwards(*fx->radio)), Hex(expect));
    QCOMPARE(Hex(Bytes(second.begin(), second.begin() + 5)), QByteArray("06 67 0f 00 10"));
    QCOMPARE(second[5 + 1], std::uint8_t(128));
    QCOMPARE(second[5 + 3], std::uint8_t(1));
    LINK_WAIT(!link->Busy(), 5000);

    // A key on the low slider is a movement too.
    low->setFocus();
    QTest::keyClick(low, Qt::Key_Right);
    QCOMPARE(Radio_Data[240][0], Integer(11));
    QCOMPARE(Radio_Data[240][3], Integer(0));
    LINK_WAIT(fx->radio->byte_at(0xF00) == 11, 5000);
    LINK_WAIT(!link->Busy(), 5000);

    // Close ends the adjustment: 0x62 is the last byte before the port closes.
    QTest::mouseClick(Control<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(Adjust_Open, False_Flag);
    LINK_WAIT(fx->radio->end_adjust_count() == 1, 5000);
    const Bytes all = fx->radio->received();
    QCOMPARE(int(all.back()), 0x62);
    LINK_WAIT(fx->radio->program_closes() == 1, 5000);
    QVERIFY(fx->prompts.texts().isEmpty());
    QCOMPARE(Radio_Data[240][1], Integer(128));   // the image keeps what the sliders set
}

void Test_Adjust_Txp::identification_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("linked");
    QTest::newRow("identifier at byte 0") << 0 << -1 << false << 0 << true;
    QTest::newRow("identifier at byte 3") << 3 << -1 << false << 0 << true;
    QTest::newRow("identifier at byte 9") << 9 << -1 << false << 0 << true;
    QTest::newRow("identifier at byte 1 of 9 bytes") << 1 << 9 << false << 0 << true;
    // The identifier is there, but not the power values this dialog starts from.
    QTest::newRow("identifier at byte 2 of 9 bytes") << 2 << 9 << false << 0 << false;
    QTest::newRow("identifier at byte 10") << 10 << -1 << false << 0 << false;
    QTest::newRow("only 8 bytes") << 0 << 8 << false << 0 << false;
    QTest::newRow("wrong identifier") << 0 << -1 << true << 0 << false;
    QTest::newRow("answer after 700 ms") << 0 << -1 << false << 700 << false;
}

void Test_Adjust_Txp::identification()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(bool, wrong);
    QFETCH(int, delay);
    QFETCH(bool, linked);
    Radio_Power(40, 50, 60);
    radiosim::Faults f;
    f.ident_offset = offset;
    f.ident_length = length;
    f.wrong_ident = wrong;
    f.delay_ms = delay;
    fx->radio->set_faults(f);

    QElapsedTimer clock;
    clock.start();
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    auto *low = Control<QScrollBar>(d, "HScroll_L");
    auto *high = Control<QScrollBar>(d, "HScroll_H");
    if (linked) {
        LINK_WAIT(d && d->Link()->Linked(), 5000);
        // The power values are the three bytes that follow the identifier in this reply.
        QCOMPARE(low->value(), 40);
        QCOMPARE(high->value(), 60);
        LINK_WAIT(d && !d->Link()->Busy(), 5000);
        QTest::qWait(3 * Link_Times.watchdog);   // the watchdog leaves a live link alone
        QVERIFY(!d.isNull());
        QVERIFY(fx->prompts.texts().isEmpty());
    } else {
        // No identification within the watchdog's first tick: the dialog says so and closes.
        LINK_WAIT(d.isNull(), 5000);
        QVERIFY2(clock.elapsed() < 900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(Adjust_Open, False_Flag);
        QCOMPARE(Radio_Data[240][0], Integer(50));   // the image's own values
        QCOMPARE(fx->prompts.texts(), QStringList({"Fail connect with transceiver."}));
    }
}

void Test_Adjust_Txp::ack_behind_a_stray_byte()
{
    Radio_Power(1, 2, 3);
    radiosim::Faults f;
    f.stray_before_ack = true;
    fx->radio->set_faults(f);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    LINK_WAIT(d && d->Link()->Linked() && !d->Link()->Busy(), 5000);
    Control<QScrollBar>(d, "HScroll_H")->setSliderPosition(200);
    LINK_WAIT(fx->radio->byte_at(0xF02) == 200, 5000);
    LINK_WAIT(d && !d->Link()->Response_Timer()->isActive(), 5000);
    QTest::qWait(Link_Times.response + 100);   // no response time-out followed
    QVERIFY(!d.isNull());
    QVERIFY(d->Link()->Port_Open());
}

void Test_Adjust_Txp::fast_drag_keeps_the_link()
{
    Radio_Power(100, 100, 100);
    radiosim::Faults f;
    f.delay_ms = 20;   // each acknowledge comes 20 ms after its frame
    fx->radio->set_faults(f);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    Link_Engine *link = d->Link();
    LINK_WAIT(d && link->Linked() && !link->Busy(), 5000);
    auto *mid = Control<QScrollBar>(d, "HScroll_M");

    mid->setSliderPosition(101);
    LINK_WAIT(link->Tx_Done() && link->Response_Timer()->isActive(), 5000);
    // The drag goes on faster than a frame leaves, so the acknowledge of the frame that has left
    // arrives while a newer one waits. Kept up for longer than the response time-out.
    int v = 101;
    QTimer drag;
    drag.setTimerType(Qt::PreciseTimer);
    connect(&drag, &QTimer::timeout, this, [&] {
        if (d)
            mid->setSliderPosition(102 + (++v % 100));
    });
    drag.start(2);
    Wait_For([&] { return d.isNull(); }, 1500);
    drag.stop();
    QVERIFY(!d.isNull());
    QVERIFY(link->Port_Open());
    QVERIFY(fx->prompts.texts().isEmpty());
    // The latest value reaches the radio once the drag stops, and the link rests.
    const int last = mid->value();
    LINK_WAIT(fx->radio->byte_at(0xF01) == last, 5000);
    LINK_WAIT(!link->Busy() && !link->Send_Timer()->isActive() && !link->Response_Timer()->isActive(), 5000);
    QTest::qWait(Link_Times.response + 100);   // no response time-out followed
    QVERIFY(!d.isNull());
    QVERIFY(fx->prompts.texts().isEmpty());
}

void Test_Adjust_Txp::missing_ack_closes_with_message()
{
    Radio_Power(1, 2, 3);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    LINK_WAIT(d && d->Link()->Linked() && !d->Link()->Busy(), 5000);
    radiosim::Faults f;
    f.drop_block = 240;
    f.drop_times = -1;
    fx->radio->set_faults(f);
    QElapsedTimer clock;
    clock.start();
    Control<QScrollBar>(d, "HScroll_L")->setSliderPosition(99);
    // The port closes the response time-out after the frame; the watchdog closes the dialog at its
    // next tick, saying why.
    LINK_WAIT(d.isNull(), 2500);
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= Link_Times.response && took < Link_Times.response + Link_Times.watchdog + 200,
             qPrintable(QString::number(took)));
    QCOMPARE(fx->prompts.texts(), QStringList({"Fail connect with transceiver."}));
    QCOMPARE(Radio_Data[240][0], Integer(99));
}

void Test_Adjust_Txp::port_that_cannot_open()
{
    Port_No = 2;
    qputenv("RADIOPROG_COM2", "/dev/radioprog-no-such-port");
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    qunsetenv("RADIOPROG_COM2");
    QCOMPARE(fx->prompts.texts(),
             QStringList({"Communication port is error, please setting right communication port . ！"}));
    QVERIFY(fx->prompts.messages.first().detail.contains("/dev/radioprog-no-such-port"));
    QCOMPARE(Port_Error, Integer(-1));
    LINK_WAIT(d.isNull(), 5000);
    QCOMPARE(Adjust_Open, False_Flag);
    QCOMPARE(fx->prompts.texts().size(), 1);   // told once, by the port message
}

void Test_Adjust_Txp::slider_without_link_sends_nothing()
{
    radiosim::Faults f;
    f.silent = true;
    fx->radio->set_faults(f);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    Control<QScrollBar>(d, "HScroll_M")->setSliderPosition(77);
    QCOMPARE(Radio_Data[240][1], Integer(77));
    QCOMPARE(Radio_Data[240][3], Integer(1));
    QCOMPARE(Control<QLabel>(d, "Label_M")->text(), QString("77"));
    LINK_WAIT(d.isNull(), 5000);
    // Only the enter-programming frame and, as the watchdog closed the open port, the end byte
    // (which may still be on its way to the radio when the dialog has gone).
    LINK_WAIT(fx->radio->received().size() >= 9, 5000);
    const Bytes all = fx->radio->received();
    QCOMPARE(Hex(all), QByteArray("50 52 4f 47 52 41 4d 02 62"));
}

void Test_Adjust_Txp::sliders_show_the_radio_data()
{
    QTest::addColumn<QString>("change");       // how the image's levels change while the window is open
    QTest::addColumn<QList<int>>("image");     // the image's levels after it
    QTest::newRow("undo") << "undo" << QList<int>{50, 100, 200};
    QTest::newRow("file opened, undone, redone") << "redo" << QList<int>{7, 8, 9};
    QTest::newRow("file opened") << "open" << QList<int>{7, 8, 9};
}

// The window is a view of the radio: the image's levels changing under it move no slider and send
// nothing, the window says that they differ, and the next movement changes only the level moved.
void Test_Adjust_Txp::sliders_show_the_radio()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, image);
    Image_History history;   // the image holds 50, 100, 200
    Radio_Power(10, 20, 30);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    Link_Engine *link = d->Link();
    LINK_WAIT(d && link->Linked() && !link->Busy(), 5000);
    QScrollBar *slider[3] = {Control<QScrollBar>(d, "HScroll_L"), Control<QScrollBar>(d, "HScroll_M"),
                             Control<QScrollBar>(d, "HScroll_H")};
    QLabel *label[3] = {Control<QLabel>(d, "Label_L"), Control<QLabel>(d, "Label_M"), Control<QLabel>(d, "Label_H")};
    auto *differs = Control<QLabel>(d, "Label_Differs");
    slider[2]->setSliderPosition(200);
    // The radio has the level and its acknowledge is in: the window holds it as the radio's.
    LINK_WAIT(fx->radio->byte_at(0xF02) == 200 && link->Acks_Due() == 0 && !link->Send_Timer()->isActive(), 5000);
    QVERIFY(differs->isHidden());
    const QList<int> radio = {10, 20, 200};

    if (change == "undo") {
        history.Undo();   // the session so far is one step: back to the image's own levels
    } else {
        Image_Data levels = Current_Image();
        for (int k = 0; k < 3; ++k)
            levels[std::size_t(Power_Block * Block_Bytes + k)] = quint8(image[k]);
        Replace_Image(levels, "open file levels.chann");
        if (change == "redo") {
            history.Undo();
            history.Redo();
        }
    }
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(slider[k]->value(), radio[k]);
        QCOMPARE(label[k]->text(), QString::number(radio[k]));
        QCOMPARE(int(Radio_Data[Power_Block][k]), image[k]);
        QCOMPARE(int(fx->radio->byte_at(0xF00 + k)), radio[k]);
    }
    QVERIFY(!differs->isHidden());
    QVERIFY2(differs->text().contains(QString("Low %1, Mid %2, High %3").arg(image[0]).arg(image[1]).arg(image[2])),
             qPrintable(differs->text()));
    QVERIFY(!link->Busy() && !link->Send_Timer()->isActive());   // nothing on its way
    const std::size_t sent = Ident_Onwards(*fx->radio).size();

    // The user moves the low slider: one frame with exactly what the sliders show; the radio's mid
    // and high levels stay, and the image takes only the low level.
    slider[0]->setSliderPosition(radio[0] + 1);
    LINK_WAIT(fx->radio->byte_at(0xF00) == radio[0] + 1 && !link->Busy(), 5000);
    const Bytes after = Ident_Onwards(*fx->radio);
    QCOMPARE(after.size(), sent + 21);
    const Bytes frame(after.end() - 21, after.end());
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(int(frame[std::size_t(5 + k)]), slider[k]->value());
        QCOMPARE(int(fx->radio->byte_at(0xF00 + k)), k == 0 ? radio[0] + 1 : radio[k]);
    }
    QCOMPARE(int(frame[5 + 3]), 0);
    QCOMPARE(int(Radio_Data[Power_Block][0]), radio[0] + 1);
    QCOMPARE(int(Radio_Data[Power_Block][1]), image[1]);
    QCOMPARE(int(Radio_Data[Power_Block][2]), image[2]);
    QVERIFY(fx->prompts.texts().isEmpty());
}

// Power Adjust holds the port while it is open: a Read started meanwhile is refused naming the window,
// not blamed on another program, and the radio hears nothing of it.
void Test_Adjust_Txp::read_while_open_names_the_window()
{
    Radio_Power(10, 20, 30);
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    Link_Engine *link = d->Link();
    LINK_WAIT(d && link->Linked() && !link->Busy(), 5000);
    const std::size_t heard = fx->radio->received().size();
    const Image_Data before = Current_Image();

    QPointer<Form_Comm_Read> r = Form_Comm_Read::Open();
    QTest::mouseClick(Control<QPushButton>(r, "Command_read"), Qt::LeftButton);
    QCOMPARE(fx->prompts.texts().size(), 1);
    QVERIFY2(fx->prompts.texts().first().contains("\"Power Adjust\""), qPrintable(fx->prompts.texts().first()));
    QVERIFY(!fx->prompts.texts().first().contains("another program"));
    QCOMPARE(fx->radio->received().size(), heard);
    QVERIFY(Current_Image() == before);
    QVERIFY(!d.isNull() && link->Linked());
}

void Test_Adjust_Txp::chinese_texts()
{
    Lang_Flag = -1;
    Install_Language();
    QPointer<Form_Adjust_Txp> d = Form_Adjust_Txp::Open();
    QCOMPARE(d->windowTitle(), QString("发射功率调整"));
    QCOMPARE(Control<QPushButton>(d, "Command_Close")->text(), QString("关闭"));
    QCOMPARE(Control<QPushButton>(d, "Command_Help")->text(), QString("帮助"));
    QCOMPARE(Control<QLabel>(d, "Label_Low")->text(), QString("低功率"));
    QCOMPARE(Control<QLabel>(d, "Label_Mid")->text(), QString("中功率"));
    QCOMPARE(Control<QLabel>(d, "Label_High")->text(), QString("高功率"));
}

QTEST_MAIN(Test_Adjust_Txp)
#include "test_adjust_txp.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The low-latency request made when a port opens: refused by a pseudo-terminal, which must change
// nothing about opening it or talking over it.
#include "link/link_engine.h"
#include "link/low_latency.h"
#include "link_fixture.h"

using namespace link_test;

class Test_Low_Latency : public QObject
{
    Q_OBJECT

private slots:
    void init() { fx = std::make_unique<Radio_Fixture>(); }
    void cleanup() { fx.reset(); }

    void refused_without_harm();
    void engine_opens_a_pseudo_terminal();

private:
    std::unique_ptr<Radio_Fixture> fx;
};

void Test_Low_Latency::refused_without_harm()
{
    QVERIFY(!Request_Low_Latency(-1));
    QSerialPort port;
    port.setPortName(QString::fromStdString(fx->radio->path()));
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    // A pseudo-terminal has no serial driver settings to change.
    QVERIFY(!Request_Low_Latency(port.handle()));
    QVERIFY(port.isOpen());
    QCOMPARE(port.error(), QSerialPort::NoError);
    // The port still carries bytes both ways: the radio identifies itself.
    port.write("PROGRAM\x02", 8);
    QVERIFY(port.waitForBytesWritten(1000));
    QByteArray got;
    QVERIFY(Wait_For(
        [&] {
            got += port.readAll();
            return got.contains("ZR333");
        },
        1000));
}

void Test_Low_Latency::engine_opens_a_pseudo_terminal()
{
    Link_Engine link;
    int first_steps = 0;
    connect(&link, &Link_Engine::First_Step, this, [&first_steps] { ++first_steps; });
    link.Start_Link(false, 254);
    QCOMPARE(Port_Error, Integer(0));
    QVERIFY(link.Port_Open());
    LINK_WAIT(first_steps == 1, 1000);
    QVERIFY(fx->prompts.texts().isEmpty());
}

QTEST_MAIN(Test_Low_Latency)
#include "test_low_latency.moc"

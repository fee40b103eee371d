// SPDX-License-Identifier: GPL-3.0-or-later
// radioprog-cli write --repeat as a dealer runs it on a fleet: one radio after another on a port that
// may vanish and come back, radios that fail, several ports at once.
#include "cli_run.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <unistd.h>

using namespace cli_test;
using namespace link_test;

class Test_Cli_Repeat : public Cli_Test
{
    Q_OBJECT

private slots:
    void init() { Start(); }
    void cleanup() { Stop(); }

    void repeat_writes_one_radio_after_another();
    void repeat_follows_a_port_that_comes_back_data();
    void repeat_follows_a_port_that_comes_back();
    void repeat_goes_on_after_a_failed_radio();
    void repeat_on_several_ports();
    void radio_that_failed_its_read_back_is_not_written_again();
    void radio_of_another_kind_is_said_once();
    void batch_of_only_a_refused_radio_sums_up();

private:
    // fleet.chann in the test's folder: the programmed memory every radio of the batch gets.
    bool Write_Fleet_File()
    {
        QFile f(Path("fleet.chann"));
        return f.open(QIODevice::WriteOnly) && f.write(File_Of(Programmed_Memory())) > 0;
    }
};

void Test_Cli_Repeat::repeat_writes_one_radio_after_another()
{
    QVERIFY(Write_Fleet_File());

    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("written (1)"), 15000);
    // The first radio stays on the cable for several looks: it is not written again.
    const int idents = fx->radio->ident_count();
    LINK_WAIT(fx->radio->ident_count() >= idents + 3, 10000);
    QCOMPARE(fx->radio->end_write_count(), 1);
    // It is taken off (silent) until the program has polled once and heard nothing, and the next one
    // is connected.
    radiosim::Faults gone;
    gone.silent = true;
    fx->radio->set_faults(gone);
    const std::size_t heard = fx->radio->received().size();
    LINK_WAIT(fx->radio->received().size() >= heard + 8, 10000);
    fx->radio->set_memory(Pattern_Memory(9));
    fx->radio->set_faults(radiosim::Faults());
    LINK_WAIT((out += p->readAllStandardOutput()).contains("written (2)"), 15000);
    QCOMPARE(fx->radio->byte_at(1 * 16), int(Programmed_Memory()[16]));

    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(out.contains("COM1: 2 radio(s) written"), out.constData());
}

void Test_Cli_Repeat::repeat_follows_a_port_that_comes_back_data()
{
    QTest::addColumn<int>("gap_ms");   // how long no device is there between two radios
    QTest::addColumn<bool>("backup");  // with the backup, the read before the write waits for the radio
    QTest::newRow("unplugged, then the next radio") << 4 * Look_Ms << true;
    QTest::newRow("swapped between two looks") << 0 << true;
    QTest::newRow("unplugged, then the next radio, no backup") << 4 * Look_Ms << false;
}

// The port is a device name that vanishes with its radio and comes back with the next (a USB cable
// unplugged and plugged in, or the next radio's adapter taking the same name).
void Test_Cli_Repeat::repeat_follows_a_port_that_comes_back()
{
    QFETCH(int, gap_ms);
    QFETCH(bool, backup);
    QVERIFY(Write_Fleet_File());
    const QString port = Path("ttyRADIO");
    QVERIFY(QFile::link(QString::fromStdString(fx->radio->path()), port));
    env.insert(QStringLiteral("RADIOPROG_COM1"), port);

    QStringList args{"write", Path("fleet.chann"), "--repeat", "-q"};
    if (!backup)
        args << QStringLiteral("--no-backup");
    std::unique_ptr<QProcess> p(Spawn(args));
    QByteArray out;
    const bool first = link_test::Wait_For([&] { return (out += p->readAllStandardOutput()).contains("written (1)"); }, 20000);
    QVERIFY2(first, (out + p->readAllStandardError()).constData());
    std::vector<std::unique_ptr<radiosim::Radio>> next;
    radiosim::Radio *current = fx->radio.get();
    for (int n = 2; n <= 3; ++n) {
        current->unplug();
        QVERIFY(QFile::remove(port));
        QTest::qWait(gap_ms);
        next.push_back(std::make_unique<radiosim::Radio>());
        current = next.back().get();
        QVERIFY(current->start());
        current->set_memory(Pattern_Memory(n));
        QVERIFY(QFile::link(QString::fromStdString(current->path()), port));
        const bool written = link_test::Wait_For(
            [&] { return (out += p->readAllStandardOutput()).contains(QStringLiteral("written (%1)").arg(n).toUtf8()); },
            20000);
        QVERIFY2(written, (out + p->readAllStandardError()).constData());
        QCOMPARE(current->byte_at(1 * 16), int(Programmed_Memory()[16]));
        LINK_WAIT(current->end_write_count() == 1, 1000);
    }
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(out.contains("COM1: 3 radio(s) written, 0 verified, 0 failed"), out.constData());
}

// A radio that fails is one line of the batch, not its end; the first radio may take its time; a
// written radio on the cable is let out of programming mode and left alone.
void Test_Cli_Repeat::repeat_goes_on_after_a_failed_radio()
{
    QVERIFY(Write_Fleet_File());
    radiosim::Radio *radio = fx->radio.get();
    radiosim::Faults off;
    off.silent = true;
    radio->set_faults(off);

    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--verify", "-q"}));
    QByteArray out;
    QByteArray err;
    // No radio for several looks (longer than a write's own retries would wait): still waiting.
    const auto program_frames = [radio] {
        const Bytes all = radio->received();
        int n = 0;
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i] == 'P' && all[i + 1] == 'R')
                ++n;
        return n;
    };
    LINK_WAIT(program_frames() >= 6, 20000);
    QCOMPARE(p->state(), QProcess::Running);

    // Radio 1 loses a byte as its write ends: the read-back finds it.
    radio->set_on_end([radio](const radiosim::Memory &m) {
        radiosim::Memory lost = m;
        lost[239 * 16 + 15] ^= 0x5A;
        radio->set_memory(lost);
        radio->set_on_end(nullptr);
    });
    radio->set_faults(radiosim::Faults());
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: radio 1 failed: "), 20000);
    QVERIFY2(out.contains("COM1: differs: Memory block 239\n"
                          "COM1: radio 1 failed: the radio differs from the file after writing\n"),
             out.constData());
    QVERIFY(p->state() == QProcess::Running);

    // Radio 1 off the cable, radio 2 on: written and verified.
    radio->set_faults(off);
    const std::size_t heard = radio->received().size();
    LINK_WAIT(radio->received().size() >= heard + 8, 10000);
    radio->set_memory(Pattern_Memory(4));
    radio->set_faults(radiosim::Faults());
    LINK_WAIT((out += p->readAllStandardOutput()).contains("written and verified (2)"), 20000);
    const int ends = radio->end_write_count();
    // It stays on the cable a while: looked at, but never left in programming mode nor written again.
    const int idents = radio->ident_count();
    LINK_WAIT(radio->ident_count() >= idents + 2, 10000);
    LINK_WAIT(!radio->programming(), 1000);
    QCOMPARE(radio->end_write_count(), ends);

    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    // The worst of the batch: radio 1's differences.
    QCOMPARE(p->exitCode(), 6);
    QVERIFY2(out.contains("COM1: 1 radio(s) written, 1 verified, 1 failed\n"), out.constData());
    QVERIFY(!radio->programming());
}

// Each port runs its own batch: its own radios, its own tally.
void Test_Cli_Repeat::repeat_on_several_ports()
{
    QVERIFY(Write_Fleet_File());
    radiosim::Radio second;
    QVERIFY(second.start());
    second.set_memory(Pattern_Memory(5));
    env.insert(QStringLiteral("RADIOPROG_COM2"), QString::fromStdString(second.path()));

    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--port", "COM1", "--port", "COM2", "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: written (1)") && out.contains("COM2: written (1)"), 30000);
    QCOMPARE(second.byte_at(1 * 16), int(Programmed_Memory()[16]));
    // COM2's cable is pulled: that port's radio has left, not COM1's, which stays on its cable and
    // is looked at again and again without being written a second time.
    second.unplug();
    const int idents = fx->radio->ident_count();
    LINK_WAIT(fx->radio->ident_count() >= idents + 4, 15000);
    QCOMPARE(fx->radio->end_write_count(), 1);
    QVERIFY2(!(out += p->readAllStandardOutput()).contains("COM1: written (2)"), out.constData());
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(out.contains("COM1: 1 radio(s) written, 0 verified, 0 failed\n"), out.constData());
    QVERIFY2(out.contains("COM2: 1 radio(s) written, 0 verified, 0 failed\n"), out.constData());
    second.stop();
}

// A radio whose read-back failed is a failed radio; while it stays on the cable it is the same radio,
// not the next one, and is not written again.
void Test_Cli_Repeat::radio_that_failed_its_read_back_is_not_written_again()
{
    QVERIFY(Write_Fleet_File());
    radiosim::Radio *radio = fx->radio.get();
    // As its write ends, the radio stops answering block 5 for longer than the read-back retries.
    radio->set_on_end([radio](const radiosim::Memory &) {
        radiosim::Faults f;
        f.drop_block = 5;
        f.drop_times = 100;
        radio->set_faults(f);
        radio->set_on_end(nullptr);
    });
    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--verify", "--no-backup", "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: radio 1 failed: "), 30000);
    QVERIFY2(out.contains("COM1: radio 1 failed: the radio was written, but reading it back failed\n"), out.constData());
    radio->set_faults(radiosim::Faults());
    const int idents = radio->ident_count();
    LINK_WAIT(radio->ident_count() >= idents + 4, 15000);
    QCOMPARE(radio->end_write_count(), 1);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QVERIFY2(!out.contains("radio 2"), out.constData());
    QVERIFY2(out.contains("COM1: 0 radio(s) written, 0 verified, 1 failed\n"), out.constData());
}

// Something on the cable that is not a supported radio is said once, in the output, the log and the
// summary, however often the batch looks at it; the supported radio after it is written.
void Test_Cli_Repeat::radio_of_another_kind_is_said_once()
{
    QVERIFY(Write_Fleet_File());
    radiosim::Radio *radio = fx->radio.get();
    radiosim::Faults other;
    other.wrong_ident = true;
    radio->set_faults(other);
    const QString log = Path("day.log");

    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--no-backup", "--log", log, "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: a radio was refused: "), 20000);
    const int idents = radio->ident_count();
    LINK_WAIT(radio->ident_count() >= idents + 4, 15000);
    out += p->readAllStandardOutput();
    QCOMPARE(out.count("a radio was refused"), 1);
    QVERIFY2(out.contains("COM1: a radio was refused: this is not a supported radio: it answered \""), out.constData());
    QCOMPARE(radio->end_write_count(), 0);

    radio->set_faults(radiosim::Faults());
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: written (1)"), 20000);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 3);
    // Written and failed differ from verified: each count is its own.
    QVERIFY2(out.contains("COM1: 1 radio(s) written, 0 verified, 1 failed\n"), out.constData());
    QVERIFY2(QRegularExpression("\nCOM1 +- +failed +- +- +-\n").match(QString::fromUtf8(out)).hasMatch(), out.constData());
    QFile l(log);
    QVERIFY(l.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(l.readAll());
    QCOMPARE(logged.count("failed: this is not a supported radio"), 1);
}

// Stopped before any supported radio came: the refused one is still the batch's tally, in one row.
void Test_Cli_Repeat::batch_of_only_a_refused_radio_sums_up()
{
    QVERIFY(Write_Fleet_File());
    radiosim::Faults other;
    other.wrong_ident = true;
    fx->radio->set_faults(other);
    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--no-backup", "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: a radio was refused: "), 20000);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 3);
    QVERIFY2(out.contains("COM1: 0 radio(s) written, 0 verified, 1 failed\n"), out.constData());
    QCOMPARE(QString::fromUtf8(out).count(QRegularExpression("\nCOM1 +")), 1);
}

QTEST_MAIN(Test_Cli_Repeat)
#include "test_cli_repeat.moc"

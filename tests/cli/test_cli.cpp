// SPDX-License-Identifier: GPL-3.0-or-later
// radioprog-cli run as a user runs it, against simulated radios on real pseudo-terminals: what it
// prints, what it leaves on disk and its exit codes.
#include "cli_run.h"

#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace cli_test;
using namespace link_test;

// Each private slot is a QtTest test function, and every `_data` slot feeds rows to the slot of
// the same name without the suffix. Each case runs the program through Run or Spawn and then
// checks its exit code, its standard output and error, the files left under Path, and what the
// simulated radio in fx received or now holds.
class Test_Cli : public Cli_Test
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before every data row of it, so each case
    // starts from Start's fixture and not from the radio memory the previous case left.
    void init();
    // QtTest calls cleanup after every test function and row, so Stop runs even when a QCOMPARE
    // has already failed that case.
    void cleanup();

    void usage_data();
    void usage();
    void ports_listing();
    void read_write_verify();
    void last_written_block_is_verified();
    void refusals_data();
    void refusals();
    void silent_radio();
    void power_sends_only_what_it_was_asked_data();
    void power_sends_only_what_it_was_asked();
    void several_radios_at_once();
    void interrupted_read_leaves_no_file();
    void command_help_data();
    void command_help();
    void failures_say_which_data();
    void failures_say_which();
    void interrupted_write_says_the_radio_is_half_written();
    void busy_port();
    void progress_names_each_pass_data();
    void progress_names_each_pass();
    void read_that_cannot_be_saved_data();
    void read_that_cannot_be_saved();
};

void Test_Cli::init()
{
    Start();
}

void Test_Cli::cleanup()
{
    Stop();
}

void Test_Cli::usage_data()
{
    // Each row gives the arguments, the expected exit code, and one piece that must appear in each
    // stream; the full output is never matched here.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");   // a piece of standard output
    QTest::addColumn<QString>("err");   // a piece of standard error
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Exit codes: 0 done; 1 usage" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "radioprog-cli 1.2" << "";
    // With no arguments at all the program must exit with the usage code 1, not 0, and must say so
    // on standard error only.
    QTest::newRow("nothing to do") << QStringList{} << 1 << "" << "Say what to do";
    QTest::newRow("unknown command") << QStringList{"frob"} << 1 << "" << "Unknown command \"frob\"";
    QTest::newRow("unknown option") << QStringList{"read", "--frob"} << 1 << "" << "'frob'";
    QTest::newRow("read without output") << QStringList{"read"} << 1 << "" << "read needs -o";
    // --verify is a valid option, but only for other commands, so this row checks that the program
    // rejects it by command and does not merely treat it as unknown.
    QTest::newRow("option of another command")
        << QStringList{"read", "-o", "x.chann", "--verify"} << 1 << "" << "--verify does not apply to read";
    QTest::newRow("write without file") << QStringList{"write"} << 1 << "" << "write needs a channel file";
    QTest::newRow("power out of range") << QStringList{"power", "--mid", "300"} << 1 << ""
                                        << "--mid takes a number from 0 to 255";
    QTest::newRow("power from a file without a level")
        << QStringList{"power", "--base", "f.chann"} << 1 << "" << "power takes --base only with --low, --mid or --high";
    QTest::newRow("verify on two ports")
        << QStringList{"verify", "f.chann", "--port", "COM1", "--port", "COM2"} << 1 << ""
        << "verify works on one port at a time";
    QTest::newRow("bad language") << QStringList{"ports", "--lang", "fr"} << 1 << "" << "--lang takes en or zh";
    // An error in Chinese still keeps the same exit code 1; only the message text changes with
    // --lang.
    QTest::newRow("Chinese") << QStringList{"frob", "--lang", "zh"} << 1 << "" << "未知命令";
}

void Test_Cli::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Run blocks until the program exits and returns its exit code and both streams as text.
    const Result r = Run(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.out.contains(out), qPrintable(r.out));
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // A script reads results from standard output: nothing else goes there.
    if (code != 0)
        QCOMPARE(r.out, QString());
}

void Test_Cli::ports_listing()
{
    // The COM3 mapping points at a device that need not exist; the listing must still show the
    // mapping exactly as it was set.
    env.insert(QStringLiteral("RADIOPROG_COM3"), QStringLiteral("/dev/ttyFAKE7"));
    const Result r = Run({"ports"});
    QCOMPARE(r.code, 0);
    // COM1 is expected to be listed as the simulated radio's pseudo-terminal path, after two
    // spaces.
    QVERIFY2(r.out.contains(QStringLiteral("COM1  ") + QString::fromStdString(fx->radio->path())),
             qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("COM3  /dev/ttyFAKE7")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("Serial devices present:")));
}

void Test_Cli::read_write_verify()
{
    // Channel 7's record has no receive frequency (0xFF) while its other bytes are set: the file and
    // the backup keep it as the radio sent it.
    radiosim::Memory odd = fx->radio->memory();
    // This writes bytes 4 to 15 of block 7. For example, i = 4 puts 0x24 at index 7 * 16 + 4 =
    // 116, and i = 15 puts 0x2F at index 127.
    for (int i = 4; i < 16; ++i)
        odd[std::size_t(7 * 16 + i)] = std::uint8_t(0x20 + i);
    fx->radio->set_memory(odd);
    // The memory is taken again after set_memory, so the later comparisons use what the radio
    // reports holding rather than the local copy.
    const radiosim::Memory original = fx->radio->memory();
    const QString file = Path("radio.chann");

    // With --quiet the read prints only its one result line to standard output and nothing at all
    // to standard error.
    Result r = Run({"read", "-o", file, "--quiet"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("COM1: read into %1\n").arg(file));
    QCOMPARE(r.err, QString());
    QByteArray image;
    QCOMPARE(Load_Chann_File(file, image), QString());
    // Only the first Read_Blocks * 16 bytes of the loaded image are compared with the radio's
    // memory.
    QCOMPARE(image.left(Read_Blocks * 16),
             QByteArray(reinterpret_cast<const char *>(original.data()), Read_Blocks * 16));
    // ... and the same image was kept as a backup.
    const QStringList backups = QDir(Path("data/radioprog/backups")).entryList({"*.chann"});
    // Exactly one backup file must appear, although the command asked only for -o.
    QCOMPARE(backups.size(), 1);
    QByteArray backup;
    QCOMPARE(Load_Chann_File(Path("data/radioprog/backups/") + backups.first(), backup), QString());
    QCOMPARE(backup, image);

    // The user changes the name of channel 2 in the file and writes it back, verifying.
    radiosim::Memory edited = original;
    // Index 160 * 16 + 5 = 2565 is a byte in the names area. Changing it alone must reach the
    // radio and nothing else.
    edited[160 * 16 + 5] = 0x20;
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(File_Of(edited));
    }
    // Writing with --verify must report both the write and the read-back in a single line.
    r = Run({"write", file, "--verify", "--quiet"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("COM1: written and verified\n"));
    QCOMPARE(fx->radio->byte_at(160 * 16 + 5), 0x20);

    // -q is the short form of --quiet, and it gives the same single-line output.
    r = Run({"verify", file, "-q"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("COM1: the radio holds %1\n").arg(file));

    // The radio no longer holds it: the differences in words, exit code 6.
    radiosim::Memory drifted = fx->radio->memory();
    // Three separate changes are made: a byte in channel 3's record, the name byte at 2565, and a
    // byte of the option block. The output must give one line for each, ordered by channel and
    // then by the option block, not by byte offset, since offset 58 is listed after offset 2565.
    drifted[3 * 16 + 10] ^= 0x01;
    drifted[160 * 16 + 5] = 0x21;
    drifted[Option_Block * 16 + 2] ^= 0x01;
    fx->radio->set_memory(drifted);
    r = Run({"verify", file, "-q"});
    // Exit code 6 means that the radio differs from the file; the verify itself still ran to its
    // end.
    QCOMPARE(r.code, 6);
    // Channel 3's encode bytes hold no tone either side shows: named by the field they belong to.
    QCOMPARE(r.out, QStringLiteral("COM1: differs: Channel 2: Name (file U, radio V)\n"
                                   "COM1: differs: Channel 3: encode tone\n"
                                   "COM1: differs: Optional features: Back Light (file Key, radio Off)\n"));
}

void Test_Cli::last_written_block_is_verified()
{
    // As the write ends, the radio loses a byte of block 239, the last block a write covers; nothing
    // else differs. The read-back after the write finds it, and so does a later verify.
    const QString file = Path("radio.chann");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(File_Of(Programmed_Memory()));
    }
    radiosim::Radio *radio = fx->radio.get();
    // The callback runs once the write ends. It flips byte 239 * 16 + 15 = 3839 by XOR with 0x5A,
    // so the radio holds a different value from the file in the very last block the write covered.
    radio->set_on_end([radio](const radiosim::Memory &m) {
        radiosim::Memory lost = m;
        lost[239 * 16 + 15] ^= 0x5A;
        radio->set_memory(lost);
    });
    Result r = Run({"write", file, "--verify", "-q"});
    // The read-back that --verify performs must catch the lost byte even though the write itself
    // completed.
    QCOMPARE(r.code, 6);
    QCOMPARE(r.out, QStringLiteral("COM1: differs: Memory block 239\n"));
    // The write ended exactly once, so the mismatch is only reported and the write is not sent
    // again.
    QCOMPARE(fx->radio->end_write_count(), 1);

    r = Run({"verify", file, "-q"});
    QCOMPARE(r.code, 6);
    QCOMPARE(r.out, QStringLiteral("COM1: differs: Memory block 239\n"));
}

void Test_Cli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    // An empty QByteArray means that f.chann is not created. The "file missing" row relies on
    // this.
    QTest::addColumn<QByteArray>("file");   // written to f.chann first when not empty
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    const QByteArray good = File_Of(Programmed_Memory());
    radiosim::Memory out_of_band = Programmed_Memory();
    // Byte 3 of block 4 is set to an out-of-band value so that the file's own check refuses it
    // before any port is touched.
    out_of_band[4 * 16 + 3] = 0x15;   // channel 4 at 15x MHz on a 400-470 MHz radio
    QTest::newRow("no such device") << QStringList{"read", "-o", "r.chann", "--port", "/dev/no-such-tty"}
                                    << QByteArray() << 2 << "/dev/no-such-tty";
    QTest::newRow("COM number with nothing on it")
        << QStringList{"read", "-o", "r.chann", "--port", "COM8"} << QByteArray() << 2
        << "COM8 is not attached to any serial device";
    // Every port number past 8 is refused. The message must also list the existing mapping, with
    // COM1 on its path.
    QTest::newRow("COM number past 8")
        << QStringList{"read", "-o", "r.chann", "--port", "COM9"} << QByteArray() << 2
        << "COM9 is not one of this program's ports: it has COM1 to COM8.\n  COM1  /";
    // Exit code 5 covers file problems: an output folder that does not exist, an input file that
    // is missing or malformed, and a file for another band.
    QTest::newRow("output folder missing") << QStringList{"read", "-o", "missing/r.chann"} << QByteArray() << 5
                                           << "cannot be written: the folder";
    QTest::newRow("file missing") << QStringList{"write", "missing.chann"} << QByteArray() << 5
                                  << "cannot be opened";
    QTest::newRow("file not a channel file") << QStringList{"write", "f.chann"} << QByteArray("hello")
                                             << 5 << "holds \"hello\", which is not a number";
    QTest::newRow("out of band") << QStringList{"write", "f.chann"} << File_Of(out_of_band) << 5
                                 << "Channel 4 that Receiving or transmitting frequency";
    QTest::newRow("another model's file") << QStringList{"write", "f.chann", "--model", "vhf"} << good
                                          << 5 << "programmed for 400 to 470 MHz";
}

void Test_Cli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QFETCH(int, code);
    QFETCH(QString, err);
    // Only rows that carry content write f.chann; the write is scoped so that the file is closed
    // before the program runs.
    if (!file.isEmpty()) {
        QFile f(Path("f.chann"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    // Every relative .chann argument becomes a path in the test's temporary folder. This includes
    // missing/r.chann, whose folder is never created. Device paths such as /dev/no-such-tty are
    // left unchanged.
    for (QString &a : args)
        if (a.endsWith(QLatin1String(".chann")))
            a = Path(a);
    // -q is appended to every row, so standard output must be empty for refusals.
    const Result r = Run(args + QStringList{"-q"});
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    // No refusal may leave a partial r.chann, including the refusals that come after the port has
    // been opened.
    QVERIFY(!QFile::exists(Path("r.chann")));
    // Nothing reached the radio: it was not even asked for its identification.
    QCOMPARE(fx->radio->end_write_count(), 0);
    // Zero received bytes means that each refusal happens before the program sends anything, even
    // the identification request.
    QCOMPARE(fx->radio->received().size(), std::size_t(0));
}

void Test_Cli::silent_radio()
{
    radiosim::Faults f;
    f.silent = true;
    // A silent radio receives the requests but never answers them.
    fx->radio->set_faults(f);
    const Result r = Run({"power"});
    // Exit code 3 is used when the program cannot connect to the radio.
    QCOMPARE(r.code, 3);
    QVERIFY2(r.err.contains("COM1: Fail connect with transceiver."), qPrintable(r.err));
}

void Test_Cli::power_sends_only_what_it_was_asked_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    // This is the whole 16-byte block as the radio holds it at the end of the run, compared in
    // hex.
    QTest::addColumn<QByteArray>("block");   // block 240 of the radio afterwards
    QTest::addColumn<QByteArray>("frames");   // what the power link sent after the identification
    // This is the number of times the exact four-byte read request was sent for the power block.
    QTest::addColumn<int>("reads");   // read requests sent before it
    const QByteArray radio = QByteArray::fromHex("285ab402303132333435363738393a3b");
    QByteArray file = radio;   // base.chann: the same levels, other bytes after them
    file.replace(4, 12, QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaab"));
    // g is the five bytes that come before each 16-byte level frame in the expected link traffic.
    // A single "b" ends the traffic in every row, including "show".
    const QByteArray g = QByteArray::fromHex("06670f0010");
    const QByteArray b("b");

    // Showing the levels sends no level frame at all, and it reads the block from the radio
    // without a separate read request.
    QTest::newRow("show") << QStringList{"power"} << "COM1: low 40, mid 90, high 180\n" << radio << b << 0;
    QByteArray mid = radio;
    // Setting mid changes byte 1 to 100 and sets byte 3 to 1. In these rows byte 3 is 0 after low,
    // 1 after mid and 2 after high, which is the level most recently set.
    mid[1] = char(100);
    mid[3] = 1;
    QTest::newRow("set mid") << QStringList{"power", "--mid", "100"} << "COM1: low 40, mid 100, high 180\n"
                             << mid << g + mid + b << 1;
    // Two levels: a frame for each, the second built on the first, as two slider movements.
    QByteArray low = radio;
    low[0] = char(7);
    low[3] = 0;
    // The second frame starts from the first frame's bytes, so it carries low 7 as well as the new
    // high 200.
    QByteArray both = low;
    both[2] = char(200);
    both[3] = 2;
    // The options are given high first, but the frames are expected with low first.
    QTest::newRow("set low and high")
        << QStringList{"power", "--high", "200", "--low", "7"} << "COM1: low 7, mid 90, high 200\n" << both
        << g + low + g + both + b << 1;
    // From a file, nothing is read; the levels not asked for stay the radio's own.
    QByteArray based = file;
    based[1] = char(100);
    based[3] = 1;
    QTest::newRow("set mid on a base") << QStringList{"power", "--mid", "100", "--base", "base.chann"}
                                       << "COM1: low 40, mid 100, high 180\n" << based << g + based + b << 0;
}

void Test_Cli::power_sends_only_what_it_was_asked()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, frames);
    QFETCH(int, reads);
    // The test places its 16 known bytes into the radio's power block. All rows start from this
    // block, which is the same as the radio array in the data.
    radiosim::Memory m = fx->radio->memory();
    const QByteArray radio = QByteArray::fromHex("285ab402303132333435363738393a3b");
    for (int i = 0; i < 16; ++i)
        m[std::size_t(Power_Block * 16 + i)] = std::uint8_t(radio.at(i));
    fx->radio->set_memory(m);
    radiosim::Memory base = m;
    base[Power_Block * 16 + 0] = 1;   // levels of the file are not sent: the radio's own are
    // These bytes, 0xA0 to 0xAB at positions 4 to 15, match the replacement that the data function
    // makes in file.
    for (int i = 4; i < 16; ++i)
        base[std::size_t(Power_Block * 16 + i)] = std::uint8_t(0xA0 + i - 4);
    QFile f(Path("base.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(base));
    // The file is closed explicitly because f lives until the end of the function, while the
    // program has to read a complete file.
    f.close();
    for (QString &a : args)
        if (a.endsWith(QLatin1String(".chann")))
            a = Path(a);

    const Result r = Run(args + QStringList{"-q"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, QString());
    // The program has ended; the radio may still be taking in its last bytes on a busy machine.
    LINK_WAIT(fx->radio->end_adjust_count() == 1, 5000);
    const radiosim::Memory after = fx->radio->memory();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(after.data()) + Power_Block * 16, 16).toHex(' '),
             block.toHex(' '));
    // The expected frames start after the identification exchange, so the identification itself is
    // not compared.
    QCOMPARE(Hex(Ident_Onwards(*fx->radio)), frames.toHex(' '));
    const Bytes all = fx->radio->received();
    int requests = 0;
    // The loop uses i + 3 < size, so the four-byte window never reads past the end of the captured
    // bytes.
    for (std::size_t i = 0; i + 3 < all.size(); ++i)
        if (all[i] == 'R' && all[i + 1] == 0x0F && all[i + 2] == 0x00 && all[i + 3] == 0x10)
            ++requests;
    QCOMPARE(requests, reads);
    QCOMPARE(fx->radio->end_adjust_count(), 1);
}

void Test_Cli::several_radios_at_once()
{
    radiosim::Radio second;
    QVERIFY(second.start());
    // Pattern_Memory(5) fills it with contents that differ from the first radio's, so the two
    // output files can be told apart.
    second.set_memory(Pattern_Memory(5));
    env.insert(QStringLiteral("RADIOPROG_COM2"), QString::fromStdString(second.path()));

    // With several ports, one -o name becomes a file per port, with the port added before the
    // extension, for example fleet-COM1.chann.
    const Result r = Run({"read", "-o", Path("fleet.chann"), "--port", "COM1", "--port", "COM2",
                          "--port", "COM7", "-q"});
    // COM7 has nothing on it: the worst result is the exit code, the other two are read anyway.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.out.contains(QStringLiteral("COM1: read into %1").arg(Path("fleet-COM1.chann"))), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("COM2: read into %1").arg(Path("fleet-COM2.chann"))), qPrintable(r.out));
    QVERIFY2(r.err.contains("COM7: COM7 is not attached"), qPrintable(r.err));
    QByteArray image;
    QCOMPARE(Load_Chann_File(Path("fleet-COM2.chann"), image), QString());
    const radiosim::Memory m = Pattern_Memory(5);
    // Only the first 160 bytes of COM2's file are compared with the pattern.
    QCOMPARE(image.left(160), QByteArray(reinterpret_cast<const char *>(m.data()), 160));
    second.stop();
}

void Test_Cli::interrupted_read_leaves_no_file()
{
    radiosim::Faults f;
    // pace slows the radio down so that the read is still running when the signal arrives.
    f.pace = true;   // about ten seconds for a read: time to press Ctrl+C
    fx->radio->set_faults(f);
    std::unique_ptr<QProcess> p(Spawn({"read", "-o", Path("half.chann")}));
    QByteArray err;
    // The stream is accumulated until a progress line, which contains "blocks", shows that the
    // transfer has begun.
    LINK_WAIT((err += p->readAllStandardError()).contains("blocks"), 5000);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    // 130 is the shell's usual exit code for a process ended by SIGINT, which is 128 plus signal
    // 2.
    QCOMPARE(p->exitCode(), 130);
    // The interrupted read must not leave a partly written output file behind.
    QVERIFY(!QFile::exists(Path("half.chann")));
    // The port was let go: the radio saw the program close it.
    LINK_WAIT(fx->radio->program_closes() >= 1, 1000);
}

void Test_Cli::failures_say_which_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    // The lines must appear in this order. Other lines may come between them.
    QTest::addColumn<QStringList>("err");   // lines of standard error, in this order
    QTest::newRow("silent") << "read" << "silent" << 3
                            << QStringList{"COM1: Fail connect with transceiver.",
                                           "COM1: The radio does not answer: check that the cable is plugged in "
                                           "firmly at both ends and that the radio is switched on."};
    QTest::newRow("another radio") << "read" << "wrong_ident" << 3
                                   << QStringList{"COM1: Fail connect with transceiver.",
                                                  "COM1: This is not a supported radio: it answered "
                                                  "\"ZR334(\\xff\\xff\\x00\" instead of the identifier ZR333."};
    // The drop fault stops the radio answering at block 5. A read starts again from the beginning
    // and still has 2 attempts left, then reports the block number out of 254.
    QTest::newRow("stops answering, read") << "read" << "drop" << 4
                                           << QStringList{"COM1: no answer at block 5; trying again from the start "
                                                          "(2 more attempt(s) after this one)",
                                                          "COM1: Fail connect with transceiver.",
                                                          "COM1: The radio stopped answering at block 5 of 254."};
    // A write reports 0 attempts left after the same drop. The counts in its messages are out of
    // 240 blocks, the size of a write, rather than 254.
    QTest::newRow("stops answering, write")
        << "write" << "drop" << 4
        << QStringList{"COM1: no answer at block 5; trying again from the start (0 more attempt(s) after this one)",
                       "COM1: Fail connect with transceiver.",
                       "COM1: The radio stopped answering at block 5 of 240.",
                       "COM1: The write stopped after 5 of 240 blocks: the radio now holds part of the new "
                       "programming and part of its old one. Write it again before using the radio."};
}

void Test_Cli::failures_say_which()
{
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QStringList, err);
    radiosim::Memory m = fx->radio->memory();
    // Before every row, the first three bytes of the power block are given fixed values in the
    // radio.
    m[Power_Block * 16] = 0x28;
    m[Power_Block * 16 + 1] = 0xFF;
    m[Power_Block * 16 + 2] = 0xFF;
    fx->radio->set_memory(m);
    QFile f(Path("f.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(Programmed_Memory()));
    f.close();
    radiosim::Faults faults;
    faults.silent = fault == QLatin1String("silent");
    faults.wrong_ident = fault == QLatin1String("wrong_ident");
    if (fault == QLatin1String("drop")) {
        faults.drop_block = 5;
        // The drop fault is set to drop_block 5 with drop_times -1, which makes the radio stop
        // answering at block 5 in these rows.
        faults.drop_times = -1;
    }
    fx->radio->set_faults(faults);
    const QStringList args = command == QLatin1String("read") ? QStringList{"read", "-o", Path("r.chann"), "-q"}
                                                              : QStringList{"write", Path("f.chann"), "-q"};
    const Result r = Run(args);
    QCOMPARE(r.code, code);
    // at moves past each line as it is found, so the next line must appear after it. Adding '\n'
    // to the search means each expected piece must be a whole line, or the end of one.
    qsizetype at = 0;
    for (const QString &line : err) {
        const qsizetype found = r.err.indexOf(line + QLatin1Char('\n'), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, r.err)));
        at = found + line.size();
    }
}

void Test_Cli::interrupted_write_says_the_radio_is_half_written()
{
    radiosim::Faults f;
    f.pace = true;
    fx->radio->set_faults(f);
    QFile file(Path("f.chann"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(File_Of(Programmed_Memory()));
    file.close();
    std::unique_ptr<QProcess> p(Spawn({"write", Path("f.chann")}));
    QByteArray err;
    LINK_WAIT((err += p->readAllStandardError()).contains("blocks"), 5000);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    // The last message is printed while the program shuts down, so standard error is read again
    // after it has exited.
    err += p->readAllStandardError();
    QCOMPARE(p->exitCode(), 130);
    // The number of blocks written before the interrupt depends on timing. The check is therefore
    // split into the parts before and after that number.
    QVERIFY2(err.contains("COM1: The write stopped after "), err.constData());
    QVERIFY2(err.contains(" of 240 blocks: the radio now holds part of the new programming and part of its old "
                          "one. Write it again before using the radio.\n"),
             err.constData());
}

void Test_Cli::progress_names_each_pass_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");   // progress lines on standard error, in this order
    // The first block is reported as 0%, and the last one must reach 100% with the full count.
    QTest::newRow("read") << QStringList{"read", "-o", "r.chann"}
                          << QStringList{"COM1 reading: 0% (1 of 254 blocks)", "COM1 reading: 100% (254 of 254 blocks)"};
    QTest::newRow("write and verify")
        << QStringList{"write", "f.chann", "--verify"}
        << QStringList{"COM1 writing: 0% (1 of 240 blocks)", "COM1 writing: 100% (240 of 240 blocks)",
                       "COM1 verifying: 0% (1 of 240 blocks)", "COM1 verifying: 50% (120 of 240 blocks)",
                       "COM1 verifying: 100% (240 of 240 blocks)"};
}

// Each pass of a transfer is named in its progress lines, so a log tells writing from verifying.
void Test_Cli::progress_names_each_pass()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    QFile f(Path("f.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(Programmed_Memory()));
    f.close();
    for (QString &a : args)
        if (a.endsWith(QLatin1String(".chann")))
            a = Path(a);
    const Result r = Run(args);
    QCOMPARE(r.code, 0);
    // This uses the same ordered search as failures_say_which, so every writing line must come
    // before every verifying line.
    qsizetype at = 0;
    for (const QString &line : lines) {
        const qsizetype found = r.err.indexOf(line + QLatin1Char('\n'), at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, r.err)));
        at = found + line.size();
    }
}

// Another program holds the port: said in those words, not as a question of permissions.
void Test_Cli::busy_port()
{
    // The test opens the radio's pseudo-terminal itself and keeps it open for the whole run, so
    // the program finds the port already taken.
    QSerialPort other(QString::fromStdString(fx->radio->path()));
    QVERIFY(other.open(QIODevice::ReadWrite));
    const Result r = Run({"read", "-o", Path("r.chann"), "-q"});
    // A busy port gives the same port-failure code 2 as a missing one.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("%1 is in use by another program.").arg(QString::fromStdString(fx->radio->path()))),
             qPrintable(r.err));
    QVERIFY2(!r.err.contains("Permission"), qPrintable(r.err));
}

void Test_Cli::read_that_cannot_be_saved_data()
{
    QTest::addColumn<bool>("backup_blocked");
    QTest::newRow("kept as a backup") << false;
    QTest::newRow("nor as a backup") << true;
}

// The folder of the output goes away while the radio is read: what was read is not lost.
void Test_Cli::read_that_cannot_be_saved()
{
    QFETCH(bool, backup_blocked);
    if (backup_blocked) {
        // The empty file stays in place after blocker closes at the end of this block. It stops
        // the backups' folder from being created.
        QFile blocker(Path("data"));   // a file where the backups' folder would be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    radiosim::Faults f;
    // delay_ms makes the simulator respond more slowly, so the folder can be removed while the
    // read is still running.
    f.delay_ms = 4;   // a read long enough to take the folder away while it runs
    fx->radio->set_faults(f);
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("out")));
    std::unique_ptr<QProcess> p(Spawn({"read", "-o", Path("out/r.chann")}));
    QByteArray err;
    LINK_WAIT((err += p->readAllStandardError()).contains("blocks"), 5000);
    // The output folder is removed once progress has started. The save at the end of the read then
    // finds no folder to write into.
    QVERIFY(QDir(Path("out")).removeRecursively());
    // The wait is 30 s because the delayed read takes much longer than the usual 5 s wait.
    QVERIFY(p->waitForFinished(30000));
    err += p->readAllStandardError();
    // Failing to save the file gives code 5 even though the radio was read completely.
    QCOMPARE(p->exitCode(), 5);
    QVERIFY2(err.contains(QStringLiteral("COM1: The file %1 cannot be written: ").arg(Path("out/r.chann")).toUtf8()),
             err.constData());
    const QStringList backups = QDir(Path("data/radioprog/backups")).entryList({"*.chann"});
    // When both the output and the backup fail, the test only checks the two messages and returns
    // before looking for backups.
    if (backup_blocked) {
        QVERIFY2(err.contains("COM1: The backup folder"), err.constData());
        QVERIFY2(err.contains("COM1: What was read could not be kept anywhere: read the radio again.\n"), err.constData());
        return;
    }
    QCOMPARE(backups.size(), 1);
    const QString backup = Path("data/radioprog/backups/") + backups.first();
    QVERIFY2(err.contains(QStringLiteral("COM1: What was read is kept in the backup %1.\n").arg(backup).toUtf8()),
             err.constData());
    QByteArray image;
    QCOMPARE(Load_Chann_File(backup, image), QString());
    // The backup's first 160 bytes must match the image that File_Image makes of the radio's
    // memory.
    QCOMPARE(image.left(160), File_Image(fx->radio->memory()).left(160));
}

void Test_Cli::command_help_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("has");       // in its help
    // These are options that belong to other commands, and this command's help must not list them.
    QTest::addColumn<QStringList>("has_not");   // options of other commands
    QTest::newRow("ports") << "ports" << QStringList{"Usage: radioprog-cli ports\n", "Lists COM1..COM8", "--lang"}
                           << QStringList{"--port", "--output", "--quiet", "Exit codes:"};
    QTest::newRow("read") << "read"
                          << QStringList{"Usage: radioprog-cli read -o FILE.chann", "Reads the radio into a channel file",
                                         "--port <P>", "--output <FILE>", "--quiet"}
                          << QStringList{"--verify", "--format", "--base", "--skip-bad"};
    QTest::newRow("write") << "write"
                           << QStringList{"Usage: radioprog-cli write FILE.chann", "--verify", "--repeat", "--model"}
                           << QStringList{"--output", "--format", "--low"};
    QTest::newRow("verify") << "verify" << QStringList{"Usage: radioprog-cli verify FILE.chann", "--port"}
                            << QStringList{"--verify", "--output", "--repeat"};
    QTest::newRow("power") << "power" << QStringList{"Usage: radioprog-cli power", "--low <N>", "--base"}
                           << QStringList{"--output", "--verify", "--skip-bad"};
    QTest::newRow("export-csv") << "export-csv" << QStringList{"Usage: radioprog-cli export-csv", "--format"}
                                << QStringList{"--port", "--quiet", "--base", "--skip-bad"};
    QTest::newRow("import-csv") << "import-csv"
                                << QStringList{"Usage: radioprog-cli import-csv", "--skip-bad", "--first-location",
                                               "--model", "--base"}
                                << QStringList{"--port", "--format", "--verify"};
}

// "radioprog-cli COMMAND --help" is that command's help, with the options that apply to it only.
void Test_Cli::command_help()
{
    QFETCH(QString, command);
    QFETCH(QStringList, has);
    QFETCH(QStringList, has_not);
    const Result r = Run({command, "--help"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    // Each expected piece is checked on its own, so a failure shows both the missing text and the
    // whole help.
    for (const QString &text : has)
        QVERIFY2(r.out.contains(text), qPrintable(text + " not in:\n" + r.out));
    for (const QString &text : has_not)
        QVERIFY2(!r.out.contains(text), qPrintable(text + " in:\n" + r.out));
    // in Chinese: the usage line and what the command does
    const Result zh = Run({command, "--help", "--lang", "zh"});
    QCOMPARE(zh.code, 0);
    // The Chinese usage line must come first in standard output and name the command.
    QVERIFY2(zh.out.startsWith(QStringLiteral("用法：radioprog-cli ") + command), qPrintable(zh.out));
    QVERIFY2(zh.out.contains(QStringLiteral("全部命令及退出码：radioprog-cli --help")), qPrintable(zh.out));
}

// QTEST_MAIN creates the application and runs every slot in declaration order. The .moc include is
// needed because the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(Test_Cli)
#include "test_cli.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// radioprog-cli writing a dealer's fleet, against simulated radios on real pseudo-terminals: the
// backup of each radio before it is written, writing only the channels, the log of each radio's
// events and the table of the radios at the end.
#include "cli_run.h"
#include "core/models.h"
#include "formats/backup.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace cli_test;
using namespace link_test;

namespace {

QByteArray Bytes_Of(const radiosim::Memory &m, int from_block, int blocks)
{
    return QByteArray(reinterpret_cast<const char *>(m.data()) + from_block * 16, blocks * 16);
}

// The programmed memory with settings of its own (seed) outside the channels and names, and
// channels 8..10 of its own, as a customer's radio would hold them.
radiosim::Memory Customer_Radio(int seed)
{
    radiosim::Memory m = Programmed_Memory();
    const auto set = [&m](int block, int byte, int value) { m[std::size_t(block * 16 + byte)] = std::uint8_t(value); };
    for (int i = 2; i < 12; ++i)
        set(Option_Block, i, (seed * 7 + i) & 0x7F);
    for (int i = 0; i < 16; ++i) {
        set(PowerOn_Block, i, (seed * 13 + i) & 0xFF);
        set(Fm_Block, i, (seed * 3 + i) & 0xFF);
        set(140, i, (seed + i) & 0xFF);
        set(220, i, (seed * 5 + i) & 0xFF);
    }
    for (int n = 8; n <= 10; ++n) {
        for (int i = 0; i < 16; ++i)
            set(n, i, m[std::size_t(3 * 16 + i)]);
        set(Name_Block + (n - 1) * Name_Len / 16, ((n - 1) * Name_Len) % 16, 0x11 + seed);
    }
    set(2, Ch_Rx, 0x50);   // channel 2 on another frequency
    return m;
}

} // namespace

class Test_Cli_Batch : public Cli_Test
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void write_with_backup_data();
    void write_with_backup();
    void channels_only_keeps_the_radios_settings();
    void batch_keeps_each_radio_and_sums_up();
    void batch_backups_are_kept_and_private();
    void band_of_the_radio_data();
    void band_of_the_radio();
    void log_that_cannot_be_opened();

private:
    // The backups, as paths inside the backups' folder (a batch's are in a folder of their own).
    QStringList Backups() const
    {
        const QDir top(Path("data/radioprog/backups"));
        QStringList out;
        QDirIterator it(top.path(), {"*.chann"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(top.relativeFilePath(it.next()));
        out.sort();
        return out;
    }
    void Write_File(const QString &name, const radiosim::Memory &m)
    {
        QFile f(Path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(File_Of(m));
    }
};

void Test_Cli_Batch::init()
{
    Start();
}

void Test_Cli_Batch::cleanup()
{
    Stop();
}

void Test_Cli_Batch::write_with_backup_data()
{
    QTest::addColumn<QString>("fault");   // none, no_folder (the backups' folder cannot be made), stray
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");     // a piece of standard error
    QTest::newRow("saved, then written") << "none" << 0 << "";
    QTest::newRow("backup cannot be made")
        << "no_folder" << 5
        << "COM1: Nothing was written to the radio, as its programming could not be kept. To write it "
           "without a backup, add --no-backup.\n";
    QTest::newRow("write fails half-way")
        << "stray" << 4 << "the radio now holds part of the new programming and part of its old one. Write it "
                           "again before using the radio. Its earlier programming is in the backup ";
}

// write --backup: the radio's memory is read and kept, named by date, time and port, before the
// file is written; no backup, no write.
void Test_Cli_Batch::write_with_backup()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, err);
    const radiosim::Memory before = Customer_Radio(3);
    fx->radio->set_memory(before);
    Write_File("f.chann", Programmed_Memory());
    if (fault == QLatin1String("no_folder")) {
        QFile blocker(Path("data"));   // a file where the backups' folder would be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    if (fault == QLatin1String("stray")) {
        radiosim::Faults f;   // only write frames are acknowledged: the read goes through
        f.stray_block = 5;
        f.stray_times = -1;
        fx->radio->set_faults(f);
    }
    const Result r = Run_Cli(env, {"write", Path("f.chann"), "--backup", "-q"});
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    if (fault == QLatin1String("no_folder")) {
        QVERIFY2(r.err.contains("COM1: The backup folder"), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QCOMPARE(fx->radio->end_write_count(), 0);
        QVERIFY(fx->radio->memory() == before);
        return;
    }
    const QStringList backups = Backups();
    QCOMPARE(backups.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^radio-\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_COM1\\.chann$"))
                 .match(backups.first())
                 .hasMatch(),
             qPrintable(backups.first()));
    const QString backup = Path("data/radioprog/backups/") + backups.first();
    QVERIFY2(r.out.startsWith(QStringLiteral("COM1: backup saved as %1\n").arg(backup)), qPrintable(r.out));
    QByteArray kept;
    QCOMPARE(Load_Chann_File(backup, kept), QString());
    QCOMPARE(kept.left(Read_Blocks * 16), Bytes_Of(before, 0, Read_Blocks));
    if (fault == QLatin1String("stray")) {
        QVERIFY2(r.err.contains(err + backup + QStringLiteral(".\n")), qPrintable(r.err));
        return;
    }
    QCOMPARE(fx->radio->end_write_count(), 1);
    QCOMPARE(Bytes_Of(fx->radio->memory(), 1, 20), Bytes_Of(Programmed_Memory(), 1, 20));
}

// write --channels-only: the channels and names become the file's; every other block stays the
// radio's, but for what every write derives from the channels.
void Test_Cli_Batch::channels_only_keeps_the_radios_settings()
{
    const radiosim::Memory radio = Customer_Radio(1);
    fx->radio->set_memory(radio);
    Write_File("f.chann", Programmed_Memory());
    const Result r = Run_Cli(env, {"write", Path("f.chann"), "--channels-only", "--verify", "-q"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("COM1: written and verified\n"));
    // No backup was asked for.
    QCOMPARE(Backups().size(), 0);
    const radiosim::Memory after = fx->radio->memory();
    const radiosim::Memory wanted = Programmed_Memory();
    QCOMPARE(Bytes_Of(after, 1, Chann_Count), Bytes_Of(wanted, 1, Chann_Count));
    QCOMPARE(Bytes_Of(after, Name_Block, 40), Bytes_Of(wanted, Name_Block, 40));
    for (int b : {0, 129, 140, 153, Fm_Block, 155, 200, PowerOn_Block, 211, 220, 239})
        QVERIFY2(Bytes_Of(after, b, 1) == Bytes_Of(radio, b, 1), qPrintable(QStringLiteral("block %1").arg(b)));
    // Option block: the radio's own, with the first used channel (1) as every write sets it.
    QByteArray options = Bytes_Of(radio, Option_Block, 1);
    options[1] = char(options.at(1) & ~0x10);
    options[12] = 1;
    QCOMPARE(Bytes_Of(after, Option_Block, 1).toHex(' '), options.toHex(' '));
    // The bitmap follows the new channels: 1..6 used, the radio's 8..10 gone.
    QCOMPARE(Bytes_Of(after, Map_Block, 1).toHex(' '), QByteArray::fromHex("c0ffffffffffffffffffffffffffffff").toHex(' '));
}

// Two ports, a radio on each with settings of its own, written with --repeat --channels-only: each
// keeps its own settings and is backed up first (a batch's default), the log has each radio's
// events with their time, and the run ends with one table of the radios.
void Test_Cli_Batch::batch_keeps_each_radio_and_sums_up()
{
    const radiosim::Memory first = Customer_Radio(1);
    fx->radio->set_memory(first);
    radiosim::Radio second;
    QVERIFY(second.start());
    const radiosim::Memory other = Customer_Radio(2);
    second.set_memory(other);
    radiosim::Faults once;   // one retry on COM2, for the log
    once.drop_block = 5;
    second.set_faults(once);
    env.insert(QStringLiteral("RADIOPROG_COM2"), QString::fromStdString(second.path()));
    Write_File("fleet.chann", Programmed_Memory());
    const QString log = Path("day.log");
    {
        QFile old(log);   // a log is added to, and keeps the mode its owner gave it
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier line\n");
        QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    std::unique_ptr<QProcess> p(Spawn_Cli(env,
                                          {"write", Path("fleet.chann"), "--repeat", "--channels-only", "--verify",
                                           "--port", "COM1", "--port", "COM2", "--log", log, "-q"},
                                          this));
    QByteArray out;
    const bool both = Wait_For(
        [&] {
            out += p->readAllStandardOutput();
            return out.contains("COM1: written and verified (1)") && out.contains("COM2: written and verified (1)");
        },
        40000);
    QVERIFY2(both, (out + p->readAllStandardError()).constData());
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 0);

    // Each radio: the file's channels, its own settings.
    const radiosim::Memory wanted = Programmed_Memory();
    for (const auto &[radio, own] : {std::pair{fx->radio.get(), first}, std::pair{&second, other}}) {
        const radiosim::Memory now = radio->memory();
        QCOMPARE(Bytes_Of(now, 1, Chann_Count), Bytes_Of(wanted, 1, Chann_Count));
        QCOMPARE(Bytes_Of(now, PowerOn_Block, 1), Bytes_Of(own, PowerOn_Block, 1));
        QCOMPARE(Bytes_Of(now, Fm_Block, 1), Bytes_Of(own, Fm_Block, 1));
        QCOMPARE(Bytes_Of(now, 220, 1), Bytes_Of(own, 220, 1));
    }
    // Each backed up, named by its port, holding what it held before.
    const QStringList backups = Backups();
    QCOMPARE(backups.size(), 2);
    QMap<QString, QString> backup_of;
    for (const QString &name : backups) {
        const QString port = name.endsWith(QLatin1String("_COM1.chann")) ? "COM1" : "COM2";
        backup_of[port] = Path("data/radioprog/backups/") + name;
        QByteArray kept;
        QCOMPARE(Load_Chann_File(backup_of[port], kept), QString());
        QCOMPARE(kept.left(Read_Blocks * 16), Bytes_Of(port == "COM1" ? first : other, 0, Read_Blocks));
        QVERIFY2(out.contains(QStringLiteral("%1: backup saved as %2\n").arg(port, backup_of[port]).toUtf8()),
                 out.constData());
    }
    QCOMPARE(backup_of.size(), 2);

    // The table: a header, then a row for each radio.
    const QString text = QString::fromUtf8(out);
    const qsizetype header = text.indexOf(QRegularExpression(QStringLiteral("\nPort +Radio +Result +Time +Verify +Backup\n")));
    QVERIFY2(header >= 0, qPrintable(text));
    for (const QString port : {"COM1", "COM2"}) {
        const QRegularExpression row(QStringLiteral("\n%1 +1 +written +0:\\d\\d +same +%2\n")
                                         .arg(port, QRegularExpression::escape(backup_of[port])));
        QVERIFY2(text.indexOf(row) > header, qPrintable(text));
    }

    // The log: what was there stays; then each event of each radio with the time it happened.
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(f.readAll());
    QVERIFY2(logged.startsWith(QStringLiteral("earlier line\n")), qPrintable(logged));
    // (Owner bits aside: the user, group and other bits are the file's mode.)
    QCOMPARE(f.permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    const QString stamp = QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d) ");
    const QStringList events = {
        "COM1 radio 1: started",
        "COM1 radio 1: backup saved as " + backup_of["COM1"],
        "COM1 radio 1: written and verified",
        "COM2 radio 1: started",
        "COM2 radio 1: no answer at block 5; trying again from the start (2 more attempt(s) after this one)",
        "COM2 radio 1: backup saved as " + backup_of["COM2"],
        "COM2 radio 1: written and verified",
    };
    for (const QString &e : events)
        QVERIFY2(logged.contains(QRegularExpression(QStringLiteral("(^|\n)") + stamp + QRegularExpression::escape(e) + "\n")),
                 qPrintable(e + " not in:\n" + logged));
    second.stop();
}

// A log that cannot be written is found out before any radio is touched.
void Test_Cli_Batch::log_that_cannot_be_opened()
{
    Write_File("f.chann", Programmed_Memory());
    const Result r = Run_Cli(env, {"write", Path("f.chann"), "--repeat", "--log", Path("missing/day.log"), "-q"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("The log %1 cannot be opened: ").arg(Path("missing/day.log"))), qPrintable(r.err));
    QVERIFY2(r.err.contains("No radio was touched."), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(fx->radio->received().size(), std::size_t(0));
}

// A batch's backups are all there after it, in a folder of its own that no count prunes, and no one
// but the user can read them; batches a year old make room.
void Test_Cli_Batch::batch_backups_are_kept_and_private()
{
    const QDir top(Path("data/radioprog/backups"));
    QVERIFY(top.mkpath("batch-2020-01-01_00-00-00"));
    const QString recent = "batch-" + QDateTime::currentDateTime().addDays(-2).toString("yyyy-MM-dd_HH-mm-ss");
    QVERIFY(top.mkpath(recent));
    for (const QString &name : {QString("batch-2020-01-01_00-00-00/radio-a.chann"), recent + "/radio-b.chann"}) {
        QFile f(top.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (int n = 0; n < Backup_Keep + 5; ++n) {
        QFile f(top.filePath(QString("radio-2026-01-01_00-%1-00.chann").arg(n, 2, 10, QChar('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Write_File("fleet.chann", Programmed_Memory());
    const QString log = Path("new.log");

    std::unique_ptr<QProcess> p(Spawn({"write", Path("fleet.chann"), "--repeat", "--log", log, "-q"}));
    QByteArray out;
    LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: written (1)"), 20000);
    ::kill(pid_t(p->processId()), SIGINT);
    QVERIFY(p->waitForFinished(5000));
    out += p->readAllStandardOutput();
    QCOMPARE(p->exitCode(), 0);

    const QStringList batches = top.entryList({"batch-*"}, QDir::Dirs, QDir::Name);
    QCOMPARE(batches.size(), 2);
    QCOMPARE(batches.first(), recent);
    const QString mine = batches.last();
    const QStringList kept = QDir(top.filePath(mine)).entryList({"*.chann"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString backup = top.filePath(mine + "/" + kept.first());
    QVERIFY2(out.contains(("COM1: backup saved as " + backup + "\n").toUtf8()), out.constData());
    QCOMPARE(top.entryList({"radio-*.chann"}, QDir::Files).size(), Backup_Keep + 5);   // not the batch's to prune

    const auto mode = [](const QString &path) { return QFileInfo(path).permissions() & 0x0FFF; };
    // The file's mode: the user, group and other bits (0700 and 0600).
    const QFile::Permissions folder = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFile::Permissions file = QFile::ReadUser | QFile::WriteUser;
    QCOMPARE(mode(top.path()), folder);
    QCOMPARE(mode(top.filePath(mine)), folder);
    QCOMPARE(mode(backup), file);
    QCOMPARE(mode(log), file);
}

void Test_Cli_Batch::band_of_the_radio_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("written");
    QTest::newRow("read first: refused") << QStringList{"--backup"} << 5 << false;
    QTest::newRow("read first, batch: refused") << QStringList{"--repeat"} << 0 << false;
    QTest::newRow("read first, --model names the file's band") << QStringList{"--backup", "--model", "vhf"} << 0 << true;
    QTest::newRow("not read first") << QStringList{"--no-backup"} << 0 << true;
}

// A file of the other band written over a radio that was read first: refused, unless --model says
// that the band is meant to change.
void Test_Cli_Batch::band_of_the_radio()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(bool, written);
    Init_Globals();
    Choose_Model(1);   // a VHF file, no channels
    Write_File("vhf.chann", Image_Memory());
    Init_Globals();
    const radiosim::Memory before = fx->radio->memory();
    const QString refusal = QString("COM1: %1 is programmed for 136 to 174 MHz, but this radio is programmed for "
                                    "400 to 470 MHz: nothing was written. To change the radio's band, add --model vhf.\n")
                                .arg(Path("vhf.chann"));
    if (options.contains("--repeat")) {
        std::unique_ptr<QProcess> p(Spawn(QStringList{"write", Path("vhf.chann"), "-q"} + options));
        QByteArray out;
        LINK_WAIT((out += p->readAllStandardOutput()).contains("COM1: radio 1 failed: the file's band is not the radio's"), 20000);
        ::kill(pid_t(p->processId()), SIGINT);
        QVERIFY(p->waitForFinished(5000));
        QVERIFY2(QString::fromUtf8(p->readAllStandardError()).contains(refusal), "refusal not said");
    } else {
        const Result r = Run(QStringList{"write", Path("vhf.chann"), "-q"} + options);
        QCOMPARE(r.code, code);
        QCOMPARE(r.err.contains(refusal), !written);
    }
    QCOMPARE(fx->radio->end_write_count(), written ? 1 : 0);
    if (!written)
        QVERIFY(fx->radio->memory() == before);
}

QTEST_MAIN(Test_Cli_Batch)
#include "test_cli_batch.moc"

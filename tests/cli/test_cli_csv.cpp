// SPDX-License-Identifier: GPL-3.0-or-later
// radioprog-cli's CSV commands as a user runs them: export-csv and import-csv on files, what they
// print, what they leave on disk and their exit codes. No radio is needed.
#include "cli_run.h"
#include "core/models.h"
#include "core/startup.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace cli_test;
using namespace link_test;

class Test_Cli_Csv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void csv_in_and_out();
    void untouched_list_gives_back_the_same_bytes_data();
    void untouched_list_gives_back_the_same_bytes();
    void locations_from_zero_data();
    void locations_from_zero();
    void output_that_is_the_input_data();
    void output_that_is_the_input();
    void hostile_lists();
    void standard_output_and_model();
    void nothing_to_take_writes_nothing_data();
    void nothing_to_take_writes_nothing();
    void refusals_listed_first();
    void standard_input();

private:
    Result Run(const QStringList &args) { return Run_Cli(env, args); }
    QString Path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    QProcessEnvironment env;
};

void Test_Cli_Csv::init()
{
    dir = std::make_unique<QTemporaryDir>();
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
}

void Test_Cli_Csv::cleanup()
{
    dir.reset();
}

void Test_Cli_Csv::csv_in_and_out()
{
    QFile f(Path("radio.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(Programmed_Memory()));
    f.close();

    // Out in both column sets; back in on top of the same file gives the same file.
    Result r = Run({"export-csv", Path("radio.chann"), "-o", Path("ours.csv")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("6 channel(s) written to %1\n").arg(Path("ours.csv")));
    QFile ours(Path("ours.csv"));
    QVERIFY(ours.open(QIODevice::ReadOnly));
    QVERIFY(ours.readLine().startsWith("Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name"));
    r = Run({"export-csv", Path("radio.chann"), "-o", Path("ic.csv"), "--format", "interchange"});
    QCOMPARE(r.code, 0);
    r = Run({"import-csv", Path("ic.csv"), "-o", Path("back.chann"), "--base", Path("radio.chann")});
    QCOMPARE(r.code, 0);
    QByteArray a, b;
    QCOMPARE(Load_Chann_File(Path("radio.chann"), a), QString());
    QCOMPARE(Load_Chann_File(Path("back.chann"), b), QString());
    // The channels and names come back byte for byte (the used-channel map is derived anew).
    QCOMPARE(b.mid(16, 128 * 16), a.mid(16, 128 * 16));
    QCOMPARE(b.mid(160 * 16, 640), a.mid(160 * 16, 640));

    // A refused row: its line and reason, exit code 5, and no file unless --skip-bad.
    QFile bad(Path("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n"
              "1,146.5,146.5,OFF,OFF,High,Wide,Yes,No,No,No,FAR\r\n"
              "9,446.1,446.1,OFF,OFF,High,Wide,Yes,No,No,No,NEAR\r\n");
    bad.close();
    r = Run({"import-csv", Path("bad.csv"), "-o", Path("out.chann")});
    QCOMPARE(r.code, 5);
    QVERIFY2(r.err.contains(QStringLiteral("%1 line 2: ").arg(Path("bad.csv"))), qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("out.chann")));
    // --skip-bad: the rows it could take are written, as asked, so the run succeeds; the refused
    // ones are still named and counted.
    r = Run({"import-csv", Path("bad.csv"), "-o", Path("out.chann"), "--skip-bad", "--base", Path("radio.chann")});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains(QStringLiteral("%1 line 2: ").arg(Path("bad.csv"))), qPrintable(r.err));
    QVERIFY2(r.err.endsWith("1 row(s) refused and left out (--skip-bad).\n"), qPrintable(r.err));
    QCOMPARE(Load_Chann_File(Path("out.chann"), b), QString());
    // Channel 9 came in; the base's channel 1 stayed as it was.
    QCOMPARE(b.mid(16, 16), a.mid(16, 16));
    QVERIFY(quint8(b.at(9 * 16)) != 0xFF);
}

void Test_Cli_Csv::untouched_list_gives_back_the_same_bytes_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("ours") << "ours";
    QTest::newRow("interchange") << "interchange";
}

// Channels in forms the lists cannot tell apart from plainer ones go out and come back in on top of
// their own file: every byte comes back as it was.
void Test_Cli_Csv::untouched_list_gives_back_the_same_bytes()
{
    QFETCH(QString, format);
    radiosim::Memory m = Programmed_Memory();
    const auto put = [&m](int n, const char *hex) {
        const QByteArray b = QByteArray::fromHex(hex);
        for (int i = 0; i < 16; ++i)
            m[std::size_t(n * 16 + i)] = std::uint8_t(b.at(i));
    };
    // a listen-only repeater channel: 439.000 MHz, -5 MHz, transmit inhibited
    put(1, "00 00 90 43 00 00 50 00 ff ff ff ff 82 30 ff ff");
    // the same with the shift up, and narrow
    put(2, "00 00 90 43 00 00 50 00 ff ff ff ff 42 10 ff ff");
    // shift bits 3 (no shift) over an offset of 1 MHz
    put(3, "00 00 00 44 00 00 10 00 ff ff ff ff c2 20 ff ff");
    // an offset of 0.6 MHz with no shift
    put(4, "00 00 10 44 00 00 06 00 ff ff ff ff 01 20 ff ff");
    // a decode tone index past the table's end, an encode tone "off" with an index
    put(5, "00 00 20 44 00 00 00 00 00 3c ff 03 02 20 ff ff");
    // power level 3, bits no editor touches, VOX and BCL, unused bytes set
    put(6, "00 00 30 44 00 00 00 00 ff ff ff ff 3b ef 12 34");
    // a name with a code outside the character set between its letters
    const QByteArray name = QByteArray::fromHex("0c 30 0d ff 1f");
    for (int k = 0; k < 5; ++k)
        m[std::size_t(Name_Block * 16 + 5 * 5 + k)] = std::uint8_t(name.at(k));
    QFile f(Path("radio.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(m));
    f.close();

    Result r = Run({"export-csv", Path("radio.chann"), "-o", Path("list.csv"), "--format", format});
    QCOMPARE(r.code, 0);
    r = Run({"import-csv", Path("list.csv"), "-o", Path("back.chann"), "--base", Path("radio.chann")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QByteArray a, b;
    QCOMPARE(Load_Chann_File(Path("radio.chann"), a), QString());
    QCOMPARE(Load_Chann_File(Path("back.chann"), b), QString());
    for (int block = 0; block < 256; ++block) {
        // The used-channel map and the first channel follow the channels.
        if (block == Map_Block)
            continue;
        for (int i = 0; i < 16; ++i) {
            if (block == Option_Block && i == 12)
                continue;
            const int at = block * 16 + i;
            QVERIFY2(a.at(at) == b.at(at), qPrintable(QStringLiteral("block %1 byte %2: %3, was %4")
                                                          .arg(block)
                                                          .arg(i)
                                                          .arg(quint8(b.at(at)))
                                                          .arg(quint8(a.at(at)))));
        }
    }
}

void Test_Cli_Csv::locations_from_zero_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");           // all of standard error; %1 is the list
    QTest::addColumn<QList<int>>("channels");   // that the list wrote into the base
    QTest::newRow("the list decides")
        << QStringList{} << 0
        << "%1 line 2: Locations start at 0: Location 0 is channel 1, Location 1 is channel 2, and so on.\n"
        << QList<int>{1, 2, 3};
    QTest::newRow("from 0") << QStringList{"--first-location", "0"} << 0 << "" << QList<int>{1, 2, 3};
    QTest::newRow("from 1") << QStringList{"--first-location", "1"} << 5
                            << "%1 line 2: Location 0 is no channel: channels are numbered 1 to 128\n"
                               "1 row(s) refused; nothing written (--skip-bad writes the others).\n"
                            << QList<int>{};
    QTest::newRow("neither") << QStringList{"--first-location", "2"} << 1
                             << "--first-location takes 0 or 1.\nTry `radioprog-cli --help`.\n" << QList<int>{};
}

void Test_Cli_Csv::locations_from_zero()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, err);
    QFETCH(QList<int>, channels);
    QFile base(Path("radio.chann"));
    QVERIFY(base.open(QIODevice::WriteOnly));
    base.write(File_Of(Programmed_Memory()));
    base.close();
    QFile f(Path("list.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Location,Name,Frequency\r\n0,ZERO,440.000000\r\n1,ONE,441.000000\r\n2,TWO,442.000000\r\n");
    f.close();

    const Result r = Run(QStringList{"import-csv", Path("list.csv"), "-o", Path("out.chann"), "--base",
                                     Path("radio.chann")}
                         + options);
    QCOMPARE(r.code, code);
    QCOMPARE(r.err, err.contains("%1") ? err.arg(Path("list.csv")) : err);
    QByteArray image;
    if (channels.isEmpty()) {
        QVERIFY(!QFile::exists(Path("out.chann")));
        return;
    }
    QCOMPARE(Load_Chann_File(Path("out.chann"), image), QString());
    for (int i = 0; i < channels.size(); ++i)
        QCOMPARE(quint8(image.at(channels.at(i) * 16 + 3)), quint8(0x44));
    QCOMPARE(quint8(image.at(channels.at(0) * 16 + 2)), quint8(0x00));
    QCOMPARE(quint8(image.at(channels.at(2) * 16 + 2)), quint8(0x20));
    // the base's other channels are where they were
    QCOMPARE(image.mid(4 * 16, 3 * 16), File_Image(Programmed_Memory()).mid(4 * 16, 3 * 16));
}

void Test_Cli_Csv::output_that_is_the_input_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");   // another name of the input, made before the run
    QTest::addColumn<QString>("how");      // "", "symlink", "hardlink"
    QTest::newRow("export, same name") << "export-csv" << "same.chann" << "same.chann" << "";
    QTest::newRow("export, other spelling") << "export-csv" << "same.chann" << "sub/../same.chann" << "";
    QTest::newRow("export, symbolic link") << "export-csv" << "same.chann" << "link.csv" << "symlink";
    QTest::newRow("export, hard link") << "export-csv" << "same.chann" << "hard.csv" << "hardlink";
    QTest::newRow("import, same name") << "import-csv" << "m.csv" << "m.csv" << "";
    QTest::newRow("import, symbolic link") << "import-csv" << "m.csv" << "m.chann" << "symlink";
}

void Test_Cli_Csv::output_that_is_the_input()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, how);
    const QByteArray content = input.endsWith(QLatin1String(".csv"))
                                   ? QByteArray("Location,Frequency\r\n1,446.00625\r\n")
                                   : File_Of(Programmed_Memory());
    QFile f(Path(input));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("sub")));
    if (how == QLatin1String("symlink"))
        QVERIFY(QFile::link(Path(input), Path(output)));
    else if (how == QLatin1String("hardlink"))
        QCOMPARE(::link(QFile::encodeName(Path(input)).constData(), QFile::encodeName(Path(output)).constData()), 0);

    const Result r = Run({command, Path(input), "-o", Path(output)});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("is the input file %1").arg(Path(input))), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
}

// A huge file is refused with its own size, unread; a file of many bad rows gives a screenful of
// lines and a count of the rest; a NUL in a value is shown, not the end of the message.
void Test_Cli_Csv::hostile_lists()
{
    QFile big(Path("big.csv"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("Location,Frequency\r\n");
    QVERIFY(big.resize(50000000));   // sparse: nothing is written to the disk
    big.close();
    Result r = Run({"import-csv", Path("big.csv"), "-o", Path("out.chann")});
    QCOMPARE(r.code, 5);
    QCOMPARE(r.err, QStringLiteral("The file %1 is too large for a channel list (50000000 bytes).\n").arg(Path("big.csv")));

    QFile bad(Path("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("Location,Frequency\r\n");
    bad.write(QByteArray("1,4\0x\r\n", 7));
    for (int i = 0; i < 500; ++i)
        bad.write("1\r\n");
    bad.close();
    r = Run({"import-csv", Path("bad.csv"), "-o", Path("out.chann")});
    QCOMPARE(r.code, 5);
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 102);
    QCOMPARE(lines.at(0), QStringLiteral("%1 line 2: the Frequency column holds \"4\\x00x\", which is not a "
                                         "frequency in MHz").arg(Path("bad.csv")));
    QCOMPARE(lines.at(99), QStringLiteral("%1 line 101: the Frequency column is empty").arg(Path("bad.csv")));
    QCOMPARE(lines.at(100), QStringLiteral("... and 401 more row(s) refused"));
    QCOMPARE(lines.at(101), QStringLiteral("No row can be taken (501 refused); nothing written."));
    QVERIFY(!QFile::exists(Path("out.chann")));
}

// "-o -" puts the data on standard output and the result line on standard error; import-csv
// --model makes a channel file of that band without a base, and refuses a base of another band.
void Test_Cli_Csv::standard_output_and_model()
{
    QFile f(Path("radio.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(Programmed_Memory()));
    f.close();
    Result r = Run({"export-csv", Path("radio.chann"), "-o", Path("file.csv")});
    QCOMPARE(r.code, 0);
    QFile csv(Path("file.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    r = Run({"export-csv", Path("radio.chann"), "-o", "-"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out.toUtf8(), csv.readAll());
    QCOMPARE(r.err, QStringLiteral("6 channel(s) written to standard output\n"));

    QFile list(Path("vhf.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Location;Name;Frequency\r\n1;MARIN;145,5\r\n");
    list.close();
    r = Run({"import-csv", Path("vhf.csv"), "-o", "-"});
    QCOMPARE(r.code, 5);
    QVERIFY2(r.err.contains("the receive frequency 145.50000 MHz is out of band for the chosen model (400 to 470 MHz)"),
             qPrintable(r.err));
    QCOMPARE(r.out, QString());
    r = Run({"import-csv", Path("vhf.csv"), "-o", "-", "--model", "vhf"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QStringLiteral("1 channel(s) written into standard output\n"));
    QFile out(Path("out.chann"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(r.out.toUtf8());
    out.close();
    QByteArray image;
    QCOMPARE(Load_Chann_File(Path("out.chann"), image), QString());
    QCOMPARE(image.mid(16, 4), QByteArray("\x00\x00\x55\x14", 4));   // 145.50000 MHz
    // its range block holds the VHF band, as the model dialog leaves it
    Init_Globals();
    Choose_Model(1);
    QCOMPARE(image.mid(Range_Block * 16, 4), File_Image(Image_Memory()).mid(Range_Block * 16, 4));
    Init_Globals();
    r = Run({"import-csv", Path("vhf.csv"), "-o", Path("x.chann"), "--model", "vhf", "--base", Path("radio.chann")});
    QCOMPARE(r.code, 5);
    QVERIFY2(r.err.startsWith(QStringLiteral("%1 is programmed for 400 to 470 MHz, not for the").arg(Path("radio.chann"))),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("x.chann")));
}

void Test_Cli_Csv::nothing_to_take_writes_nothing_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("last");   // the last line on standard error
    const QByteArray refused = "Location,Name,Frequency\r\n1,FAR,146.5\r\n2,BAD,x\r\n";
    const QString none = "No row can be taken (2 refused); nothing written.";
    QTest::newRow("every row refused") << refused << QStringList{} << none;
    QTest::newRow("every row refused, --skip-bad") << refused << QStringList{"--skip-bad"} << none;
    QTest::newRow("every row refused, --skip-bad, --base")
        << refused << QStringList{"--skip-bad", "--base", "radio.chann"} << none;
    QTest::newRow("every row refused, --skip-bad, standard output")
        << refused << QStringList{"--skip-bad", "-o", "-"} << none;
    QTest::newRow("a header alone, --skip-bad")
        << QByteArray("Location,Name,Frequency\r\n") << QStringList{"--skip-bad"}
        << "The list holds no channel rows; nothing written.";
}

// A list of which no row can be taken writes no channel file, whatever the options: such a file
// holds no channels, and writing it to a radio would empty the radio.
void Test_Cli_Csv::nothing_to_take_writes_nothing()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, options);
    QFETCH(QString, last);
    QFile base(Path("radio.chann"));
    QVERIFY(base.open(QIODevice::WriteOnly));
    base.write(File_Of(Programmed_Memory()));
    base.close();
    QFile f(Path("list.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(list);
    f.close();
    QStringList args{"import-csv", Path("list.csv")};
    if (!options.contains("-o"))
        args << "-o" << Path("out.chann");
    for (const QString &o : options)
        args << (o.endsWith(".chann") ? Path(o) : o);
    const Result r = Run(args);
    QCOMPARE(r.code, 5);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.endsWith(last + "\n"), qPrintable(r.err));
    QVERIFY(!QFile::exists(Path("out.chann")));
}

// A list whose first rows are taken with a change and whose last is refused: the refusal is the
// first line, the changes follow.
void Test_Cli_Csv::refusals_listed_first()
{
    QFile f(Path("list.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Location,Name,Frequency\r\n");
    for (int i = 1; i <= 25; ++i)
        f.write(QByteArray::number(i) + ",REPEATER NORTH,446.1\r\n");
    f.write("26,VHF,145.6\r\n");
    f.close();
    const Result r = Run({"import-csv", Path("list.csv"), "-o", Path("out.chann"), "--skip-bad"});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 27);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("%1 line 27: the receive frequency 145.60000 MHz is out of band")
                                        .arg(Path("list.csv"))),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("%1 line 2: the name").arg(Path("list.csv"))), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(26), QStringLiteral("1 row(s) refused and left out (--skip-bad)."));
}

// "import-csv -" reads the list from standard input; its messages name standard input.
void Test_Cli_Csv::standard_input()
{
    const auto run = [this](const QByteArray &list, const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(RADIOPROG_CLI), args);
        Result r;
        if (!p.waitForStarted())
            return r;
        p.write(list);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000))
            return r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    };
    Result r = run("Location,Name,Frequency\r\n1,PMR1,446.00625\r\n2,VHF,145.5\r\n",
                   {"import-csv", "-", "-o", Path("out.chann"), "--skip-bad"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QStringLiteral("standard input line 3: the receive frequency 145.50000 MHz is out of band for "
                                   "the chosen model (400 to 470 MHz)\n"
                                   "1 row(s) refused and left out (--skip-bad).\n"));
    QByteArray image;
    QCOMPARE(Load_Chann_File(Path("out.chann"), image), QString());
    QCOMPARE(image.mid(16, 4), QByteArray("\x25\x06\x60\x44", 4));

    // through to standard output, and nothing at all in
    r = run("Location,Name,Frequency\r\n1,PMR1,446.00625\r\n", {"import-csv", "-", "-o", "-"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.startsWith(QString::fromLatin1(Chann_File_Text(image).left(8))));
    r = run("", {"import-csv", "-", "-o", Path("none.chann")});
    QCOMPARE(r.code, 5);
    QCOMPARE(r.err, QStringLiteral("The file (standard input) is empty: it holds no header line.\n"));
    QVERIFY(!QFile::exists(Path("none.chann")));
}

QTEST_MAIN(Test_Cli_Csv)
#include "test_cli_csv.moc"

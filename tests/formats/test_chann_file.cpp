// SPDX-License-Identifier: GPL-3.0-or-later
// The channel-file format: what the writer puts on disk, what the reader takes, and that a failed
// read or write changes nothing.
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/chann_file.h"

#include <QtTest>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Copies the whole Radio_Data array as raw bytes, every block included, so a before-and-after
// comparison catches a change to any byte.
QByteArray Image_Bytes()
{
    return QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
}

// A recognisable image: every data byte differs from its neighbours and from the default image.
void Fill_Pattern()
{
    // Each byte is (b*7 + i*13 + 1) % 256: block 0 gives 1, 14, 27… and block 1 starts at 8, so a
    // value read into the wrong place shows up.
    for (int b = 0; b < Image_Blocks; ++b)
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[b][i] = Integer((b * 7 + i * 13 + 1) % 256);
}

// Builds count numbers, the i-th being (i*11 + 3) % 256 (3, 14, 25, … and i = 23 gives 0). Each
// number is followed by separator, except every per_line-th, which gets line_end. With 4096
// numbers and 16 per line that is 256 lines, the last one ended too.
QByteArray Numbers(int count, const char *separator, int per_line = 16, const char *line_end = "\r\n")
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += QByteArray::number((i * 11 + 3) % 256);
        // (i + 1) counts from one, so the 16th, 32nd, … number ends its line. With per_line above
        // count, no line end is written and the last number keeps a trailing separator.
        out += (i + 1) % per_line == 0 ? QByteArray(line_end) : QByteArray(separator);
    }
    return out;
}

// Hands its text over in pieces of at most `piece` bytes, as a pipe or a slow device may.
class Trickle_Device : public QIODevice
{
public:
    // piece caps every readData call, whatever size the caller asks for.
    Trickle_Device(const QByteArray &text, int piece) : text(text), piece(piece) {}
    bool isSequential() const override { return true; }
    // Adds the base class count so any bytes QIODevice itself holds are reported too.
    qint64 bytesAvailable() const override { return text.size() - pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // Takes the smallest of the request, the piece size and what is left. Ten bytes in pieces
        // of 4 come out as 4, 4, 2, then 0 once the text is used up.
        const qint64 n = qMin(qMin(max, qint64(piece)), qint64(text.size()) - pos);
        std::memcpy(out, text.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
    // Writing is refused: the device only hands text over.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray text;
    int piece;
    // Offset of the next byte to hand over; it only grows.
    qint64 pos = 0;
};

} // namespace

class Test_Chann_File : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void default_image_text();
    void round_trip();
    void separators_data();
    void separators();
    void notes_data();
    void notes();
    void bad_text_data();
    void bad_text();
    void small_pieces_data();
    void small_pieces();
    void unreadable_path();
    void failed_writes_keep_old_file_data();
    void failed_writes_keep_old_file();
    void write_error_mid_file();

private:
    // One directory for the whole run, made with the test object, so entries such as folder.chann
    // can outlive the test that made them. init only checks that it was created.
    QTemporaryDir tmp;
};

void Test_Chann_File::init()
{
    // Puts back the default image that default_image_text checks and that the other tests start
    // from.
    Init_Globals();
    QVERIFY(tmp.isValid());
}

void Test_Chann_File::default_image_text()
{
    const QByteArray text = Chann_File_Text();
    QList<QByteArray> lines = text.split('\n');
    // Splitting on LF leaves an empty piece after the final LF, and every other line keeps its CR.
    QCOMPARE(lines.takeLast(), QByteArray());   // the last line ends in CR LF too
    QCOMPARE(lines.size(), 256);
    QCOMPARE(lines[0],
             QByteArray(" 80  18  32  70  0  0  0  1  255  255  255  255  2  32  255  255 \r"));
    // How a block of sixteen 255s is written: each number padded with a blank on both sides, so
    // neighbours are two blanks apart.
    QByteArray all_ff;
    for (int i = 0; i < 16; ++i)
        all_ff += " 255 ";
    all_ff += '\r';
    // Blocks of the default image that hold something other than 255; every other block must be
    // all 255.
    const QList<int> set_blocks = {0, 153, 208, 209, 210, 212, 240};
    for (int k = 0; k < 256; ++k) {
        if (set_blocks.contains(k))
            QVERIFY2(lines[k] != all_ff, qPrintable(QString::number(k)));
        else
            QVERIFY2(lines[k] == all_ff, qPrintable(QString::number(k)));
    }
    QCOMPARE(lines[153], QByteArray(" 0  64  0  71 ") + QByteArray(" 255 ").repeated(12) + '\r');
    QCOMPARE(lines[240].left(15), QByteArray(" 50  100  200  "));
}

void Test_Chann_File::round_trip()
{
    Fill_Pattern();
    const QByteArray before = Image_Bytes();
    const QString path = tmp.filePath("pattern.chann");
    // The file on disk must match Chann_File_Text byte for byte.
    QCOMPARE(Write_Chann_File(path), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Chann_File_Text());

    Init_Globals();
    // Without this check, a reset that changed nothing would let the final comparison pass without
    // proving the read.
    QVERIFY(Image_Bytes() != before);
    QCOMPARE(Read_Chann_File(path), QString());
    QCOMPARE(Image_Bytes(), before);
}

void Test_Chann_File::separators_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("blanks, CR LF") << Numbers(4096, "  ");
    QTest::newRow("commas") << Numbers(4096, ",");
    QTest::newRow("comma and blank") << Numbers(4096, ", ", 16, ",\r\n");
    QTest::newRow("one line") << Numbers(4096, " ", 5000, "");
    QTest::newRow("one per line, LF") << Numbers(4096, "\n", 1, "\n");
    QTest::newRow("lone CR, tabs") << Numbers(4096, "\t", 16, "\r");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + Numbers(4096, " ");
    // " 003 +014" stands in for the first two numbers 3 and 14. mid(4) drops "3 14" and keeps the
    // blank before 25.
    QTest::newRow("blank lines, leading zero, sign") << "\r\n\r\n 003 +014"
                                                            + Numbers(4096, " ").mid(4) + "\r\n\r\n";
    // Whatever follows the 4096th number must not stop the read.
    QTest::newRow("text after 4096 numbers") << Numbers(4096, " ") + "end of file\x1a";
}

void Test_Chann_File::separators()
{
    QFETCH(QByteArray, text);
    QBuffer in(&text);
    QVERIFY(in.open(QIODevice::ReadOnly));
    quint8 values[Chann_File_Values];
    // Parsing from memory: an empty message means all 4096 values were taken.
    QCOMPARE(Parse_Chann_File(in, "x.chann", values), QString());
    for (int i = 0; i < Chann_File_Values; ++i)
        QCOMPARE(int(values[i]), (i * 11 + 3) % 256);
}

void Test_Chann_File::notes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("note");
    // Note for text after the numbers; %1 is the line where it starts.
    const QString more = "The file goes on after its 4096 numbers, from line %1; that part was not read.";
    // Note for a line whose count is not 16; %1 is the line, %2 its count.
    const QString line = "Line %1 holds %2 numbers where each line of a channel file holds 16. The numbers were "
                         "read in order all the same, so every value after it went into another byte than its "
                         "line stands for.";
    const QByteArray own = Numbers(4096, "  ");
    // the text with one more number put at the end of line `at` (1-based), or one taken from it
    const auto edited = [&own](int at, bool extra) {
        QList<QByteArray> lines = own.split('\n');
        QByteArray &l = lines[at - 1];
        // Drops the CR so the edit lands before it. Truncating at the last blank removes the final
        // number and leaves one blank of the pair.
        l.chop(1);   // the CR
        if (extra)
            l += " 7";
        else
            l.truncate(l.lastIndexOf(' '));
        l += '\r';
        return lines.join('\n');
    };

    QTest::newRow("own file") << own << QString();
    QTest::newRow("one line") << Numbers(4096, " ", 5000, "") << QString();
    QTest::newRow("one per line") << Numbers(4096, "\n", 1, "\n") << QString();
    QTest::newRow("eight per line") << Numbers(4096, " ", 8) << QString();
    QTest::newRow("blank lines after the numbers") << own + "\r\n \r\n" << QString();
    QTest::newRow("a 257th line") << own + " 1  2  3 \r\n" << more.arg(257);
    QTest::newRow("two files joined") << own + own << more.arg(257);
    QTest::newRow("text after the last number") << own.chopped(2) + " end\x1a" << more.arg(256);
    QTest::newRow("17 numbers on line 10") << edited(10, true) << line.arg(10).arg(17) + "\n" + more.arg(256);
    QTest::newRow("15 numbers on line 3, one more at the end")
        << edited(3, false) + " 9 \r\n" << line.arg(3).arg(15);
}

void Test_Chann_File::notes()
{
    // A file that opens may still hold something its user should know of.
    QFETCH(QByteArray, text);
    QFETCH(QString, note);
    QBuffer in(&text);
    QVERIFY(in.open(QIODevice::ReadOnly));
    quint8 values[Chann_File_Values];
    // Set beforehand so the compare proves the parser writes the note, the empty one included.
    QString told = "not set";
    QCOMPARE(Parse_Chann_File(in, "x.chann", values, &told), QString());
    QCOMPARE(told, note);
    QCOMPARE(int(values[0]), 3);
}

void Test_Chann_File::bad_text_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QByteArray binary;
    for (int i = 0; i < 600; ++i)
        binary += char((i * 37 + 5) % 256);
    binary.prepend("\x7f" "ELF\x01\x02\n");
    const QByteArray good = Numbers(4096, "  ");
    QByteArray word = good;
    word.insert(good.indexOf("\r\n") + 2, "ab  ");   // first thing on line 2
    int line_128 = 0;                                  // where line 128 starts
    for (int k = 0; k < 127; ++k)
        line_128 = good.indexOf("\r\n", line_128) + 2;
    QTest::newRow("empty") << QByteArray() << "The file <file> is empty: a channel file holds 4096 numbers.";
    QTest::newRow("blanks only") << QByteArray(" \r\n , \r\n")
                                 << "The file <file> is empty: a channel file holds 4096 numbers.";
    QTest::newRow("4095 numbers") << Numbers(4095, "  ")
                                  << "The file <file> ends at line 256 after 4095 of the 4096 numbers.";
    QTest::newRow("truncated") << good.left(line_128) + " 1  2  3"
                               << "The file <file> ends at line 128 after 2035 of the 4096 numbers.";
    QTest::newRow("binary") << binary << "Line 1 of the file <file> holds \"?ELF??\", which is not a number.";
    QTest::newRow("256") << "1 2 3\r\n4 256 6" + good
                         << "Line 2 of the file <file> holds 256, which is not a whole number from 0 to 255.";
    QTest::newRow("-1") << "1 2 3\r\n4\r\n\r\n -1 6" + good
                        << "Line 4 of the file <file> holds -1, which is not a whole number from 0 to 255.";
    QTest::newRow("fraction") << "12.5 " + good
                              << "Line 1 of the file <file> holds 12.5, which is not a whole number from 0 to 255.";
    QTest::newRow("huge") << "1 " + QByteArray(40, '9') + good
                          << "Line 1 of the file <file> holds 999999999999999999999999..., which is not a whole number from 0 to 255.";
    QTest::newRow("word") << word << "Line 2 of the file <file> holds \"ab\", which is not a number.";
    QTest::newRow("not a number") << "1,2,nan,4" + good
                                  << "Line 1 of the file <file> holds \"nan\", which is not a number.";
    QTest::newRow("bad last number") << Numbers(4095, "  ") + "25x"
                                     << "Line 256 of the file <file> holds \"25x\", which is not a number.";
}

void Test_Chann_File::bad_text()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString path = tmp.filePath("bad.chann");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();

    // Starting from the pattern, the compare below proves a refused file leaves the image
    // untouched.
    Fill_Pattern();
    const QByteArray before = Image_Bytes();
    QCOMPARE(Read_Chann_File(path), message.replace("<file>", QDir::toNativeSeparators(path)));
    QCOMPARE(Image_Bytes(), before);
}

void Test_Chann_File::small_pieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("message");
    const QByteArray good = Numbers(4096, " ");
    const QByteArray bom("\xEF\xBB\xBF");
    // A mark cut short or repeated is read as part of the first number, its bytes echoed as '?'.
    // Only one whole mark at the very start is skipped.
    const QString not_number = "Line 1 of the file x.chann holds \"%1\", which is not a number.";
    // Pieces of 1, 2 and 4 bytes split the three-byte mark at every possible point.
    for (int piece : {1, 2, 4}) {
        const QByteArray n = ", pieces of " + QByteArray::number(piece);
        QTest::newRow("byte-order mark" + n) << bom + good << piece << QString();
        QTest::newRow("no mark" + n) << good << piece << QString();
        QTest::newRow("mark cut short" + n) << bom.left(2) + good << piece << not_number.arg("??3");
        QTest::newRow("mark twice" + n) << bom + bom + good << piece << not_number.arg("???3");
        QTest::newRow("part of the mark only" + n) << bom.left(2) << piece << not_number.arg("??");
        QTest::newRow("only the mark" + n)
            << bom << piece << "The file x.chann is empty: a channel file holds 4096 numbers.";
        QTest::newRow("4095 numbers" + n)
            << bom + Numbers(4095, " ") << piece
            << "The file x.chann ends at line 256 after 4095 of the 4096 numbers.";
    }
}

void Test_Chann_File::small_pieces()
{
    // However small the pieces a device hands over, the text reads as it does in one piece.
    QFETCH(QByteArray, text);
    QFETCH(int, piece);
    QFETCH(QString, message);
    Trickle_Device in(text, piece);
    // Unbuffered makes every read reach readData, so the piece limit holds instead of QIODevice
    // filling its own buffer.
    QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    quint8 values[Chann_File_Values];
    QCOMPARE(Parse_Chann_File(in, "x.chann", values), message);
    if (message.isEmpty())
        for (int i = 0; i < Chann_File_Values; ++i)
            QCOMPARE(int(values[i]), (i * 11 + 3) % 256);

    QBuffer whole(&text);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The same text from one buffer must give the same message, so splitting never changes the
    // outcome.
    QCOMPARE(Parse_Chann_File(whole, "x.chann", values), message);
}

void Test_Chann_File::unreadable_path()
{
    // a device that never ends is given up on at its first overlong "number"
    QCOMPARE(Read_Chann_File("/dev/zero"),
             "Line 1 of the file /dev/zero holds \"" + QString(24, '?')
                 + "...\", which is not a number.");

    const QByteArray before = Image_Bytes();
    const QString missing = tmp.filePath("missing.chann");
    QCOMPARE(Read_Chann_File(missing),
             "The file " + missing + " cannot be opened: No such file or directory");
    QDir(tmp.path()).mkdir("folder.chann");
    // Only the start is checked for a folder; the reason that follows is left to the system.
    QVERIFY(Read_Chann_File(tmp.filePath("folder.chann")).startsWith("The file "));
    QCOMPARE(Image_Bytes(), before);
}

void Test_Chann_File::failed_writes_keep_old_file_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder gone") << "gone/radio.chann" << "No such file or directory";
    QTest::newRow("name is a folder") << "folder.chann" << "Filename refers to a directory";
}

void Test_Chann_File::failed_writes_keep_old_file()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QDir(tmp.path()).mkdir("folder.chann");
    // Hidden entries are listed too, so any file left beside the target would show up.
    const QStringList before = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden);
    QCOMPARE(Write_Chann_File(tmp.filePath(name)), reason);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void Test_Chann_File::write_error_mid_file()
{
    // A disk that fills up while the file is written: the process may write only 4000 bytes.
    const QString path = tmp.filePath("old.chann");
    QCOMPARE(Write_Chann_File(path), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();

    const QStringList files = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    Fill_Pattern();
    // RLIMIT_FSIZE caps the size of any file the process writes. 4000 bytes is less than a full
    // 256-line channel file.
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would end the process by default. Ignored, a write past the limit fails and gives
    // "File too large" instead.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = Write_Chann_File(path);
    // Limit and handler are put back before any QCOMPARE, since a failing compare returns from the
    // test at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    QCOMPARE(reason, QString("File too large"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // The file list is unchanged, so the failed write left no extra file in the folder.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_MAIN(Test_Chann_File)
#include "test_chann_file.moc"

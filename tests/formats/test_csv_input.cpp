// SPDX-License-Identifier: GPL-3.0-or-later
// CSV lists as they come from outside: a spreadsheet's habits (semicolons and decimal commas,
// TRUE/FALSE, frequencies rounded to four decimals), and hostile files (huge, full of bad rows,
// with control characters and endless values), whose messages must stay readable and few.
#include "core/globals.h"
#include "core/startup.h"
#include "formats/csv_format.h"

#include <QtTest>
#include <QTemporaryDir>

namespace {

const QByteArray Inter_Head = "Location,Name,Frequency\r\n";
const QByteArray Ours_Head = "Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\r\n";

QString Hex(const quint8 *b, int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("%1").arg(b[i], 2, 16, QLatin1Char('0')).toUpper();
    return s.join(QLatin1Char(' '));
}

Csv_Import Parse(const QByteArray &text, const Csv_Options &o = Csv_Options())
{
    return Parse_Csv(text, o, QStringLiteral("list.csv"));
}

QString Problems_Text(const Csv_Import &r)
{
    QStringList s;
    for (const Csv_Problem &p : r.problems)
        s << QStringLiteral("%1:%2:%3").arg(p.line).arg(int(p.kind)).arg(p.text);
    return s.join(QLatin1Char('\n'));
}

} // namespace

class Test_Csv_Input : public QObject
{
    Q_OBJECT

private slots:
    void init() { Init_Globals(); }

    void spreadsheet_habits_data();
    void spreadsheet_habits();
    void other_programs_round_trip_data();
    void other_programs_round_trip();
    void encodings_data();
    void encodings();
    void two_decimal_marks_data();
    void two_decimal_marks();
    void off_step_frequencies_data();
    void off_step_frequencies();
    void echoed_values_data();
    void echoed_values();
    void a_screenful_of_rows();
    void refusals_listed_first();
    void too_large();
};

void Test_Csv_Input::spreadsheet_habits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("record");   // bytes 0..7 and 8..13 of the one channel taken
    QTest::newRow("commas") << Ours_Head + "1,446.1,,OFF,88.5,High,Wide,Yes,No,No,No,A\r\n"
                            << "00 00 61 44 00 00 00 00 | FF FF 00 08 02 20";
    QTest::newRow("semicolons, decimal commas")
        << QByteArray(Ours_Head).replace(',', ';') + "1;446,1;;OFF;88,5;High;Wide;Yes;No;No;No;A,B\r\n"
        << "00 00 61 44 00 00 00 00 | FF FF 00 08 02 20";
    QTest::newRow("interchange with semicolons, watts with a comma")
        << QByteArray("Location;Name;Frequency;Duplex;Offset;Power\r\n1;A;446,1;-;0,6;1,0W\r\n")
        << "00 00 61 44 00 00 06 00 | FF FF FF FF 80 20";
    // A German spreadsheet's default CSV keeps the comma as separator and quotes decimal commas.
    QTest::newRow("commas, quoted decimal commas")
        << Ours_Head + "1,\"446,1\",,OFF,\"88,5\",High,Wide,Yes,No,No,No,A\r\n"
        << "00 00 61 44 00 00 00 00 | FF FF 00 08 02 20";
    QTest::newRow("interchange, quoted decimal commas")
        << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Power\r\n"
                      "1,A,\"446,1\",-,\"0,6\",Tone,\"88,5\",\"1,0W\"\r\n")
        << "00 00 61 44 00 00 06 00 | FF FF 00 08 80 20";
    // A German spreadsheet's clipboard: tabs, and decimal commas as they are.
    QTest::newRow("tabs, decimal commas")
        << QByteArray(Ours_Head).replace(',', '\t') + "1\t446,1\t\tOFF\t88,5\tHigh\tWide\tYes\tNo\tNo\tNo\tA,B\r\n"
        << "00 00 61 44 00 00 00 00 | FF FF 00 08 02 20";
    QTest::newRow("TRUE and FALSE") << Ours_Head + "1,446.1,,OFF,88.5,High,Wide,FALSE,TRUE,false,true,A\r\n"
                                    << "00 00 61 44 00 00 00 00 | FF FF 00 08 06 70";
    QTest::newRow("Y and N") << Ours_Head + "1,446.1,,OFF,88.5,High,Wide,N,Y,y,n,A\r\n"
                             << "00 00 61 44 00 00 00 00 | FF FF 00 08 06 E0";
    QTest::newRow("1 and 0") << Ours_Head + "1,446.1,,OFF,88.5,High,Wide,0,0,1,1,A\r\n"
                             << "00 00 61 44 00 00 00 00 | FF FF 00 08 06 B0";
}

// What a spreadsheet saves is taken as the program's own columns would be.
void Test_Csv_Input::spreadsheet_habits()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, record);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QVERIFY2(in.Refused_Count() == 0, qPrintable(Problems_Text(in)));
    QCOMPARE(in.channels.size(), 1);
    const quint8 *rec = in.channels.at(0).record;
    QCOMPARE(Hex(rec, 8) + " | " + Hex(rec + 8, 6), record);
}

namespace {

// One list as other programs write it: the numbers are the placeholders' values in each program's
// own spelling.
QByteArray Written_As(QByteArray list, const QStringList &numbers)
{
    for (int i = 0; i < numbers.size(); ++i)
        list.replace(QStringLiteral("{%1}").arg(i).toUtf8(), numbers.at(i).toUtf8());
    return list;
}

const QByteArray Program_List =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\r\n"
    "1,PMR1,{0},,{1},Tone,{2},{2},FM,High\r\n"
    "2,RPT,{3},-,{4},TSQL,{5},{5},NFM,{6}\r\n"
    "3,GN,{7},+,{8},,{2},{2},FM,Low\r\n";

} // namespace

void Test_Csv_Input::other_programs_round_trip_data()
{
    QTest::addColumn<QByteArray>("text");
    const QStringList plain{"446.00625", "0", "88.5", "439.1", "7.6", "71.9", "5.0W", "460.645", "5"};
    QTest::newRow("LibreOffice, English") << Written_As(Program_List, plain);
    QTest::newRow("Python csv") << Written_As(Program_List, {"446.00625", "0.0", "88.5", "439.1", "7.6", "71.9",
                                                             "5.0W", "460.645", "5.0"});
    QTest::newRow("Gnumeric") << Written_As(Program_List,
                                            {"446.00625000000002", "0", "88.5", "439.10000000000002",
                                             "7.5999999999999996", "71.900000000000006", "5W",
                                             "460.64499999999998", "5"});
    QTest::newRow("Gnumeric, 20 digits")
        << Written_As(Program_List, {"446.00624999999999999", "0", "88.5", "439.10000000000000001",
                                     "7.59999999999999999", "71.9", "5W", "460.64499999999999999", "5"});
    QStringList comma = plain;
    for (QString &n : comma)
        n = '"' + QString(n).replace('.', ',') + '"';
    QTest::newRow("LibreOffice, German") << Written_As(Program_List, comma);
    QByteArray semicolons = Program_List;
    semicolons.replace(',', ';');
    QStringList bare = plain;
    for (QString &n : bare)
        n.replace('.', ',');
    QTest::newRow("LibreOffice, German, semicolons") << Written_As(semicolons, bare);
    QByteArray tabs = Program_List;
    tabs.replace(',', '\t');
    QTest::newRow("German clipboard") << Written_As(tabs, bare);
}

// However another program spells the numbers, the list comes in as the same channels, without a
// word of change, and goes out as the same bytes as the plainest spelling gives.
void Test_Csv_Input::other_programs_round_trip()
{
    QFETCH(QByteArray, text);
    const auto out = [](const QByteArray &list) {
        Init_Globals();
        const Csv_Import in = Parse(list);
        if (!in.error.isEmpty() || !in.problems.isEmpty() || in.channels.size() != 3)
            return QByteArray("not taken: ") + in.error.toUtf8() + Problems_Text(in).toUtf8();
        Apply_Csv_Channels(in.channels, true);
        return Format_Csv(Csv_Used_Channels(), Csv_Format::Interchange).toUtf8();
    };
    const QByteArray expected = out(Written_As(Program_List, {"446.00625", "0", "88.5", "439.1", "7.6", "71.9",
                                                              "5.0W", "460.645", "5"}));
    QVERIFY(expected.contains("3,GN,460.645000,+,5.000000"));
    const QByteArray got = out(text);
    QCOMPARE(got, expected);
    // and once more through its own export: the same bytes
    QCOMPARE(out(got), expected);
}

void Test_Csv_Input::encodings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("note");   // the one line that names the encoding, or empty
    // The list in UTF-8; its Comment column (which the import passes over) holds an umlaut and a
    // euro sign, so that each encoding below writes it in bytes of its own.
    const QString list = QString::fromUtf8(Written_As(Program_List, {"446.00625", "0", "88.5", "439.1", "7.6", "71.9",
                                                                     "5.0W", "460.645", "5"}))
                             .replace("Power\r\n", "Power,Comment\r\n")
                             .replace("High\r\n", QString::fromUtf8("High,Müller 5€\r\n"));
    const QString utf16 = "The file is read as UTF-16 text, as its byte-order mark says.";
    QTest::newRow("UTF-8") << list.toUtf8() << "";
    QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + list.toUtf8() << "";
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : list) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE, as LibreOffice's Unicode text") << le << utf16;
    QTest::newRow("UTF-16 BE") << be << utf16;
    QByteArray cp1252 = list.toLatin1();
    cp1252.replace('?', '\x80');   // the euro sign, which Latin-1 lacks
    QTest::newRow("Windows-1252") << cp1252
                                  << "The file is not UTF-8 text: it is read as Windows-1252, as older spreadsheets "
                                     "save CSV.";
}

// A list saved in another encoding comes in as the same channels and goes out as the same UTF-8
// bytes; the encoding, when it is not UTF-8, is said in one line.
void Test_Csv_Input::encodings()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, note);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(Problems_Text(in), note.isEmpty() ? QString() : "1:2:" + note);
    QCOMPARE(in.channels.size(), 3);
    Apply_Csv_Channels(in.channels, true);
    const QByteArray got = Format_Csv(Csv_Used_Channels(), Csv_Format::Interchange).toUtf8();
    Init_Globals();
    Apply_Csv_Channels(Parse(Written_As(Program_List, {"446.00625", "0", "88.5", "439.1", "7.6", "71.9", "5.0W",
                                                       "460.645", "5"}))
                           .channels,
                       true);
    QCOMPARE(got, Format_Csv(Csv_Used_Channels(), Csv_Format::Interchange).toUtf8());
}

void Test_Csv_Input::two_decimal_marks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");   // the row's one refusal
    const QString two = "the %1 column holds \"%2\", which reads %3 with a decimal comma and %4 with a decimal "
                        "point; write it with one decimal mark and no thousands separator";
    QTest::newRow("point, then comma") << Inter_Head + "1,A,\"446.006,25\"\r\n"
                                       << two.arg("Frequency", "446.006,25", "446006.25", "446.00625");
    QTest::newRow("comma, then point") << Inter_Head + "1,A,\"1,446.1\"\r\n"
                                       << two.arg("Frequency", "1,446.1", "1.4461", "1446.1");
    QTest::newRow("two commas") << Inter_Head + "1,A,\"446,006,25\"\r\n"
                                << two.arg("Frequency", "446,006,25", "446006.25", "44600625");
    QTest::newRow("semicolons, a tone") << QByteArray("Location;Name;Frequency;Tone;rToneFreq\r\n1;A;446,1;Tone;1.088,5\r\n")
                                        << two.arg("rToneFreq", "1.088,5", "1088.5", "1.0885");
    QTest::newRow("watts") << QByteArray("Location;Name;Frequency;Power\r\n1;A;446,1;1.000,5W\r\n")
                           << two.arg("Power", "1.000,5", "1000.5", "1.0005");
    // A text that is no number at all is judged as it stands.
    QTest::newRow("no number") << Inter_Head + "1,A,\"446,1 MHz\"\r\n"
                               << "the Frequency column holds \"446,1 MHz\", which is not a frequency in MHz";
}

// A number that reads two ways is refused, and the message says both; nothing is guessed.
void Test_Csv_Input::two_decimal_marks()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(in.channels.size(), 0);
    QCOMPARE(Problems_Text(in), "2:0:" + message);
}

void Test_Csv_Input::off_step_frequencies_data()
{
    QTest::addColumn<QByteArray>("freq");
    QTest::addColumn<QString>("stored");   // receive bytes 0..3
    QTest::addColumn<QString>("note");     // the change said, or empty
    const QString snapped = "the Frequency column holds %1, between the radio's 5 and 6.25 kHz steps; "
                            "the nearest step, %2 MHz, is stored";
    QTest::newRow("four decimals") << QByteArray("446.0063") << "25 06 60 44" << snapped.arg("446.0063", "446.00625");
    QTest::newRow("three decimals") << QByteArray("446.006") << "25 06 60 44" << snapped.arg("446.006", "446.00625");
    QTest::newRow("rounded down") << QByteArray("445.6187") << "75 18 56 44" << snapped.arg("445.6187", "445.61875");
    QTest::newRow("5 kHz step") << QByteArray("446.0050") << "00 05 60 44" << "";
    QTest::newRow("6.25 kHz step") << QByteArray("446.00625") << "25 06 60 44" << "";
    QTest::newRow("too far to be a rounding") << QByteArray("433.1234") << "40 23 31 43" << "";
    QTest::newRow("written to 10 Hz") << QByteArray("446.00630") << "30 06 60 44" << "";
    // A binary value written in full (Gnumeric writes 17 digits) is the number it stands for.
    QTest::newRow("Gnumeric 460.645") << QByteArray("460.64499999999999999") << "00 45 06 46" << "";
    QTest::newRow("Gnumeric 460.645, shorter") << QByteArray("460.64499999999998") << "00 45 06 46" << "";
    QTest::newRow("noise below a 6.25 kHz step") << QByteArray("446.0062499999") << "25 06 60 44" << "";
    QTest::newRow("noise above a step") << QByteArray("439.10000000000002") << "00 00 91 43" << "";
    QTest::newRow("Gnumeric 446.0063") << QByteArray("446.00630000000001") << "25 06 60 44"
                                       << snapped.arg("446.00630000000001", "446.00625");
    // Digits a millionth of a MHz or more from 10 Hz are a real change: rounded, and said.
    const QString rounded = "the Frequency column holds %1; the radio keeps 10 Hz steps, so %2 MHz is stored";
    QTest::newRow("1 Hz below 10 Hz") << QByteArray("446.006251") << "25 06 60 44" << rounded.arg("446.006251", "446.00625");
    QTest::newRow("half a step rounds up") << QByteArray("446.006255") << "26 06 60 44" << rounded.arg("446.006255", "446.00626");
    QTest::newRow("just under 1 Hz off") << QByteArray("446.0062591") << "26 06 60 44" << "";
    QTest::newRow("1 Hz off, from below") << QByteArray("446.006259") << "26 06 60 44" << rounded.arg("446.006259", "446.00626");
}

// A frequency a spreadsheet rounded goes back to the step it came from, and the change is said;
// one written as meant stays.
void Test_Csv_Input::off_step_frequencies()
{
    QFETCH(QByteArray, freq);
    QFETCH(QString, stored);
    QFETCH(QString, note);
    const Csv_Import in = Parse(Inter_Head + "1,A," + freq + "\r\n");
    QCOMPARE(in.channels.size(), 1);
    QCOMPARE(Hex(in.channels.at(0).record, 4), stored);
    QCOMPARE(Problems_Text(in), note.isEmpty() ? QString() : QStringLiteral("2:1:") + note);
}

void Test_Csv_Input::echoed_values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");   // the one problem's text
    QTest::newRow("NUL in a value")
        << Inter_Head + QByteArray("1,A,446.1\0x9\r\n", 14)
        << "the Frequency column holds \"446.1\\x00x9\", which is not a frequency in MHz";
    QTest::newRow("escape and bell")
        << Inter_Head + "1,A,446\x1b[2J\x07\r\n"
        << "the Frequency column holds \"446\\x1b[2J\\x07\", which is not a frequency in MHz";
    QTest::newRow("a value of a megabyte")
        << Inter_Head + "1,A,4" + QByteArray(1 << 20, '6') + "\r\n"
        << "the Frequency column holds \"4" + QString(39, QLatin1Char('6')) + QChar(0x2026)
               + "\", which is not a frequency in MHz";
    QTest::newRow("line ends inside quotes")
        << Inter_Head + "1,A,\"446.1\r\n" + QByteArray(20000, '\n') + "X\"\r\n"
        << "the Frequency column holds \"" + QString("446.1\\r\\n" + QString("\\n").repeated(20)).left(40)
               + QChar(0x2026) + "\", which is not a frequency in MHz";
}

// A value is echoed escaped and cut: a NUL does not end the message, a line end starts no new line,
// a megabyte is not printed whole.
void Test_Csv_Input::echoed_values()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const Csv_Import in = Parse(text);
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(in.Refused_Count(), 1);
    QCOMPARE(in.problems.size(), 1);
    QCOMPARE(in.problems.at(0).line, 2);
    QCOMPARE(in.problems.at(0).text, message);
}

// A file of many bad rows lists the first hundred and counts the rest; the counts stay exact.
void Test_Csv_Input::a_screenful_of_rows()
{
    QByteArray text = Inter_Head;
    for (int i = 0; i < 1000; ++i)
        text += "1\r\n";
    // one row taken, one with a change past the refusals
    text += "5,A,446.1\r\n6,TOOLONG,446.2\r\n";
    const Csv_Import in = Parse(text);
    QCOMPARE(in.Refused_Count(), 1000);
    QCOMPARE(in.Changed_Count(), 1);
    QCOMPARE(in.unlisted_refused, 900);
    QCOMPARE(in.unlisted_changed, 0);
    QCOMPARE(in.problems.size(), 101);
    QCOMPARE(in.problems.at(99).line, 101);
    QCOMPARE(in.problems.at(99).kind, Csv_Problem::Refused);
    QCOMPARE(in.problems.constLast().line, 1003);
    QVERIFY2(in.problems.constLast().text.contains("shortened"), qPrintable(Problems_Text(in)));
    QCOMPARE(in.channels.size(), 2);

    // The limit is the caller's: 0 lists every row.
    Csv_Options all;
    all.listed_rows = 0;
    const Csv_Import every = Parse(text, all);
    QCOMPARE(every.problems.size(), 1001);
    QCOMPARE(every.unlisted_refused, 0);
    QVERIFY2(every.problems.constLast().text.contains("shortened"), qPrintable(Problems_Text(every)));
}

// A real repeater list: its first rows are taken with a change (long names), its last are refused
// (out of band). The refusals come first and every one of them is listed; the changes follow.
void Test_Csv_Input::refusals_listed_first()
{
    QByteArray text = Inter_Head;
    for (int i = 1; i <= 30; ++i)
        text += QByteArray::number(i) + ",REPEATER " + QByteArray::number(i) + ",43" + QByteArray::number(i % 10) + ".5\r\n";
    for (int i = 31; i <= 35; ++i)
        text += QByteArray::number(i) + ",VHF" + QByteArray::number(i) + ",145.6\r\n";
    const Csv_Import in = Parse(text);
    QCOMPARE(in.Refused_Count(), 5);
    QCOMPARE(in.Changed_Count(), 30);
    QCOMPARE(in.unlisted_refused, 0);
    QCOMPARE(in.problems.size(), 35);
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(in.problems.at(k).kind, Csv_Problem::Refused);
        QCOMPARE(in.problems.at(k).line, 32 + k);
    }
    for (int k = 5; k < 35; ++k) {
        QCOMPARE(in.problems.at(k).kind, Csv_Problem::Changed);
        QCOMPARE(in.problems.at(k).line, k - 3);
    }
    // with a short list, the refusals still take it
    Csv_Options few;
    few.listed_rows = 3;
    const Csv_Import short_list = Parse(text, few);
    QCOMPARE(short_list.problems.size(), 6);
    QCOMPARE(short_list.problems.at(2).line, 34);
    QCOMPARE(short_list.problems.at(3).kind, Csv_Problem::Changed);
    QCOMPARE(short_list.unlisted_refused, 2);
    QCOMPARE(short_list.unlisted_changed, 27);
}

// A file too large is refused unread, with its own size.
void Test_Csv_Input::too_large()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Inter_Head);
    QVERIFY(f.resize(5000));
    f.close();
    Csv_Options small;
    small.max_bytes = 1000;
    const Csv_Import in = Read_Csv_File(path, small);
    QCOMPARE(in.error, QStringLiteral("The file %1 is too large for a channel list (5000 bytes).")
                           .arg(QDir::toNativeSeparators(path)));
    QVERIFY(Read_Csv_File(path, Csv_Options()).error.isEmpty());
}

QTEST_MAIN(Test_Csv_Input)
#include "test_csv_input.moc"

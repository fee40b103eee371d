// SPDX-License-Identifier: GPL-3.0-or-later
// CSV lists as they come from outside: hostile files (huge, full of bad rows, with control
// characters and endless values), whose messages must stay readable and few.
#include "core/globals.h"
#include "files/csv_format.h"

#include <QtTest>
#include <QTemporaryDir>

namespace {

const QByteArray Inter_Head = "Location,Name,Frequency\r\n";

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

    void echoed_values_data();
    void echoed_values();
    void a_screenful_of_rows();
    void too_large();
};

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

// A file of many bad rows lists the first twenty and counts the rest; the counts stay exact.
void Test_Csv_Input::a_screenful_of_rows()
{
    QByteArray text = Inter_Head;
    for (int i = 0; i < 1000; ++i)
        text += "1\r\n";
    // one row taken, one with a change past the list
    text += "5,A,446.1\r\n6,TOOLONG,446.2\r\n";
    const Csv_Import in = Parse(text);
    QCOMPARE(in.Refused_Count(), 1000);
    QCOMPARE(in.Changed_Count(), 1);
    QCOMPARE(in.unlisted_refused, 980);
    QCOMPARE(in.unlisted_changed, 1);
    QCOMPARE(in.problems.size(), 20);
    QCOMPARE(in.problems.constLast().line, 21);
    QCOMPARE(in.channels.size(), 2);

    // The limit is the caller's: 0 lists every row.
    Csv_Options all;
    all.listed_rows = 0;
    const Csv_Import every = Parse(text, all);
    QCOMPARE(every.problems.size(), 1001);
    QCOMPARE(every.unlisted_refused, 0);
    QVERIFY2(every.problems.constLast().text.contains("shortened"), qPrintable(Problems_Text(every)));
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Channel names of a list fitted to the radio's five characters: a name that fits stays, longer
// ones are shortened so that the list's names stay apart, and every shortening is said.
#include "core/codecs.h"
#include "core/image.h"
#include "core/startup.h"
#include "formats/csv_format.h"
#include "formats/csv_names.h"

#include <QtTest>

namespace {

QString Name_Of(const Csv_Channel &ch)
{
    QString s;
    for (int k = 0; k < Name_Len; ++k)
        s += Cov_Code2Char(ch.name[k]);
    return s;
}

// The 128 names of a real PMR446 list: PMR1, PMR1-01 .. PMR1-15, PMR2, ...
QStringList Pmr_Names()
{
    QStringList names;
    for (int c = 1; c <= 8; ++c) {
        names << QStringLiteral("PMR%1").arg(c);
        for (int k = 1; k <= 15; ++k)
            names << QStringLiteral("PMR%1-%2").arg(c).arg(k, 2, 10, QLatin1Char('0'));
    }
    return names;
}

QStringList Stored(const QList<Csv_Name> &fitted)
{
    QStringList s;
    for (const Csv_Name &n : fitted)
        s << n.stored;
    return s;
}

} // namespace

class Test_Csv_Names : public QObject
{
    Q_OBJECT

private slots:
    void init() { Init_Globals(); }

    void name_lists_data();
    void name_lists();
    void pmr_list_stays_distinct();
    void import_notes_both_names();
};

void Test_Csv_Names::name_lists_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("names that fit") << QStringList{"PMR1", "rpt", "A B", "ABCDE", "RPT"}
                                    << QStringList{"PMR1", "RPT", "A B", "ABCDE", "RPT"};
    QTest::newRow("a cut that is distinct") << QStringList{"SIMPLEX", "REPEATER"} << QStringList{"SIMPL", "REPEA"};
    // A family is shortened alike: PMR1-15 alone would be "PMR11" after form 2.
    QTest::newRow("PMR style") << QStringList{"PMR1", "PMR1-01", "PMR1-02", "PMR1-15", "PMR2-01", "PMR2-02"}
                               << QStringList{"PMR1", "PM101", "PM102", "PM115", "PM201", "PM202"};
    QTest::newRow("one of a kind") << QStringList{"PMR1-01", "PMR2-01"} << QStringList{"PMR1-", "PMR2-"};
    QTest::newRow("repeater call signs") << QStringList{"DB0ABC", "DB0ABD", "DM0XYZ", "GB3WL", "OE1XUU"}
                                         << QStringList{"DB0BC", "DB0BD", "DM0XY", "GB3WL", "OE1XU"};
    QTest::newRow("words") << QStringList{"Relay North", "Relay South"} << QStringList{"RLYNR", "RLYST"};
    QTest::newRow("a cut that is another's name") << QStringList{"SIMPL", "SIMPLEX"} << QStringList{"SIMPL", "SMPLX"};
    QTest::newRow("the same long name twice") << QStringList{"REPEATER", "REPEATER"} << QStringList{"RPTR1", "RPTR2"};
    QTest::newRow("Chinese names")
        << QStringList{QString::fromUtf8("中继台一号"), QString::fromUtf8("北京中继台01"),
                       QString::fromUtf8("北京中继台02"), QString::fromUtf8("上海中继台甲")}
        << QStringList{"     ", "01", "02", "     "};
    QTest::newRow("many digits") << QStringList{"CH 146520", "CH 146540"} << QStringList{"C6520", "C6540"};
}

// Each list keeps its fitting names and gives its long names forms that differ from every other
// name of the list (blank names excepted: they are no names).
void Test_Csv_Names::name_lists()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, stored);
    const QList<Csv_Name> fitted = Fit_Names(names);
    QCOMPARE(Stored(fitted), stored);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(fitted.at(i).shortened, names.at(i).toUcs4().size() > Name_Len);
    // the same list gives the same names
    QCOMPARE(Stored(Fit_Names(names)), stored);
}

// The 128 names of a real PMR446 list: the plain cut made fifteen channels "PMR1-"; now all 128
// names differ, the eight that fit are kept, and the others keep their digits.
void Test_Csv_Names::pmr_list_stays_distinct()
{
    const QStringList names = Pmr_Names();
    QCOMPARE(names.size(), 128);
    const QStringList stored = Stored(Fit_Names(names));
    QCOMPARE(QSet<QString>(stored.begin(), stored.end()).size(), 128);
    QCOMPARE(stored.at(0), QString("PMR1"));
    QCOMPARE(stored.at(1), QString("PM101"));
    QCOMPARE(stored.at(127), QString("PM815"));
}

// Through the import: each shortened name is said with both names, on its row; a name that fits
// says nothing.
void Test_Csv_Names::import_notes_both_names()
{
    QByteArray text = "Location,Name,Frequency\r\n";
    const QStringList names = Pmr_Names();
    for (int i = 0; i < names.size(); ++i)
        text += QByteArray::number(i + 1) + "," + names.at(i).toUtf8() + ",446.00625\r\n";
    const Csv_Import in = Parse_Csv(text, Csv_Options(), QStringLiteral("pmr.csv"));
    QVERIFY2(in.error.isEmpty(), qPrintable(in.error));
    QCOMPARE(in.channels.size(), 128);
    QCOMPARE(in.Changed_Count(), 120);
    QCOMPARE(in.problems.size(), 100);   // the first hundred changed rows are listed
    QCOMPARE(in.unlisted_changed, 20);
    QSet<QString> seen;
    for (const Csv_Channel &ch : in.channels)
        seen.insert(Name_Of(ch));
    QCOMPARE(seen.size(), 128);
    QCOMPARE(Name_Of(in.channels.at(0)), QString("PMR1"));
    QCOMPARE(in.problems.at(0).line, 3);
    QCOMPARE(in.problems.at(0).kind, Csv_Problem::Changed);
    QCOMPARE(in.problems.at(0).text, QString("the name \"PMR1-01\" is shortened to \"PM101\": the radio shows 5 characters"));
    QCOMPARE(Name_Of(in.channels.at(1)), QString("PM101"));

    // Characters the radio lacks in a name that is also too long: one line says both.
    const Csv_Import zh = Parse_Csv("Location,Name,Frequency\r\n1," + QByteArray("北京中继台01") + ",446.1\r\n",
                                    Csv_Options(), QStringLiteral("zh.csv"));
    QCOMPARE(zh.problems.size(), 1);
    QCOMPARE(zh.problems.at(0).text,
             QString::fromUtf8("the name \"北京中继台01\" is shortened to \"01\": the radio shows 5 characters, and "
                               "not 北京中继台"));
    QCOMPARE(Name_Of(zh.channels.at(0)), QString("01"));
}

QTEST_MAIN(Test_Csv_Names)
#include "test_csv_names.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What radioprog-cli shows a person: verify's differences in the words of the windows, its help in
// Chinese, and its progress on a terminal of a given width.
#include "cli_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace cli_test;
using namespace link_test;

namespace {

struct Poke
{
    int address;
    int value;
};

} // namespace

Q_DECLARE_METATYPE(QList<Poke>)

class Test_Cli_Shown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verify_names_the_fields_data();
    void verify_names_the_fields();
    void help_in_chinese_data();
    void help_in_chinese();

private:
    Result Run(const QStringList &args) { return Run_Cli(env, args); }
    QString Path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<Radio_Fixture> fx;
    std::unique_ptr<QTemporaryDir> dir;
    QProcessEnvironment env;
};

void Test_Cli_Shown::init()
{
    fx = std::make_unique<Radio_Fixture>();
    fx->radio->set_memory(Programmed_Memory());
    dir = std::make_unique<QTemporaryDir>();
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RADIOPROG_COM1"), QString::fromStdString(fx->radio->path()));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("RADIOPROG_RETRY_MS"), QStringLiteral("100"));
}

void Test_Cli_Shown::cleanup()
{
    fx.reset();
    dir.reset();
}

void Test_Cli_Shown::verify_names_the_fields_data()
{
    QTest::addColumn<QList<Poke>>("radio");   // bytes of the radio that differ from the file
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("out");
    const int scan = 5 * 16 + 12;
    QTest::newRow("the scan flag alone")
        << QList<Poke>{{scan, 0x02 | 0x04}} << "en" << "COM1: differs: Channel 5: Scan Add (file On, radio Off)\n";
    QTest::newRow("two fields of a channel")
        << QList<Poke>{{3 * 16 + 12, 0x00}, {3 * 16 + 13, 0x30}} << "en"
        << "COM1: differs: Channel 3: TX Power (file High, radio Low), TX Stop (file Off, radio On)\n";
    QTest::newRow("two fields, in Chinese")
        << QList<Poke>{{3 * 16 + 12, 0x00}, {3 * 16 + 13, 0x30}} << "zh"
        << "COM1: 不同：信道 3：发射功率（文件 高，电台 低）、禁止发射（文件 关，电台 开）\n";
    QList<Poke> copy;
    for (int i = 0; i < 16; ++i)
        copy.append({9 * 16 + i, Programmed_Memory()[std::size_t(16 + i)]});
    QTest::newRow("a channel only in the radio") << copy << "en"
                                                 << "COM1: differs: Channel 9: only in the radio (441.12500)\n";
    QTest::newRow("a channel only in the file")
        << QList<Poke>{{6 * 16, 0xFF}, {6 * 16 + 1, 0xFF}, {6 * 16 + 2, 0xFF}, {6 * 16 + 3, 0xFF}} << "en"
        << "COM1: differs: Channel 6: only in the file (446.12500 G)\n";
    QTest::newRow("an option") << QList<Poke>{{Option_Block * 16 + 2, -0x80}} << "en"
                               << "COM1: differs: Optional features: Beep (file On, radio Off)\n";
    QTest::newRow("a part of no setting")
        << QList<Poke>{{140 * 16, 0x12}} << "en" << "COM1: differs: Memory block 140\n";
}

// verify names the fields that differ with both values; a channel one side lacks is said so.
void Test_Cli_Shown::verify_names_the_fields()
{
    QFETCH(QList<Poke>, radio);
    QFETCH(QString, lang);
    QFETCH(QString, out);
    const radiosim::Memory file = Programmed_Memory();
    QFile f(Path("f.chann"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(File_Of(file));
    f.close();
    // The radio holds the file as a write leaves it; then it drifts.
    QCOMPARE(Run({"write", Path("f.chann"), "-q"}).code, 0);
    radiosim::Memory m = fx->radio->memory();
    for (const Poke &p : radio)   // a negative value flips those bits
        m[std::size_t(p.address)] = std::uint8_t(p.value < 0 ? m[std::size_t(p.address)] ^ -p.value : p.value);
    fx->radio->set_memory(m);
    const Result r = Run({"verify", Path("f.chann"), "-q", "--lang", lang});
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, 6);
}

void Test_Cli_Shown::help_in_chinese_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lang");   // LANG of the environment
    const QStringList commands = {"", "ports", "read", "write", "verify", "power", "export-csv", "import-csv"};
    for (const QString &c : commands) {
        const QStringList help = c.isEmpty() ? QStringList{"--help"} : QStringList{c, "--help"};
        QTest::addRow("%s --lang zh", qPrintable(c)) << help + QStringList{"--lang", "zh"} << "C.UTF-8";
        QTest::addRow("%s --lang=zh", qPrintable(c)) << QStringList{"--lang=zh"} + help << "C.UTF-8";
        QTest::addRow("%s in a Chinese locale", qPrintable(c)) << help << "zh_CN.UTF-8";
    }
}

// Chinese help is Chinese throughout: what is left in Latin letters is what the user types (options,
// commands, their values and file names) or a name (CSV, Qt).
void Test_Cli_Shown::help_in_chinese()
{
    QFETCH(QStringList, args);
    QFETCH(QString, lang);
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), lang);
    const Result r = Run(args);
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("用法：")));
    static const QRegularExpression typed(
        QStringLiteral("--?[a-z][a-z-]*(=\\S*)?"        // options
                       "|<[^>]*>"                        // their values
                       "|\\b[\\w.-]+\\.(chann|csv)\\b"  // file names
                       "|\\b[A-Z]+\\b"                   // FILE, P, N, CSV, COM1
                       "|\\bCOM\\d\\b"
                       "|\\S*radioprog-cli\\b"                   // the program, as it was started
                       "|\\b(ports|read|write|verify|power|export-csv|import-csv|ours|interchange"
                       "|uhf|vhf|en|zh|Location|Qt)\\b"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString &line : r.out.split(QLatin1Char('\n'))) {
        QString rest = line;
        rest.remove(typed);
        QVERIFY2(!word.match(rest).hasMatch(), qPrintable(QStringLiteral("English in: ") + line));
    }
}

QTEST_MAIN(Test_Cli_Shown)
#include "test_cli_shown.moc"

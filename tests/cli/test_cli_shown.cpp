// SPDX-License-Identifier: GPL-3.0-or-later
// What radioprog-cli shows a person: verify's differences in the words of the windows, its help in
// Chinese, and its progress on a terminal of a given width.
#include "cli_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace cli_test;
using namespace link_test;

namespace {

struct Poke
{
    int address;
    int value;
};

// A terminal of a chosen width: a pseudo-terminal whose output is kept and played on a screen that
// knows what a progress line uses (carriage return, line feed, cursor up, clear to the end of the
// line or screen). Lines longer than the screen are kept whole, so a line too wide shows as such.
class Terminal
{
public:
    explicit Terminal(int columns)
    {
        struct winsize ws = {};
        ws.ws_row = 24;
        ws.ws_col = ushort(columns);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &ws) == 0) {
            ::fcntl(master_, F_SETFL, O_NONBLOCK);
            path_ = QString::fromLocal8Bit(::ttyname(slave_));
        }
    }
    ~Terminal()
    {
        for (int fd : {master_, slave_})
            if (fd >= 0)
                ::close(fd);
    }
    QString Path() const { return path_; }
    void Resize(int columns)
    {
        struct winsize ws = {};
        ws.ws_row = 24;
        ws.ws_col = ushort(columns);
        ::ioctl(master_, TIOCSWINSZ, &ws);
    }
    // The screen as the output so far leaves it.
    QStringList Screen()
    {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(master_, buf, sizeof buf)) > 0)
            got_.append(buf, n);
        const QString text = QString::fromUtf8(got_);
        QStringList rows{QString()};
        int r = 0, c = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch == QLatin1Char('\r')) {
                c = 0;
            } else if (ch == QLatin1Char('\n')) {
                if (++r == rows.size())
                    rows.append(QString());
                c = 0;   // the terminal adds the carriage return
            } else if (ch == QLatin1Char('\033') && text.mid(i + 1, 1) == QLatin1String("[")) {
                qsizetype j = i + 2;
                while (j < text.size() && text.at(j).isDigit())
                    ++j;
                const int count = qMax(1, text.mid(i + 2, j - i - 2).toInt());
                const QChar op = j < text.size() ? text.at(j) : QChar();
                if (op == QLatin1Char('A'))
                    r = qMax(0, r - count);
                else if (op == QLatin1Char('K'))
                    rows[r].truncate(c);
                else if (op == QLatin1Char('J'))
                    rows = rows.mid(0, r + 1), rows[r].truncate(c);
                i = j;
            } else {
                QString &row = rows[r];
                if (row.size() < c)
                    row += QString(c - row.size(), QLatin1Char(' '));
                row.replace(c, 1, ch);
                ++c;
            }
        }
        return rows;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QByteArray got_;
};

QStringList Progress_Lines(const QStringList &screen)
{
    QStringList lines;
    for (const QString &row : screen)
        if (row.contains(QLatin1Char('%')))
            lines.append(row);
    return lines;
}

// Terminal columns a line takes: a Chinese character takes two.
int Columns(const QString &s)
{
    int n = 0;
    for (QChar c : s)
        n += c.unicode() >= 0x2E80 ? 2 : 1;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(QList<Poke>)

class Test_Cli_Shown : public Cli_Test
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verify_names_the_fields_data();
    void verify_names_the_fields();
    void help_in_chinese_data();
    void help_in_chinese();
    void progress_fits_the_terminal_data();
    void progress_fits_the_terminal();

private:
};

void Test_Cli_Shown::init()
{
    Start();
}

void Test_Cli_Shown::cleanup()
{
    Stop();
}

void Test_Cli_Shown::verify_names_the_fields_data()
{
    QTest::addColumn<QList<Poke>>("radio");   // bytes of the radio that differ from the file
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("write");   // found by write --verify: the radio drifts as its write ends
    const int scan = 5 * 16 + 12;
    QTest::newRow("the scan flag alone")
        << QList<Poke>{{scan, 0x02 | 0x04}} << "en" << "COM1: differs: Channel 5: Scan Add (file On, radio Off)\n" << false;
    QTest::newRow("two fields of a channel")
        << QList<Poke>{{3 * 16 + 12, 0x00}, {3 * 16 + 13, 0x30}} << "en"
        << "COM1: differs: Channel 3: TX Power (file High, radio Low), TX Stop (file Off, radio On)\n" << false;
    QTest::newRow("two fields, in Chinese")
        << QList<Poke>{{3 * 16 + 12, 0x00}, {3 * 16 + 13, 0x30}} << "zh"
        << "COM1: 不同：信道 3：发射功率（文件 高，电台 低）、禁止发射（文件 关，电台 开）\n" << false;
    QList<Poke> copy;
    for (int i = 0; i < 16; ++i)
        copy.append({9 * 16 + i, Programmed_Memory()[std::size_t(16 + i)]});
    QTest::newRow("a channel only in the radio") << copy << "en"
                                                 << "COM1: differs: Channel 9: only in the radio (441.12500)\n" << false;
    QTest::newRow("a channel only in the file")
        << QList<Poke>{{6 * 16, 0xFF}, {6 * 16 + 1, 0xFF}, {6 * 16 + 2, 0xFF}, {6 * 16 + 3, 0xFF}} << "en"
        << "COM1: differs: Channel 6: only in the file (446.12500 G)\n" << false;
    QTest::newRow("an option") << QList<Poke>{{Option_Block * 16 + 2, -0x80}} << "en"
                               << "COM1: differs: Optional features: Beep (file On, radio Off)\n" << false;
    QTest::newRow("a part of no setting")
        << QList<Poke>{{140 * 16, 0x12}} << "en" << "COM1: differs: Memory block 140\n" << false;
    QTest::newRow("write --verify, the scan flag alone")
        << QList<Poke>{{scan, 0x02 | 0x04}} << "en" << "COM1: differs: Channel 5: Scan Add (file On, radio Off)\n" << true;
    QTest::newRow("write --verify, two fields, in Chinese")
        << QList<Poke>{{3 * 16 + 12, 0x00}, {3 * 16 + 13, 0x30}} << "zh"
        << "COM1: 不同：信道 3：发射功率（文件 高，电台 低）、禁止发射（文件 关，电台 开）\n" << true;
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
    QFETCH(bool, write);
    const auto drift = [radio](radiosim::Memory m) {
        for (const Poke &p : radio)   // a negative value flips those bits
            m[std::size_t(p.address)] = std::uint8_t(p.value < 0 ? m[std::size_t(p.address)] ^ -p.value : p.value);
        return m;
    };
    if (write) {
        radiosim::Radio *r = fx->radio.get();
        r->set_on_end([r, drift](const radiosim::Memory &m) {
            r->set_memory(drift(m));
            r->set_on_end(nullptr);
        });
        const Result w = Run({"write", Path("f.chann"), "--verify", "-q", "--lang", lang});
        QVERIFY2(w.out.contains(out), qPrintable(w.out + w.err));
        QCOMPARE(w.code, 6);
        return;
    }
    // The radio holds the file as a write leaves it; then it drifts.
    QCOMPARE(Run({"write", Path("f.chann"), "-q"}).code, 0);
    fx->radio->set_memory(drift(fx->radio->memory()));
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
    // the arguments' names in the usage line are Chinese too
    bool general = true;
    for (const QString &a : args)
        general = general && (a.startsWith(QLatin1Char('-')) || a == QLatin1String("zh"));
    if (general)
        QVERIFY2(r.out.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("命令 [文件]")), qPrintable(r.out));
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

void Test_Cli_Shown::progress_fits_the_terminal_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("long_name");   // the first port by a long device path
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("resized");
    QTest::newRow("a long device path, then wider") << 1 << true << 50 << 220;
    QTest::newRow("a long device path, then narrower") << 1 << true << 70 << 36;
    QTest::newRow("two ports, then narrower") << 2 << false << 80 << 40;
    QTest::newRow("two ports, one by a long path") << 2 << true << 60 << 45;
}

// On a terminal each port's progress is one line that fits the terminal and is drawn again, in place,
// at the new width once the terminal is resized.
void Test_Cli_Shown::progress_fits_the_terminal()
{
    QFETCH(int, ports);
    QFETCH(bool, long_name);
    QFETCH(int, columns);
    QFETCH(int, resized);
    // Each radio stops answering at block 100 of 254 (39 %), and the program waits long for it: the
    // lines stay as they are until the terminal changes.
    radiosim::Faults stall;
    stall.drop_block = 100;
    stall.drop_times = 1000000;
    fx->radio->set_faults(stall);
    radiosim::Radio second;
    std::string error;
    QVERIFY2(second.start(&error), error.c_str());
    second.set_memory(Programmed_Memory());
    second.set_faults(stall);
    env.insert(QStringLiteral("RADIOPROG_COM2"), QString::fromStdString(second.path()));
    env.insert(QStringLiteral("RADIOPROG_RETRY_MS"), QStringLiteral("600000"));
    QStringList args = {"read", "-o", Path("r.chann")};
    QString first = QStringLiteral("COM1");
    if (long_name) {
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("serial/by-id")));
        first = Path("serial/by-id/usb-Future_Technology_Devices_International_FT232R_USB_UART_A50285BI-if00-port0");
        QVERIFY(QFile::link(QString::fromStdString(fx->radio->path()), first));
    }
    args << "--port" << first;
    if (ports == 2)
        args << "--port" << "COM2";

    Terminal term(columns);
    QVERIFY(!term.Path().isEmpty());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(term.Path());
    p.start(QStringLiteral(RADIOPROG_CLI), args);
    QVERIFY(p.waitForStarted());
    const auto stalled = [&term, ports] {
        const QStringList lines = Progress_Lines(term.Screen());
        return lines.size() == ports && std::all_of(lines.begin(), lines.end(), [](const QString &l) {
                   return l.contains(QLatin1String(" 39%"));
               });
    };
    const auto fitting = [&term](int width) {
        const QStringList lines = Progress_Lines(term.Screen());
        return !lines.isEmpty() && std::all_of(lines.begin(), lines.end(), [width](const QString &l) {
                   return Columns(l) < width;
               });
    };
    Wait_For(stalled, 20000);
    QVERIFY2(stalled(), qPrintable(term.Screen().join(QLatin1Char('\n'))));
    QVERIFY2(fitting(columns), qPrintable(term.Screen().join(QLatin1Char('\n'))));
    if (long_name)   // shortened in its middle: its start and end are still there
        QVERIFY2(Progress_Lines(term.Screen()).first().contains(
                     QRegularExpression(QRegularExpression::escape(first.left(5)) + QStringLiteral(".*\u2026.*")
                                        + QRegularExpression::escape(first.right(10)))),
                 qPrintable(term.Screen().join(QLatin1Char('\n'))));

    term.Resize(resized);
    ::kill(pid_t(p.processId()), SIGWINCH);
    // Drawn again at the new width: narrower, every line fits it; wider, the path is shown whole.
    const auto redrawn = [&] {
        const QStringList lines = Progress_Lines(term.Screen());
        if (lines.size() != ports || !fitting(resized))
            return false;
        return resized < columns || !long_name || lines.first().contains(first);
    };
    Wait_For(redrawn, 20000);
    QVERIFY2(redrawn(), qPrintable(term.Screen().join(QLatin1Char('\n'))));

    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 130);
}

QTEST_MAIN(Test_Cli_Shown)
#include "test_cli_shown.moc"

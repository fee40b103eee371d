// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_progress.h"

#include "cli_text.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// Time left as m:ss; too early an estimate swings wildly, a few blocks in it settles.
QString Left_Text(int done, int total, qint64 elapsed_ms)
{
    if (done >= 3 && done < total) {
        const qint64 rest = elapsed_ms * (total - done) / done / 1000;
        return QStringLiteral("%1:%2").arg(rest / 60).arg(rest % 60, 2, 10, QLatin1Char('0'));
    }
    return done == total ? QStringLiteral("0:00") : QStringLiteral("--:--");
}

// The label cut in its middle to columns: the start of a device path and its distinctive end stay.
QString Shortened(const QString &label, int columns)
{
    if (Cli_Progress::Columns_Of(label) <= columns)
        return label;
    if (columns <= 1)
        return columns == 1 ? QStringLiteral("\u2026") : QString();
    const int head = (columns - 1) / 3;
    const int tail = columns - 1 - head;
    return label.left(head) + QStringLiteral("\u2026") + label.right(tail);
}

int Wake_Pipe[2] = {-1, -1};

#ifdef Q_OS_UNIX
extern "C" void On_Resize(int)
{
    // write() is safe in a signal handler; the event loop reads the byte and redraws.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(Wake_Pipe[1], &c, 1);
}
#endif

} // namespace

// The progress lines on one terminal: they are drawn as one block, the cursor ending on its last
// line, so that each can be redrawn in place; a resize draws them again at the new width.
class Cli_Board : public QObject
{
public:
    static Cli_Board *Get(std::FILE *out = nullptr)
    {
        static Cli_Board *board = nullptr;
        if (!board && out && QCoreApplication::instance())
            board = new Cli_Board(out, QCoreApplication::instance());
        return board;
    }

    void Add(Cli_Progress *row) { rows_.append(row); }
    void Remove(Cli_Progress *row) { rows_.removeAll(row); }

    void Draw()
    {
        const int columns = Width() - 1;   // the last column would wrap on some terminals
        QString s;
        if (drawn_ > 1)
            s += QStringLiteral("\033[%1A").arg(drawn_ - 1);
        s += QLatin1Char('\r');
        int n = 0;
        for (const Cli_Progress *row : std::as_const(rows_)) {
            if (!row->shown_)
                continue;
            if (n++ > 0)
                s += QLatin1Char('\n');
            s += Cli_Progress::Fitted_Line(row->label_, row->pass_, row->done_, row->total_, row->elapsed_, columns)
                 + QStringLiteral("\033[K");
        }
        if (n < drawn_)
            s += QStringLiteral("\033[J");
        drawn_ = n;
        std::fputs(s.toLocal8Bit().constData(), out_);
        std::fflush(out_);
    }

    // What is drawn stays; the next drawing starts on the line below it.
    void Commit()
    {
        if (drawn_ == 0)
            return;
        std::fputc('\n', out_);
        std::fflush(out_);
        drawn_ = 0;
    }

private:
    Cli_Board(std::FILE *out, QObject *parent)
        : QObject(parent), out_(out)
    {
#ifdef Q_OS_UNIX
        if (::pipe(Wake_Pipe) != 0)
            return;
        ::fcntl(Wake_Pipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(Wake_Pipe[1], F_SETFL, O_NONBLOCK);
        auto *n = new QSocketNotifier(Wake_Pipe[0], QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, [this] {
            char buf[16];
            while (::read(Wake_Pipe[0], buf, sizeof buf) > 0) {
            }
            if (drawn_ > 0)
                Draw();
        });
        struct sigaction sa = {};
        sa.sa_handler = On_Resize;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGWINCH, &sa, nullptr);
#endif
    }
    ~Cli_Board() override
    {
#ifdef Q_OS_UNIX
        std::signal(SIGWINCH, SIG_DFL);
        for (int &fd : Wake_Pipe) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
#endif
    }

    int Width() const
    {
#ifdef Q_OS_UNIX
        struct winsize ws = {};
        if (::ioctl(::fileno(out_), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0)
            return ws.ws_col;
#endif
        return 80;
    }

    std::FILE *out_;
    QList<Cli_Progress *> rows_;
    int drawn_ = 0;   // lines of the block on screen
};

Cli_Progress::Mode Cli_Progress::Mode_For(std::FILE *stream)
{
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(stream)) ? Bar : Lines;
#else
    Q_UNUSED(stream);
    return Lines;
#endif
}

Cli_Progress::Cli_Progress(Mode mode, const QString &label, std::FILE *out)
    : mode_(mode), label_(label), out_(out)
{
    clock_.start();
    if (mode_ == Bar) {
        if (Cli_Board *board = Cli_Board::Get(out_))
            board->Add(this);
        else
            mode_ = Lines;
    }
}

Cli_Progress::~Cli_Progress()
{
    if (mode_ == Bar) {
        Finish();
        if (Cli_Board *board = Cli_Board::Get())
            board->Remove(this);
    }
}

void Cli_Progress::Break_Line()
{
    if (Cli_Board *board = Cli_Board::Get())
        board->Commit();
}

int Cli_Progress::Columns_Of(const QString &text)
{
    int columns = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c.isLowSurrogate())
            continue;
        // East Asian wide characters: CJK, Hangul, full-width forms (not the half-width ones).
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                          || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F)
                          || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QString Cli_Progress::Bar_Text(int done, int total, qint64 elapsed_ms, int width)
{
    total = qMax(1, total);
    done = qBound(0, done, total);
    const int percent = done * 100 / total;
    const int filled = done * width / total;
    return Cli::tr("[%1%2] %3/%4 blocks %5% %6 left")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(done)
        .arg(total)
        .arg(percent, 3)
        .arg(Left_Text(done, total, elapsed_ms));
}

QString Cli_Progress::Fitted_Line(const QString &label, const QString &pass, int done, int total, qint64 elapsed_ms,
                                  int columns)
{
    total = qMax(1, total);
    done = qBound(0, done, total);
    const QString name_tail = pass.isEmpty() ? QString() : QLatin1Char(' ') + pass;
    const auto line = [&](const QString &shown_label, const QString &rest) {
        const QString name = shown_label + name_tail;
        return name.isEmpty() ? rest : name + QLatin1Char(' ') + rest;
    };
    // The whole line, its bar as wide as there is room for (up to 30).
    const QString whole = line(label, Bar_Text(done, total, elapsed_ms, 0));
    const int room = columns - Columns_Of(whole);
    if (room >= 10)
        return line(label, Bar_Text(done, total, elapsed_ms, qMin(30, room)));
    // Then the label shortened in its middle, down to a dozen columns; then parts left out, the least
    // useful first: the bar, the count of blocks, the time left.
    const QString percent = QStringLiteral("%1%").arg(done * 100 / total, 3);
    const QString count = Cli::tr("%1/%2 blocks").arg(done).arg(total);
    const QString left = Cli::tr("%1 left").arg(Left_Text(done, total, elapsed_ms));
    const QStringList rests = {
        Bar_Text(done, total, elapsed_ms, 10),
        count + QLatin1Char(' ') + percent + QLatin1Char(' ') + left,
        percent + QLatin1Char(' ') + left,
        percent,
    };
    const int fixed = Columns_Of(name_tail) + 1;
    for (const QString &rest : rests) {
        const int for_label = columns - fixed - Columns_Of(rest);
        if (for_label >= qMin(12, int(label.size())))
            return line(Shortened(label, for_label), rest);
    }
    // A terminal narrower than that: what fits of the shortest line.
    QString s = line(Shortened(label, 12), percent);
    while (!s.isEmpty() && Columns_Of(s) > columns)
        s.chop(1);
    return s;
}

void Cli_Progress::Update(int done, int total)
{
    if (mode_ == Quiet || total <= 0)
        return;
    const int percent = qBound(0, done * 100 / total, 100);
    if (mode_ == Bar) {
        // A line redrawn for every block is cheap, but only whole percents are worth the terminal.
        if (percent == last_percent_ && done != total)
            return;
        last_percent_ = percent;
        done_ = done;
        total_ = total;
        elapsed_ = clock_.elapsed();
        shown_ = true;
        if (Cli_Board *board = Cli_Board::Get())
            board->Draw();
        return;
    }
    // In a log a line every ten percent says enough.
    const int step = percent / 10 * 10;
    if (step == last_percent_)
        return;
    last_percent_ = step;
    std::fprintf(out_, "%s\n",
                 qPrintable(Cli::tr("%1: %2% (%3 of %4 blocks)")
                                .arg(Name())
                                .arg(step)
                                .arg(done)
                                .arg(total)));
    std::fflush(out_);
}

void Cli_Progress::Finish()
{
    if (mode_ == Bar && shown_) {
        // What the bars show stays on screen; this one is drawn no more.
        if (Cli_Board *board = Cli_Board::Get())
            board->Commit();
        shown_ = false;
    }
}

void Cli_Progress::Begin(const QString &pass)
{
    Finish();
    pass_ = pass;
    clock_.restart();
    last_percent_ = -1;
}

QString Cli_Progress::Name() const
{
    if (pass_.isEmpty())
        return label_;
    return label_.isEmpty() ? pass_ : label_ + QLatin1Char(' ') + pass_;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_progress.h"

#include "cli_text.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
}

QString Cli_Progress::Bar_Text(int done, int total, qint64 elapsed_ms, int width)
{
    total = qMax(1, total);
    done = qBound(0, done, total);
    const int percent = done * 100 / total;
    const int filled = done * width / total;
    QString left = QStringLiteral("--:--");
    // Too early an estimate swings wildly; a few blocks in it settles.
    if (done >= 3 && done < total) {
        const qint64 rest = elapsed_ms * (total - done) / done / 1000;
        left = QStringLiteral("%1:%2").arg(rest / 60).arg(rest % 60, 2, 10, QLatin1Char('0'));
    } else if (done == total) {
        left = QStringLiteral("0:00");
    }
    return Cli::tr("[%1%2] %3/%4 blocks %5% %6 left")
        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char('.')))
        .arg(done)
        .arg(total)
        .arg(percent, 3)
        .arg(left);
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
        const QString line = (Name().isEmpty() ? QString() : Name() + QStringLiteral(" "))
                             + Bar_Text(done, total, clock_.elapsed());
        std::fprintf(out_, "\r%s\033[K", qPrintable(line));
        std::fflush(out_);
        drawn_ = true;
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
    if (mode_ == Bar && drawn_) {
        std::fputc('\n', out_);
        std::fflush(out_);
        drawn_ = false;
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

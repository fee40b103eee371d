// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the command line shows a transfer going on. On a terminal: one line redrawn in place, with a
// bar, blocks done, percent and time left. Elsewhere (a log, a pipe): a plain line now and then,
// so a log stays readable. Quiet: nothing.
#include <QElapsedTimer>
#include <QString>
#include <cstdio>

class Cli_Progress
{
public:
    enum Mode { Bar, Lines, Quiet };

    // The mode a program run on this stream should use, --quiet aside.
    static Mode Mode_For(std::FILE *stream);

    // label names the transfer in Lines mode ("COM1 read"); out is where it goes (standard error).
    Cli_Progress(Mode mode, const QString &label, std::FILE *out = stderr);

    // done of total blocks are through. Repeated calls with the same figures print nothing new.
    void Update(int done, int total);
    // Ends the bar's line so what follows starts on a fresh one.
    void Finish();
    // A pass starts (reading, writing, verifying; a retry starts its pass again): it is named in
    // every line, and its time left is reckoned from its own pace alone.
    void Begin(const QString &pass);
    void Restart() { Begin(pass_); }

    // The bar line for done of total blocks with elapsed_ms gone, width characters of bar; exposed
    // for tests.
    static QString Bar_Text(int done, int total, qint64 elapsed_ms, int width = 30);

private:
    QString Name() const;   // the label and the pass

    Mode mode_;
    QString label_;
    QString pass_;
    std::FILE *out_;
    QElapsedTimer clock_;
    int last_percent_ = -1;
    bool drawn_ = false;
};

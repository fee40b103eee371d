// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the command line shows a transfer going on. On a terminal: one line per transfer redrawn in
// place, each fitted to the terminal's width and drawn again when the terminal is resized, with a
// bar, blocks done, percent and time left. Elsewhere (a log, a pipe): a plain line now and then, so
// a log stays readable. Quiet: nothing.
#include <QElapsedTimer>
#include <QString>
#include <cstdio>

class Cli_Progress
{
public:
    enum Mode { Bar, Lines, Quiet };

    // The mode a program run on this stream should use, --quiet aside.
    static Mode Mode_For(std::FILE *stream);

    // label names the transfer ("COM1", a device path); out is where it goes (standard error).
    Cli_Progress(Mode mode, const QString &label, std::FILE *out = stderr);
    ~Cli_Progress();
    Cli_Progress(const Cli_Progress &) = delete;
    Cli_Progress &operator=(const Cli_Progress &) = delete;

    // done of total blocks are through. Repeated calls with the same figures print nothing new.
    void Update(int done, int total);
    // Ends the bar's line so what follows starts on a fresh one.
    void Finish();
    // A pass starts (reading, writing, verifying; a retry starts its pass again): it is named in
    // every line, and its time left is reckoned from its own pace alone.
    void Begin(const QString &pass);
    void Restart() { Begin(pass_); }

    // Before a message is printed: the bars drawn so far stay as they are and the message starts on
    // a line of its own; the bars are drawn again below it.
    static void Break_Line();

    // The bar line for done of total blocks with elapsed_ms gone, width characters of bar; exposed
    // for tests.
    static QString Bar_Text(int done, int total, qint64 elapsed_ms, int width = 30);
    // The whole line of a transfer named label and pass, in at most columns terminal columns: the
    // label is shortened in its middle first, then the bar, the block count and the time left are
    // left out in that order.
    static QString Fitted_Line(const QString &label, const QString &pass, int done, int total, qint64 elapsed_ms,
                               int columns);
    // Terminal columns the text takes (a Chinese character takes two).
    static int Columns_Of(const QString &text);

private:
    friend class Cli_Board;
    QString Name() const;   // the label and the pass

    Mode mode_;
    QString label_;
    QString pass_;
    std::FILE *out_;
    QElapsedTimer clock_;
    int last_percent_ = -1;
    // Bar mode: what the line shows
    bool shown_ = false;
    int done_ = 0;
    int total_ = 0;
    qint64 elapsed_ = 0;
};

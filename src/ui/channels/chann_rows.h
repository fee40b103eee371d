// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Row operations on the channel list: copy, paste, clear, insert and delete of whole channels.
// A channel here is its 16-byte record together with its five name codes: they always move as one.
// Every operation works on the image alone (no widgets); after one that changed it the used-channel
// map and the first channel are derived again, as after an import. Telling the windows is the
// caller's part (Chann_Rows_Menu), so that each operation is announced as one change.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Chann_Rows
{
    Q_DECLARE_TR_FUNCTIONS(Chann_Rows)

public:
    // The channel numbers 1..128 among rows, ascending, each once.
    static QList<int> Normalized(const QList<int> &rows);
    // "5", "3-7", "3, 5, 9-11": the channels as the step names and messages show them.
    static QString Rows_Text(const QList<int> &rows);

    // The channels as tab-separated text with the header line of our CSV columns (what a
    // spreadsheet takes as columns); an empty channel is a line with its number alone.
    static QString Copy_Text(const QList<int> &rows);

    // Empties the channels: record and name.
    static void Clear(const QList<int> &rows);
    // Puts an empty channel before each of rows; the channels from there down move down by one for
    // each. When a channel in use would be pushed past 128 nothing changes: the result is false and
    // why (when given) says which channel and what to do.
    static bool Insert(const QList<int> &rows, QString *why = nullptr);
    // Takes the channels out; the channels below move up, and empty channels fill the end.
    static void Delete(const QList<int> &rows);

    struct Paste_Result
    {
        QString error;         // the text as a whole cannot be taken; nothing was written
        QList<int> written;    // channels written, ascending
        QStringList problems;  // rows refused or changed, in words, with their line of the text
        int refused = 0;       // rows not pasted
    };
    // Pastes channel rows (our columns or the interchange columns, with their header line, tab or
    // comma separated; or the rows of our twelve or the interchange's seventeen columns without a
    // header line, as a spreadsheet copies them) at channel first and the channels after it, with
    // the checks of an import. Rows that pass are written; the others are reported and their
    // channels keep what they held.
    static Paste_Result Paste(const QString &text, int first);
};

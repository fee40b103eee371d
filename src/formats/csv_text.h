// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated text as spreadsheets write it: fields separated by one character (comma, or tab
// for what a spreadsheet puts on the clipboard), a field in double quotes may hold the separator,
// line ends and doubled quotes; lines end in CR LF, LF or a lone CR.
#include <QList>
#include <QString>
#include <QStringList>

struct Csv_Record
{
    int line = 0;         // line of the text on which the record starts, from 1
    QStringList fields;
    QString error;        // what is wrong with the record's quoting, or empty
};

// Reads the records of a text one at a time, so that a long text never has all its records in
// memory at once. Next() gives the next record that is not a blank line; it returns false at the end
// of the text, or at a quote that is never closed: Open_Quote_Line() then names the line it was
// opened on (0 otherwise).
class Csv_Splitter
{
public:
    Csv_Splitter(const QString &text, QChar separator);
    bool Next(Csv_Record &record);
    int Open_Quote_Line() const { return open_quote_; }

private:
    const QString &text_;
    QChar sep_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int open_quote_ = 0;
};

// Splits text into records. A record whose only field is empty (a blank line) is left out. When a
// quote opened on some line is never closed, open_quote_line is that line and the records up to it
// are returned; otherwise it is 0.
QList<Csv_Record> Split_Csv(const QString &text, QChar separator, int *open_quote_line);

// The field as it goes into a line: in quotes, inner quotes doubled, when it holds the separator, a
// quote, a line end, or blanks at either end that a reader might otherwise drop.
QString Csv_Quote(const QString &field, QChar separator);
// A whole line, CR LF included.
QString Csv_Join(const QStringList &fields, QChar separator);

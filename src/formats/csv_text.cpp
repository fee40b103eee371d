// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_text.h"

#include "csv_fields.h"

// The splitter keeps only a reference to the text, so the text must outlive it and must not change
// while Next() is still being called.
Csv_Splitter::Csv_Splitter(const QString &text, QChar separator) : text_(text), sep_(separator) {}

bool Csv_Splitter::Next(Csv_Record &rec)
{
    const QChar quote = QLatin1Char('"');
    const QChar cr = QLatin1Char('\r');
    const QChar lf = QLatin1Char('\n');
    const qsizetype n = text_.size();

    // Each pass reads one record; a blank line loops round to the next one instead of returning,
    // so a run of blank lines costs a single call.
    while (pos_ < n) {
        // The record is reset so fields and an error from the previous call never carry over;
        // line_ is the line the record starts on, even when a quoted field spans several lines.
        rec = Csv_Record();
        rec.line = line_;
        QString field;
        bool in_quotes = false;
        bool was_quoted = false;   // the current field began with a quote
        bool after_close = false;   // the current field's closing quote has been seen
        int quote_line = 0;
        const auto end_field = [&]() {
            rec.fields.append(field);
            field.clear();
            was_quoted = false;
            after_close = false;
        };

        bool line_ended = false;
        while (pos_ < n && !line_ended) {
            const QChar c = text_.at(pos_);
            if (in_quotes) {
                if (c == quote) {
                    // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                    if (pos_ + 1 < n && text_.at(pos_ + 1) == quote) {
                        field += quote;
                        pos_ += 2;
                        continue;
                    }
                    // After the closing quote, after_close makes trailing blanks be skipped and
                    // any other text be flagged as an error.
                    in_quotes = false;
                    after_close = true;
                    ++pos_;
                    continue;
                }
                // a line end inside quotes belongs to the field, but still counts as a line of the text
                if (c == lf || (c == cr && !(pos_ + 1 < n && text_.at(pos_ + 1) == lf)))
                    ++line_;
                field += c;
                ++pos_;
                continue;
            }
            if (c == sep_) {
                end_field();
                ++pos_;
                continue;
            }
            // CR LF is taken as one line end; a lone CR or a lone LF also ends the line.
            if (c == cr || c == lf) {
                if (c == cr && pos_ + 1 < n && text_.at(pos_ + 1) == lf)
                    ++pos_;
                ++pos_;
                ++line_;
                line_ended = true;
                continue;
            }
            // Blanks around a quoted field are spacing that hand-edited files carry, not content.
            const bool blank = c == QLatin1Char(' ') || (c == QLatin1Char('\t') && sep_ != c);
            if (after_close && blank) {
                ++pos_;
                continue;
            }
            // A quote opens a quoted field only when the field so far is empty or blank, and
            // clear() drops those leading blanks. A quote later in an unquoted field stays text,
            // so a"b is kept as a"b.
            if (c == quote && !was_quoted && field.trimmed().isEmpty()) {
                field.clear();
                in_quotes = true;
                was_quoted = true;
                quote_line = line_;
                ++pos_;
                continue;
            }
            // Only the first quoting problem of a record is kept, and fields are counted from 1.
            // The stray text still goes into the field.
            if (after_close && rec.error.isEmpty())
                rec.error =
                    QCoreApplication::translate("Csv", "text follows the closing quote of field %1")
                        .arg(rec.fields.size() + 1);
            field += c;
            ++pos_;
        }
        // With an unclosed quote, the record being built is dropped, and pos_ is moved to the end
        // so any later Next() call returns false at once.
        if (in_quotes) {
            open_quote_ = quote_line;
            pos_ = n;
            return false;
        }
        // the last line needs no line end
        if (!line_ended && field.isEmpty() && rec.fields.isEmpty() && !was_quoted)
            return false;
        // The field pending at the line end is appended, so "a," gives two fields, the second one
        // empty.
        end_field();
        // A line holding only "" also counts as blank, because its one field is empty, and it is
        // skipped.
        const bool blank = rec.fields.size() == 1 && rec.fields.first().isEmpty() && rec.error.isEmpty();
        if (!blank)
            return true;
    }
    return false;
}

QList<Csv_Record> Split_Csv(const QString &text, QChar separator, int *open_quote_line)
{
    QList<Csv_Record> out;
    Csv_Splitter split(text, separator);
    Csv_Record rec;
    // Records are copied out as they are read; the loop stops at the end of the text or at an
    // unclosed quote, and the records before that quote are kept.
    while (split.Next(rec))
        out.append(rec);
    if (open_quote_line)
        *open_quote_line = split.Open_Quote_Line();
    return out;
}

QString Csv_Quote(const QString &field, QChar separator)
{
    const bool needs = field.contains(separator) || field.contains(QLatin1Char('"'))
                       || field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'))
                       || field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!needs)
        return field;
    QString q = field;
    // Doubling inner quotes is the reverse of the reader's rule: a"b is written as "a""b".
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString Csv_Join(const QStringList &fields, QChar separator)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += Csv_Quote(fields.at(i), separator);
    }
    // Every line ends in CR LF, the last one included; the splitter takes that final line end
    // without adding an empty record.
    return line + QLatin1String("\r\n");
}

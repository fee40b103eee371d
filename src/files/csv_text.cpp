/*
 * Splits CSV text into records and builds CSV lines back from fields. Split_Csv walks the text
 * once, character by character, tracking whether it is inside quotes; it ends fields at the
 * separator and records at CR, LF or CR LF, and drops blank lines. On an unclosed quote it returns
 * only the records finished before it and reports the line where that quote opened. Csv_Join
 * passes each field through Csv_Quote and ends the line with CR LF.
 */
#include "csv_text.h"

#include "csv_fields.h"

QList<Csv_Record> Split_Csv(const QString &text, QChar separator, int *open_quote_line)
{
    QList<Csv_Record> out;
    if (open_quote_line)
        *open_quote_line = 0;

    const QChar quote = QLatin1Char('"');
    const QChar cr = QLatin1Char('\r');
    const QChar lf = QLatin1Char('\n');
    const int n = text.size();
    int line = 1;
    int i = 0;

    Csv_Record rec;
    rec.line = 1;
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
    const auto end_record = [&]() {
        end_field();
        const bool blank =
            rec.fields.size() == 1 && rec.fields.first().isEmpty() && rec.error.isEmpty();
        if (!blank)
            out.append(rec);
        rec = Csv_Record();
    };

    while (i < n) {
        const QChar c = text.at(i);
        if (in_quotes) {
            if (c == quote) {
                // A doubled quote inside quotes stands for one literal quote: "a""b" gives a"b.
                if (i + 1 < n && text.at(i + 1) == quote) {
                    field += quote;
                    i += 2;
                    continue;
                }
                in_quotes = false;
                after_close = true;
                ++i;
                continue;
            }
            // a line end inside quotes belongs to the field, but still counts as a line of the text
            if (c == lf || (c == cr && !(i + 1 < n && text.at(i + 1) == lf)))
                ++line;
            field += c;
            ++i;
            continue;
        }
        if (c == separator) {
            end_field();
            ++i;
            continue;
        }
        if (c == cr || c == lf) {
            // CR LF is taken as a single line end, so it counts as one line, not two.
            if (c == cr && i + 1 < n && text.at(i + 1) == lf)
                ++i;
            ++i;
            end_record();
            ++line;
            // The line count also grows for line ends inside quotes, so each record's line is the
            // one it starts on.
            rec.line = line;
            continue;
        }
        // Blanks around a quoted field are spacing that hand-edited files carry, not content.
        const bool blank = c == QLatin1Char(' ') || (c == QLatin1Char('\t') && separator != c);
        if (after_close && blank) {
            ++i;
            continue;
        }
        // A quote opens quoting only at the start of a field, and any blanks before it are
        // dropped: a "x" field becomes x. A quote later in a field is kept as text.
        if (c == quote && !was_quoted && field.trimmed().isEmpty()) {
            field.clear();
            in_quotes = true;
            was_quoted = true;
            quote_line = line;
            ++i;
            continue;
        }
        // Only the first stray text in a record is reported, with a field number counted from 1.
        if (after_close && rec.error.isEmpty())
            rec.error =
                QCoreApplication::translate("Csv", "text follows the closing quote of field %1")
                    .arg(rec.fields.size() + 1);
        field += c;
        ++i;
    }
    if (in_quotes) {
        if (open_quote_line)
            *open_quote_line = quote_line;
        return out;
    }
    // the last line needs no line end
    if (!field.isEmpty() || !rec.fields.isEmpty() || was_quoted)
        end_record();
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
    // Quotes inside the field are doubled before wrapping, so a"b becomes "a""b".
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
    // Every joined line, the last one included, ends in CR LF.
    return line + QLatin1String("\r\n");
}

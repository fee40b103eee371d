// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV list as a whole: its size, its encoding, its separator, and the passes over its records.
#include "csv_fields.h"
#include "csv_format.h"
#include "csv_reader.h"
#include "csv_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

using namespace Csv_Fields;

namespace {

// Rows of nothing but separators and blanks are what spreadsheets leave below the data.
bool Blank_Row(const Csv_Record &r)
{
    for (const QString &f : r.fields)
        if (!f.trimmed().isEmpty())
            return false;
    return r.error.isEmpty();
}

QString Too_Large(const QString &name, qint64 size)
{
    return Csv::tr("The file %1 is too large for a channel list (%2 bytes).").arg(name).arg(size);
}

} // namespace

Csv_Import Parse_Csv(const QByteArray &bytes, const Csv_Options &options, const QString &name_in)
{
    Csv_Import out;
    const QString name = Escaped(name_in.isEmpty() ? Csv::tr("(text)") : name_in);
    if (bytes.size() > options.max_bytes) {
        out.error = Too_Large(name, bytes.size());
        return out;
    }
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        out.error =
            Csv::tr("The file %1 is not UTF-8 text; save it from the spreadsheet as CSV UTF-8.")
                .arg(name);
        return out;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The header line decides the separator: a spreadsheet's clipboard separates by tabs, and a
    // spreadsheet whose numbers have a decimal comma saves its CSV with semicolons.
    const int first_end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString first = first_end < 0 ? text : text.left(first_end);
    const QChar sep = first.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                      : first.count(QLatin1Char(';')) > first.count(QLatin1Char(','))
                          ? QLatin1Char(';')
                          : QLatin1Char(',');

    // The text is gone through twice, a record at a time, so that memory stays a small multiple of
    // the file however many rows it has: first the header, whether every quote closes and what
    // needs the whole list, then the rows.
    Csv_Reader reader(options);
    bool have_header = false;
    bool header_ok = false;
    Csv_Record r;
    {
        Csv_Splitter split(text, sep);
        while (split.Next(r)) {
            if (Blank_Row(r))
                continue;
            if (!have_header) {
                have_header = true;
                header_ok = reader.Header(r.fields, out, name);
            } else if (header_ok) {
                reader.Survey_Row(r);
            }
        }
        if (split.Open_Quote_Line() > 0) {
            out = Csv_Import();
            out.error = Csv::tr("In the file %1 the quote opened on line %2 is never closed.")
                            .arg(name)
                            .arg(split.Open_Quote_Line());
            return out;
        }
    }
    if (!have_header) {
        out.error = Csv::tr("The file %1 is empty: it holds no header line.").arg(name);
        return out;
    }
    if (!header_ok)
        return out;
    reader.Survey_End(out);

    Csv_Splitter split(text, sep);
    bool header_seen = false;
    int index = 0;
    while (split.Next(r)) {
        if (Blank_Row(r))
            continue;
        if (!header_seen) {
            header_seen = true;
            continue;
        }
        reader.Row(r, index++, out);
    }
    reader.Finish(out);
    // Refusals first: they are what keeps a row out of the radio, and a list with many names
    // to shorten must not push them out of sight. Then the changes and notes, each in line order.
    std::stable_sort(out.problems.begin(), out.problems.end(),
                     [](const Csv_Problem &a, const Csv_Problem &b) {
                         const bool ra = a.kind == Csv_Problem::Refused;
                         const bool rb = b.kind == Csv_Problem::Refused;
                         return ra != rb ? ra : a.line < b.line;
                     });
    return out;
}

Csv_Import Read_Csv_File(const QString &path, const Csv_Options &options)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    Csv_Import out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = Csv::tr("The file %1 cannot be opened: %2").arg(Escaped(name), file.errorString());
        return out;
    }
    // A file on disk says its size; it is not read when that is too large.
    if (!file.isSequential() && file.size() > options.max_bytes) {
        out.error = Too_Large(Escaped(name), file.size());
        return out;
    }
    // One byte more than the limit is enough to know a device is too large: one that never ends
    // is not read on for ever.
    const QByteArray bytes = file.read(options.max_bytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.error = Csv::tr("The file %1 cannot be read: %2").arg(Escaped(name), file.errorString());
        return out;
    }
    if (bytes.size() > options.max_bytes) {
        out.error = Csv::tr("The file %1 is too large for a channel list (more than %2 bytes).")
                        .arg(Escaped(name))
                        .arg(options.max_bytes);
        return out;
    }
    return Parse_Csv(bytes, options, name);
}

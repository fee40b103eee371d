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

// Offset of the first byte that starts no well-formed UTF-8 sequence, or -1 when there is none.
qsizetype First_Bad_Utf8(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = b[i];
        int more = 0;
        uchar low = 0x80, high = 0xBF;   // the range of the second byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + more >= n)
            return i;
        for (int k = 1; k <= more; ++k) {
            const uchar lo = k == 1 ? low : 0x80;
            const uchar hi = k == 1 ? high : 0xBF;
            if (b[i + k] < lo || b[i + k] > hi)
                return i;
        }
        i += more + 1;
    }
    return -1;
}

// Windows-1252, what older spreadsheets save CSV in: Latin-1 but for 0x80..0x9F, five of which
// are no character at all (0 in the table).
const char16_t Cp1252_High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool Cp1252_Text(const QByteArray &bytes, QString &text)
{
    text.clear();
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const uchar c = uchar(ch);
        const char16_t u = c >= 0x80 && c < 0xA0 ? Cp1252_High[c - 0x80] : char16_t(c);
        if (u == 0)
            return false;
        text += QChar(u);
    }
    return true;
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
    // UTF-8, as spreadsheets save "CSV UTF-8", unless a byte-order mark says UTF-16 (what some
    // save as "Unicode text") or the bytes are no UTF-8 and read as Windows-1252 (what older ones
    // save). Any other encoding is said in one line.
    QString text;
    QString encoding;
    const bool le = bytes.startsWith("\xFF\xFE"), be = bytes.startsWith("\xFE\xFF");
    const qsizetype bad = le || be ? -1 : First_Bad_Utf8(bytes);
    if (le || be) {
        QStringDecoder decode(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                              QStringDecoder::Flag::Stateless);
        text = decode(bytes.mid(2));
        if (decode.hasError() || bytes.size() % 2 != 0) {
            out.error = Csv::tr("The file %1 starts as UTF-16 text but is not: save it from the "
                                "spreadsheet as CSV UTF-8.")
                            .arg(name);
            return out;
        }
        encoding = Csv::tr("The file is read as UTF-16 text, as its byte-order mark says.");
    } else if (bad < 0) {
        text = QString::fromUtf8(bytes);
    } else if (Cp1252_Text(bytes, text)) {
        encoding = Csv::tr("The file is not UTF-8 text: it is read as Windows-1252, as older "
                           "spreadsheets save CSV.");
    } else {
        out.error = Csv::tr("The file %1 is not UTF-8 text, nor Windows-1252: byte 0x%2 on line %3 "
                            "is no character; save it from the spreadsheet as CSV UTF-8.")
                        .arg(name)
                        .arg(uchar(bytes.at(bad)), 2, 16, QLatin1Char('0'))
                        .arg(bytes.left(bad).count('\n') + 1);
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
    if (!encoding.isEmpty())
        out.problems.append({1, Csv_Problem::Note, encoding});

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

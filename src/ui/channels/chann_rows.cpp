// SPDX-License-Identifier: GPL-3.0-or-later
#include "chann_rows.h"

#include "core/checks.h"
#include "core/globals.h"
#include "core/image.h"
#include "formats/csv_format.h"
#include "formats/csv_text.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// One channel as the row operations move it: record and name together. from is the channel it was
// before the operation (0 for an empty channel put in).
struct Slot
{
    // A copy of Radio_Data[n], one byte per record byte.
    quint8 record[Block_Bytes];
    quint8 name[Name_Len];
    int from = 0;

    // Only the receive-frequency byte at Ch_Rx is tested.
    bool In_Use() const { return record[Ch_Rx] != 0xFF; }   // the table's test of an empty channel
};

// All bytes are 0xFF, so In_Use() is false and from stays 0.
Slot Empty_Slot()
{
    Slot s;
    std::fill(std::begin(s.record), std::end(s.record), quint8(0xFF));
    std::fill(std::begin(s.name), std::end(s.name), quint8(0xFF));
    return s;
}

// Index n-1 holds channel n; from keeps the channel's number so Insert can name a channel it would
// push off the end.
QList<Slot> Load_Slots()
{
    QList<Slot> chans;
    for (int n = 1; n <= Chann_Count; ++n) {
        Slot s;
        for (int i = 0; i < Block_Bytes; ++i)
            s.record[i] = quint8(Radio_Data[n][i]);
        for (int k = 0; k < Name_Len; ++k)
            s.name[k] = quint8(Name_Byte((n - 1) * Name_Len + k));
        s.from = n;
        chans.append(s);
    }
    return chans;
}

// Writes the first 128 chans back and derives the summary fields from the new channels.
void Store_Slots(const QList<Slot> &chans)
{
    // chans must hold at least Chann_Count slots; any beyond are not written. The first channel
    // and the used-channel map are derived again from the new contents.
    for (int n = 1; n <= Chann_Count; ++n) {
        const Slot &s = chans.at(n - 1);
        for (int i = 0; i < Block_Bytes; ++i)
            Radio_Data[n][i] = Integer(s.record[i]);
        for (int k = 0; k < Name_Len; ++k)
            Set_Name_Byte((n - 1) * Name_Len + k, s.name[k]);
    }
    Set_First_Chann();
    Build_Chann_Map();
}

// The header a line of fields names, if any: our columns or the interchange columns.
bool Names_Columns(const QStringList &fields)
{
    // Header names match after trimming, in any letter case.
    QStringList keys;
    for (const QString &f : fields)
        keys.append(f.trimmed().toLower());
    return (keys.contains(QLatin1String("channel")) && keys.contains(QLatin1String("rx mhz")))
           || (keys.contains(QLatin1String("location")) && keys.contains(QLatin1String("frequency")));
}

} // namespace

// Numbers out of range and repeats are dropped. For example, {7, 3, 3, 200, 0} gives {3, 7}; an
// empty list gives an empty list.
QList<int> Chann_Rows::Normalized(const QList<int> &rows)
{
    QList<int> out;
    for (int r : rows)
        if (r >= 1 && r <= Chann_Count && !out.contains(r))
            out.append(r);
    std::sort(out.begin(), out.end());
    return out;
}

QString Chann_Rows::Rows_Text(const QList<int> &rows_in)
{
    const QList<int> rows = Normalized(rows_in);
    QStringList parts;
    // Each run of consecutive numbers becomes one "a-b" part. For example, {3, 5, 9, 10, 11} gives
    // "3, 5, 9-11".
    for (int i = 0; i < rows.size();) {
        int j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        parts.append(j == i ? QString::number(rows.at(i))
                            : QStringLiteral("%1-%2").arg(rows.at(i)).arg(rows.at(j)));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString Chann_Rows::Copy_Text(const QList<int> &rows)
{
    QList<Csv_Channel> channels;
    for (int n : Normalized(rows))
        channels.append(Csv_Channel_At(n));
    return Format_Csv(channels, Csv_Format::Ours, QLatin1Char('\t'));
}

void Chann_Rows::Clear(const QList<int> &rows)
{
    QList<Slot> chans = Load_Slots();
    // Clearing goes through the slots so that Store_Slots derives the map again.
    for (int n : Normalized(rows))
        chans[n - 1] = Empty_Slot();
    Store_Slots(chans);
}

bool Chann_Rows::Insert(const QList<int> &rows_in, QString *why)
{
    const QList<int> rows = Normalized(rows_in);
    QList<Slot> chans = Load_Slots();
    // From the bottom up, so each insertion point is still where the user saw it.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        chans.insert(*it - 1, Empty_Slot());
    QList<int> lost;
    // The list is now longer by the number of insertions; the slots past Chann_Count are the ones
    // pushed off, and they are named by their original numbers.
    for (int i = Chann_Count; i < chans.size(); ++i)
        if (chans.at(i).In_Use())
            lost.append(chans.at(i).from);
    if (!lost.isEmpty()) {
        if (why)
            *why = (lost.size() == 1
                        ? tr("No empty channel was inserted: channel %1 is in use and would be pushed "
                             "past 128, the radio's last channel. Clear or delete a channel at the "
                             "end of the list first.")
                        : tr("No empty channel was inserted: channels %1 are in use and would be "
                             "pushed past 128, the radio's last channel. Clear or delete channels at "
                             "the end of the list first."))
                       .arg(Rows_Text(lost));
        // Nothing has been stored yet, so a refusal leaves the image as it was.
        return false;
    }
    chans.resize(Chann_Count);
    Store_Slots(chans);
    return true;
}

void Chann_Rows::Delete(const QList<int> &rows)
{
    const QList<int> gone = Normalized(rows);
    QList<Slot> chans = Load_Slots();
    // Removing from the highest row down keeps the lower indices valid.
    for (auto it = gone.crbegin(); it != gone.crend(); ++it)
        chans.removeAt(*it - 1);
    while (chans.size() < Chann_Count)
        chans.append(Empty_Slot());
    Store_Slots(chans);
}

Chann_Rows::Paste_Result Chann_Rows::Paste(const QString &text_in, int first)
{
    Paste_Result out;
    QString text = text_in;
    // A leading byte-order mark would otherwise become part of the first field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.trimmed().isEmpty()) {
        out.error = tr("The clipboard holds no text to paste.");
        return out;
    }
    if (first < 1 || first > Chann_Count) {
        out.error = tr("Choose the channel to paste at first.");
        return out;
    }

    // Blank lines above the rows are left out, and counted, so the line numbers stay the user's.
    int line_shift = 0;
    while (text.startsWith(QLatin1Char('\n')) || text.startsWith(QLatin1Char('\r'))) {
        if (!text.startsWith(QLatin1String("\r\n")))
            --line_shift;
        text.remove(0, 1);
    }

    // Rows copied from a spreadsheet often come without the header line: the column count tells
    // which columns they are, in their usual order.
    const int first_end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString first_line = first_end < 0 ? text : text.left(first_end);
    // The separator is judged on the first line alone: tab if it has one, otherwise comma.
    const QChar sep = first_line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    const QList<Csv_Record> head = Split_Csv(first_line, sep, nullptr);
    const QStringList fields = head.isEmpty() ? QStringList() : head.first().fields;
    int open_quote = 0;
    // This pass is run only to find an unclosed quote; its records are not used.
    Split_Csv(text, sep, &open_quote);
    if (open_quote > 0) {
        out.error = tr("In the clipboard text the quote opened on line %1 is never closed.")
                        .arg(open_quote - line_shift);
        return out;
    }
    // With no header, the field count of the first line picks the format. The header line added
    // raises line_shift by one, so reported lines still count from the user's first line.
    if (!Names_Columns(fields)) {
        const qsizetype ours = Csv_Header(Csv_Format::Ours).size();
        const qsizetype inter = Csv_Header(Csv_Format::Interchange).size();
        if (fields.size() != ours && fields.size() != inter) {
            out.error =
                tr("The clipboard holds no channel rows. Paste takes rows copied from this table or "
                   "from a spreadsheet: a header line naming the columns Channel and RX MHz (or "
                   "Location and Frequency), or rows of the %1 columns Channel to Name (or of the %2 "
                   "interchange columns) without one.")
                    .arg(ours)
                    .arg(inter);
            return out;
        }
        const Csv_Format format = fields.size() == ours ? Csv_Format::Ours : Csv_Format::Interchange;
        text.prepend(Csv_Join(Csv_Header(format), sep));
        ++line_shift;
    }

    Csv_Options options;
    options.band_low = Band_Low;
    options.band_high = Band_High;
    options.first_channel = first;
    options.empty_rows = true;
    // Zero is passed so that the problem list is not cut down to a few rows.
    options.listed_rows = 0;   // the message box's details list every row
    const Csv_Import import = Parse_Csv(text.toUtf8(), options, tr("(clipboard)"));
    if (!import.error.isEmpty()) {
        out.error = import.error;
        return out;
    }
    // With no channels and no problems, the text held a header and nothing below it.
    if (import.channels.isEmpty() && import.problems.isEmpty()) {
        out.error = tr("The clipboard text has a header line but no channel rows below it.");
        return out;
    }

    // Each problem's line is mapped back through line_shift to the line in the user's text.
    for (const Csv_Problem &p : import.problems) {
        const int line = p.line - line_shift;
        switch (p.kind) {
        case Csv_Problem::Refused:
            out.problems.append(tr("line %1: not pasted: %2").arg(line).arg(p.text));
            break;
        case Csv_Problem::Changed:
            out.problems.append(tr("line %1: pasted with a change: %2").arg(line).arg(p.text));
            break;
        case Csv_Problem::Note:
            out.problems.append(tr("line %1: %2").arg(line).arg(p.text));
            break;
        }
    }
    out.refused = import.Refused_Count();
    // When no row passed, the problems are still returned but the image is not touched.
    if (import.channels.isEmpty())
        return out;
    Apply_Csv_Channels(import.channels, false);
    for (const Csv_Channel &ch : import.channels)
        out.written.append(ch.number);
    // Sorting and dropping repeats keeps written ascending, as its declaration says.
    out.written = Normalized(out.written);
    return out;
}

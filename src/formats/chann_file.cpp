// SPDX-License-Identifier: GPL-3.0-or-later
#include "chann_file.h"
#include "safe_write.h"

#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// How long a sequential device that has nothing to read yet is waited for before the text counts as
// ended.
constexpr int Sequential_Wait_Ms = 30000;

bool Is_Separator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// A token as the user may see it in a message: printable ASCII only, cut to a readable length.
QString Shown(const QByteArray &token, bool cut)
{
    QString s;
    for (char c : token)
        s += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
    if (cut)
        s += QStringLiteral("...");
    return s;
}

// What a file that opened holds besides its 4096 numbers, for the user to know; or nothing.
QString Chann_File_Note(const QMap<int, int> &per_line, int more_line)
{
    QStringList notes;
    // A file laid out in lines of 16 (the program's own, or one edited by hand): a line with another
    // count moved every later value. Files laid out otherwise (all on one line) are read as they are.
    int sixteen = 0;
    for (int n : per_line)
        sixteen += n == Block_Bytes ? 1 : 0;
    if (per_line.size() > 1 && 2 * sixteen >= per_line.size()) {
        for (auto it = per_line.cbegin(); it != per_line.cend(); ++it) {
            // the line where the reading ended may hold fewer: the rest of it is told of below
            if (it.value() == Block_Bytes || (it.key() == per_line.lastKey() && it.value() < Block_Bytes))
                continue;
            notes << QCoreApplication::translate(
                         "Chann_File",
                         "Line %1 holds %2 numbers where each line of a channel file holds 16. The numbers "
                         "were read in order all the same, so every value after it went into another byte "
                         "than its line stands for.")
                         .arg(it.key())
                         .arg(it.value());
            break;
        }
    }
    if (more_line > 0)
        notes << QCoreApplication::translate("Chann_File",
                                             "The file goes on after its 4096 numbers, from line %1; that "
                                             "part was not read.")
                     .arg(more_line);
    return notes.join(QLatin1Char('\n'));
}

} // namespace

QByteArray Chann_File_Text()
{
    return Chann_File_Text(Image_Snapshot());
}

QByteArray Chann_File_Text(const QByteArray &image)
{
    QByteArray out;
    out.reserve(Image_Blocks * (Block_Bytes * 5 + 2));
    for (int block = 0; block < Image_Blocks; ++block) {
        for (int byte = 0; byte < Block_Bytes; ++byte) {
            // the blank in front stands where a sign would be, as the program has always written it
            out += ' ';
            out += QByteArray::number(int(quint8(image.at(block * Block_Bytes + byte))));
            out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// The number a token of a channel file stands for, or why it is none of 0..255: a message naming
// the file and the line the token began on. A token cut after its first characters (cut) is shown so.
QString Token_Error(const QByteArray &token, bool cut, int line, const QString &name, quint8 &value)
{
    int digits = 0;
    bool integer_form = true;
    for (int i = 0; i < token.size(); ++i) {
        const char c = token.at(i);
        if (c >= '0' && c <= '9')
            ++digits;
        else if (!(i == 0 && (c == '+' || c == '-')))
            integer_form = false;
    }
    integer_form = integer_form && digits > 0;
    bool ok = false;
    double v = 0;
    if (integer_form) {
        ok = true;
        v = cut ? 1e9 : token.toDouble();
    } else if (!cut) {
        v = token.toDouble(&ok);
        ok = ok && std::isfinite(v);
    }
    if (!ok)
        return QCoreApplication::translate("Chann_File", "Line %1 of the file %2 holds \"%3\", which is not a number.")
            .arg(line)
            .arg(name, Shown(token, cut));
    if (v != std::floor(v) || v < 0 || v > 255)
        return QCoreApplication::translate("Chann_File",
                                           "Line %1 of the file %2 holds %3, which is not a whole number from 0 to 255.")
            .arg(line)
            .arg(name, Shown(token, cut));
    value = quint8(v);
    return QString();
}

} // namespace

QString Parse_Chann_File(QIODevice &in, const QString &name, quint8 (&values)[Chann_File_Values], QString *note)
{
    constexpr int Keep = 24;   // characters of a bad token worth showing in a message
    if (note)
        note->clear();
    QMap<int, int> per_line;   // numbers taken from each line that holds any
    int more_line = 0;         // line where text goes on after the 4096th number, or 0
    int count = 0;
    int line = 1;              // line of the character being looked at
    int token_line = 1;        // line where the latest token began
    QByteArray token;
    bool token_cut = false;    // the token was longer than Keep
    bool seen_anything = false;
    bool prev_cr = false;

    // Stores the token collected so far, or says why it is not a number 0..255.
    const auto take = [&]() -> QString {
        if (token.isEmpty())
            return QString();
        quint8 v = 0;
        const QString bad = Token_Error(token, token_cut, token_line, name, v);
        if (!bad.isEmpty())
            return bad;
        values[count++] = v;
        ++per_line[token_line];
        token.clear();
        return QString();
    };

    // Looks at one byte of the text; returns why the file is refused, or nothing.
    const auto step = [&](char c) -> QString {
        if (Is_Separator(c)) {
            const QString bad = take();
            if (!bad.isEmpty())
                return bad;
            // CR LF, a lone LF and a lone CR each end one line
            if (c == '\r' || (c == '\n' && !prev_cr))
                ++line;
            prev_cr = c == '\r';
            return QString();
        }
        prev_cr = false;
        seen_anything = true;
        if (token.isEmpty()) {
            token_line = line;
            token_cut = false;
        }
        if (token.size() < Keep) {
            token += c;
            return QString();
        }
        // No number 0..255 is written that long: stop here rather than read on through whatever
        // this is (a device, a huge binary file).
        token_cut = true;
        return take();
    };

    // An editor may have put a UTF-8 byte-order mark in front. A device may hand the text over in
    // pieces as small as one byte, so the first bytes are held back until they either complete the
    // mark or differ from it, and only then looked at as text.
    static const QByteArray Bom("\xEF\xBB\xBF");
    QByteArray head;
    bool head_done = false;

    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    char *const buffer = chunk.data();
    while (count < Chann_File_Values || (note && more_line == 0)) {
        qint64 got = in.read(buffer, chunk.size());
        // A sequential device (a pipe, a socket) may have nothing yet without having ended.
        if (got == 0 && in.isSequential() && in.waitForReadyRead(Sequential_Wait_Ms))
            got = in.read(buffer, chunk.size());
        if (got < 0)
            return QCoreApplication::translate("Chann_File", "The file %1 cannot be read: %2")
                .arg(name, in.errorString());
        if (got == 0)
            break;
        qint64 i = 0;
        if (!head_done) {
            while (i < got && head.size() < Bom.size() && Bom.startsWith(head + buffer[i]))
                head += buffer[i++];
            if (head.size() < Bom.size() && i == got)
                continue;   // all of it may still be the start of the mark
            head_done = true;
            if (head != Bom) {
                // not a mark after all: those bytes are text
                for (char c : std::as_const(head)) {
                    const QString bad = step(c);
                    if (!bad.isEmpty())
                        return bad;
                }
            }
        }
        for (; i < got && count < Chann_File_Values; ++i) {
            const QString bad = step(buffer[i]);
            if (!bad.isEmpty())
                return bad;
        }
        // Past the 4096th number only whether anything follows is looked for, and where.
        for (; i < got && count == Chann_File_Values && more_line == 0; ++i) {
            const char c = buffer[i];
            if (!Is_Separator(c)) {
                more_line = line;
            } else if (c == '\r' || (c == '\n' && !prev_cr)) {
                ++line;
            }
            prev_cr = c == '\r';
        }
    }
    if (!head_done) {
        // the text ended inside what could have been the mark
        for (char c : std::as_const(head)) {
            const QString bad = step(c);
            if (!bad.isEmpty())
                return bad;
        }
    }
    if (count < Chann_File_Values) {
        const QString bad = take();
        if (!bad.isEmpty())
            return bad;
    }
    if (count == Chann_File_Values) {
        if (note)
            *note = Chann_File_Note(per_line, more_line);
        return QString();
    }
    if (!seen_anything)
        return QCoreApplication::translate(
                   "Chann_File", "The file %1 is empty: a channel file holds 4096 numbers.")
            .arg(name);
    return QCoreApplication::translate("Chann_File",
                                       "The file %1 ends at line %2 after %3 of the 4096 numbers.")
        .arg(name)
        .arg(token_line)
        .arg(count);
}

QString Load_Chann_File(const QString &path, QByteArray &image, QString *note)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Chann_File", "The file %1 cannot be opened: %2")
            .arg(name, file.errorString());
    quint8 values[Chann_File_Values];
    const QString bad = Parse_Chann_File(file, name, values, note);
    if (!bad.isEmpty())
        return bad;
    image = QByteArray(reinterpret_cast<const char *>(values), Chann_File_Values);
    return QString();
}

QString Read_Chann_File(QIODevice &in, const QString &name, QString *note)
{
    quint8 values[Chann_File_Values];
    const QString bad = Parse_Chann_File(in, name, values, note);
    if (!bad.isEmpty())
        return bad;
    Image_Data image;
    std::copy(std::begin(values), std::end(values), image.begin());
    Replace_Image(image, QCoreApplication::translate("Chann_File", "open file %1").arg(QFileInfo(name).fileName()));
    return QString();
}

QString Read_Chann_File(const QString &path, QString *note)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Chann_File", "The file %1 cannot be opened: %2")
            .arg(name, file.errorString());
    return Read_Chann_File(file, name, note);
}

QString Write_Chann_File(const QString &path)
{
    return Write_Chann_File(path, Image_Snapshot());
}

QString Write_Chann_File(const QString &path, const QByteArray &image)
{
    return Write_File_Atomically(path, Chann_File_Text(image));
}

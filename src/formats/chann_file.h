// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel file: the whole memory image (blocks 0..255, bytes 0..15) as plain text, 256 lines of
// 16 numbers, each written as a blank, its decimal digits and a blank, every line ending in CR LF.
// Reading takes 4096 numbers separated by blanks, commas or line ends, whatever the line structure.
#include <QByteArray>
#include <QString>

class QIODevice;

constexpr int Chann_File_Values = 4096;   // 256 blocks x 16 bytes

// The file text of the current image, or of a 4096-byte image.
QByteArray Chann_File_Text();
QByteArray Chann_File_Text(const QByteArray &image);

// Parses a channel file from in. On success values[] holds the 4096 numbers and the result is empty;
// otherwise the result says which line held what was wrong (name is the file name the text uses).
// Anything after the 4096th number is not read. A file that opens all the same may hold something
// its user should know of: note (when given) then says so, else it is emptied. It tells of text after
// the 4096th number, and of a line that holds another count of numbers than 16 in a file whose lines
// mostly hold 16 (a number too many or too few moves every later value to another byte).
QString Parse_Chann_File(QIODevice &in, const QString &name, quint8 (&values)[Chann_File_Values],
                         QString *note = nullptr);

// Reads the file at path into image (4096 bytes) without touching Radio_Data. Returns an empty text
// on success, else what went wrong; image is then unchanged. note as for Parse_Chann_File.
QString Load_Chann_File(const QString &path, QByteArray &image, QString *note = nullptr);

// Reads the file at path and, only when all 4096 numbers are sound, replaces image blocks 0..255
// through Replace_Image (the band follows the file, open editors drop the old image). Returns an
// empty text on success, else what went wrong; the image is then exactly as it was. note as for
// Parse_Chann_File.
QString Read_Chann_File(const QString &path, QString *note = nullptr);
// The same from an open device; name is the file name the messages use.
QString Read_Chann_File(QIODevice &in, const QString &name, QString *note = nullptr);

// Writes the image to path through a temporary file that replaces the old one only when complete, so
// a failure leaves any existing file as it was. Returns an empty text on success, else the reason.
QString Write_Chann_File(const QString &path);
// The same for a 4096-byte image that need not be the current one.
QString Write_Chann_File(const QString &path, const QByteArray &image);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Channel lists as comma-separated text, in two column sets:
//
// - ours: Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name, tones as
//   the channel table shows them (OFF, 100.0, D023N, D023I);
// - the interchange columns many radio programmers and repeater directories use: Location,Name,
//   Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,
//   Mode,TStep,Skip,Power,Comment.
//
// Reading checks every row against the radio (band, tone table, modes, 128 channels, the name
// character set) and says for each row that cannot be taken as it stands which line it is on and
// why, before anything is written. Writing the checked channels into the image is a separate step.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

enum class Csv_Format { Ours, Interchange };

// One channel: its 16-byte record and its 5 name bytes as they go into (or came from) the image.
struct Csv_Channel
{
    int number = 0;   // 1..128
    int line = 0;   // line of the file it came from (0 when it came from the image)
    quint8 record[16] = {};
    // Bits of record[] the row sets. The others (bits the program never edits, and settings the
    // interchange columns have no place for, such as VOX) are kept from the channel already at that
    // number when only the file's channels are written.
    quint8 carried[16] = {};
    quint8 name[5] = {};
};

struct Csv_Problem
{
    enum Kind { Refused, Changed, Note };
    int line = 0;
    Kind kind = Refused;
    QString text;
};

struct Csv_Import
{
    QString error;   // the file as a whole cannot be taken; nothing else is filled then
    Csv_Format format = Csv_Format::Ours;
    QList<Csv_Channel> channels;   // the rows that will be written, in file order
    // The refusals, in line order, then the changes and notes, in line order: the problems of the
    // first Csv_Options::listed_rows refused rows and of as many rows taken with a change, so that
    // a hostile file of a million bad rows does not fill the memory or the screen. The rows left
    // out are only counted.
    QList<Csv_Problem> problems;
    int refused_rows = 0;
    int changed_rows = 0;
    int unlisted_refused = 0;   // refused rows whose problems are not in the list
    int unlisted_changed = 0;

    // Rows refused, and rows taken with a change (each row counted once), listed or not.
    int Refused_Count() const { return refused_rows; }
    int Changed_Count() const { return changed_rows; }
};

struct Csv_Options
{
    // The band a frequency must lie in: low <= f < high, whole MHz.
    double band_low = 400;
    double band_high = 470;
    // 0: each row goes to the channel its Channel or Location column names. Otherwise the rows are
    // numbered from this channel on, in order (what a paste at a row does).
    int first_channel = 0;
    // The Location of channel 1 in an interchange list: 0 or 1. Otherwise (-1) the list decides: it
    // counts from 0 when its lowest Location is 0 and every row still fits 1..128 moved up by one.
    int first_location = -1;
    // A row with nothing but its channel number is an empty channel: it empties the channel it goes
    // to, name included. That is how a copy of the channel table's rows carries an empty row, so a
    // paste leaves the gap where it was. Off for files: there a row without a frequency is refused.
    bool empty_rows = false;
    // The problems of at most this many refused rows, and of this many rows taken with a change,
    // are kept (0: all of them).
    int listed_rows = 100;
    // A larger file is refused unread: a channel list of 128 rows is a few kilobytes.
    qint64 max_bytes = 8 * 1024 * 1024;
};

// Parses a whole CSV text (UTF-8, with or without byte-order mark; comma or tab separated, as the
// header line shows). name is how messages call the file.
Csv_Import Parse_Csv(const QByteArray &bytes, const Csv_Options &options,
                     const QString &name = QString());
// Reads and parses the file at path; a file that cannot be read gives an error.
Csv_Import Read_Csv_File(const QString &path, const Csv_Options &options);

// Channel n of the image (record and name), and every channel of the image that is in use.
Csv_Channel Csv_Channel_At(int n);
QList<Csv_Channel> Csv_Used_Channels();

// The header of a format, and a channel's row in our columns as texts (what the import preview shows).
QStringList Csv_Header(Csv_Format format);
QStringList Csv_Ours_Fields(const Csv_Channel &channel);

// The CSV text of the channels, header line first, lines ending in CR LF. notes (when given) gets
// a line for each channel setting the format has no place for, so that nothing is lost unnoticed.
// An empty channel (receive byte 0xFF, as a copy of an empty row holds) is written as its number
// alone.
QString Format_Csv(const QList<Csv_Channel> &channels, Csv_Format format, QChar separator = u',',
                   QStringList *notes = nullptr);
// Writes the image's used channels to path, replacing the file only when the new one is complete.
// Returns an empty text on success, else the reason; count gets the number of channels written.
QString Write_Csv_File(const QString &path, Csv_Format format, QStringList *notes = nullptr,
                       int *count = nullptr);

// Writes checked channels into the image. replace_all: every channel and name is cleared first, so
// the image holds exactly the file's channels; otherwise only the file's channels change. Then the
// used-channel map and first channel are derived again.
void Apply_Csv_Channels(const QList<Csv_Channel> &channels, bool replace_all);

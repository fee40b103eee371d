// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of a CSV list's rows against the radio, shared by the parts of the CSV code that read
// a list (the row checks in csv_format.cpp, the file as a whole in csv_read.cpp). Not for others.
#include "csv_format.h"
#include "csv_text.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct Row_Check
{
    int line = 0;
    QStringList refusals;
    QStringList changes;

    void Refuse(const QString &why) { refusals.append(why); }
};

class Csv_Reader
{
public:
    explicit Csv_Reader(const Csv_Options &o) : opt(o) {}

    bool Header(const QStringList &fields, Csv_Import &out, const QString &name);
    void Row(const Csv_Record &r, int index, Csv_Import &out);
    // What needs the whole file, seen row by row before any row is read: whether locations start
    // at 0.
    void Survey_Row(const Csv_Record &r);
    void Survey_End(Csv_Import &out);
    // After the last row: the names of the rows taken, fitted to the radio together, and the
    // changes of those rows.
    void Finish(Csv_Import &out);

private:
    QString F(const Csv_Record &r, const char *column, bool trim = true) const
    {
        const int c = cols.value(QString::fromLatin1(column).toLower(), -1);
        if (c < 0 || c >= r.fields.size())
            return QString();
        return trim ? r.fields.at(c).trimmed() : r.fields.at(c);
    }
    bool Has(const char *column) const
    {
        return cols.contains(QString::fromLatin1(column).toLower());
    }

    int Number(const Csv_Record &r, int index, Row_Check &chk);
    bool Number_Only(const Csv_Record &r) const;
    bool Frequency(const QString &column, const QString &text, long long &steps, Row_Check &chk);
    // A number as the program reads it into number: a decimal comma made a point. Any field may
    // hold one: a comma inside a field of a comma-separated list is quoted, and a list separated
    // by semicolons or tabs is a European spreadsheet's. A number with a comma and a point, or two
    // commas, is refused (false), naming both ways it reads.
    bool Number_Text(const QString &column, const QString &text, QString &number, Row_Check &chk) const;
    bool Flag(const Csv_Record &r, const char *column, bool &value, Row_Check &chk);
    int Ours_Tone(const Csv_Record &r, const char *column, Row_Check &chk);
    void Ours_Row(const Csv_Record &r, Csv_Channel &ch, Row_Check &chk);
    void Inter_Row(const Csv_Record &r, Csv_Channel &ch, Row_Check &chk);
    void Inter_Tones(const Csv_Record &r, int &enc, int &dec, Row_Check &chk);
    int Inter_Power(const Csv_Record &r, Row_Check &chk);
    int Inter_Ctcss(const Csv_Record &r, const char *column, Row_Check &chk);
    int Inter_Dcs(const Csv_Record &r, const char *column, QChar polarity, Row_Check &chk);
    // Refuses a tone that did not parse, or that parsed to no entry of this radio's list.
    int Inter_Tone(const QString &column, const QString &text, bool parsed, int entry, Row_Check &chk);

    Csv_Options opt;
    Csv_Format format = Csv_Format::Ours;
    QHash<QString, int> cols;
    bool Surveying() const;
    // Whether the problems of one more row go into the list, counted in listed (the refused rows
    // and the rows taken with a change are listed up to the limit each).
    bool Listed(int &listed) const;

    int shift = 0;   // added to each Location (1 when they start at 0)
    long long lowest = 1, highest = 0;   // the Locations of the list
    int lowest_line = 0;
    int listed_refused = 0;   // rows whose problems are in the list
    int listed_changed = 0;
    QHash<int, int> seen;   // channel number -> line that took it
    // Each row taken, beside its channel in Csv_Import::channels: at most one per channel, so a
    // list of a million rows keeps no more than the radio holds.
    struct Taken
    {
        QStringList changes;
        QString name;
        bool named = true;   // false for an empty row: its name is cleared
    };
    QList<Taken> taken;
};

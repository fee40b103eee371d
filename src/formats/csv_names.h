// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Channel names of a list as the radio will hold them: five characters of its own set. A name that
// fits is kept as it is (lower-case letters shown in upper case, characters the radio lacks as
// blanks). Longer names are shortened so that they stay distinct within the list, by one rule:
//
//   Long names whose first five characters are the same are a family ("PMR1-01" ... "PMR1-15").
//   A family takes the first of these forms that gives each of its names a name that no other
//   name of the list has or would take at the same step (a name alone is a family of one):
//   1. the first five characters ("REPEATER" gives "REPEA");
//   2. without separators (blanks, - _ + * and characters the radio lacks), first five
//      ("DB0 ABC-X" gives "DB0AB");
//   3. without vowels (A E I O U) after the first character too, first five ("DB0ABC" and
//      "DB0ABD" give "DB0BC" and "DB0BD");
//   4. the digits kept: every digit of form 3's text and as many of its first letters as room is
//      left, in their order ("PMR1-01" gives "PM101"); with more than four digits, the first
//      letter and the last four digits.
//   A family that no form tells apart (the same name twice) gives each of its names its form 4
//   where that is distinct, and numbers the others in list order: form 4's start followed by the
//   smallest number that is free ("REPEATER" twice gives "RPTR1" and "RPTR2").
//   A form of blanks only is no name and is passed over; a name with no letter or digit the radio
//   can show keeps its first five characters.
//
// Names are compared as shown (trailing blanks do not count). A blank name is no name and clashes
// with nothing. The rule depends only on the list's names and their order, so import, paste and
// the import preview give the same names.
#include <QList>
#include <QString>
#include <QStringList>

struct Csv_Name
{
    QString stored;     // the characters the radio holds, at most five, as its table shows them
    bool shortened = false;
    QString unknown;    // the name's characters the radio cannot show, each once
};

QList<Csv_Name> Fit_Names(const QStringList &names);

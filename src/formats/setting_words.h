// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the image in the words of the windows that edit them: each optional feature with
// its label and value as the Optional Features window shows it, each channel field as the channel
// table shows it. The printed plan lists them; verify names those that differ between a file and the
// radio, with both values.
#include "core/image.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Setting_Words
{
    Q_DECLARE_TR_FUNCTIONS(Setting_Words)
};

struct Field_Def;

struct Shown_Setting
{
    QString label;   // empty: a gap in the plan's layout, no setting
    QString value;
    int block = -1;  // the block that holds it
    QList<const Field_Def *> fields;   // the fields of the field table it shows
    int on = -1;     // a switch: 1 ticked, 0 not; -1 for any other value
};

struct Setting_Group
{
    QString title;
    QList<Shown_Setting> settings;
};

// The optional features of an image, grouped as the Optional Features window groups them. The power-on
// password's digits are left out: only whether the radio asks for one.
QList<Setting_Group> Option_Groups(const Image_Data &image = Current_Image());

// The fields of channel n (1..128) of an image, in the channel table's order, then the edit dialog's
// switches.
QList<Shown_Setting> Channel_Settings(int n, const Image_Data &image = Current_Image());

// A tone pair as the windows show it ("OFF", "67.0", "D023N"); empty for a type the radio does not know.
QString Tone_Word(int type, int index);

// What differs between a channel file's image and the radio's, one line per part in address order:
// a channel or the optional features with each differing field's label and both values, a channel
// held by one side only as such, and every other part by its name. Looks at blocks 0 .. blocks-1.
// Radio_Data is not touched.
QStringList Describe_Setting_Differences(const QByteArray &file, const QByteArray &radio, int blocks);

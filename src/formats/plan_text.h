// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the channel plan says, as rich text: the model and band, the date, the channels in use, the
// optional features in words and the broadcast presets, all read from the image as it is when the
// plan is drawn. Painting it on pages is the window side's business; the texts keep the plan's own
// translation context, so they read the same wherever they are built.
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

class Plan_Text
{
    Q_DECLARE_TR_FUNCTIONS(Channel_Plan)

public:
    // The plan's parts in the current language, as rich text; each begins on a new page.
    static QStringList Parts(const QDate &date);

    // The row of the model list the plan names: the loaded model, or the first when none fits.
    static int Model_Row();

private:
    static QString Head_Html(const QDate &date);
    static QString Channels_Html();
    static QString Options_Html();
    static QString Presets_Html();
};

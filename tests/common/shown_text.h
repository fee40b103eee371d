// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's text as the user reads it: the '&' before an underlined letter is not drawn, and
// "&&" draws one '&'. In English the windows underline a letter of each button and label, so tests
// that check what a control says compare this rather than text().
#include <QString>

inline QString Shown_Text(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

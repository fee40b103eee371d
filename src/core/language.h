// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Installs the translators that match Lang_Flag: none for English; ours and Qt's own for Chinese, so
// that standard buttons follow the language too.
void Install_Language();

// The language a user of this locale reads (a name like "zh_CN", "zh-Hant-TW" or "de_DE.UTF-8"):
// -1 (Chinese) for any Chinese locale, 0 (English) for every other one.
int Language_Of_Locale(const QString &locale_name);

// The value of the --lang option ("en" or "zh", any case) as a language flag; false for anything
// else, so that a mistyped option is reported rather than silently ignored.
bool Language_Of_Option(const QString &value, int *flag);

// The language the program starts in: the --lang value when one was given, else the locale's.
// Returns false, leaving *flag alone, when the option's value is not a language of ours.
bool Start_Language(const QString &locale_name, const QString &option, int *flag);

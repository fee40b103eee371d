// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt and an underlined letter press a window's button, tick its box or go to the box a label
// names, as Alt and a letter open the menus. English only: a Chinese text has no letter to
// underline, and a mnemonic there would add a visible "(&X)". The texts are written and translated
// without the '&'; it goes in when the window is shown, so no translation changes.
#include <QString>

class QWidget;

// Underlines in each button, check box, radio button and label with a buddy of the window a letter
// of its text that no other of them uses, nor a menu of the main window's menu bar when the window
// is a child of it: in the active child window Alt and a letter is a shortcut of the whole main
// window. Texts that already have a letter keep it, so a window that sets some of its texts again
// calls this again to give them theirs. Nothing changes unless the language is English. Call once
// the window is laid out, its labels have their buddies and it is in its place.
void Underline_Letters(QWidget *window);

// The letters Alt takes in the menu bar of main, upper case.
QString Menu_Letters(const QWidget *main);

// The letter underlined in text, upper case, or a null character.
QChar Underlined_Letter(const QString &text);

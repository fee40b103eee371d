// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes Prompt() show a modal warning box with one OK button (the program's normal behaviour), and
// Ask_Save() a question box with Save, Discard and Cancel.
void Install_Prompt_Box();

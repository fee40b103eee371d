// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for each control: the text of the label beside it. Windows lay their
// labels out next to their boxes; this makes each such label the box's buddy, which is where Qt's
// accessibility takes a box's name from, so the name follows the label's text in either language.
class QWidget;

// Pairs every label with the box that follows it in its row (grid and form layouts) or line (box
// layouts), and names the window's grids after the window. Call once the window is laid out.
void Name_Controls(QWidget *window);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widths taken from the font in use, so that a box or a grid column holds its longest value at any
// desktop font size instead of at the size the program was first drawn with.
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace Text_Fit {

// Outer width of a line edit that shows longest whole: its text, the margins the box keeps around
// its text, and the frame its style draws.
int Box_Width(const QLineEdit *box, const QString &longest);

// Outer width of a drop-down list whose widest item is as wide as text_width pixels.
int Combo_Width(const QComboBox *combo, int text_width);

// Keeps the box at least Box_Width wide (and no wider when fixed is true).
void Fit_Box(QLineEdit *box, const QString &longest, bool fixed = false);

} // namespace Text_Fit

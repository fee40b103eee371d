// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Secondary text that stays readable: a colour between the palette's text and its background,
// never fainter than a contrast of 4.5:1 against the background (the usual floor for body text).
#include <QColor>
#include <QPalette>

namespace Contrast {

// Relative luminance of a colour (sRGB, 0 black to 1 white) and the contrast ratio of two colours
// (1 to 21), as the accessibility guidelines for the web define them.
double Luminance(const QColor &c);
double Ratio(const QColor &a, const QColor &b);

// WindowText moved towards Window by up to half the way, only as far as keeps 4.5:1 against Window.
// A palette whose own text is fainter than that gets its own text back.
QColor Quiet_Text(const QPalette &palette);

} // namespace Contrast

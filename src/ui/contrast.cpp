// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <cmath>

namespace Contrast {

namespace {
constexpr double Least_Ratio = 4.5;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor &from, const QColor &to, double t)
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    // in the eight bits a channel is drawn with, so the ratio checked is the ratio seen
    return QColor(QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                                   float(mix(from.blueF(), to.blueF())))
                      .rgb());
}
} // namespace

double Luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double Ratio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor Quiet_Text(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor back = palette.color(QPalette::Active, QPalette::Window);
    if (Ratio(text, back) <= Least_Ratio)
        return text;
    // The ratio falls steadily as the text moves towards the background: halve the step until
    // the farthest mix that still keeps the floor is found (to well under one colour level).
    double lo = 0.0, hi = 0.5;
    if (Ratio(Mix(text, back, hi), back) >= Least_Ratio)
        return Mix(text, back, hi);
    for (int i = 0; i < 16; ++i) {
        const double mid = (lo + hi) / 2;
        if (Ratio(Mix(text, back, mid), back) >= Least_Ratio)
            lo = mid;
        else
            hi = mid;
    }
    return Mix(text, back, lo);
}

} // namespace Contrast

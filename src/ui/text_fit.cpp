// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace Text_Fit {

namespace {
// A line edit keeps this many pixels between its contents rectangle and its text, on each side.
constexpr int Edit_Margin = 2;
} // namespace

int Box_Width(const QLineEdit *box, const QString &longest)
{
    const QFontMetrics fm = box->fontMetrics();
    const QMargins tm = box->textMargins();
    // one pixel more for the cursor standing after the last character
    const int text = fm.horizontalAdvance(longest) + 1 + 2 * Edit_Margin + tm.left() + tm.right();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.features = QStyleOptionFrame::None;
    const QSize content(text, fm.height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, content, box).width();
}

int Combo_Width(const QComboBox *combo, int text_width)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    const QSize content(text_width, combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, combo).width();
}

void Fit_Box(QLineEdit *box, const QString &longest, bool fixed)
{
    const int w = Box_Width(box, longest);
    if (fixed)
        box->setFixedWidth(w);
    else
        box->setMinimumWidth(w);
}

} // namespace Text_Fit

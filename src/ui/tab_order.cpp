// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_order.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

// Declared ahead because Walk and Walk_Item call each other.
void Walk(QLayout *layout, QList<QWidget *> &order);

void Walk_Item(QLayoutItem *item, QList<QWidget *> &order)
{
    // A nested layout is walked in place, in its own order.
    if (QLayout *inner = item->layout()) {
        Walk(inner, order);
        return;
    }
    QWidget *w = item->widget();
    if (!w)
        return;
    // A scroll area: the controls of the page it scrolls.
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        // The scroll area itself never enters the chain, and its page is skipped when it has no
        // layout.
        if (area->widget() && area->widget()->layout())
            Walk(area->widget()->layout(), order);
        return;
    }
    // Only widgets that take Tab focus join the chain, but a frame that takes none still gives its
    // children.
    if (w->focusPolicy() & Qt::TabFocus)
        order.append(w);
    // A frame: its own controls, in its own layout's order.
    if (w->layout())
        Walk(w->layout(), order);
}

void Walk(QLayout *layout, QList<QWidget *> &order)
{
    // row and col give the sort key; index is the item's position for itemAt.
    struct Placed
    {
        int row, col, index;
    };
    QList<Placed> placed;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row, col, rows, cols;
            // An item spanning several cells sorts by its top-left cell.
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            placed.append({row, col, i});
        }
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int i = 0; i < form->count(); ++i) {
            int row;
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &row, &role);
            // Labels sort as column 0 and fields as column 1, so each form row goes label, then
            // field.
            placed.append({row, role == QFormLayout::FieldRole ? 1 : 0, i});
        }
    } else {
        // Other layouts keep their own order: everything on row 0, with the index as the column.
        for (int i = 0; i < layout->count(); ++i)
            placed.append({0, i, i});
    }
    // A stable sort keeps items that share a cell in their layout order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    for (const Placed &p : placed)
        Walk_Item(layout->itemAt(p.index), order);
}

} // namespace

void Order_Tabs(QWidget *window)
{
    // A window without a layout keeps its existing Tab order.
    if (!window || !window->layout())
        return;
    QList<QWidget *> order;
    Walk(window->layout(), order);
    // Each neighbouring pair is chained: [a, b, c] sets a then b, and b then c; fewer than two
    // controls set nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

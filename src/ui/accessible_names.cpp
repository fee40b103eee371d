// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace {

// A control the user can reach and that has no text of its own to be named by.
bool Needs_Label(const QWidget *w)
{
    return w && !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w)
           && (w->focusPolicy() & Qt::TabFocus) && w->accessibleName().isEmpty();
}

void Pair(QWidget *label_widget, QWidget *field)
{
    auto *label = qobject_cast<QLabel *>(label_widget);
    if (label && !label->buddy() && Needs_Label(field))
        label->setBuddy(field);
}

// The widget an item holds; for a nested layout (a box with its spin arrows), the first widget in it.
QWidget *Widget_Of(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (item->widget())
        return item->widget();
    if (QLayout *inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (QWidget *w = Widget_Of(inner->itemAt(i)))
                return w;
    return nullptr;
}

void Pair_In(QLayout *layout)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row, col, rows, cols;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            if (qobject_cast<QLabel *>(Widget_Of(grid->itemAt(i))))
                Pair(Widget_Of(grid->itemAt(i)), Widget_Of(grid->itemAtPosition(row, col + cols)));
        }
    } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row)
            Pair(Widget_Of(form->itemAt(row, QFormLayout::LabelRole)),
                 Widget_Of(form->itemAt(row, QFormLayout::FieldRole)));
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        // Spacing between a label and its box does not part them.
        QWidget *previous = nullptr;
        for (int i = 0; i < box->count(); ++i) {
            QWidget *w = Widget_Of(box->itemAt(i));
            if (!w)
                continue;
            if (previous)
                Pair(previous, w);
            previous = box->itemAt(i)->layout() ? nullptr : w;
        }
    }
}

} // namespace

void Name_Controls(QWidget *window)
{
    if (!window)
        return;
    QList<QLayout *> layouts = window->findChildren<QLayout *>();
    if (window->layout() && !layouts.contains(window->layout()))
        layouts.prepend(window->layout());
    for (QLayout *layout : std::as_const(layouts))
        Pair_In(layout);
    // A grid is named after its window, whose caption may change while it is open.
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->accessibleName().isEmpty() || !(view->focusPolicy() & Qt::TabFocus))
            continue;
        view->setAccessibleName(window->windowTitle());
        QObject::connect(window, &QWidget::windowTitleChanged, view, &QWidget::setAccessibleName);
    }
}

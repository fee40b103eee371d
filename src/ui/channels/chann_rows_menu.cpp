// SPDX-License-Identifier: GPL-3.0-or-later
#include "chann_rows_menu.h"

#include "chann_rows.h"
#include "frm_chann.h"

#include "core/image.h"
#include "core/prompt.h"
#include "ui/edit_guards.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTableWidget>

namespace {

// Lines of problems the message shows itself; the box's details hold them all.
constexpr int Shown_Problems = 12;

} // namespace

// Each action goes both into the context menu and onto the grid, so its shortcut works from the
// grid without the menu open.
Chann_Rows_Menu::Chann_Rows_Menu(frm_chann *window, QTableWidget *grid)
    : QObject(window), Window(window), Grid(grid)
{
    setObjectName(QStringLiteral("Chann_Rows_Menu"));
    Menu_Rows = new QMenu(window);
    Menu_Rows->setObjectName(QStringLiteral("Menu_Rows"));

    QAction *copy = Make_Action("Rows_Copy", tr("Copy"), &Chann_Rows_Menu::Copy_Rows);
    copy->setShortcuts(QKeySequence::Copy);
    QAction *cut = Make_Action("Rows_Cut", tr("Cut"), &Chann_Rows_Menu::Cut_Rows);
    cut->setShortcuts(QKeySequence::Cut);
    QAction *paste = Make_Action("Rows_Paste", tr("Paste"), &Chann_Rows_Menu::Paste_Rows);
    paste->setShortcuts(QKeySequence::Paste);
    Menu_Rows->addSeparator();
    QAction *clear = Make_Action("Rows_Clear", tr("Clear channel"), &Chann_Rows_Menu::Clear_Rows);
    // The Delete key clears channels; moving the rows up is only on the menu.
    clear->setShortcuts(QKeySequence::Delete);
    Make_Action("Rows_Insert", tr("Insert empty channel"), &Chann_Rows_Menu::Insert_Rows);
    Make_Action("Rows_Delete", tr("Delete and move up"), &Chann_Rows_Menu::Delete_Rows);

    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this, &Chann_Rows_Menu::Show_Menu);
}

QAction *Chann_Rows_Menu::Make_Action(const char *name, const QString &text,
                                      void (Chann_Rows_Menu::*slot)())
{
    auto *action = new QAction(text, Menu_Rows);
    action->setObjectName(QLatin1String(name));
    // Only while the grid itself has the focus: an open editor keeps its own Ctrl+C, Ctrl+V, Delete.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, slot);
    Menu_Rows->addAction(action);
    Grid->addAction(action);
    return action;
}

// Row 0 is skipped, so row numbers equal channel numbers; only column 0's selection counts. With
// nothing selected, the current row is taken, so every action still works on a single channel.
QList<int> Chann_Rows_Menu::Selected_Rows() const
{
    QList<int> rows;
    for (int r = 1; r < Grid->rowCount(); ++r)
        if (const QTableWidgetItem *item = Grid->item(r, 0); item && item->isSelected())
            rows.append(r);
    if (rows.isEmpty() && Grid->currentRow() >= 1)
        rows.append(Grid->currentRow());
    return Chann_Rows::Normalized(rows);
}

void Chann_Rows_Menu::Show_Menu(const QPoint &pos)
{
    // pos arrives in viewport coordinates.
    Menu_Rows->popup(Grid->viewport()->mapToGlobal(pos));
}

// Every row action starts here, so a pending edit is stored before rows are read or moved.
QList<int> Chann_Rows_Menu::Begin()
{
    // A value typed and not yet stored is the user's change: it goes in before the rows move, as
    // leaving its cell would store it, so the operation works on what the table shows.
    Commit_Pending_Edits();
    return Selected_Rows();
}

void Chann_Rows_Menu::Done(const QString &step)
{
    // The table shows the change before the others hear of it; an editor over a cell that now shows
    // something else closes, since what it holds belongs to the channel that was there.
    Window->Redraw_All();
    Image_Changed(Window, step);
}

// Singular or plural wording, for example "channel 5" or "channels 3-7".
QString Chann_Rows_Menu::Named(const QList<int> &rows)
{
    return rows.size() == 1 ? tr("channel %1").arg(Chann_Rows::Rows_Text(rows))
                            : tr("channels %1").arg(Chann_Rows::Rows_Text(rows));
}

void Chann_Rows_Menu::Copy_Rows()
{
    // Copying changes nothing, so no change is announced.
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(Chann_Rows::Copy_Text(rows));
}

void Chann_Rows_Menu::Cut_Rows()
{
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    // The text is taken before clearing, so the clipboard holds the old contents.
    QGuiApplication::clipboard()->setText(Chann_Rows::Copy_Text(rows));
    Chann_Rows::Clear(rows);
    Done(tr("cut %1").arg(Named(rows)));
}

void Chann_Rows_Menu::Clear_Rows()
{
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    Chann_Rows::Clear(rows);
    Done(tr("clear %1").arg(Named(rows)));
}

void Chann_Rows_Menu::Insert_Rows()
{
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    QString why;
    // On refusal the image is unchanged, so only the reason is shown and no change is announced.
    if (!Chann_Rows::Insert(rows, &why)) {
        Prompt(why);
        return;
    }
    Done(tr("insert empty %1").arg(Named(rows)));
}

void Chann_Rows_Menu::Delete_Rows()
{
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    Chann_Rows::Delete(rows);
    Done(tr("delete %1").arg(Named(rows)));
}

void Chann_Rows_Menu::Paste_Rows()
{
    const QList<int> rows = Begin();
    if (rows.isEmpty())
        return;
    // Pasting starts at the lowest selected channel; the other selected rows only decide that
    // start.
    const Chann_Rows::Paste_Result result =
        Chann_Rows::Paste(QGuiApplication::clipboard()->text(), rows.first());
    if (!result.error.isEmpty()) {
        Prompt(result.error + QLatin1Char('\n')
               + tr("Nothing was pasted: the channels are as they were."));
        return;
    }
    // A paste that wrote nothing announces no change.
    if (!result.written.isEmpty())
        Done(tr("paste %1").arg(Named(result.written)));
    // A clean paste shows no message.
    if (result.problems.isEmpty())
        return;

    QString text;
    // Problems with no refused row mean rows were pasted with changes or notes.
    if (result.written.isEmpty())
        text = tr("Nothing was pasted: no row of the clipboard text could be taken.");
    else if (result.refused == 1)
        text = tr("Pasted: %1. One row of the clipboard text was not pasted.")
                   .arg(Named(result.written));
    else if (result.refused > 1)
        text = tr("Pasted: %1. %2 rows of the clipboard text were not pasted.")
                   .arg(Named(result.written))
                   .arg(result.refused);
    else
        text = tr("Pasted: %1, with the changes below.").arg(Named(result.written));
    // Only the first Shown_Problems lines go into the message. For example, 20 problems show 12
    // lines plus "... and 8 more", and all 20 go to the details.
    QStringList shown = result.problems.mid(0, Shown_Problems);
    if (result.problems.size() > Shown_Problems)
        shown.append(tr("... and %1 more (see the details).")
                         .arg(result.problems.size() - Shown_Problems));
    Prompt(text + QLatin1Char('\n') + shown.join(QLatin1Char('\n')), QString(),
           result.problems.size() > Shown_Problems ? result.problems.join(QLatin1Char('\n'))
                                                   : QString());
}

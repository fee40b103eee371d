// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_guard.h"

#include "core/image.h"
#include "core/prompt.h"
#include "ui/files/Form_save_chann.h"
#include "ui/edit_guards.h"
#include "ui/image_history.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QUndoStack>

namespace {

// The keys users bring from other programs (the first is the one the menu shows), then any other
// key the platform uses; each only once.
QList<QKeySequence> Keys(const QList<QKeySequence> &ours, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys = ours;
    for (const QKeySequence &k : QKeySequence::keyBindings(standard))
        if (!keys.contains(k))
            keys.append(k);
    return keys;
}

} // namespace

Image_Guard::Image_Guard(QMainWindow *window, QAction *undo, QAction *redo)
    : QObject(window)
    , Window(window)
    , Undo_Item(undo)
    , Redo_Item(redo)
    , Steps(new Image_History(this))
{
    Undo_Item->setShortcuts(Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    Redo_Item->setShortcuts(Keys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                 QKeySequence::Redo));
    connect(Undo_Item, &QAction::triggered, Steps, &Image_History::Undo);
    connect(Redo_Item, &QAction::triggered, Steps, &Image_History::Redo);
    QUndoStack *stack = Steps->Stack();
    connect(stack, &QUndoStack::indexChanged, this, &Image_Guard::Set_Texts);
    connect(Steps, &Image_History::modifiedChanged, this, &Image_Guard::Show_Caption);
    // Something being typed is no step yet; the menu names it when it opens.
    for (QObject *o : Undo_Item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o))
            connect(menu, &QMenu::aboutToShow, this, &Image_Guard::Set_Texts);
    Set_Texts();
    qApp->installEventFilter(this);
}

bool Image_Guard::eventFilter(QObject *watched, QEvent *event)
{
    // A text box claims the undo and redo keys for its own typing history even when that history is
    // empty, as it is in the grid's editor right after Enter: the keys would then do nothing at all.
    // Refusing the claim lets them reach the Edit menu's items; a box with typing to take back keeps
    // them.
    if (event->type() != QEvent::ShortcutOverride || watched != QApplication::focusWidget())
        return false;
    const auto *box = qobject_cast<const QLineEdit *>(watched);
    if (!box || !Window->isAncestorOf(box))
        return false;
    const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
    if (Undo_Item->shortcuts().contains(key))
        return !box->isUndoAvailable();
    if (Redo_Item->shortcuts().contains(key))
        return !box->isRedoAvailable();
    return false;
}

void Image_Guard::Reset()
{
    Steps->Reset();
    Set_Texts();
    Show_Caption();
}

void Image_Guard::Set_Caption(const QString &caption)
{
    Caption = caption;
    Show_Caption();
}

void Image_Guard::Show_Caption()
{
    Window->setWindowTitle(Steps->Modified() ? Caption + QStringLiteral(" *") : Caption);
}

void Image_Guard::Set_Texts()
{
    // A step keeps the name it was taken under, in the language of that moment; a name shows as
    // written, an '&' in a file name included, not as a mnemonic.
    const auto shown = [](QString name) { return name.replace(QLatin1Char('&'), QLatin1String("&&")); };
    const QUndoStack *stack = Steps->Stack();
    // Undo and Redo first take what is being typed as a step of its own: Undo then takes that step
    // back, and there is nothing left to redo.
    const QString pending = Pending_Step_Name();
    if (!pending.isEmpty()) {
        Undo_Item->setText(tr("Undo %1").arg(shown(pending)));
        Undo_Item->setEnabled(true);
        Redo_Item->setText(tr("Redo"));
        Redo_Item->setEnabled(false);
        return;
    }
    Undo_Item->setText(stack->canUndo() ? tr("Undo %1").arg(shown(stack->undoText())) : tr("Undo"));
    Redo_Item->setText(stack->canRedo() ? tr("Redo %1").arg(shown(stack->redoText())) : tr("Redo"));
    Undo_Item->setEnabled(stack->canUndo());
    Redo_Item->setEnabled(stack->canRedo());
}

bool Image_Guard::May_Close()
{
    // What is typed but not yet taken counts as a change: it is on the screen.
    Commit_Pending_Edits();
    if (!Steps->Modified())
        return true;
    switch (Ask_Save(tr("Save changes?"))) {
    case Prompt_Answer::Discard:
        return true;
    case Prompt_Answer::Save:
        Save_Then_Close();
        return false;
    case Prompt_Answer::Cancel:
        break;
    }
    return false;
}

void Image_Guard::Save_Then_Close()
{
    // The save dialog is a window of its own: the program closes once it has saved, and stays
    // when the dialog is cancelled or closed without saving.
    Form_save_chann *dialog = Form_save_chann::Open();
    if (!dialog)
        return;
    Closing_After_Save = true;
    connect(dialog, &QObject::destroyed, this, [this] {
        if (!Closing_After_Save)
            return;
        Closing_After_Save = false;
        if (!Steps->Modified())
            QMetaObject::invokeMethod(Window, &QWidget::close, Qt::QueuedConnection);
    });
}

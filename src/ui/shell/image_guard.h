// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's share of undo and unsaved changes: the Edit menu's Undo and Redo items named
// after their step, the caption's mark while the image holds unsaved changes, and the question
// before Exit throws such changes away.
#include <QObject>
#include <QString>

class Image_History;
class QAction;
class QMainWindow;

class Image_Guard : public QObject
{
    Q_OBJECT

public:
    // undo and redo are the Edit menu's items; the guard names them, enables them and binds them.
    Image_Guard(QMainWindow *window, QAction *undo, QAction *redo);

    Image_History *History() const { return Steps; }

    // The history starts over from the current image, which counts as saved (start-up).
    void Reset();

    // The window's caption without the mark; the mark follows the image from now on.
    void Set_Caption(const QString &caption);

    // The texts of the menu items in the current language.
    void Set_Texts();

    // True when the window may close now. With unsaved changes it asks: Save opens the save
    // dialog and closes the window once the file is saved (a dialog cancelled keeps it open),
    // Discard closes, Cancel keeps it open.
    bool May_Close();

protected:
    // Ctrl+Z and Ctrl+Y in a box with no typing of its own to take back go to the image's history.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show_Caption();
    void Save_Then_Close();

    QMainWindow *Window;
    QAction *Undo_Item;
    QAction *Redo_Item;
    Image_History *Steps;
    QString Caption;
    bool Closing_After_Save = false;
};

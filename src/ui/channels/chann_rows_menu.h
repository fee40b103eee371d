// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel table's row operations as the user reaches them: the grid's right-click menu and the
// keys Ctrl+C, Ctrl+X, Ctrl+V and Delete on the grid. The keys belong to the grid alone, so that
// while an in-place editor has the focus they act on the editor's text as in any text box.
//
// Each operation first lets every pending edit reach the image (as leaving its cell would), then
// changes the image in one go (Chann_Rows), redraws the table and announces one change with a step
// name.
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QTableWidget;
class frm_chann;

class Chann_Rows_Menu : public QObject
{
    Q_OBJECT

public:
    Chann_Rows_Menu(frm_chann *window, QTableWidget *grid);

    // The channels of the selected rows (a row is selected when its channel-number cell is), or
    // else the channel of the current row.
    QList<int> Selected_Rows() const;

private slots:
    void Show_Menu(const QPoint &pos);
    void Copy_Rows();
    void Cut_Rows();
    void Paste_Rows();
    void Clear_Rows();
    void Insert_Rows();
    void Delete_Rows();

private:
    QAction *Make_Action(const char *name, const QString &text, void (Chann_Rows_Menu::*slot)());
    // Pending edits of every window go into the image first; then the rows to work on.
    QList<int> Begin();
    void Done(const QString &step);
    static QString Named(const QList<int> &rows);

    frm_chann *Window = nullptr;
    QTableWidget *Grid = nullptr;
    QMenu *Menu_Rows = nullptr;
};

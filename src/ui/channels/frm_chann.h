// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Channel table: one row per memory channel, edited in place. Every row is drawn straight from the
// channel record in the image and every accepted edit goes straight back into it; the window keeps
// no copy of the data, only the editor that is open over a cell.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTableWidget;

class frm_chann : public QWidget
{
    Q_OBJECT

public:
    // Closes an open instance and loads a fresh one, shown as a child of the main window.
    static frm_chann *Open();

    void Fill_Chann_Row(int n);
    void Clear_Chann(int n);
    void Show_Editor();

    void Commit_Rx(const QString &t, int n);
    void Commit_Tx(const QString &t, int n);
    void Commit_Name(const QString &t, int n);

    // Every move of the grid's current cell made by the program goes through here, so that the
    // cell being left is committed first.
    void Move_Cell(int row, int col);
    // Draws all 128 rows again from the image (what an activation does). An editor whose cell now
    // shows something else than when it opened is closed: what it holds belongs to the old image.
    void Redraw_All();
    void Set_Caption();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void MSF_chann_Click();
    // The cursor arrived at a cell by a key: the channel and caption follow it, no editor opens.
    void Cell_Reached();
    void MSF_chann_Scroll();
    void Text_Edit_LostFocus();
    void Combo_edit_GotFocus();
    void Combo_edit_Change();
    void Combo_edit_Click(int index);
    void Command_Clear_Click();
    void Command_Edit_Click();
    void Command_Close_Click();
    void Command_Help_Click();
    void Form_Activate();
    void Image_Replaced();
    void Image_Changed_Elsewhere(QObject *source);
    void Commit_Pending();

private:
    // Escape and Tab in a cell's editor; true when the key was taken.
    bool Editor_Key(QKeyEvent *key);
    explicit frm_chann(QWidget *parent = nullptr);
    void Form_Load();

    void MSF_chann_LeaveCell(int row, int col);
    void Text_Edit_KeyPress(int &KeyAscii);
    void Combo_edit_KeyPress(int &KeyAscii);

    QString Cell(int row, int col) const;
    void Set_Cell(int row, int col, const QString &text);
    int Cur_Row() const;
    int Cur_Col() const;
    void Place_Editors();
    void Hide_Editor(QWidget *editor);
    void Close_Editors();
    // The frequency a typed text stores, in 10 Hz steps, after the band check: a text outside the
    // band (or one that would not be stored as the value it reads as) warns and gives the lower
    // band limit. s becomes the text the cell shows.
    long long Checked_Freq_Steps(const QString &t, const QString &warning, QString &s);
    // True when the text editor holds a change the user made and has not committed.
    bool Text_Pending() const;
    // The editor text after a commit: what the cell now shows, no longer a change of the user's.
    void Settle_Text_Edit(int col);
    // Tells the other windows, and the undo history under the step's name.
    void Announce_Change(const QString &step);

    QTableWidget *MSF_chann = nullptr;
    QLineEdit *Text_Edit = nullptr;
    QComboBox *Combo_edit = nullptr;
    QPushButton *Command_Clear = nullptr;
    QPushButton *Command_Edit = nullptr;
    QPushButton *Command_Close = nullptr;
    QPushButton *Command_Help = nullptr;

    QStringList Tone_Items;    // the drop-down lists in the window's language
    QStringList Power_Items;
    QStringList Bw_Items;
    int Combo_Kind = 0;        // list the drop-down holds: 0 none, 1 tones, 2 power, 3 bandwidth
    int Combo_Height = 0;

    int Edit_Row = 0;
    int Edit_Col = 0;
    QString Old_Text;

    // The cell whose editor holds a pending edit, or -1: a cell left without one commits nothing,
    // so leaving a cell the program moved through never deletes a channel or erases a name.
    int Open_Row = -1;
    int Open_Col = -1;
    QString Open_Text;   // what that cell showed when its editor opened
    bool Busy = false;   // a commit of the grid is running: the editor's lost focus adds nothing
    bool Closed = false;
    QPointer<QMdiSubWindow> Frame;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import preview: shows what a CSV channel list would write (every channel it brings and every row
// that cannot be taken as it stands, with its line and the reason) and lets the user choose how to
// write it, or cancel. Nothing in the image changes before that choice. A preview belongs to the
// image and band it was checked against: when either has changed, the choice checks the file again
// and shows the new result instead of writing.
#include "formats/csv_format.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class Form_Import_Csv : public QWidget
{
    Q_OBJECT

public:
    // Reads and checks the file, then closes an open preview and shows a fresh one. A file that
    // cannot be taken at all is reported and opens no window (the result is then nullptr).
    static Form_Import_Csv *Open(const QString &path);

private slots:
    void Command_Replace_Click();
    void Command_Only_Click();
    void Command_Cancel_Click();
    void Combo_Location_Activated(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Form_Import_Csv(const QString &path, const Csv_Import &import, QWidget *parent = nullptr);
    void Form_Load();
    void Show_Import();
    void Fill_Channels();
    // True when the preview still belongs to the image and band in force. Otherwise the file is
    // checked again and the new result shown (the user then chooses again), or, when the file
    // cannot be read any more, the preview closes; either way the user is told and false returned.
    bool Still_Valid();
    void Fill_Problems();
    // The one place the checked channels go into the image.
    void Write_Channels(bool replace_all);
    void Close_Window();

    QLabel *Label_File = nullptr;
    // Why nothing can be written, when no row of the file can be taken.
    QLabel *Label_Nothing = nullptr;
    // Where an interchange list's Locations start: as the list shows, 0 or 1.
    QLabel *Label_Location = nullptr;
    QComboBox *Combo_Location = nullptr;
    QLabel *Label_Channels = nullptr;
    QTableWidget *Grid_Channels = nullptr;
    QLabel *Label_Problems = nullptr;
    QTableWidget *Grid_Problems = nullptr;
    QPushButton *Command_Replace = nullptr;
    QPushButton *Command_Only = nullptr;
    QPushButton *Command_Cancel = nullptr;

    QString Path;
    Csv_Import Import;
    // What the preview was checked against: the band, and whether the image has been replaced since.
    double Checked_Low;
    double Checked_High;
    bool Image_Replaced = false;
};

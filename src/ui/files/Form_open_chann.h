// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Open channel file: replaces the whole memory image with the contents of a ".chann" file.
#include "chann_dialog.h"

class Form_open_chann : public Chann_Dialog
{
    Q_OBJECT

public:
    // Closes an open instance and loads a fresh one, shown as a child of the main window.
    static Form_open_chann *Open();
    // Replaces the image with the channel file at path, telling the user how it went as the dialog
    // does; false when the file was refused and the image is as it was. Also serves a file named
    // on the command line.
    static bool Open_File(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void Command_enter_Click() override;

private:
    explicit Form_open_chann(QWidget *parent = nullptr);
    void Form_Load();
};

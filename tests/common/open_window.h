// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows, listed once for the tests that go through every window alike, and a way to
// open each by its class name as its menu command would. A new window is added to Program_Windows()
// and to Open_Window(), and every such test then walks it. The import preview needs a file: one is
// written into folder.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "ui/features/Form_Edit_Test.h"
#include "ui/features/frm_option.h"
#include "ui/files/Form_Import_Csv.h"
#include "ui/files/Form_open_chann.h"
#include "ui/files/Form_save_chann.h"
#include "formats/csv_format.h"
#include "ui/link/Form_Adjust_Txp.h"
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "ui/link/Form_setup.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/frmAbout.h"

#include <QApplication>
#include <QDir>
#include <vector>

struct Program_Window
{
    const char *name;      // class and object name, and the name of its help page
    const char *command;   // how the main window opens it: its menu item, or a word of the help test's
    bool help_button;      // shows a Help button
    bool opens_port;       // opens the port at once and closes itself when no radio answers
};

// Every window but the main window and the help window, in the order of the menus.
inline const std::vector<Program_Window> &Program_Windows()
{
    static const std::vector<Program_Window> windows = {
        {"frm_chann", "Channel_edit", true, false},
        {"Form_Chann_Edit", "edit", true, false},
        {"frm_option", "Optional_edit", true, false},
        {"Form_Edit_Test", "Test_edit", false, false},
        {"Form_type", "proc_type", false, false},
        {"Form_setup", "proc_setup", false, false},
        {"Form_Comm_Read", "Prog_read", true, false},
        {"Form_Comm_Write", "Prog_write", true, false},
        {"Form_Adjust_Txp", "Adj_Txp", true, true},
        {"Form_open_chann", "File_Open", false, false},
        {"Form_save_chann", "File_save", false, false},
        {"frmAbout", "about", false, false},
        {"Form_Import_Csv", "csv", false, false},
    };
    return windows;
}

inline QWidget *Open_Window(const QString &window, const QString &folder = QString())
{
    QWidget *d = nullptr;
    if (window == "frm_chann")
        d = frm_chann::Open();
    else if (window == "Form_Chann_Edit")
        d = Form_Chann_Edit::Open();
    else if (window == "frm_option")
        d = frm_option::Open();
    else if (window == "Form_Edit_Test")
        d = Form_Edit_Test::Open();
    else if (window == "Form_type")
        d = Form_type::Open();
    else if (window == "Form_setup")
        d = Form_setup::Open();
    else if (window == "Form_Comm_Read")
        d = Form_Comm_Read::Open();
    else if (window == "Form_Comm_Write")
        d = Form_Comm_Write::Open();
    else if (window == "Form_Adjust_Txp")
        d = Form_Adjust_Txp::Open();
    else if (window == "Form_open_chann")
        d = Form_open_chann::Open();
    else if (window == "Form_save_chann")
        d = Form_save_chann::Open();
    else if (window == "frmAbout")
        d = frmAbout::Open();
    else if (window == "Form_Import_Csv" && !folder.isEmpty()) {
        const QString path = QDir(folder).filePath("plan.csv");
        if (Write_Csv_File(path, Csv_Format::Ours).isEmpty())
            d = Form_Import_Csv::Open(path);
    }
    QApplication::processEvents();
    return d;
}

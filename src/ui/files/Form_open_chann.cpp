// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_open_chann.h"

#include "formats/chann_file.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/prompt.h"
#include "file_in_use.h"
#include "ui/edit_guards.h"
#include "ui/host.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

Form_open_chann *Form_open_chann::Open()
{
    Host::Close_Open<Form_open_chann>();
    auto *w = new Form_open_chann;
    w->Form_Load();
    return w;
}

Form_open_chann::Form_open_chann(QWidget *parent)
    : Chann_Dialog(parent)
{
    setObjectName(QStringLiteral("Form_open_chann"));
    OpenChann_Open = True_Flag;
}

void Form_open_chann::Form_Load()
{
    setWindowTitle(tr("Open Channcle File"));
    Label_drive->setText(tr("Drive:"));
    Label_Name->setText(tr("Open File:"));
    Command_enter->setText(tr("Confirm"));
    Command_Close->setText(tr("Cancel"));
    // Before this window takes the focus from the grid: what is being typed there is kept as a
    // step of its own, which Undo brings back after the file has replaced it.
    Commit_Pending_Edits();
    Show_Dialog();
}

void Form_open_chann::Command_enter_Click()
{
    const QString path = Checked_Path(tr("Open the file name of channel parameter is nullity "),
                                      tr("Nullity file suffix name of channel parameter."));
    if (path.isEmpty())
        return;
    // A refused file leaves the dialog open, so the user can pick another one.
    if (!Open_File(path))
        return;
    Remember_Folder();
    Close_Window();
}

bool Form_open_chann::Open_File(const QString &path)
{
    // Typed into an editor meanwhile: a step of its own, before the file's.
    Commit_Pending_Edits();
    // The image is replaced only when the whole file was sound; otherwise the user learns why.
    QString note;
    const QString error = Read_Chann_File(path, &note);
    if (!error.isEmpty()) {
        Prompt(error + QLatin1Char('\n') + tr("Nothing was loaded: the channel data are as they were."));
        return false;
    }
    Image_Stored();
    Set_File_In_Use(path);
    // What the file holds besides its 4096 numbers follows the success message, so it is read.
    QString done = tr("Succeed fold the channel parameter from file.");
    if (!note.isEmpty())
        done += QStringLiteral("\n\n") + note;
    Prompt(done);
    return true;
}

void Form_open_chann::closeEvent(QCloseEvent *event)
{
    OpenChann_Open = False_Flag;
    Chann_Dialog::closeEvent(event);
}

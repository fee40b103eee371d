// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel file in use: the one last opened or saved in this run. The dialogs that write or read
// files beside it (Export CSV, Import CSV, Export PDF) start in its folder, and the printed plan
// names it.
#include <QString>

QString File_In_Use();
// An empty path: no file is in use.
void Set_File_In_Use(const QString &path);

// Where a file dialog starts: the folder of the channel file in use; without one, the folder the
// same dialog last used (last); without that, the home folder.
QString Start_Folder(const QString &last);

// The name a new file beside the channel file in use gets: its base name with suffix ("radio.csv"
// for radio.chann), or fallback when no file is in use.
QString Name_Beside(const QString &suffix, const QString &fallback);

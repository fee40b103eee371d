// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's CSV commands: each asks for a file with the toolkit's file dialog (window-modal,
// so the program's event loop keeps running) and acts when the user picks one.
class QFileDialog;
class QWidget;

namespace Csv_Files {

// "Export CSV...": the file and the column set (ours by default, or the interchange columns), then
// the used channels are written and the user told how many, and what the columns could not hold.
// The caller commits what is being typed first (Commit_Pending_Edits), so that the file holds it.
QFileDialog *Export_Csv(QWidget *parent);
// "Import CSV...": the file, then the import preview (Form_Import_Csv).
QFileDialog *Import_Csv(QWidget *parent);

} // namespace Csv_Files

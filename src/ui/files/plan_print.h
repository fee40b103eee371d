// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the channel plan and saving it as PDF, as the File menu offers them. Both dialogs open
// window-modal and return at once: the work happens when the user answers them.
#include <QString>

class QFileDialog;
class QPrintPreviewDialog;
class QWidget;

namespace Plan_Print {

// Qt's print preview of the plan, from which it goes to any printer. Deletes itself when closed.
QPrintPreviewDialog *Preview(QWidget *parent);

// Asks where to save the PDF; the chosen file is written and the outcome reported. Deletes itself
// when closed.
QFileDialog *Export_Pdf(QWidget *parent);

// Writes the plan to path and says how it went through the prompt. True when the file was written.
bool Write_Pdf(const QString &path);

} // namespace Plan_Print

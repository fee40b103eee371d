// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompt_box.h"

#include "core/prompt.h"

#include <QApplication>
#include <QMessageBox>

void Install_Prompt_Box()
{
    Set_Prompt_Handler([](const Prompt_Message &m) {
        // Parented to the active window so the modal box stays over it; with no active window the
        // box has no parent.
        QMessageBox box(m.information ? QMessageBox::Information : QMessageBox::Warning, m.title, m.text,
                        QMessageBox::Ok,
                        QApplication::activeWindow());
        // Detail appears only behind the box's details button, and only when there is any.
        if (!m.detail.isEmpty())
            box.setDetailedText(m.detail);
        box.exec();
    });
    Set_Question_Handler([](const Prompt_Message &m) {
        QMessageBox box(QMessageBox::Question, m.title, m.text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        QApplication::activeWindow());
        // Enter saves; Escape gives Cancel.
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save: return Prompt_Answer::Save;
        case QMessageBox::Discard: return Prompt_Answer::Discard;
        // Any other result, closing by the frame included, counts as Cancel.
        default: return Prompt_Answer::Cancel;
        }
    });
}

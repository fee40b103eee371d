// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_print.h"

#include "channel_plan.h"
#include "core/prompt.h"
#include "file_in_use.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The folder of the last exported plan of this run, where the next export starts.
QString Last_Folder;

} // namespace

QPrintPreviewDialog *Plan_Print::Preview(QWidget *parent)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageLayout(Channel_Plan::Page_Layout());
    printer->setDocName(Channel_Plan().Title());

    auto *dialog = new QPrintPreviewDialog(printer, parent);
    dialog->setObjectName(QStringLiteral("Print_Preview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Channel_Plan::tr("Print Channel Plan"));
    // The printer lives exactly as long as the dialog that prints on it.
    QObject::connect(dialog, &QObject::destroyed, dialog, [printer] { delete printer; });
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [](QPrinter *p) {
        // The image cannot change while the preview is open: it is modal to the main window.
        if (!Channel_Plan().Paint(p))
            Prompt(Channel_Plan::tr("The channel plan could not be printed."));
    });
    dialog->open();
    return dialog;
}

QFileDialog *Plan_Print::Export_Pdf(QWidget *parent)
{
    // Beside the channel file in use, named after it.
    const QString name = Name_Beside(QStringLiteral("pdf"), QStringLiteral("channel-plan.pdf"));
    auto *dialog = new QFileDialog(parent, Channel_Plan::tr("Export PDF"),
                                   QDir(Start_Folder(Last_Folder)).filePath(name),
                                   Channel_Plan::tr("PDF files (*.pdf)"));
    dialog->setObjectName(QStringLiteral("Pdf_Dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [](const QString &path) {
        if (Write_Pdf(path))
            Last_Folder = QFileInfo(path).absolutePath();
    });
    dialog->open();
    return dialog;
}

bool Plan_Print::Write_Pdf(const QString &path)
{
    const QString reason = Channel_Plan().Write_Pdf(path);
    if (!reason.isEmpty()) {
        Prompt(Channel_Plan::tr("The channel plan could not be saved as %1: %2")
                   .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    // Done as asked: a report, not a warning.
    Inform(Channel_Plan::tr("The channel plan was saved as %1.").arg(QDir::toNativeSeparators(path)));
    return true;
}

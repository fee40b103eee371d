// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_files.h"

#include "Form_Import_Csv.h"
#include "file_in_use.h"
#include "core/prompt.h"
#include "formats/csv_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QFileDialog>

namespace Csv_Files {

namespace {

// The folder of the last CSV file of this run, where the next dialog starts.
QString Last_Folder;

// Builds what both commands share: a dialog that starts in the channel file's folder, else in this
// run's last CSV folder, else the home folder, and that deletes itself once closed, so callers
// never delete it.
QFileDialog *Make_Dialog(QWidget *parent, const char *name, const QString &title)
{
    auto *d = new QFileDialog(parent, title, Start_Folder(Last_Folder));
    d->setObjectName(QLatin1String(name));
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
}

// At most this many notes in the message; the count of the rest follows.
constexpr int Notes_Shown = 12;

} // namespace

QFileDialog *Export_Csv(QWidget *parent)
{
    QFileDialog *d = Make_Dialog(parent, "Dialog_Export_Csv",
                                 QCoreApplication::translate("Csv_Files", "Export CSV"));
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setDefaultSuffix(QStringLiteral("csv"));
    // With no channel file in use, Name_Beside would only return its empty fallback, so no name is
    // proposed.
    if (!File_In_Use().isEmpty())
        d->selectFile(Name_Beside(QStringLiteral("csv"), QString()));
    const QString ours =
        QCoreApplication::translate("Csv_Files", "CSV, this program's columns (*.csv)");
    const QString inter =
        QCoreApplication::translate("Csv_Files", "CSV, interchange columns (*.csv)");
    d->setNameFilters({ours, inter});
    // The format is read back by comparing the chosen filter's text, so the two filter texts must
    // stay different even though both match *.csv.
    d->selectNameFilter(ours);
    // The dialog is the connection's context, so the handler goes with it when it deletes itself;
    // it runs only once the user accepts a file.
    QObject::connect(d, &QFileDialog::fileSelected, d, [d, inter](const QString &path) {
        const Csv_Format format =
            d->selectedNameFilter() == inter ? Csv_Format::Interchange : Csv_Format::Ours;
        QStringList notes;
        int count = 0;
        // A non-empty reason means failure; on success, count and notes describe what went into
        // the file.
        const QString reason = Write_Csv_File(path, format, &notes, &count);
        if (!reason.isEmpty()) {
            Prompt(QCoreApplication::translate("Csv_Files", "The file %1 could not be saved: %2")
                       .arg(QDir::toNativeSeparators(path), reason)
                   + QLatin1Char('\n')
                   + QCoreApplication::translate(
                       "Csv_Files", "Nothing was written: a file of that name is as it was."));
            // Last_Folder stays as it was after a failure.
            return;
        }
        Last_Folder = QFileInfo(path).absolutePath();
        QString text = QCoreApplication::translate("Csv_Files", "Channels written to %1: %2.")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(count);
        if (!notes.isEmpty()) {
            text +=
                QLatin1Char('\n') + QCoreApplication::translate("Csv_Files", "Not in the file:");
            // Fifteen notes, for example, show twelve lines and then "... and 3 more."
            for (int i = 0; i < notes.size() && i < Notes_Shown; ++i)
                text += QLatin1Char('\n') + notes.at(i);
            if (notes.size() > Notes_Shown)
                text += QLatin1Char('\n')
                        + QCoreApplication::translate("Csv_Files", "... and %1 more.")
                              .arg(notes.size() - Notes_Shown);
        }
        Prompt(text);
    });
    d->open();
    return d;
}

QFileDialog *Import_Csv(QWidget *parent)
{
    QFileDialog *d = Make_Dialog(parent, "Dialog_Import_Csv",
                                 QCoreApplication::translate("Csv_Files", "Import CSV"));
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setNameFilters({QCoreApplication::translate("Csv_Files", "CSV files (*.csv)"),
                       QCoreApplication::translate("Csv_Files", "All files (*)")});
    QObject::connect(d, &QFileDialog::fileSelected, d, [](const QString &path) {
        // Remembered on choosing, before the preview, whether or not the import goes ahead.
        Last_Folder = QFileInfo(path).absolutePath();
        // The dialog is still on screen while this runs; the preview follows once it has gone.
        QMetaObject::invokeMethod(
            qApp,
            [path] {
                Form_Import_Csv::Open(path);
            },
            Qt::QueuedConnection);
    });
    d->open();
    return d;
}

} // namespace Csv_Files

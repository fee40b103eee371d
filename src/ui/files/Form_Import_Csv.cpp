// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form_Import_Csv.h"

#include "core/globals.h"
#include "core/image.h"
#include "core/prompt.h"
#include "ui/edit_guards.h"
#include "ui/host.h"
#include "ui/mnemonics.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// first_location: the Location of channel 1, or -1 to let the list decide.
Csv_Import Read_List(const QString &path, int first_location)
{
    // The band limits are read from the globals at call time, so every result holds the band then
    // in force; Still_Valid later compares Checked_Low and Checked_High against these same globals
    // to tell whether that band still holds.
    Csv_Options options;
    options.band_low = Band_Low;
    options.band_high = Band_High;
    options.first_location = first_location;
    return Read_Csv_File(path, options);
}

} // namespace

Form_Import_Csv *Form_Import_Csv::Open(const QString &path)
{
    // -1 matches the first entry of Combo_Location, "as the list shows", which is the entry the
    // combo starts on, so the first preview and the combo agree.
    const Csv_Import import = Read_List(path, -1);
    if (!import.error.isEmpty()) {
        Prompt(import.error + QLatin1Char('\n')
               + tr("Nothing was imported: the channel data are as they were."));
        return nullptr;
    }
    // The previous preview is closed only after the new file was read without error, so a file
    // that fails leaves any open preview as it was.
    Host::Close_Open<Form_Import_Csv>();
    auto *w = new Form_Import_Csv(path, import);
    // The constructor only builds and connects the widgets; Form_Load sets their texts, fills both
    // grids through Show_Import and places the window.
    w->Form_Load();
    return w;
}

// Checked_Low and Checked_High start at the band Open has just passed to Read_List, so the preview
// counts as checked against it until the band or image changes.
Form_Import_Csv::Form_Import_Csv(const QString &path, const Csv_Import &import, QWidget *parent)
    : QWidget(parent), Path(path), Import(import), Checked_Low(Band_Low), Checked_High(Band_High)
{
    setObjectName(QStringLiteral("Form_Import_Csv"));
    // Closing deletes this widget, so each handler that closes the window does so as its last
    // step.
    setAttribute(Qt::WA_DeleteOnClose);

    const auto make_label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // Plain text shows paths and reasons literally, even when they contain characters that
        // would otherwise be read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    Label_File = make_label("Label_File");
    Label_Channels = make_label("Label_Channels");
    Label_Problems = make_label("Label_Problems");
    Label_Nothing = make_label("Label_Nothing");
    Label_Location = make_label("Label_Location");
    // Without wrapping, the short label stays on one line beside its combo box.
    Label_Location->setWordWrap(false);
    Combo_Location = new QComboBox(this);
    Combo_Location->setObjectName(QStringLiteral("Combo_Location"));
    Label_Location->setBuddy(Combo_Location);

    const auto make_grid = [this](const char *name) {
        auto *g = new QTableWidget(this);
        g->setObjectName(QLatin1String(name));
        // Neither grid can be edited: they only show what would be written and why.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->verticalHeader()->hide();
        g->setWordWrap(false);
        return g;
    };
    Grid_Channels = make_grid("Grid_Channels");
    Grid_Problems = make_grid("Grid_Problems");
    Label_Channels->setBuddy(Grid_Channels);
    Label_Problems->setBuddy(Grid_Problems);

    const auto make_button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    Command_Replace = make_button("Command_Replace");
    Command_Only = make_button("Command_Only");
    Command_Cancel = make_button("Command_Cancel");

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_Replace);
    buttons->addWidget(Command_Only);
    buttons->addWidget(Command_Cancel);

    auto *location = new QHBoxLayout;
    location->addWidget(Label_Location);
    location->addWidget(Combo_Location);
    location->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Label_File);
    outer->addLayout(location);
    outer->addWidget(Label_Nothing);
    outer->addWidget(Label_Channels);
    // The stretch factors share the spare height 3 to 2, so the channel grid gets three fifths of
    // it and the problem grid two fifths.
    outer->addWidget(Grid_Channels, 3);
    outer->addWidget(Label_Problems);
    outer->addWidget(Grid_Problems, 2);
    outer->addLayout(buttons);

    connect(Command_Replace, &QPushButton::clicked, this, &Form_Import_Csv::Command_Replace_Click);
    connect(Command_Only, &QPushButton::clicked, this, &Form_Import_Csv::Command_Only_Click);
    connect(Command_Cancel, &QPushButton::clicked, this, &Form_Import_Csv::Command_Cancel_Click);
    // Another image (a file opened, a read, an undo) is not the one this preview was checked for.
    connect(Image_Notifier(), &Image_Signals::imageReplaced, this, [this] { Image_Replaced = true; });
    // activated is emitted only when the user picks an entry, not when the index is set from code,
    // so a new read happens only on a real choice.
    connect(Combo_Location, qOverload<int>(&QComboBox::activated), this,
            &Form_Import_Csv::Combo_Location_Activated);
}

void Form_Import_Csv::Form_Load()
{
    setWindowTitle(tr("Import CSV"));
    Label_Location->setText(tr("Locations count from:"));
    // The entry index minus one is the first_location passed to Read_List: 0 gives -1 (the list
    // decides), 1 gives 0 and 2 gives 1.
    Combo_Location->addItems({tr("as the list shows"), QStringLiteral("0"), QStringLiteral("1")});
    // Only the interchange columns number channels by a Location that may start at 0.
    Label_Location->setVisible(Import.format == Csv_Format::Interchange);
    Combo_Location->setVisible(Import.format == Csv_Format::Interchange);
    Command_Replace->setText(tr("replace all channels"));
    Command_Only->setText(tr("only the channels in the file"));
    Command_Cancel->setText(tr("Cancel"));
    // With Cancel as the default button, pressing Enter closes the preview and writes nothing.
    Command_Cancel->setDefault(true);
    Show_Import();

    const QSize main = Host::Main_Size();
    const QSize inner = Host::Inner_Size();
    // Example: with a main window 1200 wide and an inner area 1100 wide, w = min(1100, 1000) =
    // 1000 and the window starts at x = (1100 - 1000) / 2 = 50, centred and at the top.
    const int w = qMin(inner.width(), int(main.width() / 1.2));
    const int h = qMin(inner.height(), int(main.height() / 1.3));
    Host::Show_Child(this, QRect((inner.width() - w) / 2, 0, w, h));
    Command_Cancel->setFocus();
}

void Form_Import_Csv::Show_Import()
{
    // Ours means this program's own columns; any other format is labelled as interchange columns.
    const QString columns = Import.format == Csv_Format::Ours ? tr("this program's columns")
                                                              : tr("interchange columns");
    Label_File->setText(tr("File: %1 (%2)").arg(QDir::toNativeSeparators(Path), columns));
    Label_Channels->setText(tr("Channels to be written: %1").arg(Import.channels.size()));
    Label_Problems->setText(tr("Rows refused or changed: %1 refused, %2 changed")
                                .arg(Import.Refused_Count())
                                .arg(Import.Changed_Count()));
    // Replacing all channels with none would only erase them: with nothing to write, only Cancel,
    // and the window says why.
    const bool nothing = Import.channels.isEmpty();
    Command_Replace->setEnabled(!nothing);
    Command_Only->setEnabled(!nothing);
    // The reason depends on the refusals: with at least one refused row the file had rows but none
    // could be taken; with none it had no channel rows at all.
    const QString why = Import.Refused_Count() > 0
                            ? tr("No row of the file can be taken (see the reasons below): there is nothing "
                                 "to write.")
                            : tr("The file holds no channel rows: there is nothing to write.");
    Label_Nothing->setText(nothing ? why : QString());
    Label_Nothing->setVisible(nothing);
    Command_Replace->setToolTip(nothing ? why : QString());
    Command_Only->setToolTip(nothing ? why : QString());
    // Shown again with new counts, the labels take their letters again; before the window is in its
    // place the letters wait for it, to stay clear of the menus'.
    if (isVisible())
        Underline_Letters(this);

    // Both grids are rebuilt from Import on every call, so a new read replaces their whole
    // content.
    Fill_Channels();
    Fill_Problems();
}

bool Form_Import_Csv::Still_Valid()
{
    // What is being typed elsewhere goes in first: it is part of the image the channels go into.
    Commit_Pending_Edits();
    // Nothing was replaced and the band is the one checked, so the shown result is still what
    // would be written.
    if (!Image_Replaced && Checked_Low == Band_Low && Checked_High == Band_High)
        return true;

    // The preview was made for another image or band: check the file again and show what it would
    // write now, and let the user choose again.
    const Csv_Import again = Read_List(Path, Combo_Location->currentIndex() - 1);
    // A file that no longer reads is reported and the preview closes; the caller gets false and
    // writes nothing.
    if (!again.error.isEmpty()) {
        Prompt(again.error + QLatin1Char('\n') + tr("Nothing was imported: the channel data are as they were."));
        Close_Window();
        return false;
    }
    // Taking the new result and resetting the checked state means the next click passes unless
    // something changes again.
    Import = again;
    Image_Replaced = false;
    Checked_Low = Band_Low;
    Checked_High = Band_High;
    Show_Import();
    // False is returned even though the new read succeeded, so the user sees the new counts before
    // anything is written.
    Prompt(tr("The channel data changed while this preview was open. The file has been checked again against "
              "the band %1-%2 MHZ: look at the new result, then choose again. Nothing was imported.")
               .arg(Num_Trim(Band_Low), Num_Trim(Band_High)));
    return false;
}

void Form_Import_Csv::Fill_Channels()
{
    // The first heading is for the file line; Csv_Ours_Fields supplies the other cells of each row
    // in order.
    const QStringList head{tr("Line"),   tr("Channel"), tr("RX MHz"),    tr("TX MHz"), tr("Decode"),
                           tr("Encode"), tr("Power"),   tr("Bandwidth"), tr("Scan"),   tr("VOX"),
                           tr("BCL"),    tr("TX Stop"), tr("Name")};
    Grid_Channels->setColumnCount(int(head.size()));
    Grid_Channels->setHorizontalHeaderLabels(head);
    // setRowCount drops the rows of an earlier fill when the preview is shown again after a new
    // read.
    Grid_Channels->setRowCount(int(Import.channels.size()));
    for (int r = 0; r < Import.channels.size(); ++r) {
        const Csv_Channel &ch = Import.channels.at(r);
        const QStringList fields = QStringList{QString::number(ch.line)} + Csv_Ours_Fields(ch);
        for (int c = 0; c < fields.size(); ++c)
            Grid_Channels->setItem(r, c, new QTableWidgetItem(fields.at(c)));
    }
    Grid_Channels->resizeColumnsToContents();
}

void Form_Import_Csv::Fill_Problems()
{
    Grid_Problems->setColumnCount(3);
    Grid_Problems->setHorizontalHeaderLabels({tr("Line"), tr("Result"), tr("Reason")});
    Grid_Problems->horizontalHeader()->setStretchLastSection(true);
    // The refusals come first, then the changes and notes; the rows past the list of each are
    // counted in a row of their own after it.
    struct Row
    {
        QString line, result, reason;
    };
    QList<Row> rows;
    // Any kind other than Refused or Changed is shown as a note.
    const auto add = [&rows](const Csv_Problem &p) {
        const QString result = p.kind == Csv_Problem::Refused   ? tr("refused")
                               : p.kind == Csv_Problem::Changed ? tr("changed")
                                                                : tr("note");
        rows.append({QString::number(p.line), result, p.text});
    };
    for (const Csv_Problem &p : std::as_const(Import.problems))
        if (p.kind == Csv_Problem::Refused)
            add(p);
    // Example: with unlisted_refused at 3 the row reads "... and 3 more row(s) refused"; its empty
    // line field marks it as a summary row.
    if (Import.unlisted_refused > 0)
        rows.append({QString(), QString(), tr("... and %n more row(s) refused", nullptr, Import.unlisted_refused)});
    for (const Csv_Problem &p : std::as_const(Import.problems))
        if (p.kind != Csv_Problem::Refused)
            add(p);
    if (Import.unlisted_changed > 0)
        rows.append({QString(), QString(),
                     tr("... and %n more row(s) taken with a change", nullptr, Import.unlisted_changed)});
    Grid_Problems->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Rows from problems always have a line number, so an empty one means a summary row, which
        // fills only the reason column.
        if (!rows.at(r).line.isEmpty()) {
            Grid_Problems->setItem(r, 0, new QTableWidgetItem(rows.at(r).line));
            Grid_Problems->setItem(r, 1, new QTableWidgetItem(rows.at(r).result));
        }
        auto *reason = new QTableWidgetItem(rows.at(r).reason);
        // The reason column stretches to the edge and can cut long text; the tooltip shows all of
        // it.
        reason->setToolTip(rows.at(r).reason);
        Grid_Problems->setItem(r, 2, reason);
    }
    // Only the line and result columns are sized to their text; the reason column takes the width
    // that is left.
    Grid_Problems->resizeColumnToContents(0);
    Grid_Problems->resizeColumnToContents(1);
}

void Form_Import_Csv::Write_Channels(bool replace_all)
{
    // replace_all true replaces every channel; false writes only the channels in the file.
    Apply_Csv_Channels(Import.channels, replace_all);
    // Many channels at once: every window shows the new image, and the import is one undo step.
    Replace_Image(Current_Image(), tr("import file %1").arg(QFileInfo(Path).fileName()));
}

void Form_Import_Csv::Command_Replace_Click()
{
    // Still_Valid also commits pending edits first, so the channels go into the image as it is
    // now.
    if (!Still_Valid())
        return;
    Write_Channels(true);
    // The count is still the one shown, because a refreshed result would have made Still_Valid
    // return false.
    Prompt(tr("All channels were replaced by the %1 channels of the file %2.")
               .arg(Import.channels.size())
               .arg(QFileInfo(Path).fileName()));
    Close_Window();
}

void Form_Import_Csv::Command_Only_Click()
{
    if (!Still_Valid())
        return;
    Write_Channels(false);
    Prompt(tr("The %1 channels of the file %2 were written; the other channels are as they were.")
               .arg(Import.channels.size())
               .arg(QFileInfo(Path).fileName()));
    Close_Window();
}

void Form_Import_Csv::Combo_Location_Activated(int index)
{
    // The file is read again with the new numbering; what it would write follows.
    const Csv_Import import = Read_List(Path, index - 1);
    // A failed read closes the preview; the image has not been touched.
    if (!import.error.isEmpty()) {
        Prompt(import.error + QLatin1Char('\n')
               + tr("Nothing was imported: the channel data are as they were."));
        Close_Window();
        return;
    }
    Import = import;
    // A fresh check against the image and band in force.
    Image_Replaced = false;
    Checked_Low = Band_Low;
    Checked_High = Band_High;
    Show_Import();
}

void Form_Import_Csv::Command_Cancel_Click()
{
    Close_Window();
}

void Form_Import_Csv::keyPressEvent(QKeyEvent *event)
{
    // Only Escape without modifiers cancels; every other key goes to QWidget's handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command_Cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form_Import_Csv::Close_Window()
{
    // Inside an MDI subwindow the frame is closed so it goes together with this widget; shown on
    // its own, the widget closes itself.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

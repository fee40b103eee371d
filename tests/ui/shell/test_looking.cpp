// SPDX-License-Identifier: GPL-3.0-or-later
// Looking changes nothing: every window, opened from the main window, looked through (its fields
// passed with Tab, its cells clicked, its channels stepped through, the window put behind another and
// brought back) and closed, on the default image, a VHF radio's file and a file with odd bytes,
// leaves the image byte for byte as it was, adds no undo step, warns of nothing but a duplex shift out
// of the band, and leaves the unsaved mark as it was, so that Exit asks nothing.
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/image.h"
#include "ui/files/Form_Import_Csv.h"
#include "ui/files/Form_open_chann.h"
#include "formats/chann_file.h"
#include "formats/csv_format.h"
#include "looking_images.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "ui/host.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

enum Window_Kind {
    Table, Chann_Edit, Options, Presets, Model, Port_Setup, Read, Write, Power, Open_Dialog, Save_Dialog,
    Import_Csv, Import_Preview, Export_Csv, Print_Preview, Export_Pdf, About, Help
};

struct Window_Row
{
    Window_Kind kind;
    const char *name;     // the row's name
    const char *command;  // the main window's item that opens it ("" when it has none in the menus)
    const char *object;   // the window's object name
};

const Window_Row Windows[] = {
    {Table, "channel table", "Channel_edit", "frm_chann"},
    {Chann_Edit, "channel edit", "", "Form_Chann_Edit"},
    {Options, "optional features", "Optional_edit", "frm_option"},
    {Presets, "FM presets", "Test_edit", "Form_Edit_Test"},
    {Model, "model", "proc_type", "Form_type"},
    {Port_Setup, "port setup", "proc_setup", "Form_setup"},
    {Read, "read", "Prog_read", "Form_Comm_Read"},
    {Write, "write", "Prog_write", "Form_Comm_Write"},
    {Power, "power adjust", "Adj_Txp", "Form_Adjust_Txp"},
    {Open_Dialog, "open file", "File_Open", "Form_open_chann"},
    {Save_Dialog, "save file", "File_save", "Form_save_chann"},
    {Import_Csv, "import CSV", "File_ImportCsv", "Dialog_Import_Csv"},
    {Import_Preview, "import preview", "", "Form_Import_Csv"},
    {Export_Csv, "export CSV", "File_ExportCsv", "Dialog_Export_Csv"},
    {Print_Preview, "print", "File_print", "Print_Preview"},
    {Export_Pdf, "export PDF", "File_pdf", "Pdf_Dialog"},
    {About, "about", "", "frmAbout"},
    {Help, "help", "Help_Key", "frmHelp"},
};

enum Image_Kind { Default_Image, Vhf_File, Odd_File };

template<class T> T *Child(QWidget *w, const char *name)
{
    return w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
}

QMdiSubWindow *Frame_Of(QWidget *w)
{
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

} // namespace

class Test_Looking : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void looking_changes_nothing_data();
    void looking_changes_nothing();

private:
    void Open_Image(int image);
    QWidget *Open_Window(const Window_Row &row);
    void Look(const Window_Row &row, QWidget *window);
    void Tab_Through(QWidget *window, int keys);
    void Behind_And_Back(QWidget *window);
    void Click_Cell(QTableWidget *grid, int r, int c);
    QUndoStack *Steps() const { return w->findChild<QUndoStack *>(); }
};

void Test_Looking::initTestCase()
{
    QVERIFY(Use_Own_Home());
    // No radio: the power window opens on a port that is not there.
    qputenv("RADIOPROG_COM1", "/dev/radioprog-no-such-port");
}

void Test_Looking::init()
{
    QVERIFY(Open_Main());
}

void Test_Looking::cleanup()
{
    Close_Main();
}

void Test_Looking::Open_Image(int image)
{
    if (image == Default_Image)
        return;
    const Image_Data file =
        image == Vhf_File ? Looking::Vhf_Image(Current_Image()) : Looking::Odd_Image(Current_Image());
    const QString path = home.filePath("looked.chann");
    QVERIFY(Write_Chann_File(path, Looking::Bytes(file)).isEmpty());
    w->Menu_Item("File_Open")->trigger();
    QPointer<Form_open_chann> d = Host::Find<Form_open_chann>();
    QVERIFY(d);
    Child<QLineEdit>(d, "Text1")->setText("looked.chann");
    QTest::mouseClick(Child<QPushButton>(d, "Command_enter"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(rec->texts(), QStringList{"Succeed fold the channel parameter from file."});
    rec->clear();
    // The windows show the file: none of them changed a byte of it.
    QVERIFY2(Current_Image() == file, "the opened image is the file, byte for byte");
    QVERIFY(!w->windowTitle().endsWith(" *"));
}

QWidget *Test_Looking::Open_Window(const Window_Row &row)
{
    if (row.kind == Chann_Edit) {
        // from the table, on its first row
        QPushButton *edit = Child<QPushButton>(Host::Find<frm_chann>(), "Command_Edit");
        if (!edit)
            return nullptr;
        QTest::mouseClick(edit, Qt::LeftButton);
    } else if (row.kind == Import_Preview) {
        // the preview of a file of this image's own channels, left without applying it
        const QString path = home.filePath("looked.csv");
        if (!Write_Csv_File(path, Csv_Format::Ours).isEmpty())
            return nullptr;
        Form_Import_Csv::Open(path);
    } else if (row.kind == About) {
        frmAbout::Open();   // its menu item is hidden
    } else if (row.kind == Help) {
        Child<QAction>(w, row.command)->trigger();
    } else {
        w->Menu_Item(row.command)->trigger();
    }
    QApplication::processEvents();
    const QString name = QLatin1String(row.object);
    for (const QPointer<QWidget> &open : Host::Open_Windows())
        if (open && open->objectName() == name)
            return open;
    if (auto *dialog = w->findChild<QDialog *>(name))
        return dialog;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

void Test_Looking::Click_Cell(QTableWidget *grid, int r, int c)
{
    grid->scrollToItem(grid->item(r, c));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, c)).center());
}

void Test_Looking::Tab_Through(QWidget *window, int keys)
{
    // From the window's first control that takes Tab, on through its fields.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus)) {
        for (QWidget *c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain())
            if (window->isAncestorOf(c) && c->isEnabled() && c->isVisible() && (c->focusPolicy() & Qt::TabFocus)) {
                c->setFocus(Qt::TabFocusReason);
                break;
            }
    }
    for (int i = 0; i < keys; ++i) {
        focus = QApplication::focusWidget();
        if (!focus || !window->isAncestorOf(focus))
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

void Test_Looking::Behind_And_Back(QWidget *window)
{
    // Another window comes to the front, then this one again: it shows the image once more.
    QMdiSubWindow *sub = Frame_Of(window);
    QMdiSubWindow *table = Frame_Of(Host::Find<frm_chann>());
    if (!sub || !table || sub == table)
        return;
    w->Client()->setActiveSubWindow(table);
    w->Client()->setActiveSubWindow(sub);
}

void Test_Looking::Look(const Window_Row &row, QWidget *window)
{
    switch (row.kind) {
    case Table: {
        auto *grid = Child<QTableWidget>(window, "MSF_chann");
        // the editors opened over odd records and left without a key typed
        const int cells[][2] = {{5, 1}, {5, 2}, {5, 3}, {7, 1}, {7, 7}, {9, 3}, {9, 5}, {9, 7}, {10, 2}, {11, 1}, {1, 0}};
        for (const auto &cell : cells)
            Click_Cell(grid, cell[0], cell[1]);
        Tab_Through(window, 20);
        break;
    }
    case Chann_Edit: {
        // every channel in turn, the scroll bar wrapping round to where it started
        auto *scroll = Child<QScrollBar>(window, "VScroll1");
        for (int n = 0; n < Chann_Count; ++n)
            scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Tab_Through(window, 20);
        Behind_And_Back(window);
        break;
    }
    case Presets: {
        auto *grid = Child<QTableWidget>(window, "MSF_chann");
        Click_Cell(grid, 0, 1);
        Click_Cell(grid, 1, 1);
        Click_Cell(grid, 2, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Tab_Through(window, 10);
        Behind_And_Back(window);
        break;
    }
    case Import_Csv: case Export_Csv: case Print_Preview: case Export_Pdf: case Help:
        break;
    default:
        Tab_Through(window, 60);
        Behind_And_Back(window);
        break;
    }
}

void Test_Looking::looking_changes_nothing_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("image");
    const QList<QPair<int, const char *>> images = {
        {Default_Image, "default image"}, {Vhf_File, "VHF file"}, {Odd_File, "odd bytes"}};
    for (int i = 0; i < int(std::size(Windows)); ++i)
        for (const auto &image : images)
            QTest::newRow(qPrintable(QString("%1, %2").arg(Windows[i].name, image.second))) << i << image.first;
}

void Test_Looking::looking_changes_nothing()
{
    QFETCH(int, window);
    QFETCH(int, image);
    const Window_Row &row = Windows[window];
    Open_Image(image);
    if (QTest::currentTestFailed())
        return;

    const Image_Data before = Current_Image();
    const QString title = w->windowTitle();
    const int steps = Steps()->count();
    const int at = Steps()->index();

    QPointer<QWidget> opened = Open_Window(row);
    QVERIFY2(opened, row.object);
    Look(row, opened);
    if (opened) {
        if (auto *dialog = qobject_cast<QDialog *>(opened.data()))
            dialog->reject();
        else
            opened->close();
    }
    QTRY_VERIFY(opened.isNull());

    QVERIFY2(Current_Image() == before, "the image is byte for byte as it was");
    QCOMPARE(Steps()->count(), steps);
    QCOMPARE(Steps()->index(), at);
    QCOMPARE(w->windowTitle(), title);
    // The power window found no radio and says so; Optional Features warns, once, of the odd file's
    // duplex shift out of the band (and changes nothing); nothing else warns.
    if (row.kind == Power)
        rec->clear();
    if (row.kind == Options && image == Odd_File) {
        QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
        rec->clear();
    }
    QVERIFY2(rec->texts().isEmpty(), qPrintable(rec->texts().join(" | ")));

    // Nothing shows as unsaved, so Exit asks nothing.
    w->Menu_Item("File_exit")->trigger();
    QVERIFY(rec->questions.isEmpty());
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(Test_Looking)
#include "test_looking.moc"

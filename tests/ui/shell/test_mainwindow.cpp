// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu definition, shortcuts, toolbar, status bar, caption and language texts.
#include "ui/channels/frm_chann.h"
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "ui/features/frm_option.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "ui/host.h"

#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QContextMenuEvent>

// The slots work on the fixture's main window w, and on rec, which collects the messages that
// would have been shown to the user.
class Test_MainWindow : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    // Each test function, and each of its data rows, starts with a freshly opened main window.
    void init();
    void cleanup();

    void menu_items_data();
    void menu_items();
    void menu_bar_order();
    void ggg_is_a_separator();
    void shortcuts_that_do_nothing();
    void toolbar();
    void status_bar();
    void command_reopens_window();
    void exit_without_asking_data();
    void exit_without_asking();
    void language_texts();
    void commands_open_their_windows_data();
    void commands_open_their_windows();
    void save_takes_pending_name();
    void language_switch_reopens_windows();
    void band_panel_shows_band_in_force();
    void toolbar_cannot_be_hidden();
    void mnemonics();
};

void Test_MainWindow::init()
{
    QVERIFY(Open_Main());
}

void Test_MainWindow::cleanup()
{
    // Close_Main returns a list of strings. Any entry fails the test and is printed joined with "
    // | ".
    const QStringList left = Close_Main();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
}

// Each row names a menu item by its object name and gives its parent menu (empty for the menu
// bar), its caption without '&', its shortcut text, and whether it is visible and enabled.
void Test_MainWindow::menu_items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    // The caption is read as UTF-8 because the language items carry Chinese text.
    const auto row = [](const char *n, const char *p, const char *c, const char *s, bool v, bool e) {
        QTest::newRow(n) << QString(n) << QString(p) << QString::fromUtf8(c) << QString(s) << v << e;
    };
    row("File", "", "File", "", true, true);
    row("File_New", "File", "New", "Ctrl+N", true, true);
    row("File_Open", "File", "Open", "Ctrl+O", true, true);
    row("File_save", "File", "Save", "Ctrl+S", true, true);
    row("File_saveas", "File", "Save As", "", true, true);
    row("File_ExportCsv", "File", "Export CSV...", "", true, true);
    row("File_ImportCsv", "File", "Import CSV...", "", true, true);
    row("File_print", "File", "Print...", "Ctrl+P", true, true);
    row("File_pdf", "File", "Export PDF...", "", true, true);
    row("File_exit", "File", "Exit", "", true, true);
    row("proc_type", "", "Model", "", true, true);
    row("Edit", "", "Edit", "", true, true);
    // Undo and Redo are visible but disabled on a freshly opened main window.
    row("Edit_Undo", "Edit", "Undo", "Ctrl+Z", true, false);
    row("Edit_Redo", "Edit", "Redo", "Ctrl+Y", true, false);
    row("Channel_edit", "Edit", "Channel Information ", "", true, true);
    row("Optional_edit", "Edit", "Optional Features", "", true, true);
    row("key_edit", "Edit", "Key Assignment", "", false, false);
    row("Scan_edit", "Edit", "Scan Information", "", false, false);
    row("Dtmf_edit", "Edit", "DTMF", "", false, false);
    row("Fleetsync_edit", "Edit", "FleetSync", "", false, false);
    row("Test_edit", "Edit", "Radio", "", true, true);
    // The dashed divider item is present but hidden and disabled.
    row("eee", "Edit", "--------------", "", false, false);
    row("Message_edit", "Edit", "Embedded Message", "", false, false);
    row("Program", "", "Program", "", true, true);
    row("Prog_read", "Program", "Read from radio", "Ctrl+R", true, true);
    row("Prog_write", "Program", "Write to radio", "Ctrl+W", true, true);
    row("Prog_test", "Program", "Test Mode", "Ctrl+T", false, false);
    row("Adjust", "", "Adjust", "", true, true);
    row("Adj_Txp", "Adjust", "Power Adjust", "", true, true);
    row("proc_setup", "", "Communication", "", true, true);
    row("Language_Setup", "", "Language", "", false, false);
    row("Language_chn", "Language_Setup", "中文", "", true, true);
    row("Language_eng", "Language_Setup", "English", "", true, true);
    row("Menu_About", "", "About", "", false, false);
    row("Menu_exit", "", "Exit", "", true, true);
}

void Test_MainWindow::menu_items()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QAction *a = w->Menu_Item(name);
    QVERIFY(a);
    QCOMPARE(a->text().remove('&'), caption);   // an underlined letter is no change of the text
    // An item without a shortcut gives an empty string, which matches the empty shortcut column.
    QCOMPARE(a->shortcut().toString(), shortcut);
    QCOMPARE(a->isVisible(), visible);
    QCOMPARE(a->isEnabled(), enabled);
    // An empty parent means the item sits directly on the menu bar.
    if (parent.isEmpty()) {
        QVERIFY(w->menuBar()->actions().contains(a));
    } else {
        // The parent menu is found by the same object name as its item on the menu bar.
        auto *menu = w->findChild<QMenu *>(parent);
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(a));
    }
}

void Test_MainWindow::menu_bar_order()
{
    QStringList names;
    for (QAction *a : w->menuBar()->actions())
        names << a->objectName();
    QCOMPARE(names, (QStringList{"File", "proc_type", "Edit", "Program", "Adjust", "proc_setup",
                                 "Language_Setup", "Menu_About", "Menu_exit"}));
    QStringList edit;
    for (QAction *a : w->findChild<QMenu *>("Edit")->actions())
        edit << a->objectName();
    // The two empty names are the menu's separators; ggg_is_a_separator shows them drawn as
    // separators.
    QCOMPARE(edit, (QStringList{"Edit_Undo", "Edit_Redo", "", "Channel_edit", "Optional_edit", "key_edit", "Scan_edit", "Dtmf_edit",
                                "Fleetsync_edit", "", "ggg", "Test_edit", "eee", "Message_edit"}));
    // The trailing space is part of the expected title and is compared exactly.
    QCOMPARE(w->windowTitle(), QString("Dorvin RADIO series program software "));
}

void Test_MainWindow::ggg_is_a_separator()
{
    // The divider item is never shown; a separator of the menu stands in its place.
    QAction *g = w->Menu_Item("ggg");
    QCOMPARE(g->text(), QString("--------------"));
    QVERIFY(!g->isVisible());
    auto *edit = w->findChild<QMenu *>("Edit");
    // Opening the menu lays it out, so actionGeometry gives the places of the entries it really
    // draws.
    edit->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    QStringList shown;   // what the open menu draws, "|" for a separator
    for (QAction *a : edit->actions()) {
        // Hidden items have an empty geometry, so the hidden edit items and both dashed dividers
        // drop out of the list.
        if (!edit->actionGeometry(a).isEmpty())
            shown << (a->isSeparator() ? "|" : a->objectName());
    }
    edit->close();
    QCOMPARE(shown, (QStringList{"Edit_Undo", "Edit_Redo", "|", "Channel_edit", "Optional_edit", "|",
                                 "Test_edit"}));
}

// The number of subwindows is taken first, so that anything opened by the key presses shows up as
// a difference.
void Test_MainWindow::shortcuts_that_do_nothing()
{
    // New has no action and Test Mode is hidden: neither opens anything.
    const int before = w->Client()->subWindowList().size();
    // The spy counts any triggering of the hidden Test Mode item by Ctrl+T.
    QSignalSpy test_spy(w->Menu_Item("Prog_test"), &QAction::triggered);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(test_spy.count(), 0);
    QCOMPARE(w->Client()->subWindowList().size(), before);
    QVERIFY(w->isVisible());
}

void Test_MainWindow::toolbar()
{
    // Each toolbar action keeps its key string in data(), and Toolbar1_ButtonClick is called with
    // such a key.
    auto *bar = w->findChild<QToolBar *>("Toolbar1");
    QVERIFY(bar);
    QStringList keys;
    for (QAction *a : bar->actions()) {
        keys << a->data().toString();
        QVERIFY2(!a->icon().isNull(), qPrintable(a->data().toString()));
        // A pixmap is requested at 32x32, so the icon must really render and not just be non-null.
        QVERIFY(!a->icon().pixmap(32, 32).isNull());
        // An action may have a caption only if the toolbar shows icons alone.
        QVERIFY(a->text().isEmpty() || bar->toolButtonStyle() == Qt::ToolButtonIconOnly);
    }
    QCOMPARE(keys, (QStringList{"open", "save", "edit_chann", "read", "write", "Exit"}));
    // keys are compared exactly: another spelling does nothing
    w->Toolbar1_ButtonClick("exit");
    w->Toolbar1_ButtonClick("EDIT_CHANN");
    QVERIFY(w->isVisible());
}

void Test_MainWindow::status_bar()
{
    // The expected texts of panels 1 to 8, and each panel's share of the window width in percent.
    const QStringList texts{"State", "", "COM1", "  Version", "Ver1.2", "Band", " 400-- 470 MHZ",
                            "Dorvin "};
    const int percent[8] = {5, 15, 6, 8, 10, 5, 16, 35};
    for (int i = 1; i <= 8; ++i) {
        QLabel *p = w->Panel(i);
        QVERIFY(p);
        QCOMPARE(p->objectName(), QString("Panel%1").arg(i));
        QCOMPARE(p->text(), texts[i - 1]);
        // its share of the window, or more when its text needs it
        // the last panel takes what is left when earlier texts needed more than their share
        if (i < 8)
            QVERIFY(p->width() >= w->width() * percent[i - 1] / 100 - 6);
        QVERIFY(p->width() >= p->fontMetrics().horizontalAdvance(p->text()));
    }
    // panels follow the status seam
    Set_Status(3, "COM4");
    // The third panel shows exactly the text passed to Set_Status.
    QCOMPARE(w->Panel(3)->text(), QString("COM4"));
}

void Test_MainWindow::command_reopens_window()
{
    QAction *model = w->Menu_Item("proc_type");
    model->trigger();
    // Type_Open reads -1 while the model window is open.
    QCOMPARE(int(Type_Open), -1);
    QPointer<QWidget> first = w->Client()->findChild<QWidget *>("Form_type");
    QVERIFY(first);
    model->trigger();
    // The QPointer is null because the first window was destroyed when the command ran again.
    QVERIFY(!first);   // the old instance is gone before the new one shows
    QCOMPARE(w->Client()->findChildren<QWidget *>("Form_type").size(), 1);
    QCOMPARE(int(Type_Open), -1);
}

// The three ways to exit. The toolbar key is spelled "Exit", matching the toolbar's key list.
void Test_MainWindow::exit_without_asking_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File Exit") << "File_exit";
    QTest::newRow("menu Exit") << "Menu_exit";
    QTest::newRow("toolbar Exit") << "Exit";
}

void Test_MainWindow::exit_without_asking()
{
    QFETCH(QString, how);
    // A subwindow is open first, so that exit has a window to close along with the main window.
    w->Menu_Item("proc_type")->trigger();
    QVERIFY(w->Client()->subWindowList().size() >= 1);
    if (how == "Exit")
        w->Toolbar1_ButtonClick(how);
    else
        w->Menu_Item(how)->trigger();
    QVERIFY(!w->isVisible());
    // Type_Open is back to 0, so the model window was closed along with the main window.
    QCOMPARE(int(Type_Open), 0);
    // No message was recorded, meaning exit asked nothing.
    QVERIFY(rec->texts().isEmpty());
}

void Test_MainWindow::language_texts()
{
    // Lang_Flag is -1 after switching to Chinese, and 0 after switching to English.
    w->Language_chn_Click();
    QCOMPARE(int(Lang_Flag), -1);
    QCOMPARE(w->Menu_Item("File")->text(), QString::fromUtf8("文件"));
    QCOMPARE(w->Menu_Item("Prog_read")->text(), QString::fromUtf8("从对讲机读取数据"));
    // The hidden Test Mode item keeps its English caption in Chinese.
    QCOMPARE(w->Menu_Item("Prog_test")->text(), QString("Test Mode"));
    QCOMPARE(w->Menu_Item("Dtmf_edit")->text(), QString::fromUtf8("DTMF(双音多频)"));
    QVERIFY(w->Menu_Item("Language_chn")->isChecked());
    QVERIFY(!w->Menu_Item("Language_eng")->isChecked());
    QCOMPARE(w->Panel(1)->text(), QString::fromUtf8("状态"));
    QCOMPARE(w->Panel(4)->text(), QString::fromUtf8("软件版本"));
    QCOMPARE(w->Panel(6)->text(), QString::fromUtf8("频段"));
    QCOMPARE(w->Panel(8)->text(), QString("Veltrona"));
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Veltrona  ZR271 系列对讲机编程软件 "));
    QCOMPARE(About_Title, QString::fromUtf8("ZR271 系列对讲机编程软件"));
    // Qt's own standard buttons (the OK of every message box) follow the language too
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "OK") != QString("OK"));

    // The port number is set before the switch back, so panel 3 is rebuilt from it as COM6.
    Port_No = 6;
    w->Language_eng_Click();
    QCOMPARE(int(Lang_Flag), 0);
    // The English caption carries its '&' mnemonic again.
    QCOMPARE(w->Menu_Item("File")->text(), QString("&File"));
    QCOMPARE(w->Panel(1)->text(), QString("State"));
    QCOMPARE(w->Panel(3)->text(), QString("COM6"));
    QCOMPARE(w->Panel(8)->text(), QString("Veltrona "));
    QCOMPARE(w->windowTitle(), QString("Veltrona ZR271 series program software "));
    QVERIFY(w->Menu_Item("Language_eng")->isChecked());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("OK"));
}

void Test_MainWindow::commands_open_their_windows_data()
{
    QTest::addColumn<QString>("how");   // "menu:<item>", "key:<letter>" or "tool:<key>"
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("flag");
    // flag: index into the list of window-open flags in the test below
    QTest::newRow("Ctrl+O") << "key:O" << "Form_open_chann" << 0;
    QTest::newRow("Ctrl+S") << "key:S" << "Form_save_chann" << 1;
    QTest::newRow("Ctrl+R") << "key:R" << "Form_Comm_Read" << 2;
    QTest::newRow("Ctrl+W") << "key:W" << "Form_Comm_Write" << 3;
    QTest::newRow("toolbar open") << "tool:open" << "Form_open_chann" << 0;
    QTest::newRow("toolbar save") << "tool:save" << "Form_save_chann" << 1;
    QTest::newRow("toolbar read") << "tool:read" << "Form_Comm_Read" << 2;
    QTest::newRow("toolbar write") << "tool:write" << "Form_Comm_Write" << 3;
    QTest::newRow("toolbar edit_chann") << "tool:edit_chann" << "frm_chann" << 8;
    QTest::newRow("Save As") << "menu:File_saveas" << "Form_save_chann" << 1;
    QTest::newRow("Optional Features") << "menu:Optional_edit" << "frm_option" << 4;
    QTest::newRow("Radio") << "menu:Test_edit" << "Form_Edit_Test" << 5;
    QTest::newRow("Power Adjust") << "menu:Adj_Txp" << "Form_Adjust_Txp" << 6;
    QTest::newRow("Communication") << "menu:proc_setup" << "Form_setup" << 7;
}

void Test_MainWindow::commands_open_their_windows()
{
    QFETCH(QString, how);
    QFETCH(QString, window);
    QFETCH(int, flag);
    // The order of this array follows the flag indexes in the data rows: 0 for the open window
    // through 8 for the channel table.
    const Integer *flags[] = {&OpenChann_Open, &SaveChann_Open, &Read_Open, &Write_Open,
                              &Option_Open, &Test_Open, &Adjust_Open, &Setup_Open, &Chann_Open};
    // the power dialog talks to the radio as it opens; with nothing on the port it says so
    qputenv("RADIOPROG_COM1", "/nonexistent/radioprog-test-port");
    // Key presses only reach the main window's shortcuts while it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(w));

    const auto run = [&] {
        // The part after the colon: "key:O" gives "O", whose code 79 equals Qt::Key_O, so the
        // press is Ctrl+O.
        const QString what = how.section(':', 1);
        if (how.startsWith("key:"))
            QTest::keyClick(w, Qt::Key(what.at(0).unicode()), Qt::ControlModifier);
        else if (how.startsWith("tool:"))
            w->Toolbar1_ButtonClick(what);
        else
            w->Menu_Item(what)->trigger();
    };
    run();
    // The window's flag reads -1 while that window is open.
    QCOMPARE(int(*flags[flag]), -1);
    QPointer<QWidget> first = w->Client()->findChild<QWidget *>(window);
    QVERIFY(first);
    // The window is shown inside an MDI subwindow of the client area.
    QVERIFY(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    // the same command again shows a fresh window in place of the open one
    QVERIFY(QTest::qWaitForWindowActive(w));
    run();
    // The first instance was destroyed, and exactly one window of that name remains.
    QVERIFY(!first);
    QCOMPARE(w->Client()->findChildren<QWidget *>(window).size(), 1);
    QCOMPARE(int(*flags[flag]), -1);

    // The fake port is removed, and any message the windows recorded is dropped, so other tests
    // start clean.
    qunsetenv("RADIOPROG_COM1");
    rec->clear();
}

void Test_MainWindow::save_takes_pending_name()
{
    frm_chann *table = Host::Find<frm_chann>();
    QVERIFY(table);
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    const auto click = [grid](int r, int c) {
        grid->scrollToItem(grid->item(r, c));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(r, c)).center());
    };
    // Row 2 gets a frequency first; the name is then typed in column 7 without pressing Return, so
    // it is still being edited.
    click(2, 1);
    QTest::keyClicks(QApplication::focusWidget(), "446.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    click(2, 7);
    QTest::keyClicks(QApplication::focusWidget(), "Rpt1");

    w->Menu_Item("File_save")->trigger();
    // Saving opened the save window, and the name still being typed was taken into the image.
    QCOMPARE(int(SaveChann_Open), -1);
    // The saved bytes hold the typed letters as the codes of their upper-case forms, the digit as
    // 1, and 0xFF in the byte after them.
    QCOMPARE(Name_Byte(5), Cov_Char2Code("R"));
    QCOMPARE(Name_Byte(6), Cov_Char2Code("P"));
    QCOMPARE(Name_Byte(7), Cov_Char2Code("T"));
    QCOMPARE(Name_Byte(8), 1);
    QCOMPARE(Name_Byte(9), 0xFF);
}

void Test_MainWindow::language_switch_reopens_windows()
{
    QString rx = "446.125";
    // A frequency is put into the image directly, so the reopened table must read it back from the
    // image.
    Put_Freq(rx, 5, 0);
    w->Menu_Item("Optional_edit")->trigger();
    QPointer<frm_chann> table = Host::Find<frm_chann>();
    QPointer<frm_option> option = Host::Find<frm_option>();
    QVERIFY(table && option);

    w->Language_chn_Click();
    // The QPointers are null because switching the language destroyed both windows.
    QVERIFY(!table && !option);   // both loaded anew ...
    QCOMPARE(int(Chann_Open), -1);
    QCOMPARE(int(Option_Open), -1);
    table = Host::Find<frm_chann>();
    option = Host::Find<frm_option>();
    QVERIFY(table && option);
    // ... with the new texts and the image's current values
    QCOMPARE(option->windowTitle(), QString::fromUtf8("可选参数"));
    QVERIFY(table->windowTitle().startsWith(QString::fromUtf8("信道")));
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    // The table shows the stored frequency with five decimals.
    QCOMPARE(grid->item(5, 1)->text(), QString("446.12500"));
    QCOMPARE(table->findChild<QPushButton *>("Command_Close")->text().isEmpty(), false);

    // the language already active: the windows reload, the flag stays
    w->Language_chn_Click();
    QCOMPARE(int(Lang_Flag), -1);
    QVERIFY(!table && !option);
    QVERIFY(Host::Find<frm_chann>() && Host::Find<frm_option>());

    w->Language_eng_Click();
    QCOMPARE(Host::Find<frm_option>()->windowTitle(), QString("Optional Features"));
    // After switching back to English, exactly the table and the options window are open, with no
    // leftover copies.
    QCOMPARE(w->Client()->subWindowList().size(), 2);
}

void Test_MainWindow::band_panel_shows_band_in_force()
{
    // an image that brought the VHF range while the UHF model is chosen: the model dialog takes the
    // image's limits on opening, cancelled or not, and the panel says so
    Put_Range(136, 174);
    w->Menu_Item("proc_type")->trigger();
    // Opening the model window already took the image's limits, before any button was pressed.
    QCOMPARE(Band_Low, 136.0);
    QCOMPARE(w->Panel(7)->text(), QString(" 136-- 174 MHZ"));
    QTest::mouseClick(w->findChild<QPushButton *>("Command_Cancel"), Qt::LeftButton);
    // Cancel keeps the limits taken on opening.
    QCOMPARE(w->Panel(7)->text(), QString(" 136-- 174 MHZ"));
    QCOMPARE(Band_High, 174.0);

    // the working-range editor: the limit typed is the band, and the panel shows it
    w->Menu_Item("Optional_edit")->trigger();
    frm_option *option = Host::Find<frm_option>();
    QVERIFY(option);
    auto *to = option->findChild<QLineEdit *>("Text_pvfo_d1");
    to->setFocus(Qt::MouseFocusReason);
    // Selecting all lets the typed "165" replace the old limit instead of being added to it.
    to->selectAll();
    QTest::keyClicks(to, "165");
    // The click on another button takes focus from the field; after that, Band_High and the panel
    // show the typed limit.
    QTest::mouseClick(option->findChild<QPushButton *>("Command_Help"), Qt::LeftButton);
    QCOMPARE(Band_High, 165.0);
    QCOMPARE(w->Panel(7)->text(), QString(" 136-- 165 MHZ"));
    rec->clear();   // the new range leaves out the frequency mode: its warning is not this test's
}

void Test_MainWindow::toolbar_cannot_be_hidden()
{
    auto *bar = w->findChild<QToolBar *>("Toolbar1");
    QVERIFY(bar);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QPoint at = bar->geometry().center();
    // The event position is given in the toolbar's own coordinates, converted from the main
    // window's.
    QContextMenuEvent right(QContextMenuEvent::Mouse, bar->mapFrom(w, at), w->mapToGlobal(at));
    QApplication::sendEvent(bar, &right);
    QContextMenuEvent right_on_window(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &right_on_window);
    QApplication::processEvents();
    // no menu at all, so no blank entry that hides the toolbar
    QWidget *popup = QApplication::activePopupWidget();
    // If a menu did appear, its entries are checked and it is closed, so no popup stays open after
    // the failure below.
    if (auto *menu = qobject_cast<QMenu *>(popup)) {
        for (QAction *a : menu->actions())
            QVERIFY2(!a->text().trimmed().isEmpty(), "a menu entry without a caption");
        menu->close();
    }
    QVERIFY(!popup);
    // A null menu from createPopupMenu means the main window offers no entries for showing or
    // hiding its toolbar.
    QMenu *offered = w->createPopupMenu();
    QVERIFY(!offered);
    delete offered;
    QVERIFY(bar->isVisible());
}

void Test_MainWindow::mnemonics()
{
    QVERIFY(QTest::qWaitForWindowActive(w));
    // In English each menu and each item of a menu has a letter of its own to choose it by.
    const auto letters = [](const QList<QAction *> &actions) {
        QStringList seen;
        for (QAction *a : actions) {
            // Hidden items, separators, dashed dividers and the Undo and Redo items are not
            // required to have a letter.
            if (!a->isVisible() || a->isSeparator() || a->text().startsWith("--") || a->objectName().startsWith("Edit_"))
                continue;
            const qsizetype at = a->text().indexOf('&');
            if (at < 0 || at + 1 >= a->text().size())
                return QStringList{"no letter: " + a->text()};
            seen << a->text().mid(at + 1, 1).toUpper();
        }
        return seen;
    };
    QStringList top = letters(w->menuBar()->actions());
    // A set of the letters that is smaller than the list would mean that two items share a letter.
    QCOMPARE(top.size(), QSet<QString>(top.begin(), top.end()).size());
    for (const char *menu : {"File", "Edit", "Program", "Adjust"}) {
        const QStringList items = letters(w->findChild<QMenu *>(menu)->actions());
        QVERIFY2(!items.isEmpty() && !items.first().startsWith("no letter"), menu);
        QCOMPARE(items.size(), QSet<QString>(items.begin(), items.end()).size());
    }
    // Alt+F must open the File menu, which shows that the letters really work.
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), w->findChild<QMenu *>("File"));
    QApplication::activePopupWidget()->close();

    // The Chinese captions are shown exactly as written.
    w->Language_chn_Click();
    // In Chinese, no caption on the menu bar or in its menus contains '&'.
    for (QAction *top : w->menuBar()->actions()) {
        QVERIFY2(!top->text().contains('&'), qPrintable(top->text()));
        if (top->menu())
            for (QAction *a : top->menu()->actions())
                QVERIFY2(!a->text().contains('&'), qPrintable(a->text()));
    }
    QCOMPARE(w->Menu_Item("File")->text(), QString::fromUtf8("文件"));
    // The language is switched back to English before the window closes.
    w->Language_eng_Click();
}

QTEST_MAIN(Test_MainWindow)
#include "test_mainwindow.moc"

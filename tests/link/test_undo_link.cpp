// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of what the radio brought and of the changes a write makes, and the unsaved mark around a
// read and a write, through the main window against the simulated radio.
#include "ui/channels/frm_chann.h"
#include "core/codecs.h"
#include "ui/link/Form_Adjust_Txp.h"
#include "link_fixture.h"
#include "ui/features/frm_option.h"
#include "ui/shell/MDImain.h"
#include "ui/edit_guards.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace link_test;

class Test_Undo_Link : public QObject
{
    Q_OBJECT

private slots:
    void read_and_write_steps();
    void power_adjust_is_one_step();
    void power_sliders_from_the_keyboard();
    void power_window_names_only_its_own_step();
    void typing_after_an_undone_power_session();
    void exit_waits_for_the_transfer_data();
    void exit_waits_for_the_transfer();
};

void Test_Undo_Link::read_and_write_steps()
{
    Radio_Fixture fx;
    radiosim::Memory m = Image_Memory();
    const int ch1[16] = {0x25, 0x06, 0x60, 0x44, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 16; ++i)
        m[std::size_t(16 + i)] = std::uint8_t(ch1[i]);
    fx.radio->set_memory(m);

    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString clean = w.windowTitle();
    QAction *undo = w.Menu_Item("Edit_Undo");
    QAction *redo = w.Menu_Item("Edit_Redo");
    auto *grid = Host::Find<frm_chann>()->findChild<QTableWidget *>("MSF_chann");
    const auto commit = [grid](int r, const char *text) {
        grid->scrollToItem(grid->item(r, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r, 1)).center());
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    // Work typed before a read is not lost to it: the read is a step that can be undone.
    commit(3, "446.3");
    QCOMPARE(w.windowTitle(), clean + " *");
    const Image_Data typed = Current_Image();
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QWidget *read = w.Client()->findChild<QWidget *>("Form_Comm_Read");
    QVERIFY(read);
    QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
    LINK_WAIT(Read_Open == 0, 20000);
    fx.prompts.clear();
    const Image_Data was_read = Current_Image();
    QCOMPARE(w.windowTitle(), clean);   // the image is what the radio holds
    QCOMPARE(undo->text(), QString("Undo read from radio"));
    QCOMPARE(grid->item(1, 1)->text(), QString("446.00625"));
    undo->trigger();
    QVERIFY(Current_Image() == typed);
    QCOMPARE(grid->item(3, 1)->text(), QString("446.30000"));
    QCOMPARE(w.windowTitle(), clean + " *");
    redo->trigger();
    QVERIFY(Current_Image() == was_read);
    QCOMPARE(w.windowTitle(), clean);

    // A write derives the used-channel map and first channel: a step of its own, and afterwards the
    // radio holds the image, so nothing is unsaved.
    commit(2, "446.1");
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    QWidget *write = w.Client()->findChild<QWidget *>("Form_Comm_Write");
    QVERIFY(write);
    const Image_Data before_write = Current_Image();
    QTest::mouseClick(Control<QPushButton>(write, "Command_Write"), Qt::LeftButton);
    LINK_WAIT(Write_Open == 0, 20000);
    QVERIFY2(fx.prompts.texts().isEmpty(), qPrintable(fx.prompts.texts().join(" | ")));
    QCOMPARE(int(Radio_Data[Map_Block][0]), 0xFC);
    QCOMPARE(w.windowTitle(), clean);
    QCOMPARE(undo->text(), QString("Undo changes before writing"));
    undo->trigger();
    QVERIFY(Current_Image() == before_write);
    QCOMPARE(w.windowTitle(), clean + " *");
    QCOMPARE(undo->text(), QString("Undo channel 2 receive frequency"));
}

void Test_Undo_Link::power_adjust_is_one_step()
{
    Radio_Fixture fx;
    radiosim::Memory m = Image_Memory();
    m[0xF00] = 10;
    m[0xF01] = 20;
    m[0xF02] = 30;
    fx.radio->set_memory(m);
    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Image_Data start = Current_Image();

    // The radio's levels come in, two sliders move: one step when the window closes.
    w.Menu_Item("Adj_Txp")->trigger();
    QPointer<Form_Adjust_Txp> d = Host::Find<Form_Adjust_Txp>();
    QVERIFY(d);
    LINK_WAIT(d->Link()->Linked() && !d->Link()->Busy(), 1000);
    Control<QScrollBar>(d, "HScroll_M")->setSliderPosition(128);
    LINK_WAIT(fx.radio->byte_at(0xF01) == 128, 1000);
    LINK_WAIT(!d->Link()->Busy(), 1000);
    Control<QScrollBar>(d, "HScroll_H")->setSliderPosition(200);
    LINK_WAIT(fx.radio->byte_at(0xF02) == 200, 1000);
    LINK_WAIT(!d->Link()->Busy(), 1000);
    QTest::mouseClick(Control<QPushButton>(d, "Command_Close"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());
    QVERIFY(fx.prompts.texts().isEmpty());

    QAction *undo = w.Menu_Item("Edit_Undo");
    QCOMPARE(undo->text(), QString("Undo power adjust"));
    QCOMPARE(int(Radio_Data[Power_Block][1]), 128);
    undo->trigger();
    QVERIFY(Current_Image() == start);
    QVERIFY(!undo->isEnabled());
}

void Test_Undo_Link::power_sliders_from_the_keyboard()
{
    Radio_Fixture fx;
    radiosim::Memory m = Image_Memory();
    m[0xF00] = 10;
    m[0xF01] = 20;
    m[0xF02] = 30;
    fx.radio->set_memory(m);
    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString clean = w.windowTitle();
    w.Menu_Item("Adj_Txp")->trigger();
    QPointer<Form_Adjust_Txp> d = Host::Find<Form_Adjust_Txp>();
    QVERIFY(d);
    LINK_WAIT(d->Link()->Linked() && !d->Link()->Busy(), 1000);
    QTRY_VERIFY(QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget()));

    // Tab reaches the low-power slider, and its keys move it as a drag would.
    auto *low = Control<QScrollBar>(d, "HScroll_L");
    for (int i = 0; i < 8 && QApplication::focusWidget() != low; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), low);
    QTest::keyClick(low, Qt::Key_Right);
    LINK_WAIT(fx.radio->byte_at(0xF00) == 11, 1000);
    LINK_WAIT(!d->Link()->Busy(), 1000);
    // The change shows as unsaved at once, not only when the window closes.
    QCOMPARE(w.windowTitle(), clean + " *");
    QTest::keyClick(low, Qt::Key_End);
    LINK_WAIT(fx.radio->byte_at(0xF00) == 255, 1000);
    LINK_WAIT(!d->Link()->Busy(), 1000);
    QCOMPARE(fx.radio->byte_at(0xF01), 20);
    QCOMPARE(fx.radio->byte_at(0xF02), 30);
    QVERIFY(fx.prompts.texts().isEmpty());
}

void Test_Undo_Link::power_window_names_only_its_own_step()
{
    Radio_Fixture fx;
    fx.radio->set_memory(Image_Memory());   // the radio's levels are the image's: nothing moves
    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Menu_Item("Adj_Txp")->trigger();
    QPointer<Form_Adjust_Txp> d = Host::Find<Form_Adjust_Txp>();
    LINK_WAIT(d->Link()->Linked() && !d->Link()->Busy(), 1000);

    // A power-on message typed in Optional Features, still in its box when a save takes it.
    frm_option *options = frm_option::Open();
    Control<QComboBox>(options, "Combo_Pon_Mode")->setCurrentIndex(2);
    auto *box = Control<QLineEdit>(options, "Text_Pon_Msg");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, "ABC");
    Commit_Pending_Edits();
    QCOMPARE(w.Menu_Item("Edit_Undo")->text(), QString("Undo option PowerOn MSG"));
    QVERIFY(fx.prompts.texts().isEmpty());
}

void Test_Undo_Link::typing_after_an_undone_power_session()
{
    // A slider moved, the session undone with the power window still open; then a power-on message
    // typed in Optional Features: the Edit menu names the typing, and Undo takes back only that.
    Radio_Fixture fx;
    fx.radio->set_memory(Image_Memory());   // the radio's levels are the image's
    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Image_Data start = Current_Image();
    w.Menu_Item("Adj_Txp")->trigger();
    QPointer<Form_Adjust_Txp> d = Host::Find<Form_Adjust_Txp>();
    QVERIFY(d);
    LINK_WAIT(d->Link()->Linked() && !d->Link()->Busy(), 1000);
    Control<QScrollBar>(d, "HScroll_M")->setSliderPosition(128);
    LINK_WAIT(fx.radio->byte_at(0xF01) == 128, 1000);
    LINK_WAIT(!d->Link()->Busy(), 1000);
    // taken as a step as a save would take it, and undone
    Commit_Pending_Edits();
    QAction *undo = w.Menu_Item("Edit_Undo");
    QCOMPARE(undo->text(), QString("Undo power adjust"));
    undo->trigger();
    QVERIFY(Current_Image() == start);
    LINK_WAIT(!d->Link()->Busy(), 1000);

    frm_option *options = frm_option::Open();
    Control<QComboBox>(options, "Combo_Pon_Mode")->setCurrentIndex(2);
    const Image_Data mode = Current_Image();
    auto *box = Control<QLineEdit>(options, "Text_Pon_Msg");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, "ABC");
    Commit_Pending_Edits();
    QCOMPARE(undo->text(), QString("Undo option PowerOn MSG"));
    undo->trigger();
    QVERIFY(Current_Image() == mode);
    QVERIFY(fx.prompts.texts().isEmpty());
}

void Test_Undo_Link::exit_waits_for_the_transfer_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("how");
    QTest::newRow("read, File > Exit") << false << "File_exit";
    QTest::newRow("read, window closed") << false << "close";
    QTest::newRow("write, File > Exit") << true << "File_exit";
    QTest::newRow("write, window closed") << true << "close";
}

void Test_Undo_Link::exit_waits_for_the_transfer()
{
    QFETCH(bool, write);
    QFETCH(QString, how);
    Radio_Fixture fx;
    Link_Times.send = 2;
    Link_Times.read_close = 20;
    Link_Times.write_close = 50;
    fx.radio->set_memory(Image_Memory());
    MDImain w;
    w.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    w.Menu_Item(write ? "Prog_write" : "Prog_read")->trigger();
    QWidget *d = w.Client()->findChild<QWidget *>(write ? "Form_Comm_Write" : "Form_Comm_Read");
    QVERIFY(d);
    QTest::mouseClick(Control<QPushButton>(d, write ? "Command_Write" : "Command_read"), Qt::LeftButton);
    LINK_WAIT(Engine(d) && Engine(d)->Block_No() >= 12, 10000);

    // Quitting now is refused with the transfer window's own words, and the transfer goes on.
    if (how == "close")
        w.close();
    else
        w.Menu_Item(how)->trigger();
    QVERIFY(w.isVisible());
    QCOMPARE(fx.prompts.texts(), QStringList{Link_Engine::Busy_Close_Text()});
    fx.prompts.clear();
    LINK_WAIT((write ? Write_Open : Read_Open) == 0, 20000);
    if (write) {
        QCOMPARE(fx.radio->end_write_count(), 1);
        const radiosim::Memory m = fx.radio->memory();
        for (int a = 0; a < 240 * 16; ++a)
            QCOMPARE(int(m[std::size_t(a)]), int(Radio_Data[a / 16][a % 16] & 0xFF));
    } else {
        QCOMPARE(fx.prompts.texts(), QStringList{"Complete reading the data from transceiver."});
    }

    // Once it has ended, Exit closes as ever.
    w.close();
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(Test_Undo_Link)
#include "test_undo_link.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// A value changes only when the user changed it, and a value the user changed is never dropped: the
// channel table and the channel edit dialog driven as a user does, against stale editors, merely
// looking at cells, the mouse wheel, decimal commas, values that round onto the band's top, pending
// edits before a write, and the two windows' lives.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "core/models.h"
#include "core/startup.h"
#include "ui/link/Form_Comm_Write.h"
#include "prompt_recorder.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"
#include "table_driver.h"
#include "ui/host.h"

#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

class Test_Chann_Safety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stale_editor_after_dialog_edit_data();
    void stale_editor_after_dialog_edit();
    void looking_stores_nothing_data();
    void looking_stores_nothing();
    void dialog_looking_stores_nothing_data();
    void dialog_looking_stores_nothing();
    void dialog_enter_commits();
    void dialog_stepping_keeps_typed_value();
    void write_takes_pending_edits_data();
    void write_takes_pending_edits();
    void wheel_scrolls_the_table();
    void wheel_in_the_dialog_data();
    void wheel_in_the_dialog();
    void decimal_comma_data();
    void decimal_comma();
    void band_top_judged_as_stored_data();
    void band_top_judged_as_stored();
    void dialog_survives_table_reload();
    void guarded_window_pointers();

private:
    Form_Chann_Edit *Open_Dialog_On(int n);
    // The box a frequency of channel n is typed into, opened and selected: the grid's in-place
    // editor ("grid 1" receive, "grid 2" transmit) or the box of Channel Edit named by where.
    QLineEdit *Frequency_Box(int n, const QString &where);
    template<class T> T *D(const char *name) { return d->findChild<T *>(name); }
    static void Make(int n, long long rx, long long tx);
    static void Send_Wheel(QWidget *target, int delta);

    Table_Driver t;
    Form_Chann_Edit *d = nullptr;
    Prompt_Recorder *rec = nullptr;
};

static const QString Rx_Warning = "Over the range of receive frequency .";
static const QString Tx_Warning = "Over the range of transmit frequency .";
static const QString Dialog_Tx_Warning = "Over the range of Transmit frequency .";

void Test_Chann_Safety::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    QVERIFY(t.open());
}

void Test_Chann_Safety::cleanup()
{
    d = nullptr;
    Close_Table_Windows();
    delete rec;
}

// A channel written straight into the image (10 Hz steps), tones off, high power, wide.
void Test_Chann_Safety::Make(int n, long long rx, long long tx)
{
    const QList<int> r = Expect::Freq(rx);
    const QList<int> o = Expect::Freq(tx > rx ? tx - rx : rx - tx);
    for (int i = 0; i < 4; ++i) {
        Radio_Data[n][i] = Integer(r[i]);
        Radio_Data[n][4 + i] = Integer(o[i]);
    }
    const int rest[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        Radio_Data[n][8 + i] = Integer(rest[i]);
    Radio_Data[n][12] = Integer(0x02 | (tx > rx ? 0x40 : tx < rx ? 0x80 : 0));
}

Form_Chann_Edit *Test_Chann_Safety::Open_Dialog_On(int n)
{
    t.click(n, 0);
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Edit"), Qt::LeftButton);
    d = Host::Find<Form_Chann_Edit>();
    if (d && !Activate(d))
        return nullptr;
    return d;
}

QLineEdit *Test_Chann_Safety::Frequency_Box(int n, const QString &where)
{
    if (where.startsWith("grid")) {
        t.click(n, where.back().digitValue());
        return t.text;
    }
    if (!Open_Dialog_On(n))
        return nullptr;
    QLineEdit *box = D<QLineEdit>(qPrintable(where));
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    return box;
}

// One notch of the wheel over the middle of target (a negative delta turns it towards the user,
// which scrolls down).
void Test_Chann_Safety::Send_Wheel(QWidget *target, int delta)
{
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// ---------------------------------------------------------------------------------------------
// An editor left open in the table never commits what it showed before the image changed elsewhere.

void Test_Chann_Safety::stale_editor_after_dialog_edit_data()
{
    QTest::addColumn<int>("col");          // the table's editor, left open on channel 5
    QTest::addColumn<QString>("box");      // what the dialog changes
    QTest::addColumn<QString>("typed");    // empty: erased
    QTest::addColumn<QList<int>>("rx");     // channel 5's bytes 0..3 afterwards
    QTest::addColumn<QList<int>>("name");

    const QList<int> abc{12, 13, 14, 0xFF, 0xFF};
    QTest::newRow("name renamed") << 7 << "Text_Name" << "XYZ" << Expect::Freq(44550000) << QList<int>{35, 36, 37, 0xFF, 0xFF};
    QTest::newRow("frequency changed") << 1 << "Text_RX_Freq" << "440" << Expect::Freq(44000000) << abc;
    QTest::newRow("channel erased") << 1 << "Text_RX_Freq" << "" << QList<int>(4, 0xFF) << QList<int>(5, 0xFF);
}

void Test_Chann_Safety::stale_editor_after_dialog_edit()
{
    QFETCH(int, col);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QList<int>, rx);
    QFETCH(QList<int>, name);
    Make(5, 44550000, 44550000);
    Expect::Put_Name_Bytes(5, {12, 13, 14, 0xFF, 0xFF});
    t.w->Redraw_All();

    // the user looks at a cell of channel 5 in the table, then edits channel 5 in the dialog
    t.click(5, col);
    QVERIFY(t.editing_text_at(5, col));
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Edit"), Qt::LeftButton);
    d = Host::Find<Form_Chann_Edit>();
    QVERIFY(d);
    QVERIFY(Activate(d));
    QCOMPARE(D<QLineEdit>("Text_CHN")->text(), QString("5"));
    auto *e = D<QLineEdit>(qPrintable(box));
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, typed);
    QTest::keyClick(e, Qt::Key_Tab);

    // back in the table, one click elsewhere
    QVERIFY(Activate(t.w));
    t.click(9, 0);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Expect::Block(5, 0, 4), rx);
    QCOMPARE(Expect::Name_Bytes(5), name);
}

// ---------------------------------------------------------------------------------------------
// Merely moving through cells stores nothing and warns of nothing; Enter is a deliberate act.

void Test_Chann_Safety::looking_stores_nothing_data()
{
    QTest::addColumn<QString>("walk");   // how the user moves
    QTest::addColumn<bool>("stores");    // Enter commits what the editor shows

    QTest::newRow("arrow keys down the receive column") << "rx arrows" << false;
    QTest::newRow("tab along a row") << "tab" << false;
    QTest::newRow("click a transmit cell, click on") << "tx click" << false;
    QTest::newRow("click a name with a leading blank, click on") << "name click" << false;
    QTest::newRow("scroll away from a transmit cell, click on") << "tx scroll" << false;
    QTest::newRow("Enter on a transmit cell") << "tx enter" << true;
}

void Test_Chann_Safety::looking_stores_nothing()
{
    QFETCH(QString, walk);
    QFETCH(bool, stores);
    // VHF channels while the UHF band is in force (a file of another model, say), one of them with a
    // transmit frequency above the band, one name stored with a leading blank
    for (int n = 10; n <= 14; ++n)
        Make(n, 14500000 + n * 10000, 14500000 + n * 10000);
    Make(20, 46500000, 47500000);
    Expect::Put_Name_Bytes(12, {11, 12, 13, 0xFF, 0xFF});
    t.w->Redraw_All();
    QCOMPARE(t.cell(12, 7), QString(" AB"));
    const Expect::Image before = Expect::Snapshot();

    if (walk == "rx arrows") {
        t.click(10, 1);
        for (int i = 0; i < 4; ++i)
            Table_Driver::key(Qt::Key_Down);
        QCOMPARE(t.grid->currentRow(), 14);
        QVERIFY(t.text->isHidden());
        Table_Driver::key(Qt::Key_F2);
        QVERIFY(t.editing_text_at(14, 1));
        Table_Driver::key(Qt::Key_Up);
    } else if (walk == "tab") {
        t.click(12, 0);
        for (int i = 0; i < 8; ++i)
            Table_Driver::key(Qt::Key_Tab);
    } else if (walk == "tx click") {
        t.click(20, 2);
        QVERIFY(t.editing_text_at(20, 2));
        t.click(21, 0);
    } else if (walk == "name click") {
        t.click(12, 7);
        t.click(13, 7);
        t.click(13, 0);
    } else if (walk == "tx scroll") {
        t.click(20, 2);
        t.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        t.click(60, 0);
    } else if (walk == "tx enter") {
        t.click(20, 2);
        Table_Driver::enter();
    }

    if (!stores) {
        QCOMPARE(rec->texts(), QStringList());
        QVERIFY(Expect::Snapshot() == before);
        QCOMPARE(t.cell(12, 7), QString(" AB"));
        return;
    }
    // Enter takes the 475 MHz shown: outside the band, so the warning and the lower limit
    QCOMPARE(rec->texts(), QStringList{Tx_Warning});
    QCOMPARE(Expect::Block(20, 4, 4), Expect::Freq(6500000));
    QCOMPARE(Radio_Data[20][12] & 0xC0, 0x80);
}

void Test_Chann_Safety::dialog_looking_stores_nothing_data()
{
    QTest::addColumn<int>("chann");
    QTest::addColumn<QStringList>("path");   // boxes the focus passes through, by Tab

    QTest::newRow("VHF channel under the UHF band") << 10 << QStringList{"Text_RX_Freq", "Text_TX_Freq"};
    QTest::newRow("shifted channel") << 20 << QStringList{"Text_TX_Freq", "Text_Name"};
    QTest::newRow("empty channel keeping a name") << 30 << QStringList{"Text_RX_Freq"};
    QTest::newRow("name with a leading blank") << 12 << QStringList{"Text_Name", "Text_RX_Freq"};
}

void Test_Chann_Safety::dialog_looking_stores_nothing()
{
    QFETCH(int, chann);
    QFETCH(QStringList, path);
    Make(10, 14550000, 14550000);
    Make(12, 44600000, 44600000);
    Expect::Put_Name_Bytes(12, {11, 12, 13, 0xFF, 0xFF});
    Make(20, 46000000, 46400000);   // inside the band, so showing it keeps its shift
    Expect::Put_Name_Bytes(30, {20, 21, 0xFF, 0xFF, 0xFF});
    t.w->Redraw_All();
    const Expect::Image before = Expect::Snapshot();
    QVERIFY(Open_Dialog_On(chann));

    for (const QString &name : path) {
        auto *box = D<QLineEdit>(qPrintable(name));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QCOMPARE(rec->texts(), QStringList());
    QVERIFY(Expect::Snapshot() == before);
}

void Test_Chann_Safety::dialog_enter_commits()
{
    Make(10, 44600000, 44600000);
    t.w->Redraw_All();
    QVERIFY(Open_Dialog_On(10));

    // Enter stores what a box shows and leaves the focus where it is
    auto *rx = D<QLineEdit>("Text_RX_Freq");
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, "439.5");
    QTest::keyClick(rx, Qt::Key_Return);
    QCOMPARE(Expect::Block(10, 0, 8), Expect::Freq(43950000) + Expect::Freq(650000));
    QCOMPARE(QApplication::focusWidget(), rx);
    QCOMPARE(rx->text(), QString("439.50000"));

    auto *tx = D<QLineEdit>("Text_TX_Freq");
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, "480");
    QTest::keyClick(tx, Qt::Key_Return);
    QCOMPARE(rec->texts(), QStringList{Dialog_Tx_Warning});
    QCOMPARE(Expect::Block(10, 4, 4), Expect::Freq(3950000));
    QCOMPARE(Radio_Data[10][12] & 0xC0, 0x80);
    QCOMPARE(QApplication::focusWidget(), tx);
}

void Test_Chann_Safety::dialog_stepping_keeps_typed_value()
{
    Make(10, 44600000, 44600000);
    t.w->Redraw_All();
    QVERIFY(Open_Dialog_On(10));
    auto *rx = D<QLineEdit>("Text_RX_Freq");
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, "439.5");
    // the scroll bar steps to the next channel without taking the focus from the box
    D<QScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Cur_Chann, Integer(11));
    QCOMPARE(Expect::Block(10, 0, 4), Expect::Freq(43950000));
    QVERIFY(rx->text().isEmpty());   // channel 11 is empty
    QVERIFY(rec->texts().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// A value typed into the grid reaches the image before the write dialog sends it.

void Test_Chann_Safety::write_takes_pending_edits_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("bytes");   // channel 3: bytes 0..7, or its name bytes

    QTest::newRow("receive, editor open") << 1 << "447.5" << false << QStringList{}
                                          << (Expect::Freq(44750000) + Expect::Freq(150000));
    QTest::newRow("transmit, scrolled out of view") << 2 << "449" << true << QStringList{}
                                                    << (Expect::Freq(44600000) + Expect::Freq(300000));
    QTest::newRow("receive out of band, scrolled") << 1 << "480" << true << QStringList{Rx_Warning}
                                                   << (Expect::Freq(40000000) + Expect::Freq(4600000));
    QTest::newRow("name, scrolled out of view") << 7 << "rpt" << true << QStringList{}
                                                << QList<int>{29, 27, 31, 0xFF, 0xFF};
}

void Test_Chann_Safety::write_takes_pending_edits()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, scrolled);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, bytes);
    Make(3, 44600000, 44600000);
    t.w->Redraw_All();

    t.click(3, col);
    Table_Driver::type(typed);
    if (scrolled) {
        t.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        QVERIFY(t.text->isHidden());
    }
    QPointer<QWidget> write = Form_Comm_Write::Open();
    QVERIFY(write);
    QCOMPARE(rec->texts(), warnings);
    QCOMPARE(col == 7 ? Expect::Name_Bytes(3) : Expect::Block(3, 0, 8), bytes);
    Host::Close_Now(write);

    // stored once: leaving the cell afterwards neither stores nor warns again
    QVERIFY(Activate(t.w));
    t.click(3, 0);
    t.click(4, 0);
    QCOMPARE(rec->texts(), warnings);
    QCOMPARE(col == 7 ? Expect::Name_Bytes(3) : Expect::Block(3, 0, 8), bytes);
}

// ---------------------------------------------------------------------------------------------
// The mouse wheel scrolls; it changes a list only once the user has clicked the list.

void Test_Chann_Safety::wheel_scrolls_the_table()
{
    Make(4, 44600000, 44600000);
    t.w->Redraw_All();
    t.click(4, 3);
    QVERIFY(t.choosing_at(4, 3));
    const Expect::Image before = Expect::Snapshot();
    QScrollBar *bar = t.grid->verticalScrollBar();
    const int top = bar->value();

    Send_Wheel(t.combo, -120);
    Send_Wheel(t.combo, -120);
    QVERIFY(Expect::Snapshot() == before);
    QCOMPARE(t.combo->currentText(), QString("OFF"));
    QVERIFY(bar->value() > top);
    QVERIFY(t.choosing_at(4, 3));   // the drop-down rides along with its cell

    // the arrow keys still choose: the drop-down has the keyboard focus
    t.key(Qt::Key_Down);
    QCOMPARE(Expect::Block(4, 8, 2), (QList<int>{0, 0}));
}

void Test_Chann_Safety::wheel_in_the_dialog_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("byte");
    QTest::newRow("decode") << "Combo_Decode" << 8;
    QTest::newRow("encode") << "Combo_Encode" << 10;
    QTest::newRow("power") << "Combo_TXP" << 12;
    QTest::newRow("bandwidth") << "Combo_WN" << 13;
}

void Test_Chann_Safety::wheel_in_the_dialog()
{
    QFETCH(QString, list);
    QFETCH(int, byte);
    Make(6, 44600000, 44600000);
    Radio_Data[6][8] = 0;
    Radio_Data[6][9] = 5;
    Radio_Data[6][10] = 1;
    Radio_Data[6][11] = 3;
    Radio_Data[6][12] = 0x01;
    t.w->Redraw_All();
    QVERIFY(Open_Dialog_On(6));
    auto *c = D<QComboBox>(qPrintable(list));
    D<QLineEdit>("Text_Name")->setFocus();
    const Expect::Image before = Expect::Snapshot();
    const int shown = c->currentIndex();

    Send_Wheel(c, -120);
    Send_Wheel(c, 120);
    Send_Wheel(c, 120);
    QCOMPARE(c->currentIndex(), shown);
    QVERIFY(Expect::Snapshot() == before);

    // clicked, the list is the user's: the wheel steps through it
    QTest::mouseClick(c, Qt::LeftButton);
    QTRY_VERIFY(c->view()->isVisible());
    QTest::keyClick(c->view(), Qt::Key_Escape);
    QTRY_VERIFY(!c->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), c);
    Send_Wheel(c, shown > 0 ? 120 : -120);
    QVERIFY(c->currentIndex() != shown);
    QVERIFY(Radio_Data[6][byte] != before[6][byte] || Radio_Data[6][byte + 1] != before[6][byte + 1]);
}

// ---------------------------------------------------------------------------------------------
// A comma is a decimal point wherever a frequency is typed or pasted.

void Test_Chann_Safety::decimal_comma_data()
{
    QTest::addColumn<QString>("where");   // grid column or dialog box
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");   // the editor, before it is committed
    QTest::addColumn<QList<int>>("bytes"); // channel 8, bytes 0..7

    QTest::newRow("grid receive, typed") << "grid 1" << "446,5" << false << "446.5"
                                         << (Expect::Freq(44650000) + Expect::Freq(50000));
    QTest::newRow("grid receive, pasted") << "grid 1" << "446,00625" << true << "446.00625"
                                          << (Expect::Freq(44600625) + Expect::Freq(625));
    QTest::newRow("grid transmit, typed") << "grid 2" << "441,3" << false << "441.3"
                                          << (Expect::Freq(44600000) + Expect::Freq(470000));
    QTest::newRow("dialog receive, typed") << "Text_RX_Freq" << "446,5" << false << "446.5"
                                           << (Expect::Freq(44650000) + Expect::Freq(50000));
    QTest::newRow("dialog transmit, pasted") << "Text_TX_Freq" << "441,3" << true << "441.3"
                                             << (Expect::Freq(44600000) + Expect::Freq(470000));
}

void Test_Chann_Safety::decimal_comma()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QList<int>, bytes);
    Make(8, 44600000, 44600000);
    t.w->Redraw_All();

    QLineEdit *box = Frequency_Box(8, where);
    QVERIFY(box);
    if (pasted)
        box->insert(text);
    else
        QTest::keyClicks(box, text);
    QCOMPARE(box->text(), shown);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Expect::Block(8, 0, 8), bytes);
}

// ---------------------------------------------------------------------------------------------
// The band gate judges the value that will be stored, not the text.

void Test_Chann_Safety::band_top_judged_as_stored_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<int>>("bytes");   // channel 8, bytes 0..7

    // 469.999999999 is stored as 470.00000, the excluded top of 400..470
    QTest::newRow("grid receive") << "grid 1" << "469.999999999" << Rx_Warning
                                  << (Expect::Freq(40000000) + Expect::Freq(4600000));
    QTest::newRow("grid transmit") << "grid 2" << "469.999999999" << Tx_Warning
                                   << (Expect::Freq(44600000) + Expect::Freq(4600000));
    QTest::newRow("dialog receive") << "Text_RX_Freq" << "469.999999999" << Rx_Warning
                                    << (Expect::Freq(40000000) + Expect::Freq(4600000));
    QTest::newRow("dialog transmit") << "Text_TX_Freq" << "469.999999999" << Dialog_Tx_Warning
                                     << (Expect::Freq(44600000) + Expect::Freq(4600000));
    // below the step it is cut to the step, which is inside
    QTest::newRow("grid just inside") << "grid 1" << "469.99999" << QString()
                                      << (Expect::Freq(46999999) + Expect::Freq(2399999));
}

void Test_Chann_Safety::band_top_judged_as_stored()
{
    QFETCH(QString, where);
    QFETCH(QString, pasted);
    QFETCH(QString, warning);
    QFETCH(QList<int>, bytes);
    Make(8, 44600000, 44600000);
    t.w->Redraw_All();

    QLineEdit *box = Frequency_Box(8, where);
    QVERIFY(box);
    box->insert(pasted);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(rec->texts(), warning.isEmpty() ? QStringList{} : QStringList{warning});
    QCOMPARE(Expect::Block(8, 0, 8), bytes);
}

// ---------------------------------------------------------------------------------------------
// Window lives.

void Test_Chann_Safety::dialog_survives_table_reload()
{
    Host::Close_Open<frm_chann>();
    MDImain main;
    main.MDIForm_Load();
    QVERIFY(Activate(&main));
    QTest::mouseClick(Host::Find<frm_chann>()->findChild<QPushButton *>("Command_Edit"), Qt::LeftButton);
    QPointer<Form_Chann_Edit> dialog = Host::Find<Form_Chann_Edit>();
    QVERIFY(dialog);

    // reopening the table from its command leaves the dialog open
    QPointer<frm_chann> table = Host::Find<frm_chann>();
    main.Menu_Item("Channel_edit")->trigger();
    QVERIFY(!table);
    QVERIFY(Host::Find<frm_chann>());
    QVERIFY(dialog);
    QVERIFY(Host::Find<Form_Chann_Edit>() == dialog.data());

    // so does a language switch, which reloads the table: the dialog keeps its texts until reopened
    main.Language_chn_Click();
    QVERIFY(dialog);
    QCOMPARE(Host::Find<frm_chann>()->findChild<QPushButton *>("Command_Close")->text(), QString("关闭"));
    QCOMPARE(dialog->windowTitle(), QString("Channel Edit"));
    QCOMPARE(Shown_Text(dialog->findChild<QLabel *>("Label_CHN")->text()), QString("Channel"));

    // the table's Close button still takes the dialog along
    QTest::mouseClick(Host::Find<frm_chann>()->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    QVERIFY(!dialog);
}

void Test_Chann_Safety::guarded_window_pointers()
{
    QVERIFY(Open_Dialog_On(3));
    // what the host hands out goes null with its window, whoever closes it
    auto dialog = Host::Find<Form_Chann_Edit>();
    auto table = Host::Find<frm_chann>();
    QTest::mouseClick(table->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    QApplication::processEvents();
    QVERIFY(!dialog);

    // closing everything at once is safe whichever window takes another along
    QVERIFY(t.open());
    QVERIFY(Open_Dialog_On(3));
    Host::Close_All();
    QVERIFY(!Host::Find<frm_chann>());
    QVERIFY(!Host::Find<Form_Chann_Edit>());
    t.w = nullptr;
}

QTEST_MAIN(Test_Chann_Safety)
#include "test_chann_safety.moc"

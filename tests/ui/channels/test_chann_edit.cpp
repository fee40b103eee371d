// SPDX-License-Identifier: GPL-3.0-or-later
// The channel edit dialog driven through its controls: showing, creating and clearing a channel,
// stepping through channels, the frequency boxes and offset, lists, switches and the name.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/models.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "shown_text.h"
#include "table_driver.h"
#include "ui/host.h"

#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// Drives the channel edit dialog through its controls and checks both what it shows and what it
// writes into Radio_Data. Open_On selects a row in the table, presses the table's Edit button and
// keeps the dialog in d, which C then searches for controls by object name, so Open_On must come
// before C is used. Make writes a channel record straight into the image, so the dialog's display
// can be tested without typing. Edits are committed by leaving a box with Leave (Tab), and each
// result is compared with bytes built by Expect and with the prompts captured by a
// Prompt_Recorder. cleanup clears d, closes the table and the dialog, and switches the program
// back to English.
class Test_Chann_Edit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_on_table_row();
    void show_channel_data();
    void show_channel();
    void create_channel();
    void erase_receive_clears();
    void viewing_empty_channel_keeps_name();
    void frequencies_data();
    void frequencies();
    void wrap_around();
    void channel_number_box();
    void lists_and_switches();
    void name_box();
    void name_codes_without_character();
    void activation_shows_current();
    void chinese_texts();

private:
    Form_Chann_Edit *Open_On(int n);
    void Make(int n, long long rx, long long tx, QList<int> rest);   // rest: bytes 8..13
    // Returns null when d has no child of that type and name, so d must already have been set by
    // Open_On.
    template<class T> T *C(const char *name) { return d->findChild<T *>(name); }
    // Tab moves the focus away, which is the point at which the tests expect the dialog to commit
    // a box.
    void Leave(QWidget *box) { QTest::keyClick(box, Qt::Key_Tab); }

    Table_Driver t;
    Form_Chann_Edit *d = nullptr;
    Prompt_Recorder *rec = nullptr;
};

void Test_Chann_Edit::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    QVERIFY(t.open());
}

void Test_Chann_Edit::cleanup()
{
    // Cleared first, so a later test cannot use a pointer to a dialog that Close_Table_Windows is
    // about to close.
    d = nullptr;
    Close_Table_Windows();
    delete rec;
}

// Writes a record without using the UI: the receive frequency in bytes 0–3, the difference between
// the frequencies in bytes 4–7 and rest in bytes 8–13. The direction bits in byte 12 are then set
// to 0x40 when transmit is higher, 0x80 when it is lower and 0 when equal, keeping the low six
// bits of rest[4]. Make(30, 43850000, 43130000, …) therefore stores an offset of 720000 with
// direction 0x80.
void Test_Chann_Edit::Make(int n, long long rx, long long tx, QList<int> rest)
{
    const QList<int> r = Expect::Freq(rx);
    const QList<int> o = Expect::Freq(tx > rx ? tx - rx : rx - tx);
    for (int i = 0; i < 4; ++i) {
        Radio_Data[n][i] = Integer(r[i]);
        Radio_Data[n][4 + i] = Integer(o[i]);
    }
    for (int i = 0; i < 6; ++i)
        Radio_Data[n][8 + i] = Integer(rest.value(i));
    Radio_Data[n][12] = Integer((Radio_Data[n][12] & 0x3F) | (tx > rx ? 0x40 : tx < rx ? 0x80 : 0));
    // Bytes 14–15 are set to 0xFF, as they are in a new channel.
    Radio_Data[n][14] = Radio_Data[n][15] = 0xFF;
}

// Clicking column 0 selects row n first, so the dialog opens on that channel. Returns null if no
// dialog appears, or if it appears but never becomes active.
Form_Chann_Edit *Test_Chann_Edit::Open_On(int n)
{
    t.click(n, 0);
    QTest::mouseClick(t.w->findChild<QPushButton *>("Command_Edit"), Qt::LeftButton);
    d = Host::Find<Form_Chann_Edit>();
    if (d) {
        if (!Activate(d))
            return nullptr;
    }
    return d;
}

void Test_Chann_Edit::opens_on_table_row()
{
    QVERIFY(Open_On(17));
    QCOMPARE(Cur_Chann, Integer(17));
    QCOMPARE(C<QLineEdit>("Text_CHN")->text(), QString("17"));
    QCOMPARE(C<QScrollBar>("VScroll1")->value(), 17);
    QCOMPARE(C<QScrollBar>("VScroll1")->minimum(), 0);
    // The bar runs from 0 to 129, one step past each end of channels 1–128; wrap_around checks
    // that stepping below 1 leads to 128.
    QCOMPARE(C<QScrollBar>("VScroll1")->maximum(), 129);
    // The title has two blanks before the channel number.
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  17 ]"));

    QCOMPARE(d->windowTitle(), QString("Channel Edit"));
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {{"Label_CHN", "Channel"},          {"Label_RX_freq", "Receive Frequency "},
                 {"Label_TX_freq", "Transmit Frequency"}, {"Label_Decode", "QT/DQT Decode"},
                 {"Label_Encode", "QT/DQT Encode"},  {"Label_TXP", "TX Power"},
                 {"Label_WN", "Wide/Narror"},        {"Label_Name", "Channel Name"}};
    for (const auto &x : texts)
        QCOMPARE(Shown_Text(C<QLabel>(x.name)->text()), QString(x.text));
    QCOMPARE(Shown_Text(C<QCheckBox>("Check_VOX")->text()), QString("VOX"));
    QCOMPARE(Shown_Text(C<QCheckBox>("Check_Bcl")->text()), QString("BCL"));
    QCOMPARE(Shown_Text(C<QCheckBox>("Check_Scan")->text()), QString("Scan Add"));
    QCOMPARE(Shown_Text(C<QCheckBox>("Check_TxStop")->text()), QString("TX Stop"));
    QCOMPARE(Shown_Text(C<QPushButton>("Command_Close")->text()), QString("Close"));
    QCOMPARE(Shown_Text(C<QPushButton>("Command_Help")->text()), QString("Help"));

    const QSize main = Host::Main_Size();
    // The dialog's minimum size is set relative to the main window: at least two thirds of its
    // width and four fifths of its height.
    QVERIFY(d->width() >= int(main.width() / 1.5));
    QVERIFY(d->height() >= int(main.height() / 1.25));

    // an empty channel: only the receive box can be used
    QVERIFY(C<QLineEdit>("Text_RX_Freq")->isEnabled());
    for (const char *name : {"Text_TX_Freq", "Combo_Decode", "Combo_Encode", "Combo_TXP", "Combo_WN", "Text_Name",
                             "Check_VOX", "Check_Bcl", "Check_Scan", "Check_TxStop"})
        QVERIFY2(!C<QWidget>(name)->isEnabled(), name);
    // An empty channel leaves the lists without entries, not merely disabled.
    QCOMPARE(C<QComboBox>("Combo_Decode")->count(), 0);

    // Help does nothing, Close closes
    const Expect::Image before = Expect::Snapshot();
    QTest::mouseClick(C<QPushButton>("Command_Help"), Qt::LeftButton);
    // Pressing Help must leave the image unchanged.
    QVERIFY(Expect::Snapshot() == before);
    QTest::mouseClick(C<QPushButton>("Command_Close"), Qt::LeftButton);
    // Lets the close finish before the test checks that no dialog is left.
    QApplication::processEvents();
    QVERIFY(!Host::Find<Form_Chann_Edit>());
    QVERIFY(Expect::Snapshot() == before);
}

void Test_Chann_Edit::show_channel_data()
{
    QTest::addColumn<QList<int>>("bytes");   // 0..13
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("decode");
    QTest::addColumn<int>("encode");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("wide");
    QTest::addColumn<QList<bool>>("checks");   // VOX, BCL, Scan, TX Stop

    QTest::newRow("down shift, all switches")
        << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0x72, 0, 0, 5, 2, 3, 0x81, 0xF0} << "438.50000" << "431.30000" << 6
        << 161 << 1 << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("no switches, scan off") << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0, 0, 0xFF, 0xFF, 1, 0, 0x06, 0x0F}
                                           << "438.50000" << "438.50000" << 0 << 51 << 2 << 0
                                           << QList<bool>{false, false, false, false};
    QTest::newRow("dcs index past the end") << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0, 0, 1, 200, 0, 0xFF, 0x02, 0x20}
                                            << "438.50000" << "438.50000" << 157 << 50 << 2 << 1
                                            << QList<bool>{false, false, true, false};
    QTest::newRow("unknown tone kind, power 3")
        << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0, 0, 7, 3, 0xFF, 3, 0x03, 0x20} << "438.50000" << "438.50000" << -1
        << 0 << -1 << 1 << QList<bool>{false, false, true, false};
    QTest::newRow("both shift bits") << QList<int>{0, 0, 0x85, 0x43, 0, 0, 0x50, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xC2, 0x20}
                                     << "438.50000" << "438.50000" << 0 << 0 << 2 << 1
                                     << QList<bool>{false, false, true, false};
    QTest::newRow("shift out of band shown as stored")
        << QList<int>{0, 0, 0x85, 0x46, 0, 0, 0, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x42, 0x20} << "468.50000"
        << "478.50000" << 0 << 0 << 2 << 1 << QList<bool>{false, false, true, false};
}

void Test_Chann_Edit::show_channel()
{
    QFETCH(QList<int>, bytes);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(int, decode);
    QFETCH(int, encode);
    QFETCH(int, power);
    QFETCH(int, wide);
    QFETCH(QList<bool>, checks);
    for (int i = 0; i < 14; ++i)
        Radio_Data[21][i] = Integer(bytes[i]);
    Expect::Put_Name_Bytes(21, {22, 24, 12, 0xFF, 0xFF});
    QVERIFY(Open_On(21));

    QCOMPARE(C<QLineEdit>("Text_RX_Freq")->text(), rx);
    QCOMPARE(C<QLineEdit>("Text_TX_Freq")->text(), tx);
    // 265 = 1 OFF entry + 50 CTCSS + 107 DCS + 107 inverted DCS.
    QCOMPARE(C<QComboBox>("Combo_Decode")->count(), 265);
    QCOMPARE(C<QComboBox>("Combo_Decode")->itemText(0), QString("OFF"));
    QCOMPARE(C<QComboBox>("Combo_Decode")->itemText(1), QString("67.0"));
    QCOMPARE(C<QComboBox>("Combo_Decode")->currentIndex(), decode);
    QCOMPARE(C<QComboBox>("Combo_Encode")->currentIndex(), encode);
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentIndex(), power);
    QCOMPARE(C<QComboBox>("Combo_WN")->currentIndex(), wide);
    QCOMPARE(C<QCheckBox>("Check_VOX")->isChecked(), checks[0]);
    QCOMPARE(C<QCheckBox>("Check_Bcl")->isChecked(), checks[1]);
    QCOMPARE(C<QCheckBox>("Check_Scan")->isChecked(), checks[2]);
    QCOMPARE(C<QCheckBox>("Check_TxStop")->isChecked(), checks[3]);
    QCOMPARE(C<QLineEdit>("Text_Name")->text(), QString("KMA"));
    for (const char *name : {"Text_TX_Freq", "Combo_Decode", "Combo_Encode", "Combo_TXP", "Combo_WN", "Text_Name",
                             "Check_VOX", "Check_Bcl", "Check_Scan", "Check_TxStop"})
        QVERIFY2(C<QWidget>(name)->isEnabled(), name);

    // showing changes nothing, a shift that takes the transmit frequency out of the band included
    for (int i = 0; i < 14; ++i)
        QCOMPARE(int(Radio_Data[21][i]), bytes[i]);
    QCOMPARE(Expect::Name_Bytes(21), (QList<int>{22, 24, 12, 0xFF, 0xFF}));
}

void Test_Chann_Edit::create_channel()
{
    // The VHF band, so that 145.5 is within range.
    Put_Range(136, 174);
    Recompute_Band();
    Expect::Put_Name_Bytes(5, {1, 2, 3, 4, 5});   // a name kept from a deleted channel
    QVERIFY(Open_On(5));
    const Expect::Image before = Expect::Snapshot();
    auto *rx = C<QLineEdit>("Text_RX_Freq");
    rx->setFocus();
    QTest::keyClicks(rx, "145.5");
    // The transmit box is enabled as soon as the receive box has text, before that box is left.
    QVERIFY(C<QLineEdit>("Text_TX_Freq")->isEnabled());
    Leave(rx);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Expect::Block(5, 0, 16),
             (QList<int>{0x00, 0x00, 0x55, 0x14, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 0xFF, 0xFF}));
    // Creating a channel here clears any name left from an earlier one.
    QCOMPARE(Expect::Name_Bytes(5), QList<int>(5, 0xFF));
    Expect::Image after = Expect::Snapshot();
    after[5] = before[5];
    // Blocks 160–199 are left out of the comparison; name 5 lies in block 161, bytes 4–8, and is
    // checked separately above.
    for (int b = 160; b < 200; ++b)
        after[b] = before[b];
    QVERIFY(after == before);

    QCOMPARE(C<QLineEdit>("Text_TX_Freq")->text(), QString("145.50000"));
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("High"));
    QCOMPARE(C<QComboBox>("Combo_WN")->currentText(), QString("Narrow"));
    QCOMPARE(C<QComboBox>("Combo_Decode")->currentText(), QString("OFF"));
    QVERIFY(!C<QCheckBox>("Check_Scan")->isChecked());
    for (const char *name : {"Text_TX_Freq", "Combo_Decode", "Combo_TXP", "Text_Name", "Check_VOX"})
        QVERIFY2(C<QWidget>(name)->isEnabled(), name);

    // the table shows the new channel when it comes to the front
    QVERIFY(Activate(t.w));
    QCOMPARE(t.cell(5, 1), QString("145.50000"));
    QCOMPARE(t.cell(5, 6), QString("Narrow"));
}

void Test_Chann_Edit::erase_receive_clears()
{
    Make(6, 44650000, 44650000, {0, 3, 0xFF, 0xFF, 0x02, 0x20});
    Expect::Put_Name_Bytes(6, {12, 13, 0xFF, 0xFF, 0xFF});
    Expect::Put_Name_Bytes(7, {14, 15, 0xFF, 0xFF, 0xFF});
    QVERIFY(Open_On(6));
    auto *rx = C<QLineEdit>("Text_RX_Freq");
    rx->setFocus();
    rx->selectAll();
    // Delete on the selected text empties the box, and leaving it commits the empty value.
    QTest::keyClick(rx, Qt::Key_Delete);
    Leave(rx);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Expect::Block(6, 0, 16), QList<int>(16, 0xFF));
    // Unlike blanking the receive cell in the table, clearing it in the dialog also sets the
    // channel's name bytes to 0xFF; the name of the next channel must stay as it was.
    QCOMPARE(Expect::Name_Bytes(6), QList<int>(5, 0xFF));
    QCOMPARE(Expect::Name_Bytes(7), (QList<int>{14, 15, 0xFF, 0xFF, 0xFF}));
    QVERIFY(rx->isEnabled());
    for (const char *name : {"Text_TX_Freq", "Combo_Decode", "Combo_Encode", "Combo_TXP", "Combo_WN", "Text_Name",
                             "Check_VOX", "Check_Bcl", "Check_Scan", "Check_TxStop"})
        QVERIFY2(!C<QWidget>(name)->isEnabled(), name);
    QVERIFY(C<QLineEdit>("Text_Name")->text().isEmpty());
    // The lists of an emptied channel lose their entries, not just their enabled state.
    QCOMPARE(C<QComboBox>("Combo_TXP")->count(), 0);
}

void Test_Chann_Edit::viewing_empty_channel_keeps_name()
{
    Make(1, 44650000, 44650000, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20});
    Expect::Put_Name_Bytes(1, {12, 0xFF, 0xFF, 0xFF, 0xFF});
    Expect::Put_Name_Bytes(2, {20, 20, 0xFF, 0xFF, 0xFF});   // channel 2 is empty but keeps a name
    for (int i = 1; i < 16; ++i)
        Radio_Data[2][i] = 0x11;   // and the rest of its record, empty by its first byte alone
    QVERIFY(Open_On(1));
    QCOMPARE(C<QLineEdit>("Text_Name")->text(), QString("A"));
    // One step forward moves from channel 1 to channel 2.
    C<QScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Cur_Chann, Integer(2));
    // Channel 2's first byte marks it as empty, so its stored name is neither shown nor changed.
    QVERIFY(C<QLineEdit>("Text_Name")->text().isEmpty());
    QCOMPARE(Expect::Name_Bytes(2), (QList<int>{20, 20, 0xFF, 0xFF, 0xFF}));
    QCOMPARE(Expect::Name_Bytes(1), (QList<int>{12, 0xFF, 0xFF, 0xFF, 0xFF}));
    QList<int> record(16, 0x11);
    record[0] = 0xFF;
    // Viewing channel 2 writes nothing to it: its first byte stays 0xFF, and the rest of the
    // record keeps 0x11.
    QCOMPARE(Expect::Block(2, 0, 16), record);
    QVERIFY(!C<QLineEdit>("Text_Name")->isEnabled());
}

void Test_Chann_Edit::frequencies_data()
{
    QTest::addColumn<QString>("box");      // the box typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<long long>("rx");     // expected, 10 Hz steps
    QTest::addColumn<int>("direction");
    QTest::addColumn<long long>("offset");
    QTest::addColumn<QString>("tx_shown");

    // the channel starts at 438.5 receive with transmit 431.3
    QTest::newRow("transmit below") << "Text_TX_Freq" << "431.3" << "" << 43850000LL << 2 << 720000LL << "431.30000";
    // 440.00625 − 438.5 = 1.50625 MHz, or 150625 steps, upward.
    QTest::newRow("transmit above") << "Text_TX_Freq" << "440.00625" << "" << 43850000LL << 1 << 150625LL
                                    << "440.00625";
    QTest::newRow("transmit equal") << "Text_TX_Freq" << "438.5" << "" << 43850000LL << 0 << 0LL << "438.50000";
    // A blank transmit box makes the channel simplex.
    QTest::newRow("transmit blank") << "Text_TX_Freq" << "" << "" << 43850000LL << 0 << 0LL << "438.50000";
    QTest::newRow("transmit above band") << "Text_TX_Freq" << "471" << "Over the range of Transmit frequency ."
                                         << 43850000LL << 2 << 3850000LL << "400.00000";
    QTest::newRow("transmit leading zero") << "Text_TX_Freq" << "0431" << "Over the range of Transmit frequency ."
                                           << 43850000LL << 2 << 3850000LL << "400.00000";
    QTest::newRow("receive keeps transmit") << "Text_RX_Freq" << "430" << "" << 43000000LL << 1 << 130000LL
                                            << "431.30000";
    QTest::newRow("receive onto transmit") << "Text_RX_Freq" << "431.3" << "" << 43130000LL << 0 << 0LL
                                           << "431.30000";
    QTest::newRow("receive below band") << "Text_RX_Freq" << "399" << "Over the range of receive frequency ."
                                        << 40000000LL << 1 << 3130000LL << "431.30000";
    QTest::newRow("receive pasted dots") << "Text_RX_Freq" << "1.2.3" << "Over the range of receive frequency ."
                                         << 40000000LL << 1 << 3130000LL << "431.30000";
}

void Test_Chann_Edit::frequencies()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(long long, rx);
    QFETCH(int, direction);
    QFETCH(long long, offset);
    QFETCH(QString, tx_shown);
    // The low bits of byte 12 (0x3E) and byte 13 (0x2A) are values a new channel would not have,
    // so the checks below notice any write to them.
    Make(30, 43850000, 43130000, {0, 1, 0xFF, 0xFF, 0x3E, 0x2A});
    QVERIFY(Open_On(30));
    auto *e = C<QLineEdit>(qPrintable(box));
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, typed);
    Leave(e);
    QCOMPARE(rec->texts(), warning.isEmpty() ? QStringList{} : QStringList{warning});
    QCOMPARE(Expect::Block(30, 0, 4), Expect::Freq(rx));
    QCOMPARE((Radio_Data[30][12] & 0xC0) >> 6, direction);
    QCOMPARE(Radio_Data[30][12] & 0x3F, 0x3E);
    QCOMPARE(Expect::Block(30, 4, 4), Expect::Freq(offset));
    // Byte 12 is compared with itself here, because its direction bits and low bits are checked
    // above; every other byte from 8 to 15 must be unchanged.
    QCOMPARE(Expect::Block(30, 8, 8), (QList<int>{0, 1, 0xFF, 0xFF, Radio_Data[30][12], 0x2A, 0xFF, 0xFF}));
    QCOMPARE(C<QLineEdit>("Text_TX_Freq")->text(), tx_shown);
}

void Test_Chann_Edit::wrap_around()
{
    QVERIFY(Open_On(1));
    auto *bar = C<QScrollBar>("VScroll1");
    // Stepping back from channel 1 wraps to 128, and stepping forward from 128 wraps to 1; the
    // bar, the number box and the table title follow each step.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(Cur_Chann, Integer(128));
    QCOMPARE(bar->value(), 128);
    QCOMPARE(C<QLineEdit>("Text_CHN")->text(), QString("128"));
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  128 ]"));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Cur_Chann, Integer(1));
    QCOMPARE(C<QLineEdit>("Text_CHN")->text(), QString("1"));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Cur_Chann, Integer(2));
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  2 ]"));
}

void Test_Chann_Edit::channel_number_box()
{
    // Power 1 is shown as Mid.
    Make(77, 44600000, 44600000, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x20});
    QVERIFY(Open_On(3));
    auto *box = C<QLineEdit>("Text_CHN");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);   // keys that type nothing are not filtered
    QVERIFY(box->text().isEmpty());
    QCOMPARE(Cur_Chann, Integer(3));

    // Characters other than digits are dropped, and each accepted digit moves to that channel at
    // once: "7" and then "77".
    QTest::keyClicks(box, "7a.7");
    QCOMPARE(box->text(), QString("77"));
    QCOMPARE(Cur_Chann, Integer(77));
    QCOMPARE(C<QLineEdit>("Text_RX_Freq")->text(), QString("446.00000"));
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("Mid"));
    QCOMPARE(C<QScrollBar>("VScroll1")->value(), 77);
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  77 ]"));

    QTest::keyClick(box, Qt::Key_Backspace);   // refused
    QCOMPARE(box->text(), QString("77"));
    box->setText("12");
    QTest::keyClick(box, Qt::Key_9);   // 129 would be past the last channel
    QCOMPARE(box->text(), QString("12"));
    // "128" is accepted, since it is the last channel.
    QTest::keyClick(box, Qt::Key_8);
    QCOMPARE(Cur_Chann, Integer(128));
    // a digit typed over the selection counts what it leaves
    box->selectAll();
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), QString("5"));
    QCOMPARE(Cur_Chann, Integer(5));
    // Sets the number box back to 128.
    box->setText("128");

    // no channel 0: the box holds it only until it is left
    box->setText("0");
    // "0" names no channel, so the current channel stays 128, and leaving the box puts its number
    // back.
    QCOMPARE(Cur_Chann, Integer(128));
    Leave(box);
    QCOMPARE(box->text(), QString("128"));
    QCOMPARE(Cur_Chann, Integer(128));
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Edit::lists_and_switches()
{
    Make(40, 44600000, 44600000, {0, 4, 1, 9, 0x02, 0x20});
    QVERIFY(Open_On(40));
    // Opens the popup, presses Home, presses Down pos times and confirms with Return, which
    // selects an entry by its position as a user would.
    const auto pick = [](QComboBox *c, int pos) {
        c->setFocus();
        c->showPopup();
        QTest::keyClick(c->view(), Qt::Key_Home);
        for (int i = 0; i < pos; ++i)
            QTest::keyClick(c->view(), Qt::Key_Down);
        QTest::keyClick(c->view(), Qt::Key_Return);
    };
    // Setting decode to OFF writes 0xFF to both of its bytes and leaves the encode bytes alone.
    pick(C<QComboBox>("Combo_Decode"), 0);
    QCOMPARE(Expect::Block(40, 8, 4), (QList<int>{0xFF, 0xFF, 1, 9}));
    // Item 158 is the first inverted DCS code: type 2, index 0.
    pick(C<QComboBox>("Combo_Encode"), 158);
    QCOMPARE(Expect::Block(40, 8, 4), (QList<int>{0xFF, 0xFF, 2, 0}));
    pick(C<QComboBox>("Combo_Decode"), 50);
    QCOMPARE(Expect::Block(40, 8, 2), (QList<int>{0, 49}));
    pick(C<QComboBox>("Combo_Decode"), 51);
    QCOMPARE(Expect::Block(40, 8, 2), (QList<int>{1, 0}));

    Radio_Data[40][12] = 0xFA;   // unrelated bits set
    Radio_Data[40][13] = 0x0F;
    // Position 1 is Mid, which changes the two low bits of 0xFA from 10 to 01 and gives 0xF9; the
    // other bits stay.
    pick(C<QComboBox>("Combo_TXP"), 1);
    QCOMPARE(Radio_Data[40][12], Integer(0xF9));
    // Wide sets bit 5 (0x0F → 0x2F), and Narrow clears it again.
    pick(C<QComboBox>("Combo_WN"), 1);
    QCOMPARE(Radio_Data[40][13], Integer(0x2F));
    pick(C<QComboBox>("Combo_WN"), 0);
    QCOMPARE(Radio_Data[40][13], Integer(0x0F));

    // typing never picks an entry
    QTest::keyClicks(C<QComboBox>("Combo_TXP"), "High");
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("Mid"));
    QCOMPARE(Radio_Data[40][12], Integer(0xF9));

    const struct
    {
        const char *name;
        int byte;
        int mask;
        bool set_when_ticked;
    } switches[] = {{"Check_VOX", 13, 0x40, true},
                    {"Check_Bcl", 13, 0x80, true},
                    {"Check_Scan", 12, 0x04, false},
                    {"Check_TxStop", 13, 0x10, true}};
    for (const auto &s : switches) {
        auto *box = C<QCheckBox>(s.name);
        // The other bits are captured once and checked after each of the two clicks, so ticking
        // and unticking both leave them alone.
        const int other = Radio_Data[40][s.byte] & ~s.mask;
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(box, Qt::LeftButton);
            const bool bit = Radio_Data[40][s.byte] & s.mask;
            QCOMPARE(bit, box->isChecked() == s.set_when_ticked);
            QCOMPARE(Radio_Data[40][s.byte] & ~s.mask, other);
        }
    }
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Edit::name_box()
{
    Make(50, 44600000, 44600000, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20});
    QVERIFY(Open_On(50));
    auto *name = C<QLineEdit>("Text_Name");
    name->setFocus();
    QTest::keyClicks(name, "ab1");
    QCOMPARE(Expect::Name_Bytes(50), (QList<int>{12, 13, 1, 0xFF, 0xFF}));   // written on every change
    QTest::keyClicks(name, "cdef");
    // The box holds at most five characters, so "ef" is refused.
    QCOMPARE(name->text(), QString("ab1cd"));
    QTest::keyClick(name, Qt::Key_Backspace);   // refused too while the box is full
    QCOMPARE(name->text(), QString("ab1cd"));
    QCOMPARE(Expect::Name_Bytes(50), (QList<int>{12, 13, 1, 14, 15}));
    Leave(name);
    // Leaving the box shows the name in upper case.
    QCOMPARE(name->text(), QString("AB1CD"));
    // typed over a selection, a key replaces it
    name->setFocus();
    name->setSelection(3, 2);
    QTest::keyClicks(name, "xyz");
    // The selected "CD" is replaced by "xy", and the "z" that follows is refused because the box
    // is full again. The text stays lower case until the box is left.
    QCOMPARE(name->text(), QString("AB1xy"));

    // a pasted long name stores its first five characters
    name->setFocus();
    name->selectAll();
    name->insert("longname");
    // Codes for L, O, N, G and N: with A = 12, L = 23, O = 26, N = 25 and G = 18.
    QCOMPARE(Expect::Name_Bytes(50), (QList<int>{23, 26, 25, 18, 25}));
    Leave(name);
    QCOMPARE(name->text(), QString("LONGN"));
    QVERIFY(Activate(t.w));
    // The table shows the dialog's name once it comes to the front.
    QCOMPARE(t.cell(50, 7), QString("LONGN"));
}

void Test_Chann_Edit::name_codes_without_character()
{
    Make(3, 44600000, 44600000, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20});
    Expect::Put_Name_Bytes(3, {12, 13, 50, 14, 15});
    QVERIFY(Open_On(3));
    // Code 50 has no character and is left out of what is shown, so five codes appear as four
    // letters.
    QCOMPARE(C<QLineEdit>("Text_Name")->text(), QString("ABCD"));
    // showing the name stores nothing; once the user edits it, it is stored as shown
    QCOMPARE(Expect::Name_Bytes(3), (QList<int>{12, 13, 50, 14, 15}));
    auto *name = C<QLineEdit>("Text_Name");
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, "D");
    // After an edit the name is stored as shown, so code 50 is gone and the name is padded with
    // 0xFF.
    QCOMPARE(Expect::Name_Bytes(3), (QList<int>{12, 13, 14, 15, 0xFF}));
}

void Test_Chann_Edit::activation_shows_current()
{
    Make(8, 44600000, 44600000, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20});
    // Power 0 is Low.
    Make(9, 44700000, 44700000, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x20});
    QVERIFY(Open_On(8));
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("High"));

    // an edit in the table and a click on another row appear when the dialog comes back
    QVERIFY(Activate(t.w));
    t.click(9, 1);
    Table_Driver::type("448");
    Table_Driver::enter();
    // When the dialog comes back to the front, it takes the table's current row and shows that
    // channel's new data.
    QVERIFY(Activate(d));
    QCOMPARE(C<QLineEdit>("Text_CHN")->text(), QString("9"));
    QCOMPARE(C<QScrollBar>("VScroll1")->value(), 9);
    QCOMPARE(C<QLineEdit>("Text_RX_Freq")->text(), QString("448.00000"));
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("Low"));
}

void Test_Chann_Edit::chinese_texts()
{
    // The table is closed first, so that it is built again in the new language when t.open() runs.
    Host::Close_Open<frm_chann>();
    // This test sets -1 and expects Chinese texts. cleanup sets the flag back to 0 and installs
    // English again.
    Lang_Flag = -1;
    Install_Language();
    QVERIFY(t.open());
    Make(4, 44600000, 44600000, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x20});
    QVERIFY(Open_On(4));
    QCOMPARE(d->windowTitle(), QString("信道编辑"));
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {{"Label_CHN", "信道"},          {"Label_RX_freq", "接收频率"}, {"Label_TX_freq", "发射频率"},
                 {"Label_Decode", "QT/DQT 解码"}, {"Label_Encode", "QT/DQT 编码"}, {"Label_TXP", "发射功率"},
                 {"Label_WN", "宽带/窄带"},      {"Label_Name", "信道名称"}};
    for (const auto &x : texts)
        QCOMPARE(C<QLabel>(x.name)->text(), QString::fromUtf8(x.text));
    QCOMPARE(C<QCheckBox>("Check_VOX")->text(), QString("声控发射"));
    QCOMPARE(C<QCheckBox>("Check_Bcl")->text(), QString("繁忙锁定"));
    QCOMPARE(C<QCheckBox>("Check_Scan")->text(), QString("扫描添加"));
    QCOMPARE(C<QCheckBox>("Check_TxStop")->text(), QString("禁止发射"));
    QCOMPARE(C<QPushButton>("Command_Close")->text(), QString("关闭"));
    QCOMPARE(C<QPushButton>("Command_Help")->text(), QString("帮助"));
    QCOMPARE(C<QComboBox>("Combo_Decode")->itemText(0), QString("关"));
    QCOMPARE(C<QComboBox>("Combo_Decode")->itemText(1), QString("67.0"));
    QCOMPARE(C<QComboBox>("Combo_TXP")->itemText(0), QString("低"));
    QCOMPARE(C<QComboBox>("Combo_TXP")->currentText(), QString("高"));
    QCOMPARE(C<QComboBox>("Combo_WN")->itemText(0), QString("窄带"));
    QCOMPARE(C<QComboBox>("Combo_WN")->itemText(1), QString("宽带"));

    auto *rx = C<QLineEdit>("Text_RX_Freq");
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, "480");
    Leave(rx);
    auto *tx = C<QLineEdit>("Text_TX_Freq");
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, "480");
    Leave(tx);
    // 480 is outside the band for both boxes, so two prompts are recorded, in this order, each
    // with its own title.
    QCOMPARE(rec->texts(), (QStringList{"接收频率超出范围 ！", "发射频率超出范围 ！"}));
    QCOMPARE(rec->titles(), (QStringList{"操作提示", "操作提示"}));

    C<QScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Stepping to channel 5 updates the table's title in Chinese as well.
    QCOMPARE(t.w->windowTitle(), QString("信道参数编辑 [ 信道 -  5 ]"));
}

QTEST_MAIN(Test_Chann_Edit)
#include "test_chann_edit.moc"

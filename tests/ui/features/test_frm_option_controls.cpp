// SPDX-License-Identifier: GPL-3.0-or-later
// The optional features window driven through its widgets: what each control writes, the key rules
// and the checks on leaving a box.
#include "option_fixture.h"

// Each slot relies on the fixture's init and cleanup around every row: a fresh image and recorder
// before it, and the window closed and awaited after it.
class Test_Option_Controls : public Option_Fixture
{
    Q_OBJECT

private slots:
    void list_writes_data();
    void list_writes();
    void check_box_writes_data();
    void check_box_writes();
    void typing_into_lists_data();
    void typing_into_lists();
    void lists_without_key_handler();
    void work_mode();
    void only_channel_mode();
    void only_channel_mode_on_fill();
    void receive_frequency_data();
    void receive_frequency();
    void receive_frequency_keys();
    void duplex();
    void receive_frequency_resets_direction();
    void tone_lists();
    void offset_while_typing();
    void offset_on_leaving();
    void offset_checks_transmit_frequency();
    void working_range_data();
    void working_range();
    void working_range_recheck();
    void power_on_mode();
    void power_on_message();
    void password();
    void password_refused_keeps_box_ticked();
    void key_lock_keeps_receive_enabled();
};

// Each row picks an item by its index and names the one byte that must change. Several lists share
// byte 1 or byte 2 of Option_Block, so the expected values include the other settings' untouched
// bits: scan index 2 gives 0x72 and index 0 gives 0x70 in the same byte.
void Test_Option_Controls::list_writes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");

    QTest::newRow("scan SE") << "Combo_Scan" << 2 << Option_Block << 1 << 0x72;
    QTest::newRow("scan TO") << "Combo_Scan" << 0 << Option_Block << 1 << 0x70;
    QTest::newRow("display name") << "Combo_Mdf" << 1 << Option_Block << 1 << 0xF1;
    QTest::newRow("back light cont") << "Combo_Lamp" << 2 << Option_Block << 2 << 0x82;
    QTest::newRow("back light off") << "Combo_Lamp" << 0 << Option_Block << 2 << 0x80;
    QTest::newRow("squelch 0") << "Combo_Sql" << 0 << Option_Block << 0 << 0;
    QTest::newRow("TOT off") << "Combo_TOT" << 0 << Option_Block << 3 << 0;
    QTest::newRow("APO 15") << "Combo_APO" << 15 << Option_Block << 4 << 15;
    QTest::newRow("VOX level 8") << "Combo_VOX_lever" << 7 << Option_Block << 5 << 7;
    QTest::newRow("VOX delay 1") << "Combo_VOX_Delay_Time" << 0 << Option_Block << 6 << 0;
    QTest::newRow("key lock ALL") << "Combo_KL_Mode" << 3 << Option_Block << 7 << 3;
    QTest::newRow("step 100K") << "Combo_Step" << 7 << Vfo_Block << 13 << 0x27;
    QTest::newRow("step 6.25K") << "Combo_Step" << 1 << Vfo_Block << 13 << 0x21;
    QTest::newRow("narrow") << "Combo_WN" << 0 << Vfo_Block << 13 << 0x00;
    QTest::newRow("power low") << "Combo_TXP" << 0 << Vfo_Block << 12 << 0x00;
    QTest::newRow("power mid") << "Combo_TXP" << 1 << Vfo_Block << 12 << 0x01;
    // The power-on display shares byte 2 with the back light; index 1 gives 0x91, where index 0
    // leaves the default 0x81.
    QTest::newRow("display DC") << "Combo_Pon_Mode" << 1 << Option_Block << 2 << 0x91;
}

// Activate_Again deactivates the window and activates it again, so it refills from the image. The
// list showing the same index proves that the byte reads back as it was written.
void Test_Option_Controls::list_writes()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, block);
    QFETCH(int, byte);
    QFETCH(int, expected);
    Open();
    Choose(L(qPrintable(list)), index);
    QCOMPARE(int(Radio_Data[block][byte]), expected);
    QVERIFY(rec->texts().isEmpty());
    // the next fill shows the same choice
    Activate_Again();
    QCOMPARE(L(qPrintable(list))->currentIndex(), index);
}

// Each click flips one bit of the named byte, and the second click brings back the start value. In
// Option_Block byte 1, which starts at 0x71, receive-while-radio clears 0x20, battery save clears
// 0x40, roger sets 0x08 and menu sets 0x04. Beep clears 0x80 from 0x81 in byte 2. Vfo_Block byte
// 13 starts at 0x20, and the three boxes there set 0x10, 0x40 and 0x80.
void Test_Option_Controls::check_box_writes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("after_click");
    QTest::addColumn<int>("after_second_click");

    QTest::newRow("receive while radio") << "Check_FM_STRX" << Option_Block << 1 << 0x51 << 0x71;
    QTest::newRow("battery save") << "Check_Save" << Option_Block << 1 << 0x31 << 0x71;
    QTest::newRow("roger") << "Check_ROGER" << Option_Block << 1 << 0x79 << 0x71;
    QTest::newRow("menu set-up, inverted") << "Check_Menu" << Option_Block << 1 << 0x75 << 0x71;
    QTest::newRow("beep") << "Check_Beep" << Option_Block << 2 << 0x01 << 0x81;
    QTest::newRow("transmit inhibit") << "Check_TxStop" << Vfo_Block << 13 << 0x30 << 0x20;
    QTest::newRow("VOX") << "Check_VOX_SW" << Vfo_Block << 13 << 0x60 << 0x20;
    QTest::newRow("busy lock-out") << "Check_Bcl" << Vfo_Block << 13 << 0xA0 << 0x20;
}

// Click aims at the indicator itself, so the box toggles just as it does for a user's click.
void Test_Option_Controls::check_box_writes()
{
    QFETCH(QString, box);
    QFETCH(int, block);
    QFETCH(int, byte);
    QFETCH(int, after_click);
    QFETCH(int, after_second_click);
    Open();
    Click(C(qPrintable(box)));
    QCOMPARE(int(Radio_Data[block][byte]), after_click);
    Click(C(qPrintable(box)));
    QCOMPARE(int(Radio_Data[block][byte]), after_second_click);
}

// Every list named here swallows typed keys. The VOX level and duplex lists are left out because
// they accept typing; lists_without_key_handler covers them.
void Test_Option_Controls::typing_into_lists_data()
{
    QTest::addColumn<QString>("list");
    for (const char *name : {"Combo_Sql", "Combo_TOT", "Combo_APO", "Combo_Lamp", "Combo_Mdf", "Combo_Scan",
                             "Combo_KL_Mode", "Combo_VOX_Delay_Time", "Combo_Decode", "Combo_Encode",
                             "Combo_Step", "Combo_WN", "Combo_TXP", "Combo_Pon_Mode"})
        QTest::newRow(name) << QString(name);
}

void Test_Option_Controls::typing_into_lists()
{
    QFETCH(QString, list);
    Open();
    QComboBox *c = L(qPrintable(list));
    const int before = c->currentIndex();
    // The first 16 bytes of the three blocks the window writes are saved, so that any byte changed
    // by letters, digits or Backspace shows up.
    int image[3][16];
    for (int i = 0; i < 16; ++i) {
        image[0][i] = Radio_Data[Option_Block][i];
        image[1][i] = Radio_Data[Vfo_Block][i];
        image[2][i] = Radio_Data[PowerOn_Block][i];
    }
    c->setFocus();
    QTest::keyClicks(c, "1dSoMn7");
    QTest::keyClick(c, Qt::Key_Backspace);
    QCOMPARE(c->currentIndex(), before);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(int(Radio_Data[Option_Block][i]), image[0][i]);
        QCOMPARE(int(Radio_Data[Vfo_Block][i]), image[1][i]);
        QCOMPARE(int(Radio_Data[PowerOn_Block][i]), image[2][i]);
    }
    // the arrow keys still choose
    QTest::keyClick(c, before == 0 ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(c->currentIndex() != before);
}

void Test_Option_Controls::lists_without_key_handler()
{
    Open();
    // Typing is allowed here: text naming an item chooses it on leaving, other text is undone.
    QComboBox *level = L("Combo_VOX_lever");
    // Typing into the editable VOX level list changes its text but stores nothing; byte 5 keeps 4.
    level->setFocus();
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "x");
    QCOMPARE(level->currentText(), QString("x"));
    QCOMPARE(int(Radio_Data[Option_Block][5]), 4);

    QComboBox *duplex = L("Combo_Sft_d");
    duplex->setFocus();
    // Moving to the duplex list puts "5", the item for stored value 4, back into the VOX level
    // list.
    QCOMPARE(level->currentText(), QString("5"));
    duplex->lineEdit()->selectAll();
    QTest::keyClicks(duplex->lineEdit(), "Mi");
    QCOMPARE(duplex->currentText(), QString("Mi"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);
    Leave();
    // "Mi" names no item, so leaving restores "Off" and byte 12 stays 0x02.
    QCOMPARE(duplex->currentText(), QString("Off"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);

    level->setFocus();
    level->lineEdit()->selectAll();
    QTest::keyClicks(level->lineEdit(), "7");
    QCOMPARE(int(Radio_Data[Option_Block][5]), 4);
    // Return on "7" chooses index 6 and stores 6 at once.
    QTest::keyClick(level->lineEdit(), Qt::Key_Return);
    QCOMPARE(level->currentIndex(), 6);
    QCOMPARE(int(Radio_Data[Option_Block][5]), 6);

    duplex->setFocus();
    duplex->lineEdit()->selectAll();
    // "Minus" names an item, so leaving chooses it and sets 0x80 over the 0x02 already in byte 12.
    QTest::keyClicks(duplex->lineEdit(), "Minus");
    Leave();
    QCOMPARE(duplex->currentText(), QString("Minus"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x82);
    QVERIFY(rec->texts().isEmpty());
}

// The two buttons are exclusive. Channel mode sets 0x40 in byte 2, taking 0x81 to 0xC1, and
// frequency mode clears it again.
void Test_Option_Controls::work_mode()
{
    Open();
    Click(F<QRadioButton>("Option_chann"));
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0xC1);
    QVERIFY(!F<QRadioButton>("Option_freq")->isChecked());
    Click(F<QRadioButton>("Option_freq"));
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x81);
}

// Ticking the box forces channel mode, stores it, disables both buttons and sets byte 10 to 0x08.
// Unticking enables the buttons again but leaves channel mode chosen and stored.
void Test_Option_Controls::only_channel_mode()
{
    Open();
    auto *only = C("Check_Only_Chann");
    Click(only);
    QVERIFY(F<QRadioButton>("Option_chann")->isChecked());
    QVERIFY(!F<QRadioButton>("Option_freq")->isChecked());
    QVERIFY(!F<QRadioButton>("Option_chann")->isEnabled());
    QVERIFY(!F<QRadioButton>("Option_freq")->isEnabled());
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0xC1);
    QCOMPARE(int(Radio_Data[Option_Block][10]), 0x08);

    Click(only);
    QVERIFY(F<QRadioButton>("Option_chann")->isEnabled());
    QVERIFY(F<QRadioButton>("Option_freq")->isEnabled());
    QVERIFY(F<QRadioButton>("Option_chann")->isChecked());
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0xC1);
    QCOMPARE(int(Radio_Data[Option_Block][10]), 0x00);
}

void Test_Option_Controls::only_channel_mode_on_fill()
{
    // Only channel mode with the frequency mode stored: the fill shows channel mode, the one the
    // radio works in, and stores nothing.
    Radio_Data[Option_Block][10] = 0x08;
    Open();
    QVERIFY(C("Check_Only_Chann")->isChecked());
    QVERIFY(F<QRadioButton>("Option_chann")->isChecked());
    QVERIFY(!F<QRadioButton>("Option_chann")->isEnabled());
    QVERIFY(!F<QRadioButton>("Option_freq")->isEnabled());
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x81);
}

// Receive frequencies from 400 up to, but not including, 470 are accepted. A refused entry leaves
// the starting 462.0125 as "50 12 20 46". The digits are stored two to a byte, lowest pair first:
// 446.00625 is 44600625, stored as 25 06 60 44.
void Test_Option_Controls::receive_frequency_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("bytes");   // bytes 0..3 afterwards

    QTest::newRow("470 is outside") << "470" << false << "50 12 20 46";
    QTest::newRow("469.99") << "469.99" << true << "00 90 99 46";
    QTest::newRow("400") << "400" << true << "00 00 00 40";
    QTest::newRow("399.99") << "399.99" << false << "50 12 20 46";
    QTest::newRow("446.00625") << "446.00625" << true << "25 06 60 44";
    QTest::newRow("empty") << "" << false << "50 12 20 46";
}

// Nothing is checked while typing; the range check runs on leaving. A refusal gives the RX
// warning, puts the focus back in the box and keeps the typed text there. An accepted value is
// shown as Freq_At reads it back from the image.
void Test_Option_Controls::receive_frequency()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, bytes);
    Open();
    auto *rx = E("Text_RX_Freq");
    Type(rx, typed);
    QVERIFY(rec->texts().isEmpty());
    Leave();
    QCOMPARE(Bytes(Vfo_Block, 0, 4), bytes);
    if (accepted) {
        QVERIFY(rec->texts().isEmpty());
        QCOMPARE(rx->text(), Freq_At(Vfo_Block, 0));
    } else {
        QCOMPARE(rec->texts(), QStringList{"Over the range of RX frequency ."});
        QCOMPARE(rec->titles(), QStringList{"Operate prompt"});
        QCOMPARE(QApplication::focusWidget(), rx);
        QCOMPARE(rx->text(), typed);
    }
}

// Only digits and a single point are taken, and a leading point is refused, so ".4a6-2 ." becomes
// "462.". Ten digits stop at nine.
void Test_Option_Controls::receive_frequency_keys()
{
    Open();
    auto *rx = E("Text_RX_Freq");
    Type(rx, ".4a6-2 .");
    QCOMPARE(rx->text(), QString("462."));
    Type(rx, "1234567890");
    QCOMPARE(rx->text(), QString("123456789"));
    // a point past nine characters is typed, and the box refuses the length
    QTest::keyClick(rx, '.');
    QCOMPARE(rec->texts(), QStringList{"Over the range of RX frequency ."});
    QCOMPARE(rx->text(), QString());
    QCOMPARE(QApplication::focusWidget(), rx);
    QCOMPARE(Bytes(Vfo_Block, 0, 4), QString("50 12 20 46"));
    rec->clear();
}

void Test_Option_Controls::duplex()
{
    Open();
    Type(E("Text_RX_Freq"), "465");
    Leave();
    Type(E("Text_Offset_Freq"), "5");
    Leave();
    // 465 is stored as 00 00 50 46, and an offset of 5 as 00 00 50 00 in bytes 4..7.
    QCOMPARE(Bytes(Vfo_Block, 0, 8), QString("00 00 50 46 00 00 50 00"));
    QVERIFY(rec->texts().isEmpty());

    // 470 is outside the band (the upper limit is excluded): the direction stays "Off"
    Choose(L("Combo_Sft_d"), 1);
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Off"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);
    rec->clear();

    // Minus gives 465 − 5 = 460, which is inside the band, so it is taken and sets 0x80 over the
    // 0x02.
    Choose(L("Combo_Sft_d"), 2);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x82);
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Minus"));
}

void Test_Option_Controls::receive_frequency_resets_direction()
{
    Open();
    Choose(L("Combo_Sft_d"), 1);   // 462.0125 + 10 is outside too
    rec->clear();
    Type(E("Text_RX_Freq"), "450");
    Leave();
    // With 450, Plus gives 460, which is in the band; Plus sets 0x40 over 0x02.
    Choose(L("Combo_Sft_d"), 1);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);

    // passing through the box without a change stores nothing and keeps the direction
    E("Text_RX_Freq")->setFocus(Qt::MouseFocusReason);
    Leave();
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);

    // A changed receive frequency sets the direction back to Off (0x02), even where the previous
    // direction would still fit, and the box shows five decimals.
    Type(E("Text_RX_Freq"), "451.5");
    Leave();
    QCOMPARE(Bytes(Vfo_Block, 0, 4), QString("00 00 15 45"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Off"));
    QCOMPARE(E("Text_RX_Freq")->text(), QString("451.50000"));
    QVERIFY(rec->texts().isEmpty());
}

// Decode index 0 is no tone, stored as FF FF. Indexes 158 and 264 are items that tick their list's
// companion box, and index 51 leaves it unticked. Encode writes bytes 10..11 only, so the decode
// bytes 8..9 keep 00 0C.
void Test_Option_Controls::tone_lists()
{
    Open();
    Choose(L("Combo_Decode"), 158);
    QCOMPARE(Bytes(Vfo_Block, 8, 2), QString("02 00"));
    QVERIFY(C("Check_DNI")->isChecked());
    Choose(L("Combo_Decode"), 0);
    QCOMPARE(Bytes(Vfo_Block, 8, 2), QString("FF FF"));
    QVERIFY(!C("Check_DNI")->isChecked());
    Choose(L("Combo_Decode"), 13);
    QCOMPARE(Bytes(Vfo_Block, 8, 2), QString("00 0C"));

    Choose(L("Combo_Encode"), 51);
    QCOMPARE(Bytes(Vfo_Block, 10, 2), QString("01 00"));
    QVERIFY(!C("Check_ENI")->isChecked());
    Choose(L("Combo_Encode"), 264);
    QCOMPARE(Bytes(Vfo_Block, 10, 2), QString("02 6A"));
    QVERIFY(C("Check_ENI")->isChecked());
    QCOMPARE(Bytes(Vfo_Block, 8, 2), QString("00 0C"));
}

void Test_Option_Controls::offset_while_typing()
{
    Open();
    auto *offset = E("Text_Offset_Freq");
    // 7 is stored at once; 70 is refused at once
    Type(offset, "7");
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 00 70 00"));
    QTest::keyClick(offset, '0');
    QCOMPARE(rec->texts(), QStringList{"Over the range of Offset frequency ."});
    QCOMPARE(offset->text(), QString());
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("FF FF FF FF"));
    rec->clear();

    // key rules: no leading point, one point, at most eight characters
    QTest::keyClicks(offset, ".1.2a3-4567890");
    // The offset is stored in units of 10 Hz, in digit pairs lowest first. 1.234567 keeps five
    // decimals as 00123456 and is stored as 56 34 12 00; the seventh decimal is dropped.
    QCOMPARE(offset->text(), QString("1.234567"));
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("56 34 12 00"));
    QVERIFY(rec->texts().isEmpty());

    // emptying the box while typing: no offset
    offset->selectAll();
    QTest::keyClick(offset, Qt::Key_Backspace);
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("FF FF FF FF"));
    // leaving it empty: a zero offset
    Leave();
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 00 00 00"));
    QCOMPARE(offset->text(), QString("0.00000"));
    QVERIFY(rec->texts().isEmpty());
}

// The typing check and the leaving check differ: 69.99 passes while typing and is stored, then on
// leaving it is refused, the box is emptied and the offset cleared to FF FF FF FF. 69.98 passes
// both and is shown with five decimals.
void Test_Option_Controls::offset_on_leaving()
{
    Open();
    auto *offset = E("Text_Offset_Freq");
    Type(offset, "69.99");
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 90 99 06"));
    Leave();
    QCOMPARE(rec->texts(), QStringList{"Over the range of Offset frequency ."});
    QCOMPARE(offset->text(), QString());
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("FF FF FF FF"));
    rec->clear();

    Type(offset, "69.98");
    Leave();
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 80 99 06"));
    QCOMPARE(offset->text(), QString("69.98000"));

    // an image without an offset shows an empty box
    for (int i = 4; i <= 7; ++i)
        Radio_Data[Vfo_Block][i] = 0xFF;
    Activate_Again();
    QCOMPARE(offset->text(), QString());
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("FF FF FF FF"));
    QVERIFY(rec->texts().isEmpty());
}

// Each key in the offset box also checks the transmit frequency in the chosen direction. Typing
// "1" gives 461 with Plus, which is inside the band; "15" gives 475, which is outside. That warns
// once, puts the direction back to Off and still stores the offset 00 00 50 01. Leaving adds the
// decimals without a second warning.
void Test_Option_Controls::offset_checks_transmit_frequency()
{
    Open();
    Type(E("Text_RX_Freq"), "460");
    Leave();
    Type(E("Text_Offset_Freq"), "5");
    Leave();
    Choose(L("Combo_Sft_d"), 1);
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);
    QVERIFY(rec->texts().isEmpty());

    // 460 + 15 is outside: warning, direction back to "Off", the typed offset stored all the same
    auto *offset = E("Text_Offset_Freq");
    offset->setFocus(Qt::MouseFocusReason);
    offset->selectAll();
    QTest::keyClicks(offset, "15");
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Off"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 00 50 01"));
    QCOMPARE(offset->text(), QString("15"));
    Leave();
    QCOMPARE(offset->text(), QString("15.00000"));
    QCOMPARE(rec->texts().size(), 1);
}

// Model 0 allows 400..470 and model 1 allows 136..174. A From or To beyond the model's limit, or
// beyond the other bound, is replaced by that limit. A fraction is dropped, so 420.7 becomes 420,
// and so is a leading zero. The range bytes hold From then To, in tenths of a MHz as digit pairs
// lowest first: 136 is 1360, stored as 60 13. An empty warning means no prompt is expected.
void Test_Option_Controls::working_range_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("range");

    QTest::newRow("From 136 on UHF") << 0 << "Text_pvfo_d0" << "136"
                                     << "frequency of lower limit can't less than the lowest of work frequency. "
                                     << "400" << "00 40 00 47";
    QTest::newRow("To 480 on UHF") << 0 << "Text_pvfo_d1" << "480"
                                   << "frequency of upper limit can't more than the highest of work frequency. "
                                   << "470" << "00 40 00 47";
    QTest::newRow("From 420.7") << 0 << "Text_pvfo_d0" << "420.7" << "" << "420" << "00 42 00 47";
    QTest::newRow("To 455") << 0 << "Text_pvfo_d1" << "455" << "" << "455" << "00 40 50 45";
    QTest::newRow("From above To") << 0 << "Text_pvfo_d0" << "475"
                                   << "frequency of lower limit can't more than frequency of upper limit."
                                   << "470" << "00 47 00 47";
    QTest::newRow("To below From") << 0 << "Text_pvfo_d1" << "390"
                                   << "frequency of upper limit can't less than frequency of lower limit."
                                   << "400" << "00 40 00 40";
    QTest::newRow("From with a leading zero") << 0 << "Text_pvfo_d0" << "0410" << "" << "410" << "00 41 00 47";
    QTest::newRow("From 130 on VHF") << 1 << "Text_pvfo_d0" << "130"
                                     << "frequency of lower limit can't less than the lowest of work frequency. "
                                     << "136" << "60 13 00 47";
    QTest::newRow("To 175 on VHF") << 1 << "Text_pvfo_d1" << "175"
                                   << "frequency of upper limit can't more than the highest of work frequency. "
                                   << "174" << "00 40 40 17";
}

void Test_Option_Controls::working_range()
{
    QFETCH(int, model);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    QFETCH(QString, shown);
    QFETCH(QString, range);
    // The model is set before Open so the window fills with that model's limits.
    Model_Index = Integer(model);
    Open();
    auto *edit = E(qPrintable(box));
    Type(edit, typed);
    QCOMPARE(edit->text(), typed);
    Leave();
    QCOMPARE(Bytes(Range_Block, 0, 4), range);
    QCOMPARE(edit->text(), shown);
    int low, high;
    // The limits in Band_Low and Band_High must equal what Get_Range returns after leaving.
    Get_Range(low, high);
    QCOMPARE(Band_Low, double(low));
    QCOMPARE(Band_High, double(high));
    if (warning.isEmpty())
        return;   // the new range may still exclude the frequency mode: that is checked below
    // Only the first message is compared, because a corrected range can raise later prompts too.
    QVERIFY(!rec->messages.isEmpty());
    QCOMPARE(rec->messages.first().text, warning);
    QCOMPARE(rec->messages.first().title, QString(Range_Title));
    QCOMPARE(QApplication::focusWidget(), edit);
}

void Test_Option_Controls::working_range_recheck()
{
    // channel 5 at 405 MHz, the frequency mode at 462.0125 MHz
    QString rx = "405";
    Put_Freq(rx, 5, Ch_Rx);
    for (int i = 4; i <= 7; ++i)
        Radio_Data[5][i] = 0;
    Radio_Data[5][12] = 0x02;
    Open();
    auto *from = E("Text_pvfo_d0");
    auto *to = E("Text_pvfo_d1");

    // From 410 excludes channel 5 at 405, so leaving warns and names the channel. Letters typed
    // after the digits are refused.
    Type(from, "410");
    QTest::keyClicks(from, "abc");   // refused
    QCOMPARE(from->text(), QString("410"));
    Leave();
    QCOMPARE(rec->texts(), QStringList{"Channel 5 that Receiving or transmitting frequency  out of frequency limitation range "});
    QCOMPARE(rec->titles(), QStringList{"Operate prompt"});
    rec->clear();

    // To 460 excludes the frequency mode's 462.0125. The range 410..460 is stored anyway and
    // Band_High follows it, while the VFO bytes are left as they are.
    Type(to, "460");
    Leave();
    // the frequency mode is reported first; nothing is corrected
    QCOMPARE(rec->texts(), QStringList{"Receiving or transmitting frequency that frequency Mode out of frequency limitation range "});
    QCOMPARE(Bytes(Range_Block, 0, 4), QString("00 41 00 46"));
    QCOMPARE(Bytes(Vfo_Block, 0, 4), QString("50 12 20 46"));
    QCOMPARE(Band_High, 460.0);
}

// Indexes 0, 1 and 2 give 0x81, 0x91 and 0xA1 in byte 2. Only index 2 enables the message box, and
// index 1 disables it again.
void Test_Option_Controls::power_on_mode()
{
    Open();
    auto *msg = E("Text_Pon_Msg");
    Choose(L("Combo_Pon_Mode"), 2);
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0xA1);
    QVERIFY(msg->isEnabled());
    Choose(L("Combo_Pon_Mode"), 1);
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x91);
    QVERIFY(!msg->isEnabled());
    Choose(L("Combo_Pon_Mode"), 0);
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x81);
}

// Bytes 4..8 of PowerOn_Block hold one character each, and an unused position stays FF. Letters
// are taken as capitals; digits, "-" and "_" are also accepted, up to five characters.
void Test_Option_Controls::power_on_message()
{
    Open();
    Choose(L("Combo_Pon_Mode"), 2);
    auto *msg = E("Text_Pon_Msg");
    Type(msg, "ab-1");
    QCOMPARE(msg->text(), QString("AB-1"));
    QCOMPARE(Bytes(PowerOn_Block, 4, 5), QString("0C 0D 0A 01 FF"));

    // blanks, "+" and other characters are refused; a sixth character too
    QTest::keyClicks(msg, " +#.");
    QCOMPARE(msg->text(), QString("AB-1"));
    QTest::keyClicks(msg, "_z*");
    QCOMPARE(msg->text(), QString("AB-1_"));
    QCOMPARE(Bytes(PowerOn_Block, 4, 5), QString("0C 0D 0A 01 26"));
    QTest::keyClick(msg, Qt::Key_Backspace);
    QCOMPARE(msg->text(), QString("AB-1"));
    QTest::keyClick(msg, 'z');
    QCOMPARE(Bytes(PowerOn_Block, 4, 5), QString("0C 0D 0A 01 25"));

    // pasted text: letters as capitals, characters outside the set refused, five at most
    msg->selectAll();
    msg->insert("x#y");
    QCOMPARE(msg->text(), QString("AB-1Z"));
    msg->selectAll();
    msg->insert("hello world");
    QCOMPARE(msg->text(), QString("HELLO"));
    QCOMPARE(Bytes(PowerOn_Block, 4, 5), QString("13 10 17 17 1A"));
    QVERIFY(rec->texts().isEmpty());
}

// Bytes 0..3 of PowerOn_Block hold one digit each. A stored byte that is not a digit is left out
// of the box, so 0x0A then 7 shows "7". Ticking the box sets 0x08 in byte 2. Digits are stored as
// they are typed, with unfilled positions at FF. Leaving with fewer than four digits warns, under
// the capitalised title, and keeps both the focus and the digits.
void Test_Option_Controls::password()
{
    Radio_Data[PowerOn_Block][0] = 0x0A;   // not a digit: not shown
    Radio_Data[PowerOn_Block][1] = 7;
    Open();
    auto *pwd = E("Text_Pon_PWD");
    QCOMPARE(pwd->text(), QString("7"));
    Click(C("Check_Pon_PWD"));
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x89);
    QVERIFY(pwd->isEnabled());

    Type(pwd, "1a2");
    QCOMPARE(pwd->text(), QString("12"));
    QCOMPARE(Bytes(PowerOn_Block, 0, 4), QString("01 02 FF FF"));
    Leave();
    QCOMPARE(rec->texts(), QStringList{"Password length is 4 digit."});
    QCOMPARE(rec->titles(), QStringList{"Operate Prompt"});
    QCOMPARE(QApplication::focusWidget(), pwd);
    QCOMPARE(Bytes(PowerOn_Block, 0, 4), QString("01 02 FF FF"));
    rec->clear();

    QTest::keyClicks(pwd, "3456");
    QCOMPARE(pwd->text(), QString("1234"));
    QCOMPARE(Bytes(PowerOn_Block, 0, 4), QString("01 02 03 04"));
    Leave();
    QVERIFY(rec->texts().isEmpty());

    Click(C("Check_Pon_PWD"));
    QCOMPARE(int(Radio_Data[Option_Block][2]), 0x81);
    QVERIFY(!pwd->isEnabled());
}

void Test_Option_Controls::password_refused_keeps_box_ticked()
{
    Open();
    auto *check = C("Check_Pon_PWD");
    auto *pwd = E("Text_Pon_PWD");
    Click(check);
    Type(pwd, "12");

    // Unticking the box leaves the password box: the short PIN is refused and the box stays ticked.
    Click(check);
    QCOMPARE(rec->texts(), QStringList{"Password length is 4 digit."});
    QVERIFY(check->isChecked());
    // Bit 0x08 of byte 2 is the ticked state, the same bit the password test sees set by ticking.
    QVERIFY(Radio_Data[Option_Block][2] & 0x08);
    QVERIFY(pwd->isEnabled());
    QCOMPARE(QApplication::focusWidget(), pwd);
    QCOMPARE(Bytes(PowerOn_Block, 0, 4), QString("01 02 FF FF"));
    rec->clear();

    // With four digits the box unticks as usual.
    QTest::keyClicks(pwd, "34");
    Click(check);
    QVERIFY(rec->texts().isEmpty());
    QVERIFY(!check->isChecked());
    QVERIFY(!(Radio_Data[Option_Block][2] & 0x08));
    QVERIFY(!pwd->isEnabled());
}

// The key-lock mode sits in the low bits of byte 7: index 2 stores 0x02 and index 3 stores 0x03.
void Test_Option_Controls::key_lock_keeps_receive_enabled()
{
    Open();
    Choose(L("Combo_KL_Mode"), 2);
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x02);

    // "Receive Enabled" in the model dialog keeps the key-lock mode ...
    Form_type *type = Form_type::Open();
    QVERIFY(QTest::qWaitForWindowActive(type));
    auto *sc = type->findChild<QCheckBox *>("Check_SC");
    QVERIFY(!sc->isChecked());
    Click(sc);
    // Check_SC in the model dialog sets 0x80 in the same byte, and Cancel leaves it set. After
    // that, the list shows the mode without that bit, both on a fill and on a change.
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x82);
    QTest::mouseClick(type->findChild<QPushButton *>("Command_Cancel"), Qt::LeftButton);

    // ... and the key-lock list keeps "Receive Enabled", on a fill and on a change
    Activate_Again();
    QCOMPARE(L("Combo_KL_Mode")->currentText(), QString("Key"));
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x82);
    Choose(L("Combo_KL_Mode"), 3);
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x83);

    type = Form_type::Open();
    QVERIFY(QTest::qWaitForWindowActive(type));
    sc = type->findChild<QCheckBox *>("Check_SC");
    QVERIFY(sc->isChecked());
    Click(sc);
    // Unticking Check_SC clears only 0x80 and keeps the mode chosen in the list.
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x03);
    QTest::mouseClick(type->findChild<QPushButton *>("Command_Cancel"), Qt::LeftButton);
    Activate_Again();
    QCOMPARE(L("Combo_KL_Mode")->currentText(), QString("ALL"));
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x03);
}

QTEST_MAIN(Test_Option_Controls)
#include "test_frm_option_controls.moc"

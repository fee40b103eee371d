// SPDX-License-Identifier: GPL-3.0-or-later
// The optional features window showing an image: what a fill puts in each control (and that it writes
// nothing back), reloading on activation, its life in the main window, its texts in both languages and its layout.
#include "core/checks.h"
#include "option_fixture.h"

// Each private slot runs as one QtTest case on the fixture's window `w`, with `rec` collecting the
// message texts and titles the window shows; a slot whose name ends in `_data` supplies the rows
// for the slot of the same name without it.
class Test_Option_Fill : public Option_Fixture
{
    Q_OBJECT

private slots:
    void new_image_view();
    void stored_values_past_the_lists_data();
    void stored_values_past_the_lists();
    void fill_leaves_the_image();
    void fill_keeps_a_direction_outside_the_band();
    void reload_on_activation();
    void reload_as_child_window();
    void close_and_reopen();
    void chinese_texts();
    void layout();
};

// Checks the default image: the initial item of every list and the state of every box and field,
// then that opening wrote nothing and showed no message.
void Test_Option_Fill::new_image_view()
{
    Open();
    QCOMPARE(w->windowTitle(), QString("Optional Features"));
    // Option_Open reads -1 while the window is open; the close tests below expect 0 once it is
    // gone.
    QCOMPARE(int(Option_Open), -1);

    const QList<QPair<const char *, const char *>> lists = {
        {"Combo_Sql", "5"},      {"Combo_Scan", "CO"},       {"Combo_Mdf", "Frequncy"},
        {"Combo_Lamp", "Key"},   {"Combo_TOT", "3"},         {"Combo_APO", "Off"},
        {"Combo_VOX_lever", "5"}, {"Combo_VOX_Delay_Time", "4"}, {"Combo_KL_Mode", "Key&UPDN"},
        {"Combo_Decode", "OFF"}, {"Combo_Encode", "OFF"},     {"Combo_Step", "5K"},
        {"Combo_Sft_d", "Off"},  {"Combo_WN", "Wide"},        {"Combo_TXP", "High"},
        {"Combo_Pon_Mode", "Off"}};
    // QVERIFY2 passes the control's object name as the failure text, so a mismatch names the list
    // that differs.
    for (const auto &l : lists)
        QVERIFY2(L(l.first)->currentText() == QLatin1String(l.second), l.first);

    const QList<QPair<const char *, bool>> checks = {
        {"Check_Menu", true},     {"Check_ROGER", false},  {"Check_FM_STRX", true},
        {"Check_Save", true},     {"Check_Beep", true},    {"Check_VOX_ReceStop", true},
        {"Check_TxStop", false},  {"Check_VOX_SW", false}, {"Check_Bcl", false},
        {"Check_DNI", false},     {"Check_ENI", false},    {"Check_Only_Chann", false},
        {"Check_Pon_PWD", false}};
    for (const auto &c : checks)
        QVERIFY2(C(c.first)->isChecked() == c.second, c.first);

    QCOMPARE(E("Text_RX_Freq")->text(), QString("462.01250"));
    QCOMPARE(E("Text_Offset_Freq")->text(), QString("10.00000"));
    QCOMPARE(E("Text_pvfo_d0")->text(), QString("400"));
    QCOMPARE(E("Text_pvfo_d1")->text(), QString("470"));
    QCOMPARE(E("Text_Pon_Msg")->text(), QString("HELLO"));
    QVERIFY(!E("Text_Pon_Msg")->isEnabled());
    QCOMPARE(E("Text_Pon_PWD")->text(), QString());
    QVERIFY(!E("Text_Pon_PWD")->isEnabled());
    // Frequency mode is selected at first, and both mode buttons can still be switched.
    QVERIFY(F<QRadioButton>("Option_freq")->isChecked());
    QVERIFY(!F<QRadioButton>("Option_chann")->isChecked());
    QVERIFY(F<QRadioButton>("Option_freq")->isEnabled());
    QVERIFY(F<QRadioButton>("Option_chann")->isEnabled());

    // never visible, never usable; the INV boxes only indicate
    QVERIFY(C("Check_VOX_ReceStop")->isHidden());
    QVERIFY(!C("Check_VOX_ReceStop")->isEnabled());
    QVERIFY(!C("Check_DNI")->isEnabled());
    QVERIFY(!C("Check_ENI")->isEnabled());

    // lists in order
    QCOMPARE(L("Combo_TOT")->count(), 8);
    QCOMPARE(L("Combo_TOT")->itemText(7), QString("7"));
    QCOMPARE(L("Combo_APO")->count(), 16);
    QCOMPARE(L("Combo_APO")->itemText(15), QString("15"));
    QCOMPARE(L("Combo_Sql")->itemText(0), QString("0"));
    QCOMPARE(L("Combo_Lamp")->itemText(2), QString("Cont"));
    QCOMPARE(L("Combo_Scan")->itemText(2), QString("SE"));
    QCOMPARE(L("Combo_KL_Mode")->itemText(3), QString("ALL"));
    QCOMPARE(L("Combo_VOX_lever")->count(), 8);
    QCOMPARE(L("Combo_VOX_Delay_Time")->count(), 4);
    QCOMPARE(L("Combo_Step")->itemText(7), QString("100K"));
    // The decode and encode lists share one layout of 265 entries: OFF at index 0, tones from
    // index 1, and digital codes from index 158 on.
    QCOMPARE(L("Combo_Decode")->count(), 265);
    QCOMPARE(L("Combo_Decode")->itemText(1), QString("67.0"));
    QCOMPARE(L("Combo_Decode")->itemText(158), QString("D017I"));
    QCOMPARE(L("Combo_Encode")->itemText(157), QString("D754N"));

    // the fill changed nothing, not even the VOX inhibit bit the write clears
    QCOMPARE(Bytes(Option_Block, 0, 13), QString("05 71 81 03 00 04 03 00 00 00 00 00 00"));
    QCOMPARE(Bytes(Vfo_Block, 0, 16), QString("50 12 20 46 00 00 00 01 FF FF FF FF 02 20 FF FF"));
    QCOMPARE(Bytes(PowerOn_Block, 0, 9), QString("FF FF FF FF 13 10 17 17 1A"));
    QCOMPARE(Bytes(Range_Block, 0, 4), QString("00 40 00 47"));
    QVERIFY(rec->texts().isEmpty());
}

// Each row stores a value beyond the end of a list and expects the nearest item to be shown, plus
// the bytes that choosing or writing that item leaves. Rows that share a byte with other settings
// show that those bits survive: scan 0x63 becomes 0x62 and only the low bits change; key lock 0x85
// with receive on becomes 0x83; and 0x7F, with that bit clear, becomes 0x03.
void Test_Option_Fill::stored_values_past_the_lists_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("stored");   // bytes from `first` on
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sent");     // the bytes as the shown item stores them

    QTest::newRow("TOT 0xFF") << Option_Block << 3 << "FF" << "Combo_TOT" << "7" << "07";
    QTest::newRow("squelch 12") << Option_Block << 0 << "0C" << "Combo_Sql" << "9" << "09";
    QTest::newRow("APO 16") << Option_Block << 4 << "10" << "Combo_APO" << "15" << "0F";
    QTest::newRow("VOX level 9") << Option_Block << 5 << "09" << "Combo_VOX_lever" << "8" << "07";
    QTest::newRow("VOX delay 4") << Option_Block << 6 << "04" << "Combo_VOX_Delay_Time" << "4" << "03";
    QTest::newRow("scan 3") << Option_Block << 1 << "63" << "Combo_Scan" << "SE" << "62";
    QTest::newRow("back light 3") << Option_Block << 2 << "83" << "Combo_Lamp" << "Cont" << "82";
    QTest::newRow("power-on mode 3") << Option_Block << 2 << "B1" << "Combo_Pon_Mode" << "MSG" << "A1";
    QTest::newRow("key lock 0x7F") << Option_Block << 7 << "7F" << "Combo_KL_Mode" << "ALL" << "03";
    QTest::newRow("key lock 5, receive on") << Option_Block << 7 << "85" << "Combo_KL_Mode" << "ALL" << "83";
    QTest::newRow("key lock 2, receive on") << Option_Block << 7 << "82" << "Combo_KL_Mode" << "Key" << "82";
    QTest::newRow("power 3") << Vfo_Block << 12 << "03" << "Combo_TXP" << "High" << "02";
    QTest::newRow("direction 3") << Vfo_Block << 12 << "C2" << "Combo_Sft_d" << "Minus" << "82";
    // The decode and encode codes span two bytes: "00 FF" is past the tone range, so it shows the
    // last tone, 254.1, and stores "00 31", while "FF 05" shows OFF and stores "FF FF".
    QTest::newRow("decode 00 FF") << Vfo_Block << 8 << "00 FF" << "Combo_Decode" << "254.1" << "00 31";
    QTest::newRow("decode 01 FF") << Vfo_Block << 8 << "01 FF" << "Combo_Decode" << "D754N" << "01 6A";
    QTest::newRow("decode FF 05") << Vfo_Block << 8 << "FF 05" << "Combo_Decode" << "OFF" << "FF FF";
    QTest::newRow("encode 00 3C") << Vfo_Block << 10 << "00 3C" << "Combo_Encode" << "254.1" << "00 31";
    QTest::newRow("encode 02 FF") << Vfo_Block << 10 << "02 FF" << "Combo_Encode" << "D754I" << "02 6A";
}

void Test_Option_Fill::stored_values_past_the_lists()
{
    QFETCH(int, block);
    QFETCH(int, first);
    QFETCH(QString, stored);
    QFETCH(QString, list);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    const QStringList bytes = stored.split(' ');
    // The stored bytes are written with a lambda because they must be put back before the write
    // check; choosing the item has already overwritten them.
    const auto put_stored = [&] {
        for (int i = 0; i < bytes.size(); ++i)
            Radio_Data[block][first + i] = Integer(bytes[i].toInt(nullptr, 16));
    };
    put_stored();

    // The whole image is copied before opening, so the equality checks below catch a write to any
    // byte, not only to the one this row set.
    const Image_Data image = Current_Image();
    Open();
    QComboBox *box = L(qPrintable(list));
    QCOMPARE(box->currentText(), shown);
    // shown as the nearest item; looking changes nothing
    QVERIFY(Current_Image() == image);
    // A second activation fills the window again; it must show the same item and still leave the
    // image untouched.
    Activate_Again();
    QCOMPARE(box->currentText(), shown);
    QVERIFY(Current_Image() == image);
    QVERIFY(rec->texts().isEmpty());

    // picking the item shown stores it
    Choose(box, box->currentIndex());
    QCOMPARE(Bytes(block, first, bytes.size()), sent);
    QCOMPARE(box->currentText(), shown);

    // and a write sends the value as it is shown, though the window was only looked at
    put_stored();
    QVERIFY(Prepare_Write());
    QCOMPARE(Bytes(block, first, bytes.size()), sent);
    QVERIFY(rec->texts().isEmpty());
}

// Gives every setting a value that differs from its default and is valid, then checks that the
// fill keeps every byte and shows every value.
void Test_Option_Fill::fill_leaves_the_image()
{
    // Every setting away from its default, all inside their lists.
    const int option[13] = {0x02, 0xCE, 0xE6, 0x05, 0x0C, 0x07, 0x01, 0x82, 0x00, 0x00, 0x08, 0x00, 0x05};
    for (int i = 0; i < 13; ++i)
        Radio_Data[Option_Block][i] = Integer(option[i]);
    // Bits with no control must survive the fill: byte 1 goes from 0xCE to 0xDE and byte 10 from
    // 0x08 to 0x09, and the check after Open expects exactly these values.
    Radio_Data[Option_Block][1] |= 0x10;   // VOX inhibit left on by a file
    Radio_Data[Option_Block][10] |= 0x01;
    const int vfo[14] = {0x00, 0x50, 0x51, 0x44, 0x00, 0x00, 0x50, 0x00, 0x00, 0x0C, 0x02, 0x05, 0x81, 0xD5};
    for (int i = 0; i < 14; ++i)
        Radio_Data[Vfo_Block][i] = Integer(vfo[i]);
    const int power_on[9] = {1, 2, 3, 4, 0x0C, 0x0B, 0x27, 0x28, 0xFF};
    for (int i = 0; i < 9; ++i)
        Radio_Data[PowerOn_Block][i] = Integer(power_on[i]);
    // The range is set as 420 to 460 MHz; the window is expected to show 420 as the lower limit
    // and leave Band_Low and Band_High at these values.
    Put_Range(420, 460);

    const QString vfo_before = Bytes(Vfo_Block, 0, 16);
    // Sixteen bytes are compared although only nine were set, so the bytes after the message stay
    // covered too.
    const QString power_on_before = Bytes(PowerOn_Block, 0, 16);
    Open();

    // Nothing changes, the bits no control stands for included.
    QCOMPARE(Bytes(Option_Block, 0, 16), QString("02 DE E6 05 0C 07 01 82 00 00 09 00 05 FF FF FF"));
    QCOMPARE(Bytes(Vfo_Block, 0, 16), vfo_before);
    QCOMPARE(Bytes(PowerOn_Block, 0, 16), power_on_before);
    QCOMPARE(Bytes(Range_Block, 0, 4), QString("00 42 00 46"));
    QCOMPARE(Band_Low, 420.0);
    QCOMPARE(Band_High, 460.0);

    // and shows it
    QCOMPARE(L("Combo_Scan")->currentText(), QString("SE"));
    QVERIFY(!C("Check_Menu")->isChecked());
    QVERIFY(C("Check_ROGER")->isChecked());
    QCOMPARE(L("Combo_Mdf")->currentText(), QString("Name"));
    QCOMPARE(L("Combo_Lamp")->currentText(), QString("Cont"));
    QVERIFY(!C("Check_Pon_PWD")->isChecked());
    QCOMPARE(L("Combo_Pon_Mode")->currentText(), QString("MSG"));
    QVERIFY(F<QRadioButton>("Option_chann")->isChecked());
    QVERIFY(C("Check_Beep")->isChecked());
    QVERIFY(C("Check_Only_Chann")->isChecked());
    QCOMPARE(L("Combo_KL_Mode")->currentText(), QString("Key"));
    // The first four power-on bytes, 1, 2, 3 and 4, are shown as the password "1234".
    QCOMPARE(E("Text_Pon_PWD")->text(), QString("1234"));
    QCOMPARE(E("Text_Pon_Msg")->text(), QString("A +*"));
    // The message field is enabled here, whereas in the default image it was disabled.
    QVERIFY(E("Text_Pon_Msg")->isEnabled());
    QCOMPARE(E("Text_RX_Freq")->text(), QString("445.15000"));
    QCOMPARE(E("Text_Offset_Freq")->text(), QString("5.00000"));
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Minus"));
    QCOMPARE(L("Combo_TXP")->currentText(), QString("Mid"));
    QCOMPARE(L("Combo_Step")->currentText(), QString("37.5K"));
    QVERIFY(C("Check_TxStop")->isChecked());
    QCOMPARE(L("Combo_WN")->currentText(), QString("Narrow"));
    QVERIFY(C("Check_VOX_SW")->isChecked());
    QVERIFY(C("Check_Bcl")->isChecked());
    QCOMPARE(L("Combo_Decode")->currentText(), QString("100.0"));
    QCOMPARE(L("Combo_Encode")->currentText(), QString("D032I"));
    QVERIFY(C("Check_ENI")->isChecked());
    QCOMPARE(E("Text_pvfo_d0")->text(), QString("420"));
    QVERIFY(rec->texts().isEmpty());
}

// The fill shows an out-of-band transmit frequency and warns once without changing anything; a
// write is refused; re-choosing the direction is checked like any user input.
void Test_Option_Fill::fill_keeps_a_direction_outside_the_band()
{
    // 465 + 5 MHz from a file: the transmit frequency lies outside 400..470. The window shows it as
    // stored and warns of it once, changing nothing; the write refuses it, and the user decides.
    QString rx = "465", offset = "5";
    Put_Freq(rx, Vfo_Block, 0);
    Put_Freq(offset, Vfo_Block, 4);
    // Byte 12 is 0x42, which shows as "Plus".
    Radio_Data[Vfo_Block][12] = 0x42;
    Open();
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Plus"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);
    QCOMPARE(Bytes(Vfo_Block, 0, 8), QString("00 00 50 46 00 00 50 00"));
    // Reactivating fills again but does not repeat the warning: the count stays at one.
    Activate_Again();
    QCOMPARE(rec->texts().size(), 1);
    rec->clear();
    // Prepare_Write returns false with the same warning and leaves byte 12 as stored.
    QVERIFY(!Prepare_Write());
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);
    rec->clear();
    // choosing the direction again is the user's: it is checked
    Choose(L("Combo_Sft_d"), 0);
    Choose(L("Combo_Sft_d"), 1);
    QCOMPARE(rec->texts(), QStringList{"Over the range of TX frequency ."});
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Off"));
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x02);
}

// Opening first and then changing the image tests that activation, not only opening, reads the
// stored data again.
void Test_Option_Fill::reload_on_activation()
{
    Open();
    // A file opened or a radio read while the window is open
    Radio_Data[Option_Block][0] = 8;
    // 0x75 and 0x09 include the bits set with 0x10 and 0x01 in the fill test; the checks at the
    // end show the reload keeps them.
    Radio_Data[Option_Block][1] = 0x75;
    Radio_Data[Option_Block][2] = 0x72;
    Radio_Data[Option_Block][10] = 0x09;
    // A single stored digit, 9, is expected to appear as the password text "9".
    Radio_Data[PowerOn_Block][0] = 9;
    Radio_Data[Vfo_Block][12] = 0x82;   // minus 10 MHz from 462.0125
    Put_Range(410, 465);
    Activate_Again();
    QCOMPARE(L("Combo_Sql")->currentText(), QString("8"));
    QCOMPARE(L("Combo_Scan")->currentText(), QString("CO"));
    QCOMPARE(L("Combo_Lamp")->currentText(), QString("Cont"));
    QCOMPARE(L("Combo_Pon_Mode")->currentText(), QString("MSG"));
    QVERIFY(!C("Check_Beep")->isChecked());
    QVERIFY(C("Check_Only_Chann")->isChecked());
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Minus"));
    QCOMPARE(E("Text_Pon_PWD")->text(), QString("9"));
    QCOMPARE(E("Text_pvfo_d0")->text(), QString("410"));
    // Band_High follows the new range, and the lower limit field shows 410.
    QCOMPARE(Band_High, 465.0);
    QCOMPARE(int(Radio_Data[Option_Block][1]), 0x75);
    QCOMPARE(int(Radio_Data[Option_Block][10]), 0x09);
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x82);
    QVERIFY(rec->texts().isEmpty());
}

// Runs the window as a child of the main window and checks that it reloads when its child window
// is activated again, and that a second open replaces the first.
void Test_Option_Fill::reload_as_child_window()
{
    MDImain main;
    main.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    w = frm_option::Open();
    // w is cleared when the window is destroyed, so the fixture never uses a deleted window after
    // a close or a replacement.
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    QVERIFY(sub);
    // The child window is placed at the top of the client area.
    QCOMPARE(sub->y(), 0);
    QCOMPARE(int(Option_Open), -1);

    // Opening another form takes the activation away, so setting the child window active again
    // below is a real activation that reloads TOT from byte 3.
    Form_type::Open();
    QVERIFY(main.Client()->activeSubWindow() != sub);
    Radio_Data[Option_Block][3] = 1;
    main.Client()->setActiveSubWindow(sub);
    QCOMPARE(L("Combo_TOT")->currentText(), QString("1"));

    // a new instance replaces the open one
    QPointer<frm_option> old = w;
    w = frm_option::Open();
    QVERIFY(!old);
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    QCOMPARE(main.Client()->findChildren<frm_option *>().size(), 1);
    // Closing the only instance resets Option_Open to 0.
    w->close();
    QCOMPARE(int(Option_Open), 0);
}

// Changes are stored at once, so reopening after a close shows them: byte 3 holds 5 and the ROGER
// box is still checked.
void Test_Option_Fill::close_and_reopen()
{
    Open();
    Choose(L("Combo_TOT"), 5);
    Click(C("Check_ROGER"));
    QTest::mouseClick(F<QPushButton>("Command_Close"), Qt::LeftButton);
    // QTRY_VERIFY keeps polling, because w becomes null only when the window is destroyed, which
    // may happen after the click has returned.
    QTRY_VERIFY(!w);
    QCOMPARE(int(Option_Open), 0);
    Open();
    QCOMPARE(L("Combo_TOT")->currentText(), QString("5"));
    QVERIFY(C("Check_ROGER")->isChecked());
    QCOMPARE(int(Radio_Data[Option_Block][3]), 5);
}

void Test_Option_Fill::chinese_texts()
{
    // With Lang_Flag at -1, the language installed here gives the Chinese texts that every check
    // below expects.
    Lang_Flag = -1;
    Install_Language();
    Open();
    QCOMPARE(w->windowTitle(), QString::fromUtf8("可选参数"));
    const QList<QPair<const char *, const char *>> labels = {
        {"Label_tot", "超时定时器[分钟]"}, {"Label_sql", "静噪等级"},     {"Label_APO", "自动关机[小时]"},
        {"Label_lamp", "背光灯"},          {"Label_mdf", "信道显示方式"}, {"Label_Scan", "扫描方式"},
        {"Label_KL_Mode", "按键锁定模式"}, {"Label_vox_Lever", "声控等级"}, {"Label_VOX_Delay_Time", "声控延迟[秒]"},
        {"Label_RX_freq", "接收频率(MHZ)"}, {"Label_Decode", "解码"},       {"Label_Encode", "编码"},
        {"Label_Step", "步进频率(KHZ)"},   {"Label_Sft_d", "频差方向"},   {"Label_offset", "频差频率(MHZ)"},
        {"Label_WN", "宽带/窄带"},         {"Label_TXP", "发射功率"},     {"Label_From", "从"},
        {"Label_to", "到"},                {"Label_MHZ", "MHZ"},          {"Label_Pon_Mode", "开机显示模式"},
        {"Label_Pon_msg", "开机显示字符"}, {"Label_Pon_PWD", "密码设置"}};
    for (const auto &l : labels)
        QVERIFY2(F<QLabel>(l.first)->text() == QString::fromUtf8(l.second), l.first);
    const QList<QPair<const char *, const char *>> buttons = {
        {"Check_FM_STRX", "收音时允许接收"}, {"Check_Save", "电池省电"},  {"Check_Beep", "哔音"},
        {"Check_Menu", "手动设置"},          {"Check_ROGER", "结束通话提示音"},
        {"Check_VOX_ReceStop", "接收时禁止声控"}, {"Option_freq", "频率模式"}, {"Option_chann", " 信道模式"},
        {"Check_Only_Chann", "仅工作在信道模式"}, {"Check_DNI", "INV"}, {"Check_ENI", "INV"},
        {"Check_VOX_SW", "声控"},            {"Check_Bcl", "繁忙锁定"},  {"Check_TxStop", "禁止发射"},
        {"Check_Pon_PWD", "对讲机密码"},     {"Command_Close", "关闭"},  {"Command_Help", "帮助"}};
    for (const auto &b : buttons)
        QVERIFY2(F<QAbstractButton>(b.first)->text() == QString::fromUtf8(b.second), b.first);
    const QList<QPair<const char *, const char *>> frames = {
        {"Frame_VOX", "声控设置"}, {"Frame_mode", "工作模式"}, {"Frame_vfo", "频率模式"},
        {"Frame_Freq_range", "工作频率范围"}, {"Frame_PowerOn", "开机"}, {"Frame2", ""}, {"Frame5", ""}};
    for (const auto &f : frames)
        QVERIFY2(F<QGroupBox>(f.first)->title() == QString::fromUtf8(f.second), f.first);

    // The lambda joins the items of a list with commas, so each list is compared in one step,
    // order included.
    const auto items = [this](const char *name) {
        QStringList out;
        for (int i = 0; i < L(name)->count(); ++i)
            out.append(L(name)->itemText(i));
        return out.join(QLatin1Char(','));
    };
    QCOMPARE(items("Combo_TOT"), QString::fromUtf8("关,1,2,3,4,5,6,7"));
    // Only the start of the APO list is compared; its count of 16 is checked in the first test.
    QCOMPARE(items("Combo_APO").left(4), QString::fromUtf8("关,1,"));
    QCOMPARE(items("Combo_Lamp"), QString::fromUtf8("关,自动,持续点亮"));
    QCOMPARE(items("Combo_Mdf"), QString::fromUtf8("频率,名称"));
    QCOMPARE(items("Combo_Scan"), QString::fromUtf8("时间,载波,搜索"));
    QCOMPARE(items("Combo_KL_Mode"), QString::fromUtf8("按键和上下键,PTT键,按键,全部"));
    QCOMPARE(items("Combo_Sft_d"), QString::fromUtf8("关,加频,减频"));
    QCOMPARE(items("Combo_WN"), QString::fromUtf8("窄带,宽带"));
    QCOMPARE(items("Combo_TXP"), QString::fromUtf8("低功率,中功率,高功率"));
    QCOMPARE(items("Combo_Pon_Mode"), QString::fromUtf8("关,电压,信息"));
    // The step and squelch items are the same in both languages.
    QCOMPARE(items("Combo_Step"), QString("5K,6.25K,10K,12.5K,25K,37.5K,50K,100K"));
    QCOMPARE(items("Combo_Sql"), QString("0,1,2,3,4,5,6,7,8,9"));
    // The backlight list starts on its second item, as in English, where that item is "Key".
    QCOMPARE(L("Combo_Lamp")->currentText(), QString::fromUtf8("自动"));

    // the messages follow the language; the password title does not
    Type(E("Text_RX_Freq"), "480");
    Leave();
    Type(E("Text_RX_Freq"), "450");
    Leave();
    Type(E("Text_pvfo_d1"), "480");
    Leave();
    Click(C("Check_Pon_PWD"));
    Type(E("Text_Pon_PWD"), "1");
    Leave();
    QCOMPARE(rec->texts(), (QStringList{QString::fromUtf8("接收频率超出范围 ！"),
                                        QString::fromUtf8("上限频率不可大于本机最高工作频率"),
                                        QString::fromUtf8("效验码的有效长度为 4 位 ！")}));
    // The titles show that only the password message keeps the English title "Operate Prompt".
    QCOMPARE(rec->titles(), (QStringList{QString::fromUtf8("操作提示"), QString::fromUtf8("操作提示"),
                                         QString("Operate Prompt")}));
    rec->clear();
    // The screenshot is saved so the Chinese layout can be looked at by eye.
    Grab("/tmp/features_option_zh.png");
}

// Checks the geometry of the English window: the controls fit their frames without overlap, and
// the frames form three columns above the buttons.
void Test_Option_Fill::layout()
{
    Open();
    // Every visible control lies inside its frame (or the window) and overlaps no neighbour.
    QList<QWidget *> containers{w};
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        containers.append(g);
    for (QWidget *container : std::as_const(containers)) {
        QList<QWidget *> shown;
        // Direct children only, so each control is checked against its own frame; hidden controls
        // such as Check_VOX_ReceStop and unnamed helper widgets are skipped.
        for (QWidget *c : container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden() && !c->objectName().isEmpty())
                shown.append(c);
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY2(container->rect().contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
            // A width below minimumSizeHint would clip the control's text.
            QVERIFY2(shown[i]->width() >= shown[i]->minimumSizeHint().width(), qPrintable(shown[i]->objectName()));
            // Starting j at i + 1 tests each pair once.
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " / " + shown[j]->objectName()));
        }
    }
    // columns: general lists and VOX left, mode, power-on and switches in the middle, frequency right
    const auto x = [this](const char *name) { return F<QGroupBox>(name)->x(); };
    QCOMPARE(x("Frame2"), x("Frame_VOX"));
    QVERIFY(x("Frame_mode") > x("Frame2"));
    QCOMPARE(x("Frame_mode"), x("Frame_PowerOn"));
    QCOMPARE(x("Frame_mode"), x("Frame5"));
    QVERIFY(x("Frame_vfo") > x("Frame_mode"));
    QCOMPARE(x("Frame_vfo"), x("Frame_Freq_range"));
    // The frequency range frame must end above the Close button, and the two buttons below share
    // one row.
    QVERIFY(F<QGroupBox>("Frame_Freq_range")->geometry().bottom() < F<QPushButton>("Command_Close")->y());
    QCOMPARE(F<QPushButton>("Command_Close")->y(), F<QPushButton>("Command_Help")->y());
    Grab("/tmp/features_option_en.png");
}

QTEST_MAIN(Test_Option_Fill)
#include "test_frm_option_fill.moc"

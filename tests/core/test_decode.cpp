// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows and the printed plan show for stored values: one reading of the image for all.
#include "core/decode.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/startup.h"

#include <QtTest>

// Declaring the two enums as metatypes lets Setting and Switch values sit in QTest data columns
// and be read back with QFETCH.
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(Switch)

class Test_Decode : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every data row, not only before each function, so every row starts
    // from the default image that Init_Globals rebuilds and no row sees bytes written by an
    // earlier one.
    void init() { Init_Globals(); }

    void settings_data();
    void settings();
    void switches_data();
    void switches();
    void names_and_used_channels();
    void presets_and_power_on();
};

// Each row writes one stored byte and expects two readings: the raw field that Setting_Field masks
// out of that byte, and the list index that Setting_Index shows for it. The index follows the
// field while it is inside the list and stops at the last item once the field runs past it.
void Test_Decode::settings_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("index");   // the list item shown: past the end shows the last one
    QTest::newRow("squelch") << Setting::Sql << int(Option_Block) << 0 << 5 << 5 << 5;
    // 0xFF is reported unchanged as the field, while the shown index stops at 9, the last squelch
    // item.
    QTest::newRow("squelch past the end") << Setting::Sql << int(Option_Block) << 0 << 0xFF << 0xFF << 9;
    // 0x62 also has bits set outside the scan field; only the field's own bits reach the result,
    // so the field reads 2.
    QTest::newRow("scan beside other bits") << Setting::Scan << int(Option_Block) << 1 << 0x62 << 2 << 2;
    // Field 3 has no scan item of its own, so the shown index stops at 2, the last scan item.
    QTest::newRow("scan code 3") << Setting::Scan << int(Option_Block) << 1 << 0x03 << 3 << 2;
    QTest::newRow("channel display") << Setting::Mdf << int(Option_Block) << 1 << 0x80 << 1 << 1;
    QTest::newRow("back light") << Setting::Lamp << int(Option_Block) << 2 << 0x82 << 2 << 2;
    QTest::newRow("power-on mode") << Setting::Pon_Mode << int(Option_Block) << 2 << 0x30 << 3 << 2;
    // The time-out field comes back as 0xFF, but the list shows its last item, index 7.
    QTest::newRow("time-out 0xFF") << Setting::TOT << int(Option_Block) << 3 << 0xFF << 0xFF << 7;
    QTest::newRow("power-off hours") << Setting::APO << int(Option_Block) << 4 << 15 << 15 << 15;
    // A VOX level of 9 shows as index 7, the last of the level items.
    QTest::newRow("VOX level") << Setting::VOX_Level << int(Option_Block) << 5 << 9 << 9 << 7;
    QTest::newRow("VOX delay") << Setting::VOX_Delay << int(Option_Block) << 6 << 3 << 3 << 3;
    // bit 7 of the key-lock byte is the model dialog's "Receive Enabled"
    QTest::newRow("key lock beside receive enabled") << Setting::KL_Mode << int(Option_Block) << 7 << 0x81 << 1 << 1;
    // In 0xC2 the duplex field reads 3 from the two top bits, while the low bits belong to the
    // power. The index stops at 2, the last direction.
    QTest::newRow("duplex 3") << Setting::Vfo_Shift << int(Vfo_Block) << 12 << 0xC2 << 3 << 2;
    // Power shares byte 12 with the duplex field. In 0x41 the low bits give power 1 and the top
    // bit is ignored.
    QTest::newRow("frequency-mode power") << Setting::Vfo_Power << int(Vfo_Block) << 12 << 0x41 << 1 << 1;
    // Step and bandwidth share byte 13. In 0x27 the step field reads 7, and in 0x20 only the
    // bandwidth bit is set.
    QTest::newRow("step") << Setting::Vfo_Step << int(Vfo_Block) << 13 << 0x27 << 7 << 7;
    QTest::newRow("bandwidth") << Setting::Vfo_Wide << int(Vfo_Block) << 13 << 0x20 << 1 << 1;
}

// Writes the row's byte, then checks both readers and checks that reading left the byte as
// written.
void Test_Decode::settings()
{
    QFETCH(Setting, setting);
    QFETCH(int, block);
    QFETCH(int, byte);
    QFETCH(int, stored);
    QFETCH(int, field);
    QFETCH(int, index);
    Radio_Data[block][byte] = Integer(stored);
    QCOMPARE(Setting_Field(setting), field);
    QCOMPARE(Setting_Index(setting), index);
    QCOMPARE(int(Radio_Data[block][byte]), stored);   // reading never writes
}

// Each row writes one byte and expects Switch_On to report the switch as on or off. Some switches
// are stored inverted, so "on" is not always "bit set".
void Test_Decode::switches_data()
{
    QTest::addColumn<Switch>("which");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("on");
    // 0xFB has every bit set except 0x04. Because the menu switch is on exactly when that bit is
    // clear, the row proves it reads the bit inverted and ignores all the others.
    QTest::newRow("menu allowed: bit clear") << Switch::Menu << int(Option_Block) << 1 << 0xFB << true;
    QTest::newRow("menu refused: bit set") << Switch::Menu << int(Option_Block) << 1 << 0x04 << false;
    QTest::newRow("roger") << Switch::Roger << int(Option_Block) << 1 << 0x08 << true;
    // 0x7F leaves only bit 7 clear, and that bit alone decides the beep.
    QTest::newRow("beep off") << Switch::Beep << int(Option_Block) << 2 << 0x7F << false;
    QTest::newRow("password") << Switch::Pon_PWD << int(Option_Block) << 2 << 0x08 << true;
    QTest::newRow("channel mode") << Switch::Chann_Mode << int(Option_Block) << 2 << 0x40 << true;
    // Byte 10 holds the "only channel mode" flag. With byte 2 zeroed (frequency mode) the switch
    // still reads as channel mode, because the flag alone is enough.
    QTest::newRow("only channel mode means channel mode") << Switch::Chann_Mode << int(Option_Block) << 10 << 0x08 << true;
    QTest::newRow("transmit inhibit") << Switch::Vfo_TxStop << int(Vfo_Block) << 13 << 0x10 << true;
    QTest::newRow("busy lockout") << Switch::Vfo_Bcl << int(Vfo_Block) << 13 << 0x7F << false;
}

void Test_Decode::switches()
{
    QFETCH(Switch, which);
    QFETCH(int, block);
    QFETCH(int, byte);
    QFETCH(int, stored);
    QFETCH(bool, on);
    // The default image stores channel mode's byte 2 differently. Clearing it first means the row
    // on byte 10 passes through that byte alone. Rows that write byte 2 themselves overwrite this
    // on the next line.
    Radio_Data[Option_Block][2] = 0;   // frequency mode
    Radio_Data[block][byte] = Integer(stored);
    QCOMPARE(Switch_On(which), on);
}

// Channel numbers run from 1 to 128. Both 0 and 129 lie outside and count as unused. So does
// channel 1 in the default image, whose channel blocks hold 0xFF.
void Test_Decode::names_and_used_channels()
{
    QVERIFY(!Chann_Used(1));
    QVERIFY(!Chann_Used(0));
    QVERIFY(!Chann_Used(129));
    // Channel n's record sits in block n. A zero in its first byte is enough for Chann_Used to
    // count channel 5 as used.
    Radio_Data[5][0] = 0x00;
    QVERIFY(Chann_Used(5));

    // channel 5's name: A, gap, B, a code past the table, 9
    const int codes[5] = {12, 0xFF, 13, 41, 9};
    // Names are stored Name_Len bytes per channel starting from channel 1, so channel 5's name
    // begins at 4 * Name_Len.
    for (int k = 0; k < 5; ++k)
        Set_Name_Byte(4 * Name_Len + k, codes[k]);
    // The 0xFF gap and code 41 are both skipped rather than ending the name, which is why 13 and 9
    // after them still appear.
    QCOMPARE(Chann_Name(5), QStringLiteral("AB9"));
    // Channel 4's name bytes are untouched and stay 0xFF, which reads as an empty name.
    QCOMPARE(Chann_Name(4), QString());
    // Channel 128 is the last one, so its name starts at 127 * Name_Len.
    Set_Name_Byte(127 * Name_Len, 11);   // a leading blank is kept
    Set_Name_Byte(127 * Name_Len + 1, 37);
    QCOMPARE(Chann_Name(128), QStringLiteral(" Z"));

    Radio_Data[5][12] = 0x07;   // code 3, left out of scanning
    Radio_Data[5][13] = 0xD0;   // narrow, VOX, lockout, transmit inhibit
    // The power comes from the low two bits of byte 12 (0x07 gives 3). The third bit is what takes
    // the channel out of scanning, so the scan switch reads off.
    QCOMPARE(Chann_Power(5), 3);
    QVERIFY(!Chann_Wide(5));
    QVERIFY(!Chann_Switch_On(5, Chann_Switch::Scan));
    QVERIFY(Chann_Switch_On(5, Chann_Switch::VOX));
    QVERIFY(Chann_Switch_On(5, Chann_Switch::Bcl));
    QVERIFY(Chann_Switch_On(5, Chann_Switch::TxStop));
}

// FM presets are one byte each, 16 to a block, so preset 16 is the first byte of the next block.
// The text is 87.0 plus a tenth of the byte: 11 gives 88.1, 130 gives 100.0 and 210 gives 108.0. A
// byte of 211, past 108.0, shows nothing.
void Test_Decode::presets_and_power_on()
{
    QCOMPARE(Fm_Preset_Text(0), QString());
    Radio_Data[Fm_Block][0] = 11;
    Radio_Data[Fm_Block][15] = 210;
    Radio_Data[Fm_Block + 1][0] = 130;
    Radio_Data[Fm_Block + 1][8] = 211;
    Radio_Data[Fm_Block + 1][9] = 0;   // past the last preset
    QCOMPARE(Fm_Preset_Text(0), QStringLiteral("88.1"));
    QCOMPARE(Fm_Preset_Text(15), QStringLiteral("108.0"));
    QCOMPARE(Fm_Preset_Text(16), QStringLiteral("100.0"));
    QCOMPARE(Fm_Preset_Text(24), QString());
    // Index 25 lies past the last preset, so Fm_Preset_Step reports 0xFF although that byte was
    // just set to 0.
    QCOMPARE(Fm_Preset_Step(25), 0xFF);

    // The default image carries the message HELLO and a password of all 0xFF bytes, which reads as
    // empty.
    QCOMPARE(Pon_Message(), QStringLiteral("HELLO"));
    QCOMPARE(Pon_Password(), QString());
    const int digits[4] = {1, 0x0A, 0, 9};
    for (int i = 0; i < 4; ++i)
        Radio_Data[PowerOn_Block][i] = Integer(digits[i]);
    // Only bytes holding a digit 0..9 are shown. The 0x0A between them is skipped, so 1, 0x0A, 0,
    // 9 reads "109".
    QCOMPARE(Pon_Password(), QStringLiteral("109"));
}

QTEST_MAIN(Test_Decode)
#include "test_decode.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What a verify read reports: the differences between two images in words, by channel and field.
#include "core/globals.h"
#include "core/image.h"
#include "core/image_compare.h"
#include "core/startup.h"

#include <QtTest>

// Every row compares the default image with a copy changed at chosen addresses, so only the bytes
// each row lists can differ.
class Test_Image_Compare : public QObject
{
    Q_OBJECT

private slots:
    // A fresh default image before each row keeps one row's writes out of the next.
    void init() { Init_Globals(); }

    void snapshot_is_the_image()
    {
        Radio_Data[3][7] = 0x42;
        Radio_Data[255][15] = 0x17;
        const QByteArray image = Image_Snapshot();
        // The snapshot is 256 blocks of 16 bytes, addressed as block * 16 + byte, so block 255
        // byte 15 is the last byte, 4095.
        QCOMPARE(image.size(), 4096);
        QCOMPARE(quint8(image.at(3 * 16 + 7)), quint8(0x42));
        QCOMPARE(quint8(image.at(4095)), quint8(0x17));
        // 0x40 is the second byte of the default range block, the tens and hundreds of the 400 MHz
        // lower limit.
        QCOMPARE(quint8(image.at(Range_Block * 16 + 1)), quint8(0x40));
    }

    void differences_data()
    {
        // blocks is how many blocks from the start are compared. At 240, blocks 240 to 255 are
        // never looked at. At 256, block 240 is included.
        QTest::addColumn<QList<int>>("addresses");   // bytes changed in the second image
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QStringList>("expected");

        // Identical images give an empty list rather than a line saying nothing changed.
        QTest::newRow("same") << QList<int>{} << 240 << QStringList{};
        QTest::newRow("one field")
            << QList<int>{5 * 16 + 1} << 240 << QStringList{"Channel 5: receive frequency"};
        // Channel 7's record is changed at bytes 13, 9, 8 and 4, given in reverse. The fields come
        // out in record order: offset, then the decode tone (bytes 8 and 9 together, named once),
        // then bytes 13. The last name is joined with "and".
        QTest::newRow("fields in record order, once each")
            << QList<int>{7 * 16 + 13, 7 * 16 + 9, 7 * 16 + 8, 7 * 16 + 4}
            << 240 << QStringList{"Channel 7: transmit offset, decode tone, bandwidth and switches"};
        // Names live from block 160 at five bytes per channel, so 160 * 16 + 20 + 2 falls in
        // channel 5's name. It is reported on channel 5's own line, after the power byte changed
        // there.
        QTest::newRow("name on its channel's line")
            << QList<int>{160 * 16 + 4 * 5 + 2, 5 * 16 + 12} << 240
            << QStringList{"Channel 5: power, scan and shift, name"};
        QTest::newRow("name alone, channel 128")
            << QList<int>{160 * 16 + 127 * 5 + 4} << 240 << QStringList{"Channel 128: name"};
        // The lines follow the image's address order, not the order the addresses are listed in.
        // The frequency mode at address 2 comes first, and both FM preset blocks, 154 and 155,
        // share one line.
        QTest::newRow("regions in address order")
            << QList<int>{Option_Block * 16 + 3, 2 * 16, 2, 155 * 16 + 1, 154 * 16, 209 * 16 + 5, 209 * 16}
            << 240
            << QStringList{"Frequency mode", "Channel 2: receive frequency", "FM presets",
                           "Optional features", "Power-on password", "Power-on message"};
        // the password's last byte and the message's first, side by side: each on its own line
        QTest::newRow("password and message both differ")
            << QList<int>{209 * 16 + 4, 209 * 16 + 3} << 240
            << QStringList{"Power-on password", "Power-on message"};
        // Byte 4 of block 209 is where the message starts: bytes 0 to 3 are the password.
        QTest::newRow("message alone, its first byte")
            << QList<int>{209 * 16 + 4} << 240 << QStringList{"Power-on message"};
        // Block 140 belongs to no named region, so it is reported by its number.
        QTest::newRow("unnamed memory by block")
            << QList<int>{140 * 16} << 240 << QStringList{"Memory block 140"};
        // The last block a write covers is compared like every other.
        QTest::newRow("last written block, first byte")
            << QList<int>{239 * 16} << 240 << QStringList{"Memory block 239"};
        QTest::newRow("last written block, last byte")
            << QList<int>{239 * 16 + 15} << 240 << QStringList{"Memory block 239"};
        QTest::newRow("blocks past the limit are not looked at")
            << QList<int>{240 * 16, 250 * 16 + 3} << 240 << QStringList{};
        QTest::newRow("power block when asked")
            << QList<int>{240 * 16 + 1} << 256 << QStringList{"Transmit power alignment"};
    }
    void differences()
    {
        QFETCH(QList<int>, addresses);
        QFETCH(int, blocks);
        QFETCH(QStringList, expected);
        const QByteArray a = Image_Snapshot();
        QByteArray b = a;
        // XOR with 0x5A always changes a byte, since 0x5A is not zero. An address listed twice
        // would be changed back.
        for (int address : addresses)
            b[address] = char(b.at(address) ^ 0x5A);
        QCOMPARE(Describe_Differences(a, b, blocks), expected);
    }
};

QTEST_GUILESS_MAIN(Test_Image_Compare)
#include "test_image_compare.moc"

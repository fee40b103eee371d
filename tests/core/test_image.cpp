// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing the image whole: the bytes it takes, the band it brings (or does not), what the status
// bar and the windows are told; and the one reading of a typed frequency that gates and encoder share.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "core/prompt.h"
#include "core/startup.h"

#include <QtTest>
#include <QSignalSpy>

// init points the status bar at the panels map and cleanup puts back the handler that was there,
// so tests can check what each panel was told without disturbing the status bar used elsewhere.
class Test_Image : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replace_takes_the_band_data();
    void replace_takes_the_band();
    void replace_touches_only_the_data();
    void notifier_signals();
    void freq_steps_data();
    void freq_steps();

private:
    QMap<int, QStringList> panels;   // what the status bar was told, by panel
    // The handler in force before init, handed back by Set_Status_Handler and restored in cleanup.
    Status_Handler old_status;
};

void Test_Image::init()
{
    Init_Globals();
    panels.clear();
    old_status = Set_Status_Handler([this](int panel, const QString &text) { panels[panel].append(text); });
}

void Test_Image::cleanup()
{
    Set_Status_Handler(old_status);
}

// The range block keeps each limit in two BCD bytes. The second byte holds hundreds and tens and
// the first byte's high nibble holds the units. So 0x60 0x13 is 136 and 0x40 0x17 is 174. Rows
// that cannot be read as a band leave the default band of 400 to 470 MHz in force.
void Test_Image::replace_takes_the_band_data()
{
    QTest::addColumn<QList<int>>("range");   // range block bytes 0..3
    QTest::addColumn<bool>("sane");
    QTest::addColumn<double>("low");         // the band in force afterwards
    QTest::addColumn<double>("high");

    QTest::newRow("VHF") << QList<int>{0x60, 0x13, 0x40, 0x17} << true << 136.0 << 174.0;
    QTest::newRow("UHF") << QList<int>{0x00, 0x40, 0x00, 0x47} << true << 400.0 << 470.0;
    QTest::newRow("low nibbles of the units bytes ignored") << QList<int>{0x6F, 0x13, 0x4A, 0x17} << true << 136.0
                                                            << 174.0;
    // 0xFF puts nibbles above 9 into both limits, so an erased radio is refused like any other bad
    // digit.
    QTest::newRow("all 0xFF, an erased radio") << QList<int>{0xFF, 0xFF, 0xFF, 0xFF} << false << 400.0 << 470.0;
    QTest::newRow("tens nibble above 9") << QList<int>{0x00, 0x4A, 0x00, 0x47} << false << 400.0 << 470.0;
    QTest::newRow("units nibble above 9") << QList<int>{0x00, 0x40, 0xA0, 0x47} << false << 400.0 << 470.0;
    QTest::newRow("lower above upper") << QList<int>{0x00, 0x47, 0x00, 0x40} << false << 400.0 << 470.0;
    // Equal limits are refused as well, so a band needs the lower limit strictly below the upper.
    QTest::newRow("lower equal to upper") << QList<int>{0x00, 0x45, 0x00, 0x45} << false << 400.0 << 470.0;
}

void Test_Image::replace_takes_the_band()
{
    QFETCH(QList<int>, range);
    QFETCH(bool, sane);
    QFETCH(double, low);
    QFETCH(double, high);
    Image_Data image = Current_Image();
    for (int i = 0; i < 4; ++i)
        image[std::size_t(Range_Block * Block_Bytes + i)] = quint8(range[i]);

    // Replace_Image reports whether the range block gave a usable band. Its result follows the
    // same test that decides whether Band_Low and Band_High change.
    QCOMPARE(Replace_Image(image), sane);
    QCOMPARE(Band_Low, low);
    QCOMPARE(Band_High, high);
    // Panel 7 is told once, after the band is settled, so its text matches the band in force now.
    // A sane image still sends one empty text to panel 2, which clears it.
    QCOMPARE(panels.value(7), QStringList{Band_Panel_Text()});
    // said once, and only when the band could not follow the image
    QCOMPARE(panels.value(2),
             QStringList{sane ? QString() : QString("No valid band in the loaded data: the band stays 400-470 MHZ")});
    // The range bytes are stored as given even when they are refused: the image is taken whole,
    // and only the band stays at its default.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(Radio_Data[Range_Block][i]), range[i]);
}

void Test_Image::replace_touches_only_the_data()
{
    Image_Data image;
    // Seven times the address plus 3 gives neighbouring addresses different values, so a copy
    // shifted by a byte or a block would be caught below.
    for (std::size_t a = 0; a < image.size(); ++a)
        image[a] = quint8((a * 7 + 3) & 0xFF);
    Radio_Data[5][16] = 0x22;    // past the data bytes of a block
    Radio_Data[256][0] = 0x33;   // past the data blocks
    Replace_Image(image);
    // Image addresses map to Radio_Data as address / 16 for the block and address % 16 for the
    // byte.
    for (int a = 0; a < Image_Blocks * Block_Bytes; ++a)
        if (Radio_Data[a / 16][a % 16] != image[std::size_t(a)])
            QFAIL(qPrintable(QString("address %1 differs").arg(a)));
    QCOMPARE(Radio_Data[5][16], Integer(0x22));
    QCOMPARE(Radio_Data[256][0], Integer(0x33));
    // Current_Image reads back exactly the bytes Replace_Image took.
    QVERIFY(Current_Image() == image);
}

// Replace_Image emits imageReplaced once. Image_Changed emits only imageChanged and carries the
// object that made the change.
void Test_Image::notifier_signals()
{
    QSignalSpy replaced(Image_Notifier(), &Image_Signals::imageReplaced);
    QSignalSpy changed(Image_Notifier(), &Image_Signals::imageChanged);
    // the windows hear of the new image after the band follows it
    double band_seen = 0;
    // The lambda reads Band_Low while the signal is being delivered. Seeing 136 proves the band
    // was updated before listeners were told.
    QMetaObject::Connection c = connect(Image_Notifier(), &Image_Signals::imageReplaced, this,
                                        [&band_seen] { band_seen = Band_Low; });

    Image_Data image = Current_Image();
    image[std::size_t(Range_Block * Block_Bytes + 0)] = 0x60;
    image[std::size_t(Range_Block * Block_Bytes + 1)] = 0x13;
    image[std::size_t(Range_Block * Block_Bytes + 2)] = 0x40;
    image[std::size_t(Range_Block * Block_Bytes + 3)] = 0x17;
    Replace_Image(image);
    // The lambda captures a local by reference, so it is disconnected before that local goes out
    // of scope.
    disconnect(c);
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(band_seen, 136.0);

    Image_Changed(this);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().value<QObject *>(), static_cast<QObject *>(this));
    QCOMPARE(replaced.size(), 1);
}

// Freq_Steps reads text as a count of 10 Hz steps, so 446.5 MHz is 44650000. A sixth decimal digit
// is cut off, but a value a hair under a whole step lands on that step. Text with no number, and
// zero, give 0. A negative value, or 1000 MHz and more, give -1. 999.999999 is the largest that
// fits eight digits.
void Test_Image::freq_steps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("steps");
    QTest::newRow("plain") << "446.5" << 44650000LL;
    QTest::newRow("decimal comma") << "446,5" << 44650000LL;
    QTest::newRow("comma, fine step") << "446,00625" << 44600625LL;
    QTest::newRow("below 10 Hz dropped") << "438.123456" << 43812345LL;
    QTest::newRow("rounds onto the step above") << "469.999999999" << 47000000LL;
    QTest::newRow("a computed hair below") << "4.99999999999994" << 500000LL;
    QTest::newRow("leading blanks") << "  145.5" << 14550000LL;
    QTest::newRow("no number") << "abc" << 0LL;
    QTest::newRow("zero") << "0" << 0LL;
    QTest::newRow("negative") << "-5" << -1LL;
    QTest::newRow("1000 MHz") << "1000" << -1LL;
    QTest::newRow("top of the encoder") << "999.999999" << 99999999LL;
}

void Test_Image::freq_steps()
{
    QFETCH(QString, text);
    QFETCH(long long, steps);
    QCOMPARE(Freq_Steps(text), steps);
    // the encoder stores exactly what the reading gives
    Cov_Freq2Bcd(text);
    long long stored = 0;
    for (int i = 0; i < 4; ++i)
        stored = stored * 100 + (Freq_Bcd[i] / 16) * 10 + Freq_Bcd[i] % 16;
    // Where Freq_Steps gives -1, the encoder stores zero, hence the qMax.
    QCOMPARE(stored, qMax(0LL, steps));
}

QTEST_GUILESS_MAIN(Test_Image)
#include "test_image.moc"

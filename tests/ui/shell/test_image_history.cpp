// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history on its own: what it records, how far back it reaches, and that undo and redo
// give back exactly the images the steps produced.
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "core/startup.h"
#include "ui/image_history.h"

#include <QtTest>
#include <QRandomGenerator>
#include <QUndoStack>

class Test_Image_History : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void records_only_named_changes();
    void step_limit();
    void typing_is_one_step();
    void undo_all_and_redo_all_data();
    void undo_all_and_redo_all();
    void modified_follows_the_clean_image();
    void model_goes_with_its_image();
};

namespace {

void Poke(int block, int byte, int value)
{
    Radio_Data[block][byte] = Integer(value);
}

} // namespace

void Test_Image_History::init()
{
    Init_Globals();
}

// Undo and redo bring back the model in force with each image, also where the image's band fits no
// model and so cannot tell which it was.
void Test_Image_History::model_goes_with_its_image()
{
    Image_History h;
    Image_Data wide = Current_Image();
    const quint8 range[4] = {0x60, 0x13, 0x00, 0x47};   // 136..470 MHz: no model's band
    for (int i = 0; i < 4; ++i)
        wide[std::size_t(Range_Block * Block_Bytes + i)] = range[i];
    Replace_Image(wide, "open file wide.chann");
    QCOMPARE(int(Model_Index), 0);

    // the model dialog's confirm: the VHF model with its band
    Model_Index = 1;
    Put_Range(136, 174);
    Image_Changed(nullptr, "model Melik VHF");

    h.Undo();
    QVERIFY(Current_Image() == wide);
    QCOMPARE(int(Model_Index), 0);
    h.Undo();
    QCOMPARE(int(Model_Index), 0);
    QCOMPARE(Band_Low, 400.0);
    h.Redo();
    h.Redo();
    QCOMPARE(int(Model_Index), 1);
    QCOMPARE(Band_Low, 136.0);
    QCOMPARE(Band_High, 174.0);
}

void Test_Image_History::records_only_named_changes()
{
    Image_History h;
    const Image_Data start = Current_Image();

    Image_Changed(nullptr, "nothing changed");
    QCOMPARE(h.Stack()->count(), 0);

    // An unnamed change is no step of its own: it goes with the next named one.
    Poke(5, 0, 0x11);
    Image_Changed(nullptr);
    QCOMPARE(h.Stack()->count(), 0);
    Poke(6, 0, 0x22);
    Image_Changed(nullptr, "channel 6 receive frequency");
    QCOMPARE(h.Stack()->count(), 1);
    QCOMPARE(h.Stack()->undoText(), QString("channel 6 receive frequency"));
    const Image_Data after = Current_Image();

    h.Undo();
    QVERIFY(Current_Image() == start);
    // The undo's own replacement is not recorded.
    QCOMPARE(h.Stack()->count(), 1);
    QVERIFY(h.Stack()->canRedo());
    h.Redo();
    QVERIFY(Current_Image() == after);
    QCOMPARE(h.Stack()->index(), 1);
}

void Test_Image_History::step_limit()
{
    Image_History h;
    const int extra = 5;
    Image_Data after_extra{};
    for (int i = 1; i <= Image_History::Step_Limit + extra; ++i) {
        Poke(1 + i % 128, i % 16, i & 0xFF);
        Poke(200, 0, i & 0xFF);
        Image_Changed(nullptr, QString("step %1").arg(i));
        if (i == extra)
            after_extra = Current_Image();
    }
    QCOMPARE(h.Stack()->count(), Image_History::Step_Limit);
    int undone = 0;
    while (h.Stack()->canUndo()) {
        h.Undo();
        ++undone;
    }
    QCOMPARE(undone, Image_History::Step_Limit);
    // The oldest steps are gone: undo stops at the image after them.
    QVERIFY(Current_Image() == after_extra);
    QCOMPARE(h.Stack()->redoText(), QString("step %1").arg(extra + 1));
}

void Test_Image_History::typing_is_one_step()
{
    Image_History h;
    const Image_Data start = Current_Image();
    // A name typed key by key stores at each key, and is named once, when its box is left.
    const char *keys = "ABC";
    for (int k = 0; k < 3; ++k) {
        Set_Name_Byte(k, 0x10 + keys[k] - 'A');
        Image_Changed(nullptr);
    }
    Image_Changed(nullptr, "channel 1 name");
    QCOMPARE(h.Stack()->count(), 1);
    const Image_Data typed = Current_Image();
    // The same field changed again is a step of its own.
    Set_Name_Byte(0, 0x20);
    Image_Changed(nullptr, "channel 1 name");
    QCOMPARE(h.Stack()->count(), 2);
    h.Undo();
    QVERIFY(Current_Image() == typed);
    h.Undo();
    QVERIFY(Current_Image() == start);
}

void Test_Image_History::undo_all_and_redo_all_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 42u, 2024u, 99991u})
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void Test_Image_History::undo_all_and_redo_all()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Image_History h;
    const Image_Data start = Current_Image();
    const QStringList names{"channel 1 name", "channel 2 power", "option Squelch Level", "FM presets",
                            "open file radio.chann"};
    for (int i = 0; i < 150; ++i) {
        switch (random.bounded(6)) {
        case 0: {   // a whole new image, as an open or a read brings
            Image_Data image = Current_Image();
            for (int k = 0; k < 40; ++k)
                image[random.bounded(int(image.size()))] = quint8(random.bounded(256));
            Replace_Image(image, "read from radio");
            break;
        }
        case 1:     // a change that names itself only with the next step
            Poke(random.bounded(Image_Blocks), random.bounded(Block_Bytes), random.bounded(256));
            Image_Changed(nullptr);
            break;
        case 2:     // a step that changes nothing
            Image_Changed(nullptr, names.at(random.bounded(names.size())));
            break;
        case 3:     // an undo or redo in between
            if (random.bounded(2))
                h.Undo();
            else
                h.Redo();
            break;
        default:
            for (int k = random.bounded(1, 4); k > 0; --k)
                Poke(random.bounded(Image_Blocks), random.bounded(Block_Bytes), random.bounded(256));
            Image_Changed(nullptr, names.at(random.bounded(names.size())));
            break;
        }
    }
    Poke(7, 3, 0x5A ^ int(Radio_Data[7][3]));
    Image_Changed(nullptr, "channel 7 receive frequency");
    const Image_Data end = Current_Image();

    while (h.Stack()->canUndo())
        h.Undo();
    QVERIFY2(Current_Image() == start, "undo all gives the start image byte for byte");
    while (h.Stack()->canRedo())
        h.Redo();
    QVERIFY2(Current_Image() == end, "redo all gives the end image byte for byte");
}

void Test_Image_History::modified_follows_the_clean_image()
{
    Image_History h;
    QSignalSpy spy(&h, &Image_History::modifiedChanged);
    QVERIFY(!h.Modified());
    Poke(3, 0, 0x44);
    Image_Changed(nullptr, "channel 3 receive frequency");
    QVERIFY(h.Modified());
    h.Undo();
    QVERIFY(!h.Modified());   // back to the clean image
    h.Redo();
    QVERIFY(h.Modified());
    Image_Stored();           // saved
    QVERIFY(!h.Modified());
    h.Undo();
    QVERIFY(h.Modified());    // the saved file holds the change
    QCOMPARE(spy.count(), 5);
}

QTEST_MAIN(Test_Image_History)
#include "test_image_history.moc"

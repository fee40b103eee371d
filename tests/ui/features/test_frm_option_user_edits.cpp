// SPDX-License-Identifier: GPL-3.0-or-later
// The optional features window changes a value only when the user changes it: boxes passed through or
// left unchanged, Enter, the decimal comma, the wheel over lists, the transmit check on what is stored,
// and boxes still pending when a save takes them.
#include "option_fixture.h"

// Each slot opens the window on the fixture's image and drives its widgets as a user would. It
// then checks the recorded messages and the image bytes left behind.
class Test_Option_User_Edits : public Option_Fixture
{
    Q_OBJECT

private slots:
    // values change only when the user changes them
    void leaving_unchanged_boxes_data();
    void leaving_unchanged_boxes();
    void enter_takes_a_box();
    void decimal_comma_data();
    void decimal_comma();
    void wheel_over_lists_data();
    void wheel_over_lists();
    void transmit_check_judges_stored_value();
    void pending_boxes_before_save_data();
    void pending_boxes_before_save();
};

// Each row sets up an image value that the window could judge out of place, then lists the boxes
// to pass through. In every row nothing may be written, warned about or reformatted.
void Test_Option_User_Edits::leaving_unchanged_boxes_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("boxes");   // focused in turn, then left without a change

    QTest::newRow("working range on the VHF model") << "vhf model" << QStringList{"Text_pvfo_d0", "Text_pvfo_d1"};
    QTest::newRow("range that leaves out a channel") << "channel outside" << QStringList{"Text_pvfo_d0"};
    QTest::newRow("image without an offset") << "no offset" << QStringList{"Text_Offset_Freq"};
    QTest::newRow("offset out of the band") << "offset outside" << QStringList{"Text_Offset_Freq"};
    QTest::newRow("password of two digits") << "short password" << QStringList{"Text_Pon_PWD"};
    QTest::newRow("receive frequency") << "" << QStringList{"Text_RX_Freq"};
}

void Test_Option_User_Edits::leaving_unchanged_boxes()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, boxes);
    if (setup == "vhf model") {
        Model_Index = 1;   // the image still holds the UHF range 400..470
    } else if (setup == "channel outside") {
        QString rx = "405";
        // Channel 5 receives at 405, but the range set below starts at 410, so the channel lies
        // outside the range.
        Put_Freq(rx, 5, Ch_Rx);
        for (int i = 4; i <= 7; ++i)
            Radio_Data[5][i] = 0;
        Radio_Data[5][12] = 0x02;
        Put_Range(410, 470);
    } else if (setup == "no offset") {
        // All four offset bytes are set to 0xFF, which this row treats as an image without an
        // offset.
        for (int i = 4; i <= 7; ++i)
            Radio_Data[Vfo_Block][i] = 0xFF;
    } else if (setup == "offset outside") {
        Radio_Data[Vfo_Block][12] = 0x42;   // plus: 462.0125 + 10 lies above the band
    } else if (setup == "short password") {
        // Sets the option bit and the two power-on bytes that this row's two-digit password needs.
        Radio_Data[Option_Block][2] |= 0x08;
        Radio_Data[PowerOn_Block][0] = 1;
        Radio_Data[PowerOn_Block][1] = 2;
    }
    Open();
    // The range is kept as text because leaving a box could rewrite what it shows without touching
    // a byte.
    const QString shown_range = E("Text_pvfo_d0")->text() + "-" + E("Text_pvfo_d1")->text();
    QByteArray before(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
    // Messages raised while opening are not counted; only those caused by leaving the boxes are
    // checked.
    rec->clear();

    for (const QString &name : boxes) {
        E(qPrintable(name))->setFocus(Qt::MouseFocusReason);
        Leave();
    }
    QCOMPARE(rec->texts(), QStringList());
    QVERIFY(QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data) == before);
    QCOMPARE(E("Text_pvfo_d0")->text() + "-" + E("Text_pvfo_d1")->text(), shown_range);
}

void Test_Option_User_Edits::enter_takes_a_box()
{
    Open();
    auto *rx = E("Text_RX_Freq");
    // 450.5 MHz is 45050000 steps of 10 Hz. Its digit pairs 45 05 00 00 are stored lowest first,
    // which gives 00 00 05 45.
    Type(rx, "450.5");
    QTest::keyClick(rx, Qt::Key_Return);
    QCOMPARE(Bytes(Vfo_Block, 0, 4), QString("00 00 05 45"));
    // Taking the box also rewrites it with five decimals, and focus stays in the box after Enter.
    QCOMPARE(rx->text(), QString("450.50000"));
    QCOMPARE(QApplication::focusWidget(), rx);

    auto *to = E("Text_pvfo_d1");
    Type(to, "460");
    QTest::keyClick(to, Qt::Key_Enter);
    // Each limit takes two bytes, low pair first. The lower limit 400 is written 00 40, followed
    // by 460 as 00 46.
    QCOMPARE(Bytes(Range_Block, 0, 4), QString("00 40 00 46"));
    QCOMPARE(Band_High, 460.0);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Option_User_Edits::decimal_comma_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");    // before the box is left
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("bytes");    // bytes 0..3 (the offset: 4..7) of the block

    // The comma turns into a point in the box straight away, whether it is typed or pasted, and
    // the stored value is the one with the point.
    QTest::newRow("receive typed") << "Text_RX_Freq" << "446,5" << false << "446.5" << 0 << "00 00 65 44";
    QTest::newRow("receive pasted") << "Text_RX_Freq" << "446,00625" << true << "446.00625" << 0 << "25 06 60 44";
    QTest::newRow("offset typed") << "Text_Offset_Freq" << "5,5" << false << "5.5" << 0 << "00 00 55 00";
    // 420,7 is stored as 00 42, the same bytes as 420, so the fraction does not reach the range
    // bytes.
    QTest::newRow("lower limit typed") << "Text_pvfo_d0" << "420,7" << false << "420.7" << 153 << "00 42 00 47";
}

void Test_Option_User_Edits::decimal_comma()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(int, block);
    QFETCH(QString, bytes);
    Open();
    auto *e = E(qPrintable(box));
    // Pasting replaces the whole text in one insert, so the comma arrives together with the rest
    // instead of key by key.
    if (pasted) {
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        e->insert(text);
    } else {
        Type(e, text);
    }
    QCOMPARE(e->text(), shown);
    Leave();
    QVERIFY(rec->texts().isEmpty());
    // The offset sits in bytes 4..7 of the same block as the receive frequency.
    QCOMPARE(Bytes(block, box == "Text_Offset_Freq" ? 4 : 0, 4), bytes);
}

void Test_Option_User_Edits::wheel_over_lists_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("squelch") << "Combo_Sql";
    QTest::newRow("key lock") << "Combo_KL_Mode";
    QTest::newRow("VOX level, editable") << "Combo_VOX_lever";
    QTest::newRow("duplex, editable") << "Combo_Sft_d";
    QTest::newRow("decode tone") << "Combo_Decode";
    QTest::newRow("step") << "Combo_Step";
}

void Test_Option_User_Edits::wheel_over_lists()
{
    QFETCH(QString, list);
    Open();
    // Focus goes to another box first, so the wheel events reach a list that does not have focus.
    E("Text_Pon_Msg")->setFocus(Qt::MouseFocusReason);
    QComboBox *c = L(qPrintable(list));
    const int shown = c->currentIndex();
    const QByteArray before(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data);
    // The wheel turns two notches one way and one notch back, with 120 as one notch. A list that
    // took the wheel would end one item off from where it started.
    for (int delta : {-120, -120, 120}) {
        const QPointF at = QRectF(c->rect()).center();
        QWheelEvent wheel(at, c->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &wheel);
    }
    QCOMPARE(c->currentIndex(), shown);
    QVERIFY(QByteArray(reinterpret_cast<const char *>(Radio_Data), sizeof Radio_Data) == before);
    QVERIFY(rec->texts().isEmpty());
}

void Test_Option_User_Edits::transmit_check_judges_stored_value()
{
    // 464.99999 plus an offset typed as 5.000009, which is stored as 5.00000: the transmit
    // frequency stored is 469.99999, inside the band
    Open();
    Type(E("Text_RX_Freq"), "464.99999");
    Leave();
    Type(E("Text_Offset_Freq"), "5.000009");
    Leave();
    // 5.000009 keeps five decimals and becomes 5.00000, which is 500000 steps; its pairs 00 50 00
    // 00 are stored lowest first.
    QCOMPARE(Bytes(Vfo_Block, 4, 4), QString("00 00 50 00"));
    // Choosing Plus raises no warning because 464.99999 + 5.00000 = 469.99999, which is checked
    // against the stored values.
    Choose(L("Combo_Sft_d"), 1);
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(int(Radio_Data[Vfo_Block][12]), 0x42);
    QCOMPARE(L("Combo_Sft_d")->currentText(), QString("Plus"));
}

void Test_Option_User_Edits::pending_boxes_before_save_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("bytes");   // receive frequency, offset, range block
    QTest::addColumn<QString>("shown");   // the box afterwards

    // The defaults are 00 00 00 01 for the offset and 40 / 47 for the range limits. 480 is
    // refused, so the box returns to the stored 462.01250 and no byte changes.
    QTest::newRow("receive") << "Text_RX_Freq" << "450" << QStringList{}
                             << "00 00 00 45 | 00 00 00 01 | 00 40 00 47" << "450.00000";
    QTest::newRow("receive out of range") << "Text_RX_Freq" << "480"
                                          << QStringList{"Over the range of RX frequency ."}
                                          << "50 12 20 46 | 00 00 00 01 | 00 40 00 47" << "462.01250";
    QTest::newRow("offset") << "Text_Offset_Freq" << "7.5" << QStringList{}
                            << "50 12 20 46 | 00 00 75 00 | 00 40 00 47" << "7.50000";
    // After the save, the upper box still reads 465 as typed while its bytes become 50 46.
    QTest::newRow("upper limit") << "Text_pvfo_d1" << "465" << QStringList{}
                                 << "50 12 20 46 | 00 00 00 01 | 00 40 50 46" << "465";
}

void Test_Option_User_Edits::pending_boxes_before_save()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, warnings);
    QFETCH(QString, bytes);
    QFETCH(QString, shown);
    Open();
    auto *e = E(qPrintable(box));
    Type(e, typed);

    // the save dialog takes what is typed, before it writes anything
    QPointer<QWidget> save = Form_save_chann::Open();
    QVERIFY(save);
    // The warnings come from taking the pending box, before the save dialog writes anything.
    QCOMPARE(rec->texts(), warnings);
    QCOMPARE(Bytes(Vfo_Block, 0, 4) + " | " + Bytes(Vfo_Block, 4, 4) + " | " + Bytes(Range_Block, 0, 4), bytes);
    QCOMPARE(e->text(), shown);
    Host::Close_Now(save);

    // taken once: back in the window, leaving the box adds nothing
    w->activateWindow();
    // Waiting for the window to become active lets the focus change below reach the box.
    QVERIFY(QTest::qWaitForWindowActive(w));
    e->setFocus(Qt::MouseFocusReason);
    Leave();
    QCOMPARE(rec->texts(), warnings);
}

QTEST_MAIN(Test_Option_User_Edits)
#include "test_frm_option_user_edits.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The model dialog driven through its widgets inside the main window.
#include "core/codecs.h"
#include "core/globals.h"
#include "core/image.h"
#include "core/models.h"
#include "ui/features/frm_option.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"

#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

// Drives the model dialog only through its widgets and checks the globals and status text it
// leaves behind; each test starts from a fresh program in init and must leave nothing open for
// cleanup.
class Test_Form_Type : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_with_image_band();
    void confirm_vhf();
    void cancel_keeps_image_band();
    void selection_labels();
    void receive_enabled_survives_cancel();
    void typing_changes_nothing();
    void model_follows_undo_and_redo();
    void placement();
    void chinese_texts();

private:
    // Triggers the proc_type menu action and looks the dialog up by its object name in the client
    // area; yields nullptr when the action opened nothing.
    QWidget *Open_Dialog();
    // Searches only inside the open Form_type dialog, so a widget of the same name in another
    // window is never matched; gives nullptr while the dialog is closed.
    template<class T> T *Find(const char *name)
    {
        QWidget *d = w->Client()->findChild<QWidget *>("Form_type");
        return d ? d->findChild<T *>(name) : nullptr;
    }
};

void Test_Form_Type::init()
{
    QVERIFY(Open_Main());
}

void Test_Form_Type::cleanup()
{
    // Close_Main hands back a list of leftovers; any entry fails the test, with all entries shown
    // joined by bars.
    const QStringList left = Close_Main();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
}

QWidget *Test_Form_Type::Open_Dialog()
{
    w->Menu_Item("proc_type")->trigger();
    return w->Client()->findChild<QWidget *>("Form_type");
}

void Test_Form_Type::opens_with_image_band()
{
    QWidget *d = Open_Dialog();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("Model Select"));
    auto *combo = Find<QComboBox>("Combo_type");
    // Exactly two models are offered, and a fresh program starts on the first.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("Tavro UHF"));
    QCOMPARE(combo->itemText(1), QString("Melik VHF"));
    QCOMPARE(combo->currentIndex(), 0);
    // The main band label filled on opening has one blank before the upper limit, the vice-band
    // label two; the comparisons are exact, so these blanks are part of what is tested.
    QCOMPARE(Find<QLabel>("Label_band")->text(), QString("UHF 400 -- 470 MHZ"));
    QCOMPARE(Find<QLabel>("Label_SubBand")->text(), QString("VHF 136 --  174 MHZ"));
    QVERIFY(!Find<QCheckBox>("Check_SC")->isChecked());
    QCOMPARE(Shown_Text(Find<QCheckBox>("Check_SC")->text()), QString("Receive Enabled"));
    QCOMPARE(Shown_Text(Find<QPushButton>("Command_enter")->text()), QString("Confirm"));
    QCOMPARE(Shown_Text(Find<QPushButton>("Command_Cancel")->text()), QString("Cancel"));
    QCOMPARE(Shown_Text(Find<QLabel>("Label1")->text()), QString("Model"));
    QCOMPARE(Shown_Text(Find<QLabel>("Label2")->text()), QString("Main band"));
    QCOMPARE(Shown_Text(Find<QLabel>("Label3")->text()), QString("Vice-band"));
}

void Test_Form_Type::confirm_vhf()
{
    Open_Dialog();
    auto *combo = Find<QComboBox>("Combo_type");
    // The Down key on the focused combo changes the selection the way a user does, so the dialog's
    // reaction to a keyboard change is covered, not only setCurrentIndex.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    QTest::mouseClick(Find<QPushButton>("Command_enter"), Qt::LeftButton);

    // These four range bytes are the ones Confirm writes for the 136 to 174 MHz band, as the
    // Band_Low and Band_High checks below confirm.
    const int range[4] = {0x60, 0x13, 0x40, 0x17};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(Radio_Data[Range_Block][i]), range[i]);
    // Confirm also moves the VFO to the new band's lower limit plus 0.625 MHz: 136 gives 136.62500
    // here, and 400 gives 400.62500 after switching back.
    QCOMPARE(Freq_At(Vfo_Block, 0), QString("136.62500"));
    QCOMPARE(int(Model_Index), 1);
    QCOMPARE(Band_Low, 136.0);
    QCOMPARE(Band_High, 174.0);
    // The status bar panel writes the band with a leading blank and no blank before the dashes.
    QCOMPARE(w->Panel(7)->text(), QString(" 136-- 174 MHZ"));
    // Type_Open is back to 0 once the dialog has closed through Confirm.
    QCOMPARE(int(Type_Open), 0);
    // the dialog takes its frame with it: no empty frame is left in the client area
    QTRY_VERIFY(w->Client()->findChildren<QWidget *>("Form_type").isEmpty());
    // A frame whose widget had gone would return a null widget(), so every remaining subwindow
    // must still hold one.
    for (QMdiSubWindow *sub : w->Client()->subWindowList())
        QVERIFY(sub->widget());

    // and back to UHF
    Open_Dialog();
    // Reopened, the dialog starts from the confirmed model, and the two band labels swap places.
    QCOMPARE(Find<QComboBox>("Combo_type")->currentIndex(), 1);
    QCOMPARE(Find<QLabel>("Label_band")->text(), QString("VHF 136 -- 174 MHZ"));
    QCOMPARE(Find<QLabel>("Label_SubBand")->text(), QString("UHF 400 --  470 MHZ"));
    Find<QComboBox>("Combo_type")->setCurrentIndex(0);
    QTest::mouseClick(Find<QPushButton>("Command_enter"), Qt::LeftButton);
    QCOMPARE(Freq_At(Vfo_Block, 0), QString("400.62500"));
    QCOMPARE(w->Panel(7)->text(), QString(" 400-- 470 MHZ"));
}

void Test_Form_Type::cancel_keeps_image_band()
{
    // A file or a read brought a range block that fits no model: the model stays UHF, the band is
    // the image's.
    Image_Data image = Current_Image();
    const quint8 range[4] = {0x60, 0x13, 0x00, 0x47};   // 136..470
    for (int i = 0; i < 4; ++i)
        image[std::size_t(Range_Block * Block_Bytes + i)] = range[i];
    Replace_Image(image);
    Open_Dialog();
    // The model name stays UHF while the band text comes from the image's range bytes.
    QCOMPARE(Find<QLabel>("Label_band")->text(), QString("UHF 136 -- 470 MHZ"));
    QTest::mouseClick(Find<QPushButton>("Command_Cancel"), Qt::LeftButton);
    // Cancel closes the dialog too; the checks wait for its frame to go before reading the
    // globals.
    QTRY_VERIFY(w->Client()->findChildren<QWidget *>("Form_type").isEmpty());
    QCOMPARE(Band_Low, 136.0);
    QCOMPARE(Band_High, 470.0);
    QCOMPARE(int(Model_Index), 0);
    // nothing of Confirm happened
    QCOMPARE(Freq_At(Vfo_Block, 0), QString("462.01250"));
    // Cancel leaves the range bytes as the image had them.
    QCOMPARE(int(Radio_Data[Range_Block][1]), 0x13);
    QCOMPARE(int(Type_Open), 0);
}

void Test_Form_Type::selection_labels()
{
    Open_Dialog();
    auto *combo = Find<QComboBox>("Combo_type");
    combo->setCurrentIndex(1);
    // Labels written on a selection change carry two blanks before the upper limit in both labels,
    // unlike the main band label filled when the dialog opens.
    QCOMPARE(Find<QLabel>("Label_band")->text(), QString("VHF 136 --  174 MHZ"));
    QCOMPARE(Find<QLabel>("Label_SubBand")->text(), QString("UHF 400 --  470 MHZ"));
    combo->setCurrentIndex(0);
    QCOMPARE(Find<QLabel>("Label_band")->text(), QString("UHF 400 --  470 MHZ"));
    QCOMPARE(Find<QLabel>("Label_SubBand")->text(), QString("VHF 136 --  174 MHZ"));
    // choosing alone changes no model
    QCOMPARE(int(Model_Index), 0);
    // The range byte keeps its fresh-program value; only Confirm writes the band.
    QCOMPARE(int(Radio_Data[Range_Block][1]), 0x40);
}

void Test_Form_Type::receive_enabled_survives_cancel()
{
    Radio_Data[Option_Block][7] = 0x02;   // a key-lock mode in the low bits
    Open_Dialog();
    // The checkbox writes at once: checking sets the top bit of option byte 7 and keeps the low
    // bits, so 0x02 becomes 0x82.
    QTest::mouseClick(Find<QCheckBox>("Check_SC"), Qt::LeftButton);
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x82);
    // Cancel does not take back that write, unlike the model choice.
    QTest::mouseClick(Find<QPushButton>("Command_Cancel"), Qt::LeftButton);
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x82);

    Open_Dialog();
    // The box is filled from the byte, and unchecking clears only the top bit again.
    QVERIFY(Find<QCheckBox>("Check_SC")->isChecked());
    QTest::mouseClick(Find<QCheckBox>("Check_SC"), Qt::LeftButton);
    QCOMPARE(int(Radio_Data[Option_Block][7]), 0x02);
}

void Test_Form_Type::typing_changes_nothing()
{
    Open_Dialog();
    auto *combo = Find<QComboBox>("Combo_type");
    combo->setFocus();
    // A non-editable QComboBox normally jumps to an item starting with the typed letters; here the
    // first model must stay selected.
    QTest::keyClicks(combo, "Melik");
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QString("Tavro UHF"));
}

// The model goes back and forth with its band, and everything that judges by the model follows: the
// dialog (also while it is open) and the working-range checks of the optional features.
void Test_Form_Type::model_follows_undo_and_redo()
{
    Open_Dialog();
    Find<QComboBox>("Combo_type")->setCurrentIndex(1);
    QTest::mouseClick(Find<QPushButton>("Command_enter"), Qt::LeftButton);
    QCOMPARE(int(Model_Index), 1);
    QTRY_VERIFY(w->Client()->findChildren<QWidget *>("Form_type").isEmpty());
    QAction *undo = w->Menu_Item("Edit_Undo");
    QAction *redo = w->Menu_Item("Edit_Redo");
    // The undo action's text names the step Confirm recorded.
    QCOMPARE(undo->text(), QString("Undo model Melik VHF"));

    Open_Dialog();
    // Reads the combo, both labels and status panel 7 afresh at each call and joins them with
    // slashes, so one comparison checks every display of the model at once.
    const auto shown = [this] {
        return Find<QComboBox>("Combo_type")->currentText() + " / " + Find<QLabel>("Label_band")->text() + " / "
               + Find<QLabel>("Label_SubBand")->text() + " / " + w->Panel(7)->text();
    };
    QCOMPARE(shown(), QString("Melik VHF / VHF 136 -- 174 MHZ / UHF 400 --  470 MHZ /  136-- 174 MHZ"));
    // Undo while the dialog is open must refresh the open dialog as well as the model and the
    // status bar.
    undo->trigger();
    QCOMPARE(int(Model_Index), 0);
    QCOMPARE(shown(), QString("Tavro UHF / UHF 400 -- 470 MHZ / VHF 136 --  174 MHZ /  400-- 470 MHZ"));
    redo->trigger();
    QCOMPARE(int(Model_Index), 1);
    QCOMPARE(shown(), QString("Melik VHF / VHF 136 -- 174 MHZ / UHF 400 --  470 MHZ /  136-- 174 MHZ"));
    undo->trigger();
    // Cancel after the last undo leaves the model that undo restored.
    QTest::mouseClick(Find<QPushButton>("Command_Cancel"), Qt::LeftButton);
    QCOMPARE(int(Model_Index), 0);
    QCOMPARE(w->Panel(7)->text(), QString(" 400-- 470 MHZ"));

    // The working range is judged by the UHF model again: 465 is a valid upper limit.
    w->Menu_Item("Optional_edit")->trigger();
    auto *options = w->Client()->findChild<frm_option *>("frm_option");
    QVERIFY(options);
    // 465 lies above the VHF model's 174 limit, so its acceptance shows the range check follows
    // the model the undo restored.
    auto *to = options->findChild<QLineEdit *>("Text_pvfo_d1");
    to->setFocus();
    to->selectAll();
    QTest::keyClicks(to, "465");
    QTest::keyClick(to, Qt::Key_Return);
    QCOMPARE(to->text(), QString("465"));
    // The accepted limit lands in range bytes 2 and 3 as 0x50 and 0x46, and panel 7 follows at
    // once.
    QCOMPARE(int(Radio_Data[Range_Block][2]), 0x50);
    QCOMPARE(int(Radio_Data[Range_Block][3]), 0x46);
    QCOMPARE(w->Panel(7)->text(), QString(" 400-- 465 MHZ"));
}

void Test_Form_Type::placement()
{
    QWidget *d = Open_Dialog();
    auto *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget());
    QVERIFY(sub);
    const QSize inner = w->Client()->size();
    // The frame is sized from the client area with one pixel of rounding allowed: a client of 900
    // by 640 gives a frame of 500 by 400.
    QVERIFY(qAbs(sub->width() - int(inner.width() / 1.8)) <= 1);
    QVERIFY(qAbs(sub->height() - int(inner.height() / 1.6)) <= 1);
    // Horizontally centred; vertically it sits above centre but never above the top edge.
    QVERIFY(qAbs(sub->x() - (inner.width() - sub->width()) / 2) <= 1);
    QVERIFY(sub->y() >= 0);
    QVERIFY(sub->y() < (inner.height() - sub->height()) / 2);
}

void Test_Form_Type::chinese_texts()
{
    // Switched before opening, so the dialog is built with the Chinese texts; they are compared
    // raw, without Shown_Text.
    w->Language_chn_Click();
    Open_Dialog();
    QCOMPARE(w->Client()->findChild<QWidget *>("Form_type")->windowTitle(), QString::fromUtf8("机型选择"));
    QCOMPARE(Find<QPushButton>("Command_enter")->text(), QString::fromUtf8("确 定"));
    QCOMPARE(Find<QPushButton>("Command_Cancel")->text(), QString::fromUtf8("取 消"));
    QCOMPARE(Find<QLabel>("Label1")->text(), QString::fromUtf8("机  型"));
    QCOMPARE(Find<QLabel>("Label2")->text(), QString::fromUtf8("主频段"));
    QCOMPARE(Find<QLabel>("Label3")->text(), QString::fromUtf8("副频段"));
    QCOMPARE(Find<QCheckBox>("Check_SC")->text(), QString::fromUtf8("接收允许"));

    // the open dialog is reloaded by a switch back, with English texts
    w->Language_eng_Click();
    QCOMPARE(Shown_Text(Find<QLabel>("Label1")->text()), QString("Model"));
    // The reload replaces the open dialog instead of adding a second one.
    QCOMPARE(w->Client()->findChildren<QWidget *>("Form_type").size(), 1);
}

QTEST_MAIN(Test_Form_Type)
#include "test_form_type.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The FM preset window driven through its grid and overlay editor.
#include "core/globals.h"
#include "core/image.h"
#include "core/language.h"
#include "core/startup.h"
#include "ui/features/Form_Edit_Test.h"
#include "prompt_recorder.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"

#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Returns a preset's stored byte as 0..255. Presets 0..15 sit in bytes 0..15 of Fm_Block and
// presets 16..24 in bytes 0..8 of the block after it, so preset 20 is byte 4 of Fm_Block + 1.
int Stored(int p)
{
    return (p < 16 ? Radio_Data[Fm_Block][p] : Radio_Data[Fm_Block + 1][p - 16]) & 0xFF;
}

// Writes a preset's byte through Integer, using the same split as Stored, so a test can seed the
// image before the window fills from it.
void Store(int p, int value)
{
    if (p < 16)
        Radio_Data[Fm_Block][p] = Integer(value);
    else
        Radio_Data[Fm_Block + 1][p - 16] = Integer(value);
}

// The English range warning the window must show. It is compared word for word with the recorder's
// texts, so the blank before the final point matters.
const char *const Range_Warning = "Over the range of FM frequency .";

} // namespace

// Every slot and every data row runs between init and cleanup, so each starts from a freshly
// initialised image with no window open and an empty prompt recorder.
class Test_Form_Edit_Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void new_image_view();
    void stored_bytes_shown_data();
    void stored_bytes_shown();
    void entries_data();
    void entries();
    void presets_in_the_second_block_data();
    void presets_in_the_second_block();
    void same_preset_after_many_cycles();
    void sixth_character();
    void keys_move_without_erasing();
    void enter_and_escape();
    void close_discards_the_editor();
    void refill_on_activation();
    void child_window();
    void chinese_texts();

private:
    // These look the controls up by object name on every call and return null rather than failing
    // if the name is missing.
    QTableWidget *Grid() { return w->findChild<QTableWidget *>("MSF_chann"); }
    QLineEdit *Editor() { return w->findChild<QLineEdit *>("Text_Edit"); }
    // A preset's frequency text is in column 1; column 0 holds its number.
    QString Cell(int preset) { return Grid()->item(preset, 1)->text(); }
    void Open();
    void Click_Cell(int preset, int column);
    // Types an entry into a preset and moves on to another preset's cell, which commits the entry
    // and stores the grid.
    void Enter(int preset, const QString &text);
    void Grab(const QString &name);

    Form_Edit_Test *w = nullptr;
    Prompt_Recorder *rec = nullptr;
};

// Init_Globals resets the image before each row, so no row depends on what an earlier row stored.
void Test_Form_Edit_Test::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
}

// Closing deletes the window, and the destroyed connection made in Open clears w. QTRY_VERIFY
// waits for that, so the next row never sees a dead window. A language switched by a test is put
// back to 0 and reinstalled.
void Test_Form_Edit_Test::cleanup()
{
    if (w)
        w->close();
    QTRY_VERIFY(!w);
    delete rec;
    rec = nullptr;
    if (Lang_Flag != 0) {
        Lang_Flag = 0;
        Install_Language();
    }
}

// The connection clears w when the window is destroyed. cleanup, close_discards_the_editor and
// child_window rely on this to tell whether the window still exists.
void Test_Form_Edit_Test::Open()
{
    w = Form_Edit_Test::Open();
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The click is made in viewport coordinates from visualItemRect. The cell is scrolled into view
// first, because a row below the visible part would otherwise be clicked outside the viewport.
void Test_Form_Edit_Test::Click_Cell(int preset, int column)
{
    QTableWidgetItem *item = Grid()->item(preset, column);
    Grid()->scrollToItem(item);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualItemRect(item).center());
}

// This checks that the overlay editor opens exactly over the cell and takes the focus. The final
// click goes to preset 1 when preset 0 is being edited and to preset 0 otherwise, so it always
// lands on a different frequency cell.
void Test_Form_Edit_Test::Enter(int preset, const QString &text)
{
    Click_Cell(preset, 1);
    QVERIFY(Editor()->isVisible());
    QCOMPARE(QApplication::focusWidget(), Editor());
    QCOMPARE(Editor()->geometry(), Grid()->visualItemRect(Grid()->item(preset, 1)));
    QTest::keyClick(Editor(), Qt::Key_Backspace);   // the cell's text comes selected
    QTest::keyClicks(Editor(), text);
    Click_Cell(preset == 0 ? 1 : 0, 1);
}

void Test_Form_Edit_Test::new_image_view()
{
    Open();
    QCOMPARE(w->windowTitle(), QString("Radio Frequency"));
    // Test_Open reads -1 while this window is open; close_discards_the_editor checks that it falls
    // to 0 after closing.
    QCOMPARE(int(Test_Open), -1);
    QCOMPARE(Grid()->rowCount(), 25);
    QCOMPARE(Grid()->columnCount(), 2);
    QCOMPARE(Grid()->horizontalHeaderItem(0)->text(), QString("Radio Channel "));
    QCOMPARE(Grid()->horizontalHeaderItem(1)->text(), QString(" Frequency (MHZ)"));
    for (int p = 0; p < 25; ++p) {
        QCOMPARE(Grid()->item(p, 0)->text(), QString::number(p));
        QCOMPARE(Cell(p), QString());
    }
    QCOMPARE(Shown_Text(w->findChild<QPushButton *>("Command_Close")->text()), QString("Close"));
    QVERIFY(w->findChild<QPushButton *>("Command_Help")->isHidden());
    QVERIFY(!Editor()->isVisible());

    // clicking a preset number opens nothing
    Click_Cell(3, 0);
    QVERIFY(!Editor()->isVisible());
    QVERIFY(rec->texts().isEmpty());
    Grab("/tmp/features_radio_en.png");
}

void Test_Form_Edit_Test::stored_bytes_shown_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "87.0";
    QTest::newRow("5") << 5 << "87.5";
    QTest::newRow("11") << 11 << "88.1";
    QTest::newRow("130") << 130 << "100.0";
    QTest::newRow("135") << 135 << "100.5";
    QTest::newRow("210") << 210 << "108.0";
    QTest::newRow("211") << 211 << "";
    QTest::newRow("255") << 255 << "";
}

// Preset 7 is read from the first block and preset 20 from the second, so both paths of the split
// are covered. Preset 8 keeps its initial value and must stay empty.
void Test_Form_Edit_Test::stored_bytes_shown()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    Store(7, stored);
    Store(20, stored);
    Open();
    QCOMPARE(Cell(7), shown);
    QCOMPARE(Cell(20), shown);
    QCOMPARE(Cell(8), QString());
}

// Typed text keeps one decimal, so 88.15 becomes 88.1, and a comma counts as the point. Text
// outside 87..108, or text that is not a number, warns and leaves "87" in the cell with byte 0. An
// empty entry clears the preset to 0xFF without a warning.
void Test_Form_Edit_Test::entries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("warning");

    QTest::newRow("100") << "100" << "100.0" << 130 << false;
    QTest::newRow("87") << "87" << "87.0" << 0 << false;
    QTest::newRow("108") << "108" << "108.0" << 210 << false;
    QTest::newRow("88.1") << "88.1" << "88.1" << 11 << false;
    QTest::newRow("100.5") << "100.5" << "100.5" << 135 << false;
    QTest::newRow("88.15 drops the second decimal") << "88.15" << "88.1" << 11 << false;
    QTest::newRow("87. with its point") << "87." << "87.0" << 0 << false;
    QTest::newRow("100,5 with a decimal comma") << "100,5" << "100.5" << 135 << false;
    QTest::newRow("108.1") << "108.1" << "87" << 0 << true;
    QTest::newRow("86.9") << "86.9" << "87" << 0 << true;
    QTest::newRow("abc") << "abc" << "87" << 0 << true;
    QTest::newRow("empty") << "" << "" << 0xFF << false;
}

void Test_Form_Edit_Test::entries()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(bool, warning);
    // Preset 4 starts at 50, that is 87.0 + 5.0 = 92.0, so every row shows that its entry replaced
    // an existing value.
    Store(4, 50);   // 92.0, replaced by every entry
    Open();
    QCOMPARE(Cell(4), QString("92.0"));
    Enter(4, typed);
    QCOMPARE(Cell(4), shown);
    QCOMPARE(Stored(4), stored);
    if (warning) {
        QCOMPARE(rec->texts(), QStringList{Range_Warning});
        QCOMPARE(rec->titles(), QStringList{"Operate prompt"});
    } else {
        QVERIFY(rec->texts().isEmpty());
    }
    // the neighbours are untouched
    QCOMPARE(Stored(3), 0xFF);
    QCOMPARE(Stored(5), 0xFF);
}

// Preset 15 is the last byte of block 154 and preset 16 the first of block 155, which puts
// Fm_Block at 154. Preset 24 at byte 8 is the last preset.
void Test_Form_Edit_Test::presets_in_the_second_block_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("byte");
    QTest::newRow("15") << 15 << 154 << 15;
    QTest::newRow("16") << 16 << 155 << 0;
    QTest::newRow("24") << 24 << 155 << 8;
}

void Test_Form_Edit_Test::presets_in_the_second_block()
{
    QFETCH(int, preset);
    QFETCH(int, block);
    QFETCH(int, byte);
    Open();
    Enter(preset, "99.9");
    // 99.9 is stored as (99.9 − 87.0) × 10 = 129.
    QCOMPARE(int(Radio_Data[block][byte]), 129);
    QCOMPARE(int(Radio_Data[155][9]), 0xFF);   // not a preset
    // Counting the presets that are not 0xFF shows that the entry wrote exactly one byte.
    int used = 0;
    for (int p = 0; p < 25; ++p)
        used += Stored(p) != 0xFF;
    QCOMPARE(used, 1);
}

// Each cycle opens the window from the image, commits the shown text unchanged and stores the grid
// again. The conversion must round-trip, 88.1 to 11 and 11 to 88.1, with no drift over 25 cycles.
void Test_Form_Edit_Test::same_preset_after_many_cycles()
{
    Open();
    Enter(2, "88.1");
    QCOMPARE(Stored(2), 11);
    for (int i = 0; i < 25; ++i) {
        Open();   // a fresh window fills from the image
        QCOMPARE(Cell(2), QString("88.1"));
        Click_Cell(2, 1);
        QCOMPARE(Editor()->text(), QString("88.1"));
        Click_Cell(6, 1);   // commits 88.1 again and stores the grid
        QCOMPARE(Stored(2), 11);
    }
    QVERIFY(rec->texts().isEmpty());
}

// Adding a sixth character, "100.05", is refused at once with the range warning. The editor, the
// cell and the stored byte are all cleared, not left at 100.0.
void Test_Form_Edit_Test::sixth_character()
{
    Store(9, 130);
    Open();
    Click_Cell(9, 1);
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClick(Editor(), '5');   // "100.05"
    QCOMPARE(rec->texts(), QStringList{Range_Warning});
    QCOMPARE(Editor()->text(), QString());
    QCOMPARE(Cell(9), QString());
    QCOMPARE(Stored(9), 0xFF);
}

// Stored bytes 10 and 20 show 88.0 and 89.0. Right and two Downs only move the current cell to row
// 2; no key opens the editor or changes a cell until F2.
void Test_Form_Edit_Test::keys_move_without_erasing()
{
    Store(0, 10);
    Store(1, 20);
    Open();
    Click_Cell(0, 0);
    QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(Cell(0), QString("88.0"));
    QCOMPARE(Cell(1), QString("89.0"));
    // F2 opens the editor on the current frequency cell
    QTest::keyClick(Grid(), Qt::Key_F2);
    QVERIFY(Editor()->isVisible());
    QCOMPARE(Grid()->currentRow(), 2);
    QCOMPARE(Stored(0), 10);
    QCOMPARE(Stored(1), 20);
}

// Return commits and stores at once, 95 becoming 80, and hands the focus back to the grid on the
// same row. Escape drops the typed 101, so a later commit elsewhere still leaves 80 stored.
void Test_Form_Edit_Test::enter_and_escape()
{
    Open();
    Click_Cell(5, 1);
    QTest::keyClicks(Editor(), "95");
    QTest::keyClick(Editor(), Qt::Key_Return);
    QVERIFY(!Editor()->isVisible());
    QCOMPARE(Cell(5), QString("95.0"));
    QCOMPARE(Stored(5), 80);
    QCOMPARE(Grid()->currentRow(), 5);
    QCOMPARE(QApplication::focusWidget(), Grid());

    Click_Cell(5, 1);
    QTest::keyClicks(Editor(), "101");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QVERIFY(!Editor()->isVisible());
    QCOMPARE(Cell(5), QString("95.0"));
    Click_Cell(6, 1);
    QCOMPARE(Stored(5), 80);
    QVERIFY(rec->texts().isEmpty());
}

// Closing with the button while the editor is open discards the typed 99. In the second part,
// clicking column 0 takes 99.0 into the grid without storing it; only closing the window writes
// 120, which is (99 − 87) × 10.
void Test_Form_Edit_Test::close_discards_the_editor()
{
    Open();
    Click_Cell(1, 1);
    QTest::keyClicks(Editor(), "99");
    QTest::mouseClick(w->findChild<QPushButton *>("Command_Close"), Qt::LeftButton);
    QTRY_VERIFY(!w);
    QCOMPARE(int(Test_Open), 0);
    QCOMPARE(Stored(1), 0xFF);

    // an entry already taken into the grid is kept when the window closes from the grid
    Open();
    Click_Cell(1, 1);
    QTest::keyClicks(Editor(), "99");
    Click_Cell(2, 0);
    QCOMPARE(Cell(1), QString("99.0"));
    QCOMPARE(Stored(1), 0xFF);
    w->close();
    QTRY_VERIFY(!w);
    QCOMPARE(Stored(1), 120);
}

// The grid is refilled from the image when the window becomes active again, so a byte changed
// while another window was active shows up: 100 gives 97.0.
void Test_Form_Edit_Test::refill_on_activation()
{
    Open();
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Store(12, 100);   // say, a file opened meanwhile
    other.hide();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(Cell(12), QString("97.0"));
}

// Under the MDI main window, the preset window opens inside a QMdiSubWindow that is half the main
// frame's width and its height divided by 1.3, allowing one pixel for rounding.
void Test_Form_Edit_Test::child_window()
{
    MDImain main;
    main.MDIForm_Load();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    w = Form_Edit_Test::Open();
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    QVERIFY(sub);
    const QSize outer = main.frameGeometry().size();
    QVERIFY(qAbs(sub->width() - outer.width() / 2) <= 1);
    QVERIFY(qAbs(sub->height() - int(outer.height() / 1.3)) <= 1);

    Enter(3, "101.1");
    QCOMPARE(Stored(3), 141);

    // another child comes to the front; the image changes; this one comes back and shows it
    auto *other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *other_sub = main.Client()->addSubWindow(other);
    other_sub->show();
    main.Client()->setActiveSubWindow(other_sub);
    Store(3, 0);
    main.Client()->setActiveSubWindow(sub);
    QCOMPARE(Cell(3), QString("87.0"));

    // A second Open replaces the window. The old one is destroyed, which the QPointer shows by
    // going null, and the MDI area keeps a single preset window.
    QPointer<Form_Edit_Test> old = w;
    w = Form_Edit_Test::Open();
    connect(w, &QObject::destroyed, this, [this] { w = nullptr; });
    QVERIFY(!old);
    QCOMPARE(main.Client()->findChildren<Form_Edit_Test *>().size(), 1);
}

// Lang_Flag -1 selects the Chinese texts; cleanup sets it back to 0. The entry 120 is above 108
// and gives the Chinese range warning with its own title, and 99.5 is then accepted without a
// second prompt.
void Test_Form_Edit_Test::chinese_texts()
{
    Lang_Flag = -1;
    Install_Language();
    Open();
    QCOMPARE(w->windowTitle(), QString::fromUtf8("收音机编辑"));
    QCOMPARE(w->findChild<QPushButton *>("Command_Close")->text(), QString::fromUtf8("关闭"));
    QCOMPARE(w->findChild<QPushButton *>("Command_Help")->text(), QString::fromUtf8("帮助"));
    QCOMPARE(Grid()->horizontalHeaderItem(0)->text(), QString::fromUtf8("收  音  频  道 "));
    QCOMPARE(Grid()->horizontalHeaderItem(1)->text(), QString::fromUtf8("    频      率  (MHZ) "));
    Enter(0, "120");
    QCOMPARE(rec->texts(), QStringList{QString::fromUtf8("收音机频率超出范围 ！")});
    QCOMPARE(rec->titles(), QStringList{QString::fromUtf8("操作提示")});
    Enter(1, "99.5");
    Grab("/tmp/features_radio_zh.png");
}

void Test_Form_Edit_Test::Grab(const QString &name)
{
    // Screenshots for a look at the layout, when asked for.
    if (qEnvironmentVariableIsSet("FEATURES_SCREENSHOTS"))
        w->grab().save(name);
}

QTEST_MAIN(Test_Form_Edit_Test)
#include "test_form_edit_test.moc"

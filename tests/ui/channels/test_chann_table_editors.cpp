// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table's in-place editors driven through the grid: editors by column, navigation,
// keyboard entry of a whole channel list, key limits, focus and pending edits.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/models.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "table_driver.h"
#include "ui/edit_guards.h"
#include "ui/host.h"

#include <QtTest>
#include <QAbstractItemView>
#include <QPushButton>

class Test_Chann_Table_Editors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editors_by_column();
    void keyboard_channel_list();
    void enter_walk_edges();
    void keyboard_moves();
    void text_editor_key_limits();
    void leave_without_editor_commits_nothing();
    void drop_down_typing_undone();
    void scroll_and_resize();
    void lost_focus_commit();
    void pending_name();

private:
    Table_Driver t;
    Prompt_Recorder *rec = nullptr;
};

void Test_Chann_Table_Editors::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    QVERIFY(t.open());
}

void Test_Chann_Table_Editors::cleanup()
{
    Close_Table_Windows();
    delete rec;
}

void Test_Chann_Table_Editors::editors_by_column()
{
    // empty channel: frequencies open the text editor, the rest nothing
    for (int c : {1, 2}) {
        t.click(3, c);
        QVERIFY(t.editing_text_at(3, c));
        QCOMPARE(Table_Driver::focus(), t.text);
        QVERIFY(t.combo->isHidden());
    }
    for (int c : {0, 3, 4, 5, 6, 7}) {
        t.click(3, c);
        QVERIFY(t.text->isHidden());
        QVERIFY(t.combo->isHidden());
    }
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  3 ]"));

    // an existing channel: drop-downs in columns 3 to 6, the text editor for the name
    t.click(4, 1);
    t.type("446.5");
    t.enter();
    const struct
    {
        int col;
        int count;
        QString first;
        QString text;
    } lists[] = {{3, 265, "OFF", "OFF"}, {4, 265, "OFF", "OFF"}, {5, 3, "Low", "High"}, {6, 2, "Narrow", "Wide"}};
    for (const auto &l : lists) {
        t.click(4, l.col);
        QVERIFY(t.choosing_at(4, l.col));
        QVERIFY(t.text->isHidden());
        QCOMPARE(t.combo->count(), l.count);
        QCOMPARE(t.combo->itemText(0), l.first);
        QCOMPARE(t.combo->currentText(), l.text);
        QCOMPARE(Table_Driver::focus(), t.combo);
        if (l.col == 3) {
            QCOMPARE(t.combo->itemText(50), QString("254.1"));
            QCOMPARE(t.combo->itemText(51), QString("D017N"));
            QCOMPARE(t.combo->itemText(158), QString("D017I"));
        }
    }
    t.click(4, 7);
    QVERIFY(t.editing_text_at(4, 7));
    QVERIFY(t.combo->isHidden());
    QCOMPARE(Cur_Chann, Integer(4));
}

namespace {

struct Planned
{
    long long rx;     // 10 Hz steps
    long long tx;
    int decode_steps;  // Down presses in the decode list (entry = steps)
    int encode_steps;
    int power;        // 0..2
    int wide;         // 0..1
    QString name;
};

QString Steps_Text(long long steps)
{
    return QString::number(steps / 100000) + "." + QString("%1").arg(steps % 100000, 5, 10, QChar('0'));
}

QList<int> Name_Codes(const QString &name)
{
    const QString table = "0123456789- ABCDEFGHIJKLMNOPQRSTUVWXYZ_+*";
    QList<int> out(5, 0xFF);
    for (int k = 0; k < name.size() && k < 5; ++k)
        out[k] = int(table.indexOf(name[k].toUpper()));
    return out;
}

} // namespace

void Test_Chann_Table_Editors::keyboard_channel_list()
{
    // Every channel typed from the keyboard: receive, transmit, both tones, power, bandwidth and name,
    // Enter after each, on to the next channel. The image must hold exactly what was typed.
    Expect::Image expected = Expect::Snapshot();
    QList<Planned> plan;
    for (int n = 1; n <= 128; ++n) {
        Planned p;
        p.rx = 41000000LL + n * 40000LL + (n % 7) * 625;   // 410.4 MHz and up, 6.25 kHz steps
        const int shift = n % 3;                             // simplex, up, down
        p.tx = shift == 0 ? p.rx : shift == 1 ? p.rx + 500000 : p.rx - 700000;
        p.decode_steps = n % 5 == 0 ? 0 : (n * 7) % 60;
        p.encode_steps = n % 4 == 0 ? 0 : (n * 3) % 40;
        p.power = n % 3;
        p.wide = n % 2;
        p.name = n % 6 == 0 ? QString() : QString("CH%1").arg(n).left(5);
        plan.append(p);
    }

    // from the cursor's start at channel 1, column 0, the keyboard alone: Right reaches the receive
    // cell, Enter opens its editor
    QCOMPARE(Table_Driver::focus(), t.grid);
    Table_Driver::key(Qt::Key_Right);
    QVERIFY(t.text->isHidden());
    Table_Driver::enter();
    for (int n = 1; n <= 128; ++n) {
        const Planned &p = plan[n - 1];
        QVERIFY2(t.editing_text_at(n, 1), qPrintable(QString("row %1").arg(n)));
        Table_Driver::type(Steps_Text(p.rx));
        Table_Driver::enter();
        QVERIFY(t.editing_text_at(n, 2));
        QCOMPARE(t.text->text(), t.cell(n, 2));
        if (p.tx != p.rx)
            Table_Driver::type(Steps_Text(p.tx));
        Table_Driver::enter();
        QVERIFY(t.choosing_at(n, 3));
        for (int i = 0; i < p.decode_steps; ++i)
            Table_Driver::key(Qt::Key_Down);
        Table_Driver::enter();
        QVERIFY(t.choosing_at(n, 4));
        for (int i = 0; i < p.encode_steps; ++i)
            Table_Driver::key(Qt::Key_Down);
        Table_Driver::enter();
        QVERIFY(t.choosing_at(n, 5));
        for (int i = 2; i > p.power; --i)
            Table_Driver::key(Qt::Key_Up);
        Table_Driver::enter();
        QVERIFY(t.choosing_at(n, 6));
        if (!p.wide)
            Table_Driver::key(Qt::Key_Up);
        Table_Driver::enter();
        QVERIFY(t.editing_text_at(n, 7));
        Table_Driver::type(p.name);
        Table_Driver::enter();
        QVERIFY(t.editing_text_at(n < 128 ? n + 1 : 128, 1));

        auto &b = expected[n];
        const QList<int> rx = Expect::Freq(p.rx);
        const QList<int> off = Expect::Freq(p.tx > p.rx ? p.tx - p.rx : p.rx - p.tx);
        for (int i = 0; i < 4; ++i) {
            b[i] = rx[i];
            b[4 + i] = off[i];
        }
        const auto tone = [](int e, int &type, int &index) {
            if (e == 0) {
                type = index = 0xFF;
            } else if (e <= 50) {
                type = 0;
                index = e - 1;
            } else {
                type = 1;
                index = e - 51;
            }
        };
        tone(p.decode_steps, b[8], b[9]);
        tone(p.encode_steps, b[10], b[11]);
        b[12] = p.power | (p.tx > p.rx ? 0x40 : p.tx < p.rx ? 0x80 : 0);
        b[13] = p.wide ? 0x20 : 0x00;
        const QList<int> codes = Name_Codes(p.name);
        for (int k = 0; k < 5; ++k) {
            const int at = (n - 1) * 5 + k;
            expected[160 + at / 16][at % 16] = codes[k];
        }
    }
    QVERIFY(rec->texts().isEmpty());
    const Expect::Image got = Expect::Snapshot();
    for (int blk = 0; blk < 256; ++blk)
        QVERIFY2(got[blk] == expected[blk], qPrintable(QString("block %1").arg(blk)));

    // and the rows show it
    QCOMPARE(t.cell(128, 1), Steps_Text(plan[127].rx));
    QCOMPARE(t.cell(127, 2), Steps_Text(plan[126].tx));
    QCOMPARE(t.cell(127, 7), QString("CH127"));
}

void Test_Chann_Table_Editors::enter_walk_edges()
{
    // Enter in column 2 of a row with neither frequency goes to the next row's receive cell ...
    t.click(10, 2);
    t.enter();
    QVERIFY(t.editing_text_at(11, 1));
    // ... and stays on row 128
    t.click(128, 2);
    t.enter();
    QVERIFY(t.editing_text_at(128, 1));

    // a transmit frequency without a receive frequency is refused with its warning
    t.click(20, 2);
    t.type("446.1");
    t.enter();
    QCOMPARE(rec->texts(), QStringList{"Please input the receive frequency in advance."});
    QCOMPARE(rec->titles(), QStringList{"Operate prompt"});
    QCOMPARE(Expect::Block(20, 0, 16), QList<int>(16, 0xFF));
    QVERIFY(t.editing_text_at(21, 1));

    // Enter in the name column of row 128 stays on row 128 and stores the name
    t.click(128, 1);
    t.type("440");
    t.enter();
    t.click(128, 7);
    t.type("last");
    t.enter();
    QVERIFY(t.editing_text_at(128, 1));
    QCOMPARE(t.text->text(), QString("440.00000"));
    QCOMPARE(Expect::Name_Bytes(128), (QList<int>{23, 12, 30, 31, 0xFF}));
    QCOMPARE(t.cell(128, 7), QString("LAST"));
}

void Test_Chann_Table_Editors::keyboard_moves()
{
    // Up and Down leave an open text editor like a click elsewhere: the edit is stored, and the cell
    // reached shows its value with no editor open over it
    t.click(15, 1);
    t.type("446.5");
    t.key(Qt::Key_Down);
    QCOMPARE(Expect::Block(15, 0, 4), Expect::Freq(44650000));
    QCOMPARE(t.grid->currentRow(), 16);
    QVERIFY(t.text->isHidden());
    QCOMPARE(Table_Driver::focus(), t.grid);
    t.key(Qt::Key_Up);
    QVERIFY(t.text->isHidden());
    QCOMPARE(t.cell(15, 1), QString("446.50000"));
    QCOMPARE(Cur_Chann, Integer(15));
    QCOMPARE(t.w->windowTitle(), QString("Channel Information [ Channel -  15 ]"));

    // Left and Right inside an open editor move its text cursor, not the cursor of the grid
    t.key(Qt::Key_F2);
    QVERIFY(t.editing_text_at(15, 1));
    t.key(Qt::Key_Right);
    t.key(Qt::Key_Left);
    t.key(Qt::Key_Left);
    QVERIFY(t.editing_text_at(15, 1));
    QCOMPARE(t.text->cursorPosition(), t.text->text().size() - 2);

    // Tab stores the edit too, and leaves the grid for the window's buttons
    t.click(15, 2);
    t.type("450");
    t.key(Qt::Key_Tab);
    QCOMPARE(Radio_Data[15][12] & 0xC0, 0x40);
    QVERIFY(qobject_cast<QPushButton *>(Table_Driver::focus()));
    QVERIFY(t.text->isHidden());

    // typing on the grid itself never jumps to a cell that starts with the typed text
    t.click(20, 0);
    QCOMPARE(Table_Driver::focus(), t.grid);
    t.type("15");
    QCOMPARE(t.grid->currentRow(), 20);
    QCOMPARE(t.grid->currentColumn(), 0);
    // typing on a cell with an editor opens it, the key being the first character typed
    t.key(Qt::Key_Right);
    QVERIFY(t.text->isHidden());
    t.type("44");
    QVERIFY(t.editing_text_at(20, 1));
    QCOMPARE(t.text->text(), QString("44"));
    t.type("7.5");
    t.enter();
    QCOMPARE(Expect::Block(20, 0, 4), Expect::Freq(44750000));
    QVERIFY(t.editing_text_at(20, 2));
    // Alt+Down opens a drop-down with its list shown
    t.key(Qt::Key_Escape);
    t.key(Qt::Key_Right);
    QVERIFY(t.combo->isHidden());
    t.key(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(t.choosing_at(20, 3));
    QTRY_VERIFY(t.combo->view()->isVisible());
    t.combo->hidePopup();
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Table_Editors::text_editor_key_limits()
{
    // ten characters at most; with ten, every key but Backspace is dropped, Enter included
    t.click(2, 1);
    t.type("446.1234567");
    QCOMPARE(t.text->text(), QString("446.123456"));
    t.enter();
    QVERIFY(t.editing_text_at(2, 1));
    QCOMPARE(Radio_Data[2][0], Integer(0xFF));
    t.key(Qt::Key_Backspace);
    QCOMPARE(t.text->text(), QString("446.12345"));
    t.enter();
    QVERIFY(t.editing_text_at(2, 2));
    QCOMPARE(t.cell(2, 1), QString("446.12345"));

    // letters are not filtered from a frequency: the commit judges the text
    t.click(3, 1);
    t.type("abc");
    QCOMPARE(t.text->text(), QString("abc"));

    // a name takes five characters; Backspace and Enter still work
    t.click(2, 7);
    t.type("abcdefg");
    QCOMPARE(t.text->text(), QString("abcde"));
    t.key(Qt::Key_Backspace);
    t.type("x");
    QCOMPARE(t.text->text(), QString("abcdx"));
    t.enter();
    QCOMPARE(Expect::Name_Bytes(2), (QList<int>{12, 13, 14, 15, 35}));
    QCOMPARE(t.cell(2, 7), QString("ABCDX"));

    // an editor opens with its text selected: typing replaces it, within the same limits
    t.click(2, 7);
    QCOMPARE(t.text->selectedText(), QString("ABCDX"));
    t.type("new");
    QCOMPARE(t.text->text(), QString("new"));
    t.enter();
    QCOMPARE(t.cell(2, 7), QString("NEW"));
}

void Test_Chann_Table_Editors::leave_without_editor_commits_nothing()
{
    t.click(6, 1);
    t.type("446.5");
    t.enter();
    t.click(6, 7);
    t.type("keep");
    t.enter();   // the row changes and stores the name; leaving row 7's cells must change nothing
    QVERIFY(t.editing_text_at(7, 1));
    Expect::Put_Name_Bytes(7, {20, 20, 20, 0xFF, 0xFF});
    t.w->Fill_Chann_Row(7);
    const Expect::Image before = Expect::Snapshot();
    const QStringList row6 = {t.cell(6, 1), t.cell(6, 2), t.cell(6, 3), t.cell(6, 4), t.cell(6, 5), t.cell(6, 6),
                              t.cell(6, 7)};

    // the program walks the cursor over every cell of both rows with no editor open
    t.click(6, 0);
    for (int r : {6, 7})
        for (int c = 0; c < 8; ++c)
            t.w->Move_Cell(r, c);
    // so does the user on the grid with the arrow keys from column 0 of an empty channel
    t.click(40, 0);
    for (int i = 0; i < 3; ++i)
        t.key(Qt::Key_Up);
    QVERIFY(rec->texts().isEmpty());
    QVERIFY(Expect::Snapshot() == before);
    QCOMPARE((QStringList{t.cell(6, 1), t.cell(6, 2), t.cell(6, 3), t.cell(6, 4), t.cell(6, 5), t.cell(6, 6),
                          t.cell(6, 7)}),
             row6);
}

void Test_Chann_Table_Editors::drop_down_typing_undone()
{
    t.click(5, 1);
    t.type("446.5");
    t.enter();
    t.enter();
    QVERIFY(t.choosing_at(5, 3));
    const Expect::Image before = Expect::Snapshot();
    QTest::keyClicks(t.combo, "D023");
    QCOMPARE(t.combo->currentText(), QString("OFF"));
    QVERIFY(Expect::Snapshot() == before);

    // a choice is written at once; the cell shows it when left
    QTest::keyClick(t.combo, Qt::Key_Down);
    QCOMPARE(Radio_Data[5][8], Integer(0));
    QCOMPARE(Radio_Data[5][9], Integer(0));
    QCOMPARE(t.cell(5, 3), QString("OFF"));
    QTest::keyClicks(t.combo, "x");
    QCOMPARE(t.combo->currentText(), QString("67.0"));
    t.enter();
    QCOMPARE(t.cell(5, 3).trimmed(), QString("67.0"));
    QVERIFY(t.choosing_at(5, 4));
}

void Test_Chann_Table_Editors::scroll_and_resize()
{
    t.click(2, 1);
    t.type("446.5");
    t.enter();
    t.enter();
    QVERIFY(t.choosing_at(2, 3));

    // resizing the window keeps the drop-down over its cell
    t.w->resize(t.w->width() - 60, t.w->height() - 40);
    QApplication::processEvents();
    QVERIFY(t.choosing_at(2, 3));
    t.grid->setColumnWidth(1, t.grid->columnWidth(1) + 30);
    QVERIFY(t.choosing_at(2, 3));

    // scrolling leaves the drop-down over its cell ...
    QScrollBar *bar = t.grid->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    QVERIFY(!t.combo->isHidden());
    QCOMPARE(t.combo->geometry().topLeft(), t.cell_rect(2, 3).topLeft());
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);

    // ... and puts the text editor away without storing what it holds
    t.click(3, 1);
    t.type("447.5");
    QVERIFY(t.editing_text_at(3, 1));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    QVERIFY(t.text->isHidden());
    QCOMPARE(Radio_Data[3][0], Integer(0xFF));
    QVERIFY(t.cell(3, 1).isEmpty());
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Table_Editors::lost_focus_commit()
{
    QWidget other;
    other.resize(100, 50);

    // without the write dialog the focus can leave: nothing is stored
    t.click(8, 1);
    t.type("446.5");
    other.show();
    QVERIFY(Activate(&other));
    QCOMPARE(Radio_Data[8][0], Integer(0xFF));
    QVERIFY(Activate(t.w));

    // while the write dialog is open the frequency being typed is stored when the focus goes
    Write_Open = True_Flag;
    t.click(9, 1);
    t.type("447.5");
    QVERIFY(Activate(&other));
    QCOMPARE(Expect::Block(9, 0, 4), Expect::Freq(44750000));
    QVERIFY(t.text->isHidden());
    QCOMPARE(t.cell(9, 2), QString("447.50000"));
    QCOMPARE(Cur_Chann, Integer(9));

    QVERIFY(Activate(t.w));
    t.click(9, 2);
    t.type("449.5");
    t.grid->setFocus();   // a focus move inside the window counts as well
    QCOMPARE(Expect::Block(9, 4, 4), Expect::Freq(200000));
    QCOMPARE(Radio_Data[9][12] & 0xC0, 0x40);

    // a name is not stored by the focus leaving
    t.click(9, 7);
    t.type("late");
    QVERIFY(Activate(&other));
    QCOMPARE(Expect::Name_Bytes(9), QList<int>(5, 0xFF));
    Write_Open = False_Flag;
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Table_Editors::pending_name()
{
    t.click(12, 1);
    t.type("446.5");
    t.enter();
    Expect::Put_Name_Bytes(13, {1, 2, 3, 4, 5});

    // no editor open: nothing happens, above all no name is erased
    t.w->Move_Cell(12, 7);
    Commit_Pending_Edits();
    QCOMPARE(Expect::Name_Bytes(12), QList<int>(5, 0xFF));

    t.click(12, 7);
    t.type("abc");
    Commit_Pending_Edits();
    QCOMPARE(Expect::Name_Bytes(12), (QList<int>{12, 13, 14, 0xFF, 0xFF}));
    QCOMPARE(t.cell(12, 7), QString("abc"));   // the row is not redrawn
    QVERIFY(t.editing_text_at(12, 7));

    // in another column nothing is taken
    t.click(12, 1);
    Commit_Pending_Edits();
    QCOMPARE(Expect::Name_Bytes(13), (QList<int>{1, 2, 3, 4, 5}));

    // nor with the table closed
    t.w->close();
    QApplication::processEvents();
    Commit_Pending_Edits();
    QCOMPARE(Expect::Name_Bytes(12), (QList<int>{12, 13, 14, 0xFF, 0xFF}));
}

QTEST_MAIN(Test_Chann_Table_Editors)
#include "test_chann_table_editors.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table from the keyboard, column by column: arriving in a cell opens no editor, so no
// arrow key outside an open editor changes a channel; F2 or Enter opens the editor, whose keys then
// work it; Escape, Tab and Shift+Tab close it; and whenever an editor closes, the cell shows what the
// image holds.
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/startup.h"
#include "prompt_recorder.h"
#include "table_driver.h"

#include <QtTest>
#include <QPushButton>

namespace {

enum class Way { Arrows, F2_Arrows, Enter_Arrows, Escape, Tab, Backtab };

// What each column's editor is given when a row changes it: text typed, or steps through its list
// (Up for a negative count).
struct Change
{
    QString typed;
    int steps = 0;
};

Change Change_For(int col)
{
    switch (col) {
    case 1: return {QStringLiteral("447.5"), 0};
    case 2: return {QStringLiteral("448"), 0};
    case 3: return {QString(), 1};    // OFF -> 67.0
    case 4: return {QString(), 1};    // 67.0 -> 69.3
    case 5: return {QString(), -1};   // High -> Mid
    case 6: return {QString(), -1};   // Wide -> Narrow
    default: return {QStringLiteral("xy"), 0};
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

class Test_Chann_Keys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_by_column_data();
    void keys_by_column();
    void pick_then_leave_shows_the_image_data();
    void pick_then_leave_shows_the_image();

private:
    // Channels 2, 3 and 4 in use; channel 3 with decode off, encode 67.0, high power, wide, "AB".
    void Make_Channels();
    // Every cell of rows 1..5 as the table shows it now.
    QStringList Rows() const;
    // The cells show what the image holds: drawing every row again from it changes no text.
    void Verify_Cells_Show_Image();
    void Verify_No_Editor();
    void Apply(const Change &c);

    Table_Driver t;
    Prompt_Recorder *rec = nullptr;
};

void Test_Chann_Keys::init()
{
    Init_Globals();
    rec = new Prompt_Recorder;
    QVERIFY(t.open());
}

void Test_Chann_Keys::cleanup()
{
    Close_Table_Windows();
    delete rec;
}

void Test_Chann_Keys::Make_Channels()
{
    for (int n = 2; n <= 4; ++n) {
        const QList<int> rx = Expect::Freq(44600000 + n * 12500);
        for (int i = 0; i < 4; ++i) {
            Radio_Data[n][i] = Integer(rx[i]);
            Radio_Data[n][4 + i] = 0;
        }
        const int rest[8] = {0xFF, 0xFF, 0x00, 0x00, 0x02, 0x20, 0xFF, 0xFF};
        for (int i = 0; i < 8; ++i)
            Radio_Data[n][8 + i] = Integer(rest[i]);
    }
    Expect::Put_Name_Bytes(3, {12, 13, 0xFF, 0xFF, 0xFF});
    t.w->Redraw_All();
    QCOMPARE(t.cell(3, 3), QString("OFF"));
    QCOMPARE(t.cell(3, 4).trimmed(), QString("67.0"));
    QCOMPARE(t.cell(3, 5), QString("High"));
    QCOMPARE(t.cell(3, 6), QString("Wide"));
    QCOMPARE(t.cell(3, 7), QString("AB"));
}

QStringList Test_Chann_Keys::Rows() const
{
    QStringList texts;
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < 8; ++c)
            texts << t.cell(r, c);
    return texts;
}

void Test_Chann_Keys::Verify_Cells_Show_Image()
{
    const QStringList shown = Rows();
    t.w->Redraw_All();
    QCOMPARE(shown, Rows());
}

void Test_Chann_Keys::Verify_No_Editor()
{
    QVERIFY(t.text->isHidden());
    QVERIFY(t.combo->isHidden());
    QCOMPARE(Table_Driver::focus(), t.grid);
}

void Test_Chann_Keys::Apply(const Change &c)
{
    if (!c.typed.isEmpty())
        Table_Driver::type(c.typed);
    for (int i = 0; i < qAbs(c.steps); ++i)
        Table_Driver::key(c.steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void Test_Chann_Keys::keys_by_column_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<Way>("way");
    const struct
    {
        Way way;
        const char *name;
    } ways[] = {{Way::Arrows, "arrow keys"},   {Way::F2_Arrows, "F2 then arrows"},
                {Way::Enter_Arrows, "Enter then arrows"}, {Way::Escape, "Escape"},
                {Way::Tab, "Tab"},             {Way::Backtab, "Shift+Tab"}};
    for (int col = 1; col <= 7; ++col)
        for (const auto &w : ways)
            QTest::addRow("column %d, %s", col, w.name) << col << w.way;
}

void Test_Chann_Keys::keys_by_column()
{
    QFETCH(int, col);
    QFETCH(Way, way);
    Make_Channels();
    const bool list = col >= 3 && col <= 6;

    // arriving in the cell by the arrow keys opens nothing and changes nothing
    t.click(3, 0);
    const Expect::Image before = Expect::Snapshot();
    for (int c = 1; c <= col; ++c) {
        Table_Driver::key(Qt::Key_Right);
        Verify_No_Editor();
    }
    QCOMPARE(t.grid->currentColumn(), col);
    QVERIFY(Expect::Snapshot() == before);
    QCOMPARE(Cur_Chann, Integer(3));

    switch (way) {
    case Way::Arrows:
        // every key that moves the cursor, with no editor open: nothing opens, nothing changes
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                          Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp}) {
            Table_Driver::key(k);
            Verify_No_Editor();
            QVERIFY2(Expect::Snapshot() == before, qPrintable(QString("key %1").arg(int(k), 0, 16)));
        }
        // Shift+Tab leaves the grid itself for the window's buttons, and Tab comes back
        Table_Driver::key(Qt::Key_Backtab);
        QVERIFY(qobject_cast<QPushButton *>(Table_Driver::focus()));
        Table_Driver::key(Qt::Key_Tab);
        QCOMPARE(Table_Driver::focus(), t.grid);
        QVERIFY(Expect::Snapshot() == before);
        break;
    case Way::F2_Arrows:
    case Way::Enter_Arrows: {
        Table_Driver::key(way == Way::F2_Arrows ? Qt::Key_F2 : Qt::Key_Return);
        QVERIFY(list ? t.choosing_at(3, col) : t.editing_text_at(3, col));
        // inside the editor Left and Right work the editor's text
        Table_Driver::key(Qt::Key_Left);
        Table_Driver::key(Qt::Key_Right);
        QVERIFY(list ? t.choosing_at(3, col) : t.editing_text_at(3, col));
        QVERIFY(Expect::Snapshot() == before);
        if (list) {
            // Up or Down in an open list picks another item, which is stored at once
            Apply(Change_For(col));
            QVERIFY(t.choosing_at(3, col));
            QVERIFY(Expect::Snapshot() != before);
            Table_Driver::key(Qt::Key_Escape);
        } else {
            // Down leaves a text editor's cell, and as nothing was typed nothing is stored
            Table_Driver::key(Qt::Key_Down);
            QCOMPARE(t.grid->currentRow(), 4);
            Verify_No_Editor();
            QVERIFY(Expect::Snapshot() == before);
        }
        break;
    }
    case Way::Escape:
        Table_Driver::key(Qt::Key_F2);
        Apply(Change_For(col));
        Table_Driver::key(Qt::Key_Escape);
        Verify_No_Editor();
        // what was typed is dropped; a pick from a list was stored when it was made
        if (!list)
            QVERIFY(Expect::Snapshot() == before);
        break;
    case Way::Tab:
    case Way::Backtab: {
        Table_Driver::key(Qt::Key_F2);
        Apply(Change_For(col));
        Table_Driver::key(way == Way::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
        QVERIFY(t.text->isHidden());
        QVERIFY(t.combo->isHidden());
        QWidget *f = Table_Driver::focus();
        QVERIFY(f && f != t.grid && f != t.text && f != t.combo && t.w->isAncestorOf(f));
        QVERIFY(Expect::Snapshot() != before);   // typed or picked, the value is stored
        break;
    }
    }
    Verify_Cells_Show_Image();
    QVERIFY(rec->texts().isEmpty());
}

void Test_Chann_Keys::pick_then_leave_shows_the_image_data()
{
    QTest::addColumn<Qt::Key>("leave");
    QTest::newRow("Escape") << Qt::Key_Escape;
    QTest::newRow("Tab") << Qt::Key_Tab;
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab;
}

void Test_Chann_Keys::pick_then_leave_shows_the_image()
{
    // Mid picked in the power list of a high-power channel, and the list left by a key: the cell
    // shows Mid, as the image holds it and a write sends it.
    QFETCH(Qt::Key, leave);
    Make_Channels();
    t.click(3, 5);
    QVERIFY(t.choosing_at(3, 5));
    Table_Driver::key(Qt::Key_Up);
    QCOMPARE(Radio_Data[3][12] & 3, 1);
    Table_Driver::key(leave);
    QVERIFY(t.combo->isHidden());
    QCOMPARE(t.cell(3, 5), QString("Mid"));
    QCOMPARE(Radio_Data[3][12] & 3, 1);
    Verify_Cells_Show_Image();
}

QTEST_MAIN(Test_Chann_Keys)
#include "test_chann_keys.moc"

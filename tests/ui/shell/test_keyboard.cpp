// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard alone: Tab out of the grids, Escape and Ctrl+F4 close windows, the
// channel dialog's own key.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/image.h"
#include "ui/features/Form_Edit_Test.h"
#include "ui/features/frm_option.h"
#include "ui/link/Form_Comm_Write.h"
#include "ui/link/Form_setup.h"
#include "main_window_fixture.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/MDImain.h"
#include "ui/host.h"

#include "open_window.h"

#include <QtTest>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The widget that now has keyboard focus, or nullptr when none has.
QWidget *Focus()
{
    return QApplication::focusWidget();
}

// Sends the key to whatever holds focus, so each press goes where the previous one moved it.
void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(Focus(), k, m);
}

} // namespace

class Test_Keyboard : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tab_leaves_the_grid_data();
    void tab_leaves_the_grid();
    void escape_cancels_then_closes();
    void escape_closes_windows_data();
    void escape_closes_windows();
    void ctrl_f4_closes_the_active_window();
    void ctrl_e_edits_the_current_channel();
    void tab_follows_the_screen_data();
    void tab_follows_the_screen();
};

void Test_Keyboard::init()
{
    QVERIFY(Open_Main());
}

void Test_Keyboard::cleanup()
{
    const QStringList left = Close_Main();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
}

// Each row lists every push button Tab must reach from the grid; hidden buttons are left out.
void Test_Keyboard::tab_leaves_the_grid_data()
{
    QTest::addColumn<bool>("presets");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("channel table") << false
                                   << QStringList{"Command_Clear", "Command_Edit", "Command_Help", "Command_Close"};
    QTest::newRow("FM presets") << true << QStringList{"Command_Close"};   // its Help is hidden
}

void Test_Keyboard::tab_leaves_the_grid()
{
    QFETCH(bool, presets);
    QFETCH(QStringList, buttons);
    // The channel table is looked up rather than opened, as it is expected to be open already
    // after Open_Main.
    QWidget *window = presets ? static_cast<QWidget *>(Form_Edit_Test::Open()) : Host::Find<frm_chann>().data();
    auto *grid = window->findChild<QTableWidget *>("MSF_chann");
    grid->setFocus();
    // Focus changes arrive through events, so the check waits until the grid really has it.
    QTRY_COMPARE(Focus(), grid);
    // Every button of the window is reached by Tab from the grid, and Shift+Tab comes back.
    QStringList reached;
    // At most eight Tabs; only push buttons inside the window are counted, each once, and the loop
    // stops as soon as all expected ones have been met.
    for (int i = 0; i < 8 && reached.size() < buttons.size(); ++i) {
        Key(Qt::Key_Tab);
        if (Focus() && Focus()->window() == w && window->isAncestorOf(Focus())
            && qobject_cast<QPushButton *>(Focus()) && !reached.contains(Focus()->objectName()))
            reached << Focus()->objectName();
    }
    reached.sort();
    buttons.sort();
    QCOMPARE(reached, buttons);
    // A single Tab from the grid must go straight to a button rather than move between cells, and
    // Backtab must come straight back.
    grid->setFocus();
    Key(Qt::Key_Tab);
    QVERIFY(qobject_cast<QPushButton *>(Focus()));
    Key(Qt::Key_Backtab);
    QCOMPARE(Focus(), grid);
}

void Test_Keyboard::escape_cancels_then_closes()
{
    QPointer<frm_chann> table = Host::Find<frm_chann>();
    auto *grid = table->findChild<QTableWidget *>("MSF_chann");
    grid->setFocus();
    // Row 5, column 1; F2 opens the cell's line editor, which takes the focus.
    grid->setCurrentCell(5, 1);
    Key(Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(Focus());
    QVERIFY(editor);
    QTest::keyClicks(editor, "446.5");
    // Taken after typing but before any commit, so it is the image that must survive both Escapes.
    const Image_Data before = Current_Image();
    // The first Escape drops what was typed and leaves the window open; the second closes it.
    Key(Qt::Key_Escape);
    QVERIFY(table);
    QVERIFY(editor->isHidden());
    // The cell shows its former text again, here empty.
    QCOMPARE(grid->item(5, 1)->text(), QString());
    QVERIFY(Current_Image() == before);
    Key(Qt::Key_Escape);
    QTRY_VERIFY(table.isNull());
    QVERIFY(Current_Image() == before);
}

void Test_Keyboard::escape_closes_windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("channel table") << "frm_chann";
    QTest::newRow("channel edit") << "Form_Chann_Edit";
    QTest::newRow("optional features") << "frm_option";
    QTest::newRow("FM presets") << "Form_Edit_Test";
    QTest::newRow("model") << "Form_type";
}

void Test_Keyboard::escape_closes_windows()
{
    QFETCH(QString, window);
    // Held in a QPointer so the closing of the window can be seen without a dangling pointer.
    QPointer<QWidget> d = Open_Window(window);
    QVERIFY(d);
    auto *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget());
    w->Client()->setActiveSubWindow(sub);
    // Activation is asynchronous; Escape is sent only once focus is inside the window.
    QTRY_VERIFY(Focus() && d->isAncestorOf(Focus()));
    const Image_Data before = Current_Image();
    Key(Qt::Key_Escape);
    QTRY_VERIFY(d.isNull());
    QVERIFY(Current_Image() == before);
}

void Test_Keyboard::ctrl_f4_closes_the_active_window()
{
    // Two windows are open so Ctrl+F4 can be seen to close only the active one.
    QPointer<QWidget> option = frm_option::Open();
    QPointer<frm_chann> table = Host::Find<frm_chann>();
    w->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(option->parentWidget()));
    QTRY_VERIFY(Focus() && option->isAncestorOf(Focus()));
    Key(Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(option.isNull());
    QVERIFY(table);
    // Ctrl+W stays the write command.
    QVERIFY(!w->Client()->findChild<QWidget *>("Form_Comm_Write"));
}

void Test_Keyboard::ctrl_e_edits_the_current_channel()
{
    auto *grid = Host::Find<frm_chann>()->findChild<QTableWidget *>("MSF_chann");
    grid->setFocus();
    // Row 1 plus two Down presses reaches row 3, and Ctrl+E must open the edit dialog with
    // Cur_Chann at 3.
    grid->setCurrentCell(1, 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_E, Qt::ControlModifier);
    QPointer<Form_Chann_Edit> d = Host::Find<Form_Chann_Edit>();
    QVERIFY(d);
    QCOMPARE(int(Cur_Chann), 3);
}

void Test_Keyboard::tab_follows_the_screen_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"frm_option", "Form_Chann_Edit", "Form_setup", "Form_type", "Form_Comm_Write"})
        QTest::newRow(window) << QString(window);
}

void Test_Keyboard::tab_follows_the_screen()
{
    QFETCH(QString, window);
    QWidget *d = Open_Window(window);
    QVERIFY(d);
    w->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(d->parentWidget()));
    // Waits until focus is inside the window, so the round starts from one of its own controls.
    QTRY_VERIFY(Focus() && d->isAncestorOf(Focus()));

    // One round of Tab through the window.
    QList<QWidget *> round{Focus()};
    // A round ends when focus returns to its start or leaves the window; 80 presses bound a round
    // that never closes.
    for (int i = 0; i < 80; ++i) {
        Key(Qt::Key_Tab);
        if (Focus() == round.first() || !d->isAncestorOf(Focus()))
            break;
        if (!round.contains(Focus()))
            round << Focus();
    }
    QVERIFY(round.size() > 2);
    // Start from the control drawn first, as the user reading the window would.
    const auto first = std::min_element(round.begin(), round.end(), [d](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(d, QPoint()), pb = b->mapTo(d, QPoint());
        return pa.x() + 4 * pa.y() < pb.x() + 4 * pb.y();
    });
    // Rotating keeps the Tab order but starts it at that control.
    std::rotate(round.begin(), first, round.end());

    // Each frame is gone through at once, row by row and left to right in each row.
    QList<QWidget *> frames;
    // Controls are grouped by parent; meeting a parent again after another one means its controls
    // were not visited in one run.
    for (qsizetype i = 0; i < round.size(); ++i) {
        QWidget *frame = round[i]->parentWidget();
        if (frames.isEmpty() || frames.last() != frame) {
            QVERIFY2(!frames.contains(frame), qPrintable("frame visited twice at " + round[i]->objectName()));
            frames << frame;
            continue;
        }
        const QRect a = round[i - 1]->geometry(), b = round[i]->geometry();
        // Same row when the centres differ by less than half the smaller height, e.g. heights 20
        // and 24 allow under 10 pixels; then the next control must lie to the right, otherwise
        // below.
        const bool same_row = qAbs(a.center().y() - b.center().y()) < qMin(a.height(), b.height()) / 2;
        QVERIFY2(same_row ? b.x() > a.x() : b.center().y() > a.center().y(),
                 qPrintable(round[i - 1]->objectName() + " -> " + round[i]->objectName()));
    }
    // The frames themselves: a column left to right, in each column top to bottom. The window, and
    // a page that holds the frames (a scrolled one), stand around them, not beside them.
    frames.removeAll(d);
    // Drops every frame that contains another listed frame, so only the innermost frames are
    // compared.
    frames.removeIf([&frames](QWidget *f) {
        return std::any_of(frames.begin(), frames.end(), [f](QWidget *g) { return f->isAncestorOf(g); });
    });
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const QRect a(frames[i - 1]->mapTo(d, QPoint()), frames[i - 1]->size());
        const QRect b(frames[i]->mapTo(d, QPoint()), frames[i]->size());
        // Frames share a column when their horizontal spans overlap; then the next must start at
        // or below the previous one's bottom, otherwise at or right of its right edge.
        const bool same_column = a.left() < b.right() && b.left() < a.right();
        QVERIFY2(same_column ? b.top() >= a.bottom() : b.left() >= a.right(),
                 qPrintable(frames[i - 1]->objectName() + " -> " + frames[i]->objectName()));
    }
    rec->clear();
}

QTEST_MAIN(Test_Keyboard)
#include "test_keyboard.moc"

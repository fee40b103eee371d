// SPDX-License-Identifier: GPL-3.0-or-later
// A 15 pt desktop font on a 1366x768 screen: every window fits the main window's client area, every
// box has room for its longest value, and no text is cut.
#include "ui/channels/Form_Chann_Edit.h"
#include "ui/channels/frm_chann.h"
#include "core/globals.h"
#include "core/language.h"
#include "ui/features/Form_Edit_Test.h"
#include "ui/features/frm_option.h"
#include "ui/files/Form_Import_Csv.h"
#include "ui/files/Form_open_chann.h"
#include "ui/files/Form_save_chann.h"
#include "formats/csv_format.h"
#include "ui/link/Form_Adjust_Txp.h"
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "ui/link/Form_setup.h"
#include "main_window_fixture.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "ui/host.h"

#include "open_window.h"

#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Room for text inside a line edit: its contents rectangle less the text margins and the two pixels
// the box keeps on each side of its text.
int Text_Room(const QLineEdit *e)
{
    // The frame option is built the way a line edit builds it for painting, so the style returns
    // the same contents rectangle the box really draws its text in.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    // A box without a frame gets a line width of 0, so the style takes nothing off for a border.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.features = QStyleOptionFrame::None;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    // Any text margins set on the box narrow the room further, on both the left and the right.
    r = r.marginsRemoved(e->textMargins());
    // For example, a contents rectangle 110 pixels wide with no text margins leaves 110 - 4 = 106
    // pixels for text.
    return r.width() - 2 * 2;
}

// Is w shown inside its window (not hidden by a collapsed parent or scrolled away)? Texts in a scroll
// area are judged by their own size only: the user scrolls to them.
bool Shown(QWidget *w, QWidget *window)
{
    // A control of zero width or height is skipped as well, since it draws no text that could be
    // cut.
    return w->isVisibleTo(window) && !w->size().isEmpty();
}

// The controls of window whose text does not fit them.
QStringList Cut_Texts(QWidget *window)
{
    // One readable message per control whose text does not fit. An empty list means everything in
    // the window fits.
    QStringList cut;
    // For example, a label named Label1 whose text needs 60x20 but has 50x20 gives: Label1 "text"
    // needs 60x20, has 50x20.
    const auto name = [](QWidget *w, const QString &text, QSize need, QSize have) {
        return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
            .arg(w->objectName(), text)
            .arg(need.width()).arg(need.height())
            .arg(have.width()).arg(have.height());
    };
    // Labels that show a pixmap or have no text are skipped, and so are tooltip labels, whose
    // class name is QTipLabel.
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!Shown(l, window) || l->text().isEmpty() || !l->pixmap().isNull() || l->inherits("QTipLabel"))
            continue;
        // A wrapped text needs its height at the width it has.
        const QSize need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->minimumSizeHint();
        // For a wrapped label the needed width is 0, so only its height can fail.
        if (l->width() < need.width() || l->height() < need.height())
            cut << name(l, l->text(), need, l->size());
    }
    // A button's size hint takes in its text, any icon and the style's padding, so a button
    // narrower or lower than that hint is reported.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!Shown(b, window) || b->text().isEmpty())
            continue;
        const QSize need = b->sizeHint();
        if (b->width() < need.width() || b->height() < need.height())
            cut << name(b, b->text(), need, b->size());
    }
    // The line edit inside a combo box is left out, because its combo box is checked as a whole in
    // the next loop.
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (!Shown(e, window) || qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        // This is the pixel width of the box's current text in the box's own font, set against
        // Text_Room below.
        const int need = e->fontMetrics().horizontalAdvance(e->text());
        if (Text_Room(e) < need)
            cut << name(e, e->text(), QSize(need, 0), QSize(Text_Room(e), 0));
    }
    // Combo boxes whose parent or grandparent is an item view are the editors a table opens over a
    // cell, and they are skipped here.
    for (QComboBox *c : window->findChildren<QComboBox *>()) {
        if (!Shown(c, window) || c->parent()->inherits("QAbstractItemView")
            || (c->parent()->parent() && c->parent()->parent()->inherits("QAbstractItemView")))
            continue;
        // A list's size hint is what its widest item needs. A folder's path may be longer than
        // any window: the lists of places are left out.
        if (c->currentText().startsWith('/'))
            continue;
        // Only the width is compared for lists, because the size hint already covers the widest
        // item.
        if (c->width() < c->sizeHint().width())
            cut << name(c, c->currentText(), c->sizeHint(), c->size());
    }
    // For each visible column, the need is the larger of the header's size hint and the widest
    // visible cell text plus 6 pixels.
    for (QTableWidget *t : window->findChildren<QTableWidget *>()) {
        if (!Shown(t, window))
            continue;
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            // A column without a header item is judged by its cells alone.
            int need = 0;
            if (t->horizontalHeaderItem(c))
                need = t->horizontalHeader()->sectionSizeHint(c);
            // For example, a cell text 40 pixels wide needs 46 pixels, so a column 44 pixels wide
            // is reported.
            for (int r = 0; r < t->rowCount(); ++r)
                if (QTableWidgetItem *i = t->item(r, c); i && !t->isRowHidden(r))
                    need = qMax(need, t->fontMetrics().horizontalAdvance(i->text()) + 6);
            if (t->columnWidth(c) < need)
                cut << QStringLiteral("%1 column %2: needs %3, has %4")
                           .arg(t->objectName())
                           .arg(c)
                           .arg(need)
                           .arg(t->columnWidth(c));
        }
    }
    return cut;
}

} // namespace

// The slots use the main window, the home folder and the helpers inherited privately from
// Main_Window_Fixture.
class Test_Large_Font : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    // Runs once, before any window is built, so that every window the tests open takes the 15 pt
    // font.
    void initTestCase();
    void init();
    void cleanup();
    void boxes_fit_their_longest_value_data();
    void boxes_fit_their_longest_value();
    void grid_columns_hold_their_widest_value_data();
    void grid_columns_hold_their_widest_value();
    void windows_fit_a_small_screen_data();
    void windows_fit_a_small_screen();

private:
    QWidget *Open(const QString &window);
};

void Test_Large_Font::initTestCase()
{
    QVERIFY(Use_Own_Home());
    QFont f = QApplication::font();
    // Only the point size is changed, so the application's font family stays as it was.
    f.setPointSize(15);
    QApplication::setFont(f);
}

// Each test function, and each of its data rows, gets a main window of its own.
void Test_Large_Font::init()
{
    QVERIFY(Open_Main());
    // A maximized window on a 1366x768 screen.
    w->resize(1366, 768);
    // Lets the pending layout and resize events run, so that later size checks see the new
    // geometry.
    QApplication::processEvents();
}

void Test_Large_Font::cleanup()
{
    // Closes the main window, so the next row starts from a fresh one.
    Close_Main();
}

// Opens a window by its name through Open_Window, with the test's home folder as the working path.
// It returns null when nothing opened, and the callers check for that.
QWidget *Test_Large_Font::Open(const QString &window)
{
    return Open_Window(window, home.path());
}

// Each row gives a window, the object name of one of its boxes, and the widest value that box must
// show in full.
void Test_Large_Font::boxes_fit_their_longest_value_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::newRow("receive frequency") << "frm_option" << "Text_RX_Freq" << "462.01250";
    QTest::newRow("offset") << "frm_option" << "Text_Offset_Freq" << "69.99500";
    QTest::newRow("range from") << "frm_option" << "Text_pvfo_d0" << "520";
    QTest::newRow("range to") << "frm_option" << "Text_pvfo_d1" << "520";
    QTest::newRow("power-on message") << "frm_option" << "Text_Pon_Msg" << "WWWWW";
    QTest::newRow("password") << "frm_option" << "Text_Pon_PWD" << "8888";
}

// Checks the box at its narrowest possible width, because a layout may shrink it that far on a
// small screen.
void Test_Large_Font::boxes_fit_their_longest_value()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QWidget *d = Open(window);
    QVERIFY(d);
    auto *e = d->findChild<QLineEdit *>(box);
    QVERIFY(e);
    // The value's width in pixels, in the box's own font.
    const int need = e->fontMetrics().horizontalAdvance(value);
    // The width the layout may give the box: never less than its minimum size hint.
    const int least = qMax(e->minimumWidth(), e->minimumSizeHint().width());
    // Example: a minimum width of 80, a hint of 90, a current width of 150 and the default maximum
    // give least 90 and most 150.
    const int most = qMin(e->maximumWidth(), qMax(least, e->width()));
    // A maximum width below the least width means the layout could never honour both limits.
    QVERIFY2(most >= least, "the box's own limits contradict each other");
    // The box is shrunk to its least width and then measured there.
    e->resize(least, e->height());
    QVERIFY2(Text_Room(e) >= need,
             qPrintable(QString("at its least width %1 the box shows %2 of %3 pixels")
                            .arg(least).arg(Text_Room(e)).arg(need)));
}

// The table is checked once with English texts and once with Chinese texts.
void Test_Large_Font::grid_columns_hold_their_widest_value_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void Test_Large_Font::grid_columns_hold_their_widest_value()
{
    // The editor that opens over a cell is as wide as its column: it must show the widest value.
    QFETCH(bool, chinese);
    // The language is switched before the table opens, so the table is built with the Chinese
    // texts.
    if (chinese)
        w->Language_chn_Click();
    w->Menu_Item("Channel_edit")->trigger();
    auto *d = Host::Find<frm_chann>().data();
    QVERIFY(d);
    // Clicks and key presses only reach the cell editors, and the focus widget is only set, while
    // the main window is the active window.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitFor([this] { return w->isActiveWindow(); }));
    auto *grid = d->findChild<QTableWidget *>("MSF_chann");
    auto *text = d->findChild<QLineEdit *>("Text_Edit");
    auto *combo = d->findChild<QComboBox *>("Combo_edit");
    QVERIFY(grid && text && combo);
    // A channel with a frequency: an empty one opens no list.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(1, 1)).center());
    // The keys go to the editor that the click opened over the cell.
    QTest::keyClicks(QApplication::focusWidget(), "462.0125");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QStringList cut;
    // Every column from column 1 on is opened on row 1, the row that now has a frequency.
    for (int c = 1; c < grid->columnCount(); ++c) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualItemRect(grid->item(1, c)).center());
        // The click shows either the plain line edit or the combo box; for the combo box, its own
        // line edit is measured.
        QLineEdit *box = text->isVisible() ? text : combo->isVisible() ? combo->lineEdit() : nullptr;
        QVERIFY2(box, qPrintable(QString("no editor in column %1").arg(c)));
        QStringList values;
        // For the combo box, every item it offers is measured, not just the one shown.
        if (box == text)
            values << "462.01250" << "WWWWW";   // a frequency, a name of five of the widest letter
        else
            for (int i = 0; i < combo->count(); ++i)
                values << combo->itemText(i);
        int need = 0;
        for (const QString &v : std::as_const(values))
            need = qMax(need, box->fontMetrics().horizontalAdvance(v));
        // For the text box, the largest width found above is replaced: column 7 is measured
        // against the name, and every other column against the frequency.
        if (box == text)
            need = box->fontMetrics().horizontalAdvance(c == 7 ? values.last() : values.first());
        // The room is measured in the editor as it opened, at the width of its column.
        if (Text_Room(box) < need)
            cut << QString("column %1 shows %2 of %3 pixels").arg(c).arg(Text_Room(box)).arg(need);
    }
    // All columns that are too narrow are reported together in one failure.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    // Every column in view, the last (the name) included, without scrolling sideways.
    int columns = grid->verticalHeader()->width() + 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c)
        columns += grid->columnWidth(c);
    // A horizontal scroll bar maximum of 0 means no sideways scrolling is possible. The column sum
    // is used only in the failure message.
    QVERIFY2(grid->horizontalScrollBar()->maximum() == 0,
             qPrintable(QString("the columns need %1 pixels, the table is %2 wide").arg(columns).arg(grid->width())));
}

// Each window gets four rows: two languages at each of two main-window sizes.
void Test_Large_Font::windows_fit_a_small_screen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QSize>("main");
    // Maximized on a 1366x768 screen, and at the two thirds of it the program opens with.
    const QSize maximized(1366, 768), opened(910, 512);
    // Program_Windows lists the windows by name, and each name is used both as the row name and as
    // the window to open.
    for (const Program_Window &p : Program_Windows()) {
        const char *window = p.name;
        QTest::newRow(qPrintable(QString("%1, English").arg(window))) << QString(window) << false << maximized;
        QTest::newRow(qPrintable(QString("%1, Chinese").arg(window))) << QString(window) << true << maximized;
        QTest::newRow(qPrintable(QString("%1, English, as opened").arg(window))) << QString(window) << false
                                                                                 << opened;
        QTest::newRow(qPrintable(QString("%1, Chinese, as opened").arg(window))) << QString(window) << true
                                                                                 << opened;
    }
}

void Test_Large_Font::windows_fit_a_small_screen()
{
    QFETCH(QString, window);
    QFETCH(bool, chinese);
    QFETCH(QSize, main);
    // The row's size replaces the 1366x768 set in init. For the opened row this is 910x512, which
    // is 1366 * 2 / 3 and 768 * 2 / 3 with the fractions dropped.
    w->resize(main);
    // The resize is handled before the language switch, so the switch lays out at the new size.
    QApplication::processEvents();
    if (chinese)
        w->Language_chn_Click();
    QApplication::processEvents();
    // If the main window's own minimum size were larger than the row's size, the main window
    // itself could not be that small.
    QVERIFY2(w->minimumSizeHint().width() <= main.width() && w->minimumSizeHint().height() <= main.height(),
             qPrintable(QString("the main window needs %1x%2")
                            .arg(w->minimumSizeHint().width())
                            .arg(w->minimumSizeHint().height())));
    QWidget *d = Open(window);
    QVERIFY(d);
    // The window must be shown inside an MDI frame; a null frame here means it is not.
    auto *frame = qobject_cast<QMdiSubWindow *>(d->parentWidget());
    QVERIFY(frame);
    // Subwindows are placed in the coordinates of the MDI area's viewport, so the client rectangle
    // starts at 0,0 with the viewport's size.
    const QRect client(QPoint(0, 0), w->Client()->viewport()->size());
    // The frame's minimum size takes in its title bar and borders as well as the window.
    const QSize need = frame->minimumSizeHint();
    QVERIFY2(need.width() <= client.width() && need.height() <= client.height(),
             qPrintable(QString("the window needs %1x%2, the client area is %3x%4")
                            .arg(need.width()).arg(need.height())
                            .arg(client.width()).arg(client.height())));
    // Being small enough is not enough: the frame must also have been placed wholly inside the
    // client area.
    QVERIFY2(client.contains(frame->geometry()),
             qPrintable(QString("the window stands at %1,%2 %3x%4 in a client area of %5x%6")
                            .arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())
                            .arg(client.width()).arg(client.height())));
    // The texts are checked in the window itself, not in its frame.
    const QStringList cut = Cut_Texts(d);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

QTEST_MAIN(Test_Large_Font)
#include "test_large_font.moc"

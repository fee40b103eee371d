// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter in the windows: in English every button, box and labelled box of a window has a
// letter of its own, none of the menus' letters, and the letter reaches it; Chinese texts stay as
// they are written.
#include "core/globals.h"
#include "core/help.h"
#include "core/language.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmHelp.h"
#include "ui/host.h"

#include "open_window.h"

#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The controls a user reaches by a letter: the buttons and boxes shown in the window, and the
// labels that name a box. A disabled one keeps its letter for when it is enabled.
QList<QWidget *> Lettered(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(window))
            continue;
        const bool button = qobject_cast<QPushButton *>(c) || qobject_cast<QCheckBox *>(c)
                            || qobject_cast<QRadioButton *>(c);
        auto *label = qobject_cast<QLabel *>(c);
        if (button || (label && label->buddy() && label->buddy()->isVisibleTo(window)))
            out << c;
    }
    return out;
}

QString Text(const QWidget *c)
{
    if (auto *label = qobject_cast<const QLabel *>(c))
        return label->text();
    return static_cast<const QAbstractButton *>(c)->text();
}

// Qt's own reading of the letter Alt takes for a text; empty when there is none.
QString Letter(const QString &text)
{
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).remove("Alt+").toUpper();
}

} // namespace

class Test_Mnemonics : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void every_control_has_a_letter_data();
    void every_control_has_a_letter();
    void alt_letter_reaches_the_control_data();
    void alt_letter_reaches_the_control();

private:
    QWidget *Open(const QString &window);
};

void Test_Mnemonics::initTestCase()
{
    QVERIFY(Use_Own_Home());
}

void Test_Mnemonics::init()
{
    QVERIFY(Open_Main());
}

void Test_Mnemonics::cleanup()
{
    if (frmHelp *help = frmHelp::Instance())
        delete help;
    Close_Main();
}

QWidget *Test_Mnemonics::Open(const QString &window)
{
    if (window == "frmHelp") {
        Show_Help("index");
        return frmHelp::Instance();
    }
    return Open_Window(window, home.path());
}

void Test_Mnemonics::every_control_has_a_letter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("chinese");
    QStringList windows;
    for (const Program_Window &p : Program_Windows())
        windows.append(p.name);
    windows.append("frmHelp");
    for (const QString &window : std::as_const(windows)) {
        QTest::newRow(qPrintable(QString("%1, English").arg(window))) << window << false;
        QTest::newRow(qPrintable(QString("%1, Chinese").arg(window))) << window << true;
    }
}

void Test_Mnemonics::every_control_has_a_letter()
{
    QFETCH(QString, window);
    QFETCH(bool, chinese);
    if (chinese)
        w->Language_chn_Click();
    QWidget *d = Open(window);
    QVERIFY(d);
    const QList<QWidget *> controls = Lettered(d);
    QVERIFY(!controls.isEmpty());

    if (chinese) {
        // Only a text written with its letter has one; no "(&X)" is added.
        for (QWidget *c : controls)
            if (Text(c) != About_SysInfo)
                QVERIFY2(!Text(c).contains('&'), qPrintable(c->objectName() + ": " + Text(c)));
        rec->clear();
        return;
    }

    // A child window's letters are shortcuts of the main window, where Alt and a menu's letter
    // opens the menu; a window of its own has no menus to stay clear of.
    QStringList taken;
    if (d->window() == w)
        for (QAction *a : w->menuBar()->actions())
            if (a->isVisible() && !Letter(a->text()).isEmpty())
                taken << Letter(a->text());
    QVERIFY(d->window() != w || taken.size() >= 5);
    const QStringList menus = taken;
    QStringList problems;
    QList<QWidget *> letterless;
    for (QWidget *c : controls) {
        const QString letter = Letter(Text(c));
        const QString what = c->objectName() + " \"" + Text(c) + "\"";
        if (letter.isEmpty())
            letterless << c;
        else if (menus.contains(letter))
            problems << what + " takes a menu's letter";
        else if (taken.contains(letter))
            problems << what + " takes a letter used before";
        taken << letter;
    }
    // A crowded window runs out of letters: a label, or a box after the buttons, may then go without,
    // as long as every letter of its text is in use.
    for (QWidget *c : std::as_const(letterless)) {
        const QString what = c->objectName() + " \"" + Text(c) + "\"";
        if (qobject_cast<QPushButton *>(c))
            problems << what + " is a button without a letter";
        for (QChar ch : Text(c))
            if (ch.unicode() < 128 && ch.isLetterOrNumber() && !taken.contains(QString(ch.toUpper()))) {
                problems << what + " has no letter, though " + ch + " is free";
                break;
            }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    rec->clear();
}

void Test_Mnemonics::alt_letter_reaches_the_control_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("channel table, Channel Edit") << "frm_chann" << "Command_Edit";
    QTest::newRow("channel edit, receive label") << "Form_Chann_Edit" << "Label_RX_freq";
    QTest::newRow("optional features, Beep") << "frm_option" << "Check_Beep";
    QTest::newRow("optional features, channel mode") << "frm_option" << "Option_chann";
    QTest::newRow("optional features, key lock label") << "frm_option" << "Label_KL_Mode";
    QTest::newRow("port setup, COM2") << "Form_setup" << "Option2";
    QTest::newRow("model, Receive Enabled") << "Form_type" << "Check_SC";
    QTest::newRow("write, Verify") << "Form_Comm_Write" << "Check_Verify";
    QTest::newRow("FM presets, Close") << "Form_Edit_Test" << "Command_Close";
    QTest::newRow("help, Contents") << "frmHelp" << "Command_Home";
}

void Test_Mnemonics::alt_letter_reaches_the_control()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QPointer<QWidget> d = Open(window);
    QVERIFY(d);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(d->parentWidget()))
        w->Client()->setActiveSubWindow(sub);
    else
        d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d->window()));
    QTRY_VERIFY(QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget()));
    QWidget *c = d->findChild<QWidget *>(control);
    QVERIFY(c);
    const QString letter = Letter(Text(c));
    QVERIFY2(!letter.isEmpty(), qPrintable(Text(c)));
    const auto key = Qt::Key(QKeySequence(letter)[0].key());

    if (auto *label = qobject_cast<QLabel *>(c)) {
        // A label's letter goes to the box it names.
        QVERIFY(QApplication::focusWidget() != label->buddy());
        QTest::keyClick(d, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), label->buddy());
    } else {
        // A button's letter presses it, as a click would.
        auto *button = qobject_cast<QAbstractButton *>(c);
        const bool checked = button->isChecked();
        QSignalSpy pressed(button, &QAbstractButton::pressed);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(d, key, Qt::AltModifier);
        QCOMPARE(pressed.count(), 1);
        QTRY_COMPARE(clicked.count(), 1);
        if (d && button->isCheckable() && !button->autoExclusive())
            QCOMPARE(button->isChecked(), !checked);
        if (d && button->autoExclusive())
            QVERIFY(button->isChecked());
    }
    rec->clear();
}

QTEST_MAIN(Test_Mnemonics)
#include "test_mnemonics.moc"

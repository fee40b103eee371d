// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control that Tab reaches has a name, in both languages.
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
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "ui/link/Form_setup.h"
#include "ui/shell/Form_type.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "shown_text.h"
#include "ui/host.h"

#include "main_window_fixture.h"
#include "open_window.h"

#include <QtTest>
#include <QAccessible>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

// What a screen reader says a control is: its own name, or for a box the label that labels it (a
// list's name on this platform is its value, so the label is what tells one list from another).
QString Spoken_Name(QWidget *c)
{
    if (!c->accessibleName().isEmpty())
        return c->accessibleName();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
    if (qobject_cast<QComboBox *>(c) || qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractSlider *>(c)
        || qobject_cast<QAbstractSpinBox *>(c)) {
        for (const auto &rel : a->relations(QAccessible::Label))
            if (qobject_cast<QLabel *>(rel.first->object()))
                return rel.first->text(QAccessible::Name);
        return QString();
    }
    return a->text(QAccessible::Name);
}

} // namespace

class Test_Accessible : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void every_control_has_a_name_data();
    void every_control_has_a_name();
    void boxes_take_the_name_of_their_label();
};

void Test_Accessible::initTestCase()
{
    QVERIFY(Use_Own_Home());
}

void Test_Accessible::init()
{
    QVERIFY(Open_Main());
}

void Test_Accessible::cleanup()
{
    Close_Main();
}

void Test_Accessible::every_control_has_a_name_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("chinese");
    QStringList windows = {"main"};
    for (const Program_Window &p : Program_Windows())
        if (!p.opens_port)   // it may close itself before the walk ends
            windows.append(p.name);
    for (const QString &window : std::as_const(windows)) {
        QTest::newRow(qPrintable(QString("%1, English").arg(window))) << window << false;
        QTest::newRow(qPrintable(QString("%1, Chinese").arg(window))) << window << true;
    }
}

void Test_Accessible::every_control_has_a_name()
{
    QFETCH(QString, window);
    QFETCH(bool, chinese);
    if (chinese)
        w->Language_chn_Click();
    QWidget *d = window == "main" ? w : Open_Window(window, home.path());
    QVERIFY(d);
    QApplication::processEvents();

    QStringList nameless;
    QList<QWidget *> controls = d->findChildren<QWidget *>();
    if (d == w) {
        controls.clear();
        for (QToolButton *b : w->findChild<QToolBar *>("Toolbar1")->findChildren<QToolButton *>())
            controls << b;
    }
    for (QWidget *c : std::as_const(controls)) {
        // The text box inside a list is the list's own.
        if (!c->isVisibleTo(d) || !(c->focusPolicy() & Qt::TabFocus) || !c->isEnabled()
            || qobject_cast<QComboBox *>(c->parentWidget()))
            continue;
        if (Spoken_Name(c).trimmed().isEmpty())
            nameless << QString("%1 (%2)").arg(c->objectName(), c->metaObject()->className());
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
    rec->clear();
}

void Test_Accessible::boxes_take_the_name_of_their_label()
{
    // Not the frame's title, not the value shown: the label beside the box.
    frm_option *d = frm_option::Open();
    const auto name = [d](const char *box) { return Spoken_Name(d->findChild<QWidget *>(box)); };
    QVERIFY(name("Text_pvfo_d0") != name("Text_pvfo_d1"));
    QCOMPARE(name("Combo_Sql").trimmed(), Shown_Text(d->findChild<QLabel *>("Label_sql")->text()).trimmed());
    QCOMPARE(name("Text_RX_Freq").trimmed(), Shown_Text(d->findChild<QLabel *>("Label_RX_freq")->text()).trimmed());
}

QTEST_MAIN(Test_Accessible)
#include "test_accessible.moc"

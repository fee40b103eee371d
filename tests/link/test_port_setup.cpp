// SPDX-License-Identifier: GPL-3.0-or-later
// Port numbers: how COM1..COM8 map to devices, the port setup dialog inside the main window, and what
// the user is told when a port cannot be opened.
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_setup.h"
#include "link/port_map.h"
#include "link_fixture.h"
#include "ui/shell/MDImain.h"
#include "shown_text.h"
#include "unprivileged.h"

#include <QGroupBox>
#include <QStyle>
#include <cmath>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QMdiArea>
#include <QRadioButton>

using namespace link_test;

// Each case gets a fresh simulated radio and a fresh main window; w is owned here and deleted in
// cleanup.
class Test_Port_Setup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapping();
    void dialog_shows_port_and_devices();
    void confirm_sets_port_and_status();
    void cancel_changes_nothing();
    void stays_open_after_failed_opening();
    void opening_failure_data();
    void opening_failure();
    void permission_hint_data();
    void permission_hint();
    void port_reopens_after_close();
    void chinese_texts();
    void device_texts_are_readable_data();
    void device_texts_are_readable();

private:
    QWidget *Open_Setup();

    std::unique_ptr<Radio_Fixture> fx;
    MDImain *w = nullptr;
};

void Test_Port_Setup::init()
{
    // Port settings from the environment or from an earlier case would change how COM numbers map
    // to devices, so every RADIOPROG_COMn is removed before and after each case.
    for (int n = 1; n <= Port_Count; ++n)
        qunsetenv(qPrintable(QStringLiteral("RADIOPROG_COM") + QString::number(n)));
    fx = std::make_unique<Radio_Fixture>();
    w = new MDImain;
    w->MDIForm_Load();
}

void Test_Port_Setup::cleanup()
{
    // The window goes before the fixture, the reverse of the order they were made in.
    delete w;
    w = nullptr;
    fx.reset();
    for (int n = 1; n <= Port_Count; ++n)
        qunsetenv(qPrintable(QStringLiteral("RADIOPROG_COM") + QString::number(n)));
}

// The dialog is looked up by object name under the main window's client area, so a null result
// means it was not opened there.
QWidget *Test_Port_Setup::Open_Setup()
{
    Form_setup::Open();
    return w->Client()->findChild<QWidget *>("Form_setup");
}

void Test_Port_Setup::mapping()
{
    // Each system device must be an absolute path; the loop below fails if a ttyUSB or ttyACM
    // device appears after any other kind.
    const QStringList system = Serial_Devices();
    for (const QString &dev : system)
        QVERIFY(dev.startsWith('/'));
    // USB adapters come first.
    bool seen_other = false;
    for (const QString &dev : system) {
        const bool usb = dev.contains("ttyUSB") || dev.contains("ttyACM");
        QVERIFY(!(usb && seen_other));
        seen_other = seen_other || !usb;
    }

    qputenv("RADIOPROG_COM3", "/dev/pts/77");
    // The spaces around the value are trimmed away.
    qputenv("RADIOPROG_COM1", "  /dev/radio-one ");
    QCOMPARE(Port_Device(1), QString("/dev/radio-one"));
    QCOMPARE(Port_Device(3), QString("/dev/pts/77"));
    // The numbers without a setting take the system's ports in order.
    QCOMPARE(Port_Device(2), system.value(0));
    QCOMPARE(Port_Device(4), system.value(1));
    QCOMPARE(Port_Device(0), QString());
    QCOMPARE(Port_Device(9), QString());
    // A device named by a setting is not handed out a second time.
    if (!system.isEmpty()) {
        // Once COM5 claims system device 0, the unset COM2 moves on to device 1.
        qputenv("RADIOPROG_COM5", system.first().toLocal8Bit());
        QCOMPARE(Port_Device(2), system.value(1));
    }
}

void Test_Port_Setup::dialog_shows_port_and_devices()
{
    qputenv("RADIOPROG_COM2", "/dev/pts/42");
    // Port_No decides which option starts checked: only Option2 is expected checked below.
    Port_No = 2;
    QWidget *d = Open_Setup();
    QVERIFY(d);
    // Setup_Open is set while the dialog is open and goes back to False_Flag when it closes, as
    // the later cases check.
    QCOMPARE(Setup_Open, True_Flag);
    QCOMPARE(d->windowTitle(), QString("Communication Port Setup"));
    QCOMPARE(Control<QGroupBox>(d, "Frame1")->title(), QString("Port Setup"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command_ok")->text()), QString("Confirm"));
    QCOMPARE(Shown_Text(Control<QPushButton>(d, "Command1")->text()), QString("Cancel"));
    for (int n = 1; n <= 8; ++n) {
        auto *o = Control<QRadioButton>(d, qPrintable(QString("Option%1").arg(n)));
        QCOMPARE(Shown_Text(o->text()), QString("COM%1").arg(n));
        QCOMPARE(o->isChecked(), n == 2);
        const QString dev = Port_Device(n);
        QCOMPARE(Control<QLabel>(d, qPrintable(QString("Label_Device%1").arg(n)))->text(),
                 dev.isEmpty() ? QString("not present") : dev);
    }
    // COM1 has no setting in this case, so it shows the simulated radio's device; with COM2 set,
    // the loop above already checked that COM8 finds no device left.
    QCOMPARE(Control<QLabel>(d, "Label_Device1")->text(), QString(fx->radio->path().c_str()));
    QCOMPARE(Control<QLabel>(d, "Label_Device2")->text(), QString("/dev/pts/42"));
    QCOMPARE(Control<QLabel>(d, "Label_Device8")->text(), QString("not present"));

    // Placed from the client area's size: half its width, centred, unless its controls need more.
    const QSize inner = w->Client()->size();
    const QWidget *frame = d->parentWidget();
    const int half = inner.width() / 2;
    // Worked case: a client 1000 wide gives half 500; a hint of 600 makes the frame 600 wide at x
    // = min(250, 400) = 250, and a hint of 900 makes it 900 wide at x = min(250, 100) = 100,
    // keeping its right edge inside the area.
    QCOMPARE(frame->width(), qMax(half, frame->minimumSizeHint().width()));
    QCOMPARE(frame->x(), qMin((inner.width() - half) / 2, inner.width() - frame->width()));
}

void Test_Port_Setup::confirm_sets_port_and_status()
{
    QWidget *d = Open_Setup();
    QTest::mouseClick(Control<QRadioButton>(d, "Option5"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(d, "Command_ok"), Qt::LeftButton);
    QCOMPARE(Port_No, Integer(5));
    // Confirm both stores the choice in Port_No and writes it to status panel 3.
    QCOMPARE(w->Panel(3)->text(), QString("COM5"));
    // Polled, since the dialog may go only after the click has returned.
    QTRY_VERIFY(!w->Client()->findChild<QWidget *>("Form_setup"));
    QCOMPARE(Setup_Open, False_Flag);
    // Opening again shows the new number selected.
    d = Open_Setup();
    QVERIFY(Control<QRadioButton>(d, "Option5")->isChecked());
}

void Test_Port_Setup::cancel_changes_nothing()
{
    QWidget *d = Open_Setup();
    QTest::mouseClick(Control<QRadioButton>(d, "Option7"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(d, "Command1"), Qt::LeftButton);
    // Cancel leaves the number as it was before the dialog, 1, however the options were clicked.
    QCOMPARE(Port_No, Integer(1));
    QCOMPARE(w->Panel(3)->text(), QString("COM1"));
    QTRY_VERIFY(!w->Client()->findChild<QWidget *>("Form_setup"));
    QCOMPARE(Setup_Open, False_Flag);
}

void Test_Port_Setup::stays_open_after_failed_opening()
{
    // A read on COM4, which nothing is attached to, fails to open the port.
    Port_No = 4;
    QWidget *read = Form_Comm_Read::Open();
    QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
    // Port_Error is -1 after a failed opening; the prompts are cleared so the last check sees only
    // what the setup steps themselves say.
    QCOMPARE(Port_Error, Integer(-1));
    fx->prompts.clear();

    QWidget *d = Open_Setup();
    QTest::mouseClick(Control<QRadioButton>(d, "Option1"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(d, "Command_ok"), Qt::LeftButton);
    QCOMPARE(Port_No, Integer(1));
    QCOMPARE(w->Panel(3)->text(), QString("COM1"));
    // Unlike after a plain confirm, the dialog must stay open here; the wait gives a delayed close
    // the time it would take before its presence is checked.
    QTest::qWait(50);
    QVERIFY(w->Client()->findChild<QWidget *>("Form_setup"));
    QCOMPARE(Setup_Open, True_Flag);
    QTest::mouseClick(Control<QPushButton>(d, "Command1"), Qt::LeftButton);
    QTRY_VERIFY(!w->Client()->findChild<QWidget *>("Form_setup"));
    QVERIFY(fx->prompts.texts().isEmpty());
}

void Test_Port_Setup::opening_failure_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("detail");
    QTest::newRow("nothing attached") << QByteArray() << "COM8 is not attached to any serial device.";
    QTest::newRow("no such device") << QByteArray("/dev/radioprog-missing")
                                    << "COM8 is /dev/radioprog-missing: ";
}

void Test_Port_Setup::opening_failure()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, detail);
    // The other numbers claim every serial port of this machine, so COM8 gets none of them.
    const QStringList system = Serial_Devices();
    // With eight or more system ports, COM8 would still find one left after COM1..COM7 claim
    // theirs.
    QVERIFY(system.size() < 8);
    for (int n = 1; n <= 7; ++n)
        qputenv(qPrintable(QString("RADIOPROG_COM%1").arg(n)),
                system.value(n - 1, QString("/dev/radioprog-taken-%1").arg(n)).toLocal8Bit());
    // The empty row leaves COM8 unset, which is the "nothing attached" case.
    if (!device.isEmpty())
        qputenv("RADIOPROG_COM8", device);
    Port_No = 8;
    QWidget *read = Form_Comm_Read::Open();
    QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
    QCOMPARE(fx->prompts.texts(),
             QStringList({"Communication port is error, please setting right communication port . ！"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"Operate prompt"}));
    // Only the start of the detail is compared, since for a missing device the system's error text
    // follows it.
    QVERIFY2(fx->prompts.messages.first().detail.startsWith(detail),
             qPrintable(fx->prompts.messages.first().detail));
    QCOMPARE(Port_Error, Integer(-1));
    // The link is not started and the dialog shows nothing new.
    QVERIFY(!Engine(read)->Busy());
    QVERIFY(Control<QLabel>(read, "Label_tr_count")->text().isEmpty());
    // Waiting past the answer time and the retry pause gives any delayed attempt time to show a
    // second message.
    QTest::qWait(Link_Times.response + Link_Times.retry + 100);   // no attempt and no second message follow
    QCOMPARE(fx->prompts.texts().size(), 1);
}

void Test_Port_Setup::permission_hint_data()
{
    // The device as root would find it: owned by root, in a group, with a mode. The user may not
    // open it in any row; only a group that may read and write it is worth joining.
    QTest::addColumn<QString>("group");   // "root", or the usual group of serial devices
    // The file mode the device gets, given as an octal number with the usual owner, group and
    // other bits.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("names_group");
    QTest::newRow("0660 dialout") << "dialout" << 0660 << true;
    QTest::newRow("0640 dialout: the group may only read") << "dialout" << 0640 << false;
    QTest::newRow("0600 root:root") << "root" << 0600 << false;
    QTest::newRow("0660 root:root: joining root is no advice") << "root" << 0660 << false;
}

void Test_Port_Setup::permission_hint()
{
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(bool, names_group);
    // Only root can give a device to root and to another group; it makes the device here and
    // passes it to the unprivileged run of this case, which tries to open it.
    static const char *const made = "RADIOPROG_TEST_DEVICE";
    // The directory lives until this function returns, so the device file is still there while the
    // unprivileged run uses it.
    QTemporaryDir dir;
    // The case runs twice: as root without the variable it makes the device and runs itself again
    // unprivileged with the variable set; that second run takes the other branch.
    if (!qEnvironmentVariableIsSet(made)) {
        if (::geteuid() != 0)
            QSKIP("only root can make a device owned by root and another group");
        // The directory gets mode 0755, so the unprivileged run can reach the file and only the
        // file's own mode and group decide the opening.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup
                                                      | QFile::ReadOther | QFile::ExeOther));
        const QString path = dir.filePath("ttyUSB9");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const struct group *g = ::getgrnam(qPrintable(group));
        QVERIFY2(g, qPrintable(group));
        // Owner root (uid 0), group from the row; a missing group fails the case rather than
        // testing the wrong owner.
        QVERIFY(::chown(QFile::encodeName(path).constData(), 0, g->gr_gid) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        qputenv(made, QFile::encodeName(path));
        QVERIFY(Ran_Unprivileged());
        // Removed again so later cases in the root run do not take the device path for their own.
        qunsetenv(made);
        return;
    }
    const QString device = qEnvironmentVariable(made);

    qputenv("RADIOPROG_COM3", QFile::encodeName(device));
    Port_No = 3;
    QWidget *read = Form_Comm_Read::Open();
    QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
    QCOMPARE(fx->prompts.texts(),
             QStringList({"Communication port is error, please setting right communication port . ！"}));
    const QString detail = fx->prompts.messages.first().detail;
    // The detail runs: "COM3 is " and the path, the system's reason, then on a new line the advice
    // checked below.
    QVERIFY2(detail.startsWith("COM3 is " + device + ": "), qPrintable(detail));
    const QString join = QString("Only members of the group \"%1\", which owns %2, may use it. Add your user "
                                 "to that group (sudo usermod -aG %1 $USER) and log in again.")
                             .arg(group, device);
    const QString ask = QString("No group that you could join may read and write %1. Ask the administrator "
                                "of this computer for access to it, for example a udev rule that gives such "
                                "devices to the group \"dialout\" with mode 0660.")
                            .arg(device);
    // Only the 0660 dialout row names the group to join: 0640 gives the group no write, and
    // joining root is never advised.
    QVERIFY2(detail.endsWith("\n" + (names_group ? join : ask)), qPrintable(detail));
}

void Test_Port_Setup::port_reopens_after_close()
{
    // The same pseudo-terminal opened by one dialog after another, as a user reads and then writes.
    for (int round = 0; round < 3; ++round) {
        QPointer<QWidget> read = Form_Comm_Read::Open();
        QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
        QCOMPARE(Port_Error, Integer(0));
        // The read ends, and its window closes after it.
        LINK_WAIT(read.isNull(), 10000);
        // The next round starts only after the radio has seen this round's close.
        LINK_WAIT(fx->radio->program_closes() == round + 1, 1000);
    }
    // One completion message per round, three in all.
    QCOMPARE(fx->prompts.texts(), QStringList(3, "Complete reading the data from transceiver."));
}

void Test_Port_Setup::chinese_texts()
{
    // Lang_Flag set to -1 before Install_Language brings in the Chinese texts checked below, for
    // this window and for the error prompt.
    Lang_Flag = -1;
    Install_Language();
    QWidget *d = Open_Setup();
    QCOMPARE(d->windowTitle(), QString("通讯端口设置"));
    QCOMPARE(Control<QGroupBox>(d, "Frame1")->title(), QString("端口设置"));
    QCOMPARE(Control<QPushButton>(d, "Command_ok")->text(), QString("确 定"));
    QCOMPARE(Control<QPushButton>(d, "Command1")->text(), QString("取 消"));
    QCOMPARE(Control<QRadioButton>(d, "Option3")->text(), QString("COM3"));
    // Only checked where this machine leaves COM8 without a device.
    if (Port_Device(8).isEmpty())
        QCOMPARE(Control<QLabel>(d, "Label_Device8")->text(), QString("不存在"));

    Port_No = 2;
    qputenv("RADIOPROG_COM2", "/dev/radioprog-missing");
    QWidget *read = Form_Comm_Read::Open();
    QTest::mouseClick(Control<QPushButton>(read, "Command_read"), Qt::LeftButton);
    QCOMPARE(fx->prompts.texts(), QStringList({"通讯端口打开错误，请正确设置通讯端口 ！"}));
    QCOMPARE(fx->prompts.titles(), QStringList({"操作提示"}));
    // The detail uses a Chinese connective and a full-width colon after the path.
    QVERIFY(fx->prompts.messages.first().detail.startsWith("COM2 即 /dev/radioprog-missing："));
}

namespace {
// Contrast as the accessibility guidelines define it, worked out here rather than by the program.
double Luminance(const QColor &c)
{
    // Each sRGB component is made linear (at or below 0.04045 divided by 12.92, above it raised to
    // 2.4), then weighted by 0.2126, 0.7152 and 0.0722; white gives 1 and black 0.
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * lin(rgb.redF()) + 0.7152 * lin(rgb.greenF()) + 0.0722 * lin(rgb.blueF());
}
double Contrast_Ratio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio does not depend on argument order and runs from 1 to 21; white on black gives 1.05
    // / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
} // namespace

void Test_Port_Setup::device_texts_are_readable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    // QPalette built from a button colour and a window colour works out its other roles from those
    // two.
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53), QColor(42, 42, 42));
}

void Test_Port_Setup::device_texts_are_readable()
{
    // The device beside each option is drawn at no less than 4.5:1 against the window.
    QFETCH(QPalette, palette);
    const QPalette old = QApplication::palette();
    QApplication::setPalette(palette);
    QWidget *d = Open_Setup();
    // Events are processed so the new palette reaches the labels before their colours are read.
    QApplication::processEvents();
    QStringList faint;
    for (int n = 1; n <= 8; ++n) {
        auto *l = Control<QLabel>(d, qPrintable(QString("Label_Device%1").arg(n)));
        // The colour group matches the state the label is drawn in: disabled, active window or
        // inactive.
        const QPalette::ColorGroup group = !l->isEnabled()        ? QPalette::Disabled
                                           : l->isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
        const QColor text = l->palette().color(group, l->foregroundRole());
        // The label's text is compared with its parent's Window colour.
        const QColor back = l->parentWidget()->palette().color(group, QPalette::Window);
        const double ratio = Contrast_Ratio(text, back);
        if (ratio < 4.5)
            faint << QString("%1 at %2:1").arg(l->objectName()).arg(ratio, 0, 'f', 2);
    }
    // The old palette is put back before the verdict, so a failure does not leave this palette for
    // later cases.
    QApplication::setPalette(old);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

QTEST_MAIN(Test_Port_Setup)
#include "test_port_setup.moc"

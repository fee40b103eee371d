// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the user does while a write is under way (in the main window, with an idle Read window
// opened before it), the radio ends with the whole write and its end byte, and no second transfer
// reaches it: the pause before a retry and the wait for an answer count as much as sending.
#include "link/link_phase.h"
#include "link/link_transfer.h"
#include "main_window_fixture.h"
#include "ui/link/Form_Adjust_Txp.h"
#include "ui/link/Form_Comm_Read.h"
#include "ui/link/Form_Comm_Write.h"
#include "link_fixture.h"

#include <QMdiSubWindow>

using namespace link_test;

Q_DECLARE_METATYPE(Link_Phase)
Q_DECLARE_METATYPE(Quit_Answer)

class Test_Link_Guards : public QObject, Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quit_answer_data();
    void quit_answer();
    void write_holds_data();
    void write_holds();

private:
    std::unique_ptr<Radio_Fixture> fx;
};

void Test_Link_Guards::init()
{
    fx = std::make_unique<Radio_Fixture>();
    QVERIFY(Use_Own_Home());
    QVERIFY(Open_Main());
}

void Test_Link_Guards::cleanup()
{
    Close_Main();
    fx.reset();
}

void Test_Link_Guards::quit_answer_data()
{
    QTest::addColumn<Link_Phase>("phase");
    QTest::addColumn<Quit_Answer>("answer");
    QTest::newRow("idle") << Link_Phase::Idle << Quit_Answer::Allowed;
    QTest::newRow("opening") << Link_Phase::Opening << Quit_Answer::Wait;
    QTest::newRow("identifying") << Link_Phase::Identifying << Quit_Answer::Wait;
    QTest::newRow("sending") << Link_Phase::Sending << Quit_Answer::Wait;
    QTest::newRow("waiting for an answer") << Link_Phase::Waiting << Quit_Answer::Wait;
    QTest::newRow("retry pause") << Link_Phase::Pausing << Quit_Answer::Wait;
    QTest::newRow("closing") << Link_Phase::Closing << Quit_Answer::Wait;
}

// What a desktop log-out (and Exit) is told, by the phase of the program's link.
void Test_Link_Guards::quit_answer()
{
    QFETCH(Link_Phase, phase);
    QFETCH(Quit_Answer, answer);
    QCOMPARE(Answer_To_Quit(phase), answer);
}

void Test_Link_Guards::write_holds_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Link_Phase>("phase");
    // What the user is told: "close" for the busy words of Cancel, "start" for those of a second
    // start, "held" for the message naming the write's window, "" for nothing.
    QTest::addColumn<QString>("told");
    const QList<std::pair<const char *, Link_Phase>> phases = {
        {"sending", Link_Phase::Sending}, {"waiting", Link_Phase::Waiting}, {"retry pause", Link_Phase::Pausing}};
    const QList<std::pair<const char *, const char *>> actions = {
        {"Cancel", "close"}, {"Escape", "close"}, {"frame close", "close"}, {"Exit", "close"},
        {"log-out", ""},     {"Read", "held"},    {"Write", "start"},       {"Power Adjust", "held"}};
    for (const auto &[action, told] : actions)
        for (const auto &[name, phase] : phases)
            QTest::addRow("%s while %s", action, name) << QString(action) << phase << QString(told);
}

void Test_Link_Guards::write_holds()
{
    QFETCH(QString, action);
    QFETCH(Link_Phase, phase);
    QFETCH(QString, told);

    // The phase to act in is made long; everything else runs at the simulated radio's pace.
    const int drop_at = 30;
    radiosim::Faults f;
    if (phase == Link_Phase::Waiting) {
        f.drop_block = drop_at;
        Link_Times.response = 1500;
    } else if (phase == Link_Phase::Pausing) {
        f.drop_block = drop_at;
        Link_Times.retry = 1500;
    }
    fx->radio->set_faults(f);

    QPointer<Form_Comm_Read> reader = Form_Comm_Read::Open();
    QPointer<Form_Comm_Write> d = Form_Comm_Write::Open();
    Link_Engine *link = Engine(d);
    bool slowed = false;
    if (phase == Link_Phase::Sending)
        connect(link, &Link_Engine::Next_Step, d, [link, &slowed] {
            // The frame of the block after this one waits: the one now going was timed already.
            if (!slowed && link->Block_No() >= drop_at - 1) {
                slowed = true;
                Link_Times.send = 1500;
            }
        });
    QTest::mouseClick(Control<QPushButton>(d, "Command_Write"), Qt::LeftButton);
    const bool reached = Wait_For([&] { return Link_Transfer::Program_Phase() == phase && link->Block_No() >= drop_at; }, 10000);
    QVERIFY2(reached, qPrintable(QString("phase %1 at block %2, told %3")
                                     .arg(Link_Phase_Name(Link_Transfer::Program_Phase()))
                                     .arg(link->Block_No())
                                     .arg(rec->texts().join(" | "))));
    const Image_Data image = Current_Image();   // as the write prepared it
    // A pause says what it waits for, so nobody takes it for a hang.
    if (phase == Link_Phase::Pausing) {
        const QString label = Control<QLabel>(d, "Label_tr_count")->text();
        QVERIFY2(label.startsWith("No answer from the radio: trying again in ") && label.endsWith(" s (retry 1 of 3)"),
                 qPrintable(label));
    }
    rec->clear();

    if (action == "Cancel") {
        QTest::mouseClick(Control<QPushButton>(d, "Command_Cancel"), Qt::LeftButton);
    } else if (action == "Escape") {
        QTest::keyClick(Control<QPushButton>(d, "Command_Cancel"), Qt::Key_Escape);
    } else if (action == "frame close") {
        auto *frame = qobject_cast<QMdiSubWindow *>(d->parentWidget());
        QVERIFY(frame);
        frame->close();
    } else if (action == "Exit") {
        auto *exit = w->findChild<QAction *>("File_exit");
        QVERIFY(exit);
        exit->trigger();
    } else if (action == "log-out") {
        QCOMPARE(Answer_To_Quit(Link_Transfer::Program_Phase()), Quit_Answer::Wait);
    } else if (action == "Read") {
        QTest::mouseClick(Control<QPushButton>(reader, "Command_read"), Qt::LeftButton);
    } else if (action == "Write") {
        QCOMPARE(Form_Comm_Write::Open(), d.data());   // the running window, brought forward
        QTest::mouseClick(Control<QPushButton>(d, "Command_Write"), Qt::LeftButton);
    } else if (action == "Power Adjust") {
        QPointer<Form_Adjust_Txp> power = Form_Adjust_Txp::Open();
        LINK_WAIT(power.isNull(), 5000);
    }
    // Still in the phase acted in: the guard answered there, not after it.
    QCOMPARE(Link_Transfer::Program_Phase(), phase);
    Link_Times.send = 2;

    QStringList expect;
    if (told == "close")
        expect << Link_Engine::Busy_Close_Text();
    else if (told == "start")
        expect << Link_Engine::Busy_Start_Text();
    else if (told == "held")
        expect << QString("COM1 is in use by this program's window \"Write Data to Radio\". Wait until it has "
                          "finished, or close that window, then try again.");
    QCOMPARE(rec->texts(), expect);
    QVERIFY(!d.isNull() && w->isVisible());

    // The write goes on to its end: every block and the end byte, from the one transfer alone.
    LINK_WAIT(fx->radio->end_write_count() == 1 && Link_Transfer::Program_Phase() == Link_Phase::Idle, 20000);
    QVERIFY(!fx->radio->programming());
    const radiosim::Memory radio = fx->radio->memory();
    for (int a = 0; a < 240 * 16; ++a)
        QVERIFY2(radio[std::size_t(a)] == image[std::size_t(a / 16 * Block_Bytes + a % 16)],
                 qPrintable(QString("block %1 byte %2").arg(a / 16).arg(a % 16)));
    QCOMPARE(fx->radio->ident_count(), phase == Link_Phase::Sending ? 1 : 2);
    QCOMPARE(fx->radio->end_adjust_count(), 0);
    QVERIFY(!reader.isNull());
}

QTEST_MAIN(Test_Link_Guards)
#include "test_link_guards.moc"

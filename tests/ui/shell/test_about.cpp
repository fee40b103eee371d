// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts in both languages (the licence among them), placement, and the
// system-information button with and without a viewer on PATH.
#include "core/globals.h"
#include "core/language.h"
#include "core/startup.h"
#include "main_window_fixture.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "shown_text.h"

#include <QtTest>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

// Each test opens the main window fresh in init and closes it in cleanup, with PATH holding only
// an empty temporary folder. Which system-information viewer the About box finds then depends only
// on the scripts a test writes there.
class Test_About : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void placement();
    void ok_closes();
    void no_viewer_data();
    void no_viewer();
    void starts_viewer();

private:
    // Looks for a named child of type T inside the About box in the client area; yields null when
    // no box is open, so checks made after closing can test for absence without a crash.
    template<class T> T *C(const char *name)
    {
        QWidget *d = w->Client()->findChild<QWidget *>("frmAbout");
        return d ? d->findChild<T *>(name) : nullptr;
    }
    void Put_Program(const QString &name, const QByteArray &script);

    QTemporaryDir *bin = nullptr;   // the only folder on PATH
    // PATH as it was before init, put back in cleanup so later tests and the runner see it
    // unchanged.
    QByteArray saved_path;
};

void Test_About::init()
{
    saved_path = qgetenv("PATH");
    // A new folder for each test, so a script one test writes never reaches another; cleanup
    // deletes it.
    bin = new QTemporaryDir;
    QVERIFY(bin->isValid());
    // With only this folder on PATH, no viewer installed on the machine can be found.
    qputenv("PATH", QFile::encodeName(bin->path()));
    QVERIFY(Open_Main());
}

void Test_About::cleanup()
{
    Close_Main();
    delete bin;
    qputenv("PATH", saved_path);
}

void Test_About::Put_Program(const QString &name, const QByteArray &script)
{
    QFile f(bin->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(script);
    f.close();
    // The owner-execute bit lets the script be started as a program under its name.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void Test_About::texts_data()
{
    QTest::addColumn<bool>("chinese");
    // texts() compares the four strings in this order.
    QTest::addColumn<QStringList>("texts");   // window, title, OK, system information
    QTest::newRow("English") << false
                             << QStringList{"About", "Veltrona ZR271 series program software. ", "Confirm",
                                            "System Information(&S)..."};
    QTest::newRow("Chinese") << true
                             << QStringList{"关于", "ZR271 系列对讲机编程软件", "确定", "系统信息(&S)..."};
}

void Test_About::texts()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    if (chinese) {
        // The Chinese rows set Lang_Flag to -1 and reinstall the language before the box opens.
        Lang_Flag = -1;
        Install_Language();
    }
    // About_Open reads 0 while no box is open and -1 while one is; ok_closes checks that it goes
    // back to 0.
    QCOMPARE(int(About_Open), 0);
    frmAbout::Open();
    QCOMPARE(int(About_Open), -1);
    QCOMPARE(w->Client()->findChild<QWidget *>("frmAbout")->windowTitle(), texts[0]);
    QCOMPARE(C<QLabel>("lblTitle")->text(), texts[1]);
    // Only the OK text goes through Shown_Text; the system-information text is compared as stored,
    // with its &S marker.
    QCOMPARE(Shown_Text(C<QPushButton>("cmdOK")->text()), texts[2]);
    QCOMPARE(C<QPushButton>("cmdSysInfo")->text(), texts[3]);
    QVERIFY(C<QLabel>("picIcon") && !C<QLabel>("picIcon")->pixmap().isNull());

    // The open box shows what Set_About_Text gives for the language it opened in.
    QCOMPARE(C<QLabel>("lblVersion")->text(), About_Version);
    QCOMPARE(C<QLabel>("lblDescription")->text(), About_Desc);
    QCOMPARE(C<QLabel>("lblDisclaimer")->text(), About_Warning);
    QVERIFY(About_Version.startsWith("Ver1.2"));
    QVERIFY(About_Warning.size() > 40);
    if (chinese) {
        QVERIFY(About_Desc.startsWith("    "));
        QVERIFY(About_Version.contains("版权所有"));
        QVERIFY(About_Warning.contains("国际条约"));
    } else {
        QVERIFY(About_Version.contains("rights"));
        QVERIFY(About_Warning.contains("international treaties"));
    }
    // the licence of the program and of the Qt it runs with
    QVERIFY(C<QLabel>("lblLicense"));
    const QString licence = C<QLabel>("lblLicense")->text();
    QVERIFY2(licence.contains("GPL-3.0-or-later"), qPrintable(licence));
    // qVersion() reports the Qt loaded at run time, so the label must name that version.
    QVERIFY2(licence.contains("Qt " + QLatin1String(qVersion())), qPrintable(licence));
    QVERIFY2(licence.contains("LGPL-3.0"), qPrintable(licence));
    // the other language's texts are gone once the box reopens
    for (const char *label : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "lblLicense"}) {
        const QString text = C<QLabel>(label)->text();
        bool has_cjk = false;
        for (const QChar c : text)
            has_cjk = has_cjk || c.unicode() >= 0x4E00;
        QCOMPARE(has_cjk, chinese);
    }
}

void Test_About::placement()
{
    frmAbout::Open();
    // Opening a second time must still leave exactly one box.
    frmAbout::Open();   // the command shows one fresh box
    QCOMPARE(w->Client()->findChildren<QWidget *>("frmAbout").size(), 1);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->Client()->findChild<QWidget *>("frmAbout")->parentWidget());
    QVERIFY(sub);
    const QSize inner = w->Client()->size();
    // Centred horizontally, allowing 1 pixel for rounding.
    QVERIFY(qAbs(sub->x() - (inner.width() - sub->width()) / 2) <= 1);
    // Twips are 1/1440 inch, so at 96 dpi the box sits qRound(500*96/1440) = 33 pixels above
    // centre, and never above the top edge.
    const int twips_500 = qRound(500 * sub->logicalDpiY() / 1440.0);
    QVERIFY(qAbs(sub->y() - qMax(0, (inner.height() - sub->height()) / 2 - twips_500)) <= 1);
    // every text fits: the wrapped labels are not cut off at the bottom
    for (const char *name : {"lblDisclaimer", "lblLicense"}) {
        auto *label = C<QLabel>(name);
        QVERIFY2(label, name);
        // heightForWidth gives the height the wrapped text needs at the label's current width.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
    }
}

void Test_About::ok_closes()
{
    frmAbout::Open();
    QTest::mouseClick(C<QPushButton>("cmdOK"), Qt::LeftButton);
    // The button is either gone or hidden.
    QVERIFY(!C<QPushButton>("cmdOK") || !C<QPushButton>("cmdOK")->isVisible());
    QCOMPARE(int(About_Open), 0);
    // the box leaves no empty frame behind in the client area
    QTRY_VERIFY(!w->Client()->findChild<QWidget *>("frmAbout"));
    // Every sub-window left must still hold a widget.
    for (QMdiSubWindow *sub : w->Client()->subWindowList())
        QVERIFY(sub->widget());
    QVERIFY(rec->texts().isEmpty());
}

void Test_About::no_viewer_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QByteArray>("program");   // what is on PATH under a viewer's name
    QTest::newRow("nothing, English") << false << QByteArray();
    QTest::newRow("nothing, Chinese") << true << QByteArray();
    // A script whose interpreter does not exist: it is found on PATH but cannot start, and must
    // give the same prompt as finding nothing.
    QTest::newRow("cannot start") << false << QByteArray("#!/nonexistent/interpreter\n");
}

void Test_About::no_viewer()
{
    QFETCH(bool, chinese);
    QFETCH(QByteArray, program);
    if (chinese) {
        Lang_Flag = -1;
        Install_Language();
    }
    if (!program.isEmpty())
        Put_Program("hardinfo", program);
    frmAbout::Open();
    QTest::mouseClick(C<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    // The message is the same string in both languages; only the title follows the language.
    QCOMPARE(rec->texts(), QStringList({"此时系统信息不可用"}));
    QCOMPARE(rec->titles(), QStringList({chinese ? "操作提示" : "Operate prompt"}));
    QVERIFY(C<QPushButton>("cmdSysInfo")->isVisible());
    QCOMPARE(int(About_Open), -1);
}

void Test_About::starts_viewer()
{
    const QString marker = bin->filePath("started");
    // The script writes its arguments into the marker file, so the file's existence proves the
    // viewer ran.
    Put_Program("kinfocenter", "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(marker) + "'\n");
    // The lookup resolves the name through PATH to the script in this folder.
    QCOMPARE(frmAbout::Find_SysInfo_Tool().program, bin->filePath("kinfocenter"));
    frmAbout::Open();
    QTest::mouseClick(C<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    // The viewer runs on its own, so the check waits and retries until the marker appears.
    QTRY_VERIFY(QFileInfo::exists(marker));
    QVERIFY(rec->texts().isEmpty());
    QCOMPARE(int(About_Open), -1);
}

// Test_About is declared in this .cpp file, so the moc output is included here.
QTEST_MAIN(Test_About)
#include "test_about.moc"

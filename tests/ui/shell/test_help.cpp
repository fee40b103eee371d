// SPDX-License-Identifier: GPL-3.0-or-later
// Help: every window's Help button and F1 show that window's page in the one help window, in the
// language of the window; the pages exist in both languages and their links lead somewhere.
#include "core/globals.h"
#include "core/help.h"
#include "ui/files/Form_Import_Csv.h"
#include "main_window_fixture.h"
#include "open_window.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmHelp.h"
#include "shown_text.h"
#include "ui/host.h"

#include <QtTest>
#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

// Opens every program window in both languages and checks that Help and F1 land on the right page
// of the single help window, then checks the help pages themselves.
class Test_Help : public QObject, private Main_Window_Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void help_of_every_window_data();
    void help_of_every_window();
    void f1_in_main_window_shows_start_page();
    void one_help_window_follows_links();
    void pages_exist_in_both_languages_and_links_resolve();
    void unknown_page_falls_back_to_start_page();
    void pages_say_what_the_windows_show_data();
    void pages_say_what_the_windows_show();

private:
    // Opens a window as its data row says and returns the widget of the active subwindow, relying
    // on a newly opened window becoming active; nullptr when none is active or the CSV file cannot
    // be written.
    QWidget *Open_Window(const QString &how);
    QString Page_Text(const QString &page);
    // Holds the CSV written for the import preview; it lives as long as the test object, so the
    // file stays in place across test functions.
    QTemporaryDir tmp;
};

void Test_Help::initTestCase()
{
    // the power dialog talks to the radio as it opens; with nothing on the port it says so
    qputenv("RADIOPROG_COM1", "/nonexistent/radioprog-test-port");
}

void Test_Help::init()
{
    QVERIFY(Open_Main());
}

void Test_Help::cleanup()
{
    // Leftovers are not checked here, only that closing the program also removed the help window.
    Close_Main();
    QVERIFY(!frmHelp::Instance());
}

QWidget *Test_Help::Open_Window(const QString &how)
{
    if (how == QLatin1String("about")) {
        frmAbout::Open();
    } else if (how == QLatin1String("csv")) {
        // the preview of a CSV import, as File > Import CSV... opens it once a file is chosen
        const QString path = tmp.filePath(QStringLiteral("list.csv"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        // One header row and one channel row.
        f.write("Channel,RX MHz,TX MHz,Decode,Encode,Power,Bandwidth,Scan,VOX,BCL,TX Stop,Name\n"
                "1,446.00625,446.00625,OFF,OFF,High,Wide,Yes,No,No,No,PMR1\n");
        f.close();
        Form_Import_Csv::Open(path);
    } else if (how == QLatin1String("edit")) {
        w->Menu_Item(QStringLiteral("Channel_edit"))->trigger();
        // The channel edit dialog is reached as a user reaches it, through the channel table's
        // Edit button.
        w->Client()->findChild<QPushButton *>(QStringLiteral("Command_Edit"))->click();
    } else {
        w->Menu_Item(how)->trigger();
    }
    QMdiSubWindow *sub = w->Client()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void Test_Help::help_of_every_window_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("how");       // menu item, or "edit" / "about" / "csv"
    QTest::addColumn<QString>("window");    // class and object name, and the page's name
    QTest::addColumn<bool>("button");       // has a visible Help button
    // Lang 0 is English and -1 Chinese, the same values Lang_Flag takes; every program window gets
    // one row per language, its name prefixed by "en" or "zh".
    for (int lang : {0, -1})
        for (const Program_Window &r : Program_Windows())
            QTest::addRow("%s %s", lang ? "zh" : "en", r.name)
                << lang << QString::fromLatin1(r.command) << QString::fromLatin1(r.name) << r.help_button;
}

void Test_Help::help_of_every_window()
{
    QFETCH(int, lang);
    QFETCH(QString, how);
    QFETCH(QString, window);
    QFETCH(bool, button);
    // Any non-zero lang switches to Chinese before the window opens, so its texts and its page
    // come in that language.
    if (lang)
        w->Language_chn_Click();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Held in a QPointer because the power dialog may close itself, which leaves the pointer null
    // instead of dangling.
    QPointer<QWidget> win = Open_Window(how);
    QVERIFY(win);
    QCOMPARE(win->objectName(), window);
    const QString title = win->windowTitle();
    QVERIFY(!title.trimmed().isEmpty());

    // QVERIFY and QCOMPARE inside this lambda return only from the lambda, which is why the caller
    // checks currentTestFailed after it.
    const auto check = [&] {
        frmHelp *help = frmHelp::Instance();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("Text_Help"));
        QVERIFY(browser);
        QCOMPARE(browser->source().toString(),
                 QStringLiteral("qrc:/help/%1/%2.html").arg(lang ? "zh" : "en", window));
        const QString page_title = help->Page_Title();
        // The page title must be a prefix of the window's own title, so a window title that adds
        // text after it still matches.
        QVERIFY2(!page_title.isEmpty() && title.startsWith(page_title),
                 qPrintable(page_title + " / " + title));
        QVERIFY(help->windowTitle().endsWith(page_title));
        // More than 50 characters rules out an empty or stub page.
        QVERIFY(browser->toPlainText().size() > 50);
    };

    auto *help_button = win->findChild<QPushButton *>(QStringLiteral("Command_Help"));
    if (button) {
        QVERIFY(help_button && help_button->isVisible());
        QCOMPARE(Shown_Text(help_button->text()), lang ? QStringLiteral("帮助") : QStringLiteral("Help"));
        QTest::mouseClick(help_button, Qt::LeftButton);
        check();
        // Stops here so a failure inside check() is not followed by calling close() on a missing
        // help window.
        if (QTest::currentTestFailed())
            return;
        frmHelp::Instance()->close();
        // Closing deletes the single instance, so the F1 part below starts from a new help window.
        QTRY_VERIFY(!frmHelp::Instance());
    }

    // F1 while the window is the active child. The power dialog closes itself once it finds no
    // radio, so it may have to be opened again for this.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Reopens only when the window has gone meanwhile.
    if (!win)
        win = Open_Window(how);
    QVERIFY(win);
    // F1 must pick the page of the active child, so that child is activated explicitly before the
    // key is sent.
    w->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(win->parentWidget()));
    QCOMPARE(w->Client()->activeSubWindow()->widget(), win);
    QTest::keyClick(w, Qt::Key_F1);
    check();
}

void Test_Help::f1_in_main_window_shows_start_page()
{
    // With no child window left, F1 has no window to follow and must show the start page.
    w->Client()->closeAllSubWindows();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);
    frmHelp *help = frmHelp::Instance();
    QVERIFY(help);
    QCOMPARE(help->Page_Title(), QStringLiteral("Getting started"));
    // the start page walks through read, edit, save and write, in that order
    const QString text = help->findChild<QTextBrowser *>()->toPlainText();
    const int read = text.indexOf("Read."), edit = text.indexOf("Edit."), save = text.indexOf("Save."),
              write = text.indexOf("Write.");
    // indexOf gives -1 for a missing word; read > 0 and the chain of comparisons require all four
    // words present and in this order.
    QVERIFY(read > 0 && read < edit && edit < save && save < write);
}

void Test_Help::one_help_window_follows_links()
{
    Show_Help(QStringLiteral("index"));
    QPointer<frmHelp> help = frmHelp::Instance();
    QVERIFY(help);
    auto *browser = help->findChild<QTextBrowser *>();
    auto *back = help->findChild<QPushButton *>(QStringLiteral("Command_Back"));
    auto *home = help->findChild<QPushButton *>(QStringLiteral("Command_Home"));
    // Back is disabled on the first page of the history.
    QVERIFY(!back->isEnabled());

    // a link of the start page, followed as a click on it would
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("trouble.html"))));
    QCOMPARE(help->Page_Title(), QStringLiteral("When something goes wrong"));
    QVERIFY(help->windowTitle().endsWith(QStringLiteral("When something goes wrong")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("dialout")));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help->Page_Title(), QStringLiteral("Getting started"));

    // a second request reuses the window
    Show_Help(QStringLiteral("Form_type"));
    // Show_Help reuses the open instance rather than creating a second window.
    QCOMPARE(frmHelp::Instance(), help.data());
    QCOMPARE(help->Page_Title(), QStringLiteral("Model Select"));
    // Home returns to the start page from any page.
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(help->Page_Title(), QStringLiteral("Getting started"));
}

void Test_Help::pages_exist_in_both_languages_and_links_resolve()
{
    QStringList en, zh;
    // Walks every file of each language's help folder, recording its name and checking each link
    // target exists.
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("zh")}) {
        QDirIterator it(QStringLiteral(":/help/") + lang);
        QStringList &names = lang == QLatin1String("en") ? en : zh;
        while (it.hasNext()) {
            const QString path = it.next();
            names.append(it.fileName());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(path));
            // Captures the link up to a # or quote, so href="trouble.html#port" checks
            // trouble.html and a pure #anchor link is not matched at all.
            static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
            for (auto m = href.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                // Targets are looked up inside the same language's folder, so a page passes only
                // when it links to pages of its own language.
                QVERIFY2(QFile::exists(QStringLiteral(":/help/%1/%2").arg(lang, target)),
                         qPrintable(path + " -> " + target));
            }
        }
    }
    en.sort();
    zh.sort();
    // Both folders must hold the same file names; sorting first makes QDirIterator's order
    // irrelevant.
    QCOMPARE(zh, en);
    QVERIFY(en.contains(QStringLiteral("index.html")));
    QVERIFY(en.contains(QStringLiteral("trouble.html")));
}

void Test_Help::unknown_page_falls_back_to_start_page()
{
    // An unknown name, an empty one, a relative path and a name that already ends in .html all
    // fall back to the English start page.
    for (const char *page : {"no_such_window", "", "../en/index", "index.html"})
        QCOMPARE(frmHelp::Page_Url(QLatin1String(page)), QUrl(QStringLiteral("qrc:/help/en/index.html")));
    // With Lang_Flag at -1 the Chinese folder is chosen; it is set back to 0 so later tests start
    // in English.
    Lang_Flag = -1;
    QCOMPARE(frmHelp::Page_Url(QStringLiteral("frm_chann")), QUrl(QStringLiteral("qrc:/help/zh/frm_chann.html")));
    Lang_Flag = 0;
}

QString Test_Help::Page_Text(const QString &page)
{
    Show_Help(page);
    frmHelp *help = frmHelp::Instance();
    // An empty string makes the caller's contains check fail when no help window appeared.
    if (!help)
        return QString();
    const QString text = help->findChild<QTextBrowser *>(QStringLiteral("Text_Help"))->toPlainText();
    help->close();
    return text;
}

// What a page tells the user to look for must be what the window shows.
void Test_Help::pages_say_what_the_windows_show_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("claim");
    for (int lang : {0, -1})
        for (const char *claim : {"preset numbers", "band in the status bar"})
            QTest::addRow("%s %s", lang ? "zh" : "en", claim) << lang << QString::fromLatin1(claim);
}

void Test_Help::pages_say_what_the_windows_show()
{
    QFETCH(int, lang);
    QFETCH(QString, claim);
    if (lang)
        w->Language_chn_Click();

    QString page, shown;
    if (claim == QLatin1String("preset numbers")) {
        // the first and last preset numbers of the FM preset window
        QWidget *win = Open_Window(QStringLiteral("Test_edit"));
        QVERIFY(win);
        auto *grid = win->findChild<QTableWidget *>(QStringLiteral("MSF_chann"));
        QVERIFY(grid && grid->rowCount() > 1);
        // Joins the first cells of the first and last rows, e.g. rows numbered 1 and 30 give "1 to
        // 30"; the page must contain that exact phrase.
        shown = (lang ? QStringLiteral("%1 到 %2") : QStringLiteral("%1 to %2"))
                    .arg(grid->item(0, 0)->text(), grid->item(grid->rowCount() - 1, 0)->text());
        page = QStringLiteral("Form_Edit_Test");
    } else {
        // the band exactly as the status bar writes it, blanks included
        shown = w->Panel(7)->text();
        // Panel 7 must hold a band, so the page is compared against real status bar text.
        QVERIFY(shown.contains(QStringLiteral("MHZ")));
        page = QStringLiteral("trouble");
    }
    const QString text = Page_Text(page);
    QVERIFY2(text.contains(shown), qPrintable(QStringLiteral("\"%1\" not on the page %2").arg(shown, page)));
}

QTEST_MAIN(Test_Help)
#include "test_help.moc"

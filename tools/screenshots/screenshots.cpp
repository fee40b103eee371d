// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the main window with each child window open, in English and in Chinese, so the
// texts and layouts of every window can be looked at without clicking through them by hand.
// Usage: screenshots <folder> [point size] [WIDTHxHEIGHT]   (messages are printed instead of shown)
// A point size photographs the windows at that desktop font; a size sets the main window's size
// (1280x860 by default), as on a small screen.
#include "core/globals.h"
#include "core/prompt.h"
#include "ui/shell/MDImain.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmHelp.h"
#include "ui/prompt_box.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(folder);
    if (argc > 2) {
        QFont f = QApplication::font();
        f.setPointSize(QString::fromLocal8Bit(argv[2]).toInt());
        QApplication::setFont(f);
    }
    QSize main_size(1280, 860);
    if (argc > 3) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (wh.size() == 2)
            main_size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    Set_Prompt_Handler([](const Prompt_Message &m) {
        std::printf("message: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    });

    MDImain w;
    w.MDIForm_Load();
    w.resize(main_size);
    QTest::qWait(300);

    const char *commands[] = {"Channel_edit", "proc_type", "Optional_edit", "Test_edit", "proc_setup",
                              "File_Open", "File_save", "Prog_read", "Prog_write", "Adj_Txp",
                              "Menu_About", "Command_Edit"};
    for (int lang : {0, -1}) {
        if (lang)
            w.Language_chn_Click();
        else
            w.Language_eng_Click();
        for (const char *c : commands) {
            w.Client()->closeAllSubWindows();
            QTest::qWait(50);
            if (qstrcmp(c, "Menu_About") == 0) {
                frmAbout::Open();   // its menu item is hidden in this edition
            } else if (qstrcmp(c, "Command_Edit") == 0) {
                // the channel edit dialog opens from the channel table
                w.Menu_Item(QStringLiteral("Channel_edit"))->trigger();
                QTest::qWait(100);
                if (auto *b = w.Client()->findChild<QPushButton *>(QLatin1String(c)))
                    b->click();
            } else {
                w.Menu_Item(QLatin1String(c))->trigger();
            }
            QTest::qWait(400);
            const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, lang ? "zh" : "en", c);
            w.grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
        // the help window stands beside the main window: photographed on its own
        w.Menu_Item(QStringLiteral("Channel_edit"))->trigger();
        QTest::qWait(100);
        for (const char *page : {"index", "frm_chann", "frm_option", "trouble"}) {
            frmHelp *help = frmHelp::Open(QLatin1String(page), &w);
            help->resize(720, 760);
            QTest::qWait(300);
            const QString file = qstrcmp(page, "index") == 0
                                     ? QStringLiteral("%1/%2_Help.png").arg(folder, lang ? "zh" : "en")
                                     : QStringLiteral("%1/%2_Help_%3.png").arg(folder, lang ? "zh" : "en", page);
            help->grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
        frmHelp::Instance()->close();

        // A changed channel: the caption's unsaved mark, the Edit menu naming the step, the rows'
        // right-click menu and the question asked on Exit.
        const QString lang_tag = QLatin1String(lang ? "zh" : "en");
        auto *grid = w.Client()->findChild<QTableWidget *>(QStringLiteral("MSF_chann"));
        if (grid) {
            w.show();
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w))
                std::printf("the main window did not become active\n");
            grid->setFocus();
            grid->setCurrentCell(3, 1);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(3, 1)).center());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("438.125"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(200);
            w.grab().save(QStringLiteral("%1/%2_Unsaved.png").arg(folder, lang_tag));
            std::printf("caption: %s\n", qPrintable(w.windowTitle()));
            const QList<QMenu *> menus = w.findChildren<QMenu *>(QStringLiteral("Edit"));
            if (!menus.isEmpty()) {
                QMenu *edit = menus.first();
                edit->popup(w.mapToGlobal(QPoint(60, 30)));
                QTest::qWait(200);
                edit->grab().save(QStringLiteral("%1/%2_Edit_Menu.png").arg(folder, lang_tag));
                edit->hide();
            }
            if (auto *rows = w.Client()->findChild<QMenu *>(QStringLiteral("Menu_Rows"))) {
                rows->popup(grid->mapToGlobal(QPoint(40, 80)));
                QTest::qWait(200);
                rows->grab().save(QStringLiteral("%1/%2_Row_Menu.png").arg(folder, lang_tag));
                rows->hide();
            }
            // The real question box, photographed and then answered with Cancel.
            Install_Prompt_Box();
            QTimer::singleShot(400, [&folder, lang_tag] {
                if (QWidget *box = QApplication::activeModalWidget()) {
                    box->grab().save(QStringLiteral("%1/%2_Save_Question.png").arg(folder, lang_tag));
                    box->close();
                }
            });
            w.close();
            std::printf("still open after Cancel: %d\n", int(w.isVisible()));
            Set_Prompt_Handler([](const Prompt_Message &m) {
                std::printf("message: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
            });
        }
    }
    return 0;
}

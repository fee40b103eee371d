// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: one window for the whole program that shows the help page of whichever window
// asked for it, in the current language, with links between the pages and a start page for a new
// user. It stands beside the main window rather than inside it, so that the page can be read while
// the window it explains stays in view.
#include <QWidget>

class QPushButton;
class QTextBrowser;

class frmHelp : public QWidget
{
    Q_OBJECT

public:
    // Shows the page about a window (its class name, "index" for the start page) in the one help
    // window, creating it as a window of its own over parent when it is not open yet.
    static frmHelp *Open(const QString &page, QWidget *parent = nullptr);
    // The open help window, or nullptr.
    static frmHelp *Instance();

    // The resource holding a page in the language of Lang_Flag; the start page when there is no
    // page of that name.
    static QUrl Page_Url(const QString &page);

    void Show_Page(const QString &page);
    QString Page_Title() const;

private slots:
    void Text_Help_SourceChanged();

private:
    explicit frmHelp(QWidget *parent = nullptr);
    void Set_Texts();

    QTextBrowser *Text_Help;
    QPushButton *Command_Back;
    QPushButton *Command_Forward;
    QPushButton *Command_Home;
    QPushButton *Command_Close;
};
